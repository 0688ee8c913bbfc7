/*
 * Finds what lies under touch 0 and moves objects or the camera with it. The hit tests ask the 2D
 * physics, the 3D physics or the interface, and most leave what they hit in `dragObj`, which is
 * also the object a fling moves. `OnTouchBeginPos` and `OnTouchScreen` stop a running fling and
 * record positions. Sideways drags, camera drags and flings work from those records, so the calls
 * must come first; `EventDragMove` reads the touch itself.
 */
#include "games/body/shared/sc_input_manager.h"

#include "games/body/shared/sc_scene_manager.h"

namespace Quorbel::MyBody {
namespace {

// Ray lengths of the tests limited to one layer; the other tests pass no length.
constexpr float LAYER_RAY_2D = 100;
constexpr float LAYER_RAY_3D = 1000;

// A miss has no collider to read, so the hit is tested first and a miss gives null.
Ref<SceneObject> OwnerOf(const Hit2D& hit) {
    return hit ? hit.collider->Owner() : nullptr;
}

Ref<SceneObject> OwnerOf(const Hit3D& hit) {
    return hit ? hit.collider->Owner() : nullptr;
}

Ref<SceneObject> IfTagged(const Ref<SceneObject>& object, const std::string& tag) {
    return object && object->tag == tag ? object : nullptr;
}

Vec2 ClampInto(Vec2 point, Vec2 low, Vec2 high) {
    return {Math::Clamp(point.x, low.x, high.x), Math::Clamp(point.y, low.y, high.y)};
}

}

std::optional<Vec2> Sc_InputManager::TouchPosition() {
    if (Input::TouchCount() == 0)
        return std::nullopt;
    return Input::GetTouch(0).position;
}

std::optional<Vec2> Sc_InputManager::TouchWorldPoint() {
    const std::optional<Vec2> screen = TouchPosition();
    const Ref<Camera> camera = Camera::Main();
    if (!screen || !camera)
        return std::nullopt;
    const Vec3 world = camera->ScreenToWorld({screen->x, screen->y, 0});
    return Vec2{world.x, world.y};
}

Ref<SceneObject> Sc_InputManager::OnClickObj2D() {
    dragObj = nullptr;
    if (const auto point = TouchWorldPoint())
        dragObj = OwnerOf(Physics2D::Raycast(*point));
    return dragObj;
}

Ref<SceneObject> Sc_InputManager::OnClickObj2DByTag(const std::string& objTag) {
    return IfTagged(OnClickObj2D(), objTag);
}

Ref<SceneObject> Sc_InputManager::OnClickObj2DByTagInList(const std::string& objTag) {
    dragObj = nullptr;
    const auto point = TouchWorldPoint();
    if (!point)
        return nullptr;
    // Looks past untagged objects to a tagged one among the hits, where `OnClickObj2DByTag` gives
    // up if its single hit has another tag.
    for (const Hit2D& hit : Physics2D::RaycastAll(*point)) {
        if (const Ref<SceneObject> tagged = IfTagged(OwnerOf(hit), objTag))
            return tagged;
    }
    return nullptr;
}

Ref<SceneObject> Sc_InputManager::OnClickLayerObj2D(const std::string& objTag, int lay) {
    dragObj = nullptr;
    // The shift turns a layer number into a mask with one bit: layer 8 becomes 256.
    if (const auto point = TouchWorldPoint())
        dragObj = OwnerOf(Physics2D::Raycast(*point, {}, LAYER_RAY_2D, 1 << lay));
    return IfTagged(dragObj, objTag);
}

Ref<SceneObject> Sc_InputManager::OnClickObj() {
    dragObj = nullptr;
    const auto screen = TouchPosition();
    const Ref<Camera> camera = Camera::Main();
    if (screen && camera)
        dragObj = OwnerOf(Physics3D::Raycast(camera->ScreenRay(*screen)));
    return dragObj;
}

Ref<SceneObject> Sc_InputManager::OnClickObjByTag(const std::string& objTag) {
    return IfTagged(OnClickObj(), objTag);
}

Ref<SceneObject> Sc_InputManager::OnClickLayerObj(const std::string& objTag, int lay) {
    dragObj = nullptr;
    const auto screen = TouchPosition();
    const Ref<Camera> camera = Camera::Main();
    if (screen && camera)
        dragObj = OwnerOf(Physics3D::Raycast(camera->ScreenRay(*screen), LAYER_RAY_3D, 1 << lay));
    return IfTagged(dragObj, objTag);
}

Ref<SceneObject> Sc_InputManager::OnClickUI(const std::string& uiTag) {
    dragObj = nullptr;
    if (const auto screen = TouchPosition())
        dragObj = Pointers::Top(*screen);
    return IfTagged(dragObj, uiTag);
}

// A stopped routine does not reach its own last lines, so its state is reset here. Without a fling
// it returns early, and an object held in `dragObj` by a hit test stays.
void Sc_InputManager::StopFling() {
    if (!dragCor)
        return;
    dragCor.Stop();
    dragCor = nullptr;
    dragObj = nullptr;
    dragMove = false;
}

void Sc_InputManager::OnTouchBeginPos() {
    StopFling();
    // Without a touch the earlier starting point stays.
    if (const auto screen = TouchPosition())
        vBeginTouchPos = *screen;
}

void Sc_InputManager::OnTouchScreen() {
    StopFling();
    Sc_SceneManager::Instance()->GetTouchPos(vLastTouchPos, vCurrTouchPos, vDeltaPos);
}

void Sc_InputManager::SetScreenSize(Vec2 vMin, Vec2 vMax) {
    vMinScreenSize = vMin;
    vMaxScreenSize = vMax;
}

void Sc_InputManager::SetCameraSize(Vec2 vMin, Vec2 vMax) {
    vMinCameraSize = vMin;
    vMaxCameraSize = vMax;
}

void Sc_InputManager::EventDragMove(const Ref<SceneObject>& obj) const {
    const auto screen = TouchPosition();
    const Ref<Camera> camera = Camera::Main();
    if (!obj || !screen || !camera)
        return;
    // The touch is limited before the conversion to world units: with an upper bound of 1080, a
    // touch at 1200 counts as 1080 and the object waits at the edge.
    const Vec2 kept = ClampInto(*screen, vMinScreenSize, vMaxScreenSize);
    const Vec3 world = camera->ScreenToWorld({kept.x, kept.y, 0});
    obj->SetPosition({world.x, world.y, obj->Position().z});
}

void Sc_InputManager::EventDragAwayMove(const Ref<SceneObject>& obj) const {
    if (!obj)
        return;
    Vec3 local = obj->LocalPosition();
    // A touch that goes from 300 to 320 moves the object by 40. The rectangle is applied to the
    // local position here, so its bounds count in the parent's units, and y is kept inside it as
    // well.
    local.x += 2 * (vCurrTouchPos.x - vLastTouchPos.x);
    const Vec2 kept = ClampInto({local.x, local.y}, vMinScreenSize, vMaxScreenSize);
    obj->SetLocalPosition({kept.x, kept.y, local.z});
}

void Sc_InputManager::EventDragCameraMove() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    Vec3 local = camera->LocalPosition();
    // Subtracted, so the camera goes against the finger and the view seems to follow it: 300 to
    // 320 moves the camera by -20.
    local.x -= vCurrTouchPos.x - vLastTouchPos.x;
    const Vec2 kept = ClampInto({local.x, local.y}, vMinCameraSize, vMaxCameraSize);
    camera->SetLocalPosition({kept.x, kept.y, local.z});
}

