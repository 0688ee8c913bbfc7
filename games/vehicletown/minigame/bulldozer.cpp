/*
 * Runs a tapping game in which a bulldozer edges forward, then charges through soil piles, turning
 * and climbing after each charge. Taps count up in TouchBegenEvent until CorRun takes over;
 * BulldozerMover catches the piles in the way, has each Soil say its number and attaches it to the
 * blade, and StepClear destroys them at the turn. The flag touchBen shuts out taps during the
 * intro and the runs. CameraFollowTarget separately eases the main camera after its object.
 */
#include "games/vehicletown/minigame/bulldozer.h"

#include <algorithm>

namespace Quorbel::VehicleTown::MiniGames {

void Bulldozer::OnCreate() {
    if (!*Instance) {
        Instance = this;
        QBSoundManager::Instance()->PlayBGM(bgmClip);
        anim = Get<Animator>();
        startX = Position().x;
        touchBen = false;
        StartRoutine(CorIntro());
    }
    _touch = Get<TouchReciever>();
    _touch->SetOnTouchBegin([this](Touch) { TouchBegenEvent(); });
}

void Bulldozer::OnDisable() {
    // The count is static, so without this the next game would go on from the last number said.
    Soil::cnt = 1;
}

void Bulldozer::MoveX(float x) {
    SetPosition(Position() + Vec3(x, 0, 0));
}

// Drives in from x = -20 at 10 units a second, then sets startX exactly, since the last step may
// pass it.
Routine Bulldozer::CorIntro() {
    touchBen = true;
    SetPosition(Position().WithX(-20));
    while (Position().x < startX) {
        MoveX(dirX * 10 * Time::Delta());
        co_await NextFrame();
    }
    SetPosition(Position().WithX(startX));
    touchBen = false;
    dust->SetActive(false);
    StartRoutine(CorEngine());
}

Routine Bulldozer::CorEngine() {
    while (!gameEnd) {
        MotorValeGameBundleManager::PlaySound(constructionClip);
        co_await Seconds(5);
    }
}

void Bulldozer::TouchBegenEvent() {
    if (touchBen)
        return;
    MotorValeGameBundleManager::PlaySound(touchClip);
    clickCnt += 1;
    MoveX(dirX);
    anim->SetTrigger("Work");
    // The sixteenth tap still nudges the bulldozer above before it sets off the run.
    if (clickCnt > TAPS - 1) {
        clickCnt = 0;
        BullDozerMoveAnim();
    }
}

void Bulldozer::BullDozerMoveAnim() {
    touchBen = true;
    anim->SetTrigger("Run");
    StartRoutine(CorRun());
}

Routine Bulldozer::CorRun() {
    dust->SetActive(true);
    stepCnt += 1;
    Vec3 from = Position();
    while (Vec3::Distance(Position(), from) < RUN) {
        MoveX(dirX * 10 * Time::Delta());
        co_await NextFrame();
    }
    StepClear();
    // Measured afresh, because StepClear has just lifted the bulldozer by CLIMB and that would
    // count as distance driven.
    from = Position();
    // After the third run touchBen stays true, so further taps do nothing.
    if (stepCnt > 2) {
        gameEnd = true;
        MotorValeGameBundleManager::EndGame();
        co_return;
    }
    while (Vec3::Distance(Position(), from) < BACK) {
        MoveX(dirX * 10 * Time::Delta());
        co_await NextFrame();
    }
    touchBen = false;
    dust->SetActive(false);
}

void Bulldozer::StepClear() {
    for (const Ref<SceneObject>& pile : bulldozerMover->Children())
        pile->Destroy();
    // Flipping dirX reverses nudges and runs alike, and the negated x scale mirrors the bulldozer
    // with its blade to match.
    dirX = -dirX;
    const Vec3 scale = LocalScale();
    SetLocalScale({-scale.x, scale.y, scale.z});
    SetPosition(Position() + Vec3(0, CLIMB, 0));
}

void Soil::OnCreate() {
    anim = Get<Animator>();
    flag = Owner()->Child(1);
    particle = Owner()->Child(2);
    particle->SetActive(false);
}

void Soil::DoAnim() {
    flag->Get<Animator>()->SetTrigger("Out");
    Bulldozer::Instance->particle->CopyAt(Position())->Destroy(1.5f);
    // The number is read before it is raised, so the first pile says 1.
    numberClip = MotorValeGameBundleManager::Voice(std::to_string(*cnt));
    cnt = *cnt + 1;
    MotorValeGameBundleManager::PlaySound(numberClip);
    MotorValeGameBundleManager::PlaySound(Bulldozer::Instance->duoungClip);
    anim->SetTrigger("Tap");
}

void BulldozerMover::OnOverlapBegin(Ref<Collider2D> other) {
    const Ref<SceneObject> pile = other->Owner();
    // Skips colliders that belong to the bulldozer itself, going by their name.
    if (pile->name.find("bulldozer") != std::string::npos)
        return;
    const Ref<Soil> soil = pile->Get<Soil>();
    if (!soil)
        return;
    soil->DoAnim();
    // As a child of the blade the pile travels with it, and StepClear finds it there to destroy.
    pile->SetParent(Owner());
}

void CameraFollowTarget::OnStart() {
    // Jumps to the goal at once, so the game does not open with the camera gliding in.
    if (const Ref<Camera> camera = Camera::Main())
        camera->Owner()->SetPosition(Goal(camera));
}

void CameraFollowTarget::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 at = camera->Owner()->Position();
    // With ease 3, a frame of 0.02 s closes 6% of the gap. The cap at 1 keeps a frame longer than
    // a third of a second from carrying the camera past its goal.
    camera->Owner()->SetPosition(at + (Goal(camera) - at) * std::min(1.0f, ease * Time::Delta()));
}

Vec3 CameraFollowTarget::Goal(const Ref<Camera>& camera) const {
    const Vec3 target = Position();
    // The lowest bound must not exceed the highest, or std::clamp is undefined.
    const float x = std::clamp(target.x + offset.x, lowest.x, highest.x);
    const float y = std::clamp(target.y + offset.y, lowest.y, highest.y);
    return {x, y, camera->Owner()->Position().z};
}

}
