#pragma once

#include "engine/core/fields.h"
#include "engine/core/list.h"
#include "engine/tween/ease.h"

namespace Quorbel {

struct CurveKey {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine; ///< How the curve arrives here from the key before.
    RECORD_FIELDS(CurveKey, time, value, ease)
};

/// A number that changes over time. It holds its first value before the first key and its last one after the last.
struct Curve {
    List<CurveKey> keys; ///< In order of time. Two keys at one time make a jump.
    RECORD_FIELDS(Curve, keys)

    static Curve Constant(float value);
    /// From `from` at time 0 to `to` at time 1.
    static Curve Between(float from, float to, Ease ease = Ease::Linear);

    /// `ifEmpty` is the answer of a curve without keys.
    float Evaluate(float time, float ifEmpty = 0) const;
    float EndTime() const;
};

}
