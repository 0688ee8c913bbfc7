#pragma once

#include "games/body/shared/body_states.h"
#include "games/body/shared/sc_collision_detect.h"

namespace Quorbel::MyBody {

/// The base of the games that run in a body adapter: it turns touch 0 into one call a frame, and finds what lies
/// under it. Positions are screen pixels.
class MyBodyBaseFramework : public Component {
public:
    Vec3 vPrePos;
    Vec2 vLastTouchPos, vCurrTouchPos, vDeltaPos;
    ClickState clickState = ClickState::None;
    CONTENT_FIELDS(MyBodyBaseFramework)

    virtual void TouchBeganEvent() {}
    virtual void TouchMovedEvent() {}
    virtual void TouchStayEvent() {}
    virtual void TouchEndedEvent() {}
    /// Puts the object under touch 0, keeping its depth.
    virtual void EventDragMove(const Ref<SceneObject>& obj);

    /// Touch 0 in the world, at depth 0; the origin without a touch.
    Vec3 GetTouchPositionByScreenSpace() const;
    /// The foremost object under touch 0, when its name is one of these; every hit is logged, matching or not.
    Ref<SceneObject> OnClickObj2DByObjectNames(const List<std::string>& names) const;
    /// The foremost object under touch 0, when it has the tag.
    Ref<SceneObject> OnClickObj2DByTag(const std::string& tag) const;
    /// The same among the colliders of one layer.
    Ref<SceneObject> OnClickLayerObj2D(const std::string& tag, int layer) const;

protected:
    /// A cancelled touch calls nothing.
    void OnFrame() override;
};

}

namespace Quorbel::Kapo::Mybody {

/// Remembers whether an object with one of its tags touches its object, as the body framework's relay does.
class CollisionDetect : public Quorbel::MyBody::Sc_CollisionDetect {
public:
    CONTENT_FIELDS(CollisionDetect)
};

}
