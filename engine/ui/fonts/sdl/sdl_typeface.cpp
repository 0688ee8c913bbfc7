#include "engine/ui/fonts/typeface.h"

#include "engine/core/late_library.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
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

/// The functions of SDL_ttf that lettering uses, loaded with the first text that is measured or drawn: the program then
/// starts sooner, without the shaping and font libraries that it brings, and so does the graphics driver, which is
/// loaded meanwhile and looks its symbols up through every library loaded before it.
struct SdlTtf {
    decltype(&TTF_Init) Init;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFont) OpenFont;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontHinting) SetFontHinting;
    decltype(&TTF_SetFontSize) SetFontSize;
    decltype(&TTF_GetFontOutline) GetFontOutline;
    decltype(&TTF_SetFontOutline) SetFontOutline;
    decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32;
    decltype(&TTF_GlyphMetrics32) GlyphMetrics32;
    decltype(&TTF_FontAscent) FontAscent;
    decltype(&TTF_RenderGlyph32_Shaded) RenderGlyph32_Shaded;
};

const SdlTtf& Ttf() {
    // The file name is the one the build linked against.
    return LateLibrary::Once<SdlTtf>(QUORBEL_LATE_LIBRARY, [](const LateLibrary& library, SdlTtf& functions) {
        library.Find(functions.Init, "TTF_Init");
        library.Find(functions.Quit, "TTF_Quit");
        library.Find(functions.OpenFont, "TTF_OpenFont");
        library.Find(functions.CloseFont, "TTF_CloseFont");
        library.Find(functions.SetFontHinting, "TTF_SetFontHinting");
        library.Find(functions.SetFontSize, "TTF_SetFontSize");
        library.Find(functions.GetFontOutline, "TTF_GetFontOutline");
        library.Find(functions.SetFontOutline, "TTF_SetFontOutline");
        library.Find(functions.GlyphIsProvided32, "TTF_GlyphIsProvided32");
        library.Find(functions.GlyphMetrics32, "TTF_GlyphMetrics32");
        library.Find(functions.FontAscent, "TTF_FontAscent");
        library.Find(functions.RenderGlyph32_Shaded, "TTF_RenderGlyph32_Shaded");
    });
}

/// The library's functions, or none where it could not be loaded: then no font opens, as where a font file is missing.
const SdlTtf* TtfIfLoaded() {
    try {
        return &Ttf();
    } catch (const Error& error) {
        static std::once_flag told;
        std::call_once(told, [&] { Log::Warning(Format("{}; letters will be missing.", error.what())); });
        return nullptr;
    }
}

class Library {
public:
    Library() : m_ttf(TtfIfLoaded()), m_ready(m_ttf && m_ttf->Init() == 0) {}
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    ~Library() {
        for (TTF_Font* font : m_fonts)
            if (font)
                m_ttf->CloseFont(font);
        if (m_ready)
            m_ttf->Quit();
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
            m_ttf->SetFontSize(font, size);
        if (m_ttf->GetFontOutline(font) != outline)
            m_ttf->SetFontOutline(font, outline);
        return font;
    }

    /// Null only where no font is open.
    const SdlTtf* Functions() const { return m_ttf; }

    std::array<std::unordered_map<char32_t, float>, 2> advances;

private:
    bool Provides(Face face, char32_t character) {
        if (!std::exchange(m_tried[face], true))
            Open(face);
        return m_fonts[face] && m_ttf->GlyphIsProvided32(m_fonts[face], character);
    }

    void Open(Face face) {
        const std::string path = std::string(QUORBEL_FONT_DIR "/") + FILES[face];
        m_fonts[face] = m_ready ? m_ttf->OpenFont(path.c_str(), MEASURING_SIZE) : nullptr;
        if (!m_fonts[face]) {
            Log::Warning("The font " + path + " could not be opened; its letters will be missing.");
            return;
        }
        m_sizes[face] = MEASURING_SIZE;
        m_ttf->SetFontHinting(m_fonts[face], TTF_HINTING_NONE);
    }

    const SdlTtf* m_ttf;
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

void LoadLibrary() {
    Ttf();
}

float Advance(char32_t character, bool bold) {
    Library& library = Fonts();
    auto [entry, isNew] = library.advances[bold].try_emplace(character, ADVANCE_WITHOUT_FONT);
    if (isNew) {
        int advance = 0;
        TTF_Font* font = library.FontFor(character, bold, MEASURING_SIZE, 0);
        if (font &&
            library.Functions()->GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
            entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

GlyphImage Rasterise(char32_t character, bool bold, int pixelSize, int outline) {
    Library& library = Fonts();
    TTF_Font* font = library.FontFor(character, bold, pixelSize, outline);
    int minX = 0, maxY = 0;
    if (!font || library.Functions()->GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr) != 0)
        return {};
    const SdlTtf& ttf = *library.Functions();

    // A shaded surface has one byte a pixel, and that byte is the coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        ttf.RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface)
        return {};

    // The surface grows to the left and upwards for a character that overhangs its cell, and by the outline.
    const int penX = std::max(0, -minX) + outline;
    const int baseline = std::max(ttf.FontAscent(font) - 2 * outline, maxY - 2 * outline) + outline;
    return Trim(*surface, penX, baseline);
}

}
