/*
 * Turns the progress of a change into the share of the way covered. `Eased` answers the special
 * eases itself and derives the other thirty from the ten In curves of `EasedIn`: an Out curve is
 * the In curve turned round, and an InOut curve joins both at half size.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorbel {
namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;

/// In the order of `Ease`, where each family has an In, an Out and an InOut member.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

/// A ball dropped at time 0, whose rebounds each last half as long as the one before.
float Dropped(float progress) {
    // The fall lasts 1 and the rebounds 1, 0.5 and 0.25, which makes 2.75. Progress 0.5 is time
    // 1.375, so 0.375 into the first rebound: 1 - 0.25 + 0.015625, about 0.77 of the way down.
    float time = progress * 2.75f;
    if (time < 1)
        return time * time;
    time -= 1;
    float half = 0.5f;
    while (time > 2 * half && half > 0.125f) {
        time -= 2 * half;
        half /= 2;
    }
    return 1 - half * half + (time - half) * (time - half);
}

float EasedIn(Family family, float t) {
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * HALF_TURN / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return (std::exp2(10 * t) - 1) / 1023;
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Back:
        return t * t * (2.7f * t - 1.7f);
    case Family::Elastic:
        return EasedIn(Family::Expo, t) * std::cos((1 - t) * 6.5f * HALF_TURN);
    case Family::Bounce:
        return 1 - Dropped(1 - t);
    }
    return t;
}

float Punched(float t) {
    constexpr float PEAK = 0.15f;
    if (t < PEAK)
        return std::sin(t / PEAK * HALF_TURN / 2);
    // Both pieces give 1 at the peak, so they meet without a jump; the squared factor brings the
    // swings to 0 at the end.
    const float after = (t - PEAK) / (1 - PEAK);
    return (1 - after) * (1 - after) * std::cos(after * 3.5f * HALF_TURN);
}

}

float Eased(Ease ease, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    if (ease == Ease::Step)
        return t < 1 ? 0 : 1;
    if (ease == Ease::Punch)
        return Punched(t);
    if (ease == Ease::ThereAndBack)
        return Eased(Ease::InOutSine, 1 - std::abs(2 * t - 1));
    // Keeps both ends exact, whatever the formulas round to. A number outside the families runs
    // linear.
    if (ease < Ease::InSine || ease > Ease::InOutBounce || t == 0 || t == 1)
        return t;

    // InOutCubic lies 8 after InSine: 8 / 3 is 2, Cubic, and 8 % 3 is 2, InOut. Both enums must
    // therefore keep their order.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
    case 0:
        return EasedIn(family, t);
    case 1:
        return 1 - EasedIn(family, 1 - t);
    default:
        return t < 0.5f ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
    }
}

}
