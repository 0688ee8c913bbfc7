#pragma once

#include "games/tracing/lettering/letter_manager.h"
#include "games/tracing/lettering/step.h"

namespace Quorbel::Lettering {

class CursorMoveHandler;

/// The parent of a step's dots. Its first child is the mask that keeps them inside the letter.
class LineRendererAttribute : public Component {
public:
    Ref<Material> material;
    List<Color> colors;
    CONTENT_FIELDS(LineRendererAttribute, material, colors)

    int& NumberOfPoints() { return numberOfPoints; }
    List<Vec3>& Points() { return points; }
    /// An index past the end gives the last colour.
    void SetLineColor(int index);

private:
    int numberOfPoints = 0;
    List<Vec3> points;
};

/// The strict engine: it draws where the finger goes, and a stroke begins again when the finger leaves the letter or
/// skips a point. It is on the object that shows the letter.
class LetteringLineRenderHandler : public Component {
public:
    static constexpr const char* LETTER = "Letter";
    static constexpr const char* TRACINGPOINT = POINT_TAG;
    static constexpr const char* BACKGROUND = BACKGROUND_TAG;

    Ref<SceneObject> gameManager; ///< Carries the LetteringGameMaster.
    Ref<SceneObject> lineRendererPrefab, circlePointPrefab;
    int colorIndex = 0;
    int totalLine = 1;
    List<Vec3> initPos; ///< Where the cursor waits for each stroke, in the world.
    Ref<CursorMoveHandler> cursorMoveHandler;
    int lineCircleSortingOrder = 1;
    CONTENT_FIELDS(LetteringLineRenderHandler, gameManager, lineRendererPrefab, circlePointPrefab, colorIndex,
                   totalLine, initPos, cursorMoveHandler, lineCircleSortingOrder)

    bool clickStarted = false;
    bool isTouching = false;
    int DrawLineIndex = 0;
    int colliderIndex = 0; ///< Points reached in the current stroke.

    void TouchLetterHandle(Ref<SceneObject> hit, bool touchBegins, Vec3 position);
    /// Starts the current stroke again.
    void ResetGame();
    Ref<SceneObject> InstantiateCirclePoint(Vec3 position, Ref<SceneObject> parent) const;
    bool IsPointerOverUIObject(Vec2 screenPosition) const { return Pointers::IsOverUi(screenPosition); }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void BeginTouch(const Ref<SceneObject>& hit, Vec3 position);
    void MoveTouch(const Ref<SceneObject>& hit, Vec3 position);
    /// The step's line, made on first need.
    Ref<LineRendererAttribute> Line();
    void DrawDot(Vec3 position);
    void FinishStroke(TracingPoint& point);
    void FinishStep(TracingPoint& point);

    Ref<LetteringGameMaster> gameMaster;
    Ref<LetterUIManager> letterUIManager;
    Ref<SceneObject> currentLineRenderer;
    bool clickBeganOrMovedOutLetterArea = false;
    Vec3 previousPos, currentPos;
    List<Ref<SceneObject>> lineList;          ///< The current stroke's dots.
    List<Ref<TracingPoint>> tracingPointList; ///< The points that it has crossed.
};

/// Keeps the line engine's cursor under the finger that draws.
class CursorMoveHandler : public Component {
public:
    Ref<SceneObject> cursorClicker;
    CONTENT_FIELDS(CursorMoveHandler, cursorClicker)

    void reArrangedCursorPosition(Vec3 position);

protected:
    void OnStart() override { FindLineEngine(); }
    void OnFrame() override;

private:
    void FindLineEngine();

    bool isClicked = false;
    Ref<LetteringLineRenderHandler> lineRenderHandler;
};

}
