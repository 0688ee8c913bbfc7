/*
 * Converts, mixes and names colours, which are kept as packed 24-bit RGB with a separate opacity.
 * Mixed and Darker take the channels apart with Channel, reckon in 0 to 1 and pack the result with
 * Rgb. The two functions of Inks choose a house colour by name or by number.
 */
#include "content/kit/art/ink.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Quorbel::Kit {
namespace {

// Shift 16 is red, 8 green and 0 blue: 0xff9226 with shift 8 gives 146 / 255, about 0.57.
float Channel(std::uint32_t rgb, int shift) {
    return float((rgb >> shift) & 255) / 255;
}

// Clamping comes before packing, since a value above 1 would spill into the next channel.
std::uint32_t Rgb(float r, float g, float b) {
    auto byte = [](float value) { return std::uint32_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

}

Ink::Ink(Color color) : rgb(Rgb(color.r, color.g, color.b)), alpha(color.a) {}

Ink::operator Color() const {
    return {Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), alpha};
}

// A share outside 0 to 1 overshoots; Rgb clamps the colour, but the opacity is left as it comes
// out.
Ink Ink::Mixed(Ink other, float share) const {
    auto mix = [&](int shift) { return std::lerp(Channel(rgb, shift), Channel(other.rgb, shift), share); };
    return {Rgb(mix(16), mix(8), mix(0)), std::lerp(alpha, other.alpha, share)};
}

Ink Ink::Darker(float share) const {
    // Weak channels fall faster, and green fastest, so that a dark yellow is amber and not olive.
    auto deepen = [&](int shift, float pull) {
        // The first factor cuts each channel by its pull, the second cuts weak ones further. At a
        // share of 0.25, YELLOW's red goes from 1 to 0.85, its green from 0.84 to 0.65 and its
        // blue from 0.20 to 0.13.
        float value = Channel(rgb, shift);
        return value * (1 - share * pull) * std::lerp(1.0f, value, share);
    };
    return {Rgb(deepen(16, 0.6f), deepen(8, 0.75f), deepen(0, 0.6f)), alpha};
}

std::string Ink::Text() const {
    // Padding to six digits matters: without it, a colour with little red would give too short a
    // code.
    if (alpha >= 1)
        return fmt::format("#{:06x}", rgb);
    return fmt::format("rgba({},{},{},{:.3f})", rgb >> 16, (rgb >> 8) & 255, rgb & 255, alpha);
}

Ink Inks::Named(const std::string& name) {
    static constexpr std::pair<const char*, Ink> NAMES[] = {
        {"red", RED},     {"orange", ORANGE}, {"yellow", YELLOW}, {"green", GREEN},   {"blue", BLUE},
        {"sky", SKY},     {"skyblue", SKY},   {"navy", NAVY},     {"purple", PURPLE}, {"violet", PURPLE},
        {"pink", PINK},   {"brown", BROWN},   {"white", WHITE},   {"grey", GREY},     {"gray", GREY},
        {"black", BLACK}, {"cream", CREAM},   {"mint", MINT},     {"gold", GOLD},     {"wood", WOOD}};
    std::string lower = name;
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (char& letter : lower)
        letter = char(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& [known, ink] : NAMES)
        if (lower == known)
            return ink;
    throw Error("No colour is called \"" + name + "\"");
}

Ink Inks::Rainbow(int index) {
    static constexpr Ink COLORS[] = {RED, ORANGE, YELLOW, GREEN, SKY, BLUE, PURPLE, PINK};
    // The remainder of a negative number is negative in C++, so 8 is added: -1 gives 7, which is
    // PINK.
    return COLORS[(index % 8 + 8) % 8];
}

}
