#include "engine/render/plan/recorder.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/plan/four.h"
#include "engine/render/plan/hiding.h"
#include "engine/render/plan/measure.h"
#include "engine/render/texture_store.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace Quorbel::Drawing {
namespace {

PlanVertex Colored(PlanVertex vertex, Color color, BlendMode blend) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    vertex.red = Pixel::Byte(color.r * alpha);
    vertex.green = Pixel::Byte(color.g * alpha);
    vertex.blue = Pixel::Byte(color.b * alpha);
    vertex.alpha = blend == BlendMode::Additive ? 0 : Pixel::Byte(alpha);
    return vertex;
}

bool IsUsable(const Texture* texture, const Texture* target) {
    return !texture || (texture != target && texture->width > 0 && texture->height > 0);
}

bool CanBeHalved(const Texture& texture) {
    return IsStoredPicture(texture) || (texture.mipmaps && !texture.Store()->readBack);
}

/// Where points go in clip space: the same bits for vertices handed over and for kept ones, so that the same
/// triangles are left out of both and hash the same. Each coordinate is m x + m y + m z + m, summed in that order.
class ClipPlacer {
public:
    explicit ClipPlacer(const Mat4& toClip) { std::memcpy(m_columns, toClip.m, sizeof m_columns); }
    Vec4 operator()(Vec3 p) const {
        const Four clip = ((m_columns[0] * p.x + m_columns[1] * p.y) + m_columns[2] * p.z) + m_columns[3];
        return {clip[0], clip[1], clip[2], clip[3]};
    }

private:
    Four m_columns[4];
};

Vec4 ToClip(const Mat4& toClip, Vec3 p) {
    return ClipPlacer(toClip)(p);
}

/// The eight corners of a box in clip space, each placed as ToClip places it, and each number of them four corners
/// at a time: first those on the low side along z, then those on the high. Corner k lies on the high side along x
/// where k & 1 is set, and along y where k & 2 is.
struct BoxCorners {
    Four x[2], y[2], z[2], w[2];

    BoxCorners(const Mat4& toClip, Vec3 low, Vec3 high) {
        const Four xs{low.x, high.x, low.x, high.x}, ys{low.y, low.y, high.y, high.y};
        const float* m = toClip.m;
        Four* rows[] = {x, y, z, w};
        for (int row = 0; row < 4; ++row)
            for (int side = 0; side < 2; ++side)
                rows[row][side] = ((AllFour(m[row]) * xs + AllFour(m[4 + row]) * ys) +
                                   AllFour(m[8 + row]) * AllFour(side ? high.z : low.z)) +
                                  AllFour(m[12 + row]);
    }

    /// Whether the test holds for every corner, given each half's.
    static bool Every(FourTests low, FourTests high) { return AllOf(low & high); }
};

/// How many plans have begun, on any thread.
std::atomic<uint64_t>& Pictures() {
    static std::atomic<uint64_t> count;
    return count;
}

/// Where a ball is seen on a screen through a transform to clip space, the ball lying wholly in front of the eye: the
/// pixels whose rays meet it, in pixels of the screen.
class BallOnScreen {
public:
    BallOnScreen(const Mat4& toClip, Vec3 center, float radius, int width, int height)
        : m_halfWidth(0.5 * width), m_halfHeight(0.5 * height), m_r2(double(radius) * radius) {
        for (int index = 0; index < 4; ++index)
            m_rows[index] = {toClip.At(index, 0), toClip.At(index, 1), toClip.At(index, 2)};
        const Vec4 middle = ToClip(toClip, center);
        m_middle = {middle.x, middle.y, middle.z, middle.w};
        m_pp = Dot(m_rows[0], m_rows[0]);
        m_pq = Dot(m_rows[0], m_rows[3]);
        m_qq = Dot(m_rows[3], m_rows[3]);
    }

    /// Between which x the rays through the row of the screen at height `pixelY` meet the ball; where none do, the
    /// first is above the second.
    std::pair<float, float> Across(float pixelY) const {
        // The ray through a point x, y of the view (-1 to 1) is where the planes of clip x - x w = 0 and clip y - y w
        // = 0 meet. Its distance from the middle, as the gradients of those planes, a and b, and their values there, A
        // and B, tell it, is within the radius where A²b² - 2AB a.b + B²a² <= r² (a²b² - (a.b)²): along a row of the
        // view that is a quadratic in x, whose roots bound the pixels that see the ball.
        const Vec &p = m_rows[0], &q = m_rows[3], &toY = m_rows[1];
        const double alpha = m_middle[0], beta = m_middle[3];
        const double pp = m_pp, pq = m_pq, qq = m_qq;
        const double y = pixelY / m_halfHeight - 1;
        const Vec b{toY[0] - y * q[0], toY[1] - y * q[1], toY[2] - y * q[2]};
        const double big = m_middle[1] - y * m_middle[3], bb = Dot(b, b), pb = Dot(p, b), qb = Dot(q, b);
        const double squared = bb * beta * beta - 2 * big * beta * qb + big * big * qq - m_r2 * (bb * qq - qb * qb);
        const double linear = -2 * bb * alpha * beta + 2 * big * (alpha * qb + beta * pb) - 2 * big * big * pq +
                              2 * m_r2 * (bb * pq - pb * qb);
        const double constant = bb * alpha * alpha - 2 * big * alpha * pb + big * big * pp - m_r2 * (bb * pp - pb * pb);
        const double discriminant = linear * linear - 4 * squared * constant;
        if (!(squared > 0) || !(discriminant > 0))
            return std::pair(INFINITY, -INFINITY);
        const double root = std::sqrt(discriminant);
        return std::pair(float(((-linear - root) / (2 * squared) + 1) * m_halfWidth),
                         float(((-linear + root) / (2 * squared) + 1) * m_halfWidth));
    }

    /// The two points of the ball's outline on the screen that lie farthest along x (`axis` 0) or y (1), the lower
    /// first, in pixels; false where they cannot be found.
    bool Extremes(int axis, Vec2& lower, Vec2& upper) const {
        // The plane of clip a - s w = 0 holds the eye whatever s is; it touches the ball where the middle lies as far
        // from it as the radius, where (A - s W)² = r² |a - s w|², a quadratic in s. The point that it touches lies
        // from the middle along the plane's normal.
        const Vec &a = m_rows[axis], &w = m_rows[3], &o = m_rows[1 - axis];
        const double big = m_middle[axis], wide = m_middle[3], other = m_middle[1 - axis];
        const double squared = wide * wide - m_r2 * Dot(w, w), half = big * wide - m_r2 * Dot(a, w),
                     constant = big * big - m_r2 * Dot(a, a);
        const double discriminant = half * half - squared * constant;
        if (!(squared > 0) || !(discriminant >= 0))
            return false;
        const double root = std::sqrt(discriminant);
        Vec2* ends[] = {&lower, &upper};
        for (int end = 0; end < 2; ++end) {
            const double s = (half + (end ? root : -root)) / squared;
            const Vec normal{a[0] - s * w[0], a[1] - s * w[1], a[2] - s * w[2]};
            const double along = (big - s * wide) / Dot(normal, normal), at = wide - Dot(w, normal) * along;
            if (!(at > 0))
                return false;
            const double across = (other - Dot(o, normal) * along) / at;
            const double size[] = {m_halfWidth, m_halfHeight};
            Vec2& point = *ends[end];
            (axis == 0 ? point.x : point.y) = float((s + 1) * size[axis]);
            (axis == 0 ? point.y : point.x) = float((across + 1) * size[1 - axis]);
        }
        return true;
    }

private:
    using Vec = std::array<double, 3>;
    static double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

    double m_halfWidth, m_halfHeight, m_r2;
    Vec m_rows[4];
    std::array<double, 4> m_middle;
    double m_pp, m_pq, m_qq; ///< Of the rows of x and w, which every row of the screen takes.
};

/// The least depth (z over w) that a point of the ball may have through a transform to clip space; NaN where the
/// ball reaches the plane of the eye. In perspective z is a share of w, rate w, and a rest that grows across it: over
/// the ball the rest is least on the side where it falls fastest, and divided by w least or most, whichever is less.
double NearestOfBall(const Mat4& toClip, Vec3 center, float radius) {
    const auto row = [&](int index) {
        return std::array<double, 3>{toClip.At(index, 0), toClip.At(index, 1), toClip.At(index, 2)};
    };
    const auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    const std::array<double, 3> toZ = row(2), toW = row(3);
    const Vec4 middle = ToClip(toClip, center);
    const double ww = dot(toW, toW), reachOfW = radius * std::sqrt(ww);
    const double least = middle.w - reachOfW, most = middle.w + reachOfW;
    if (!(least > 0))
        return NAN;
    const double rate = ww > 0 ? dot(toZ, toW) / ww : 0;
    const std::array<double, 3> rest{toZ[0] - rate * toW[0], toZ[1] - rate * toW[1], toZ[2] - rate * toW[2]};
    const double low = (middle.z - rate * middle.w) - radius * std::sqrt(dot(rest, rest));
    return rate + std::min(low / least, low / most);
}

/// The newest stamp of kept vertices as the last plan for a surface began, the screen's (no target) or a render
/// texture's; 0 for one not planned yet. Vertices set while a plan is made may be shown in it only by some of its
/// cameras, and by the others first in the next plan of that surface, from what they keep.
uint64_t BeginPlanOf(const Texture* target) {
    // A few surfaces are drawn at once; those of textures gone are forgotten now and then.
    constexpr size_t MOST_SURFACES = 64;
    static std::mutex lock;
    static std::unordered_map<const Texture*, uint64_t> begun;
    const std::lock_guard held(lock);
    if (begun.size() >= MOST_SURFACES && !begun.contains(target))
        begun.clear();
    return std::exchange(begun[target], KeptVertices::NewestStamp());
}

}

