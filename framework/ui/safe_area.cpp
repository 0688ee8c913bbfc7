/*
 * Keeps UI clear of the parts of the screen that lie outside the safe area, in three ways. One
 * stretches a rectangle with equal side margins, one shifts an element in from a chosen edge, and
 * one turns the safe area itself into anchors. All work from the screen's size and safe area as
 * they are at the time of the call.
 */
#include "framework/ui/safe_area.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/ui/canvas.h"

namespace Quorbel::InteractiveCore::Utils {
namespace {

/// Pixels of the screen's width that may be unsafe without counting as a cut-out.
constexpr float TOLERATED_WIDTH = 5;
/// A little over 2, so that a safe area that reaches the right edge counts as off centre.
constexpr float OFF_CENTER_DIVISOR = 2.1f;

}

void UISafeArea::OnResolutionChanged() {
    if (!m_targetRectTransform)
        m_targetRectTransform = UiRect::Of(this);
    m_targetRectTransform->SetPivot(Align::CENTER);
    m_targetRectTransform->Stretch({GetSafeMargin(), 0});
    m_targetRectTransform->SetLocalPosition(Vec3::ZERO);
}

float UISafeArea::GetSafeMargin() const {
    const Rect safe = Screen::SafeArea();
    const float screenWidth = Screen::Size().x;
    const float unsafeWidth = screenWidth - safe.width;
    if (unsafeWidth <= TOLERATED_WIDTH)
        return m_defaultSafeMargin;

    // Screen pixels become canvas units: 200 unsafe pixels of 2400 on a canvas 1200 wide give 100.
    const float wholeMargin = unsafeWidth * Canvas::Of(this)->Size().x / screenWidth;
    const bool offCenter = safe.Center().x - screenWidth / 2 > unsafeWidth / OFF_CENTER_DIVISOR;
    Log::Info(offCenter ? "Not Center" : "Center");
    // The margin applies to both sides. If those 200 pixels all lie on the left, the centre is off
    // by 100, more than 200 / 2.1 = 95, and each side gets 100; if they are split evenly, each
    // gets 50.
    return offCenter ? wholeMargin : wholeMargin / 2;
}

void UISafeAreaMarginPos::OnCreate() {
    const Vec2 margin = (Screen::Size() - Screen::SafeArea().Size()) / 2;
    m_safeAreaSideOffset = Math::Max(margin.x, 0);
    m_safeAreaBottomOffset = margin.y;
    SetAnchorePosUI();
}

void UISafeAreaMarginPos::SetAnchorePosUI() {
    const Map<UIAnchorePivot, Vec2> shifts = {{UIAnchorePivot::Top, {0, -m_safeAreaBottomOffset}},
                                              {UIAnchorePivot::Bottom, {0, m_safeAreaBottomOffset}},
                                              {UIAnchorePivot::Right, {-m_safeAreaSideOffset, 0}},
                                              {UIAnchorePivot::Left, {m_safeAreaSideOffset, 0}}};
    const Ref<UiRect> rect = UiRect::Of(this);
    // The shift is added to the present position, so every further call moves the rectangle again.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + shifts[m_uiAnchorePivot]);
}

}

namespace Quorbel {

void FitToSafeAreaScreen::OnStart() {
    panel = UiRect::Of(this);
    Refresh();
}

void FitToSafeAreaScreen::Refresh() {
    if (Screen::SafeArea() != LastSafeArea)
        ApplySafeArea(Screen::SafeArea());
}

void FitToSafeAreaScreen::ApplySafeArea(Rect r) {
    LastSafeArea = r;
    Log::Info("min, max ({}, {}), ({}, {})", r.Min().x, r.Min().y, r.Max().x, r.Max().y);
    // Anchors are shares of the parent: on a screen 2000 high, a safe area from 100 to 1900 gives
    // 0.05 to 0.95.
    panel->SetAnchors(r.Min() / Screen::Size(), r.Max() / Screen::Size());
}

}
