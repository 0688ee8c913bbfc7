#include "engine/render/texture_store.h"

#include "engine/core/log.h"
#include "engine/render/png.h"

#include <atomic>
#include <utility>

namespace Quorbel {

uint64_t TextureStore::NewStamp() {
    // Never reset: the graphics device outlives a run of the engine, and must not take a new picture for an old one.
    static std::atomic<uint64_t> last;
    return ++last;
}

void TextureStore::MarkEdited(PixelRect area) {
    if (unsent.Empty())
        stampBeforeUnsent = stamp;
    stamp = NewStamp();
    edited = true;
    released = false;
    unsent = unsent.Union(area);
}

void TextureStore::FetchFromDevice() {
    pixels = std::exchange(readBack, nullptr)();
    inMemory = true;
}

bool IsStoredPicture(const Texture& texture) {
    return !texture.Store()->edited && !texture.png.Empty();
}

PixelView DecodeStoredPicture(const Texture& texture) {
    if (IsStoredPicture(texture)) {
        auto pixels = PixelView::Decode(texture.png);
        if (pixels && pixels->width == texture.width && pixels->height == texture.height)
            return std::move(*pixels);
        Log::Error(Format("The picture \"{}\" is damaged", texture.name));
    }
    return PixelView::Owning(
        {std::clamp(texture.width, 0, MAX_IMAGE_SIDE), std::clamp(texture.height, 0, MAX_IMAGE_SIDE)});
}

}
