#pragma once

#include "framework/framework.h"
#include "games/tracing/painter/brush.h"
#include "games/tracing/painter/ink_canvas.h"
#include "games/vehicletown/shared/mouse_painter.h"

namespace Quorbel::VehicleTown {

/// The colouring page: its three tools, their colour lists and buttons, and the picture saved when the page closes and
/// brought back at the next visit of the same vehicle.
///
/// Without a `ColorScene` in the scene it is a plain canvas: it sets up the canvas and paints with `texture`, through
/// the pointer painter of "Main CameraColor", and saves nothing.
class ColorGameManager : public Component {
public:
    enum class ColorState { Paint, Spray, Glitter };

    Ref<Texture> brushTexture;
    Ref<Texture> texture; ///< The vehicle in its own colours, which paint with no colour brings out.
    Painter::Brush currentBrush;
    float brushDefaultScale = 0;
    Ref<MousePainter> mousePainter;
    Ref<Material> quadMaterial;
    /// The colouring page; unset on a plain canvas.
    static inline PerRun<Ref<ColorGameManager>> Instance;
    List<Ref<Texture>> glitterTextures;
    List<Ref<Texture>> targetTextures; ///< By vehicle.
    List<Ref<Sprite>> targetLineTextures;
    List<Ref<SceneObject>> scrollviews; ///< The colour lists of spray, glitter and paint.
    Ref<Camera> camera;
    int resWidth = 0, resHeight = 0;
    Ref<Texture> sprayTexture;
    Ref<Button> SprayBtn, GlitterBtn, PaintBtn, ResetBtn, ToggleBtn;
    Ref<SceneObject> toggleObj; ///< The panel that the toggle button folds away.
    Ref<Image> lineImg;
    bool toggleState = true;
    Ref<Sprite> ToggleOnSprite, ToggleOffSprite;
    Vec3 toggleOldPos;
    Ref<SceneObject> canvasUIObj, panelObj;
    Ref<Texture> renderTargetTexture; ///< The painting, once the saved picture is read into it.
    std::string savePath;
    Ref<SceneObject> quad;
    Ref<Painter::InkCanvas> inkCanvas;
    int activeColorIdx = 0;
    bool colorGame = false;
    ColorState colorState = ColorState::Paint;
    CONTENT_FIELDS(ColorGameManager, brushTexture, texture, glitterTextures, targetTextures, targetLineTextures,
                   sprayTexture, ToggleOnSprite, ToggleOffSprite)
    CONTENT_METHODS(ColorGameManager, SetPaintModeSpray, SetPaintModeGlitter, SetPaintModePaint, DoToggleBtn, Reset,
                    Capture, DoBackBtn)

    /// 0 spray, 1 glitter, 2 paint: shows that tool's colour list and takes up its last colour.
    void SetPaintMode(int idx);
    void SetPaintModeSpray() { SetPaintMode(0); }
    void SetPaintModeGlitter() { SetPaintMode(1); }
    void SetPaintModePaint() { SetPaintMode(2); }
    void SelectSpray(const std::string& code);
    void SelectGlitter(const std::string& code);
    /// The empty code paints the vehicle's own colours.
    void SelectPaint(const std::string& code);
    void DoToggleBtn();
    /// Wipes the page to white. The saved picture stays as it is until the next save.
    void Reset();
    /// A flash and a click, as a camera takes the page; the picture is kept nowhere.
    void Capture();
    /// Back to the vehicle-town app's colouring menu.
    void DoBackBtn();
    /// Brings the saved picture in, when there is one, and sets the canvas up.
    void LoadResource();
    /// Writes the page to its file, whole or not at all.
    void SaveRenderTexture();
    /// The file of this vehicle's picture. Only the letters, digits, "_" and "-" of the picture's name go into it.
    std::string SavePath() const;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine SetUpWhenLoaded();
    void SetUpPage();
    void SetUpPlainCanvas();
    void WireButtons();
    Routine LoadSaved();
    Routine EndCapture();
    /// The painter paints with a copy, so each change goes to it.
    void HandBrush();
    void Play(const Ref<SoundClip>& clip) const;
};

}
