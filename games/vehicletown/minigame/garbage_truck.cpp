/*
 * Moves a held truck with the finger and counts the rubbish cleared until the game ends. The touch
 * callbacks switch isTouched, which both the vacuum loop and the floor painter read. Each Trash
 * counts its own contacts, then adds itself to the shared collideCnt and reaches GameEnd through
 * GarbageTruck::Instance, so the truck has to be there before a piece is used up.
 */
#include "games/vehicletown/minigame/garbage_truck.h"

#include "games/vehicletown/shared/mouse_painter.h"

namespace Quorbel::VehicleTown::MiniGames {

void GarbageTruck::OnCreate() {
    if (!*Instance) {
        QBSoundManager::Instance()->PlayBGM(bgmClip);
        isTouched = false;
        Instance = this;
        endingParticle->SetActive(false);
        starParticle->Stop();
        // The floor is painted clean only where the held truck goes.
        if (const Ref<Camera> camera = Camera::Main())
            if (const Ref<MousePainter> painter = camera->Get<MousePainter>())
                painter->paintsWhile = [] { return *Instance && Instance->isTouched; };
    }
    MainCam = Camera::Main();
    _touch = Get<TouchReciever>();
    _touch->SetOnTouchBegin([this](Touch) { TouchBegenEvent(); })
        ->SetOnTouchDrag([this](Touch) { TouchMovedEvent(); })
        ->SetOnTouchEnd([this](Touch) { TouchEndedEvent(); });
}

void GarbageTruck::OnDisable() {
    // The count is shared by the pieces, so it is cleared with the truck; a leftover count would
    // bring the next ending too early.
    Trash::collideCnt = 0;
}

void GarbageTruck::TouchBegenEvent() {
    Log::Info("Begin");
    starParticle->Play();
    isTouched = true;
    StartRoutine(CorVacuum());
}

Routine GarbageTruck::CorVacuum() {
    while (isTouched) {
        MotorValeGameBundleManager::PlaySound(vacumClip);
        // The next play starts 0.2 s before the clip ends, so the hum has no gap: a 1.2 s clip
        // repeats about once a second.
        co_await Seconds(vacumClip->Length() - 0.2f);
    }
}

void GarbageTruck::TouchMovedEvent() {
    SetPosition(MainCam->ScreenToWorld(Vec3(Input::MousePosition(), 0)).WithZ(-1));
    // The limits are in local space, so they are applied after the world position is set: local
    // (-8, 4) becomes (-6.5, 3).
    const Vec3 at = LocalPosition();
    SetLocalPosition({std::max(at.x, LEFT), std::min(at.y, TOP), at.z});
}

void GarbageTruck::TouchEndedEvent() {
    starParticle->Stop();
    isTouched = false;
}

void GarbageTruck::GameEnd() {
    StartRoutine(CorGameEnd());
}

Routine GarbageTruck::CorGameEnd() {
    // Ends the vacuum loop and the painting even if the finger is still down.
    isTouched = false;
    MotorValeGameBundleManager::PlaySound(allCleanClip);
    starParticle->Stop();
    endingParticle->SetActive(true);
    floorClean->SetActive(true);
    co_await Seconds(1);
    MotorValeGameBundleManager::EndGame();
}

void Trash::OnCreate() {
    myCollideMaxCnt = Random::Int(3, 5);
}

void Trash::OnOverlapBegin(Ref<Collider2D> other) {
    if (isCollide)
        return;
    myCollideCnt += 1;
    // With a limit of 3, two contacts return here and the third collects the piece.
    if (myCollideCnt < myCollideMaxCnt)
        return;
    MotorValeGameBundleManager::PlaySound(clip);
    collideCnt = *collideCnt + 1;
    Log::Info("{}", *collideCnt);
    isCollide = true;
    if (other->Owner()->name == GarbageTruck::NAME)
        GarbageTruck::Instance->popParticle->CopyAt(Position());
    Owner()->Destroy();
    if (*collideCnt > PIECES - 1)
        GarbageTruck::Instance->GameEnd();
}

}
