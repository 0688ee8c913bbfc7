#pragma once

#include "engine/animation/animator.h"

namespace Quorbel::InteractiveCore::Utils {

class AnimatorUtil {
public:
    /// During a cross-fade, the state being left counts.
    static bool IsPlaying(const Ref<Animator>& animator, std::string_view name, int layerIndex = 0) {
        return animator->IsInState(name, layerIndex);
    }
};

}

namespace Quorbel {

using InteractiveCore::Utils::AnimatorUtil;

}