Recorder::Recorder(Plan& plan, const Texture* target)
    : m_plan(plan), m_target(target), m_picture(++Pictures()), m_shownStamps(BeginPlanOf(target)) {}

void Recorder::BeginView(Ref<Camera> camera, const Mat4& worldToClip, Rect viewport) {
    Erase(m_spriteMask);
    m_spriteMasks.clear();

    const float width = float(m_plan.surface.width), height = float(m_plan.surface.height);
    const Vec2 middle = viewport.Center();
    m_camera = camera;
    m_view = -1;
    m_toViewport = Mat4::Compose({2 * middle.x / width - 1, 2 * middle.y / height - 1, 0}, {},
                                 {viewport.width / width, viewport.height / height, 1});
    m_worldToClip = m_toViewport * worldToClip;

    const int left = int(std::lround(viewport.x)), bottom = int(std::lround(viewport.y));
    const int right = int(std::lround(viewport.Max().x)), top = int(std::lround(viewport.Max().y));
    m_clips = {m_plan.surface.Intersection({left, bottom, right - left, top - bottom})};
    // The view's pixels whose middles lie inside it: one whose middle lies on an edge, or within a rounding of it, may
    // or may not be filled by what reaches only up to the edge, as the driver's rule for such pixels has it.
    constexpr float ROUNDING = 1.0f / 256;
    const int insideLeft = int(std::floor(viewport.x - 0.5f + ROUNDING)) + 1;
    const int insideBottom = int(std::floor(viewport.y - 0.5f + ROUNDING)) + 1;
    const int insideRight = int(std::ceil(viewport.Max().x - 0.5f - ROUNDING));
    const int insideTop = int(std::ceil(viewport.Max().y - 0.5f - ROUNDING));
    m_viewInside =
        m_clips.front().Intersection({insideLeft, insideBottom, insideRight - insideLeft, insideTop - insideBottom});
    ForgetHiding();
}

void Recorder::ForgetHiding() {
    m_hidingColumns = (m_plan.surface.width + HIDING_CELL - 1) / HIDING_CELL;
    m_hidingRows = (m_plan.surface.height + HIDING_CELL - 1) / HIDING_CELL;
    if (m_anyHiding || m_hiding.size() != size_t(m_hidingColumns * m_hidingRows))
        m_hiding.assign(size_t(m_hidingColumns * m_hidingRows), INFINITY);
    for (const uint32_t cell : m_partlyCovered)
        m_coveredPixels[cell] = 0;
    m_partlyCovered.clear();
    m_anyHiding = false;
}

bool Recorder::Hides(const Piece& piece) const {
    // What fills every pixel that it covers, with depth, as the last word there: solid, opaque and plain, unclipped
    // and unmasked.
    return !m_writing && piece.state.mix == Mix::Replace && piece.state.depth == DepthUse::TestAndWrite &&
           !piece.state.stencilTested && piece.state.scissor == m_plan.surface && piece.state.cutoff == 0;
}

template <class DepthOf>
void Recorder::NoteHiding(const Piece& piece, std::span<const uint32_t> indices, std::span<const Vec2> onScreen,
                          const DepthOf& depthOf, const std::vector<uint32_t>* large) {
    if (!Hides(piece))
        return;
    const float halfWidth = 0.5f * float(m_plan.surface.width), halfHeight = 0.5f * float(m_plan.surface.height);
    const auto pixelOf = [&](uint32_t index) {
        const Vec2 clip = onScreen[index];
        return Vec2{(clip.x + 1) * halfWidth, (clip.y + 1) * halfHeight};
    };
    // A cell counts as covered where its corners, and half a pixel round them, lie inside one triangle, or inside the
    // convex quad that it makes with the next one, as a flat face's two do: then so do the middles of all its pixels,
    // whatever the device's rounding.
    constexpr float MARGIN = 0.5f;
    const auto small = [](float low, float high) { return !(high - low >= HIDING_CELL + 2 * MARGIN); };
    // Notes the triangle that begins at `first`, or the quad of it and the next, and returns where the next to note
    // begins.
    const auto note = [&](size_t first) {
        uint32_t corners[4] = {indices[first], indices[first + 1], indices[first + 2]};
        if (!large) {
            // Most triangles are too small to cover a cell, and so is the quad of two such, whose diagonal they span.
            const Vec2 a = pixelOf(corners[0]), b = pixelOf(corners[1]), c = pixelOf(corners[2]);
            if (small(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x})) ||
                small(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y})))
                return first + 3;
        }
        int count = 3;
        if (first + 5 < indices.size()) {
            // The next triangle shares an edge: the quad runs round the far corner of each.
            const uint32_t* next = &indices[first + 3];
            for (int edge = 0; edge < 3 && count == 3; ++edge) {
                const uint32_t u = corners[edge], v = corners[(edge + 1) % 3], p = corners[(edge + 2) % 3];
                for (int other = 0; other < 3; ++other)
                    if (next[other] == v && next[(other + 1) % 3] == u) {
                        const uint32_t q = next[(other + 2) % 3];
                        corners[0] = p, corners[1] = u, corners[2] = q, corners[3] = v;
                        count = 4;
                        break;
                    }
            }
        }
        Vec2 at[4];
        float farthest = -INFINITY;
        // Where the corners go and how far the farthest lies, and whether the polygon is one that the cells take:
        // within the view's depths, since the device cuts off what lies nearer or farther and fills nothing there, and
        // convex, each edge turning the same way.
        const auto place = [&]<int COUNT>(std::integral_constant<int, COUNT>) {
            bool usable = true;
            for (int corner = 0; corner < COUNT; ++corner) {
                at[corner] = pixelOf(corners[corner]);
                const float depth = depthOf(corners[corner]);
                farthest = std::max(farthest, depth);
                usable &= std::isfinite(at[corner].x + at[corner].y) && depth >= -1 && depth <= 1;
            }
            if (!usable)
                return false;
            bool turns[COUNT];
            for (int corner = 0; corner < COUNT; ++corner) {
                const Vec2 a = at[corner], b = at[(corner + 1) % COUNT], c = at[(corner + 2) % COUNT];
                const float bend = Vec2::Cross(b - a, c - b);
                if (bend == 0)
                    return false;
                turns[corner] = bend > 0;
            }
            for (int corner = 1; corner < COUNT; ++corner)
                usable &= turns[corner] == turns[0];
            return usable;
        };
        bool usable = count == 4 ? place(std::integral_constant<int, 4>{}) : place(std::integral_constant<int, 3>{});
        if (count == 4) {
            if (!usable) {
                // Not convex: the triangle alone.
                count = 3;
                corners[1] = indices[first + 1], corners[2] = indices[first + 2], corners[0] = indices[first];
                for (int corner = 0; corner < 3; ++corner)
                    at[corner] = pixelOf(corners[corner]);
                const float depths[] = {depthOf(corners[0]), depthOf(corners[1]), depthOf(corners[2])};
                farthest = std::max({depths[0], depths[1], depths[2]});
                const float area = Vec2::Cross(at[1] - at[0], at[2] - at[0]);
                usable = area != 0 && std::isfinite(at[0].x + at[0].y + at[1].x + at[1].y + at[2].x + at[2].y) &&
                         std::min({depths[0], depths[1], depths[2]}) >= -1 && farthest <= 1;
            } else {
                first += 3;
            }
        }
        if (!usable || !std::isfinite(farthest))
            return first + 3;
        m_anyHiding |=
            NoteConvexCells(m_hiding.data(), m_hidingColumns, m_hidingRows, std::span(at, size_t(count)), farthest);
        return first + 3;
    };
    if (large) {
        // Only these can be large enough: the others are passed over as above, and no quad begins with one of them.
        size_t next = 0;
        for (const uint32_t first : *large)
            if (first >= next)
                next = note(first);
    } else {
        for (size_t first = 0; first + 2 < indices.size();)
            first = note(first);
    }
}

bool Recorder::IsHidden(PixelRect area, float nearest) const {
    if (!m_anyHiding || area.Empty())
        return false;
    const int fromColumn = area.x / HIDING_CELL, toColumn = (area.Right() - 1) / HIDING_CELL;
    const int fromRow = area.y / HIDING_CELL, toRow = (area.Top() - 1) / HIDING_CELL;
    // Depths near the far plane differ little, so a thing must lie clearly behind.
    const float behind = nearest - 1e-6f;
    // Four cells of a row at a time; from a group that holds one not noted nearer, the cells are looked at one by one.
    const Four behindFour = AllFour(behind);
    for (int row = fromRow; row <= toRow; ++row) {
        const float* cells = m_hiding.data() + size_t(row * m_hidingColumns);
        int column = fromColumn;
        for (; column + 3 <= toColumn; column += 4) {
            Four four;
            std::memcpy(&four, cells + column, sizeof four);
            if (!AllOf(four < behindFour))
                return IsHiddenFrom(area, behind, row, column);
        }
        for (; column <= toColumn; ++column)
            if (!(cells[column] < behind))
                return IsHiddenFrom(area, behind, row, column);
    }
    return true;
}

bool Recorder::IsHiddenFrom(PixelRect area, float behind, int row, int column) const {
    // A cell along the area's edge need be hidden only where the area holds its pixels.
    const int fromColumn = area.x / HIDING_CELL, toColumn = (area.Right() - 1) / HIDING_CELL;
    const int toRow = (area.Top() - 1) / HIDING_CELL, right = area.Right() - 1, top = area.Top() - 1;
    for (; row <= toRow; ++row, column = fromColumn)
        for (; column <= toColumn; ++column) {
            const size_t cell = size_t(row * m_hidingColumns + column);
            if (!(m_hiding[cell] < behind) && (m_partlyCovered.empty() || !m_coveredPixels[cell] ||
                                               !ArePixelsHidden(column, row, area.x, right, area.y, top, behind)))
                return false;
        }
    return true;
}

