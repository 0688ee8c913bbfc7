/*
 * Creates textures and moves their pixels between the stored PNG, memory and the graphics device.
 * The state lives in a TextureStore made on first use, and Pixels brings the current picture into
 * memory from wherever it is. Writes go through SetPixels or EditPixels, which mark the changed
 * area and turn the texture away from its stored PNG until StorePixels encodes it again.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/png.h"
#include "engine/render/texture_store.h"

#include <cmath>
#include <utility>

namespace Quorbel {
namespace {

// Checks the size before any memory is taken for the bitmap; zero is refused as well.
Bitmap Blank(int width, int height, Color fill = {0, 0, 0, 0}) {
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE)
        throw Error(Format("A texture cannot be {} x {} pixels", width, height));
    return Bitmap(width, height, Pixel::From(fill));
}

Ref<Texture> SharedPlain(Ref<Texture>& texture, Color color) {
    if (!texture) {
        texture = Texture::Create(4, 4, color);
        // Fills `png` and clears the edited mark, so the shared texture counts as a stored
        // picture.
        texture->StorePixels();
    }
    return texture;
}

int Wrapped(int coordinate, int size, TextureWrap wrap) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 in a size
    // of 4 gives -1, then 3. The size must be above zero.
    return wrap == TextureWrap::Repeat ? (coordinate % size + size) % size : std::clamp(coordinate, 0, size - 1);
}

/// The place of a texture coordinate among the pixel centres, kept small enough for an int.
float PixelPlace(float coordinate, int size, TextureWrap wrap) {
    if (!std::isfinite(coordinate))
        return 0;
    // With Repeat, 1.25 becomes 0.25, which in 4 pixels is place 0.5, halfway between the centres
    // of pixels 0 and 1. Coordinate 0 gives -0.5, so Sample may ask for pixel -1 and leaves that
    // to Wrapped.
    const float share = wrap == TextureWrap::Repeat ? coordinate - std::floor(coordinate) : coordinate;
    return std::clamp(share, 0.0f, 1.0f) * float(size) - 0.5f;
}

}

Ref<Texture> Texture::Create(int width, int height, Color fill) {
    return FromBitmap(Blank(width, height, fill));
}

Ref<Texture> Texture::FromBitmap(Bitmap pixels) {
    auto texture = Make<Texture>();
    texture->SetPixels(std::move(pixels));
    return texture;
}

Ref<Texture> Texture::FromPng(Blob png) {
    const auto size = ReadImageSize(png);
    if (!size)
        throw Error("The bytes are not a PNG picture of a usable size");
    auto texture = Make<Texture>();
    texture->width = size->width;
    texture->height = size->height;
    texture->png = std::move(png);
    return texture;
}

Ref<Texture> Texture::FromImageFile(const Blob& bytes) {
    auto pixels = DecodeImage(bytes);
    return pixels ? FromBitmap(std::move(*pixels)) : Ref<Texture>();
}

Ref<Texture> Texture::White() {
    static PerRun<Ref<Texture>> white;
    return SharedPlain(*white, {1, 1, 1, 1});
}

Ref<Texture> Texture::Black() {
    static PerRun<Ref<Texture>> black;
    return SharedPlain(*black, {0, 0, 0, 1});
}

void Texture::OnFieldsLoaded() {
    if (width < 0 || height < 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE)
        throw Error(Format("A texture cannot be {} x {} pixels", width, height));
}

const std::shared_ptr<TextureStore>& Texture::Store() const {
    if (!m_store)
        m_store = std::make_shared<TextureStore>();
    return m_store;
}

const Bitmap& Texture::Pixels() const {
    TextureStore& store = *Store();
    // The device's picture comes first because it is newer than anything in memory. Each branch
    // leaves `inMemory` set, so later calls return the same pixels without decoding.
    if (store.readBack) {
        store.FetchFromDevice();
    } else if (store.aside) {
        store.pixels = TakeAside(*this);
        store.inMemory = true;
    } else if (!store.inMemory) {
        store.pixels = DecodeStoredPicture(*this).ToBitmap();
        store.inMemory = true;
    }
    return store.pixels;
}

Bitmap& Texture::EditPixels(PixelRect area) {
    // The old pixels must be in memory before the mark is set: once edited, the stored picture no
    // longer counts and would decode as transparent.
    Pixels();
    m_store->MarkEdited(area.Intersection({0, 0, width, height}));
    return m_store->pixels;
}

void Texture::SetPixels(Bitmap pixels) {
    TextureStore& store = *Store();
    width = pixels.width;
    height = pixels.height;
    // The callback is cleared before it is called, so it gets the old pixels at most once. It is
    // skipped when they have already been let go of.
    if (const auto takesBack = std::exchange(store.takesBack, nullptr); takesBack && !store.pixels.Empty())
        takesBack(std::exchange(store.pixels, std::move(pixels)));
    else
        store.pixels = std::move(pixels);
    store.inMemory = true;
    // A read-back or decoding left over from the old picture would make Pixels overwrite the new
    // one.
    store.readBack = nullptr;
    store.sentAlone = false;
    store.aside = nullptr;
    store.MarkEdited({0, 0, width, height});
}

void Texture::Fill(Color color) {
    SetPixels(Blank(width, height, color));
}

Color Texture::GetPixel(int x, int y) const {
    const Bitmap& pixels = Pixels();
    if (pixels.Empty())
        return {0, 0, 0, 0};
    return pixels.At(Wrapped(x, pixels.width, wrap), Wrapped(y, pixels.height, wrap)).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    if (Pixels().Contains(x, y))
        EditPixels({x, y, 1, 1}).At(x, y) = Pixel::From(color);
}

Color Texture::Sample(Vec2 uv) const {
    // In a width of 4, coordinate 0.5 is place 1.5: pixels 1 and 2 count half each. Two such rows
    // are then blended by height.
    const float x = PixelPlace(uv.x, width, wrap), y = PixelPlace(uv.y, height, wrap);
    const int left = int(std::floor(x)), bottom = int(std::floor(y));
    const auto row = [&](int at) { return Color::Lerp(GetPixel(left, at), GetPixel(left + 1, at), x - float(left)); };
    return Color::Lerp(row(bottom), row(bottom + 1), y - float(bottom));
}

void Texture::CopyFrom(const Texture& source) {
    if (source.width == width && source.height == height) {
        // A stored picture need not stay decoded for having been copied, and is decoded beside the game: the copy's
        // first use takes it.
        const TextureStore& store = *source.Store();
        // CopyAside declines when the source is held in memory, is on the device or was edited, or
        // when too many pixels are on their way. A source that is only stored is then decoded
        // straight into this texture, without filling its own memory.
        if (!CopyAside(source, *this))
            SetPixels(store.HoldsPixels() || store.readBack ? source.Pixels() : DecodeStoredPicture(source).ToBitmap());
        return;
    }
    Bitmap stretched = Blank(width, height);
    // Samples at pixel centres: in a width of 4, the first column reads at 0.125.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            stretched.At(x, y) =
                Pixel::From(source.Sample({(float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height)}));
    SetPixels(std::move(stretched));
}

bool Texture::DecodeAside() const {
    return Quorbel::DecodeAside(*this);
}

Blob Texture::EncodePng() const {
    return Quorbel::EncodePng(Pixels());
}

void Texture::StorePixels() {
    png = EncodePng();
    // EncodePng went through Pixels, so `m_store` exists by now.
    m_store->edited = false;
}

Ref<RenderTexture> RenderTexture::Create(int width, int height) {
    auto texture = Make<RenderTexture>();
    texture->SetPixels(Blank(width, height));
    return texture;
}

Ref<RenderTexture> RenderTexture::CopyOf(const Texture& source) {
    auto texture = Make<RenderTexture>();
    // The size must be set before CopyFrom, which would otherwise take the stretching path and
    // throw for 0 x 0.
    texture->width = source.width;
    texture->height = source.height;
    texture->filter = source.filter;
    texture->wrap = source.wrap;
    texture->CopyFrom(source);
    return texture;
}

void RenderTexture::Release() {
    TextureStore& store = *Store();
    // MarkEdited clears `released`, so it has to run before the flag is set below. Its edited mark
    // also keeps a stored picture from coming back, so the next read gives transparent pixels of
    // the same size.
    store.MarkEdited({0, 0, width, height});
    store.pixels = {};
    store.inMemory = false;
    store.readBack = nullptr;
    store.aside = nullptr;
    store.released = true;
}

// Reading pixels after Release does not change this; the next edit makes it true again.
bool RenderTexture::IsCreated() const {
    return !Store()->released;
}

}
