#pragma once

#include <cstdint>
#include <vector>

/// The library's lettering: Andika, with WenQuanYi Micro Hei for the characters that it lacks. Font files are opened
/// on first use, so a game that never measures or draws a text pays nothing.
namespace Quorbel::Typeface {

/// Distance between two baselines, in font sizes.
constexpr float LINE_HEIGHT = 1.25f;
/// Distance from the top of a line to its baseline, in font sizes. It centres capitals and digits in their line.
constexpr float ASCENT = 0.98f;

/// The shape of one character as coverage, 0 to 255, in rows from the top.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0; ///< Pixels from the pen to the first column.
    int top = 0;  ///< Pixels from the baseline up to the first row's upper edge.
    std::vector<std::uint8_t> coverage;
};

/// Loads the library that lettering is drawn with, as the first text measured or drawn would; it stays loaded. Throws
/// Error, in plain words, where it can't: then every character is blank.
void LoadLibrary();

/// How far the pen moves after a character, in font sizes. Rasterises nothing.
float Advance(char32_t character, bool bold);

/// Draws a character at a font size in pixels. With `outline` above 0 the result is a stroke that reaches that many
/// pixels beyond the character's edge. A blank character gives an empty image.
GlyphImage Rasterise(char32_t character, bool bold, int pixelSize, int outline);

}
