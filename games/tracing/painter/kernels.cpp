#include "games/tracing/painter/kernels.h"

#include "engine/core/log.h"
#include "engine/packages/built_in.h"
#include "games/tracing/painter/pixel_math.h"

namespace Quorbel::Painter::Kernels {
namespace {

Vec2 SizeOf(const Bitmap& bitmap) {
    return {bitmap.width, bitmap.height};
}

Vec2 PlaceIn(const Material& material, const char* property) {
    const Vec4 place = material.GetVector(property);
    return {place.x, place.y};
}

/// A picture spread over a canvas: tiled or stretched. Without a texture it is white.
class Spread {
public:
    Spread(const Ref<Texture>& texture, Vec2 canvasSize, bool mayTile)
        : m_pixels((texture && !texture->Pixels().Empty() ? texture : Texture::White())->Pixels()),
          m_ratio(SizeOf(m_pixels) / canvasSize), m_sameSize(SizeOf(m_pixels) == canvasSize),
          m_tiled(mayTile && texture && texture->wrap == TextureWrap::Repeat) {}

    /// The texture's own pixels when they meet the canvas's one to one.
    const Bitmap* OneToOne() const { return m_sameSize ? &m_pixels : nullptr; }

    Pixel At(int x, int y) const {
        if (m_sameSize)
            return m_pixels.At(x, y);
        if (m_tiled)
            return m_pixels.At(x % m_pixels.width, y % m_pixels.height);
        return Neighbours(m_pixels, Vec2(x + 0.5f, y + 0.5f) * m_ratio).Blend();
    }

private:
    const Bitmap& m_pixels;
    Vec2 m_ratio;
    bool m_sameSize, m_tiled;
};

template <int RUN>
bool ClearRun(const Pixel* pixels) {
    std::uint8_t alpha = 0;
    for (int i = 0; i < RUN; ++i)
        alpha |= pixels[i].a;
    return alpha == 0;
}

/// The columns of a row from its first to its last with any alpha; none when first > last.
struct Span {
    int first, last;

