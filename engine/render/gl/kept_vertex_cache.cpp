#include "engine/render/gl/kept_vertex_cache.h"

#include "engine/core/bitmap.h"
#include "engine/render/draw_list.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Quorbel::Drawing {
namespace {

/// Copies not drawn for this many drawings go, and are made again if they come back.
constexpr int IDLE_DRAWINGS = 120;
/// The buffer is packed again once this share of it, and at least this many vertices, lie freed between copies.
constexpr uint32_t LEAST_FREED = 1 << 16;
/// The least room that the buffer is made with, in vertices.
constexpr uint32_t LEAST_ROOM = 1 << 14;

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

bool SamePlace(const Mat4& a, const Mat4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

}

void DescribePlanVertices() {
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(PlanVertex), Offset(offsetof(PlanVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(PlanVertex), Offset(offsetof(PlanVertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(PlanVertex), Offset(offsetof(PlanVertex, red)));
    for (GLuint attribute : {0u, 1u, 2u})
        glEnableVertexAttribArray(attribute);
}

KeptVertexCache::KeptVertexCache(unsigned indices) : m_indices(indices) {
    glGenVertexArrays(1, &m_layout);
}

KeptVertexCache::~KeptVertexCache() {
    glDeleteBuffers(1, &m_buffer);
    glDeleteVertexArrays(1, &m_layout);
}

std::vector<uint32_t> KeptVertexCache::Prepare(const Plan& plan) {
    ++m_drawings;
    return PlaceAll(plan.kept, m_drawings);
}

std::vector<uint32_t> KeptVertexCache::PlaceAhead(std::span<const KeptDraw> draws) {
    // For the next drawing, whose Prepare then finds each of them placed, and drawn in it already.
    return PlaceAll(draws, m_drawings + 1);
}

std::vector<uint32_t> KeptVertexCache::PlaceAll(std::span<const KeptDraw> draws, int drawing) {
    DropIdle(drawing);
    MakeRoom(draws);
    // Placing one may move the others, so where each starts is read once all are placed.
    std::vector<std::pair<const std::vector<Copy>*, size_t>> placed;
    placed.reserve(draws.size());
    for (const KeptDraw& draw : draws)
        placed.push_back(Place(draw, drawing));
    std::vector<uint32_t> starts;
    starts.reserve(placed.size());
    for (const auto& [copies, index] : placed)
        starts.push_back((*copies)[index].first);
    return starts;
}

void KeptVertexCache::DropIdle(int drawing) {
    for (auto entry = m_copies.begin(); entry != m_copies.end();) {
        std::vector<Copy>& copies = entry->second;
        const bool gone = entry->second.front().vertices.expired();
        std::erase_if(copies, [&](const Copy& copy) {
            const bool drop = gone || drawing - copy.lastDrawn > IDLE_DRAWINGS;
            if (drop)
                Free(copy.first, copy.count);
            return drop;
        });
        entry = copies.empty() ? m_copies.erase(entry) : std::next(entry);
    }
}

bool KeptVertexCache::Matches(const Copy& copy, const KeptDraw& draw) {
    return copy.stamp == draw.vertices->Stamp() && copy.additive == draw.additive &&
           SamePlace(copy.localToWorld, draw.localToWorld);
}

void KeptVertexCache::MakeRoom(std::span<const KeptDraw> draws) {
    // What the draws bring that no copy holds yet goes in at once, so the buffer is made as large as it must be once,
    // rather than doubled and copied again and again in the drawing that first shows a whole street.
    uint64_t incoming = 0;
    for (const KeptDraw& draw : draws) {
        const auto found = m_copies.find(draw.vertices.get());
        if (found == m_copies.end() ||
            std::ranges::none_of(found->second, [&](const Copy& copy) { return Matches(copy, draw); }))
            incoming += draw.vertices->Vertices().size();
    }
    const uint64_t needed = m_used - m_free + incoming;
    const auto room = uint32_t(std::max<uint64_t>(needed * 5 / 4, LEAST_ROOM));
    // A buffer that holds less than half of its room is made smaller: the copies of a scene put away go once idle,
    // and the room that they took would otherwise stay with the device for the rest of the run.
    if ((m_used + incoming > m_capacity && needed > 0) || (needed * 2 < m_capacity && room < m_capacity))
        Repack(room);
    else if (m_free >= LEAST_FREED && m_free * 2 > m_used)
        Repack(m_capacity);
}

std::pair<const std::vector<KeptVertexCache::Copy>*, size_t> KeptVertexCache::Place(const KeptDraw& draw, int drawing) {
    std::vector<Copy>& copies = m_copies[draw.vertices.get()];
    auto copy = std::ranges::find_if(copies, [&](const Copy& copy) { return Matches(copy, draw); });
    if (copy == copies.end()) {
        // One placed otherwise is placed anew, unless it is drawn in this drawing already, as the same vertices may be
        // drawn in several places.
        copy = std::ranges::find_if(copies, [&](const Copy& other) { return other.lastDrawn != drawing; });
        if (copy == copies.end())
            copy = copies.insert(copies.end(), Copy{draw.vertices});
        Upload(*copy, draw);
    }
    copy->lastDrawn = drawing;
    return {&copies, size_t(copy - copies.begin())};
}

void KeptVertexCache::Upload(Copy& copy, const KeptDraw& draw) {
    const std::vector<Vertex>& vertices = draw.vertices->Vertices();
    const std::vector<uint32_t>& colours = draw.vertices->Colours();
    const auto count = uint32_t(vertices.size());
    if (copy.count != count) {
        Free(copy.first, copy.count);
        copy.count = 0;
        copy.first = Allocate(count);
        copy.count = count;
    }
    copy.vertices = draw.vertices;
    // Taken for these vertices only once they are in: one whose placing fails, as placing ahead may without a word,
    // is placed again by the next drawing that draws them.
    copy.stamp = 0;
    copy.localToWorld = draw.localToWorld;
    copy.additive = draw.additive;

    // As the plan's own vertices, but in the world rather than on the screen. A tone that is not there takes the
    // last one's colour, and lies beyond no vertex.
    const KeyTones* tones = draw.vertices->Tones();
    const size_t each = draw.vertices->ColoursEach();
    const uint32_t shownAlpha = draw.additive ? 0x00ffffff : 0xffffffff;
    // The room only grows: made larger, it would set every vertex that it adds before they are placed.
    if (m_placed.size() < vertices.size())
        m_placed.resize(vertices.size());
    // Every vertex of a copy is placed alike: what differs between copies is decided once, not at each vertex, since
    // a drive places some 15,000 a frame, those of the children bent and of what turns or moves. Each is placed as
    // `Mat4::TransformPoint` places it, to the bit.
    static_assert(KeyTones::MOST == 3);
    const size_t second = std::min<size_t>(1, each - 1), third = std::min<size_t>(2, each - 1);
    const float* const m = draw.localToWorld.m;
    const float x0 = m[0], y0 = m[1], z0 = m[2], x1 = m[4], y1 = m[5], z1 = m[6], x2 = m[8], y2 = m[9], z2 = m[10],
                x3 = m[12], y3 = m[13], z3 = m[14];
    Placed* const placed = m_placed.data();
    const uint32_t* shown = colours.data();
    for (size_t index = 0; index < vertices.size(); ++index, shown += each) {
#pragma clang fp contract(off)
        const Vec3 p = vertices[index].position;
        placed[index] = {x0 * p.x + x1 * p.y + x2 * p.z + x3,
                         y0 * p.x + y1 * p.y + y2 * p.z + y3,
                         z0 * p.x + z1 * p.y + z2 * p.z + z3,
                         -1,
                         {shown[0] & shownAlpha, shown[second] & shownAlpha, shown[third] & shownAlpha}};
    }
    // As `KeyTones::Between` takes each.
    if (tones && !tones->edges.empty()) {
        const float* const facing = tones->facing.data();
        const float first = tones->edges[0];
        if (tones->edges.size() == 1)
            for (size_t index = 0; index < vertices.size(); ++index)
                placed[index].between = (facing[index] - first) * 0.25f;
        else {
            const float across = tones->edges[1] - first;
            for (size_t index = 0; index < vertices.size(); ++index)
                placed[index].between = (facing[index] - first) / across;
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(copy.first * sizeof(Placed)),
                    GLsizeiptr(vertices.size() * sizeof(Placed)), m_placed.data());
    copy.stamp = draw.vertices->Stamp();
}

uint32_t KeptVertexCache::Allocate(uint32_t count) {
    for (auto room = m_rooms.begin(); room != m_rooms.end(); ++room) {
        if (room->count < count)
            continue;
        const uint32_t first = room->first;
        room->first += count;
        room->count -= count;
        m_free -= count;
        if (room->count == 0)
            m_rooms.erase(room);
        return first;
    }
    if (m_used + count > m_capacity)
        Repack(std::max({m_capacity + m_capacity / 2, m_used - m_free + count, LEAST_ROOM}));
    const uint32_t first = m_used;
    m_used += count;
    return first;
}

void KeptVertexCache::Free(uint32_t first, uint32_t count) {
    if (count == 0)
        return;
    m_free += count;
    const auto after = std::ranges::lower_bound(m_rooms, first, {}, &Room::first);
    auto room = m_rooms.insert(after, {first, count});
    if (std::next(room) != m_rooms.end() && room->first + room->count == std::next(room)->first) {
        room->count += std::next(room)->count;
        m_rooms.erase(std::next(room));
    }
    if (room != m_rooms.begin() && std::prev(room)->first + std::prev(room)->count == room->first) {
        std::prev(room)->count += room->count;
        room = std::prev(m_rooms.erase(room));
    }
    // Room at the end is no room between copies.
    if (room->first + room->count == m_used) {
        m_used = room->first;
        m_free -= room->count;
        m_rooms.erase(room);
    }
}

void KeptVertexCache::Repack(uint32_t capacity) {
    ++m_moves;
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(size_t(capacity) * sizeof(Placed)), nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_COPY_READ_BUFFER, m_buffer);
    uint32_t used = 0;
    for (auto& [vertices, copies] : m_copies)
        for (Copy& copy : copies) {
            if (copy.count > 0)
                glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, GLintptr(copy.first * sizeof(Placed)),
                                    GLintptr(used * sizeof(Placed)), GLsizeiptr(copy.count * sizeof(Placed)));
            copy.first = used;
            used += copy.count;
        }
    glDeleteBuffers(1, &m_buffer);
    m_buffer = buffer;
    m_capacity = capacity;
    m_used = used;
    m_free = 0;
    m_rooms.clear();

    Describe(m_layout, m_indices);
}

void KeptVertexCache::Describe(unsigned layout, unsigned indices) const {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    // The place and where it lies among the tones' edges go as one attribute, which the driver fetches at once; the
    // colours as whole numbers, which the program takes apart once it has picked one.
    static_assert(offsetof(Placed, between) == offsetof(Placed, x) + 3 * sizeof(float));
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Placed), Offset(offsetof(Placed, x)));
    glVertexAttribIPointer(4, KeyTones::MOST, GL_UNSIGNED_INT, sizeof(Placed), Offset(offsetof(Placed, colours)));
    for (GLuint attribute : {1u, 2u})
        glDisableVertexAttribArray(attribute);
    for (GLuint attribute : {0u, 4u})
        glEnableVertexAttribArray(attribute);
}

}
