/*
 * Turns PNG and JPEG files in memory into bitmaps and bitmaps into PNG files, by way of SDL_image.
 * Decoding reads the size from the file's own header first, so a file of another kind or too large
 * is turned away before the library is loaded for it or a codec runs. Encoding fills a surface and
 * has the codec write into a growing vector through a stream made for it. Both take their
 * functions from Codecs, which LoadPictureLibrary can call ahead of need.
 */
#include "engine/render/picture_library.h"
#include "engine/render/png.h"

#include "engine/core/late_library.h"
#include "engine/core/log.h"
#include "engine/render/pixel_view.h"

#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace Quorbel {
namespace {

using Bytes = std::span<const uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// The functions of SDL_image that pictures use, loaded with the first picture that is decoded or encoded: the program
/// then starts sooner, and the graphics driver, loaded meanwhile, is not slowed by the libraries of the formats that
/// are never read. The codecs count their users without a lock, so they are started once and kept.
struct SdlImage {
    decltype(&IMG_Init) Init;
    decltype(&IMG_LoadPNG_RW) LoadPNG_RW;
    decltype(&IMG_LoadJPG_RW) LoadJPG_RW;
    decltype(&IMG_SavePNG_RW) SavePNG_RW;
};

const SdlImage& Codecs() {
    // The file name is the one the build linked against.
    return LateLibrary::Once<SdlImage>(QUORBEL_LATE_LIBRARY, [](const LateLibrary& library, SdlImage& functions) {
        library.Find(functions.Init, "IMG_Init");
        library.Find(functions.LoadPNG_RW, "IMG_LoadPNG_RW");
        library.Find(functions.LoadJPG_RW, "IMG_LoadJPG_RW");
        library.Find(functions.SavePNG_RW, "IMG_SavePNG_RW");
        functions.Init(IMG_INIT_PNG | IMG_INIT_JPG);
    });
}

// The highest byte comes first, as both formats store their numbers: 0x01 0x2C gives 1 * 256 + 44
// = 300. At most four bytes fit; more would push the first ones out.
uint32_t BigEndian(Bytes bytes) {
    uint32_t number = 0;
    for (uint8_t byte : bytes)
        number = number << 8 | byte;
    return number;
}

std::optional<ImageSize> Checked(uint32_t width, uint32_t height) {
    // Compared while still unsigned, so a declared width of 0xFFFFFFFF is refused here and never
    // becomes a negative int below.
    if (width == 0 || height == 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE)
        return std::nullopt;
    return ImageSize{int(width), int(height)};
}

bool IsPng(Bytes bytes) {
    // The 16 bytes compared are the signature and the start of the IHDR chunk; the 8 after them
    // are the width and height, which ReadImageSize then reads without a check of its own.
    return bytes.size() >= 24 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16) == 0;
}

std::optional<ImageSize> JpegSize(Bytes bytes) {
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return std::nullopt;
    // A frame header needs nine bytes up to the end of its width: marker 2, length 2, precision 1,
    // height 2, width 2.
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == 0xFF;) {
        const uint8_t marker = bytes[at + 1];
        // C4, C8 and CC lie among the frame markers but start no frame.
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame)
            return Checked(BigEndian(bytes.subspan(at + 7, 2)), BigEndian(bytes.subspan(at + 5, 2)));
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA))
            break; // No segment with a length may stand here before the frame.
        // A segment's length counts its own two bytes but not the marker's: a length of 16 moves
        // 18 on. A second FF is padding, passed one byte at a time.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes.subspan(at + 2, 2));
    }
    return std::nullopt;
}

// Called by SDL in place of a file's write. It must return the number of items, not of bytes, or
// the writer takes it for a failure.
size_t Append(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

/// Files run from the top down, bitmaps from the bottom up.
uint8_t* FileRow(const SDL_Surface& surface, int y) {
    return static_cast<uint8_t*>(surface.pixels) + ptrdiff_t(surface.h - 1 - y) * surface.pitch;
}

}

std::optional<ImageSize> ReadImageSize(const Blob& blob) {
    const Bytes bytes = blob.Bytes();
    return IsPng(bytes) ? Checked(BigEndian(bytes.subspan(16, 4)), BigEndian(bytes.subspan(20, 4))) : JpegSize(bytes);
}

std::optional<PixelView> PixelView::Decode(const Blob& blob) {
    const Bytes bytes = blob.Bytes();
    // The stream below takes its size as an int.
    if (bytes.size() > INT_MAX || !ReadImageSize(blob))
        return std::nullopt;
    const SdlImage& codecs = Codecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose);
    Surface surface(IsPng(bytes) ? codecs.LoadPNG_RW(stream.get()) : codecs.LoadJPG_RW(stream.get()), SDL_FreeSurface);
    // The new surface is made before reset frees the old one. A failed conversion leaves null,
    // which the next check catches.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    // The view begins at the file's last row and steps backwards, its stride counted in pixels of
    // four bytes. Braces are evaluated in order, so the surface is read before it is moved away.
    return PixelView{surface->w, surface->h, reinterpret_cast<const Pixel*>(FileRow(*surface, 0)), -surface->pitch / 4,
                     std::move(surface)};
}

void LoadPictureLibrary() {
    Codecs();
}

std::optional<Bitmap> DecodeImage(const Blob& bytes) {
    const auto view = PixelView::Decode(bytes);
    return view ? std::optional(view->ToBitmap()) : std::nullopt;
}

Blob EncodePng(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0)
        throw Error("An empty picture cannot be encoded");
    const SdlImage& codecs = Codecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface)
        throw Error(Format("The picture could not be encoded: {}", SDL_GetError()));
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(FileRow(*surface, y), bitmap.Row(y), size_t(surface->w) * 4);

    std::vector<uint8_t> bytes;
    SDL_RWops stream{};
    stream.write = Append;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 keeps SDL_image from closing the stream, which lives on this function's stack.
    if (codecs.SavePNG_RW(surface.get(), &stream, 0) != 0)
        throw Error(Format("The picture could not be encoded: {}", SDL_GetError()));
    return Blob(std::move(bytes));
}

}
