/*
 * Stores the first touch's position each frame and passes its phase on as one event call, which
 * the games override. The lookups cast a ray at the touch's world point and return null without a
 * touch, a hit or a match.
 */
#include "games/body/shared/my_body_base_framework.h"

#include "games/body/shared/sc_input_manager.h"

namespace Quorbel::MyBody {
namespace {

constexpr float LAYER_RAY = 100;

// A length of 0 stands for an endless ray; only the layer lookup sets a limit.
Ref<SceneObject> Under(const std::optional<Vec2>& point, int layers = Physics::DEFAULT_LAYERS, float length = 0) {
    if (!point)
        return nullptr;
    const Hit2D hit = Physics2D::Raycast(*point, {}, length > 0 ? length : Physics::ENDLESS, layers);
    return hit ? hit.collider->Owner() : nullptr;
}

}

void MyBodyBaseFramework::OnFrame() {
    if (Input::TouchCount() == 0)
        return;
    const Touch touch = Input::GetTouch(0);
    // The old position is saved before it is overwritten. Frames without a touch change neither,
    // so when a new touch begins this holds where the previous one was last seen.
    vLastTouchPos = vCurrTouchPos;
    vCurrTouchPos = touch.position;
    vDeltaPos = touch.delta;
    switch (touch.phase) {
    case TouchPhase::Began:
        return TouchBeganEvent();
    case TouchPhase::Moved:
        return TouchMovedEvent();
    case TouchPhase::Stationary:
        return TouchStayEvent();
    case TouchPhase::Ended:
        return TouchEndedEvent();
    case TouchPhase::Canceled:
        return;
    }
}

Vec3 MyBodyBaseFramework::GetTouchPositionByScreenSpace() const {
    const std::optional<Vec2> screen = Sc_InputManager::TouchPosition();
    const Ref<Camera> camera = Camera::Main();
    if (!screen || !camera)
        return {};
    return camera->ScreenToWorld({screen->x, screen->y, 0});
}

void MyBodyBaseFramework::EventDragMove(const Ref<SceneObject>& obj) {
    if (!obj || Input::TouchCount() == 0)
        return;
    const Vec3 world = GetTouchPositionByScreenSpace();
    obj->SetPosition({world.x, world.y, obj->Position().z});
}

Ref<SceneObject> MyBodyBaseFramework::OnClickObj2DByObjectNames(const List<std::string>& names) const {
    const Ref<SceneObject> hit = Under(Sc_InputManager::TouchWorldPoint());
    if (!hit)
        return nullptr;
    Log::Info("[OnClickObj] Name : {}", hit->name);
    return names.Contains(hit->name) ? hit : nullptr;
}

Ref<SceneObject> MyBodyBaseFramework::OnClickObj2DByTag(const std::string& tag) const {
    const Ref<SceneObject> hit = Under(Sc_InputManager::TouchWorldPoint());
    // Only the one hit is compared, so an object without the tag hides a tagged one behind it.
    return hit && hit->tag == tag ? hit : nullptr;
}

Ref<SceneObject> MyBodyBaseFramework::OnClickLayerObj2D(const std::string& tag, int layer) const {
    // The layer is a number and the ray wants a bit mask: layer 8 becomes 256. Colliders on other
    // layers therefore cannot cover the one sought.
    const Ref<SceneObject> hit = Under(Sc_InputManager::TouchWorldPoint(), 1 << layer, LAYER_RAY);
    return hit && hit->tag == tag ? hit : nullptr;
}

}
