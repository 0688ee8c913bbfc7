#pragma once

#include "engine/core/math.h"

#include <string_view>
#include <vector>

namespace Quorbel {

struct TextStyle {
    float size = 40;
    float lineSpacing = 1; ///< Factor on the usual distance between lines.
    bool bold = false;
    bool wrap = true;
    Vec2 alignment{0.5f, 0.5f}; ///< Where the text sits in its box: (0, 0) lower left, (1, 1) upper right.
    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t character;
    Vec2 pen; ///< On the baseline, in the units of the box.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs; ///< Without the blanks.
    Vec2 size;                       ///< The widest line by the height of all lines.
    int lineCount = 0;
    bool splitsWord = false; ///< A word was wider than the box and had to be cut.
};

/// Sets a UTF-8 text in a box. Lines break at line feeds and, when wrapping, at blanks, after hyphens and between
/// Chinese or Japanese characters. What does not fit runs over the box's edge.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

/// The largest whole size from `minSize` to `style.size` at which the text fits the box with its words whole.
float FittingTextSize(std::string_view text, TextStyle style, const Rect& box, float minSize);

}
