#pragma once

#include <cstddef>
#include <new>

namespace Quorbel {

/// Where a large picture's pixels live: a block of `MAPPED_ALONE` bytes or more is mapped from the system on its own
/// and given back to it when freed, beginning on a page; a smaller one comes from the heap. A screen-sized picture is
/// made and freed every frame that a clip plays; from the heap, the first one freed would raise the size from which the
/// allocator maps blocks on its own above theirs, and the rest would then come and go among the small blocks, leaving
/// the heap holding as much again free.
namespace PixelMemory {
constexpr std::size_t MAPPED_ALONE = std::size_t(2) << 20;
/// Never null; throws `std::bad_alloc` when the system has no room.
void* Take(std::size_t bytes);
/// `bytes` as it was taken.
void Give(void* block, std::size_t bytes) noexcept;
}

/// A standard allocator over `PixelMemory`, for a container's elements.
template <typename T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <typename U>
    constexpr PixelAllocator(const PixelAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(PixelMemory::Take(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { PixelMemory::Give(block, count * sizeof(T)); }

    template <typename U>
    bool operator==(const PixelAllocator<U>&) const noexcept {
        return true;
    }
};

}
