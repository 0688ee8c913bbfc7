// kit_sheet: shows what the kit can draw.

#include "content/kit/art/emoji.h"
#include "content/kit/art/icons.h"
#include "content/kit/art/markup.h"
#include "content/kit/art/raster.h"
#include "content/kit/art/sketch.h"
#include "content/kit/backdrops/backdrop.h"
#include "content/kit/characters/figure.h"

#include <cairo.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <set>

using namespace Quorbel;
using namespace Quorbel::Kit;

namespace {

constexpr const char* USAGE = R"(kit_sheet --find WORD...        emoji names that hold each word
kit_sheet --colors NAME         the colours of an emoji
kit_sheet OUT.png WHAT...       a labelled sheet; WHAT is an emoji's name, *word* for all that hold the word,
                                a theme's name after @, or one of: @themes @cast @icons @effects
)";

using Entries = std::vector<std::pair<std::string, Art>>;

void AddCast(Entries& entries) {
    for (int who = 0; who < int(Who::Count); ++who)
        entries.emplace_back("", Portrait(Who(who)));
    // Starts at mood 1 and takes every second character, so that faces vary: mood 1 goes with
    // character 0, mood 2 with 2, mood 3 with 4. A new mood needs a character at twice its number
    // less two.
    for (int mood = 1; mood <= int(Mood::Asleep); ++mood)
        entries.emplace_back("", Portrait(Who(2 * mood - 2), Mood(mood)));
    entries.emplace_back("Cook", Portrait(Figure(Who::Bear).Hat(Hats::Cook()).Wearing(Inks::WHITE).Holding("spoon")));
    entries.emplace_back("Helmet", Portrait(Figure(Who::Dog).Hat(Hats::Helmet(Inks::RED))));
    entries.emplace_back("Cap", Portrait(Figure(Who::Boy).Hat(Hats::Cap())));
    entries.emplace_back("Party", Portrait(Figure(Who::Girl).Hat(Hats::Party()), Mood::Joyful));
    entries.emplace_back("HeadOf", HeadOf(Who::Cat));
    entries.emplace_back("Face", Art::Star(Inks::YELLOW).With(Face(), {0, -0.04f}, 0.42f));
    entries.emplace_back("PointingHand", PointingHand().Moved({-0.4f, 0.5f}));
}

void AddEffects(Entries& entries) {
    Art car = "automobile";
    entries.insert(entries.end(), {{"Recolored", car.Recolored(Inks::GREEN)},
                                   {"Repainted", car.Repainted(Inks::YELLOW)},
                                   {"Greyed", car.Greyed()},
                                   {"Silhouette", car.Silhouette()},
                                   {"Outlined", car.Outlined()},
                                   {"Shadowed", car.Shadowed()},
                                   {"Lined", car.Lined()},
                                   {"Card", Card(1, 1.3f).With(car, {}, 0.8f)},
                                   {"Letter", Art::Letter("Ag", Inks::RED, Inks::WHITE)},
                                   {"Bubble", Art::Bubble(1.4f, 1, -0.3f)},
                                   {"Box", Art::Box(1.4f, 1, Inks::ORANGE)},
                                   {"Circle", Art::Circle(Inks::BLUE)}});
    Art jigsaw = Art::Blank(15, 10);
    // The pieces are put back together with their places multiplied by 1.3, which opens gaps that
    // show the cut edges.
    for (const ArtPiece& piece : BackdropArt(Theme::Farm).Cropped({-4, 0}, 12, 8).Jigsaw(3, 2))
        jigsaw = jigsaw.With(piece.art, {piece.at.x * 1.3f, piece.at.y * 1.3f});
    entries.emplace_back("Jigsaw", jigsaw);
    // The colour comes from the number of entries so far. Neighbours therefore differ by one step,
    // but the colours shift when other words come earlier on the command line.
    for (const char* name : {"circle",   "oval",    "square",  "rectangle", "triangle", "diamond",    "trapezoid",
                             "pentagon", "hexagon", "octagon", "star",      "heart",    "semicircle", "crescent",
                             "cross",    "arrow",   "drop",    "cloud",     "flower",   "sparkle"})
        entries.emplace_back(name, Art::Shape(name, Inks::Rainbow(int(entries.size()))));
}

