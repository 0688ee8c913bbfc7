/*
 * Turns a finger's path over numbered points into coloured dots, stroke by stroke, and moves a
 * cursor along with it. A touch goes from `OnFrame` to `BeginTouch` or `MoveTouch`; the latter
 * checks the order of the points, draws, and ends the stroke or the whole step. `colliderIndex` is
 * the last numbered point reached in the stroke, and `DrawLineIndex` the stroke itself.
 * `CursorMoveHandler` follows the finger only while the line engine has a started trace.
 */
#include "games/tracing/lettering/line_engine.h"

namespace Quorbel::Lettering {
namespace {

constexpr float CURSOR_DEPTH = -10;

}

void LineRendererAttribute::SetLineColor(int index) {
    // An index past the end takes the last colour: with 3 colours, 5 gives 2. `colors` must not be
    // empty.
    material->SetMainColor(colors[Math::Min(index, colors.Count() - 1)]);
}

void LetteringLineRenderHandler::OnStart() {
    gameMaster = gameManager->Get<LetteringGameMaster>();
    letterUIManager = Get<LetterUIManager>();
}

void LetteringLineRenderHandler::OnFrame() {
    if (Input::TouchCount() == 1 && !IsPointerOverUIObject(Input::MousePosition())) {
        const Vec3 position = PointerPosition();
        const TouchPhase phase = Input::GetTouch(0).phase;
        if (const Ref<Collider2D> hit = Physics2D::OverlapPoint(position)) {
            if (phase == TouchPhase::Began) {
                isTouching = true;
                if (hit->Tag() == TRACINGPOINT)
                    LetterManager::Find()->PlayPencilTouchSound();
                TouchLetterHandle(hit->Owner(), true, position);
            } else if (phase == TouchPhase::Moved && clickStarted) {
                isTouching = true;
                TouchLetterHandle(hit->Owner(), false, position);
            } else if (phase == TouchPhase::Ended) {
                isTouching = false;
            }
        }
    }
    // Kept outside the touch test, so the sound pauses wherever the finger is lifted. The dots and
    // `colliderIndex` stay, and the stroke can be taken up again.
    if (Input::MouseReleased()) {
        LetterManager::Find()->PausePencilTouchSound();
        if (clickStarted)
            clickBeganOrMovedOutLetterArea = false;
    }
}

void LetteringLineRenderHandler::TouchLetterHandle(Ref<SceneObject> hit, bool touchBegins, Vec3 position) {
    if (touchBegins)
        BeginTouch(hit, position.WithZ(0));
    else
        MoveTouch(hit, position.WithZ(0));
}

void LetteringLineRenderHandler::BeginTouch(const Ref<SceneObject>& hit, Vec3 position) {
    const Ref<TracingPoint> point = hit->Get<TracingPoint>();
    if (hit->tag != TRACINGPOINT || !point)
        return;
    // Touching the next point readies the line but does not advance `colliderIndex`; that is left
    // to `MoveTouch`.
    if (point->order == colliderIndex + 1) {
        Line();
        previousPos = position;
    }
    clickStarted = true;
}

void LetteringLineRenderHandler::MoveTouch(const Ref<SceneObject>& hit, Vec3 position) {
    if (hit->tag == BACKGROUND) {
        clickStarted = false;
        clickBeganOrMovedOutLetterArea = true;
        Log::Info("Reset Background");
        return ResetGame();
    }
    const Ref<TracingPoint> point = hit->Get<TracingPoint>();
    if (!point)
        return;
    point->HideSprite();
    // With `colliderIndex` at 2, point 3 advances it, point 2 draws on because a finger can stay
    // on one point for several moves, and point 1 or 4 restarts the stroke. A FREE point is
    // accepted at any time.
    if (point->order == TracingPoint::FREE) {
        tracingPointList.Add(point);
    } else if (point->order == colliderIndex + 1) {
        tracingPointList.Add(point);
        ++colliderIndex;
    } else if (point->order != colliderIndex) {
        return ResetGame();
    }

    DrawDot(position);
    // One point can have both flags. The stroke has to end first, since it raises `DrawLineIndex`,
    // which `FinishStep` then sets to 0.
    if (point->isGoaled)
        FinishStroke(*point);
    if (point->isFinishGame)
        FinishStep(*point);
}

// Made on first use and kept for the strokes that follow, so `colorIndex` counts only at that
// moment.
Ref<LineRendererAttribute> LetteringLineRenderHandler::Line() {
    if (!currentLineRenderer) {
        currentLineRenderer = lineRendererPrefab->Copy(Owner());
        currentLineRenderer->SetLocalScale(1);
        currentLineRenderer->Get<LineRendererAttribute>()->SetLineColor(colorIndex);
        currentLineRenderer->Child(0)->Get<SpriteMask>()->sprite = Get<SpriteRenderer>()->sprite;
    }
    return currentLineRenderer->Get<LineRendererAttribute>();
}

void LetteringLineRenderHandler::DrawDot(Vec3 position) {
    currentPos = previousPos = position;
    const Ref<LineRendererAttribute> line = Line();
    const auto dot = lineList.Add(InstantiateCirclePoint(position, line->Owner()))->Get<SpriteRenderer>();
    dot->material = line->material;
    dot->sortingOrder = lineCircleSortingOrder;
    line->Points().Add(position);
    ++line->NumberOfPoints();
}

Ref<SceneObject> LetteringLineRenderHandler::InstantiateCirclePoint(Vec3 position, Ref<SceneObject> parent) const {
    const Ref<SceneObject> dot = circlePointPrefab->Copy(parent);
    dot->SetPosition(position);
    return dot;
}

void LetteringLineRenderHandler::FinishStroke(TracingPoint& point) {
    Log::Info("END");
    LetterManager::Find()->PlayEndingTouchSound();
    colliderIndex = 0;
    // With `totalLine` at 2, the first stroke moves the cursor to `initPos[1]`; after the second
    // the index is 2 and `initPos` is not read.
    if (++DrawLineIndex < totalLine)
        cursorMoveHandler->reArrangedCursorPosition(initPos[DrawLineIndex]);
    point.startGuideEvent();
    point.isGoaled = false;
    for (const Ref<TracingPoint>& crossed : tracingPointList) {
        if (crossed->willDisabled)
            crossed->Get<BoxCollider2D>()->SetEnabled(false);
    }
    tracingPointList.Clear();
    // Only forgets the dots: a finished stroke stays on screen, and a later `ResetGame` does not
    // destroy it.
    lineList.Clear();
    clickStarted = clickBeganOrMovedOutLetterArea = false;
    // Dots of the next stroke are drawn over those of this one.
    ++lineCircleSortingOrder;
}

void LetteringLineRenderHandler::FinishStep(TracingPoint& point) {
    const Ref<LetterManager> manager = LetterManager::Find();
    Log::Info("Finish the Game");
    manager->PlayGameEndingTouchSound();
    DrawLineIndex = 0;
    letterUIManager->DisableCursor();
    if (!gameMaster)
        Log::Info("Game Master is null");
    gameManager->Get<LetteringGameMaster>()->SetGameEnd(true);
    manager->SaveCompleteGameInfo();
    point.isFinishGame = false;
}

// Restarts the current stroke only. With `clickStarted` false, moves are ignored until a point is
// touched anew.
void LetteringLineRenderHandler::ResetGame() {
    Log::Info("RESET");
    LetterManager::Find()->PlayOutOfAreaSound();
    clickStarted = clickBeganOrMovedOutLetterArea = false;
    colliderIndex = 0;
    cursorMoveHandler->reArrangedCursorPosition(initPos[DrawLineIndex]);
    for (const Ref<SceneObject>& dot : lineList)
        dot->Destroy();
    lineList.Clear();
    letterUIManager->RestartGuidePoints(DrawLineIndex);
}

void CursorMoveHandler::FindLineEngine() {
    if (const Ref<SceneObject> letter = Scenes::Find(LetteringLineRenderHandler::LETTER))
        lineRenderHandler = letter->Get<LetteringLineRenderHandler>();
}

void CursorMoveHandler::OnFrame() {
    if (!lineRenderHandler)
        FindLineEngine();
    // Stays set after a press until `reArrangedCursorPosition` clears it, which keeps the cursor
    // at the start of a stroke until the next press.
    isClicked = isClicked || Input::MousePressed();
    if (!isClicked || !lineRenderHandler || !lineRenderHandler->clickStarted || !lineRenderHandler->isTouching)
        return;
    const Vec3 position = PointerPosition();
    if (const auto hit = Physics2D::OverlapPoint(position); !hit || hit->Tag() != BACKGROUND_TAG)
        cursorClicker->SetPosition(position.WithZ(CURSOR_DEPTH));
}

void CursorMoveHandler::reArrangedCursorPosition(Vec3 position) {
    isClicked = false;
    cursorClicker->SetPosition(position);
}

}
