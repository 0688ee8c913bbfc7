#pragma once

#include "games/body/shared/body_states.h"
#include "games/body/shared/sc_collision_detect.h"

namespace Quorbel::MyBody {

/// The base of a game component of the body series' framework. When it starts it becomes the one receiver of the scene
/// manager's touch calls. It picks one of two interface layouts by the screen's shape.
class Sc_BaseFW : public Component {
public:
    static constexpr int nFrameRate = 60;

    SceneState sceneState = SceneState::Ready;
    Ref<Sc_CollisionDetect> collisionDetect;
    Ref<SceneObject> dragObj;
    /// The lower left and upper right corners, in screen pixels, of where a dragged object may go.
    Vec2 vMinScreenSize;
    Vec2 vMaxScreenSize = Screen::Size();
    /// The sticker groups, in the order of their numbers in the store.
    List<std::string> lstStickerGroup;
    Ref<SceneObject> ui; ///< "BaseUI" or, on a screen wider than 2:1, "BaseUI3326".
    Ref<SceneObject> stickerBtn, stickerObj, mySticker, closeBtn, stickerEffect;
    CONTENT_FIELDS(Sc_BaseFW, lstStickerGroup, mySticker, closeBtn, stickerEffect)

    virtual void Init() {}
    virtual void ResetFW() {}
    /// The base gives a tapped sticker its panel.
    virtual void TouchBeganEvent();
    virtual void TouchMovedEvent() {}
    virtual void TouchEndedEvent() {}
    virtual void TouchCancleEvent() {}
    virtual void TouchStayEvent() {}

    void ReSizeUI();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
};

/// Puts the animator back to its rest and plays the state from its beginning.
void Restart(const Ref<Animator>& animator, std::string_view state);

}
