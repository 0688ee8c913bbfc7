/*
 * Steps animators, skeletons and ambient motions in the animation phase, reports when frames must
 * keep coming, and later in the frame gives animators that missed the step their first pose.
 */
#include "engine/animation/animation.h"

#include "engine/core/frame.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/scene/roster.h"

namespace Quorbel {
namespace {

template <class Player>
void AdvanceAll() {
    // One player is enough to keep frames coming, as no stillness is tested here.
    if (!Roster<Player>::Empty())
        Rest::Busy();
    Roster<Player>::ForEach([](Player& player) { player.Advance(Time::Delta()); });
}

const FrameHook advanceClips(Phase::Animation, [] {
    const float seconds = Rest::Delta(); // An animator that moves says so.
    Roster<Animator>::ForEach([&](Animator& animator) {
        animator.Advance(seconds);
        if (!animator.IsStill())
            Rest::Busy();
    });
    AdvanceAll<Skeleton>();
    AdvanceAll<AmbientMotion>();
});

const FrameHook showLatecomers(Phase::Destruction,
                               [] { Roster<Animator>::ForEach([](Animator& animator) { animator.ShowFirstPose(); }); });

}
}
