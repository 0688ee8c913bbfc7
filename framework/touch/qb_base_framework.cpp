/*
 * Adds gates before FirstTouchDispatcher: a pending clear, then the ban, then a UI test for
 * begins. Follow publishes the finger's place in curTouchPos, from which each QBBaseInteractive
 * takes its position while dragged.
 */
#include "framework/touch/qb_base_framework.h"

#include "engine/core/settings.h"
#include "engine/ui/pointers.h"
#include "framework/singleton/static_coroutine.h"
#include "framework/sound/qb_sound_manager.h"

#include <algorithm>

namespace Quorbel {
namespace {

constexpr float LOW_BOUND_SHARE = 0.1f;
constexpr float HIGH_BOUND_SHARE = 0.95f;

Routine LiftBanAfter(float seconds) {
    co_await Seconds(seconds);
    *QBBaseFramework::isTouchBen = false;
}

}

void QBBaseFramework::OnCreate() {
    *isTouchBen = *isTouchClear = false;
    const Vec3 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 0);
    // A screen of 1000 by 2000 pixels gives bounds of 100 to 950 across and 200 to 1900 in height.
    screenBoundMin = screen * LOW_BOUND_SHARE;
    screenBoundMax = screen * HIGH_BOUND_SHARE;
}

void QBBaseFramework::OnFrame() {
    // The exchange reads and resets the request at once, so it costs one frame of touches.
    // Standing before the ban, it works during one too.
    if (std::exchange(*isTouchClear, false))
        TouchClear();
    else if (!*isTouchBen)
        FirstTouchDispatcher::OnFrame();
}

void QBBaseFramework::OnTouchBegin(const Touch& touch) {
    // Only begins are tested, so an object already held can be dragged across the UI.
    if (!IsPointerOverUIObject())
        FirstTouchDispatcher::OnTouchBegin(touch);
}

void QBBaseFramework::TouchBen(float seconds) {
    *isTouchBen = true;
    StaticCoroutine::DoCoroutine(LiftBanAfter(seconds));
}

bool QBBaseFramework::IsPointerOverUIObject() {
    return Pointers::IsOverUi(Input::MousePosition());
}

void QBBaseFramework::InputTouchEditor() {
    // The mouse plays finger 0. The handlers are called directly, so no phase is needed and
    // neither flag is consulted.
    const Touch touch{.fingerId = 0, .position = Input::MousePosition()};
    if (Input::MousePressed())
        OnTouchBegin(touch);
    else if (Input::MouseHeld())
        OnTouchDrag(touch);
    else if (Input::MouseReleased())
        OnTouchEnd(touch);
}

Vec2 QBBaseFramework::Follow(Vec2 screenPoint) {
    // Clamped in pixels, before the conversion: with bounds of 100 to 950, an x of 20 becomes 100.
    return *curTouchPos = WorldPointOf({std::clamp(screenPoint.x, screenBoundMin.x, screenBoundMax.x),
                                        std::clamp(screenPoint.y, screenBoundMin.y, screenBoundMax.y)});
}

Ref<TapInteractive> QBBaseFramework::TouchableOn(const Ref<SceneObject>& object) const {
    return object->Get<QBBaseInteractive>();
}

void QBBaseInteractive::DoSound() {
    Util::QBSoundManager::Instance()->PlaySound(tapSound, 1);
}

}