PartlyCovered Recorder::Parts() {
    // Only a picture in perspective with outlines needs them.
    if (m_coveredPixels.size() != m_hiding.size()) {
        m_coveredPixels.assign(m_hiding.size(), 0);
        // A cell's depth is set as its first pixels are covered.
        m_coveredDepths = std::make_unique_for_overwrite<float[]>(m_hiding.size());
    }
    return {m_coveredPixels.data(), m_coveredDepths.get(), &m_partlyCovered};
}

bool Recorder::ArePixelsHidden(int column, int row, int fromX, int toX, int fromY, int toY, float behind) const {
    const size_t cell = size_t(row * m_hidingColumns + column);
    const int left = column * HIDING_CELL, bottom = row * HIDING_CELL;
    const int x0 = std::max(fromX, left), x1 = std::min(toX, left + HIDING_CELL - 1);
    const int y0 = std::max(fromY, bottom), y1 = std::min(toY, bottom + HIDING_CELL - 1);
    if (x0 > x1 || y0 > y1)
        return true;
    const uint16_t across = uint16_t(((1u << (x1 - x0 + 1)) - 1) << (x0 - left));
    // The rows from y0 to y1 of the cell's pixels.
    const uint32_t rows = (1u << (HIDING_CELL * (y1 - bottom + 1))) - (1u << (HIDING_CELL * (y0 - bottom)));
    const uint16_t needed = uint16_t(across * 0x1111u & rows);
    return (m_coveredPixels[cell] & needed) == needed && m_coveredDepths[cell] < behind;
}

void Recorder::HoldsBall(const Bounds& box, Vec3 center, float radius) {
    if (!m_addedHiding || m_writing || !(radius > 0))
        return;
    // The whole shape lies beyond the near plane, so the eye is outside it and the device cuts none of it off: the
    // ray through a pixel that sees the ball meets one of the faces that look at the eye before the ball, and nearer.
    const Vec3 low = box.Min(), high = box.Max();
    const Vec3 ballLow = Vec3::Max(low, center - Vec3{radius, radius, radius}),
               ballHigh = Vec3::Min(high, center + Vec3{radius, radius, radius});
    const BoxCorners shape(m_localToClip, low, high), ball(m_localToClip, ballLow, ballHigh);
    const auto inFront = [](const BoxCorners& box) {
        const auto side = [&](int at) { return box.w[at] > 0 && box.z[at] + box.w[at] > AllFour(1e-5f) * box.w[at]; };
        return BoxCorners::Every(side(0), side(1));
    };
    if (!inFront(shape) || !inFront(ball))
        return;
    // The box round the ball, where it is in the shape's box, holds the pixels that see the ball.
    const Four acrossLow = ball.x[0] / ball.w[0], acrossHigh = ball.x[1] / ball.w[1];
    const Four upLow = ball.y[0] / ball.w[0], upHigh = ball.y[1] / ball.w[1];
    const float lowX = LeastOf(Least(acrossLow, acrossHigh)), highX = MostOf(Most(acrossLow, acrossHigh));
    float lowY = LeastOf(Least(upLow, upHigh)), highY = MostOf(Most(upLow, upHigh));
    const float halfWidth = 0.5f * float(m_plan.surface.width), halfHeight = 0.5f * float(m_plan.surface.height);
    lowY = (lowY + 1) * halfHeight, highY = (highY + 1) * halfHeight;
    if (!((highX - lowX) * halfWidth >= HIDING_CELL + 1 && highY - lowY >= HIDING_CELL + 1))
        return;

    // How far the faces seen in front of the ball may lie, at most: no farther than where each ray enters the ball,
    // a point of it whose way out from the middle turns from the ray. Along one unit of that way, the depth grows
    // by at most the sine of the angle between the ray and the way depth grows, times how fast it grows.
    const Mat4& m = m_localToClip;
    const auto row = [&](int index) { return Vec3{m.At(index, 0), m.At(index, 1), m.At(index, 2)}; };
    const Vec3 toX = row(0), toY = row(1), toZ = row(2), toW = row(3);
    const Vec4 middle = ToClip(m, center);
    const auto sine = [](Vec3 a, Vec3 b, float widening) {
        const float cosine = Vec3::Dot(a, b) / (a.Length() * b.Length());
        const float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f)) + widening;
        return angle >= 0.5f * Math::PI || !std::isfinite(angle) ? 1.0f : std::sin(angle);
    };
    const float wGrowth = toW.Length(), wLeast = middle.w - radius * wGrowth;
    if (!(wLeast > 0))
        return;
    float depth;
    if (wGrowth > 1e-6f * toZ.Length()) {
        // In perspective the rays leave the eye, where x, y and w are 0, and depth is z over w, where z grows as w
        // does but for a rounding: it is taken as exact through the middle, and what is left over added.
        const Vec3 across = Vec3::Cross(toY, toW), up = Vec3::Cross(toW, toX), ahead = Vec3::Cross(toX, toY);
        const float volume = Vec3::Dot(toX, across);
        if (!(std::abs(volume) > 0))
            return;
        const Vec3 eye = (across * -m.m[12] + up * -m.m[13] + ahead * -m.m[15]) / volume;
        const Vec3 toBall = center - eye;
        const float distance = toBall.Length();
        if (!(distance > radius))
            return;
        const float most = middle.w + radius * wGrowth * sine(toBall, toW, std::asin(radius / distance));
        const float rate = Vec3::Dot(toZ, toW) / (wGrowth * wGrowth);
        const float leftOver = (toZ - toW * rate).Length() * radius;
        const auto depthAt = [&](float w) { return rate + (middle.z - rate * middle.w) / w; };
        depth = std::max(depthAt(most), depthAt(wLeast)) + leftOver / wLeast;
    } else {
        // Seen square on, the rays run one way, along which x and y do not change.
        const Vec3 along = Vec3::Cross(toX, toY) * (Vec3::Dot(Vec3::Cross(toX, toY), toZ) < 0 ? -1.0f : 1.0f);
        const float most = middle.z + radius * toZ.Length() * sine(along, toZ, 0);
        depth = std::max(most / wLeast, most / (middle.w + radius * wGrowth));
    }
    if (!(depth < 1))
        return;
    NoteBall(center, radius, depth, lowY, highY);
}

void Recorder::NoteBall(Vec3 center, float radius, float depth, float lowY, float highY) {
    constexpr float MARGIN = 0.5f;
    const int fromRow = CeilWithin((lowY + MARGIN) / HIDING_CELL, 0, m_hidingRows);
    const int toRow = FloorWithin((highY - MARGIN) / HIDING_CELL, 0, m_hidingRows);
    if (fromRow >= toRow)
        return;
    const BallOnScreen ball(m_localToClip, center, radius, m_plan.surface.width, m_plan.surface.height);
    const auto across = [&](float pixelY) { return ball.Across(pixelY); };
    m_anyHiding |= NoteCoveredCells(m_hiding.data(), m_hidingColumns, fromRow, toRow, MARGIN, across, depth);
}

void Recorder::CoversOutline(const Bounds& box, Vec3 center, float radius, std::span<const Vec3> points) {
    if (!m_addedHiding || m_writing || (points.size() < 3 && !(radius > 0)))
        return;
    // The whole box lies in front of the eye and within the view's depths, so the device cuts nothing of the faces
    // off, and a ray into the shape leaves it through one of them no farther than the box's farthest corner.
    const Vec3 low = box.Min(), high = box.Max();
    float farthest = -INFINITY, left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = ToClip(
            m_localToClip, {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z});
        if (!(clip.w > 0 && clip.z > -clip.w && clip.z < clip.w))
            return;
        farthest = std::max(farthest, clip.z / clip.w);
        left = std::min(left, clip.x / clip.w), right = std::max(right, clip.x / clip.w);
        bottom = std::min(bottom, clip.y / clip.w), top = std::max(top, clip.y / clip.w);
    }
    // What spans less than 32 pixels round its box either way covers few cells, which seldom hide anything: it is
    // passed over, as a hull that small is sent whole.
    constexpr float MARGIN = 0.5f, LEAST = 32;
    const float halfWidth = 0.5f * float(m_plan.surface.width), halfHeight = 0.5f * float(m_plan.surface.height);
    if (!(farthest < 1) || !((right - left) * halfWidth >= LEAST) || !((top - bottom) * halfHeight >= LEAST))
        return;
    if (radius > 0) {
        const BallOnScreen ball(m_localToClip, center, radius, m_plan.surface.width, m_plan.surface.height);
        Vec2 lowest, highest;
        if (ball.Extremes(1, lowest, highest)) {
            const int fromRow = CeilWithin((lowest.y + MARGIN) / HIDING_CELL, 0, m_hidingRows);
            const int toRow = FloorWithin((highest.y - MARGIN) / HIDING_CELL, 0, m_hidingRows);
            const auto across = [&](float pixelY) { return ball.Across(pixelY); };
            m_anyHiding |= NoteCoveredCells<true>(m_hiding.data(), m_hidingColumns, fromRow, toRow, MARGIN, across,
                                                  farthest, Parts());
        }
    }
    if (points.size() < 3)
        return;
    m_outline.clear();
    const ClipPlacer toClip(m_localToClip);
    for (const Vec3 point : points) {
        const Vec4 clip = toClip(point);
        const Vec2 at{(clip.x / clip.w + 1) * halfWidth, (clip.y / clip.w + 1) * halfHeight};
        if (!std::isfinite(at.x + at.y))
            return;
        m_outline.push_back(at);
    }
    NoteOutline(farthest, true);
}

