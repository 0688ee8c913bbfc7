/*
 * Turns motion names into the runner's animation and movement. OnTouchInput starts one routine at
 * a time and keeps its handle in SkeletonAnimCor, which blocks further motions until the routine
 * empties it; a stumble alone breaks in. Jumps, stumbles and runs end in RunOn, while the final
 * escape runs under a handle of its own.
 */
#include "games/running/gingerbread/gingerbread_man_controller.h"

namespace Quorbel::Gingerbread {
namespace {

constexpr float RUN_TIME_SCALE = 1.6f;

// With gravity of length 9.81 and a factor of 1.6 this is about 3.96 units up. The callers use the
// result as a distance to tween, not as a speed.
Vec3 Upwards(float gravities) {
    return Vec3::UP * std::sqrt(gravities * Physics3D::Gravity().Length());
}

}

// The player must not be null: after the error is logged nothing is set, and the motions need both
// the player and its skeleton.
GingerbreadManController::GingerbreadManController(Ref<SceneObject> player) {
    if (!player) {
        Log::Error("[Exception] player obj is null");
        return;
    }
    m_player = std::move(player);
    Msg::Send("OldLadyAppear");
    skeletonAnim = m_player->GetInChildren<Skeleton>();
}

// Tweens that have already begun are not stopped here, so a jump under way still comes down.
void GingerbreadManController::StopRoutines() const {
    SkeletonAnimCor.Stop();
    m_escape.Stop();
}

void GingerbreadManController::OnTouchInput(const std::string& motion) {
    if (isEnd)
        return;
    if (motion == STUMBLE) {
        isJump = false;
        SkeletonAnimCor.Stop();
        curSkeletonAnimName = motion;
        Begin(CorStumble());
        return;
    }
    // A motion is dropped while another is running or when it repeats the current one.
    if (SkeletonAnimCor || motion == curSkeletonAnimName)
        return;

    curSkeletonAnimName = motion;
    if (motion == jumpAnimName) {
        skeletonAnim->timeScale = 1;
        Begin(CorJump());
    } else if (motion == runAnimName) {
        skeletonAnim->timeScale = RUN_TIME_SCALE;
        Begin(CorRun());
    } else if (motion == glissadeAnimName) {
        skeletonAnim->timeScale = 1;
        Begin(CorSlide());
    }
}

// Skips OnTouchInput, so the current motion's name is not set; other motions wait until the jump
// has landed.
void GingerbreadManController::GingerbreadManIntro() {
    Begin(CorJump());
}

void GingerbreadManController::EndPos() {
    // Ends an earlier escape first, so that a second call does not leave two routines moving him.
    m_escape.Stop();
    m_escape = StaticCoroutine::Instance()->StartStaticCoroutine(CorEscape());
}

Routine GingerbreadManController::CorOnEnding(float) {
    co_await NextFrame();
}

void GingerbreadManController::Begin(Routine motion) {
    SkeletonAnimCor = StaticCoroutine::Instance()->StartStaticCoroutine(std::move(motion));
}

void GingerbreadManController::RunOn() {
    skeletonAnim->timeScale = RUN_TIME_SCALE;
    SkeletonAnimUtil::Play(skeletonAnim, runAnimName, true);
    // Emptying the handle lets OnTouchInput take motions again, and the name below makes a new
    // jump count as a change.
    SkeletonAnimCor = {};
    curSkeletonAnimName = runAnimName;
}

Routine GingerbreadManController::CorStumble() {
    co_await SkeletonAnimUtil::PlayAndWait(skeletonAnim, injuredAnimName);
    RunOn();
}

Routine GingerbreadManController::CorJump() {
    co_await NextFrame();
    Msg::Send("Jump");
    // Must be reset before the wait below, or the flag left from the last jump would end it at
    // once.
    isJumpEnd = false;
    jumpVector = Upwards(jumpHeight * 2);
    fallVector = -jumpVector;

    // The tweens are chained by themselves, so that he comes down even when a stumble stops this routine.
    SkeletonAnimUtil::Play(skeletonAnim, jumpAnimName, false);
    Tween::MoveLocalBy(m_player, jumpVector, jumpTime).Eased(Ease::OutQuad).OnComplete([this] {
        Tween::MoveLocalBy(m_player, fallVector, fallTime).Eased(Ease::InQuad).OnComplete([this] {
            isJump = false;
            isJumpEnd = true;
        });
    });
    co_await Until([this] { return isJumpEnd; });

    Msg::Send("HideJumpGudie");
    Msg::Send("JumpOrSlideSuccessfully");
    RunOn();
}

Routine GingerbreadManController::CorRun() {
    // The frame's wait lets Begin store the handle before RunOn empties it; the other way round,
    // the stored handle would go on blocking input.
    co_await NextFrame();
    RunOn();
}

Routine GingerbreadManController::CorSlide() {
    co_await NextFrame();
    Msg::Send("Slides");
    Msg::Send("HideSliderGudie");
    SkeletonAnimUtil::Play(skeletonAnim, glissadeAnimName, true);
    // Frees the input while the slide still loops. He slides until a different motion comes, as
    // the current name remains that of the slide.
    SkeletonAnimCor = {};
}

Routine GingerbreadManController::CorEscape() {
    isJump = true;
    // The first point is where the leap begins, which is where he already is.
    [[maybe_unused]] const Ref<SceneObject> takeOff = Scenes::Find("endpos1");
    const Ref<SceneObject> landing = Scenes::Find("endpos2"), bend = Scenes::Find("endpos3"),
                           horizon = Scenes::Find("endpos4");
    jumpVector = Upwards(1.6f);
    SkeletonAnimUtil::Play(skeletonAnim, jumpAnimName, false);
    co_await Tween::MoveLocalBy(m_player, jumpVector, jumpTime).Eased(Ease::OutQuad);

    // Not awaited, so he shrinks while he moves to the landing point.
    Tween::Scale(m_player, 0.5f, jumpTime);
    co_await Tween::Move(m_player, landing->Position(), 0.65f).Eased(Ease::InQuad);

    skeletonAnim->timeScale = RUN_TIME_SCALE;
    SkeletonAnimUtil::Play(skeletonAnim, runAnimName, true);
    // The shrinking takes 2.3 s and the two moves 1.2 s and 1 s, so the ending is announced about
    // 0.1 s after he reaches the horizon.
    Tween::Scale(m_player, 0.05f, 2.3f).OnComplete([] { Msg::Send("ShowEnding"); });
    co_await Tween::Move(m_player, bend->Position(), 1.2f);
    Tween::Move(m_player, horizon->Position(), 1);
}

}
