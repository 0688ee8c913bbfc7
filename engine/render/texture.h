#pragma once

#include "engine/core/bitmap.h"
#include "engine/core/blob.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/pixel_rect.h"

#include <memory>

namespace Quorbel {

enum class TextureFilter { Smooth, Sharp };
enum class TextureWrap { Clamp, Repeat };

struct TextureStore;

/// A picture: 8-bit RGBA with straight alpha. Pixel (0, 0) and texture coordinate (0, 0) are the lower left corner.
/// A stored picture is decoded only when it is first drawn or its pixels are asked for.
class Texture : public Asset {
public:
    int width = 0; ///< Pixels. Read only: see SetPixels.
    int height = 0;
    TextureFilter filter = TextureFilter::Smooth;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false; ///< Smooths a picture made in memory when shown small. Stored ones always are.
    Blob png;             ///< The stored picture. Pixels written at run time are saved only after StorePixels.
    CONTENT_FIELDS(Texture, width, height, filter, wrap, mipmaps, png)

    static Ref<Texture> Create(int width, int height, Color fill = {0, 0, 0, 0});
    static Ref<Texture> FromBitmap(Bitmap pixels);
    /// Reads the size and decodes nothing yet. Throws when the bytes do not begin as a PNG file.
    static Ref<Texture> FromPng(Blob png);
    /// Decodes a PNG or JPEG file now; absent when the bytes are neither.
    static Ref<Texture> FromImageFile(const Blob& bytes);
    /// Shared opaque 4 x 4 textures.
    static Ref<Texture> White();
    static Ref<Texture> Black();

    Vec2 Size() const { return {float(width), float(height)}; }

    /// The pixels in memory. The reference lasts as long as the texture.
    const Bitmap& Pixels() const;
    /// Decodes the stored picture into memory on a thread beside the game, for pixels that will be asked for soon,
    /// so that Pixels() then waits for none of it, or only for what is left. Where the pixels are in memory already or
    /// on their way, or the picture is not a stored one, or the pictures on their way would hold too much memory, it
    /// does nothing and says false. Once there, the pixels stay in memory, as with Pixels().
    bool DecodeAside() const;
    /// The pixels, for writing inside `area` before the next drawing. Only that area is uploaded again.
    Bitmap& EditPixels(PixelRect area);
    Bitmap& EditPixels() { return EditPixels({0, 0, width, height}); }
    /// Replaces every pixel, and the size.
    void SetPixels(Bitmap pixels);
    void Fill(Color color);

    /// Coordinates outside the texture follow `wrap`.
    Color GetPixel(int x, int y) const;
    /// Coordinates outside the texture are ignored.
    void SetPixel(int x, int y, Color color);
    /// The bilinear sample at a texture coordinate (0 to 1).
    Color Sample(Vec2 uv) const;

    /// Takes the picture of `source`, stretched to this texture's size. One stored picture copied into another of its
    /// size is decoded beside the game, and comes with the first use of the copy's pixels.
    void CopyFrom(const Texture& source);
    Blob EncodePng() const;
    /// Encodes the pixels in memory into `png`, so that a package can hold them.
    void StorePixels();

    void OnFieldsLoaded() override;
    /// What the drawing backend keeps of this texture; not for games.
    const std::shared_ptr<TextureStore>& Store() const;

private:
    mutable std::shared_ptr<TextureStore> m_store;
};

/// A texture that a camera can draw into (Camera::targetTexture), or that is painted on in memory. Its pixels are read
/// back from the graphics device when they are asked for.
class RenderTexture : public Texture {
public:
    CONTENT_FIELDS(RenderTexture)

    /// Fully transparent.
    static Ref<RenderTexture> Create(int width, int height);
    /// With the size, filter, wrap and picture of `source`.
    static Ref<RenderTexture> CopyOf(const Texture& source);

    /// Frees the pixels. Using the texture again finds it fully transparent.
    void Release();
    /// Whether it holds pixels: true from Create until Release.
    bool IsCreated() const;
};

}