void Recorder::HoldsCorners(const Bounds& box, std::span<const Vec3> corners) {
    if (!m_addedHiding || m_writing || corners.size() < 3)
        return;
    // The whole shape lies in front of the eye and within the view's depths, so the eye is outside it and the device
    // cuts none of its faces off: the ray through a pixel within the outline of some of its corners passes through
    // their hull, which the shape holds, and so meets one of the faces that look at the eye before that, and nearer.
    const BoxCorners shape(m_localToClip, box.Min(), box.Max());
    const auto within = [&](int at) {
        const Four z = shape.z[at], w = shape.w[at], margin = AllFour(1e-5f) * w;
        return w > 0 && z + w > margin && w - z > margin;
    };
    if (!BoxCorners::Every(within(0), within(1)))
        return;
    const float halfWidth = 0.5f * float(m_plan.surface.width), halfHeight = 0.5f * float(m_plan.surface.height);
    const Four acrossLow = shape.x[0] / shape.w[0], acrossHigh = shape.x[1] / shape.w[1];
    const Four upLow = shape.y[0] / shape.w[0], upHigh = shape.y[1] / shape.w[1];
    const float wide = (MostOf(Most(acrossLow, acrossHigh)) - LeastOf(Least(acrossLow, acrossHigh))) * halfWidth;
    const float high = (MostOf(Most(upLow, upHigh)) - LeastOf(Least(upLow, upHigh))) * halfHeight;
    // What spans less than 128 pixels round its box either way has an outline close to the ball that it holds, and
    // the cells along its edge that the ball leaves are few: finding them would cost the planning, which takes longer
    // than the device's set-up of a large frame, more than the device gains by what they leave out.
    constexpr float LEAST = 128;
    if (!(wide >= LEAST) || !(high >= LEAST))
        return;
    m_corners.clear();
    const ClipPlacer toClip(m_localToClip);
    float nearest = INFINITY, farthest = -INFINITY;
    for (const Vec3 corner : corners) {
        const Vec4 clip = toClip(corner);
        m_corners.push_back(
            {(clip.x / clip.w + 1) * halfWidth, (clip.y / clip.w + 1) * halfHeight, clip.z / clip.w, clip.w});
        nearest = std::min(nearest, clip.w), farthest = std::max(farthest, clip.w);
    }
    // The nearer half of them first, at the depth of the farthest of those, and then all of them: the faces nearest
    // the eye, a vehicle's back and the rounded edges round it, hide what lies under and beyond them at the depth of
    // their own corners rather than of the shape's far end.
    const float half = 0.5f * (nearest + farthest);
    for (const bool nearer : {true, false}) {
        m_outline.clear();
        float depth = -INFINITY;
        for (const Vec4& corner : m_corners)
            if (!nearer || corner.w <= half) {
                m_outline.push_back({corner.x, corner.y});
                depth = std::max(depth, corner.z);
            }
        if ((!nearer || m_outline.size() < m_corners.size()) && depth < 1)
            NoteOutline(depth);
    }
}

void Recorder::NoteOutline(float depth, bool partly) {
    constexpr float MARGIN = 0.5f;
    if (m_outline.size() < 3)
        return;
    // The outline is the convex hull of the points: its lower chain from left to right, then its upper one back,
    // each turning left.
    std::ranges::sort(m_outline, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const size_t count = m_outline.size();
    m_hull.resize(2 * count);
    Vec2* hull = m_hull.data();
    size_t size = 0;
    const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - a) > 0; };
    for (size_t at = 0; at < count; ++at) {
        while (size >= 2 && !turnsLeft(hull[size - 2], hull[size - 1], m_outline[at]))
            --size;
        hull[size++] = m_outline[at];
    }
    for (size_t at = count - 1, lower = size + 1; at-- > 0;) {
        while (size >= lower && !turnsLeft(hull[size - 2], hull[size - 1], m_outline[at]))
            --size;
        hull[size++] = m_outline[at];
    }
    // The last is the first again.
    --size;
    if (size < 3)
        return;
    const float lowX = m_outline.front().x, highX = m_outline.back().x;
    size_t lowest = 0, highest = 0;
    for (size_t at = 1; at < size; ++at) {
        lowest = hull[at].y < hull[lowest].y ? at : lowest;
        highest = hull[at].y > hull[highest].y ? at : highest;
    }
    const float lowY = hull[lowest].y, highY = hull[highest].y;
    if (!(highX - lowX >= HIDING_CELL + 2 * MARGIN) || !(highY - lowY >= HIDING_CELL + 2 * MARGIN))
        return;
    // Its right side runs up from the lowest corner to the highest, turning left, and its left side down again: each
    // as corners rising, walked from where the last line across met it, since the lines come in order but for the
    // margins.
    m_outline.clear();
    for (size_t at = lowest; at != highest; at = at + 1 < size ? at + 1 : 0)
        m_outline.push_back(hull[at]);
    m_outline.push_back(hull[highest]);
    const size_t rightCount = m_outline.size();
    for (size_t at = lowest; at != highest; at = at > 0 ? at - 1 : size - 1)
        m_outline.push_back(hull[at]);
    m_outline.push_back(hull[highest]);
    struct Side {
        const Vec2* corners;
        size_t count, at = 0;
        /// Where the side crosses the line at height y, or NaN below or above it; of a flat piece, the end that
        /// holds less.
        float X(float y, bool left) {
            if (!(y >= corners[0].y && y <= corners[count - 1].y))
                return NAN;
            while (at + 2 < count && corners[at + 1].y < y)
                ++at;
            while (at > 0 && corners[at].y > y)
                --at;
            const Vec2 from = corners[at], to = corners[at + 1];
            if (!(to.y > from.y))
                return left ? std::max(from.x, to.x) : std::min(from.x, to.x);
            return from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
        }
    };
    Side rightSide{m_outline.data(), rightCount},
        leftSide{m_outline.data() + rightCount, m_outline.size() - rightCount};
    const auto across = [&](float y) {
        const float from = leftSide.X(y, true), to = rightSide.X(y, false);
        return std::isnan(from + to) ? std::pair(INFINITY, -INFINITY) : std::pair(from, to);
    };
    const int fromRow = CeilWithin((lowY + MARGIN) / HIDING_CELL, 0, m_hidingRows);
    const int toRow = FloorWithin((highY - MARGIN) / HIDING_CELL, 0, m_hidingRows);
    m_anyHiding |= partly ? NoteCoveredCells<true>(m_hiding.data(), m_hidingColumns, fromRow, toRow, MARGIN, across,
                                                   depth, Parts())
                          : NoteCoveredCells(m_hiding.data(), m_hidingColumns, fromRow, toRow, MARGIN, across, depth);
}

void Recorder::ClearColor(Color color) {
    ClearDepth();
    Fill(m_clips.front(), {.mix = Mix::Replace}, color);
}

void Recorder::ClearDepth() {
    if (m_depthWritten)
        Fill(m_clips.front(), {.mix = Mix::Unseen, .depth = DepthUse::Overwrite}, {});
    m_depthWritten &= m_clips.front() != m_plan.surface;
    ForgetHiding();
}

void Recorder::Add(Drawable& drawable, int part, std::span<SpriteMask* const> masksInScope) {
    m_drawable = &drawable;
    m_masksInScope = masksInScope;
    m_addedHiding = false;
    SetTransform(drawable.OwnerObject().LocalToWorld());
    Guard([&] { drawable.DrawPart(*this, part); });

    while (!m_masks.empty())
        PopMask();
    m_clips.resize(1);
    m_spriteMask.used = false;
}

Ref<Camera> Recorder::CurrentCamera() const {
    return m_camera;
}

void Recorder::SetTransform(const Mat4& localToWorld) {
    m_localToWorld = localToWorld;
    m_localToClip = m_worldToClip * localToWorld;
    const Vec3 x = localToWorld.Column(0), y = localToWorld.Column(1), z = localToWorld.Column(2);
    m_mirrored = Vec3::Dot(Vec3::Cross(x, y), z) < 0;
}

void Recorder::SetViewTransform(const Mat4& viewToWorld, const Mat4& viewToClip) {
    m_localToWorld = viewToWorld;
    m_localToClip = m_toViewport * viewToClip;
    const Vec3 x = viewToWorld.Column(0), y = viewToWorld.Column(1), z = viewToWorld.Column(2);
    m_mirrored = Vec3::Dot(Vec3::Cross(x, y), z) < 0;
}

std::optional<Vec4> Recorder::Viewpoint() const {
    if (!m_camera)
        return std::nullopt;
    const Mat4 toLocal = m_localToWorld.Inverse();
    const SceneObject& eye = m_camera->OwnerObject();
    if (m_camera->orthographic)
        return Vec4(toLocal.TransformVector(-eye.Forward()), 0);
    return Vec4(toLocal.TransformPoint(eye.Position()), 1);
}

bool Recorder::IsOutOfView(const Bounds& local) const {
    PixelRect area;
    float nearest = 0;
    return !PlaceBox(local, area, nearest) || IsHidden(area, nearest);
}

bool Recorder::IsOutOfView(const Bounds& local, Vec3 center, float radius) const {
    PixelRect area;
    float nearest = 0;
    return !PlaceBox(local, area, nearest) || IsHidden(area, nearest) || IsBallHidden(area, nearest, center, radius);
}

