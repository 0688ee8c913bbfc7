#pragma once

#include "engine/core/fields.h"
#include "engine/core/list.h"
#include "engine/core/math.h"

namespace Quorbel {

struct GradientColorKey {
    Color color; ///< Its alpha plays no part.
    float time = 0;
    RECORD_FIELDS(GradientColorKey, color, time)
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    RECORD_FIELDS(GradientAlphaKey, alpha, time)
};

enum class GradientMode { Blend, Fixed };

/// Colours and alphas keyed apart over 0 to 1. Each holds its first key before it and its last after it; without keys
/// colour is white and alpha 1.
struct Gradient {
    List<GradientColorKey> colorKeys;        ///< In order of time.
    List<GradientAlphaKey> alphaKeys;        ///< In order of time.
    GradientMode mode = GradientMode::Blend; ///< Fixed gives, up to each key, that key's value.
    RECORD_FIELDS(Gradient, colorKeys, alphaKeys, mode)

    static Gradient Between(Color from, Color to);
    bool IsEmpty() const { return colorKeys.Count() == 0 && alphaKeys.Count() == 0; }
    Color Evaluate(float time) const;
};

}
