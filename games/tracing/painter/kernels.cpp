#include "games/tracing/painter/kernels.h"

#include "engine/core/log.h"
#include "engine/packages/built_in.h"
#include "games/tracing/painter/pixel_math.h"

#include <bit>
#include <cstring>
#include <memory>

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

/// Pixels taken together by a stamp that is not turned: its columns are blended, and told settled, a run at a time.
constexpr int RUN = 16;

/// ForEachCovered for a stamp that is not turned, whose every row of the canvas reads the same columns of the shape,
/// and the same two rows of it all along. The columns are found once, and each row of the shape is blended across them
/// once, for all the rows of the canvas that read it. A run of a row's columns that `settled(y, row, x)` finds already
/// as the blend would leave it, from column x on, is passed over; so is a row beside the shape's opaque rows. The
/// coverage is that of the turned case, to the bit.
void ForEachCoveredUnturned(const Bitmap& shape, PixelRect area, Bitmap& pixels, Vec2 middle, Vec2 across, Vec2 up,
                            auto blend, auto settled) {
    const Vec2 shapeSize = SizeOf(shape);
    const std::vector<Span> spans = OpaqueSpans(shape);
    // The canvas's columns within the shape, one after the other, and the shape's columns that each reads.
    std::vector<int> xs;
    std::vector<Neighbours::Columns> columns;
    xs.reserve(std::size_t(area.width));
    columns.reserve(std::size_t(area.width));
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
    const int count = int(xs.size()), runs = (count + RUN - 1) / RUN;
    const bool rightwards = xs.back() >= xs.front();
    // A row of the shape's alpha blended across those columns, in 256ths, as a sample's first step takes it; a run of
    // the columns is blended when a row of the canvas first reads it.
    const auto across256 = std::make_unique_for_overwrite<int[]>(std::size_t(shape.height) * std::size_t(count));
    std::vector<bool> blendedRuns(std::size_t(shape.height) * std::size_t(runs));
    const auto blended = [&](int shapeRow, int run) -> const int* {
        int* values = &across256[std::size_t(shapeRow) * std::size_t(count)];
        if (!blendedRuns[std::size_t(shapeRow * runs + run)]) {
            blendedRuns[std::size_t(shapeRow * runs + run)] = true;
            const Pixel* source = shape.Row(shapeRow);
            for (int i = run * RUN; i < std::min(count, run * RUN + RUN); ++i) {
                const Neighbours::Columns& column = columns[std::size_t(i)];
                const int share = column.at & 255;
                values[i] = source[column.left].a * (256 - share) + source[column.right].a * share;
            }
        }
        return values;
    };
    for (int y = area.y; y < area.Top(); ++y) {
        const Vec2 place =
            shapeSize / 2 + across * (float(area.x) + 0.5f - middle.x) + up * (float(y) + 0.5f - middle.y);
        if (!(place.y >= 0 && place.y < shapeSize.y))
            continue;
        const Neighbours::Rows rows(shape, place.y);
        if (spans[std::size_t(rows.lowerIndex)].Union(spans[std::size_t(rows.upperIndex)]).Empty())
            continue;
        Pixel* row = pixels.Row(y);
        for (int run = 0; run < runs; ++run) {
            const int from = run * RUN, to = std::min(count, from + RUN);
            if (to - from == RUN && settled(y, row, rightwards ? xs[std::size_t(from)] : xs[std::size_t(to - 1)]))
                continue;
            const int *lower = blended(rows.lowerIndex, run), *upper = blended(rows.upperIndex, run);
            for (int i = from; i < to; ++i) {
                const auto cover = std::uint8_t((lower[i] * (256 - rows.up) + upper[i] * rows.up + 32768) >> 16);
                if (cover)
                    blend(row[xs[std::size_t(i)]], xs[std::size_t(i)], y, Neighbours(rows, columns[std::size_t(i)]),
                          cover);
            }
        }
    }
}

/// Finds nothing settled: for a blend that may change any pixel that it covers.
bool NothingSettled(int, const Pixel*, int) {
    return false;
}

/// Whether laying `top` over `pixel`, with any cover, leaves it as it is: where it has that colour already, opaque.
bool Settled(Pixel pixel, Pixel top) {
    return pixel == top && top.a == 255;
}

/// A row of a picture that a blend lays over a row of the canvas, pixel for pixel.
struct RowOf {
    const Pixel* tops;

    void Words(int x, std::uint32_t (&words)[RUN]) const { std::memcpy(words, tops + x, sizeof words); }
};