bool Recorder::PlaceBox(const Bounds& local, PixelRect& area, float& nearest) const {
    const BoxCorners corners(m_localToClip, local.Min(), local.Max());
    const Four *x = corners.x, *y = corners.y, *z = corners.z, *w = corners.w;
    // Beyond an edge when all eight corners are: x and y within -w to w, and z too, as the device clips.
    const auto allEight = BoxCorners::Every;
    if (allEight(x[0] < -w[0], x[1] < -w[1]) || allEight(x[0] > w[0], x[1] > w[1]) ||
        allEight(y[0] < -w[0], y[1] < -w[1]) || allEight(y[0] > w[0], y[1] > w[1]) ||
        allEight(z[0] < -w[0], z[1] < -w[1]) || allEight(z[0] > w[0], z[1] > w[1]))
        return false;
    // Hidden, too, where what was planned before covers all of it nearer: the depth (z over w) of a box is least at
    // a corner, whether the view is in perspective or not.
    area = {};
    if (!m_anyHiding || m_writing || !allEight(w[0] > 0, w[1] > 0))
        return true;
    const Four acrossLow = x[0] / w[0], acrossHigh = x[1] / w[1], upLow = y[0] / w[0], upHigh = y[1] / w[1];
    const float left = LeastOf(Least(acrossLow, acrossHigh)), right = MostOf(Most(acrossLow, acrossHigh));
    const float bottom = LeastOf(Least(upLow, upHigh)), top = MostOf(Most(upLow, upHigh));
    nearest = LeastOf(Least(z[0] / w[0], z[1] / w[1]));
    const float width = float(m_plan.surface.width), height = float(m_plan.surface.height);
    const auto pixel = [](float clip, float size, float shift) {
        return FloorWithin((std::clamp(clip, -2.0f, 2.0f) + 1) * 0.5f * size + shift, -(1 << 30), 1 << 30);
    };
    // A pixel more all round, for the device's rounding.
    const int x0 = pixel(left, width, -1), y0 = pixel(bottom, height, -1);
    area = m_clips.front().Intersection({x0, y0, pixel(right, width, 2) - x0, pixel(top, height, 2) - y0});
    return true;
}

bool Recorder::IsBallHidden(PixelRect area, float nearest, Vec3 center, float radius) const {
    if (area.Empty() || !(radius > 0))
        return false;
    // What lies within the ball lies no nearer than the ball's nearest point, nor than the box's.
    const double ballNearest = NearestOfBall(m_localToClip, center, radius);
    if (!(ballNearest < 1))
        return false;
    const float behind = std::max(nearest, float(ballNearest)) - 1e-6f;
    const auto hidden = [&](int column, int row) { return m_hiding[size_t(row * m_hidingColumns + column)] < behind; };
    // Where the middle is seen first: most things are not hidden there.
    const Vec4 middle = ToClip(m_localToClip, center);
    // Rounded without the library: beyond a cell off the screen, it is off the screen however far.
    const auto pixel = [](float clip, int size) {
        return FloorWithin((clip + 1) * 0.5f * float(size), -HIDING_CELL, size + HIDING_CELL);
    };
    const int middleColumn = pixel(middle.x / middle.w, m_plan.surface.width) / HIDING_CELL,
              middleRow = pixel(middle.y / middle.w, m_plan.surface.height) / HIDING_CELL;
    const int fromColumn = area.x / HIDING_CELL, toColumn = (area.Right() - 1) / HIDING_CELL;
    const int fromRow = area.y / HIDING_CELL, toRow = (area.Top() - 1) / HIDING_CELL;
    if (middleColumn >= fromColumn && middleColumn <= toColumn && middleRow >= fromRow && middleRow <= toRow &&
        !hidden(middleColumn, middleRow))
        return false;
    const BallOnScreen ball(m_localToClip, center, radius, m_plan.surface.width, m_plan.surface.height);
    Vec2 leftmost, rightmost, lowest, highest;
    if (!ball.Extremes(0, leftmost, rightmost) || !ball.Extremes(1, lowest, highest))
        return false;
    // A pixel's middle within a cell lies within it, so each row of cells, and half a pixel above and below, is
    // looked at whole: its pixels see the ball between the leftmost and the rightmost that its edges do, and the
    // outline's own where it turns within them, since the outline is convex.
    constexpr float MARGIN = 0.5f;
    const int lowestPixel = FloorWithin(lowest.y - MARGIN, -1, m_hidingRows * HIDING_CELL),
              highestPixel = FloorWithin(highest.y + MARGIN, -1, m_hidingRows * HIDING_CELL);
    const int lowRow = FloorWithin((lowest.y - MARGIN) / HIDING_CELL, -1, m_hidingRows),
              highRow = FloorWithin((highest.y + MARGIN) / HIDING_CELL, -1, m_hidingRows);
    for (int row = std::max(fromRow, lowRow); row <= std::min(toRow, highRow); ++row) {
        const float low = float(row * HIDING_CELL) - MARGIN, high = float((row + 1) * HIDING_CELL) + MARGIN;
        if (high < lowest.y || low > highest.y)
            continue;
        float left = INFINITY, right = -INFINITY;
        for (const float y : {low, high}) {
            const auto [from, to] = ball.Across(y);
            if (from <= to)
                left = std::min(left, from), right = std::max(right, to);
        }
        if (leftmost.y >= low && leftmost.y <= high)
            left = std::min(left, leftmost.x);
        if (rightmost.y >= low && rightmost.y <= high)
            right = std::max(right, rightmost.x);
        if (!(left <= right))
            left = leftmost.x, right = rightmost.x;
        const int first = std::max(fromColumn, FloorWithin((left - MARGIN) / HIDING_CELL, -1, m_hidingColumns));
        const int last = std::min(toColumn, FloorWithin((right + MARGIN) / HIDING_CELL, -1, m_hidingColumns));
        // Of a cell along the ball's edge, the pixels whose squares the ball's may reach need be hidden.
        const int fromX = FloorWithin(left - MARGIN, -1, m_hidingColumns * HIDING_CELL),
                  toX = FloorWithin(right + MARGIN, -1, m_hidingColumns * HIDING_CELL);
        for (int column = first; column <= last; ++column)
            if (!hidden(column, row) &&
                (m_partlyCovered.empty() || !m_coveredPixels[size_t(row * m_hidingColumns + column)] ||
                 !ArePixelsHidden(column, row, fromX, toX, lowestPixel, highestPixel, behind)))
                return false;
    }
    return true;
}

float Recorder::PixelsPerUnit(Vec3 center, float radius) const {
    // On the screen x is clip x / w: a step d of local space moves it by (row x - x / w row w) . d / w, which is most
    // along that vector, over the nearest w; x / w is taken at the middle and kept within the view. Off the middle
    // of the view, a shape is so stretched across it.
    const Mat4& m = m_localToClip;
    const auto row = [&](int index) { return Vec3{m.At(index, 0), m.At(index, 1), m.At(index, 2)}; };
    const Vec4 middle = m * Vec4(center, 1);
    const float nearest = middle.w - radius * row(3).Length();
    if (!(nearest > 1e-6f))
        return std::numeric_limits<float>::infinity();
    const float x = std::clamp(middle.x / middle.w, -1.0f, 1.0f), y = std::clamp(middle.y / middle.w, -1.0f, 1.0f);
    const float across = (row(0) - row(3) * x).Length() * 0.5f * float(m_plan.surface.width);
    const float up = (row(1) - row(3) * y).Length() * 0.5f * float(m_plan.surface.height);
    return std::max(across, up) / nearest;
}

bool Recorder::IsCulled(FaceCull cull, const PlanVertex& a, const PlanVertex& b, const PlanVertex& c) const {
    if (cull == FaceCull::None)
        return false;
    // The sign of this determinant tells the turn of the triangle on the screen, even with corners behind the camera.
    const double turn = double(a.x) * (double(b.y) * c.w - double(c.y) * b.w) -
                        double(a.y) * (double(b.x) * c.w - double(c.x) * b.w) +
                        double(a.w) * (double(b.x) * c.y - double(c.x) * b.y);
    const bool front = m_mirrored ? turn > 0 : turn < 0;
    return cull == FaceCull::Back ? !front : front;
}

bool Recorder::IsWithinDepths(Vec3 lowest, Vec3 highest) const {
    // A point within the box is a blend of its corners, and so is where it goes in clip space but for rounding, which
    // for a sum of four terms is far below a hundred-thousandth of their size.
    const float* m = m_localToClip.m;
    const float x = std::max(std::abs(lowest.x), std::abs(highest.x)),
                y = std::max(std::abs(lowest.y), std::abs(highest.y)),
                z = std::max(std::abs(lowest.z), std::abs(highest.z));
    const auto size = [&](int row) {
        return std::abs(m[row]) * x + std::abs(m[row + 4]) * y + std::abs(m[row + 8]) * z + std::abs(m[row + 12]);
    };
    const float margin = 1e-5f * (size(0) + size(1) + size(2) + size(3));
    if (!(margin < 1e30f))
        return false;
    // The corners four at a time, each placed as ToClip places it.
    const BoxCorners corners(m_localToClip, lowest, highest);
    const Four least = AllFour(margin);
    FourTests within[2];
    for (int side = 0; side < 2; ++side) {
        const Four z = corners.z[side], w = corners.w[side];
        within[side] = (w > least) & (z + w > least) & (w - z > least);
    }
    return BoxCorners::Every(within[0], within[1]);
}

bool Recorder::MissesEveryPixel(const Vec2& a, const Vec2& b, const Vec2& c) const {
    // The device fills the pixels whose middles a triangle covers, so one whose bounds hold no pixel's middle fills
    // none: a far model's small triangles. A corner behind the eye (NaN here), or a margin for the device's rounding,
    // keeps it.
    constexpr float MARGIN = 1.0f / 64;
    const float halfWidth = 0.5f * float(m_plan.surface.width), halfHeight = 0.5f * float(m_plan.surface.height);
    const auto misses = [](float p, float q, float r, float half) {
        const float low = (std::min({p, q, r}) + 1) * half - 0.5f - MARGIN;
        const float high = (std::max({p, q, r}) + 1) * half - 0.5f + MARGIN;
        // A pixel or more across always holds a middle.
        return high - low < 1 && std::ceil(low) > std::floor(high);
    };
    if (std::isnan(a.x) || std::isnan(b.x) || std::isnan(c.x))
        return false;
    return misses(a.x, b.x, c.x, halfWidth) || misses(a.y, b.y, c.y, halfHeight);
}

