/*
 * Paints a mesh by walking its triangles in texture space and working out where each pixel lies in
 * the world. DrawMesh either marks the pixels that triangles cover or lays a round dab on them,
 * and returns the areas it wrote. ExtendIslands then reads those marks to spread paint past the
 * islands' edges, so the marking has to be done first.
 */
#include "games/tracing/painter/cream_kernels.h"

#include "games/tracing/painter/pixel_math.h"

namespace Quorbel::Painter::Kernels {
namespace {

/// A triangle on the texture, in pixels, and where its points are in the world.
struct Triangle {
    Vec2 a, b, c;
    Vec3 worldA, worldB, worldC;

    /// Doubled and signed.
    float Area() const { return Vec2::Cross(b - a, c - a); }
    // The way in the world that a pixel to the right, and a pixel up, lead.
    Vec3 Across() const { return ((worldB - worldA) * (c.y - a.y) - (worldC - worldA) * (b.y - a.y)) / Area(); }
    // With a at (0, 0), b at (10, 0) and c at (0, 10), and b one world unit from a, a pixel to the
    // right leads 0.1 units towards b. The area's sign cancels out, so either winding works, but
    // it must not be zero.
    Vec3 Up() const { return ((worldC - worldA) * (b.x - a.x) - (worldB - worldA) * (c.x - a.x)) / Area(); }

    PixelRect Around(const Bitmap& bitmap) const {
        return PixelsWithin(bitmap, Vec2::Min(a, Vec2::Min(b, c)), Vec2::Max(a, Vec2::Max(b, c)));
    }

    /// The pixels of its plane that can lie within a ball.
    PixelRect Near(const Bitmap& bitmap, Vec3 center, float radius) const {
        // The ball cuts the triangle's plane in a circle, which becomes an ellipse in pixels; the
        // result is the box around it. With radius 5 and the plane 3 away, the circle's squared
        // radius is 25 - 9 = 16. At 0.1 units a pixel, with across and up at right angles, that
        // reaches 40 pixels each way.
        const Vec3 across = Across(), up = Up(), away = center - worldA, normal = Vec3::Cross(across, up);
        const float stretch = normal.SqrLength(), height = Vec3::Dot(away, normal);
        const float sqrRadius = radius * radius - height * height / stretch;
        // Written as a negation so that NaN is turned away too: a triangle with no area in the
        // world divides zero by zero above.
        if (!(sqrRadius > 0))
            return {};
        const Vec2 middle =
            a + Vec2(Vec3::Dot(Vec3::Cross(away, up), normal), Vec3::Dot(Vec3::Cross(across, away), normal)) / stretch;
        const Vec2 reach = Vec2(up.Length(), across.Length()) * std::sqrt(sqrRadius / stretch);
        return PixelsWithin(bitmap, middle - reach, middle + reach);
    }

