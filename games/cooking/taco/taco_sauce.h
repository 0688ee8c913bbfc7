#pragma once

#include "games/cooking/taco/taco_scene_manager.h"
#include "games/tracing/painter/raw_image_canvas.h"

namespace Quorbel::Cooking {

/// The sauce page: the filled tortilla is shown, the child picks one of eight sauces and paints it on with a finger,
/// and undo and redo take strokes back and forth. The sauce of the last painted stroke chooses the ending's face;
/// leaving without painting gives the no-sauce face. The check button is there from the start.
///
/// The buttons call `SelectSource` with the sauce's index, and `UnDo` and `Redo`; on a keyboard A undoes and S redoes.
class TacoSourceManager : public Component {
public:
    static constexpr int NO_SAUCE_ENDING = 9;
    /// How much of the tortilla's width a brush of size 1 covers: the shakers' size, while a sauce's is 0.3.
    static constexpr float BRUSH_SHARE = 0.4f;

    static inline PerRun<Ref<TacoSourceManager>> Instance;

    Ref<Painter::RawImageCanvas> paintController; ///< Whose brush paints.
    Ref<Painter::RawImageCanvas> paintManager;    ///< Whose history undoes and redoes.
    Ref<SceneObject> sourceButtons;               ///< Child i is sauce i; its first child marks it chosen.
    int curActivateIdx = 0;
    std::string hexCode;
    bool saurceChoiceFlag = false; ///< The child has painted here.
    Ref<SceneObject> redoBtn, undoBtn;
    std::string brushname = "sauce_brush_0";
    CONTENT_FIELDS(TacoSourceManager, paintController, paintManager, sourceButtons, redoBtn, undoBtn)
    CONTENT_METHODS(TacoSourceManager, SelectSource, UnDo, Redo)

    void SelectSource(int idx);
    Routine corSelectSource(int idx);
    void DoSourceBtn(int idx);
    void SelectSourceColor(const std::string& hexCode);
    void GetBrushSprite(int idx);
    void ShowUnDoOrReDoBtn();
    void DoSourceSound();
    void UnDo();
    void Redo();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LeaveUnpainted();
};

}
