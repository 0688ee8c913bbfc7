/*
 * Looks up colour and alpha as two separate tracks through one shared key search, then joins them,
 * so the lists may differ in length and times.
 */
#include "engine/render/gradient.h"

namespace Quorbel {
namespace {

/// Between the keys around `time`, by `value`.
template <class Key, class Value, class Pick>
Value Along(const List<Key>& keys, float time, GradientMode mode, Value ifEmpty, Pick pick) {
    if (keys.Count() == 0)
        return ifEmpty;
    if (time <= keys[0].time)
        return pick(keys[0]);
    for (int i = 1; i < keys.Count(); ++i) {
        const Key &before = keys[i - 1], &after = keys[i];
        // Of two keys at one time, the later in the list counts just after it, which makes a hard
        // step.
        if (time >= after.time)
            continue;
        // The second test keeps the span divided by below above zero.
        if (mode == GradientMode::Fixed || after.time <= before.time)
            return pick(after);
        // Keys at 0.2 and 0.6 give 0.25 at time 0.3.
        const float t = (time - before.time) / (after.time - before.time);
        return pick(before) + (pick(after) - pick(before)) * t;
    }
    return pick(keys[keys.Count() - 1]);
}

}

Gradient Gradient::Between(Color from, Color to) {
    return {{{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}};
}

Color Gradient::Evaluate(float time) const {
    const Color color =
        Along(colorKeys, time, mode, Color::WHITE, [](const GradientColorKey& key) { return key.color.WithAlpha(1); });
    const float alpha = Along(alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
    return color.WithAlpha(alpha);
}

}