bool Recorder::IsTriangleHidden(const PlanVertex& a, const PlanVertex& b, const PlanVertex& c) const {
    if (!(a.w > 0 && b.w > 0 && c.w > 0))
        return false;
    const float halfWidth = 0.5f * float(m_plan.surface.width), halfHeight = 0.5f * float(m_plan.surface.height);
    const float xs[] = {a.x / a.w, b.x / b.w, c.x / c.w}, ys[] = {a.y / a.w, b.y / b.w, c.y / c.w};
    const float nearest = std::min({a.z / a.w, b.z / b.w, c.z / c.w});
    // The pixels round those whose middles it may cover, as a box is placed.
    const auto pixel = [](float at) { return FloorWithin(at, -(1 << 30), 1 << 30); };
    const int x0 = pixel((std::min({xs[0], xs[1], xs[2]}) + 1) * halfWidth - 1),
              y0 = pixel((std::min({ys[0], ys[1], ys[2]}) + 1) * halfHeight - 1);
    const int x1 = pixel((std::max({xs[0], xs[1], xs[2]}) + 1) * halfWidth + 2),
              y1 = pixel((std::max({ys[0], ys[1], ys[2]}) + 1) * halfHeight + 2);
    const PixelRect area = m_clips.front().Intersection({x0, y0, x1 - x0, y1 - y0});
    return !area.Empty() && IsHidden(area, nearest);
}

PlanVertex Recorder::Project(const Vertex& vertex, BlendMode blend) const {
    const Vec4 clip = ToClip(m_localToClip, vertex.position);
    return Colored({clip.x, clip.y, clip.z, clip.w, vertex.uv.x, vertex.uv.y}, vertex.color, blend);
}

void Recorder::Triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices) {
    indices = indices.first(indices.size() / 3 * 3);
    for (int index : indices)
        if (size_t(index) >= vertices.size())
            throw Error(Format("A triangle names vertex {} of {}", index, vertices.size()));
    const bool invisible = std::ranges::none_of(vertices, [](const Vertex& vertex) { return vertex.color.a > 0; });
    if (indices.empty() || invisible || !IsUsable(paint.texture, m_target) || !IsUsable(paint.alphaMap, m_target))
        return;

    Piece piece = BeginPiece();
    SetUp(piece, paint);
    m_depthWritten |= !m_writing && paint.solid;

    constexpr float SLACK = 1e-4f;
    bool opaqueColors = true;
    for (const Vertex& vertex : vertices) {
        PlanVertex& added = m_plan.vertices.emplace_back(Project(vertex, paint.blend));
        if (!paint.texture && !paint.alphaMap)
            added.u = added.v = 0.5f;
        opaqueColors &= added.alpha == 255;
        piece.withinEdges &= std::min(added.u, added.v) >= -SLACK && std::max(added.u, added.v) <= 1 + SLACK;
    }
    if (!m_writing && paint.solid) {
        // Holes in a solid picture hide nothing. Where it has none, neither blending nor the test is needed, and a
        // software driver then skips what lies behind what it has drawn already.
        const bool plain = opaqueColors && !paint.texture && !paint.alphaMap && paint.blend == BlendMode::Alpha;
        piece.state.cutoff = plain ? 0 : 1.0f / 255;
        if (plain)
            piece.state.mix = Mix::Replace;
    }
    const PlanVertex* added = &m_plan.vertices[piece.firstVertex];
    // Each vertex is divided by its w once, however many triangles share it.
    m_onScreen.resize(vertices.size());
    for (size_t index = 0; index < vertices.size(); ++index) {
        const PlanVertex& vertex = added[index];
        m_onScreen[index] = vertex.w > 0 ? Vec2{vertex.x / vertex.w, vertex.y / vertex.w} : Vec2{NAN, NAN};
    }
    // What lies behind all else, the sky, is left out a triangle at a time where the cells of what was planned before
    // are noted nearer wherever the device may fill it, as under the ground and the road: it would fail the depth test
    // there, and each of its triangles spans much of the screen.
    const bool behindAll = m_background && m_anyHiding && !m_writing && paint.solid;
    // Which of them are left out so hangs on what lies before them, which changes as the camera moves where the sky's
    // pixels do not: so the sky is known by all of its triangles. A triangle left out gives no pixel, whatever it is.
    uint64_t wholeDigest = 0;
    // The view is filled where every triangle is drawn as it lies: plain, opaque, unclipped, unmasked and turned
    // either way.
    const bool fillsView = m_fillsView && !m_writing && paint.solid && piece.state.mix == Mix::Replace &&
                           paint.cull == FaceCull::None && m_clips.size() == 1 && m_masks.empty() && !m_spriteMask.used;
    if (m_background) {
        const PixelRect reach = MeasureBounds(std::span(added, vertices.size()), m_plan.surface);
        const int facts[] = {reach.x, reach.y, reach.width, reach.height};
        for (const int fact : facts)
            wholeDigest = (std::rotl(wholeDigest, 29) ^ uint32_t(fact)) * 0x9E3779B97F4A7C15;
        for (const int index : indices)
            wholeDigest = (std::rotl(wholeDigest, 29) ^ DigestVertex(added[index])) * 0x9E3779B97F4A7C15;
        // Never 0, which tells a piece known by its triangles sent.
        wholeDigest |= 1;
    }
    for (size_t first = 0; first < indices.size(); first += 3) {
        const int a = indices[first], b = indices[first + 1], c = indices[first + 2];
        if (!IsCulled(paint.cull, added[a], added[b], added[c]) &&
            !MissesEveryPixel(m_onScreen[size_t(a)], m_onScreen[size_t(b)], m_onScreen[size_t(c)]) &&
            !(behindAll && IsTriangleHidden(added[a], added[b], added[c]))) {
            m_plan.indices.push_back(uint32_t(a));
            m_plan.indices.push_back(uint32_t(b));
            m_plan.indices.push_back(uint32_t(c));
        }
    }
    if (m_plan.indices.size() == piece.firstIndex) {
        m_plan.vertices.resize(piece.firstVertex);
        return;
    }
    KeepUsedVertices(piece);
    const size_t pieces = m_plan.pieces.size();
    piece.wholeDigest = wholeDigest;
    if (fillsView)
        piece.fills = m_viewInside;
    Commit(piece, opaqueColors);
    if (m_plan.pieces.size() > pieces && !m_background && Hides(m_plan.pieces.back())) {
        m_addedHiding = true;
        const Piece& committed = m_plan.pieces.back();
        const PlanVertex* kept = &m_plan.vertices[committed.firstVertex];
        m_onScreen.resize(committed.vertexCount);
        for (uint32_t index = 0; index < committed.vertexCount; ++index)
            m_onScreen[index] =
                kept[index].w > 0 ? Vec2{kept[index].x / kept[index].w, kept[index].y / kept[index].w} : Vec2{NAN, NAN};
        NoteHiding(committed, std::span(m_plan.indices).subspan(committed.firstIndex, committed.indexCount), m_onScreen,
                   [&](uint32_t index) { return kept[index].z / kept[index].w; });
    }
}

void Recorder::Background(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices,
                          bool fillsView) {
    m_background = true;
    m_fillsView = fillsView;
    try {
        Triangles(paint, vertices, indices);
    } catch (...) {
        m_background = m_fillsView = false;
        throw;
    }
    m_background = m_fillsView = false;
}

void Recorder::SetUp(Piece& piece, const Paint& paint) const {
    piece.texture = paint.texture;
    piece.alphaMap = paint.alphaMap;
    piece.state.invertAlphaMap = paint.alphaMap && paint.invertAlphaMap;
    if (m_writing) {
        piece.state.mix = Mix::Unseen;
        piece.state.cutoff = m_writing->cutoff;
        piece.state.stencilWritten = piece.state.stencilValue = m_writing->bit;
    } else {
        piece.state.mix = paint.blend == BlendMode::Multiply ? Mix::Multiply : Mix::Over;
        piece.state.depth = paint.solid ? DepthUse::TestAndWrite : m_depthWritten ? DepthUse::Test : DepthUse::None;
    }
}

