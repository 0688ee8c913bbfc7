/*
 * Lays a text out only when something that its setting depends on has changed, and draws it glyph
 * by glyph from the shared atlas. Measuring and drawing both go through `CurrentSetting`, so a
 * text that is measured and then drawn unchanged is laid out once.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas.h"
#include "engine/ui/fonts/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

/// The size to rasterise at for a size on the screen. Large sizes share steps, so that a window being resized or a
/// growing text does not fill the atlas.
int PixelSize(float onScreen) {
    // 20.5 becomes 21, but 41 becomes 48. Rounding goes up, so within the limits a glyph is shrunk
    // to its place and not enlarged.
    const int step = onScreen <= 32 ? 1 : onScreen <= 96 ? 8 : 32;
    const float limited = std::clamp(onScreen, 6.0f, float(GlyphAtlas::MAX_PIXEL_SIZE));
    return static_cast<int>(std::ceil(limited / step)) * step;
}

}

const Text::Setting& Text::CurrentSetting() const {
    Request request{text, {fontSize, lineSpacing, bold, wrap, alignment}, Area()->LocalRect(), minFontSize};
    if (request == m_setting.request)
        return m_setting;

    TextStyle style = request.style;
    style.wrap = false;
    m_setting.preferredSize.x = LayOutText(text, style, request.box).size.x;
    style.wrap = wrap;
    m_setting.layout = LayOutText(text, style, request.box);
    // Taken before any shrinking: the preferred size stays that of the full font size.
    m_setting.preferredSize.y = m_setting.layout.size.y;
    if (minFontSize > 0) {
        style.size = FittingTextSize(text, style, request.box, minFontSize);
        m_setting.layout = LayOutText(text, style, request.box);
    }
    m_setting.size = style.size;
    m_setting.request = std::move(request);
    return m_setting;
}

Vec2 Text::PreferredSize() const {
    return CurrentSetting().preferredSize;
}

void Text::DrawGraphic(DrawList& out, Color tint) {
    // Written as a negation so that a NaN size is refused too.
    if (text.empty() || !(fontSize > 0))
        return;
    const Setting& setting = CurrentSetting();
    const Ref<Canvas> canvas = Canvas::Of(Owner());
    const int pixelSize = PixelSize(setting.size * (canvas ? canvas->ScaleFactor() : 1));
    // Size 20 on a canvas scaled by 2 is rasterised at 40 pixels, each half a unit wide.
    const float unitsPerPixel = setting.size / pixelSize;

    const auto drawGlyphs = [&](int outline, Color ink) {
        for (const PlacedGlyph& placed : setting.layout.glyphs) {
            const GlyphAtlas::Glyph glyph = GlyphAtlas::Find(placed.character, bold, pixelSize, outline);
            if (!glyph.page)
                continue;
            const Rect area{placed.pen + glyph.area.Min() * unitsPerPixel, glyph.area.Size() * unitsPerPixel};
            out.Quad(glyph.page, area, glyph.uv, ink);
        }
    };
    if (outlineWidth > 0) {
        Color edge = outlineColor;
        edge.a *= tint.a;
        // Drawn first, so that the letters cover its inner part. A width of 3 units at half a unit
        // per pixel is 6 pixels, within the limit of 40 / 4.
        drawGlyphs(std::clamp(static_cast<int>(std::lround(outlineWidth / unitsPerPixel)), 1, pixelSize / 4), edge);
    }
    drawGlyphs(0, tint);
}

}
