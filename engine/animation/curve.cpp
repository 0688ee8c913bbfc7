/*
 * Builds keyframe curves and reads them by a linear search through the keys.
 */
#include "engine/animation/curve.h"

namespace Quorbel {

Curve Curve::Constant(float value) {
    return {{CurveKey{0, value}}};
}

Curve Curve::Between(float from, float to, Ease ease) {
    return {{CurveKey{0, from}, CurveKey{1, to, ease}}};
}

float Curve::Evaluate(float time, float ifEmpty) const {
    const CurveKey* before = nullptr;
    for (const CurveKey& key : keys) {
        if (time < key.time) {
            if (!before)
                return key.value;
            // The divisor is positive, as key.time is above time and before->time is not. Of two
            // keys at time 1, the second is `before` from time 1 on.
            const float progress = (time - before->time) / (key.time - before->time);
            return before->value + (key.value - before->value) * Eased(key.ease, progress);
        }
        before = &key;
    }
    return before ? before->value : ifEmpty;
}

float Curve::EndTime() const {
    return keys.Empty() ? 0 : keys.Last().time;
}

}
