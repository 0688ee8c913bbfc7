/*
 * Lets FFmpeg read from a span or write to a growing vector through the callbacks of an
 * `AVIOContext`. `writing` chooses the direction and must be set before `Context` is called;
 * reads, writes and seeks share one position.
 */
#pragma once

#include "engine/video/ffmpeg/ffmpeg.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

namespace Quorbel::Ffmpeg {

/// Bytes in memory that FFmpeg reads or writes as if they were a file.
struct MemoryFile {
    static constexpr int BUFFER = 64 << 10;

    // Not owned: the bytes must outlive the reading.
    std::span<const std::uint8_t> bytes; ///< What is read.
    std::vector<std::uint8_t> written;
    std::int64_t position = 0;
    bool writing = false;

    std::int64_t Size() const { return writing ? std::int64_t(written.size()) : std::int64_t(bytes.size()); }

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

    // Near the end it gives less than was asked: 10 bytes at position 100 of 110. At the end it
    // must answer with the error code, not 0.
    static int Read(void* self, std::uint8_t* target, int count) {
        MemoryFile& file = Of(self);
        const std::int64_t left = file.Size() - file.position;
        if (left <= 0)
            return AVERROR_EOF;
        const int taken = int(std::min<std::int64_t>(count, left));
        std::memcpy(target, file.bytes.data() + file.position, taken);
        file.position += taken;
        return taken;
    }

    static int Write(void* self, std::uint8_t* source, int count) {
        MemoryFile& file = Of(self);
        const std::size_t end = std::size_t(file.position) + std::size_t(count);
        // Writing 4 bytes at position 8 of 10 overwrites two and grows the file to 12. A gap left
        // by a seek past the end is filled with zeros.
        if (file.written.size() < end)
            file.written.resize(end);
        std::copy_n(source, count, file.written.begin() + file.position);
        file.position = std::int64_t(end);
        return count;
    }

    static std::int64_t Seek(void* self, std::int64_t offset, int whence) {
        MemoryFile& file = Of(self);
        // A question about the size, which moves nothing.
        if (whence & AVSEEK_SIZE)
            return file.Size();
        const int from = whence & ~AVSEEK_FORCE;
        const std::int64_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? file.position : file.Size();
        // Tested before adding, so that the sum can neither fall below 0 nor overflow.
        if (offset < -base || offset > std::numeric_limits<std::int64_t>::max() - base)
            return -1;
        const std::int64_t target = base + offset;
        if (!file.writing && target > file.Size())
            return -1;
        return file.position = target;
    }

    /// A context of its own over this file; null when memory runs out.
    AVIOContext* Context(const Library& ff) {
        auto* buffer = static_cast<unsigned char*>(ff.util.av_malloc(BUFFER));
        if (!buffer)
            return nullptr;
        // The context keeps `this`, so the file must not move while the context lives.
        AVIOContext* context = ff.format.avio_alloc_context(buffer, BUFFER, writing ? 1 : 0, this,
                                                            writing ? nullptr : Read, writing ? Write : nullptr, Seek);
        // On failure the buffer still belongs to the caller.
        if (!context)
            ff.util.av_free(buffer);
        return context;
    }

    /// Frees a context from `Context`, and its buffer.
    static void Free(const Library& ff, AVIOContext*& context) {
        if (!context)
            return;
        // FFmpeg may have replaced the buffer, so the context's present one is freed; freeing the
        // context does not do it.
        ff.util.av_free(context->buffer);
        ff.format.avio_context_free(&context);
    }
};

}
