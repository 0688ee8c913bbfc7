/*
 * Places points on a chain of cubic Bézier segments by distance travelled, not by raw curve
 * parameter. Running lengths are sampled along the segments into a table, kept with a copy of the
 * knots it was made from. Length and point queries both read that table, which is rebuilt when the
 * knots or closedness differ.
 */
#include "engine/render/spline.h"

#include <algorithm>

namespace Quorbel {
namespace {

/// Samples of each segment that measure its length.
constexpr int SAMPLES = 32;

bool SameKnots(const List<BezierKnot>& a, const List<BezierKnot>& b) {
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i)
        if (a[i].position != b[i].position || a[i].handleIn != b[i].handleIn || a[i].handleOut != b[i].handleOut)
            return false;
    return true;
}

}

int BezierSpline::SegmentCount() const {
    const int count = knots.Count();
    return count < 2 ? 0 : closed ? count : count - 1;
}

Vec3 BezierSpline::SegmentPoint(int segment, float t) const {
    const BezierKnot& from = knots[segment];
    // The remainder leads a closed curve's last segment back to knot 0.
    const BezierKnot& to = knots[(segment + 1) % knots.Count()];
    const Vec3 a = from.position, b = from.position + from.handleOut, c = to.position + to.handleIn, d = to.position;
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

const BezierSpline::Lengths& BezierSpline::Measured() const {
    // The empty check makes a first call measure even a spline without knots, so `upTo` always
    // holds its leading 0 and `back()` is valid.
    if (m_lengths.closed == closed && SameKnots(m_lengths.knots, knots) && !m_lengths.upTo.empty())
        return m_lengths;
    m_lengths = {knots, closed, {0}};
    float length = 0;
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        Vec3 last = SegmentPoint(segment, 0);
        for (int sample = 1; sample <= SAMPLES; ++sample) {
            const Vec3 point = SegmentPoint(segment, float(sample) / SAMPLES);
            length += Vec3::Distance(last, point);
            m_lengths.upTo.push_back(length);
            last = point;
        }
    }
    return m_lengths;
}

float BezierSpline::Length() const {
    return Measured().upTo.back();
}

Vec3 BezierSpline::PointAt(float fraction) const {
    if (knots.Count() == 0)
        return {};
    if (SegmentCount() == 0)
        return knots[0].position;
    const std::vector<float>& upTo = Measured().upTo;
    const float wanted = std::clamp(fraction, 0.0f, 1.0f) * upTo.back();
    // The sample that the wanted length falls after, then the share of the way to the next.
    const size_t after =
        std::clamp<size_t>(std::upper_bound(upTo.begin(), upTo.end(), wanted) - upTo.begin(), 1, upTo.size() - 1);
    const float span = upTo[after] - upTo[after - 1];
    // Coinciding samples give a span of 0, which must not be divided by.
    const float share = span > 0 ? (wanted - upTo[after - 1]) / span : 0;
    const float sample = float(after - 1) + share;
    // The end needs the cap: with two segments, fraction 1 gives sample 64, and 64 / 32 is 2, so
    // segment 1 is taken at t = 1.
    const int segment = std::min(int(sample) / SAMPLES, SegmentCount() - 1);
    return SegmentPoint(segment, (sample - float(segment * SAMPLES)) / SAMPLES);
}

}
