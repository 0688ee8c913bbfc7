#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/spline.h"

namespace Quorbel {

/// Writes points of a Bezier spline, given in its object's space, into a line renderer, in world space: those of a
/// range of fractions, cut into `smoothness` even pieces. It writes them again whenever the spline, the range, the
/// smoothness or the object's pose changes, by the end of the frame, or at once through Refresh.
class SplineLineRenderer : public EngineComponent {
public:
    BezierSpline spline;
    Ref<LineRenderer> line; ///< Absent takes the one on its object.
    float rangeStart = 0;
    float rangeEnd = 1;
    int smoothness = 30; ///< Pieces of the range; below 1 counts as 1.
    CONTENT_FIELDS(SplineLineRenderer, spline, line, rangeStart, rangeEnd, smoothness)

    /// Both kept to 0..1. An empty range leaves the line without points.
    void SetRange(float start, float end);
    void SetSmoothness(int pieces);
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void OnLateFrame() override;

private:
    struct Written {
        List<BezierKnot> knots;
        bool closed = false;
        float start = 0, end = 0;
        int pieces = 0;
        Mat4 toWorld;
        Ref<LineRenderer> line;
    };

    Written Wanted();

    Written m_written;
};

}