    /// Calls `visit(x, y, worldPoint)` for its pixels within `area`. One on an edge belongs to both neighbours.
    void ForEachPixel(PixelRect area, auto visit) const {
        // Lets in pixel centres that rounding puts just outside an edge, which would otherwise
        // leave gaps between neighbours.
        constexpr float SLACK = -1e-5f;
        const Vec3 across = Across(), up = Up();
        const float whole = Area();
        for (int y = area.y; y < area.Top(); ++y) {
            for (int x = area.x; x < area.Right(); ++x) {
                const Vec2 from = Vec2(x + 0.5f, y + 0.5f) - a;
                // The shares of corners b and c in the pixel; a has the rest. Dividing by the
                // signed area makes them positive inside for both windings.
                const float toB = Vec2::Cross(from, c - a) / whole, toC = Vec2::Cross(b - a, from) / whole;
                if (toB >= SLACK && toC >= SLACK && 1 - toB - toC >= SLACK)
                    visit(x, y, worldA + across * from.x + up * from.y);
            }
        }
    }
};

void ForEachTriangle(const MeshRenderer& renderer, Vec2 size, auto visit) {
    if (!renderer.mesh || renderer.mesh->uvs.Empty())
        return;
    const Mesh& mesh = *renderer.mesh;
    const Mat4& toWorld = renderer.OwnerObject().LocalToWorld();
    for (int at = 0; at + 2 < mesh.triangles.Count(); at += 3) {
        const auto pixel = [&](int corner) { return mesh.uvs[mesh.triangles[at + corner]] * size; };
        const auto world = [&](int corner) {
            return toWorld.TransformPoint(mesh.vertices[mesh.triangles[at + corner]]);
        };
        const Triangle triangle{pixel(0), pixel(1), pixel(2), world(0), world(1), world(2)};
        // Across, Up and the corner shares all divide by the area, so triangles that are flat on
        // the texture are left out.
        if (triangle.Area() != 0)
            visit(triangle);
    }
}

// Nothing is cleared here: pixels outside the triangles keep the alpha they had, and ExtendIslands
// takes any alpha but zero as part of an island.
List<PixelRect> MarkIslands(const MeshRenderer& renderer, Texture& target) {
    Bitmap& pixels = target.EditPixels();
    ForEachTriangle(renderer, target.Size(), [&](const Triangle& triangle) {
        triangle.ForEachPixel(triangle.Around(pixels),
                              [&](int x, int y, Vec3) { pixels.At(x, y) = {255, 255, 255, 255}; });
    });
    return {PixelRect{0, 0, pixels.width, pixels.height}};
}

List<PixelRect> Dab(const Material& material, const MeshRenderer& renderer, Texture& target) {
    const Vec4 position = material.GetVector(PAINTER_POSITION);
    const Vec3 center{position.x, position.y, position.z};
    const float radius = material.GetFloat(RADIUS), strength = material.GetFloat(STRENGTH);
    const float core = radius * Math::Clamp01(material.GetFloat(HARDNESS));
    const Pixel color = Pixel::From(material.GetColor(PAINTER_COLOR));
    const Bitmap& before = material.GetTexture(MAIN_TEX)->Pixels();

    List<PixelRect> written;
    ForEachTriangle(renderer, target.Size(), [&](const Triangle& triangle) {
        // Near ignores the triangle's edges and Around ignores the ball, so only their overlap
        // needs visiting.
        const PixelRect area = triangle.Near(before, center, radius).Intersection(triangle.Around(before));
        if (area.Empty())
            return;
        Bitmap& pixels = target.EditPixels(area);
        triangle.ForEachPixel(area, [&](int x, int y, Vec3 point) {
            const float distance = (point - center).Length();
            if (distance >= radius)
                return;
            // With radius 2 and hardness 0.5, the core is 1; a point 1.5 away is halfway down the
            // slope and gets cover 0.5. At hardness 1 the core fills the ball, so the division by
            // zero is never reached.
            const float cover = distance <= core ? 1 : Math::SmoothStep(1, 0, (distance - core) / (radius - core));
            // Mixes from the mask before the dab, not from the target, so a pixel on an edge
            // shared by two triangles is not painted twice as strongly.
            pixels.At(x, y) = Mix(before.At(x, y), color, Pixel::Byte(cover * strength));
        });
        written.Add(area);
    });
    return written;
}

PixelRect Grown(PixelRect area, int by, const Bitmap& within) {
    return PixelRect{area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by}.Intersection(
        {0, 0, within.width, within.height});
}

// The comparison is strict, so among equals the first in row order wins.
Pixel MostOpaque(const Bitmap& bitmap, PixelRect area) {
    Pixel most;
    for (int y = area.y; y < area.Top(); ++y)
        for (int x = area.x; x < area.Right(); ++x)
            if (bitmap.At(x, y).a > most.a)
                most = bitmap.At(x, y);
    return most;
}

}

List<PixelRect> DrawMesh(const Material& material, const MeshRenderer& renderer, Texture& target) {
    return material.GetFloat(PREPARE_UV) != 0 ? MarkIslands(renderer, target) : Dab(material, renderer, target);
}

void ExtendIslands(const Material& material, const Texture& source, Texture& target, PixelRect area) {
    const Bitmap &mask = source.Pixels(), &islands = material.GetTexture(UV_ISLANDS)->Pixels();
    const int reach = Math::Clamp(Math::CeilToInt(material.GetFloat(OFFSET_UV)), 0, mask.width);
    // A changed source pixel affects results up to `reach` away, so that margin must be redone as
    // well.
    area = Grown(area, reach, mask);
    Bitmap& pixels = target.EditPixels(area);
    // Source and target must be different textures, since neighbours are still read from the
    // source after their places in the target are written. With a reach of 2, each pixel outside
    // the islands searches up to 25 pixels.
    for (int y = area.y; y < area.Top(); ++y)
        for (int x = area.x; x < area.Right(); ++x)
            pixels.At(x, y) = islands.At(x, y).a ? mask.At(x, y) : MostOpaque(mask, Grown({x, y, 1, 1}, reach, mask));
}

// The area is not clipped, so it must lie within both textures.
void CopyArea(const Texture& source, Texture& target, PixelRect area) {
    const Bitmap& from = source.Pixels();
    Bitmap& to = target.EditPixels(area);
    for (int y = area.y; y < area.Top(); ++y)
        std::copy_n(from.Row(y) + area.x, area.width, to.Row(y) + area.x);
}

}
