/*
 * Turns UTF-8 text into placed characters: it decodes the bytes, breaks the characters into lines,
 * aligns each line in the box and moves a pen along it. Breaking and placing both take widths from
 * Typeface::Advance times the font size, so the measured and the drawn line agree. The search for
 * a fitting size repeats this whole layout for each size that it tries.
 */
#include "engine/ui/fonts/text_layout.h"

#include "engine/ui/fonts/typeface.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

namespace Quorbel {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
/// Keeps a box that was sized to its text from wrapping on a rounding error.
constexpr float SLACK = 0.001f;

// The leading ones of the first byte give the length of a sequence: 0xE3 has three, so its low
// bits 0x3 and the bytes 0x81 0x82 make 0x3042. ASCII has none and needs no further bytes.
std::u32string Decode(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length - 1;
        // Stops at the first byte that does not continue the sequence, so a cut-off character
        // costs one replacement and the character after it is still read.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3F);
        if (length == 1 || length > 4 || missing > 0 || character > 0x10FFFF)
            character = REPLACEMENT;
        if (character == U'\t')
            character = U' ';
        // Other control characters are dropped, so of a carriage return and line feed only the
        // line feed remains.
        if (character >= U' ' || character == U'\n')
            result += character;
    }
    return result;
}

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

/// Scripts that are written without blanks. Korean has them, and breaks at them.
bool IsUnspaced(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NEVER_FIRST = U"、。，．！？：；」』）ー!?,.";
    if (IsBlank(before) || before == U'-')
        return true;
    return (IsUnspaced(before) || IsUnspaced(after)) && NEVER_FIRST.find(after) == NEVER_FIRST.npos;
}

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0; ///< Without trailing blanks.
    bool splitsWord = false;
};

/// The longest line from `begin` that fits; it holds at least one character unless it ends at a line feed.
Line TakeLine(const std::u32string& text, std::size_t begin, const TextStyle& style, float maxWidth) {
    Line line{begin, begin};
    Line lastBreak = line;
    for (float pen = 0; line.end < text.size() && text[line.end] != U'\n'; ++line.end) {
        const char32_t character = text[line.end];
        pen += Typeface::Advance(character, style.bold) * style.size;
        if (IsBlank(character))
            continue;
        // `line` still ends before this character and its width before any blanks, so blanks stay
        // at the end of the old line. With 5 units a character and room for 20, "ab cd" overflows
        // at d and goes back to end 3, width 10.
        if (line.end > begin && MayBreakBetween(text[line.end - 1], character))
            lastBreak = line;
        // The first character is accepted however wide it is; otherwise the line would be empty
        // and BreakLines would never get past it.
        if (style.wrap && line.end > begin && pen > maxWidth + SLACK * style.size) {
            line.splitsWord = true;
            return lastBreak.end > begin ? lastBreak : line;
        }
        line.width = pen;
    }
    return line;
}

std::vector<Line> BreakLines(const std::u32string& text, const TextStyle& style, float maxWidth) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; !text.empty();) {
        const Line& line = lines.emplace_back(TakeLine(text, begin, style, maxWidth));
        if (line.end == text.size())
            break;
        // The line feed itself belongs to no line. A text that ends in one gets a last, empty
        // line, which counts towards the height.
        begin = text[line.end] == U'\n' ? line.end + 1 : line.end;
    }
    return lines;
}

}

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, const Rect& box) {
    const std::u32string text = Decode(utf8);
    const std::vector<Line> lines = BreakLines(text, style, box.width);
    TextLayout layout;
    if (lines.empty())
        return layout;

    const float lineHeight = Typeface::LINE_HEIGHT * style.size;
    const float step = lineHeight * style.lineSpacing;
    layout.lineCount = static_cast<int>(lines.size());
    layout.size.y = lineHeight + step * static_cast<float>(layout.lineCount - 1);

    // The y axis points up, so this is the upper edge of the text. One line of size 40 is 50 high;
    // centred in a box from 0 to 100 its top is at 75 and its baseline at 35.8.
    const float top = box.y + (box.height - layout.size.y) * style.alignment.y + layout.size.y;
    Vec2 pen{0, top - Typeface::ASCENT * style.size};
    for (const Line& line : lines) {
        layout.size.x = std::max(layout.size.x, line.width);
        layout.splitsWord |= line.splitsWord;
        pen.x = box.x + (box.width - line.width) * style.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!IsBlank(text[i]))
                layout.glyphs.push_back({text[i], pen});
            pen.x += Typeface::Advance(text[i], style.bold) * style.size;
        }
        pen.y -= step;
    }
    return layout;
}

float FittingTextSize(std::string_view text, TextStyle style, const Rect& box, float minSize) {
    const auto fits = [&](float size) {
        style.size = size;
        const TextLayout layout = LayOutText(text, style, box);
        return !layout.splitsWord && layout.size.x <= box.width + SLACK * size && layout.size.y <= box.height;
    };
    float high = style.size;
    if (high <= minSize || fits(high))
        return high;
    // From here `high` is a size that failed, and `low` is one that fitted or the untested
    // minimum, which is returned if nothing larger fits.
    float low = minSize;
    while (high - low > 1) {
        const float middle = std::ceil((low + high) / 2 - 0.5f);
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}
