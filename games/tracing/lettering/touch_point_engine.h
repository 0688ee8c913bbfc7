#pragma once

#include "games/tracing/lettering/step.h"

namespace Quorbel::Lettering {

struct TracingPointList {
    List<Ref<Collider2D>> tracingPoints;
    RECORD_FIELDS(TracingPointList, tracingPoints)
};

/// The forgiving engine: the cursor follows the finger from point to point, and a stray touch does nothing. It saves
/// no progress.
class LetterGameManager : public Component {
public:
    Ref<LetteringGameMaster> gameMaster;
    Ref<SceneObject> cursor;
    List<TracingPointList> colliders;   ///< One list a stroke.
    bool sequentialTracingTest = false; ///< Switches each point on only when the one before is reached.
    CONTENT_FIELDS(LetterGameManager, gameMaster, cursor, colliders, sequentialTracingTest)

    int currentLineDrawIndex = 0;
    int colliderIndex = 0; ///< Points reached in the current stroke.
    Vec3 targetPoint;

    /// Half way to where the finger lies along the line from the cursor to `targetPoint`.
    void MoveCursor(float x, float y, float z);
    /// The foot of the perpendicular from the finger to that line. It holds a NaN when the slope gives no answer.
    Vec3 RearrangePosition(Vec3 from, Vec3 target, Vec3 finger);

protected:
    void OnStart() override;
    void OnStep() override;

private:
    void Follow(TracingPoint& point, Vec3 finger);
    void Reach(TracingPoint& point, Vec3 finger);

    int order = 0;
    bool isGoal = false;
    bool isFinishGame = false;
    Vec2 gradient, bias; ///< Of the line, and of its perpendicular through the finger.
    Ref<LetterUIManager> letterUIMgr;
    bool isFirstTouch = true;
};

}
