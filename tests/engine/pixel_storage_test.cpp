#include "engine/core/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace Quorbel {
namespace {

bool PageAligned(const void* at) {
    return std::uintptr_t(at) % std::uintptr_t(sysconf(_SC_PAGESIZE)) == 0;
}

/// Whether the system has pages mapped there.
bool Mapped(const void* at, std::size_t bytes) {
    unsigned char resident[64];
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t pages = std::min<std::size_t>((bytes + page - 1) / page, sizeof resident);
    return mincore(const_cast<void*>(at), pages * page, resident) == 0 || errno != ENOMEM;
}

TEST(PixelStorage, ALargePictureIsMappedAloneAndGivenBackWhenFreedASmallOneIsNot) {
    constexpr std::size_t ALONE = PixelMemory::MAPPED_ALONE / sizeof(Pixel);
    const struct {
        int width, height;
        bool alone;
    } cases[] = {
        {1280, 720, true},          // a clip's picture
        {int(ALONE), 1, true},      // just the size
        {int(ALONE) - 1, 1, false}, // a pixel short of it
        {64, 64, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const std::size_t bytes = std::size_t(c.width) * std::size_t(c.height) * sizeof(Pixel);
        auto picture = std::make_unique<Bitmap>(c.width, c.height, Pixel{1, 2, 3, 4});
        const Pixel* at = picture->pixels.data();
        EXPECT_EQ(picture->At(c.width - 1, c.height - 1), (Pixel{1, 2, 3, 4}));
        // The heap's blocks begin past a header of the allocator's own, never on a page.
        EXPECT_EQ(PageAligned(at), c.alone);
        if (!c.alone)
            continue;
        EXPECT_TRUE(Mapped(at, bytes));

        // Moved, the pixels stay where they are, in the one picture that now owns them.
        Bitmap moved = std::move(*picture);
        picture.reset();
        EXPECT_EQ(moved.pixels.data(), at);
        EXPECT_TRUE(Mapped(at, bytes));
        EXPECT_EQ(moved.At(0, 0), (Pixel{1, 2, 3, 4}));

        // A copy has a mapping of its own, and freeing it leaves the first.
        {
            const Bitmap copy = moved;
            EXPECT_NE(copy.pixels.data(), at);
            EXPECT_TRUE(PageAligned(copy.pixels.data()));
            EXPECT_EQ(copy, moved);
        }
        EXPECT_TRUE(Mapped(at, bytes));

        moved = Bitmap();
        EXPECT_FALSE(Mapped(at, bytes));
    }
}

}
}
