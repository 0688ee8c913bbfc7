#pragma once

#include "games/tracing/coloring_book/coloring_data.h"
#include "games/tracing/painter/ink_canvas.h"
#include "games/tracing/painter/texture_utils.h"

namespace Quorbel::ColoringBook {

enum class ToolType { crayon, glitter, pattern, eraser };

/// Free colouring of one picture, until the game is closed.
class GameColoring : public BaseGameFramework {
public:
    float drawLerpDistance = 1.4f; ///< Between the stamps of a stroke, in hundredths of the screen.
    float brushDefaultScale = 0;
    Ref<Texture> brushTexture;
    List<Color> brushColors; ///< Of the crayons after the first, which paints the picture's own colours.
    Ref<MeshRenderer> imageQuad;
    Ref<TouchReciever> touchArea;
    Ref<ScrollView> scrollRect;
    List<Ref<SceneObject>> hideOnTouch;
    Ref<SceneObject> bottomUI;
    List<Ref<SceneObject>> toolContents; ///< By ToolType. Each image in a panel becomes an item to choose.
    List<Ref<Button>> toolButtons;       ///< By ToolType.
    List<Ref<Button>> foldButton;        ///< One folds the tool bar away, and one brings it back.
    Ref<Button> captureButton;
    Ref<Button> clearButton;
    Ref<Image> screenshot; ///< The camera's flash.
    CONTENT_FIELDS(GameColoring, drawLerpDistance, brushDefaultScale, brushTexture, brushColors, imageQuad, touchArea,
                   scrollRect, hideOnTouch, bottomUI, toolContents, toolButtons, foldButton, captureButton, clearButton,
                   screenshot)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;
    void PlaySelectAudio() {}

    bool IsStarted() const { return m_isStarted; }

private:
    void ShowPicture();
    void MakeItemButtons(int panel);
    void BindButtons();
    void SelectTool(int tool);
    void SelectItem(int panel, int item);
    void UseColor(Color color);
    void UsePattern(const Ref<Texture>& pattern);

    void ShowTools(bool shown);
    void Draw(const Touch& touch);
    void PaintAt(Vec2 screenPoint);
    void Capture();
    void Flash();

    Ref<ColoringCommonData> m_commonData;
    Ref<ColoringData> m_data;
    Painter::Brush currentBrush;
    Ref<Painter::InkCanvas> m_inkCanvas;
    Ref<Texture> m_coloredTexture, m_linedTexture;
    std::optional<Painter::Coverage> m_lineCoverage;
    List<Ref<Texture>> m_glitterTextures, m_patternTextures;
    List<List<Ref<Button>>> m_itemButtons; ///< By ToolType.
    bool m_isStarted = false;
};

}
