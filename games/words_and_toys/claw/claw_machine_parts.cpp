/*
 * Moves the claw's carriage while a direction button is held, and lets a capsule stick to what
 * catches it. The buttons reach the game through ListeningGame, so a press does nothing while the
 * claw grabs or a hint is open. A caught capsule hands its slot to a hidden copy, and SetGravity
 * later lets it fall and removes it.
 */
#include "games/words_and_toys/claw/claw_machine_parts.h"

#include "games/words_and_toys/claw/claw_machine_game_manager.h"

namespace Quorbel::ClawMachine {
namespace {

using Names = ClawMachineName;

constexpr float RAIL_END = 6.5f;

/// Absent before the game is set up and while it takes no input.
Ref<ClawMachineGameManager> ListeningGame() {
    const Ref<ClawMachineGameManager> game = *ClawMachineGameManager::Instance;
    return game && !game->IsLocked() ? game : nullptr;
}

}

void ClawMachineController::OnCreate() {
    m_animator = Get<Animator>();
    // The clips are picked once, here, so isLeft has to be set before creation.
    _upAnimName = isLeft ? Names::LEFT_BTN_UP : Names::RIGHT_BTN_UP;
    _downAnimName = isLeft ? Names::LEFT_BTN_DWON : Names::RIGHT_BTN_DOWN;
    _craneMoveAnimName = isLeft ? Names::CRANE_MOVE_LEFT : Names::CRANE_MOVE_RIGHT;
    _touchReciever = Get<TouchReciever>();
    _touchReciever->SetOnTouchBegin([this](Touch) { Press(); })->SetOnTouchEnd([this](Touch) { Release(); });
}

void ClawMachineController::Press() {
    const auto game = ListeningGame();
    if (!game)
        return;
    nowTouch = true;
    m_animator->Play(_downAnimName);
    game->crane->Get<Animator>()->Play(_craneMoveAnimName);
    game->RestartMoveSound();
    game->PlayEffect(Names::CHOOSE);
}

void ClawMachineController::Release() {
    // Cleared even while the game is locked, otherwise the carriage would move on by itself once
    // the lock ends.
    nowTouch = false;
    if (const auto game = ListeningGame()) {
        game->loopMoveSound->Stop();
        m_animator->Play(_upAnimName);
    }
}

void ClawMachineController::OnStep() {
    const auto game = ListeningGame();
    if (!game || !nowTouch)
        return;
    const Ref<SceneObject> carriage = game->crane->Parent();
    const Vec3 here = carriage->Position();
    // Each button checks only its own end of the rail, so the other can still bring the carriage
    // back.
    if (isLeft ? here.x < -RAIL_END : here.x > RAIL_END)
        return;
    // Delta counts twice: with the defaults at 60 frames a second, a step is 1 * 0.3 / 3600, which
    // makes 0.005 units a second.
    const Vec3 ahead = here + Vec3::RIGHT * ((isLeft ? -game->moveSpeed : game->moveSpeed) * Time::Delta());
    carriage->SetPosition(Vec3::Lerp(here, ahead, game->smoothTime * Time::Delta()));
}

void ClawMachineCapsule::CapsuleSetting(Ref<Sprite> picture) {
    spriteRenderer->sprite = picture;
    myObjectStr = picture->name;
}

void ClawMachineCapsule::SetGravity() {
    Get<Body2D>()->gravityScale = gravity;
    CallAfter(3, [this] { DestroySelf(); });
}

void ClawMachineCapsule::OnOverlapBegin(Ref<Collider2D> other) {
    if (other->Name().find("Capsule") == std::string::npos)
        return;
    // Position, parent and index are read before SetParent changes them.
    StartRoutine(LeaveCopy(Position(), Parent(), Owner()->SiblingIndex()));
    Owner()->SetParent(other->Owner());
    SetLocalPosition(Vec3::ZERO);
}

Routine ClawMachineCapsule::LeaveCopy(Vec3 position, Ref<SceneObject> parent, int index) {
    co_await Seconds(0.8f);
    const Ref<SceneObject> copy = Owner()->CopyAt(position, {}, parent);
    copy->SetActive(false);
    copy->SetLocalScale(1);
    copy->SetSiblingIndex(index);
}

}