    Span Union(Span other) const { return {std::min(first, other.first), std::max(last, other.last)}; }
    bool Empty() const { return first > last; }
};

std::vector<Span> OpaqueSpans(const Bitmap& shape) {
    std::vector<Span> spans(std::size_t(shape.height), Span{shape.width, -1});
    for (int y = 0; y < shape.height; ++y) {
        const Pixel* row = shape.Row(y);
        Span& span = spans[std::size_t(y)];
        for (int x = 0; x < shape.width && span.Empty(); ++x)
            if (row[x].a)
                span = {x, x};
        for (int x = shape.width - 1; x > span.first && span.last == span.first; --x)
            if (row[x].a)
                span.last = x;
    }
    return spans;
}

/// ForEachCovered for a stamp that is not turned, whose every row of the canvas reads the same columns of the shape,
/// and the same two rows of it all along. The columns are found once, and each row of the shape is blended across them
/// once, for all the rows of the canvas that read it; what lies beside a row's opaque columns samples to nothing. The
/// coverage is that of the turned case, to the bit.
void ForEachCoveredUnturned(const Bitmap& shape, PixelRect area, Bitmap& pixels, Vec2 middle, Vec2 across, Vec2 up,
                            auto blend) {
    const Vec2 shapeSize = SizeOf(shape);
    const std::vector<Span> spans = OpaqueSpans(shape);
    // The canvas's columns within the shape, and the shape's columns that each reads.
    std::vector<int> xs;
    std::vector<Neighbours::Columns> columns;
    float placeX =
        (shapeSize / 2 + across * (float(area.x) + 0.5f - middle.x) + up * (float(area.y) + 0.5f - middle.y)).x;
    for (int x = area.x; x < area.Right(); ++x, placeX += across.x) {
        if (placeX >= 0 && placeX < shapeSize.x) {
            xs.push_back(x);
            columns.emplace_back(shape, placeX);
        }
    }
    if (xs.empty())
        return;
    // A row of the shape's alpha blended across those columns, in 256ths, as a sample's first step takes it.
    std::vector<std::vector<int>> across256(std::size_t(shape.height));
    const auto blended = [&](int shapeRow) -> const int* {
        std::vector<int>& values = across256[std::size_t(shapeRow)];
        if (values.empty()) {
            const Pixel* source = shape.Row(shapeRow);
            values.resize(columns.size());
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const int share = columns[i].at & 255;
                values[i] = source[columns[i].left].a * (256 - share) + source[columns[i].right].a * share;
            }
        }
        return values.data();
    };
    std::vector<std::uint8_t> covers(columns.size());
    for (int y = area.y; y < area.Top(); ++y) {
        const Vec2 place =
            shapeSize / 2 + across * (float(area.x) + 0.5f - middle.x) + up * (float(y) + 0.5f - middle.y);
        if (!(place.y >= 0 && place.y < shapeSize.y))
            continue;
        const Neighbours::Rows rows(shape, place.y);
        if (spans[std::size_t(rows.lowerIndex)].Union(spans[std::size_t(rows.upperIndex)]).Empty())
            continue;
        const int *lower = blended(rows.lowerIndex), *upper = blended(rows.upperIndex);
        for (std::size_t i = 0; i < covers.size(); ++i)
            covers[i] = std::uint8_t((lower[i] * (256 - rows.up) + upper[i] * rows.up + 32768) >> 16);
        Pixel* row = pixels.Row(y);
        for (std::size_t i = 0; i < covers.size(); ++i)
            if (const int cover = covers[i])
                blend(row[xs[i]], xs[i], y, Neighbours(rows, columns[i]), cover);
    }
}

/// Calls `blend(pixel, x, y, brushSample, cover)` for each pixel of the canvas that the stamp's shape covers.
void ForEachCovered(const Material& material, Texture& canvas, auto blend) {
    const Ref<Texture> brush = material.GetTexture(BRUSH);
    const float scale = material.GetFloat(BRUSH_SCALE), degrees = material.GetFloat(BRUSH_ROTATE);
    if (!brush || brush->Pixels().Empty() || !(scale > 0))
        return;
    const Bitmap& shape = brush->Pixels();
    const Vec2 shapeSize = SizeOf(shape);

    // The stamp's middle and its size before it is turned, in pixels of the canvas.
    const Vec4 tilingOffset = material.GetVector(TILING_OFFSET);
    const Vec2 tiling{tilingOffset.x, tilingOffset.y}, offset{tilingOffset.z, tilingOffset.w};
    const Vec2 size = canvas.Size() * scale / tiling;
    const Vec2 middle = PlaceIn(material, PAINT_UV) * canvas.Size() - (offset + (tiling - Vec2::ONE) / 2) * size;

    const Vec2 turn = Vec2::RIGHT.Rotated(degrees);
    const Vec2 reach = size * ((std::abs(turn.x) + std::abs(turn.y)) / 2);
    const PixelRect area = PixelsWithin(canvas.Pixels(), middle - reach, middle + reach);
    if (area.Empty())
        return;

    // How far a pixel to the right, and a pixel up, lead on the shape.
    const Vec2 across = Vec2(turn.x, -turn.y) * shapeSize / size.x, up = Vec2(turn.y, turn.x) * shapeSize / size.y;
    Bitmap& pixels = canvas.EditPixels(area);
    if (across.y == 0)
        return ForEachCoveredUnturned(shape, area, pixels, middle, across, up, blend);
    for (int y = area.y; y < area.Top(); ++y) {
        Pixel* row = pixels.Row(y);
        Vec2 place = shapeSize / 2 + across * (float(area.x) + 0.5f - middle.x) + up * (float(y) + 0.5f - middle.y);
        for (int x = area.x; x < area.Right(); ++x, place += across) {
            if (!(place.x >= 0 && place.y >= 0 && place.x < shapeSize.x && place.y < shapeSize.y))
                continue;
            const Neighbours sample(shape, place);
            if (const int cover = sample.Alpha())
                blend(row[x], x, y, sample, cover);
        }
    }
}

/// Paints the brush's own colours or the pattern, `controlShare` of the way towards the control colour, or with
/// `tint` multiplied by it.
void StampPicture(const Material& material, Texture& canvas, Pixel control, int controlShare, bool tint = false) {
    const auto paint = [=](Pixel& pixel, Pixel picture, int cover) {
        if (tint)
            picture = {std::uint8_t(Times(picture.r, control.r)), std::uint8_t(Times(picture.g, control.g)),
                       std::uint8_t(Times(picture.b, control.b)), picture.a};
        pixel = Over(pixel, controlShare ? Mix(picture, control, controlShare) : picture, cover);
    };
    if (material.GetFloat(USE_DRAW_TEX) != 0) {
        const Spread pattern(material.GetTexture(DRAW_TEX), canvas.Size(), true);
        return ForEachCovered(material, canvas, [&](Pixel& pixel, int x, int y, const Neighbours&, int cover) {
            paint(pixel, pattern.At(x, y), cover);
        });
    }
    ForEachCovered(material, canvas, [&](Pixel& pixel, int, int, const Neighbours& sample, int cover) {
        const Pixel own = sample.Blend();
        paint(pixel, {own.r, own.g, own.b, 255}, cover);
    });
}

}

