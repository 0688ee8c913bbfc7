/*
 * Saves pictures of a play as PNG files and later lays those of many plays out on one sheet. While
 * a play runs, a bounded set of evenly spaced frames is kept in memory, and at its end three of
 * them are written beside the pictures of its start and end. The sheet is built from the files
 * alone, so file names are the only link between the processes that play and the one that calls
 * for the sheet.
 */
#include "tests/support/runner/shots.h"

#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/png.h"

#include <filesystem>
#include <fstream>

namespace Quorbel::Testing {
namespace {

constexpr int START_FRAME = 45;
// Must be even, as Watch halves the samples in pairs.
constexpr std::size_t MAX_SAMPLES = 12;
constexpr const char* MOMENTS[] = {"1-start", "2-play", "3-play", "4-play", "5-end"};

// Replaces the separators in a play's name, so that host:A/B becomes host_A_B and stays one file
// in the folder.
std::string PathOf(const std::string& folder, std::string play, const std::string& moment) {
    std::ranges::replace_if(play, [](char letter) { return letter == ':' || letter == '/'; }, '_');
    return Format("{}/{}_{}.png", folder, play, moment);
}

void Write(const std::string& path, const Bitmap& picture) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Flushed before the check, so that a write that fails late, as on a full disk, is noticed
    // too.
    if (!(std::ofstream(path, std::ios::binary) << EncodePng(picture).Text() << std::flush))
        throw Error("can't write " + path);
}

std::optional<Bitmap> Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return DecodeImage(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
}

/// Each pixel of the area is the mean of those that it stands for.
void DrawSmall(const Bitmap& picture, Bitmap& sheet, int left, int bottom, int width, int height) {
    for (int y = 0; y < height; ++y) {
        // Neighbouring ranges meet without gaps: 10 rows shrunk to 4 are split 0-2, 2-5, 5-7 and
        // 7-10, ends excluded. When enlarging, the max keeps at least one row in each range, so
        // the mean never divides by zero.
        const int y0 = y * picture.height / height, y1 = std::max(y0 + 1, (y + 1) * picture.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * picture.width / width, x1 = std::max(x0 + 1, (x + 1) * picture.width / width);
            Color sum;
            for (int v = y0; v < y1; ++v) {
                for (int u = x0; u < x1; ++u)
                    sum = sum + picture.At(u, v).ToColor();
            }
            sheet.At(left + x, bottom + y) = Pixel::From(sum * (1.0f / float((x1 - x0) * (y1 - y0))));
        }
    }
}

}

void Shots::Watch(int frame) {
    if (m_folder.empty())
        return;
    if (frame == START_FRAME)
        Take(MOMENTS[0]);
    if (frame % m_interval != 0)
        return;
    m_samples.push_back(Display::Capture());
    if (m_samples.size() == MAX_SAMPLES) {
        // Keeps the later sample of each pair: frames n, 2n to 12n become 2n, 4n to 12n, and with
        // the interval doubled the next is due at 14n.
        for (std::size_t i = 0; i < MAX_SAMPLES / 2; ++i)
            m_samples[i] = std::move(m_samples[2 * i + 1]);
        m_samples.resize(MAX_SAMPLES / 2);
        m_interval *= 2;
    }
}

void Shots::Take(const std::string& moment) const {
    if (!m_folder.empty())
        Write(PathOf(m_folder, m_play, moment), Display::Capture());
}

void Shots::Finish() const {
    // Picks samples about 2/9, 5/9 and 8/9 of the way through: of 11, those at 2, 5 and 8. A
    // single sample serves for all three.
    for (std::size_t i = 1; i <= 3 && !m_samples.empty(); ++i)
        Write(PathOf(m_folder, m_play, MOMENTS[i]), m_samples[(m_samples.size() - 1) * (3 * i - 1) / 9]);
    Take(MOMENTS[4]);
}

void WriteContactSheet(const std::string& folder, const std::vector<std::string>& plays) {
    constexpr int SHEET_WIDTH = 1920, GAP = 4;
    // A play or two get large pictures, on two rows each; a great many share their rows.
    const int count = static_cast<int>(plays.size()), cellsPerPlay = count <= 2 ? 6 : 5;
    // One or two plays take two rows of three each, with the sixth cell left blank. Up to 30 get a
    // row each, and beyond that two share a row of ten.
    const int columns = count <= 2 ? 3 : count <= 30 ? 5 : 10, rows = (count * cellsPerPlay + columns - 1) / columns;
    const int cellWidth = SHEET_WIDTH / columns;

    Bitmap sheet;
    for (int play = 0; play < count; ++play) {
        for (int moment = 0; moment < 5; ++moment) {
            const std::optional<Bitmap> picture = Read(PathOf(folder, plays[play], MOMENTS[moment]));
            if (!picture)
                continue;
            // The first picture that can be read sets the cell height for all: at five columns,
            // 1280x720 gives 384 * 720 / 1280 + 4 = 220.
            if (sheet.Empty())
                sheet =
                    Bitmap(SHEET_WIDTH, rows * (cellWidth * picture->height / picture->width + GAP), {32, 32, 40, 255});
            const int cell = play * cellsPerPlay + moment, cellHeight = sheet.height / rows;
            // Rows are counted from the bottom of the bitmap, so the first play lands at the top.
            DrawSmall(*picture, sheet, cell % columns * cellWidth, (rows - 1 - cell / columns) * cellHeight,
                      cellWidth - GAP, cellHeight - GAP);
        }
    }
    if (!sheet.Empty())
        Write(folder + "/contact_sheet.png", sheet);
}

}
