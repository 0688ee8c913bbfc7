#include "games/tracing/coloring_book/texture_saver.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/store/files.h"

#include <ctime>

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

}

std::string TextureSaver::Album() {
    return Device::DataFolder().empty() ? "" : Files::Join(Device::DataFolder(), APP_NAME);
}

Routine TextureSaver::SaveRenderTexture(Ref<RenderTexture> texture, std::string prefix, std::function<void()> onSaved) {
    const std::string album = Album(), name = prefix + LocalTimeText();
    if (album.empty() || !Files::Write(FreePath(Files::Join(album, name)), texture->EncodePng().Text()))
        Log::Error("The picture {} could not be saved", name);
    else if (onSaved)
        onSaved();
    co_return;
}

}
