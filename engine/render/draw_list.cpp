/*
 * Turns quads and sprites into indexed triangles, and prepares vertices that are kept from one
 * picture to the next. A sprite that isn't simply stretched is cut along each axis into stretches,
 * whose grid goes through Quads to the virtual Triangles. For kept vertices, Set does the work
 * once: it takes a new stamp from a counter shared by the whole process, packs the colours and
 * finds the extremes and flags that the getters then hand out. Cut and Tinted instead work from
 * the unchanged vertices at each call.
 */
#include "engine/render/draw_list.h"

#include "engine/core/bitmap.h"
#include "engine/core/log.h"
#include "engine/render/shade.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace Quorbel {
namespace {

/// Never reset, as texture stamps are not: the device outlives a run of the engine.
std::atomic<uint64_t>& LastStamp() {
    // Starts at 0 and is raised before it is read, so the first Set gets 1 and 0 stays the mark of
    // vertices never set. Being atomic, it gives sets on different threads different stamps.
    static std::atomic<uint64_t> last;
    return last;
}

/// Beyond this many along one side, tiles are made larger.
constexpr float MAX_TILES = 64;

/// A stretch of one axis, with the stretch of the sprite (0 to 1) that it shows.
struct Stretch {
    // `from` and `to` are final coordinates, so `from` is the greater where the area's length is
    // negative.
    float from, to, uvFrom, uvTo;
};

/// Borders and `pixels` are in pixels of the sprite.
std::vector<Stretch> Slice(float start, float length, float pixels, float lowBorder, float highBorder,
                           float unitsPerPixel, bool tiled) {
    // All below is measured as a distance from `start`, and only `add` applies the direction, so a
    // negative length mirrors the sprite.
    const float direction = length < 0 ? -1.0f : 1.0f, room = std::abs(length);
    // Borders that don't fit shrink in proportion: two of 20 pixels in a room of 30 get 0.75 units
    // a pixel, so 15 each, and leave no middle. The tiny minimum keeps a sprite without borders
    // from dividing by 0.
    const float borderUnit = std::min(unitsPerPixel, room / std::max(lowBorder + highBorder, 1e-6f));
    const float low = lowBorder * borderUnit, high = room - highBorder * borderUnit;
    const float uvLow = lowBorder / pixels, uvHigh = 1 - highBorder / pixels;

    std::vector<Stretch> stretches;
    const auto add = [&](float from, float to, float uvFrom, float uvTo) {
        // Empty stretches are dropped, so a border of 0 makes no quads.
        if (to > from)
            stretches.push_back({start + from * direction, start + to * direction, uvFrom, uvTo});
    };
    add(0, low, 0, uvLow);
    // For 32 pixels with borders of 8, at 1 unit a pixel over a length of 100, a tile is 16 long
    // and the middle runs from 8 to 92. That takes six tiles, the last only 4 long and ending at
    // 0.25 + 0.5 * 4 / 16 = 0.375 of the sprite, cut off rather than squeezed.
    const float tile = std::max((uvHigh - uvLow) * pixels * unitsPerPixel, room / MAX_TILES);
    // A tile of 0 would never move the loop on.
    if (tiled && tile > 0) {
        for (float from = low; from < high; from += tile) {
            const float to = std::min(from + tile, high);
            add(from, to, uvLow, uvLow + (uvHigh - uvLow) * (to - from) / tile);
        }
    } else {
        add(low, high, uvLow, uvHigh);
    }
    add(high, room, uvHigh, 1);
    return stretches;
}

}

