#pragma once

#include "engine/ui/ui_rect.h"
#include "framework/ui/responsive_ui_behaviour.h"

namespace Quorbel::InteractiveCore::Utils {

/// Makes a rectangle fill its parent, less a margin on the left and the right that clears the screen's cut-outs.
class UISafeArea : public ResponsiveUIBehaviour {
public:
    float m_defaultSafeMargin = 50;    ///< On a screen without cut-outs.
    Ref<UiRect> m_targetRectTransform; ///< Absent means its own.
    CONTENT_FIELDS(UISafeArea, m_defaultSafeMargin, m_targetRectTransform)

    void OnResolutionChanged() override;
    /// Of one side, in canvas units.
    float GetSafeMargin() const;
};

class UISafeAreaMarginScale : public UISafeArea {
public:
    CONTENT_FIELDS(UISafeAreaMarginScale)
};

enum class UIAnchorePivot { Top, Bottom, Right, Left };

/// Moves its rectangle in from one edge of the screen when it is created.
class UISafeAreaMarginPos : public Component {
public:
    float m_safeAreaSideOffset = 0; ///< Pixels, applied as canvas units.
    float m_safeAreaBottomOffset = 0;
    UIAnchorePivot m_uiAnchorePivot = UIAnchorePivot::Left;
    CONTENT_FIELDS(UISafeAreaMarginPos, m_safeAreaSideOffset, m_safeAreaBottomOffset, m_uiAnchorePivot)

    void SetAnchorePosUI();

protected:
    void OnCreate() override;
};

}

/// The same components, under the names that other content knows them by.
namespace Tollivex::InteractiveCore::Utils {

using Quorbel::InteractiveCore::Utils::UIAnchorePivot;

class UISafeAreaMarginScale : public Quorbel::InteractiveCore::Utils::UISafeAreaMarginScale {
public:
    CONTENT_FIELDS(UISafeAreaMarginScale)
};

class UISafeAreaMarginPos : public Quorbel::InteractiveCore::Utils::UISafeAreaMarginPos {
public:
    CONTENT_FIELDS(UISafeAreaMarginPos)
};

}

namespace Quorbel {

/// Anchors its rectangle to the safe area when it starts. Its parent must fill the screen.
class FitToSafeAreaScreen : public Component {
public:
    Ref<UiRect> panel;
    Rect LastSafeArea;
    CONTENT_FIELDS(FitToSafeAreaScreen, panel, LastSafeArea)

    void Refresh();
    /// `r` is in screen pixels.
    void ApplySafeArea(Rect r);

protected:
    void OnStart() override;
};

}
