#pragma once

namespace Quorbel {

/// How a change is spread over its time. "In" starts gently, "Out" ends gently. Packages store these by number.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,  ///< Draws back by a tenth first.
    OutBack, ///< Overshoots by a tenth.
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Step,         ///< Stays at the start and jumps at the very end.
    Punch,        ///< Darts to the goal, then rings out around the start, where it ends.
    ThereAndBack, ///< Reaches the goal halfway and ends at the start.
};

/// The share of the way covered at `progress` (clamped to 0..1). Some eases leave 0..1 on the way.
float Eased(Ease ease, float progress);

}
