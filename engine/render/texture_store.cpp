#include "engine/render/texture_store.h"

#include "engine/core/log.h"
#include "engine/render/png.h"

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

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

namespace {

/// Enough for the pictures of a screen; more would only raise the peak of memory.
constexpr long MOST_PIXELS_AHEAD = 4 << 20;

struct DecodedAhead {
    uint64_t stamp;
    std::optional<PixelView> pixels;
};

std::mutex aheadLock;
std::map<const TextureStore*, DecodedAhead> decodedAhead;

std::optional<PixelView> TakeDecodedAhead(const TextureStore& store) {
    const std::lock_guard lock(aheadLock);
    const auto ahead = decodedAhead.find(&store);
    if (ahead == decodedAhead.end())
        return std::nullopt;
    std::optional<PixelView> pixels =
        ahead->second.stamp == store.stamp ? std::move(ahead->second.pixels) : std::nullopt;
    decodedAhead.erase(ahead);
    return pixels;
}

}

PixelView DecodeStoredPicture(const Texture& texture) {
    if (IsStoredPicture(texture)) {
        std::optional<PixelView> pixels = TakeDecodedAhead(*texture.Store());
        if (!pixels)
            pixels = PixelView::Decode(texture.png);
        if (pixels && pixels->width == texture.width && pixels->height == texture.height)
            return std::move(*pixels);
        Log::Error(Format("The picture \"{}\" is damaged", texture.name));
    }
    return PixelView::Owning(
        {std::clamp(texture.width, 0, MAX_IMAGE_SIDE), std::clamp(texture.height, 0, MAX_IMAGE_SIDE)});
}

void DecodeAhead(std::span<const Texture* const> textures) {
    std::vector<const Texture*> chosen;
    long pixels = 0;
    {
        const std::lock_guard lock(aheadLock);
        for (const Texture* texture : textures) {
            const TextureStore* store = texture->Store().get();
            if (store->inMemory || !IsStoredPicture(*texture) || decodedAhead.contains(store))
                continue;
            pixels += long(texture->width) * texture->height;
            if (pixels > MOST_PIXELS_AHEAD)
                break;
            decodedAhead[store] = {store->stamp, std::nullopt};
            chosen.push_back(texture);
        }
    }
    std::vector<std::optional<PixelView>> decoded(chosen.size());
    std::atomic<size_t> next = 0;
    const auto decode = [&] {
        for (size_t i; (i = next++) < chosen.size();)
            decoded[i] = PixelView::Decode(chosen[i]->png);
    };
    std::vector<std::jthread> helpers(std::min<size_t>(chosen.size() / 4, 7));
    for (std::jthread& helper : helpers)
        helper = std::jthread(decode);
    decode();
    for (std::jthread& helper : helpers)
        helper.join();

    const std::lock_guard lock(aheadLock);
    for (size_t i = 0; i < chosen.size(); ++i)
        decodedAhead[chosen[i]->Store().get()].pixels = std::move(decoded[i]);
}

void ForgetDecodedAhead() {
    const std::lock_guard lock(aheadLock);
    decodedAhead.clear();
}

}
