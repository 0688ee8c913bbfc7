#pragma once

#include "engine/animation/skeleton.h"
#include "framework/singleton/singleton.h"

#include <functional>
#include <string>

namespace Quorbel {

/// Plays and waits for animations on track 0 of a skeleton, in the world or in the UI.
///
/// The routines wait a fixed time, whatever the skeleton plays meanwhile. An unknown name throws.
class SkeletonAnimUtil : public Singleton<SkeletonAnimUtil> {
public:
    CONTENT_FIELDS(SkeletonAnimUtil)

    static void Play(const Ref<Skeleton>& skeleton, const std::string& animName, bool loop);
    /// Only the last can loop, and not when it is also the first.
    static void PlayList(const Ref<Skeleton>& skeleton, const List<std::string>& animNames, bool loop);
    static void Stop(const Ref<Skeleton>& skeleton);

    static Routine PlayAndWait(Ref<Skeleton> skeleton, std::string animName);
    /// Only waits: start the list with `PlayList` first.
    static Routine PlayListAndWait(Ref<Skeleton> skeleton, List<std::string> animNames);
    /// Plays once, from 0.6 seconds in if `isMore`; then calls back, and loops `idleName` unless that is empty.
    static Routine PlayFromACertainFrame(Ref<Skeleton> skeleton, std::string animName, std::string idleName,
                                         bool isMore, std::function<void()> callBack = {});
};

}
