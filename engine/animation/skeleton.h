#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorbel {

class ClipPlayback;
class Leftovers;

/// One playing or queued animation of a skeleton.
struct SkeletonEntry {
    Ref<AnimationClip> clip; ///< Absent for the empty animation.
    int track = 0;
    bool loop = false;
    double trackTime = 0; ///< Seconds played; set it to jump. Events that are jumped over are not sent.
    float timeScale = 1;
    float delay = 0;      ///< When queued: see `Skeleton::AddAnimation`.
    float mixSeconds = 0; ///< How long it takes to blend in.
    Event<> onComplete;   ///< At the end of each round.

    std::string Name() const;
    float Duration() const;
    bool IsComplete() const { return trackTime >= Duration(); }
};

/// Plays named animations on a tree of cut-out pictures: the sprites or UI images on and below its object.
///
/// Each track plays one animation at a time and has a queue; tracks play together. An animation that ends keeps its
/// last pose. A hidden skeleton pauses, and takes orders all the same. An unknown animation or skin throws.
class Skeleton : public EngineComponent {
public:
    using Entry = std::shared_ptr<SkeletonEntry>;

    List<Ref<AnimationClip>> animations; ///< Known by their names.
    List<Ref<AnimationClip>> skins;      ///< A skin is the last pose of a clip: its pictures, tints and shown parts.
    std::string skin;                    ///< The one worn, or none; change it with `SetSkin`.
    std::string startingAnimation;       ///< Played from the first step on, unless track 0 has been set by then.
    bool startingLoop = true;
    float timeScale = 1;  ///< 0 freezes.
    float mixSeconds = 0; ///< How long a new animation takes to blend in.
    float alpha = 1;      ///< Fades every picture.
    CONTENT_FIELDS(Skeleton, animations, skins, skin, startingAnimation, startingLoop, timeScale, mixSeconds, alpha)

    Event<const SkeletonEntry&, const ClipEvent&> onEvent;
    Event<const SkeletonEntry&> onComplete; ///< At the end of each round of any animation.

    Skeleton();
    ~Skeleton() override;

    /// Replaces what the track plays and has queued.
    Entry SetAnimation(int track, const std::string& name, bool loop);
    /// Queues an animation. With a delay of 0 it starts when the one before ends its round, and with less, that much
    /// earlier. A delay above 0 counts from the start of the one before.
    Entry AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    /// Blends the track back to the rest pose.
    Entry SetEmptyAnimation(int track, float mixSeconds = 0);
    void ClearTracks();
    /// Null while the track has never been set.
    Entry Current(int track = 0) const;
    /// Empty while the track plays nothing.
    std::string AnimationName(int track = 0) const;

    /// Absent for an unknown name.
    Ref<AnimationClip> FindAnimation(const std::string& name) const;
    /// Seconds, at time scale 1.
    float Duration(const std::string& name) const;
    void SetSkin(const std::string& name);

    /// The frame loop's step.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Track;

    Track& TrackAt(int index);
    Entry NewEntry(int track, const std::string& name, bool loop) const;
    void Begin(const Entry& entry);
    Entry Replace(const Entry& entry);
    void BeginOnce();
    void AdvanceTrack(int index, float seconds);
    void ShowPose();

    std::vector<Track> m_tracks;
    std::unique_ptr<Leftovers> m_leftovers;
    std::shared_ptr<ClipPlayback> m_skin;
    std::shared_ptr<ClipPlayback> m_fade;
    bool m_begun = false;
};

}
