#include "engine/render/texture_store.h"

#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/png.h"

#include <atomic>
#include <condition_variable>
#include <exception>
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
    std::exception_ptr failure; ///< What decoding threw, thrown again on the thread that takes the picture.
};

std::mutex aheadLock;
std::map<const TextureStore*, DecodedAhead> decodedAhead;

std::optional<PixelView> TakeDecodedAhead(const TextureStore& store) {
    std::optional<PixelView> pixels;
    std::exception_ptr failure;
    {
        const std::lock_guard lock(aheadLock);
        const auto ahead = decodedAhead.find(&store);
        if (ahead == decodedAhead.end())
            return std::nullopt;
        if (ahead->second.stamp == store.stamp) {
            pixels = std::move(ahead->second.pixels);
            failure = ahead->second.failure;
        }
        decodedAhead.erase(ahead);
    }
    if (failure)
        std::rethrow_exception(failure);
    return pixels;
}

/// Without the library of pictures none can be shown, and each would be transparent: that is told once.
void ReportNoPictures(const Error& error) {
    static PerRun<bool> told;
    if (!std::exchange(*told, true))
        Log::Error(Format("No picture can be shown: {}", error.what()));
}

/// What stands for a picture that can't be decoded.
Bitmap Transparent(const Texture& texture) {
    return Bitmap(std::clamp(texture.width, 0, MAX_IMAGE_SIDE), std::clamp(texture.height, 0, MAX_IMAGE_SIDE));
}

void ReportDamage(const std::string& name) {
    Log::Error(Format("The picture \"{}\" is damaged", name));
}

/// The pictures on their way to memory and not yet taken, in pixels, which may not pass MOST_PIXELS_AHEAD.
std::atomic<long> pixelsAside = 0;

}

/// Pixels decoded beside the game for a texture's memory.
struct PixelsAside {
    PixelsAside(const Texture& source, long pixels) : png(source.png), name(source.name), counted(pixels) {}
    ~PixelsAside() { pixelsAside -= counted; }

    /// Decodes the picture, unless that has begun already: on the thread beside the game, or on the main thread where
    /// the pixels are wanted before that thread has come to them.
    void Decode() {
        {
            const std::lock_guard lock(mutex);
            if (std::exchange(begun, true))
                return;
        }
        std::optional<Bitmap> decoded;
        std::exception_ptr thrown;
        try {
            if (const std::optional<PixelView> view = PixelView::Decode(png))
                decoded = view->ToBitmap();
        } catch (...) {
            thrown = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        pixels = std::move(decoded);
        failure = thrown;
        done = true;
        ended.notify_all();
    }

    const Blob png;
    const std::string name; ///< Of the stored picture, for messages.
    const long counted;
    std::mutex mutex;
    std::condition_variable ended;
    bool begun = false;
    bool done = false;
    /// Absent where the bytes were no picture; what decoding threw is thrown again on the main thread.
    std::optional<Bitmap> pixels;
    std::exception_ptr failure;
};

PixelView DecodeStoredPicture(const Texture& texture) {
    if (IsStoredPicture(texture)) {
        try {
            std::optional<PixelView> pixels = TakeDecodedAhead(*texture.Store());
            if (!pixels)
                pixels = PixelView::Decode(texture.png);
            if (pixels && pixels->width == texture.width && pixels->height == texture.height)
                return std::move(*pixels);
            ReportDamage(texture.name);
        } catch (const Error& error) {
            ReportNoPictures(error);
        }
    }
    return PixelView::Owning(Transparent(texture));
}

namespace {

std::shared_ptr<PixelsAside> StartAside(const Texture& texture) {
    const TextureStore& store = *texture.Store();
    if (store.HoldsPixels() || store.readBack || !IsStoredPicture(texture))
        return nullptr;
    const long pixels = long(texture.width) * texture.height;
    if ((pixelsAside += pixels) > MOST_PIXELS_AHEAD) {
        pixelsAside -= pixels;
        return nullptr;
    }
    auto aside = std::make_shared<PixelsAside>(texture, pixels);
    Background::Run([aside] { aside->Decode(); });
    return aside;
}

}

bool DecodeAside(const Texture& texture) {
    std::shared_ptr<PixelsAside> aside = StartAside(texture);
    if (!aside)
        return false;
    texture.Store()->aside = std::move(aside);
    return true;
}

bool CopyAside(const Texture& source, Texture& into) {
    if (source.width != into.width || source.height != into.height)
        return false;
    std::shared_ptr<PixelsAside> aside = StartAside(source);
    if (!aside)
        return false;
    TextureStore& store = *into.Store();
    store.pixels = {};
    store.inMemory = false;
    store.readBack = nullptr;
    store.sentAlone = false;
    store.takesBack = nullptr;
    store.aside = std::move(aside);
    store.MarkEdited({0, 0, into.width, into.height});
    return true;
}

Bitmap TakeAside(const Texture& texture) {
    const std::shared_ptr<PixelsAside> aside = std::exchange(texture.Store()->aside, nullptr);
    if (!aside)
        return Transparent(texture);
    aside->Decode();
    std::unique_lock lock(aside->mutex);
    aside->ended.wait(lock, [&] { return aside->done; });
    try {
        if (aside->failure)
            std::rethrow_exception(aside->failure);
        if (aside->pixels && aside->pixels->width == texture.width && aside->pixels->height == texture.height)
            return std::move(*aside->pixels);
        ReportDamage(aside->name);
    } catch (const Error& error) {
        ReportNoPictures(error);
    }
    return Transparent(texture);
}

void DecodeAhead(std::span<const Texture* const> textures) {
    std::vector<const Texture*> chosen;
    long pixels = 0;
    {
        const std::lock_guard lock(aheadLock);
        for (const Texture* texture : textures) {
            const TextureStore* store = texture->Store().get();
            if (store->HoldsPixels() || !IsStoredPicture(*texture) || decodedAhead.contains(store))
                continue;
            pixels += long(texture->width) * texture->height;
            if (pixels > MOST_PIXELS_AHEAD)
                break;
            decodedAhead[store] = {store->stamp, std::nullopt};
            chosen.push_back(texture);
        }
    }
    std::vector<std::optional<PixelView>> decoded(chosen.size());
    std::vector<std::exception_ptr> failures(chosen.size());
    std::atomic<size_t> next = 0;
    const auto decode = [&] {
        // What a helper throws would end the process: it is kept for the picture.
        for (size_t i; (i = next++) < chosen.size();) {
            try {
                decoded[i] = PixelView::Decode(chosen[i]->png);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> helpers(std::min<size_t>(chosen.size() / 4, 7));
    for (std::jthread& helper : helpers)
        helper = std::jthread(decode);
    decode();
    for (std::jthread& helper : helpers)
        helper.join();

    const std::lock_guard lock(aheadLock);
    for (size_t i = 0; i < chosen.size(); ++i) {
        DecodedAhead& ahead = decodedAhead[chosen[i]->Store().get()];
        ahead.pixels = std::move(decoded[i]);
        ahead.failure = failures[i];
    }
}

void ForgetDecodedAhead() {
    const std::lock_guard lock(aheadLock);
    decodedAhead.clear();
}

}
