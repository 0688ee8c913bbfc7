#pragma once

#include "engine/render/gl/pixel_transfer.h"
#include "engine/render/gl/skyline.h"
#include "engine/render/plan/batches.h"
#include "engine/render/texture_store.h"

#include <map>
#include <utility>
#include <vector>

namespace Quorbel::Drawing {

/// The device's copies of textures. Each is made when first drawn; small stored pictures share pages, so that they can
/// share draw calls, and a larger one leaves out its clear margins and what the drawing does not read of it, as of a
/// backdrop wider than the screen, and, if it is of one colour, keeps only its coverage. Copies go when their texture
/// has gone, or has not been shown for long and memory is short, or when a new one needs their room and the picture
/// being drawn does not show them.
class TextureCache {
public:
    explicit TextureCache(PixelTransfer& transfer) : m_transfer(transfer) {}

    TexturePlace Place(const Texture* texture, int level, Placing placing);
    /// Whether plain white, which no texture is drawn with, has its place already.
    bool IsWhitePlaced() const {
        const auto white = m_copies.find({nullptr, 0, true});
        return white != m_copies.end() && white->second.place.handle;
    }
    /// Call after drawing into the texture's unshared place: the device now has the only good copy.
    void MarkDrawnInto(const Texture& texture, std::function<Bitmap()> readBack);
    /// Call before drawing a plan, never between placing and drawing. Makes room for the plan's new textures, and tells
    /// whether textures were deleted.
    bool Tidy(const Plan& plan);
    /// Gives what was freed back to the system, once it is much.
    void GiveMemoryBack();
    /// Brings into memory what only the device holds, before it closes.
    void ReadEverythingBack();

    /// A texture whose pixels were sent alone (see `TextureStore::sentAlone`), and where they are now.
    struct Sent {
        std::weak_ptr<TextureStore> store;
        unsigned handle = 0;
        int width = 0, height = 0;
    };
    /// Those sent alone since the last call, for their pixels in memory to be let go of.
    std::vector<Sent> TakeSent() { return std::exchange(m_sent, {}); }

private:
    std::vector<Sent> m_sent;

    struct Key {
        const TextureStore* store;
        int level;
        bool shareable;
        auto operator<=>(const Key&) const = default;
    };
    struct Copy {
        std::weak_ptr<TextureStore> store;
        uint64_t stamp = 0;
        TexturePlace place;
        int width = 0, height = 0;
        bool shared = false;
        bool coverage = false; ///< Of a picture of one colour, whose colour the place holds.
        bool cropped = false;  ///< Without the clear margins of the picture, or what was not read of it.
        /// The texels that it may be read at as the whole picture would be; once a drawing reads it beyond them, it is
        /// made again without leaving out what is not read, and kept so, since the picture moves.
        PixelRect reach;
        bool moves = false;
        int lastShown = 0;
    };
    struct Page {
        unsigned handle;
        int height;
        Skyline room;
    };

    static Key KeyOf(const Texture& texture, int level, bool shareable);
    /// Gives back the pictures decoded for their uploads alone, once they are much, as soon as they are freed.
    void GiveDecodedMemoryBack();
    void Refresh(Copy& copy, const Texture& texture, const Key& key, bool whole, PixelRect read);
    /// The texels of the copy that the plan being drawn reads.
    PixelRect ReadOf(const Key& key, const Texture& texture) const;
    bool PutOnPage(Copy& copy, const PixelView& pixels);
    void Drop(Copy& copy);
    bool IsIdle(const Copy& copy) const;
    void DropUnneeded();
    /// Drops copies that this drawing does not show, those shown longest ago first, until `pixels` more fit in what
    /// is kept.
    void MakeRoom(long pixels);
    /// Whether copies that are gone, or idle while room is short, take more of the pages than those in use.
    bool PagesAreWasted() const;
    void ClearPagesIfWasted();

    PixelTransfer& m_transfer;
    std::map<Key, Copy> m_copies;
    std::vector<Page> m_pages;
    int m_pixelsOnPages = 0;
    bool m_pagesFull = false;
    int m_drawings = 0;
    long m_freedPixels = 0;    ///< Of textures and decoded pictures, since the allocator last gave memory back.
    long m_decodedPixels = 0;  ///< Of those, the decoded pictures.
    bool m_deletedAny = false; ///< Since the last tidying.
    /// The copies that the plan being drawn reads at the coordinates of another texture, which keep their margins.
    std::vector<Key> m_readWhole;
    /// What the plan being drawn reads of the large stored pictures, in texels of the copy.
    std::map<Key, PixelRect> m_read;
};

}
