#pragma once

#include "framework/framework.h"

namespace Quorbel::MyBody {

/// The body series' input, on the scene manager's object: hit tests under touch 0, dragging inside a screen rectangle,
/// and a short fling. Every hit test first forgets `dragObj`. Positions are screen pixels unless said otherwise.
class Sc_InputManager : public Component {
public:
    static constexpr int FLING_STEPS = 60;
    /// World units a second at the start of a fling.
    static constexpr float FLING_SPEED = 5;

    Ref<SceneObject> dragObj; ///< The last object hit, or the one being flung.
    RoutineHandle dragCor;
    Vec2 vBeginTouchPos;
    /// Copies of the scene manager's, taken by `OnTouchScreen`.
    Vec2 vLastTouchPos, vCurrTouchPos, vDeltaPos;
    Vec2 vMinScreenSize, vMaxScreenSize = Screen::Size();
    Vec2 vMinCameraSize, vMaxCameraSize = Screen::Size();
    CONTENT_FIELDS(Sc_InputManager)

    bool isDragMove() const { return dragMove; }

    Ref<SceneObject> OnClickObj2D();
    /// The hit object only when it has the tag; it stays in `dragObj` either way.
    Ref<SceneObject> OnClickObj2DByTag(const std::string& objTag);
    /// The first of all the objects under the touch that has the tag; `dragObj` stays empty.
    Ref<SceneObject> OnClickObj2DByTagInList(const std::string& objTag);
    Ref<SceneObject> OnClickLayerObj2D(const std::string& objTag, int lay);
    Ref<SceneObject> OnClickObj();
    Ref<SceneObject> OnClickObjByTag(const std::string& objTag);
    Ref<SceneObject> OnClickLayerObj(const std::string& objTag, int lay);
    /// The interface's object under the touch.
    Ref<SceneObject> OnClickUI(const std::string& uiTag);
    void OnDropObj() { dragObj = nullptr; }
    void OnTouchBeginPos();
    void OnTouchScreen();
    void SetScreenSize(Vec2 vMin, Vec2 vMax);
    void SetCameraSize(Vec2 vMin, Vec2 vMax);

    /// Puts the object under the touch, the touch first kept inside the drag rectangle; its z stays.
    void EventDragMove(const Ref<SceneObject>& obj) const;
    /// Moves it sideways by twice the touch's movement, inside the drag rectangle.
    void EventDragAwayMove(const Ref<SceneObject>& obj) const;
    void EventDragCameraMove() const;
    void DragVelocity(const Ref<SceneObject>& obj, bool isVerticla);
    Vec2 GetDeltaPos() const { return vBeginTouchPos - vCurrTouchPos; }
    Vec2 GetDeltaPosPre() const { return vCurrTouchPos - vLastTouchPos; }

    /// The screen position of touch 0; absent without a touch.
    static std::optional<Vec2> TouchPosition();
    /// Of touch 0 through the main camera, at depth 0.
    static std::optional<Vec2> TouchWorldPoint();

private:
    void StopFling();
    Routine DragCorVelocity(bool isVerticla);

    bool dragMove = false;
};

}
