#include "engine/animation/animation.h"

#include "engine/core/frame.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/scene/roster.h"

namespace Quorbel {
namespace {

template <class Player>
void AdvanceAll() {
    if (!Roster<Player>::Empty())
        Rest::Busy();
    Roster<Player>::ForEach([](Player& player) { player.Advance(Time::Delta()); });
}

const FrameHook advanceClips(Phase::Animation, [] {
    AdvanceAll<Animator>();
    AdvanceAll<Skeleton>();
    AdvanceAll<AmbientMotion>();
});

const FrameHook showLatecomers(Phase::Destruction,
                               [] { Roster<Animator>::ForEach([](Animator& animator) { animator.ShowFirstPose(); }); });

}
}
