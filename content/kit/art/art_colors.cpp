/*
 * Changes the colours of finished pictures in two ways. Mapped rewrites the hex colours in the SVG
 * text, which serves Recolored, Repainted and Swapped; the first two go through Dyed, which picks
 * the main colour from a small raster and shifts related shades with it. Filtered instead wraps
 * the drawing in an SVG filter, as Greyed, Silhouette, Outlined, Shadowed and Lined do. A filter
 * cuts off what lies outside its region, so effects that spread must ask for a margin.
 */
#include "content/kit/art/markup.h"
#include "content/kit/art/raster.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <map>

namespace Quorbel::Kit {
namespace {

/// A colour as the eye sorts it: hue in degrees, the others 0 to 1.
struct Tone {
    float hue, chroma, light;

    explicit Tone(Ink ink) {
        Color c = ink;
        chroma = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
        // 57.3 turns radians into degrees, giving -180 to 180: red is 0, green 120, blue -120.
        // Greys come out as 0 too, so the hue means nothing without enough chroma.
        hue = std::atan2(1.732f * (c.g - c.b), 2 * c.r - c.g - c.b) * 57.3f;
        light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    }
    bool IsBlackOrWhite() const { return (light < 0.23f && chroma < 0.2f) || (light > 0.93f && chroma < 0.08f); }
    bool IsShadeOf(Tone other) const {
        // With little colour on either side the hue is unreliable, so chroma and lightness decide
        // instead.
        if (chroma < 0.15f || other.chroma < 0.15f)
            return std::abs(chroma - other.chroma) < 0.15f && std::abs(light - other.light) < 0.3f;
        // The remainder measures the short way round the circle: 170 and -170 differ by 340, which
        // becomes -20, and so they match.
        return std::abs(std::remainder(hue - other.hue, 360.0f)) < 28;
    }
};

/// Rewrites every colour given in hex.
Art Mapped(const Art& art, const std::function<Ink(Ink)>& change) {
    Art::Markup result = art.Source();
    std::string& svg = result.svg;
    // The search resumes one past the last '#', so a colour just written is not mapped again.
    for (size_t at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1)) {
        std::uint32_t rgb = 0;
        // Taken anew in each round, because the replacement below can move the string's storage.
        const char* digits = svg.data() + at + 1;
        size_t count = std::from_chars(digits, svg.data() + svg.size(), rgb, 16).ptr - digits;
        if (count != 3 && count != 6)
            continue; // A reference: ids begin with a letter that is no hex digit.
        // Doubles each digit: 0xabc becomes 0xaa0000 + 0xbb00 + 0xcc = 0xaabbcc.
        if (count == 3)
            rgb = (rgb & 0xf00) * 0x1100 + (rgb & 0xf0) * 0x110 + (rgb & 0xf) * 0x11;
        svg.replace(at, count + 1, change(rgb).Text());
    }
    // Definitions such as gradients may now hold other colours, and the copy may end up in one
    // document with the picture it came from, so their ids must not clash.
    svg = WithFreshIds(svg);
    return Art(std::move(result));
}

/// The colour that covers most of the picture; black and white count only where there is little else.
Ink Commonest(const Art& art) {
    Pixels pixels = Rasterize(art, 64, 64);
    std::map<std::uint32_t, int> areas;
    // Only fully opaque pixels count, which leaves out soft outer edges and see-through parts.
    for (size_t i = 0; i < pixels.rgba.size(); i += 4)
        if (const std::uint8_t* pixel = &pixels.rgba[i]; pixel[3] == 255)
            ++areas[pixel[0] << 16 | pixel[1] << 8 | pixel[2]];
    // 100 red pixels weigh 300 and beat 290 white ones, but not 310. On a tie the lower colour
    // value wins, as the map is sorted, so the choice is stable.
    auto weight = [](const auto& area) { return area.second * (Tone(area.first).IsBlackOrWhite() ? 1 : 3); };
    return areas.empty() ? Inks::GREY : Ink(std::ranges::max_element(areas, {}, weight)->first);
}

Art Dyed(const Art& art, Ink target, bool everyHue) {
    Ink main = Commonest(art);
    Tone mainTone(main);
    return Mapped(art, [&](Ink ink) {
        Tone tone(ink);
        bool nearMain = tone.IsShadeOf(mainTone);
        // Comes before the black and white test, so that a picture that is mainly white or black
        // still takes the target colour.
        if (ink.rgb == main.rgb)
            return target;
        // Black and white stay unless the main colour is itself black or white and close to this
        // one. Other colours stay only when `everyHue` is off and they are no shade of the main
        // colour.
        if (tone.IsBlackOrWhite() ? !(nearMain && mainTone.IsBlackOrWhite()) : !(everyHue || nearMain))
            return ink;
        // Colours of equal lightness must still differ afterwards, or details would vanish.
        float step = tone.light - mainTone.light, amount = std::clamp(std::abs(step) * 1.2f, 0.16f, 0.55f);
        // A shade lighter than the main one by 0.25 gives Lighter(0.3), one darker by 0.25 gives
        // Darker(0.24). A target that is nearly white has no room above it, so everything goes
        // darker.
        return step > 0 && Tone(target).light < 0.95f ? target.Lighter(amount) : target.Darker(amount * 0.8f);
    });
}

/// The elements of `source` through filter primitives, with room for `margin` more on every side.
Art::Markup Filtered(Art::Markup source, const std::string& primitives, float margin = 0) {
    source.low = {source.low.x - margin, source.low.y - margin};
    source.high = {source.high.x + margin, source.high.y + margin};
    // The string holds the rest of the opening tag as well as the content, so the id made from it
    // depends on the region too. Without sRGB, SVG filters compute in linear light and the colours
    // given would come out different.
    std::string filter = fmt::format("filterUnits='userSpaceOnUse' x='{}' y='{}' width='{}' height='{}' "
                                     "color-interpolation-filters='sRGB'>{}",
                                     source.low.x, source.low.y, source.Extent().x, source.Extent().y, primitives);
    source.svg =
        fmt::format("<filter id='{0}' {1}</filter><g filter='url(#{0})'>{2}</g>", IdFor(filter), filter, source.svg);
    return source;
}

std::string Flooded(Ink ink) {
    Color c = ink;
    // The first three rows ignore the source and set a constant colour. The last multiplies the
    // source's alpha by the ink's, so soft edges stay soft: 0.5 under an ink of 0.55 gives 0.275.
    return fmt::format("<feColorMatrix values='0 0 0 0 {} 0 0 0 0 {} 0 0 0 0 {} 0 0 0 {} 0'/>", c.r, c.g, c.b, c.a);
}

}