void Recorder::KeptTriangles(const Paint& paint, const std::shared_ptr<const KeptVertices>& kept,
                             std::span<const int> indices) {
    const std::vector<Vertex>& vertices = kept->Vertices();
    // The device keeps plain colours only, which need no place on a page of textures; what goes into a mask, or is
    // seen without a camera, is planned as usual.
    const std::optional<Vec4> eye = paint.cull == FaceCull::None ? std::nullopt : Viewpoint();
    if (m_writing || paint.texture || paint.alphaMap || (paint.cull != FaceCull::None && !eye)) {
        TriangleSet drawn;
        kept->Cut(indices, drawn);
        Triangles(paint, drawn.vertices, drawn.indices);
        return;
    }
    indices = indices.first(indices.size() / 3 * 3);
    // As unsigned, a negative index is past every vertex. Looked at many at once.
    const uint32_t count = uint32_t(std::min(vertices.size(), size_t(UINT32_MAX)));
    uint32_t past = 0;
    for (const int index : indices)
        past |= uint32_t(uint32_t(index) >= count);
    if (past)
        for (int index : indices)
            if (size_t(index) >= vertices.size())
                throw Error(Format("A triangle names vertex {} of {}", index, vertices.size()));
    if (indices.empty() || kept->Invisible())
        return;

    Piece piece = BeginPiece();
    SetUp(piece, paint);
    if (paint.solid) {
        const bool plain = kept->Opaque() && paint.blend == BlendMode::Alpha;
        piece.state.cutoff = plain ? 0 : 1.0f / 255;
        if (plain)
            piece.state.mix = Mix::Replace;
    }
    // Faces are left out as the device would leave them out: by how they turn as seen from the eye. Each vertex that
    // a triangle names is placed on the screen once, as the device would place it, to leave out a triangle that
    // covers no pixel's middle. The piece is known by the stamp of the vertices and how they are placed and seen;
    // where no plan has shown them yet, also by what each would be if handed over anew, so that it is the same as one
    // of the same triangles handed over, which a model is at its first drawing after a change.
    const Vec3 from = eye ? Vec3{eye->x, eye->y, eye->z} : Vec3{};
    const bool point = eye && eye->w != 0;
    // Lit vertices have a colour for each tone, of which the device picks one at each pixel by where the facing lies
    // among the edges.
    const uint32_t* colours = kept->Colours().data();
    const KeyTones* tones = kept->Tones();
    const size_t each = kept->ColoursEach();
    if (m_placedAt.size() < vertices.size()) {
        m_placedAt.resize(vertices.size(), 0);
        m_digestedAt.resize(vertices.size(), 0);
        m_clip.resize(vertices.size());
        m_facts.resize(vertices.size());
        m_depthOf.resize(vertices.size());
        m_digests.resize(vertices.size());
    }
    if (m_onScreen.size() < vertices.size())
        m_onScreen.resize(vertices.size());
    if (++m_placing == 0) {
        std::ranges::fill(m_placedAt, 0);
        std::ranges::fill(m_digestedAt, 0);
        m_placing = 1;
    }
    const ClipPlacer toClip(m_localToClip);
    const Vertex* corners = vertices.data();
    uint32_t* placedAt = m_placedAt.data();
    Vec4* clips = m_clip.data();
    Vec2* onScreen = m_onScreen.data();
    uint8_t* facts = m_facts.data();
    float* depthOf = m_depthOf.data();
    const uint32_t placing = m_placing;
    // The device fills the pixels whose middles a triangle covers, so one whose bounds hold no pixel's middle fills
    // none: a far model's small triangles, and those that lie wholly beyond an edge of the view, where nothing is
    // written. A corner behind the eye (NaN here), or a margin for the device's rounding, keeps it. These are the tests
    // of MissesEveryPixel with the view's edges, and of NoteHiding for a triangle too small to hide a cell.
    constexpr float MARGIN = 1.0f / 64, HIDING_MARGIN = 0.5f;
    const float halfWidth = 0.5f * float(m_plan.surface.width), halfHeight = 0.5f * float(m_plan.surface.height);
    // Both ways at once, x and y: whether no pixel's middle, a whole number, lies from `lowest` to `highest`. Beyond
    // 2^23 every number is whole.
    const auto misses = [](Two lowest, Two highest) __attribute__((always_inline)) {
        const Two low = lowest - 0.5f - MARGIN, high = highest - 0.5f + MARGIN;
        const TwoTests near = (high - low < 1.0f) & (high < 8388608.0f) & (high > -8388608.0f);
        // Only where the number is near enough to turn whole as it is.
        const Two within = near ? high : Two{0, 0};
        Two below = __builtin_convertvector(__builtin_convertvector(within, TwoTests), Two);
        below -= below > within ? Two{1, 1} : Two{0, 0};
        return AnyOf(near & (below < low));
    };
    const auto large = [](Two low, Two high) { return AllOf(high - low >= HIDING_CELL + 2 * HIDING_MARGIN); };

    const auto sameColours = [&](int a, int b) {
        const uint32_t *first = colours + size_t(a) * each, *second = colours + size_t(b) * each;
        for (size_t tone = 0; tone < each; ++tone)
            if (first[tone] != second[tone])
                return false;
        return true;
    };
    const bool oneColour = kept->OneColour();
    bool flat = true;
    uint8_t anyFacts = 0, everyFacts = 0xff;
    // Of the triangles sent, left and bottom, and right and top.
    Two lowest{INFINITY, INFINITY}, highest{-INFINITY, -INFINITY};
    m_large.clear();
    // Written apart first, so that the plan grows by the triangles sent alone.
    if (m_sent.size() < indices.size())
        m_sent.resize(indices.size());
    uint32_t* const shownFrom = m_sent.data();
    uint32_t* written = shownFrom;
    if (m_sentBoxes.size() < indices.size() / 3)
        m_sentBoxes.resize(indices.size() / 3);
    TriangleBox* boxed = m_sentBoxes.data();
    // Round the pixels whose middles a triangle may cover, with a pixel more each way for the device's rounding; one
    // with a corner behind the eye may reach anywhere.
    const TriangleBox anywhere{0, 0, int16_t(std::min(m_plan.surface.width, int(INT16_MAX))),
                               int16_t(std::min(m_plan.surface.height, int(INT16_MAX)))};
    const auto boxOf = [](Two from, Two to) __attribute__((always_inline)) {
        // Held from -2 on and moved by 2, so that cutting off the fraction takes each down: the floor less 1 for the
        // first two, and the floor and 2 more for the others.
        const Four corners = __builtin_shufflevector(from, to, 0, 1, 2, 3);
        const Four held = Most(Least(corners, AllFour(32000.0f)), AllFour(-2.0f)) + 2.0f;
        const FourTests whole = __builtin_convertvector(held, FourTests) - FourTests{3, 3, 0, 0};
        return TriangleBox{int16_t(whole[0]), int16_t(whole[1]), int16_t(whole[2]), int16_t(whole[3])};
    };
    // Where the vertices lie well in front of the eye and within the view's depths, none needs the tests for what
    // does not.
    // Where the paint asks for it, anything hides and the piece is tested for depth, each triangle is tested as a
    // section's box is: left out where the cells of the pixels whose middles the device may fill, and a pixel round
    // them, are noted nearer than its nearest corner. A triangle with a corner in a cell that is not noted nearer than
    // that corner, and none of whose pixels are covered in part, is not hidden, so each corner's cell is looked at once
    // for all the triangles round it.
    const bool eachHidden = paint.eachHidden && m_anyHiding && !m_writing && piece.state.depth != DepthUse::None;
    const PixelRect viewport = m_clips.front();
    // The middles of the view's pixels, from the first to the last, with the same margin.
    const Two firstMiddle{float(viewport.x) + 0.5f - MARGIN, float(viewport.y) + 0.5f - MARGIN};
    const Two lastMiddle{float(viewport.Right()) - 0.5f + MARGIN, float(viewport.Top()) - 0.5f + MARGIN};
    const Two half{halfWidth, halfHeight};
    const auto depthOfVertex = [&](const Vec4& clip, Vec2 at) __attribute__((always_inline)) {
        const float depth = clip.z / clip.w, x = (at.x + 1) * halfWidth, y = (at.y + 1) * halfHeight;
        if (!(x >= float(viewport.x) && x < float(viewport.Right()) && y >= float(viewport.y) &&
              y < float(viewport.Top())))
            return depth;
        // The view lies within the surface, so neither is below 0.
        const size_t cell =
            size_t(uint32_t(int(y)) / HIDING_CELL * uint32_t(m_hidingColumns) + uint32_t(int(x)) / HIDING_CELL);
        const bool open = !(m_hiding[cell] < depth - 1e-6f) && (m_partlyCovered.empty() || !m_coveredPixels[cell]);
        return open ? -INFINITY : depth;
    };
    // A triangle with a corner behind the eye is bounded by what of it lies beyond the near plane.
    BoundsMeasure measure;
    const auto planAll = [&](auto withinDepths, auto testEach) {
        const auto place = [&](size_t index) __attribute__((always_inline)) {
            if (placedAt[index] == placing)
                return;
            placedAt[index] = placing;
            const Vec4 clip = clips[index] = toClip(corners[index].position);
            if constexpr (withinDepths) {
                onScreen[index] = Vec2{clip.x / clip.w, clip.y / clip.w};
            } else {
                onScreen[index] = clip.w > 0 ? Vec2{clip.x / clip.w, clip.y / clip.w} : Vec2{NAN, NAN};
                facts[index] = BoundsMeasure::FactsOf(clip);
            }
            if constexpr (testEach)
                if (clip.w > 0)
                    depthOf[index] = depthOfVertex(clip, onScreen[index]);
        };
        for (size_t first = 0; first < indices.size(); first += 3) {
            const int a = indices[first], b = indices[first + 1], c = indices[first + 2];
            if (eye) {
                const Vec3 at = corners[size_t(a)].position;
                const Vec3 normal = Vec3::Cross(corners[size_t(b)].position - at, corners[size_t(c)].position - at);
                const bool front = Vec3::Dot(normal, point ? from - at : from) > 0;
                if (front != (paint.cull == FaceCull::Back))
                    continue;
            }
            place(size_t(a));
            place(size_t(b));
            place(size_t(c));
            Two p, q, r;
            std::memcpy(&p, &onScreen[a], sizeof p);
            std::memcpy(&q, &onScreen[b], sizeof q);
            std::memcpy(&r, &onScreen[c], sizeof r);
            const Two low = Least(Least(p, q), r), high = Most(Most(p, q), r);
            const bool behind = !withinDepths && (std::isnan(p[0]) || std::isnan(q[0]) || std::isnan(r[0]));
            // On the screen in pixels, as the device places them.
            const Two from = (low + 1.0f) * half, to = (high + 1.0f) * half;
            if (!behind && (misses(from, to) || AnyOf(to < firstMiddle) || AnyOf(from > lastMiddle)))
                continue;
            if constexpr (testEach)
                if (!behind) {
                    // The pixels round those whose middles it may cover, as a box is placed.
                    // Most triangles have a corner in a cell that is open: their pixels are not looked for.
                    const float nearest = std::min(std::min(depthOf[a], depthOf[b]), depthOf[c]);
                    if (nearest > -INFINITY) {
                        const auto pixel = [](float at) { return FloorWithin(at, -(1 << 30), 1 << 30); };
                        const int x0 = pixel(from[0] - 1), y0 = pixel(from[1] - 1);
                        if (IsHidden(viewport.Intersection({x0, y0, pixel(to[0] + 2) - x0, pixel(to[1] + 2) - y0}),
                                     nearest))
                            continue;
                    }
                }
            if (!behind && large(from, to))
                m_large.push_back(uint32_t(written - shownFrom));
            if constexpr (!withinDepths) {
                anyFacts |= facts[a] | facts[b] | facts[c];
                everyFacts &= facts[a] & facts[b] & facts[c];
            }
            if (behind) {
                measure.AddCut(clips[a], clips[b], clips[c]);
            } else {
                lowest = Least(lowest, low);
                highest = Most(highest, high);
            }
            // Once a triangle of more than one colour is sent, the piece is not flat whatever the rest are.
            if (!oneColour && flat)
                flat = sameColours(a, b) && sameColours(b, c);
            written[0] = uint32_t(a);
            written[1] = uint32_t(b);
            written[2] = uint32_t(c);
            written += 3;
            *boxed++ = behind ? anywhere : boxOf(from, to);
        }
    };
    if (IsWithinDepths(kept->Lowest(), kept->Highest())) {
        eachHidden ? planAll(std::true_type{}, std::true_type{}) : planAll(std::true_type{}, std::false_type{});
        anyFacts = everyFacts = 0;
    } else {
        eachHidden ? planAll(std::false_type{}, std::true_type{}) : planAll(std::false_type{}, std::false_type{});
    }
    m_plan.indices.insert(m_plan.indices.end(), shownFrom, written);
    if (m_plan.indices.size() == piece.firstIndex)
        return;
    piece.firstBox = uint32_t(m_plan.keptBoxes.size());
    m_plan.keptBoxes.insert(m_plan.keptBoxes.end(), m_sentBoxes.data(), boxed);

    // The pixels that the triangles shown may touch, as of the same handed over.
    measure.AddAll(uint8_t(anyFacts & ~BoundsMeasure::BEHIND), everyFacts, lowest[0], lowest[1], highest[0],
                   highest[1]);
    const PixelRect clip = m_unmasked ? m_clips.front() : m_clips.back(), unclipped = measure.Result(m_plan.surface);
    piece.bounds = unclipped.Intersection(clip);
    if (ApplyMasks(piece.state, piece.bounds).Empty()) {
        m_plan.indices.resize(piece.firstIndex);
        m_plan.keptBoxes.resize(piece.firstBox);
        return;
    }
    m_depthWritten |= paint.solid;
    if (m_view < 0) {
        m_view = int(m_plan.views.size());
        m_plan.views.push_back(m_worldToClip);
    }
    piece.kept = int(m_plan.kept.size());
    piece.view = m_view;
    piece.flat = flat;
    const bool additive = paint.blend == BlendMode::Additive;
    m_plan.kept.push_back({kept, m_localToWorld, additive});
    piece.state.scissor = clip.Contains(unclipped) ? m_plan.surface : clip;
    piece.indexCount = uint32_t(m_plan.indices.size() - piece.firstIndex);
    // Nothing of it is written while the rest is planned, so it is known by its triangles at once.
    const auto shownIndices = std::span(m_plan.indices).subspan(piece.firstIndex, piece.indexCount);
    uint32_t source[3 + 32] = {uint32_t(kept->Stamp()), uint32_t(kept->Stamp() >> 32), additive};
    std::memcpy(&source[3], m_localToWorld.m, sizeof(float) * 16);
    std::memcpy(&source[3 + 16], m_worldToClip.m, sizeof(float) * 16);
    piece.hash = HashKeptPiece(piece, source, shownIndices);
    if (kept->Stamp() > m_shownStamps) {
        const uint32_t shownAlpha = additive ? 0x00ffffff : 0xffffffff;
        for (const uint32_t index : shownIndices) {
            if (m_digestedAt[index] == placing)
                continue;
            m_digestedAt[index] = placing;
            const Vec4 at = clips[index];
            PlanVertex shown{at.x, at.y, at.z, at.w, 0.5f, 0.5f};
            const uint32_t* own = colours + size_t(index) * each;
            const uint32_t colour = own[0] & shownAlpha;
            std::memcpy(&shown.red, &colour, sizeof colour);
            if (tones)
                shown.u = tones->Between(size_t(index));
            uint64_t digest = DigestVertex(shown);
            for (size_t tone = 1; tone < each; ++tone)
                digest = (std::rotl(digest, 29) ^ (own[tone] & shownAlpha)) * 0x9E3779B97F4A7C15;
            m_digests[index] = digest;
        }
        piece.hashAsHandedOver = HashPiece(piece, m_digests, shownIndices);
    }
    m_plan.pieces.push_back(piece);
    m_addedHiding |= Hides(piece);
    NoteHiding(
        piece, shownIndices, m_onScreen, [&](uint32_t index) { return clips[index].z / clips[index].w; }, &m_large);
}

