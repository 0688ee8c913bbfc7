/*
 * Turns a Theme into a finished picture by running the painting function in its row of THEMES; the
 * ground line and the name come from the same row. RayBackdrop paints without the table, but both
 * kinds end in Finished and so have the same size.
 */
#include "content/kit/backdrops/backdrop.h"

#include "content/kit/backdrops/painter.h"

#include <cmath>

namespace Quorbel::Kit {
namespace {

struct ThemeEntry {
    const char* name;
    Paint::Function* paint;
    float ground;
};

using namespace Paint;
// The theme's value is the index, so the rows must keep the order of Theme. The -5 of a theme
// without ground is the picture's lower edge.
constexpr ThemeEntry THEMES[] = {{"meadow", Meadow, -1.5f}, {"forest", Forest, -2},
                                 {"farm", Farm, -1.5f},     {"jungle", Jungle, -2},
                                 {"park", Park, -2},        {"town", Town, -1},
                                 {"road", Road, 1.5f},      {"site", Site, -1.5f},
                                 {"beach", Beach, -1.3f},   {"sea", Sea, 1},
                                 {"pond", Pond, 1.2f},      {"underwater", Underwater, -3.3f},
                                 {"snow", Snow, -1.7f},     {"desert", Desert, -1.7f},
                                 {"night", Night, -2.5f},   {"halloween", Halloween, -2.5f},
                                 {"sky", Sky, -5},          {"space", Space, -5},
                                 {"room", Room, -2},        {"kitchen", Kitchen, -1},
                                 {"shop", Shop, -2},        {"bathroom", Bathroom, -2.5f},
                                 {"clinic", Clinic, -2.3f}, {"laboratory", Laboratory, -2},
                                 {"garage", Garage, -2},    {"palace", Palace, -2.3f},
                                 {"party", Party, -2.3f},   {"stage", Stage, -2},
                                 {"circus", Circus, -1.7f}, {"table", Table, -5},
                                 {"picnic", Picnic, -5},    {"lawn", Lawn, -5}};
// Catches a missing or extra row, but not two rows that have changed places.
static_assert(std::size(THEMES) == size_t(Theme::Count));

// Painters may draw past the edges; the crop around the middle cuts that off.
Art Finished(const Painter& painter) {
    return painter.Done().Cropped({}, Painter::WIDTH, Painter::HEIGHT);
}

}

Art BackdropArt(Theme theme) {
    Painter painter;
    THEMES[int(theme)].paint(painter);
    return Finished(painter);
}

Art RayBackdrop(Ink ink) {
    Painter p;
    p.Fill(ink, ink);
    // A step is 1/32 of a full turn. The radius of 14 exceeds the 13 from the middle to a corner
    // (12 across, 5 up), so the rays reach every edge.
    auto rim = [](int step) {
        return Vec2{14 * std::cos(float(step) * 0.19635f), 14 * std::sin(float(step) * 0.19635f)};
    };
    // Every other wedge is filled, which makes 16 rays.
    for (int step = 0; step < 32; step += 2)
        p.Polygon({{0, 0}, rim(step), rim(step + 1)}, {0xffffff, 0.2f});
    p.Put(Art::Glow({0xffffff, 0.7f}), 0, 0, 12);
    return Finished(p);
}

float GroundLine(Theme theme) {
    return THEMES[int(theme)].ground;
}

std::string NameOf(Theme theme) {
    return THEMES[int(theme)].name;
}

}
