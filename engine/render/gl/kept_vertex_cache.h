#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/plan/plan.h"

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Quorbel::Drawing {

/// Tells the bound vertex array that the bound array buffer holds PlanVertex.
void DescribePlanVertices();

/// The device's copies of kept vertices, placed in the world, all in one buffer so that draws of many models can be
/// one call. A copy is made when its vertices are first drawn, made again when they or their place change, and goes
/// once they have gone. Kept vertices are of plain colour, so a copy holds a place and, for the key light's tones, a
/// colour for each of three and where it lies among the edges between them, 28 bytes; the program reads the place and
/// where it lies as one attribute, takes a w of 1 for the place, and reads no texture. Vertices that are not lit lie
/// below the first edge, in their one colour.
class KeptVertexCache {
public:
    /// Needs a current context; `indices` is the buffer of indices that draws from the copies read.
    explicit KeptVertexCache(unsigned indices);
    ~KeptVertexCache();
    KeptVertexCache(const KeptVertexCache&) = delete;
    KeptVertexCache& operator=(const KeptVertexCache&) = delete;

    /// Makes what the plan draws ready, and says for each of its kept draws where its vertices start. Changes which
    /// vertex array and array buffer are bound.
    std::vector<uint32_t> Prepare(const Plan& plan);
    /// Places the copies that these draws need for the next Prepare, which then finds them placed and counts them as
    /// drawn in its drawing: so the device places the kept vertices that a frame has planned while the rest of it is
    /// planned. Says where each starts, until more are placed. Changes which vertex array and array buffer are bound.
    std::vector<uint32_t> PlaceAhead(std::span<const KeptDraw> draws);
    /// The vertex array that reads the copies.
    unsigned Layout() const { return m_layout; }
    /// How many times the copies have moved: where each starts changes only then.
    uint64_t Moves() const { return m_moves; }
    /// Binds `layout`, a vertex array of this context or another that shares the copies' buffer, and points it at them
    /// as they stand, and at `indices`.
    void Describe(unsigned layout, unsigned indices) const;

private:
    struct Copy {
        std::weak_ptr<const KeptVertices> vertices;
        uint64_t stamp = 0;
        Mat4 localToWorld;
        bool additive = false;
        uint32_t first = 0, count = 0;
        int lastDrawn = 0;
    };
    struct Room {
        uint32_t first = 0, count = 0;
    };
    struct Placed {
        float x, y, z;
        float between;
        uint32_t colours[KeyTones::MOST];
    };

    static bool Matches(const Copy& copy, const KeptDraw& draw);
    /// Places the copies that `draws` need, as drawn in `drawing`, and says where each starts.
    std::vector<uint32_t> PlaceAll(std::span<const KeptDraw> draws, int drawing);
    /// Lets go of the copies whose vertices have gone, or that were last drawn long before `drawing`.
    void DropIdle(int drawing);
    /// Makes the buffer large enough for what `draws` bring, or smaller where it holds far less than its room.
    void MakeRoom(std::span<const KeptDraw> draws);
    /// Finds or makes the copy that `draw` needs, as drawn in `drawing`: where it lies among the copies of its
    /// vertices.
    std::pair<const std::vector<Copy>*, size_t> Place(const KeptDraw& draw, int drawing);
    uint32_t Allocate(uint32_t count);
    void Free(uint32_t first, uint32_t count);
    /// Moves every copy into a new buffer of at least `capacity` vertices, packed at its start.
    void Repack(uint32_t capacity);
    void Upload(Copy& copy, const KeptDraw& draw);

    unsigned m_indices, m_buffer = 0, m_layout = 0;
    int m_drawings = 0;
    uint64_t m_moves = 0;
    uint32_t m_capacity = 0, m_used = 0, m_free = 0; ///< In vertices: `m_used` from the start, `m_free` of them freed.
    std::vector<Room> m_rooms;                       ///< What was freed below `m_used`, in order.
    /// The same vertices may be drawn in several places at once.
    std::map<const KeptVertices*, std::vector<Copy>> m_copies;
    std::vector<Placed> m_placed; ///< Room to place vertices in before they go.
};

}
