#pragma once

#include "engine/core/fields.h"
#include "engine/core/list.h"
#include "engine/core/math.h"

namespace Quorbel {

/// A point that a spline passes through, with the two handles that shape the curve on either side of it.
struct BezierKnot {
    Vec3 position;
    Vec3 handleIn;  ///< From the position, towards the knot before.
    Vec3 handleOut; ///< From the position, towards the knot after.
    RECORD_FIELDS(BezierKnot, position, handleIn, handleOut)
};

/// Cubic Bezier curves from knot to knot. Fractions run from 0 at the first knot to 1 at the last, or back at the first
/// when it is closed, by length along the curve.
struct BezierSpline {
    List<BezierKnot> knots;
    bool closed = false;
    RECORD_FIELDS(BezierSpline, knots, closed)

    int SegmentCount() const;
    /// On the curve of one segment, at its own parameter t from 0 to 1.
    Vec3 SegmentPoint(int segment, float t) const;
    /// At a fraction of the length, kept to 0..1.
    Vec3 PointAt(float fraction) const;
    float Length() const;

private:
    /// The length up to each of a segment's samples, for each segment in turn; made when first needed.
    struct Lengths {
        List<BezierKnot> knots;
        bool closed = false;
        std::vector<float> upTo;
    };
    const Lengths& Measured() const;

    mutable Lengths m_lengths;
};

}
