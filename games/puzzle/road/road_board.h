#pragma once

#include "framework/framework.h"

namespace Quorbel::RoadPuzzle {

/// A tile's gap in the road. Its collider is on only while that tile is held.
class QuizBox : public Component {
public:
    int idx = -1;
    CONTENT_FIELDS(QuizBox, idx)

    void SetIdx(int value) { idx = value; }
    int GetIdx() const { return idx; }
};

/// A tile of the road. Its own sprite is the highlight, and its first child's the picture.
class TilePuzzle : public Component {
public:
    static constexpr float TRAY_SCALE = 40;

    int idx = -1; ///< Its place among the chosen tiles, not in the road.
    CONTENT_FIELDS(TilePuzzle, idx)

    Ref<BoxCollider2D> boxCol;
    Ref<TouchReciever> touchReciever;
    Vec3 correctPos, oldPos;
    float correctScale = 0, oldScale = 0;
    bool isCorrect = false;
    bool isSelected = false; ///< Whether it reacts to touch.
    Ref<SpriteRenderer> spr, sprChild;
    Ref<Camera> mainCam;

    void SetTouchReciever();
    /// Flies to a local position in the tray.
    Routine corInitMove(Vec3 target);
    void InitMove(Vec3 target) { StartRoutine(corInitMove(target)); }
    void SelectBen(bool isBen) { isSelected = !isBen; }
    void SetIdx(int value) { idx = value; }
    int GetIdx() const { return idx; }

    void OnOverlapBegin(Ref<Collider2D> other) override;
    /// Any contact's end counts, so content keeps the tiles from meeting each other.
    void OnOverlapEnd(Ref<Collider2D> other) override { isCorrect = false; }

protected:
    void OnCreate() override;

private:
    void PickUp();
    void Follow();
    void LetGo();
};

/// One stage's board: it shakes three tiles loose and drops them into the tray.
class FindingRoad : public Component {
public:
    static constexpr int TRAY_SLOTS = 3;

    Ref<SceneObject> groupQuizBox; ///< Each child's name contains that of its tile, less "road".
    Ref<SceneObject> titles;       ///< The tiles, in the order of the road.
    Ref<SceneObject> target;       ///< The tray's slots, and then the shadows.
    List<int> choiceIdx;
    List<Ref<SceneObject>> choiceObjs, targetObjs, choiceQuizBox;
    CONTENT_FIELDS(FindingRoad, groupQuizBox, titles, target, choiceIdx, choiceObjs, targetObjs, choiceQuizBox)

    void ChoiceObj();
    void InitMove();
    Routine corIntroAnim();
    Routine corIntroAnimRotate();
    void TouchPuzzlColActivateSetting(int idx);
    void RefreshPuzzleColActivateSetting();

protected:
    void OnStart() override;

private:
    void SetSelectable(bool selectable);
};

}