Art Art::Recolored(Ink ink) const {
    return Dyed(*this, ink, true);
}

Art Art::Repainted(Ink ink) const {
    return Dyed(*this, ink, false);
}

Art Art::Swapped(Ink from, Ink to) const {
    return Mapped(*this, [&](Ink ink) { return ink.rgb == from.rgb ? to : ink; });
}

Art Art::Greyed() const {
    return Art(Filtered(Source(), "<feColorMatrix type='saturate' values='0'/>"));
}

Art Art::Faded(float opacity) const {
    Markup result = Source();
    result.svg = fmt::format("<g opacity='{}'>{}</g>", opacity, result.svg);
    return Art(std::move(result));
}

Art Art::Silhouette(Ink ink) const {
    return Art(Filtered(Source(), Flooded(ink)));
}

Art Art::Outlined(Ink ink, float width) const {
    // A ring of copies gives round corners, where SVG's own dilation gives square ones.
    constexpr int COPIES = 20;
    float reach = width * Source().Longer();
    std::string id = IdFor(Source().svg);
    Markup ring = Source();
    ring.svg = fmt::format("<g id='{}'>{}</g>", id, ring.svg);
    for (int i = 0; i < COPIES + COPIES / 4; ++i) {
        // The first 20 copies stand on the full radius, 18 degrees apart. The last five, at i = 20
        // to 24, stand on half the radius, 72 degrees apart, and help to fill the space between.
        float angle = 6.2832f * float(i < COPIES ? i : 4 * i) / COPIES, radius = i < COPIES ? reach : reach / 2;
        ring.svg +=
            fmt::format("<use href='#{}' x='{}' y='{}'/>", id, radius * std::cos(angle), radius * std::sin(angle));
    }
    // The copies are flooded as one group, so a see-through ink does not build up where they
    // overlap. The untouched drawing is then painted over them.
    Markup result = Filtered(std::move(ring), Flooded(ink), reach);
    result.svg += Source().svg;
    return Art(std::move(result));
}

Art Art::Shadowed(float drop, float opacity) const {
    float distance = drop * Source().Longer();
    std::string blur = fmt::format("<feGaussianBlur stdDeviation='{}'/>", distance / 2);
    // The blur fades over a few deviations, and 1.3 times the distance leaves room for 2.6 of
    // them.
    return Over(Art(Filtered(Source(), Flooded({0x2a1f4d, opacity}) + blur, 1.3f * distance)), {0, -distance});
}

Art Art::Lined(Ink line, float width) const {
    // Dark details stay filled. Lines are found in the drawn picture, as the places where a shifted copy differs.
    float reach = width * Source().Longer() / 2;
    std::string edges, merge;
    for (int i = 0; i < 8; ++i) {
        float angle = 6.2832f * float(i) / 8;
        // 'flat' is the picture on pure green, so its outer edge differs from the background as
        // well. Alpha becomes 5 times the summed channel difference less 0.25: a sum of 0.05 or
        // less shows nothing, 0.25 or more is solid.
        edges += fmt::format("<feOffset in='flat' dx='{}' dy='{}'/><feBlend in2='flat' mode='difference'/>"
                             "<feColorMatrix values='0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 5 5 5 0 -.25' result='e{}'/>",
                             reach * std::cos(angle), reach * std::sin(angle), i);
        merge += fmt::format("<feMergeNode in='e{}'/>", i);
    }
    // The -9 row picks out dark areas: channels summing to 0.44 or less become solid, 0.56 or more
    // vanish. The feMergeNode without an input takes that result, and the eight edges go over it.
    Markup lines = Filtered(Source(),
                            "<feFlood flood-color='rgb(0,255,0)'/><feBlend in='SourceGraphic' result='flat'/>" + edges +
                                "<feColorMatrix in='flat' values='0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -9 -9 -9 0 5'/>"
                                "<feMerge><feMergeNode/>" +
                                merge + "</feMerge>" + Flooded(line),
                            4 * reach);
    // The filter's own border reads as an edge too.
    Vec2 center{(lines.low.x + lines.high.x) / 2, (lines.low.y + lines.high.y) / 2};
    // The region reaches 4 * reach past the old bounds and the clip takes 2.5 * reach off each
    // side. The 1.5 * reach left over still holds the outer half of the lines.
    lines.svg = ClipTo(BoxPath(center, lines.Extent().x - 5 * reach, lines.Extent().y - 5 * reach, 0), lines.svg);
    return Silhouette(Inks::WHITE).With(Art(std::move(lines)));
}

}
