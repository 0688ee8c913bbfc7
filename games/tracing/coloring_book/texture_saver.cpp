#include "games/tracing/coloring_book/texture_saver.h"

#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/render/png.h"
#include "engine/store/files.h"

#include <algorithm>
#include <ctime>
#include <memory>

namespace Quorbel::ColoringBook {
namespace {

constexpr const char* APP_NAME = "Quorbel";

std::string LocalTimeText() {
    const std::time_t now = PlayClock::UnixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    return {text, std::strftime(text, sizeof text, "%y%m%d%H%M%S", &local)};
}

/// A second picture within the same second gets a number, and so does not replace the first.
std::string FreePath(const std::string& stem) {
    std::string path = stem + ".png";
    for (int number = 2; Files::IsFile(path); ++number)
        path = Format("{}-{}.png", stem, number);
    return path;
}

/// The memory of pictures saved before, for the next one: fresh memory would cost the camera's frame more than the
/// copy itself.
PerRun<List<Bitmap>> spares;

/// A copy of the pixels, in memory that has been used already where there is some of that size.
Bitmap Snapshot(const Bitmap& pixels) {
    const int index =
        spares->FindIndex([&](const Bitmap& spare) { return spare.pixels.size() == pixels.pixels.size(); });
    if (index < 0)
        return pixels;
    Bitmap copy = std::move((*spares)[index]);
    spares->RemoveAt(index);
    copy.width = pixels.width;
    copy.height = pixels.height;
    std::ranges::copy(pixels.pixels, copy.pixels.begin());
    return copy;
}

}

void TextureSaver::MakeRoomFor(int width, int height) {
    const std::size_t size = std::size_t(width) * std::size_t(height);
    if (!spares->Any([&](const Bitmap& spare) { return spare.pixels.size() == size; }))
        spares->Add(Bitmap(width, height));
}

std::string TextureSaver::Album() {
    return Device::DataFolder().empty() ? "" : Files::Join(Device::DataFolder(), APP_NAME);
}

Routine TextureSaver::SaveRenderTexture(Ref<RenderTexture> texture, std::string prefix, std::function<void()> onSaved) {
    const std::string album = Album(), name = prefix + LocalTimeText();
    struct Outcome {
        Bitmap pixels;
        bool done = false, saved = false;
    };
    const auto outcome = std::make_shared<Outcome>();
    if (!album.empty()) {
        outcome->pixels = Snapshot(texture->Pixels());
        // The pictures are written one after another, so each finds the names of those before it taken.
        Background::Run(
            [outcome, stem = Files::Join(album, name)] {
                try {
                    outcome->saved = Files::Write(FreePath(stem), EncodePng(outcome->pixels).Text());
                } catch (const std::exception&) {
                }
            },
            [outcome] {
                outcome->done = true;
                spares->Add(std::move(outcome->pixels));
            });
        while (!outcome->done)
            co_await NextFrame();
    }
    if (!outcome->saved)
        Log::Error("The picture {} could not be saved", name);
    else if (onSaved)
        onSaved();
}

}
