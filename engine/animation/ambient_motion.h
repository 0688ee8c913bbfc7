#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

#include <memory>

namespace Quorbel {

class ClipPlayback;

/// Loops one clip for as long as it is enabled: swaying trees, drifting clouds, a breathing character. It adds to what
/// an animator or skeleton does, and a game that looks for those never finds it. It sends no events.
class AmbientMotion : public EngineComponent {
public:
    Ref<AnimationClip> clip;
    float startSeconds = 0; ///< How far in it begins, to keep neighbours out of step.
    CONTENT_FIELDS(AmbientMotion, clip, startSeconds)

    /// The frame loop's step.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<ClipPlayback> m_playback;
    double m_time = 0;
};

}
