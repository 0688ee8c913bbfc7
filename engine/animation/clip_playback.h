#pragma once

#include "engine/animation/pose.h"

#include <memory>
#include <vector>

namespace Quorbel {

/// A clip bound to the objects it moves. Tracks whose path leads nowhere are left out.
class ClipPlayback {
public:
    /// Priorities, for when two clips set one property. Layers and tracks count up from `STATE`.
    static constexpr int SKIN = -2;
    static constexpr int AMBIENT = -1;
    static constexpr int STATE = 0;

    ClipPlayback(Ref<AnimationClip> clip, Ref<SceneObject> root, int priority);

    /// Works out the pose `seconds` after the start, without showing it yet.
    void Sample(double seconds, bool loop, float weight = 1);
    /// Shows the pose. This may show or hide objects, and so run game code: hold a share of the playback meanwhile.
    void Show();
    /// Shows the pose as far as that needs no showing or hiding.
    void ShowQuietly();
    /// Hides the root if the clip says so by now. It comes last, after the clip's events, and is never undone.
    void HideRootIfDue();
    /// Lets go of the objects; the next `Show` puts them back at rest.
    void Release();
    /// Whether no track found a property to move, so that sampling the clip changes nothing on the screen.
    bool MovesNothing() const { return m_poses.empty() && !m_rootActive; }

private:
    struct Binding {
        int track = 0;
        std::shared_ptr<Influence> influence;
    };

    void Bind(SceneObject& object, Property property, const PropertySlot& slot,
              const std::shared_ptr<Influence>& influence);

    Ref<AnimationClip> m_clip;
    Ref<SceneObject> m_root;
    std::vector<Binding> m_bindings;
    std::vector<Ref<Pose>> m_poses;
    std::shared_ptr<Influence> m_rootActive;
};

using SharedPlayback = std::shared_ptr<ClipPlayback>;

/// The playbacks of one component that are over, and whose objects are not back at rest yet.
class Leftovers {
public:
    void Add(SharedPlayback playback);
    /// Call it after sampling what replaces them, so that an object which both show is not hidden in between.
    void Clear();

private:
    std::vector<SharedPlayback> m_playbacks;
};

/// Frames add up to a clip's times only roughly: a moment this many seconds ahead counts as reached.
constexpr double CLIP_SLACK = 1e-5;

/// The events from `from` up to but not including `to`, in order; both are seconds since the clip began.
std::vector<ClipEvent> EventsBetween(const AnimationClip& clip, double from, double to, bool loop);

}
