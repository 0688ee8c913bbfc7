/*
 * Starts animations on track 0 of a skeleton and offers routines that wait for them. The waits are
 * computed from the animations' durations and don't watch the track.
 */
#include "framework/effects/skeleton_anim_util.h"

namespace Quorbel {
namespace {

constexpr float LATE_START = 0.6f;

}

void SkeletonAnimUtil::Play(const Ref<Skeleton>& skeleton, const std::string& animName, bool loop) {
    skeleton->SetAnimation(0, animName, loop);
}

void SkeletonAnimUtil::PlayList(const Ref<Skeleton>& skeleton, const List<std::string>& animNames, bool loop) {
    if (animNames.Empty())
        return;
    Play(skeleton, animNames.First(), false);
    // With three names and `loop` set, index 1 is queued to play once and index 2 to loop.
    for (int index = 1; index < animNames.Count(); ++index)
        skeleton->AddAnimation(0, animNames[index], loop && index == animNames.Count() - 1);
}

void SkeletonAnimUtil::Stop(const Ref<Skeleton>& skeleton) {
    skeleton->SetEmptyAnimation(0);
}

Routine SkeletonAnimUtil::PlayAndWait(Ref<Skeleton> skeleton, std::string animName) {
    Play(skeleton, animName, false);
    co_await Seconds(skeleton->Duration(animName));
}

Routine SkeletonAnimUtil::PlayListAndWait(Ref<Skeleton> skeleton, List<std::string> animNames) {
    float seconds = 0;
    for (const std::string& name : animNames)
        seconds += skeleton->Duration(name);
    co_await Seconds(seconds);
}

Routine SkeletonAnimUtil::PlayFromACertainFrame(Ref<Skeleton> skeleton, std::string animName, std::string idleName,
                                                bool isMore, std::function<void()> callBack) {
    const float start = isMore ? LATE_START : 0;
    skeleton->SetAnimation(0, animName, false)->trackTime = start;
    // The skipped part isn't waited for: a 2 second animation entered at 0.6 takes 1.4 seconds.
    co_await Seconds(skeleton->Duration(animName) - start);
    // The callback runs before the idle starts, so an animation it sets on track 0 is replaced at
    // once when `idleName` is given.
    if (callBack)
        callBack();
    if (!idleName.empty())
        Play(skeleton, idleName, true);
}

}
