/*
 * Fits rectangles, canvas scalers and cameras to the screen by comparing its aspect with ratio
 * limits. Three of the classes do this when the resolution changes, while `CanvasFitter` acts at
 * its start or when `ReScale` is called. `CameraCanvasSync` takes the camera's size from the
 * canvas's height, so it has to read that height after any change to the canvas's match.
 */
#include "framework/ui/aspect_ratio.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/scene/scenes.h"

namespace Quorbel::InteractiveCore::Utils {
namespace {

constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100;
constexpr float FALLBACK_CAMERA_SIZE = 8;

float Quotient(Vec2 ratio) {
    return ratio.x / ratio.y;
}

}

void AspectRatioClamper::SetRatio() {
    const Ref<UiRect> rect = UiRect::Of(this);
    rect->SetPivot(Align::CENTER);
    rect->Stretch();
    SetLocalPosition(Vec3::ZERO);

    // Read after stretching, as the deltas below are relative to the stretched size. At 2700 by
    // 900 and a limit of 21:9 the width should be 2100, so the delta is -600.
    const Vec2 size = rect->Size();
    if (Screen::Aspect() > Quotient(MaxRatio))
        rect->SetSizeDelta({size.y * MaxRatio.x / MaxRatio.y - size.x, 0});
    else if (Screen::Aspect() < Quotient(MinRatio))
        rect->SetSizeDelta({0, size.x * MinRatio.y / MinRatio.x - size.y});
}

void AspectRatioMatchSize::SetRatio() {
    Get<CanvasScaler>()->match = Screen::Aspect() > Quotient(MaxRatio) ? OverMatch : DefaultMatch;
    // What adapts after this in the same frame reads the canvas's size.
    if (const Ref<Canvas> canvas = Get<Canvas>())
        canvas->Refresh();
}

void CameraCanvasSync::OnCreate() {
    m_targetCamera = Get<Camera>();
    if (m_targetCamera->orthographicSize <= 0)
        m_targetCamera->orthographicSize = FALLBACK_CAMERA_SIZE;
}

void CameraCanvasSync::OnResolutionChanged() {
    if (!m_targetCanvas) {
        m_targetCanvas = Scenes::FindComponent<Canvas>();
        Log::Warning("타겟 Canvas가 지정되지 않았습니다");
    }
    if (!m_targetCamera)
        m_targetCamera = Get<Camera>();
    // The orthographic size is half of the visible height: a canvas 1600 units high gives 8.
    const float size = m_targetCanvas->Size().y * 0.5f / CANVAS_UNITS_PER_WORLD_UNIT;
    m_targetCamera->orthographicSize = ClampRatioMode ? size * ClampFactor() : size;
}

float CameraCanvasSync::ClampFactor() const {
    const float ratio = Screen::Aspect();
    // Halves the relative distance from the limit. An aspect of 2.8 is 1.2 times 21:9 and gives
    // 1.1.
    const auto halfOfExcess = [&](Vec2 limit) { return (ratio / Quotient(limit) - 1) * 0.5f + 1; };
    Log::Info("onMode");
    Log::Info("{} : {}", ratio, Quotient(MaxRatio));
    if (ratio > Quotient(MaxRatio)) {
        Log::Info("over!{}", halfOfExcess(MaxRatio));
        return halfOfExcess(MaxRatio);
    }
    if (ratio < Quotient(MinRatio)) {
        Log::Info("less!{}", halfOfExcess(MinRatio));
        // Below the limit the value is under 1, so it is inverted to enlarge the view. An aspect
        // of 1 against 4:3 gives 0.875, and thus a factor of about 1.14.
        return 1 / halfOfExcess(MinRatio);
    }
    return 1;
}

}

namespace Quorbel {

void CanvasFitter::OnStart() {
    if (autoReScale)
        ReScale();
}

void CanvasFitter::ReScale(CanvasScaleMode _mode) {
    using enum CanvasScaleMode;
    const CanvasScaleMode mode = _mode == None ? scaleMode : _mode;
    const float extraWidth = Screen::Aspect() - 16.0f / 9;
    const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
    if (extraWidth == 0 || !scaler || mode == None)
        return;
    // On a screen wider than 16:9 `PreferOuter` follows the height and `PreferCenter` the width.
    // On a narrower one they swap.
    const bool byHeight = mode == ForceHeight || mode == (extraWidth > 0 ? PreferOuter : PreferCenter);
    scaler->match = byHeight ? 1 : 0;
}

}