void Sc_InputManager::DragVelocity(const Ref<SceneObject>& obj, bool isVerticla) {
    // One fling runs at a time, and a call with a null object does no more than end the current
    // one.
    if (dragCor) {
        dragCor.Stop();
        dragCor = nullptr;
        dragMove = false;
    }
    if (!obj)
        return;
    // Set before the routine starts, since the routine moves whatever `dragObj` holds.
    dragObj = obj;
    dragCor = StartRoutine(DragCorVelocity(isVerticla));
}

Routine Sc_InputManager::DragCorVelocity(bool isVerticla) {
    const int axis = isVerticla ? 1 : 0;
    dragMove = true;
    // Only the sign of the whole movement since the touch began counts, not its length: from 500
    // to 420 gives -80 and a seed of -5. No movement counts as positive.
    const float moved = (vCurrTouchPos - vBeginTouchPos)[axis];
    const float seed = moved >= 0 ? FLING_SPEED : -FLING_SPEED;
    vDeltaPos[axis] = seed;
    float t = 0;
    for (int step = 0; step < FLING_STEPS; ++step) {
        // The speed falls evenly from the seed towards minus a tenth of it. With a seed of 5 it is
        // 2.25 at t = 0.5 and 0.05 at t = 0.9, then turns slightly negative, so the object drifts
        // back a little in the last steps.
        const float speed = seed + (-0.1f * seed - seed) * Math::Clamp01(t);
        t += 1.0f / FLING_STEPS;
        co_await EndOfFrame();
        // The frame's time, its smoothed time and the real time since the last step are all one frame here.
        const float stepSeconds = Time::Delta();
        // `OnDropObj` or a hit test can empty `dragObj` during a fling. The remaining steps then
        // pass without moving anything.
        if (!dragObj)
            continue;
        const float distance = speed * stepSeconds;
        dragObj->Translate(isVerticla ? Vec3{0, distance, 0} : Vec3{distance, 0, 0}, Space::Local);
        const Vec3 local = dragObj->LocalPosition();
        const float along = isVerticla ? local.y : local.x;
        const Vec2 low = vMinScreenSize, high = vMaxScreenSize;
        // Only the axis of the fling can end it early; reaching an edge puts the object back
        // inside and skips the remaining steps.
        if (along < low[axis] || along > high[axis]) {
            const Vec2 kept = ClampInto({local.x, local.y}, low, high);
            dragObj->SetLocalPosition({kept.x, kept.y, 0});
            break;
        }
    }
    // Clearing the handle tells `StopFling` and `DragVelocity` that nothing is left to stop.
    dragMove = false;
    dragObj = nullptr;
    dragCor = nullptr;
}

}
