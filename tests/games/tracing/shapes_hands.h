#pragma once

#include "games/tracing/shapes/game_tracing.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// Drags the handle through the points that its shape has left.
inline void TraceShape(Play& play, const Ref<ShapeTracing::Tracing_HandleController>& handle) {
    const auto shape = handle->GetInParents<ShapeTracing::Tracing_ShapeController>();
    const auto& points = shape->Points();
    List<Aim> stroke = {Aim::World(handle->Position())};
    for (int i = points.IndexOf(shape->NextPoint()); i < points.Count(); ++i)
        stroke.Add(Aim::World(points[i]->Position()));
    // The handle trails the finger a little.
    const Vec3 end = points.Last()->Position();
    stroke.Add(Aim::World(end + (end - points[points.Count() - 2]->Position()) * 0.7f));
    play.Trace(stroke);
}

}
