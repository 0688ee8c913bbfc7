#pragma once

#include "games/tracing/lettering/line_engine.h"
#include "games/tracing/lettering/touch_point_engine.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// The guide points of the stroke that the cursor waits on or is following; none while there is no cursor.
inline List<Ref<SceneObject>> OfferedStroke() {
    const auto guides = Scenes::FindComponent<Lettering::LetterUIManager>();
    if (!guides || !guides->item->IsActive())
        return {};
    const auto pencil = guides->Get<Lettering::LetteringLineRenderHandler>();
    const int stroke =
        pencil ? pencil->DrawLineIndex : guides->Get<Lettering::LetterGameManager>()->currentLineDrawIndex;
    return guides->guidePointList[stroke].points;
}

/// Through the guide points, `aside` world units to the left of them.
inline void TraceGuides(Play& play, const List<Ref<SceneObject>>& guides, float aside = 0) {
    List<Aim> places;
    for (const Ref<SceneObject>& guide : guides) {
        const Ref<SceneObject> arrow = guide->Child(0)->Child(0);
        // The dot of an i is a single point, and needs a little movement too.
        if (places.Empty())
            places.Add(Aim::World(arrow->Position() + arrow->Up() * aside - arrow->Right() * 0.1f));
        places.Add(Aim::World(arrow->Position() + arrow->Up() * aside));
    }
    play.Trace(places, 0.9f);
}

/// Beside the paper, between two heights of the world; on a screen too narrow for that, between the paper and the
/// screen's left edge.
inline void SwipeBackground(Play& play, float fromY, float toY) {
    constexpr float PAPER_EDGE = 4.35f;
    const float x = Math::Max(-5.5f, -(PAPER_EDGE + Camera::Main()->orthographicSize * Camera::Main()->Aspect()) / 2);
    play.Drag(Aim::World({x, fromY}), Aim::World({x, toY}), 0.15f);
}

}