// Turns one word of the command line into entries, and adds at least one whatever the word is. An
// empty label means that WriteSheet draws no text.
void Add(Entries& entries, const std::string& what) {
    // Kept so that the end of the function can tell whether the word matched anything.
    size_t before = entries.size();
    if (what == "@cast")
        AddCast(entries);
    else if (what == "@effects")
        AddEffects(entries);
    else if (what == "@icons")
        for (int icon = 0; icon < int(Icon::Count); ++icon)
            entries.emplace_back("", RoundButton(Icon(icon)));
    else if (what.size() > 2 && what.starts_with('*'))
        for (const std::string& name : FindEmoji(what.substr(1, what.size() - 2)))
            entries.emplace_back(name, name);
    // Tested for any word, but only "@themes" or "@" with a theme's name can match, so the other
    // kinds pass through unchanged.
    for (int theme = 0; theme < int(Theme::Count); ++theme)
        if (what == "@themes" || what == "@" + NameOf(Theme(theme)))
            entries.emplace_back(NameOf(Theme(theme)), BackdropArt(Theme(theme)));
    // Nothing matched, so the word itself is the name of the picture and its label. A search
    // between stars that finds no emoji also arrives here, stars included.
    if (entries.size() == before)
        entries.emplace_back(what, what);
}

// `entries` must not be empty, as the first one is read at once; main checks this.
bool WriteSheet(const Entries& entries, const std::string& path) {
    constexpr int SHEET_WIDTH = 1920;
    // The first entry decides the layout of the whole sheet, so a theme listed after an emoji gets
    // a small square cell.
    bool wide = entries.front().second.Size().x > 20;
    // Rows are rounded up: 20 small pictures in 8 columns take (20 + 7) / 8 = 3 rows. Cells are
    // then 240 pixels square, while two columns of themes have cells of 960 by 406. 1920 divides
    // evenly by 1, 2 and 8, so no strip is left over at the right.
    int columns = wide ? (entries.size() > 1 ? 2 : 1) : 8, rows = (int(entries.size()) + columns - 1) / columns;
    int width = SHEET_WIDTH / columns, height = wide ? width * 10 / 24 + 6 : width;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SHEET_WIDTH, rows * height);
    auto* words = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(sheet));
    for (int i = 0; i < int(entries.size()); ++i) {
        const auto& [label, art] = entries[i];
        float w = float(width), h = float(height);
        Sketch cell(w, h);
        cell.Box(0, 0, w, h, 0xbfe3f2).Put(art, 0, 0, wide ? w - 6 : 0.72f * w);
        // y points up from the middle of the cell, so the label's centre is 16 above the bottom
        // edge.
        if (!label.empty())
            cell.Put(Art::Text(label, Inks::BLACK, Inks::WHITE).Scaled(20), 0, 16 - h / 2);
        Pixels pixels = Rasterize(cell, width, height);
        const std::uint8_t* pixel = pixels.rgba.data();
        // Cairo's RGB24 keeps a pixel in a 32-bit word as red, green, blue from high to low, and
        // at this width its rows have no padding, so SHEET_WIDTH serves as the stride. Entry 10 of
        // a small sheet starts at row 240, column 480. Alpha is dropped, which is fine over the
        // opaque box of the cell.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x, pixel += 4)
                words[(i / columns * height + y) * SHEET_WIDTH + i % columns * width + x] =
                    pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }
    // Cairo has to be told that the pixels were written directly, before it reads them for the
    // file.
    cairo_surface_mark_dirty(sheet);
    bool written = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return written;
}

std::set<std::string> ColorsOf(const Art& art) {
    std::set<std::string> colors;
    const std::string& svg = art.Source().svg;
    // Finds values that open with a hash directly after the quote: `fill="#ff0000"` yields
    // #ff0000, from two characters past the equals sign up to the closing quote. The set sorts
    // them and drops repeats.
    for (size_t at = svg.find("=\"#"); at != svg.npos; at = svg.find("=\"#", at + 1))
        colors.insert(svg.substr(at + 2, svg.find('"', at + 2) - at - 2));
    return colors;
}

}

// Returns 0 on success, 1 when something failed and 2 for too few words. The try block covers the
// whole body, so an exception from a picture or a search ends as a message and a 1.
int main(int count, char** values) try {
    std::vector<std::string> words(values + 1, values + count);
    if (words.size() < 2) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    Entries entries;
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[0] == "--find")
            fmt::print("{}: {}\n", words[i], fmt::join(FindEmoji(words[i]), " "));
        else if (words[0] == "--colors")
            fmt::print("{}: {}\n", words[i], fmt::join(ColorsOf(words[i]), " "));
        else
            Add(entries, words[i]);
    }
    // The two query modes add no entries, so they write no file; only otherwise is the first word
    // the path of the sheet.
    if (!entries.empty() && !WriteSheet(entries, words[0])) {
        fmt::print(stderr, "Cannot write {}\n", words[0]);
        return 1;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
