#include "engine/core/pixel_storage.h"

#include <sys/mman.h>

namespace Quorbel::PixelMemory {

void* Take(std::size_t bytes) {
    if (bytes < MAPPED_ALONE)
        return ::operator new(bytes);
    // Filled at once by its maker: the pages are best made all together than one fault at a time.
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}

void Give(void* block, std::size_t bytes) noexcept {
    if (bytes < MAPPED_ALONE)
        ::operator delete(block);
    else
        munmap(block, bytes);
}

}