/// One colour that a blend lays over every pixel.
struct Everywhere {
    Pixel colour;

    void Words(int, std::uint32_t (&words)[RUN]) const {
        std::fill_n(words, RUN, std::bit_cast<std::uint32_t>(colour));
    }
};

/// Whether a blend that lays `tops`, colours of the place alone, over the RUN pixels of `row` from column x leaves them
/// as they are. A stamp drawn along a stroke mostly covers what the stamps before it have painted already, and only
/// its leading edge has work left. The pixels are compared as words, which the compiler does several at a time.
bool RunSettled(const Pixel* row, int x, const auto& tops) {
    constexpr std::uint32_t ALPHA = std::bit_cast<std::uint32_t>(Pixel{0, 0, 0, 255});
    std::uint32_t below[RUN], over[RUN];
    std::memcpy(below, row + x, sizeof below);
    tops.Words(x, over);
    std::uint32_t differ = 0, opaque = ALPHA;
    for (int i = 0; i < RUN; ++i) {
        differ |= below[i] ^ over[i];
        opaque &= over[i];
    }
    return (differ | (opaque ^ ALPHA)) == 0;
}

/// Calls `blend(pixel, x, y, brushSample, cover)` for each pixel of the canvas that the stamp's shape covers. A stamp
/// that is not turned may pass over a run of pixels that `settled(y, row, x)` finds the blend would leave as they are.
void ForEachCovered(const Material& material, Texture& canvas, auto blend, auto settled) {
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
        return ForEachCoveredUnturned(shape, area, pixels, middle, across, up, blend, settled);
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
    // What is laid over the canvas for a pixel of the picture.
    const auto laid = [=](Pixel picture) {
        if (tint)
            picture = {std::uint8_t(Times(picture.r, control.r)), std::uint8_t(Times(picture.g, control.g)),
                       std::uint8_t(Times(picture.b, control.b)), picture.a};
        return controlShare ? Mix(picture, control, controlShare) : picture;
    };
    if (material.GetFloat(USE_DRAW_TEX) != 0) {
        const Spread pattern(material.GetTexture(DRAW_TEX), canvas.Size(), true);
        // The pattern as it is, pixel for pixel: what it has painted already is found along each row.
        if (const Bitmap* same = pattern.OneToOne(); same && !tint && !controlShare)
            return ForEachCovered(
                material, canvas,
                [&](Pixel& pixel, int x, int y, const Neighbours&, int cover) {
                    if (const Pixel top = same->Row(y)[x]; !Settled(pixel, top))
                        pixel = Over(pixel, top, cover);
                },
                [&](int y, const Pixel* row, int x) { return RunSettled(row, x, RowOf{same->Row(y)}); });
        return ForEachCovered(
            material, canvas,
            [&](Pixel& pixel, int x, int y, const Neighbours&, int cover) {
                pixel = Over(pixel, laid(pattern.At(x, y)), cover);
            },
            NothingSettled);
    }
    ForEachCovered(
        material, canvas,
        [&](Pixel& pixel, int, int, const Neighbours& sample, int cover) {
            const Pixel own = sample.Blend();
            pixel = Over(pixel, laid({own.r, own.g, own.b, 255}), cover);
        },
        NothingSettled);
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
    const auto stamp = [&](auto blend, auto settled) {
        ForEachCovered(
            material, canvas, [=](Pixel& pixel, int, int, const Neighbours&, int cover) { blend(pixel, cover); },
            settled);
    };
    if (material.IsKeywordEnabled(USE_BRUSH))
        StampPicture(material, canvas, control, 0);
    else if (material.IsKeywordEnabled(NEUTRAL))
        StampPicture(material, canvas, control, 128);
    else if (material.IsKeywordEnabled(TINT_BRUSH))
        StampPicture(material, canvas, control, 0, true);
    else if (material.IsKeywordEnabled(ALPHA_ONLY))
        stamp([=](Pixel& pixel, int cover) { pixel.a = Mix(pixel.a, control.a, cover); }, NothingSettled);
    else if (material.IsKeywordEnabled(ERASE_BY_ALPHA))
        stamp([=](Pixel& pixel, int cover) { pixel.a = std::uint8_t(std::max(pixel.a - Times(control.a, cover), 0)); },
              NothingSettled);
    else
        stamp(
            [=](Pixel& pixel, int cover) {
                if (!Settled(pixel, control))
                    pixel = Over(pixel, control, cover);
            },
            [=](int, const Pixel* row, int x) { return RunSettled(row, x, Everywhere{control}); });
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
