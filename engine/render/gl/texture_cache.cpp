#include "engine/render/gl/texture_cache.h"

#include "engine/render/plan/measure.h"
#include "engine/render/plan/opaque_rows.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <tuple>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Quorbel::Drawing {
namespace {

/// A page takes its whole memory when it is made, so there are several small ones rather than one large one. Most
/// screens fill the first; the others are half as high, so that the last one made is seldom mostly empty.
constexpr int PAGE_WIDTH = 1024, FIRST_PAGE_HEIGHT = 1024, PAGE_HEIGHT = 512;
constexpr size_t MAX_PAGES = 7;
/// With its frame.
constexpr int MAX_SHARED_HEIGHT = 512;
constexpr int MAX_SHARED_PIXELS = 320 * 320;
/// Beyond this many pixels in textures of their own (16 MiB), a new one first drops those that the picture being drawn
/// does not show.
constexpr long KEPT_PIXELS = 4 << 20;
/// Beyond this many (4 MiB), copies not shown for this many drawings are dropped, and made again if they come back: a
/// game's transition may show a dozen large pictures for a few seconds, once.
constexpr long IDLE_KEPT_PIXELS = 1 << 20;
constexpr int IDLE_DRAWINGS = 180;
/// Freed memory of this many pixels (4 MiB) is given back to the system.
constexpr long GIVEN_BACK_PIXELS = 1 << 20;

void Trim() {
    // The driver's copies are large, and the allocator keeps what they leave among smaller blocks unless asked.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// The size of the picture once halved `level` times.
PixelRect AllOf(const Texture& texture, int level) {
    int width = texture.width, height = texture.height;
    for (int halved = 0; halved < level; ++halved)
        std::tie(width, height) = std::pair((width + 1) / 2, (height + 1) / 2);
    return {0, 0, width, height};
}

void SetSampling(GLuint handle, const Texture& texture) {
    const GLint filter = texture.filter == TextureFilter::Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}

TextureCache::Key TextureCache::KeyOf(const Texture& texture, int level, bool shareable) {
    const bool small = (texture.width >> level) * (texture.height >> level) <= MAX_SHARED_PIXELS;
    const bool plain = texture.filter == TextureFilter::Smooth && texture.wrap == TextureWrap::Clamp;
    return {texture.Store().get(), level, shareable && small && plain && IsStoredPicture(texture)};
}

TexturePlace TextureCache::Place(const Texture* texture, int level, Placing placing) {
    if (!texture) {
        Copy& white = m_copies[{nullptr, 0, true}];
        if (!white.place.handle) {
            const auto pixel = PixelView::Owning({1, 1, Pixel::From(Color::WHITE)});
            if (!PutOnPage(white, pixel)) {
                white.place = {m_transfer.CreateTexture(1, 1)};
                white.place.opaque = m_transfer.Upload(white.place.handle, 0, 0, pixel, {0, 0, 1, 1});
            }
        }
        return white.place;
    }
    const Key key = KeyOf(*texture, level, placing == Placing::Shared);
    Copy& copy = m_copies[key];
    // Every piece of a drawing that shows a texture finds the same copy.
    const bool whole = placing == Placing::Whole || std::ranges::find(m_readWhole, key) != m_readWhole.end();
    const PixelRect read = ReadOf(key, *texture);
    const bool beyond = copy.place.handle && !copy.reach.Contains(read);
    copy.moves |= beyond;
    if (copy.stamp != key.store->stamp || (copy.cropped && (whole || texture->wrap != TextureWrap::Clamp)) || beyond) {
        Refresh(copy, *texture, key, whole, read);
        GiveDecodedMemoryBack();
    }
    if (!copy.shared)
        SetSampling(copy.place.handle, *texture);
    copy.lastShown = m_drawings;
    return copy.place;
}

PixelRect TextureCache::ReadOf(const Key& key, const Texture& texture) const {
    const auto found = m_read.find(key);
    return found != m_read.end() ? found->second : AllOf(texture, key.level);
}

void TextureCache::Refresh(Copy& copy, const Texture& texture, const Key& key, bool whole, PixelRect read) {
    TextureStore& store = *texture.Store();
    const bool followsEdits = key.level == 0 && !key.shareable;
    // Pixels that nobody has asked for are decoded for the upload only.
    PixelView pixels = store.HoldsPixels() ? PixelView::Borrowing(texture.Pixels()) : DecodeStoredPicture(texture);
    // Where the picture is opaque is noted once for each picture given whole, for the planning; not for those that
    // follow one another, nor for edits.
    const PixelRect picture{0, 0, pixels.width, pixels.height};
    if (store.opaqueStamp != store.stamp && !store.sentAlone &&
        (store.unsent.Empty() || store.unsent.Contains(picture))) {
        store.opaqueRows = OpaqueRows::Of(pixels, picture);
        store.opaqueStamp = store.stamp;
    }
    for (int level = 0; level < key.level; ++level)
        pixels = PixelView::Owning(Halved(pixels));

    const PixelRect all{0, 0, pixels.width, pixels.height};
    if (followsEdits && copy.place.handle && !copy.coverage && !copy.cropped && copy.width == all.width &&
        copy.height == all.height) {
        const bool opaque = m_transfer.Upload(copy.place.handle, 0, 0, pixels, store.unsent.Intersection(all));
        copy.place.opaque = opaque && (copy.place.opaque || store.unsent.Contains(all));
    } else {
        Drop(copy);
        const bool moves = copy.moves;
        copy = {texture.Store(), 0, {}, all.width, all.height};
        copy.moves = moves;
        copy.reach = all;
        if (!key.shareable || !PutOnPage(copy, pixels)) {
            // A render texture may be drawn into, and an edited picture edited again, in any colour.
            const bool unchanging = IsStoredPicture(texture) && !dynamic_cast<const RenderTexture*>(&texture);
            const std::optional<Pixel> colour = unchanging ? OneColour(pixels) : std::nullopt;
            // One clear pixel is kept around what is seen, so that reading beyond it finds clear pixels as before.
            const bool croppable = unchanging && !whole && texture.wrap == TextureWrap::Clamp;
            const PixelRect seen = croppable ? SeenPart(pixels) : all;
            PixelRect kept = seen.Empty()
                                 ? all
                                 : PixelRect{seen.x - 1, seen.y - 1, seen.width + 2, seen.height + 2}.Intersection(all);
            // Where it is not read beyond them, the sides of what is read: where it is read beyond the clear
            // margins, it is read there as a clear pixel, as before.
            if (croppable && !copy.moves && !read.Empty() && !read.Contains(kept) && kept.Overlaps(read)) {
                kept = kept.Intersection(read);
                copy.reach = read;
            }
            copy.coverage = colour.has_value();
            copy.cropped = kept != all;
            copy.place.handle = m_transfer.CreateTexture(kept.width, kept.height, copy.coverage);
            copy.place.opaque = m_transfer.Upload(copy.place.handle, -kept.x, -kept.y, pixels, kept, copy.coverage);
            copy.place.colour = colour.value_or(copy.place.colour);
            copy.place.u = -float(kept.x) / float(kept.width);
            copy.place.v = -float(kept.y) / float(kept.height);
            copy.place.width = float(all.width) / float(kept.width);
            copy.place.height = float(all.height) / float(kept.height);
        }
    }
    if (followsEdits)
        store.unsent = {};
    if (followsEdits && store.inMemory && store.sentAlone)
        m_sent.push_back({texture.Store(), copy.place.handle, all.width, all.height});
    copy.stamp = store.stamp;
    if (!store.inMemory) {
        m_freedPixels += long(texture.width) * texture.height;
        m_decodedPixels += long(texture.width) * texture.height;
    }
}

bool TextureCache::PutOnPage(Copy& copy, const PixelView& pixels) {
    // A frame of repeated edge pixels keeps neighbours out of the filter's reach.
    const PixelRect framed{-1, -1, pixels.width + 2, pixels.height + 2};
    if (framed.width > PAGE_WIDTH || framed.height > MAX_SHARED_HEIGHT)
        return false;
    for (size_t index = 0; index < MAX_PAGES; ++index) {
        if (index == m_pages.size()) {
            // Pictures no longer shown may hold the room: then the pages are cleared before the next drawing, and until
            // then the picture has a texture of its own.
            m_pagesFull |= index > 0;
            if (m_pagesFull && PagesAreWasted())
                break;
            const int height = index == 0 ? FIRST_PAGE_HEIGHT : PAGE_HEIGHT;
            m_pages.push_back({m_transfer.CreateTexture(PAGE_WIDTH, height), height, {PAGE_WIDTH, height}});
        }
        Page& page = m_pages[index];
        if (const auto room = page.room.Take(framed.width, framed.height)) {
            const int x = room->x + 1, y = room->y + 1;
            copy.shared = true;
            copy.place = {page.handle,
                          float(x) / PAGE_WIDTH,
                          float(y) / float(page.height),
                          float(pixels.width) / PAGE_WIDTH,
                          float(pixels.height) / float(page.height),
                          m_transfer.Upload(page.handle, x, y, pixels, framed)};
            m_pixelsOnPages += copy.width * copy.height;
            return true;
        }
    }
    m_pagesFull = true;
    return false;
}

void TextureCache::MarkDrawnInto(const Texture& texture, std::function<Bitmap()> readBack) {
    TextureStore& store = *texture.Store();
    Copy& copy = m_copies.at({&store, 0, false});
    copy.stamp = store.stamp = TextureStore::NewStamp();
    copy.place.opaque = false;
    store.edited = true;
    store.released = false;
    store.readBack = std::move(readBack);
}

bool TextureCache::Tidy(const Plan& plan) {
    ++m_drawings;
    m_deletedAny = false;
    // What this plan brings to the device in textures of their own.
    std::vector<std::pair<Key, long>> arriving;
    const auto markShown = [&](const Texture& texture, int level, bool shareable) {
        const Key key = KeyOf(texture, level, shareable);
        const auto found = m_copies.find(key);
        if (found != m_copies.end())
            found->second.lastShown = m_drawings;
        const PixelRect size = AllOf(texture, level);
        const Copy* copy = found != m_copies.end() ? &found->second : nullptr;
        const bool resized = copy && (copy->width != size.width || copy->height != size.height);
        if (!key.shareable && (!copy || (copy->stamp != key.store->stamp && (level > 0 || resized))))
            arriving.emplace_back(key, long(size.width) * size.height);
    };
    m_readWhole.clear();
    m_read.clear();
    for (const Piece& piece : plan.pieces) {
        if (piece.texture)
            markShown(*piece.texture, piece.level, piece.withinEdges && !piece.alphaMap);
        // Only pictures of their own are cut to what is read of them.
        if (piece.texture && !piece.alphaMap && piece.texture->wrap == TextureWrap::Clamp &&
            IsStoredPicture(*piece.texture) && !KeyOf(*piece.texture, piece.level, piece.withinEdges).shareable) {
            const Key key = KeyOf(*piece.texture, piece.level, piece.withinEdges);
            const PixelRect all = AllOf(*piece.texture, piece.level);
            // Triangles of kept vertices are placed by the device itself.
            const PixelRect read =
                piece.kept >= 0 ? all
                                : MeasureTexelsRead(plan.VerticesOf(piece),
                                                    std::span(plan.indices).subspan(piece.firstIndex, piece.indexCount),
                                                    plan.surface, piece.bounds, all.width, all.height);
            const auto [entry, added] = m_read.try_emplace(key, read);
            if (!added)
                entry->second = entry->second.Union(read);
        }
        if (piece.alphaMap) {
            markShown(*piece.alphaMap, 0, false);
            m_readWhole.push_back(KeyOf(*piece.alphaMap, 0, false));
            if (piece.texture)
                m_readWhole.push_back(KeyOf(*piece.texture, piece.level, false));
        }
    }
    DropUnneeded();
    ClearPagesIfWasted();
    std::ranges::sort(arriving);
    const auto [end, last] = std::ranges::unique(arriving, {}, [](const auto& entry) { return entry.first; });
    arriving.erase(end, last);
    long pixels = 0;
    for (const auto& entry : arriving)
        pixels += entry.second;
    if (pixels > 0)
        MakeRoom(pixels);
    return m_deletedAny;
}

void TextureCache::GiveMemoryBack() {
    if (m_freedPixels > GIVEN_BACK_PIXELS) {
        Trim();
        m_freedPixels = m_decodedPixels = 0;
    }
}

void TextureCache::GiveDecodedMemoryBack() {
    // Kept until the next drawing, the memory of a large picture would stay held beside the pictures decoded after it
    // in this one, and beside what the game makes meanwhile. Textures deleted in this drawing are freed by the driver
    // only at its next draw call, and are given back later.
    if (m_decodedPixels > GIVEN_BACK_PIXELS) {
        Trim();
        m_freedPixels -= std::exchange(m_decodedPixels, 0);
    }
}

bool TextureCache::IsIdle(const Copy& copy) const {
    return m_drawings - copy.lastShown > IDLE_DRAWINGS;
}

void TextureCache::DropUnneeded() {
    long ownPixels = 0;
    for (const auto& [key, copy] : m_copies)
        ownPixels += copy.shared ? 0 : copy.width * copy.height;

    for (auto entry = m_copies.begin(); entry != m_copies.end();) {
        auto& [key, copy] = *entry;
        const auto store = copy.store.lock();
        const bool gone = key.store && (!store || (store->released && copy.stamp != store->stamp));
        const bool spare = store && !store->readBack && !copy.shared && ownPixels > IDLE_KEPT_PIXELS && IsIdle(copy);
        if (!gone && !spare) {
            ++entry;
            continue;
        }
        ownPixels -= copy.shared ? 0 : copy.width * copy.height;
        Drop(copy);
        entry = m_copies.erase(entry);
    }
}

void TextureCache::MakeRoom(long pixels) {
    long ownPixels = pixels;
    std::vector<std::map<Key, Copy>::iterator> spare;
    for (auto entry = m_copies.begin(); entry != m_copies.end(); ++entry) {
        const Copy& copy = entry->second;
        if (copy.shared)
            continue;
        ownPixels += long(copy.width) * copy.height;
        const auto store = copy.store.lock();
        // What the plan being drawn uses was marked shown in this drawing.
        if (store && !store->readBack && copy.lastShown != m_drawings)
            spare.push_back(entry);
    }
    std::ranges::sort(spare, {}, [](const auto& entry) { return entry->second.lastShown; });
    for (const auto& entry : spare) {
        if (ownPixels <= KEPT_PIXELS)
            break;
        ownPixels -= long(entry->second.width) * entry->second.height;
        Drop(entry->second);
        m_copies.erase(entry);
    }
}

bool TextureCache::PagesAreWasted() const {
    int needed = 0;
    for (const auto& [key, copy] : m_copies)
        if (copy.shared && !(m_pagesFull && IsIdle(copy)))
            needed += copy.width * copy.height;
    const int wasted = m_pixelsOnPages - needed;
    return wasted >= needed && wasted >= PAGE_WIDTH * FIRST_PAGE_HEIGHT / 8;
}

void TextureCache::ClearPagesIfWasted() {
    if (m_pages.empty() || !PagesAreWasted())
        return;

    // What could have shared a page but found no room goes back on one too.
    for (auto entry = m_copies.begin(); entry != m_copies.end();) {
        if (!entry->first.shareable) {
            ++entry;
            continue;
        }
        Drop(entry->second);
        entry = m_copies.erase(entry);
    }
    for (size_t index = 1; index < m_pages.size(); ++index) {
        glDeleteTextures(1, &m_pages[index].handle);
        m_freedPixels += long(PAGE_WIDTH) * m_pages[index].height;
    }
    m_deletedAny |= m_pages.size() > 1;
    m_pages = {{m_pages[0].handle, FIRST_PAGE_HEIGHT, {PAGE_WIDTH, FIRST_PAGE_HEIGHT}}};
    m_pixelsOnPages = 0;
    m_pagesFull = false;
}

void TextureCache::Drop(Copy& copy) {
    if (copy.place.handle && !copy.shared) {
        glDeleteTextures(1, &copy.place.handle);
        m_freedPixels += long(copy.width) * copy.height;
        m_deletedAny = true;
    }
}

void TextureCache::ReadEverythingBack() {
    for (auto& [key, copy] : m_copies) {
        if (const auto store = copy.store.lock(); store && store->readBack)
            store->FetchFromDevice();
    }
}

}
