/*
 * Samples a range of a spline into a line renderer's points and keeps the inputs it used. Wanted
 * gathers those inputs with their limits applied, Refresh writes from them and stores them, and
 * OnLateFrame gathers them again and calls Refresh only on a difference. Direct writes to the
 * public fields are therefore noticed too.
 */
#include "engine/render/spline_line_renderer.h"

#include "engine/scene/scene_object.h"

#include <algorithm>

namespace Quorbel {

void SplineLineRenderer::SetRange(float start, float end) {
    rangeStart = std::clamp(start, 0.0f, 1.0f);
    rangeEnd = std::clamp(end, 0.0f, 1.0f);
    Refresh();
}

void SplineLineRenderer::SetSmoothness(int pieces) {
    smoothness = pieces;
    Refresh();
}

SplineLineRenderer::Written SplineLineRenderer::Wanted() {
    return {spline.knots,
            spline.closed,
            std::clamp(rangeStart, 0.0f, 1.0f),
            std::clamp(rangeEnd, 0.0f, 1.0f),
            std::max(smoothness, 1),
            OwnerObject().LocalToWorld(),
            line ? line : Get<LineRenderer>()};
}

void SplineLineRenderer::Refresh() {
    Written wanted = Wanted();
    if (wanted.line) {
        wanted.line->points.Clear();
        // Both ends are included, so 2 pieces from 0.25 to 0.75 give three points, at 0.25, 0.5
        // and 0.75. A start at or past the end adds none.
        for (int i = 0; wanted.end > wanted.start && i <= wanted.pieces; ++i) {
            const float fraction = wanted.start + (wanted.end - wanted.start) * float(i) / float(wanted.pieces);
            wanted.line->points.Add(wanted.toWorld.TransformPoint(spline.PointAt(fraction)));
        }
        wanted.line->worldSpace = true;
    }
    // Stored even without a line, so a line that turns up later differs from the absent one and
    // gets its points.
    m_written = std::move(wanted);
}

void SplineLineRenderer::OnLateFrame() {
    const Written wanted = Wanted();
    const bool same = wanted.closed == m_written.closed && wanted.start == m_written.start &&
                      wanted.end == m_written.end && wanted.pieces == m_written.pieces &&
                      wanted.toWorld == m_written.toWorld && wanted.line == m_written.line &&
                      wanted.knots.Count() == m_written.knots.Count() &&
                      std::ranges::equal(wanted.knots, m_written.knots, [](const BezierKnot& a, const BezierKnot& b) {
                          return a.position == b.position && a.handleIn == b.handleIn && a.handleOut == b.handleOut;
                      });
    if (!same)
        Refresh();
}

}
