#include "engine/core/pixel_storage.h"

#include <cstdint>
#include <sys/mman.h>

namespace Quorbel::PixelMemory {
namespace {

/// A block begins on one of the processor's large pages, and is held in them as far as it fills them, where the system
/// has them to give; the rest is in small pages, made all at once. A small page each fault would cost a clip's picture
/// some 900 faults, milliseconds a picture on a busy machine.
constexpr std::size_t LARGE_PAGE = std::size_t(2) << 20;
constexpr std::size_t PAGE = 4096;

std::size_t Mapped(std::size_t bytes) {
    return (bytes + PAGE - 1) / PAGE * PAGE;
}

}

void* Take(std::size_t bytes) {
    if (bytes < MAPPED_ALONE)
        return ::operator new(bytes);
    const std::size_t length = Mapped(bytes);
    // Mapped with room to begin on a large page, and the rest given back at once.
    void* taken = mmap(nullptr, length + LARGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (taken == MAP_FAILED)
        throw std::bad_alloc();
    const auto at = std::uintptr_t(taken);
    const std::uintptr_t begin = (at + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    if (begin > at)
        munmap(taken, begin - at);
    munmap(reinterpret_cast<void*>(begin + length), at + LARGE_PAGE - begin);
    void* block = reinterpret_cast<void*>(begin);
    madvise(block, length, MADV_HUGEPAGE);
    // Where the system can't make the pages here, they come a fault at a time as the block is filled.
    madvise(block, length, MADV_POPULATE_WRITE);
    return block;
}

void Give(void* block, std::size_t bytes) noexcept {
    if (bytes < MAPPED_ALONE)
        ::operator delete(block);
    else
        munmap(block, Mapped(bytes));
}

}
