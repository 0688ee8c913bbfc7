#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip_playback.h"

#include <optional>

namespace Quorbel {

/// One stay in a state, or at rest.
struct Animator::Run {
    int state = -1;
    Ref<AnimationClip> clip;
    SharedPlayback playback; ///< Bound when it is first shown.
    double time = 0;
    double timeBefore = 0; ///< Before the last step.
    double eventsSentTo = 0;

    float Length() const { return clip && clip->length > 0 ? clip->length : 1; }
    bool Loops() const { return clip && clip->loop; }
    float Rounds() const { return static_cast<float>(time / Length()); }
};

struct Animator::Layer {
    Run current;
    std::optional<Run> next; ///< The state that is blending in.
    float fadeSeconds = 0;
    float faded = 0;
};

}