void DrawList::Quads(const Paint& paint, std::span<const Vertex> vertices) {
    std::vector<int> indices;
    indices.reserve(vertices.size() / 4 * 6);
    // The second quad gets 4, 5, 6 and 4, 6, 7. Up to three vertices left over at the end are in
    // no triangle.
    for (int first = 0; first + 4 <= int(vertices.size()); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    Triangles(paint, vertices, indices);
}

void DrawList::Quad(const Paint& paint, Rect area, Rect uv, Color color) {
    static constexpr int INDICES[] = {0, 1, 2, 0, 2, 3};
    const float right = area.x + area.width, top = area.y + area.height;
    const float uvRight = uv.x + uv.width, uvTop = uv.y + uv.height;
    const Vertex corners[] = {{{area.x, area.y, 0}, {uv.x, uv.y}, color},
                              {{right, area.y, 0}, {uvRight, uv.y}, color},
                              {{right, top, 0}, {uvRight, uvTop}, color},
                              {{area.x, top, 0}, {uv.x, uvTop}, color}};
    // The corners live on this stack frame, so Triangles has to copy whatever it needs beyond the
    // call.
    Triangles(paint, corners, INDICES);
}

void DrawList::Picture(const Sprite& sprite, Rect area, Color color, SpriteFit fit, float unitsPerPixel,
                       BlendMode blend) {
    // Slice divides by the sprite's width and height, so neither may reach it as 0.
    if (!sprite.texture || sprite.rect.width <= 0 || sprite.rect.height <= 0)
        return;
    const Paint paint(sprite.texture.Get(), blend);
    const Rect uv = sprite.UvRect();
    // Borders and `unitsPerPixel` play no part here.
    if (fit == SpriteFit::Stretched) {
        Quad(paint, area, uv, color);
        return;
    }

    const bool tiled = fit == SpriteFit::Tiled;
    const Vec4 border = sprite.border;
    // Of the border, x and z are the low and high sides of the columns, y and w those of the rows.
    const auto columns = Slice(area.x, area.width, sprite.rect.width, border.x, border.z, unitsPerPixel, tiled);
    const auto rows = Slice(area.y, area.height, sprite.rect.height, border.y, border.w, unitsPerPixel, tiled);
    std::vector<Vertex> vertices;
    const auto add = [&](float x, float y, float u, float v) {
        // `u` and `v` run from 0 to 1 over the sprite, and are brought here into its own part of
        // the texture.
        vertices.push_back({{x, y, 0}, {uv.x + u * uv.width, uv.y + v * uv.height}, color});
    };
    for (const Stretch& row : rows) {
        for (const Stretch& column : columns) {
            add(column.from, row.from, column.uvFrom, row.uvFrom);
            add(column.to, row.from, column.uvTo, row.uvFrom);
            add(column.to, row.to, column.uvTo, row.uvTo);
            add(column.from, row.to, column.uvFrom, row.uvTo);
        }
    }
    Quads(paint, vertices);
}

void KeptVertices::Set(std::vector<Vertex> vertices) {
    Set(std::make_shared<const std::vector<Vertex>>(std::move(vertices)));
}

// Vertices with a stamp above a number noted from here were set after it was noted.
uint64_t KeptVertices::NewestStamp() {
    return LastStamp().load();
}

void KeptVertices::Set(std::shared_ptr<const std::vector<Vertex>> vertices, Color tint,
                       std::shared_ptr<const KeyTones> tones, const KeptVertices* like) {
    m_vertices = std::move(vertices);
    m_tones = std::move(tones);
    m_tint = tint;
    const Color white = {1, 1, 1, 1};
    m_tinted = std::memcmp(&tint, &white, sizeof tint) != 0;
    // Even the same content set again gets a new stamp.
    m_stamp = ++LastStamp();
    const std::vector<Vertex>& shared = *m_vertices;
    if (m_tones && (m_tones->facing.size() != shared.size() || m_tones->tones.empty() ||
                    m_tones->tones.size() > KeyTones::MOST || m_tones->edges.size() + 1 != m_tones->tones.size()))
        throw Error(Format("Tones of {} vertices and {} edges for {} vertices and {} tones", m_tones->facing.size(),
                           m_tones->edges.size(), shared.size(), m_tones->tones.size()));
    // Starting from the first vertex keeps the origin out of the extremes when no vertex lies
    // there.
    m_lowest = m_highest = shared.empty() ? Vec3{} : shared[0].position;
    const size_t each = ColoursEach();
    // The new vertices, tint and tones must be in place by now, since the comparison reads them.
    // For that same reason this object can't serve as its own `like`: it would match itself and
    // could keep colours packed from its former vertices.
    if (like && like != this && SameColoursAs(*like)) {
        // Colours are of the vertices' colours, the tint and the tones' colours alone, not of where the vertices lie
        // nor of how they face the key.
        m_colours = like->m_colours;
        m_opaque = like->m_opaque;
        m_invisible = like->m_invisible;
        m_oneColour = like->m_oneColour;
        if (like->m_vertices == m_vertices) {
            m_lowest = like->m_lowest;
            m_highest = like->m_highest;
            return;
        }
        for (const Vertex& vertex : shared) {
            m_lowest = Vec3::Min(m_lowest, vertex.position);
            m_highest = Vec3::Max(m_highest, vertex.position);
        }
        return;
    }
    // Each flag starts true and a colour can only clear it, so an empty set is both opaque and
    // invisible.
    m_opaque = true;
    m_invisible = true;
    m_colours.clear();
    m_colours.shrink_to_fit();
    m_colours.reserve(shared.size() * each);
    m_oneColour = true;
    const auto add = [&](Color color) {
        if (m_tinted)
            color = color * tint;
        // Clamped first, so that the channels are multiplied by the same alpha that is stored.
        // Bytes of 255, 0, 0 and 255 pack into 0xFF0000FF.
        const float alpha = std::clamp(color.a, 0.0f, 1.0f);
        m_colours.push_back(uint32_t(Pixel::Byte(color.r * alpha)) | uint32_t(Pixel::Byte(color.g * alpha)) << 8 |
                            uint32_t(Pixel::Byte(color.b * alpha)) << 16 | uint32_t(Pixel::Byte(alpha)) << 24);
        // Opacity goes by the byte, so an alpha that rounds to 255 is opaque. Invisibility goes by
        // the number itself: an alpha of 0.0001 still counts as visible.
        m_opaque &= Pixel::Byte(alpha) == 255;
        m_invisible &= !(color.a > 0);
    };
    const Color* before = nullptr;
    for (const Vertex& vertex : shared) {
        if (before && std::memcmp(before, &vertex.color, sizeof(Color)) == 0) {
            // Most vertices share their colour with the one before: theirs are the same to the bit.
            const size_t from = m_colours.size() - each;
            // With three tones and six colours so far, entries 3 to 5 are repeated as 6 to 8. The
            // flags need no update, having already taken these colours in.
            for (size_t at = 0; at < each; ++at)
                m_colours.push_back(m_colours[from + at]);
        } else {
            // In the order of a cut into the tones: each tone multiplies the vertex, and then the tint.
            if (m_tones)
                for (const Color& tone : m_tones->tones)
                    add(vertex.color * tone.WithAlpha(1));
            else
                add(vertex.color);
            before = &vertex.color;
            // The packed colours of this vertex, in every tone, are set against the first
            // vertex's, so colours that differ only by less than a byte can show still count as
            // one.
            const auto added = m_colours.end() - ptrdiff_t(each);
            m_oneColour = m_oneColour && std::equal(m_colours.begin(), m_colours.begin() + ptrdiff_t(each), added);
        }
        m_lowest = Vec3::Min(m_lowest, vertex.position);
        m_highest = Vec3::Max(m_highest, vertex.position);
    }
}

// Set calls this while this object's own packed colours are still the old ones, so only those of
// `like` are counted: 100 vertices in three tones need 300.
bool KeptVertices::SameColoursAs(const KeptVertices& like) const {
    const std::vector<Vertex>&mine = *m_vertices, &theirs = *like.m_vertices;
    if (mine.size() != theirs.size() || like.m_colours.size() != mine.size() * ColoursEach() ||
        std::memcmp(&like.m_tint, &m_tint, sizeof m_tint) != 0 || !like.m_tones != !m_tones)
        return false;
    if (m_tones &&
        (like.m_tones->tones.size() != m_tones->tones.size() ||
         std::memcmp(like.m_tones->tones.data(), m_tones->tones.data(), m_tones->tones.size() * sizeof(Color)) != 0))
        return false;
    if (&mine == &theirs)
        return true;
    // Compared bit for bit, and colours alone: the positions may differ, as Set then finds the
    // extremes anew.
    for (size_t index = 0; index < mine.size(); ++index)
        if (std::memcmp(&mine[index].color, &theirs[index].color, sizeof(Color)) != 0)
            return false;
    return true;
}

Bounds KeptVertices::LocalBounds() const {
    const std::vector<Vertex>& shared = *m_vertices;
    Bounds bounds{shared.empty() ? Vec3{} : shared[0].position, {}};
    // Walks all vertices at each call, unlike Lowest and Highest, which Set has already found.
    for (const Vertex& vertex : shared)
        bounds.Include(vertex.position);
    return bounds;
}

void KeptVertices::Cut(std::span<const int> indices, TriangleSet& out) const {
    if (m_tones) {
        CutIntoBands(*m_vertices, indices, m_tones->facing, m_tones->edges, m_tones->tones, out);
    } else {
        // The vertices are copied whole and in order, so the indices hold as they are.
        out.vertices = *m_vertices;
        out.indices.assign(indices.begin(), indices.end());
    }
    // The tint comes after the tones, as in Set, and goes on the copies, since other coats may
    // share the vertices themselves.
    if (m_tinted)
        for (Vertex& vertex : out.vertices)
            vertex.color = vertex.color * m_tint;
}

// Tones are left out, and the order is kept, so indices into Vertices fit the result too.
std::vector<Vertex> KeptVertices::Tinted() const {
    std::vector<Vertex> tinted = *m_vertices;
    if (m_tinted)
        for (Vertex& vertex : tinted)
            vertex.color = vertex.color * m_tint;
    return tinted;
}

}