Ref<Material> LoadMaterial(const char* resource) {
    const Ref<Material> material = BuiltIn::Load<Material>(resource);
    if (!material)
        throw Error(Format("There is no built-in material \"{}\"", resource));
    return material->Copy();
}

void Stamp(const Material& material, Texture& canvas) {
    const Pixel control = Pixel::From(material.GetColor(CONTROL_COLOR));
    const auto stamp = [&](auto blend) {
        ForEachCovered(material, canvas,
                       [=](Pixel& pixel, int, int, const Neighbours&, int cover) { blend(pixel, cover); });
    };
    if (material.IsKeywordEnabled(USE_BRUSH))
        StampPicture(material, canvas, control, 0);
    else if (material.IsKeywordEnabled(NEUTRAL))
        StampPicture(material, canvas, control, 128);
    else if (material.IsKeywordEnabled(TINT_BRUSH))
        StampPicture(material, canvas, control, 0, true);
    else if (material.IsKeywordEnabled(ALPHA_ONLY))
        stamp([=](Pixel& pixel, int cover) { pixel.a = Mix(pixel.a, control.a, cover); });
    else if (material.IsKeywordEnabled(ERASE_BY_ALPHA))
        stamp([=](Pixel& pixel, int cover) { pixel.a = std::uint8_t(std::max(pixel.a - Times(control.a, cover), 0)); });
    else
        stamp([=](Pixel& pixel, int cover) { pixel = Over(pixel, control, cover); });
}

Bitmap Grab(const Material& material) {
    Bitmap grabbed = material.GetTexture(CLIP_TEX)->Pixels();
    const Bitmap& target = material.GetTexture(TARGET_TEX)->Pixels();
    const bool repeat = material.IsKeywordEnabled(WRAP_MODE_REPEAT), clip = material.IsKeywordEnabled(WRAP_MODE_CLIP);
    const bool replaceAlpha = material.IsKeywordEnabled(ALPHA_REPLACE);
    const Vec2 middle = PlaceIn(material, CLIP_UV);
    const Vec2 across = Vec2::RIGHT.Rotated(material.GetFloat(ROTATE)) * material.GetFloat(CLIP_SCALE);
    const Vec2 up{-across.y, across.x};

    for (int y = 0; y < grabbed.height; ++y) {
        for (int x = 0; x < grabbed.width; ++x) {
            const Vec2 share = Vec2(x + 0.5f, y + 0.5f) / SizeOf(grabbed) - Vec2::ONE / 2;
            const Vec2 uv = middle + across * share.x + up * share.y;
            const Vec2 inside = repeat ? Vec2(Math::Repeat(uv.x, 1), Math::Repeat(uv.y, 1))
                                       : Vec2(Math::Clamp01(uv.x), Math::Clamp01(uv.y));
            Pixel& pixel = grabbed.At(x, y);
            if (target.Empty() || !std::isfinite(uv.x + uv.y) || (clip && inside != uv)) {
                pixel = {};
                continue;
            }
            const Pixel found = Neighbours(target, inside * SizeOf(target)).Blend();
            pixel = {found.r, found.g, found.b, replaceAlpha ? pixel.a : found.a};
        }
    }
    return grabbed;
}

void Merge(const Material& material, Texture& canvas) {
    const Ref<Texture> texture = material.GetTexture(DRAW_TEX);
    if (!texture)
        return;
    const Spread top(texture, canvas.Size(), false);
    Bitmap& pixels = canvas.EditPixels();
    const Bitmap* oneToOne = top.OneToOne();
    for (int y = 0; y < pixels.height; ++y) {
        Pixel* row = pixels.Row(y);
        if (oneToOne) {
            // Line art is mostly clear, and this is the camera's frame: a row is read straight through.
            const Pixel* over = oneToOne->Row(y);
            for (int x = 0; x < pixels.width; ++x) {
                constexpr int RUN = 8;
                if (x + RUN <= pixels.width && ClearRun<RUN>(over + x)) {
                    x += RUN - 1;
                    continue;
                }
                if (over[x].a)
                    row[x] = Over(row[x], over[x], 255);
            }
            continue;
        }
        for (int x = 0; x < pixels.width; ++x)
            if (const Pixel pixel = top.At(x, y); pixel.a)
                row[x] = Over(row[x], pixel, 255);
    }
}

}
