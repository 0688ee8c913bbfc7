#include "engine/ui/fonts/typeface.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

namespace Quorbel::Typeface {
namespace {

/// Advances are read once at this size and scaled, so a text breaks at the same places on every screen.
constexpr int MEASURING_SIZE = 512;
constexpr float ADVANCE_WITHOUT_FONT = 0.55f;

enum Face { REGULAR, BOLD, FALLBACK, FACE_COUNT };
constexpr std::array<const char*, FACE_COUNT> FILES = {"andika/Andika-Regular.ttf", "andika/Andika-Bold.ttf",
                                                       "wqy/wqy-microhei.ttc"};

class Library {
public:
    Library() : m_ready(TTF_Init() == 0) {}
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    ~Library() {
        for (TTF_Font* font : m_fonts)
            if (font)
                TTF_CloseFont(font);
        if (m_ready)
            TTF_Quit();
    }

    /// The font that has the character, set to a size and an outline; null when no font file could be opened.
    TTF_Font* FontFor(char32_t character, bool bold, int size, int outline) {
        Face face = bold ? BOLD : REGULAR;
        if (!Provides(face, character) && Provides(FALLBACK, character))
            face = FALLBACK;
        TTF_Font* font = m_fonts[face];
        if (!font)
            return nullptr;
        if (std::exchange(m_sizes[face], size) != size)
            TTF_SetFontSize(font, size);
        if (TTF_GetFontOutline(font) != outline)
            TTF_SetFontOutline(font, outline);
        return font;
    }

    std::array<std::unordered_map<char32_t, float>, 2> advances;

private:
    bool Provides(Face face, char32_t character) {
        if (!std::exchange(m_tried[face], true))
            Open(face);
        return m_fonts[face] && TTF_GlyphIsProvided32(m_fonts[face], character);
    }

    void Open(Face face) {
        const std::string path = std::string(QUORBEL_FONT_DIR "/") + FILES[face];
        m_fonts[face] = m_ready ? TTF_OpenFont(path.c_str(), MEASURING_SIZE) : nullptr;
        if (!m_fonts[face]) {
            Log::Warning("The font " + path + " could not be opened; its letters will be missing.");
            return;
        }
        m_sizes[face] = MEASURING_SIZE;
        TTF_SetFontHinting(m_fonts[face], TTF_HINTING_NONE);
    }

    bool m_ready;
    std::array<TTF_Font*, FACE_COUNT> m_fonts{};
    std::array<int, FACE_COUNT> m_sizes{};
    std::array<bool, FACE_COUNT> m_tried{};
};

/// One for each thread, since recipes measure their texts side by side.
Library& Fonts() {
    thread_local Library library;
    return library;
}

/// Cuts the inked part out of a rendered line whose pen started at column `penX` of row `baseline`.
GlyphImage Trim(const SDL_Surface& surface, int penX, int baseline) {
    const auto at = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
    };
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (at(x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return {};

    GlyphImage image{right - left + 1, bottom - top + 1, left - penX, baseline - top, {}};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            image.coverage.push_back(at(x, y));
    return image;
}

}

float Advance(char32_t character, bool bold) {
    Library& library = Fonts();
    auto [entry, isNew] = library.advances[bold].try_emplace(character, ADVANCE_WITHOUT_FONT);
    if (isNew) {
        int advance = 0;
        TTF_Font* font = library.FontFor(character, bold, MEASURING_SIZE, 0);
        if (font && TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
            entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

GlyphImage Rasterise(char32_t character, bool bold, int pixelSize, int outline) {
    TTF_Font* font = Fonts().FontFor(character, bold, pixelSize, outline);
    int minX = 0, maxY = 0;
    if (!font || TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr) != 0)
        return {};

    // A shaded surface has one byte a pixel, and that byte is the coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface)
        return {};

    // The surface grows to the left and upwards for a character that overhangs its cell, and by the outline.
    const int penX = std::max(0, -minX) + outline;
    const int baseline = std::max(TTF_FontAscent(font) - 2 * outline, maxY - 2 * outline) + outline;
    return Trim(*surface, penX, baseline);
}

}