void Recorder::KeepUsedVertices(const Piece& piece) {
    // What culling left unnamed is not sent to the device. The kept keep their order, so they move only down.
    const size_t count = m_plan.vertices.size() - piece.firstVertex;
    m_renumbered.assign(count, -1);
    for (size_t index = piece.firstIndex; index < m_plan.indices.size(); ++index)
        m_renumbered[m_plan.indices[index]] = 0;
    PlanVertex* vertices = &m_plan.vertices[piece.firstVertex];
    int kept = 0;
    for (size_t index = 0; index < count; ++index)
        if (m_renumbered[index] == 0) {
            vertices[kept] = vertices[index];
            m_renumbered[index] = kept++;
        }
    if (size_t(kept) == count)
        return;
    m_plan.vertices.resize(piece.firstVertex + size_t(kept));
    for (size_t index = piece.firstIndex; index < m_plan.indices.size(); ++index)
        m_plan.indices[index] = uint32_t(m_renumbered[m_plan.indices[index]]);
}

Piece Recorder::BeginPiece() const {
    return {.firstVertex = uint32_t(m_plan.vertices.size()), .firstIndex = uint32_t(m_plan.indices.size())};
}

void Recorder::Commit(Piece piece, bool opaqueColors) {
    const auto vertices = std::span(m_plan.vertices).subspan(piece.firstVertex);
    const auto indices = std::span(m_plan.indices).subspan(piece.firstIndex);
    const PixelRect surface = m_plan.surface, clip = m_unmasked ? m_clips.front() : m_clips.back(),
                    unclipped = MeasureBounds(vertices, indices, surface);
    piece.bounds = unclipped.Intersection(clip);
    if ((m_writing ? piece.bounds : ApplyMasks(piece.state, piece.bounds)).Empty()) {
        m_plan.vertices.resize(piece.firstVertex);
        m_plan.indices.resize(piece.firstIndex);
        return;
    }
    if (m_writing)
        m_writing->bounds = m_writing->bounds.Union(piece.bounds);

    // A piece that the clip leaves whole can share a draw call with unclipped ones.
    piece.state.scissor = clip.Contains(unclipped) ? surface : clip;
    piece.vertexCount = uint32_t(vertices.size());
    piece.indexCount = uint32_t(indices.size());
    if (piece.texture && CanBeHalved(*piece.texture))
        piece.level = MeasureLevel(vertices, indices, surface, piece.texture->width, piece.texture->height);
    if (opaqueColors && piece.state.mix == Mix::Over && !piece.alphaMap && NothingPending())
        piece.cover = MeasureRectangle(vertices, indices, surface).Intersection(clip);
    m_plan.pieces.push_back(piece);
}

void Recorder::Fill(PixelRect area, PieceState state, Color color) {
    if (area.Empty())
        return;
    Piece piece = BeginPiece();
    piece.state = state;
    piece.state.scissor = m_plan.surface;
    piece.bounds = area;
    piece.cover = state.mix == Mix::Replace && NothingPending() ? area : PixelRect{};
    piece.vertexCount = 4;
    piece.indexCount = 6;

    for (auto [x, y] :
         {std::pair{area.x, area.y}, {area.Right(), area.y}, {area.Right(), area.Top()}, {area.x, area.Top()}}) {
        const float clipX = 2 * float(x) / float(m_plan.surface.width) - 1;
        const float clipY = 2 * float(y) / float(m_plan.surface.height) - 1;
        m_plan.vertices.push_back(Colored({clipX, clipY, 1, 1, 0.5f, 0.5f}, color, BlendMode::Alpha));
    }
    m_plan.indices.insert(m_plan.indices.end(), {0, 1, 2, 0, 2, 3});
    m_plan.pieces.push_back(piece);
}

void Recorder::Finish() {
    // Drawables may write into textures as they are planned, as text does into its glyph pages, so a piece is known by
    // its textures as they will be drawn, not as they were when it was added.
    for (Piece& piece : m_plan.pieces) {
        const auto vertices = m_plan.VerticesOf(piece);
        const auto indices = std::span(m_plan.indices).subspan(piece.firstIndex, piece.indexCount);
        if (piece.kept >= 0)
            continue;
        if (piece.wholeDigest) {
            piece.hash = HashWhole(piece);
            continue;
        }
        piece.hash = HashPiece(piece, vertices, indices);
        MeasurePaint(piece, vertices, indices, m_plan.surface);
    }
}

void Recorder::OrderPieces(size_t first, std::span<const uint32_t> ranks) {
    if (std::ranges::is_sorted(ranks))
        return;
    static thread_local std::vector<uint32_t> order;
    static thread_local std::vector<Piece> pieces;
    order.resize(ranks.size());
    for (uint32_t at = 0; at < order.size(); ++at)
        order[at] = at;
    std::ranges::stable_sort(order, [&](uint32_t a, uint32_t b) { return ranks[a] < ranks[b]; });
    pieces.assign(m_plan.pieces.begin() + ptrdiff_t(first), m_plan.pieces.end());
    for (size_t at = 0; at < order.size(); ++at)
        m_plan.pieces[first + at] = pieces[order[at]];
}

void Recorder::PushClip(Rect area) {
    std::vector<PlanVertex> corners;
    for (float x : {area.x, area.Max().x})
        for (float y : {area.y, area.Max().y})
            corners.push_back(Project({{x, y, 0}}, BlendMode::Alpha));
    m_clips.push_back(m_clips.back().Intersection(MeasureBounds(corners, m_plan.surface)));
}

void Recorder::PopClip() {
    if (m_clips.size() > 1)
        m_clips.pop_back();
}

}
