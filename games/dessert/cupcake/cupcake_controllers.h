#pragma once

#include "games/dessert/shared/dessert_cake_juice_framework.h"

namespace Quorbel::Dessert {

class CupcakeGameManager;
class Cupcake_DecoController;

/// A list of sprites: the rising stages of a paste, or the looks of a cream.
struct OvenSpretis {
    List<Ref<Sprite>> listOvenPaste;
    RECORD_FIELDS(OvenSpretis, listOvenPaste)
};

/// What one step of the cupcake holds: the pastes, the oven's heat and stages, the cream layers with their paths and
/// tools, the decoration shelf and the hints.
class Cupcake_ObjController : public Component {
public:
    /// The sprites of a cream's look, in its list: the three smooth layers, a dab, and the tool as it rests and as it
    /// is pressed.
    static constexpr int CREAM_DAB = 3, CREAM_TOOL = 4, CREAM_TOOL_PRESSED = 5;

    Ref<CupcakeGameManager> manager;
    Ref<Canvas> touchPadCanvas;
    // The pour.
    Ref<SpriteRenderer> pour_paste_top, pour_paste, cupPaste_L, cupPaste_R;
    List<Ref<Sprite>> listPasteSP, listPourPasteSP;
    // The oven.
    List<OvenSpretis> listOvenPasteSP;
    List<Ref<SpriteRenderer>> listOvenPaste_L, listOvenPaste_R;
    Ref<SpriteRenderer> ovenHeat_L, ovenHeat_R, ovenHeat_Full;
    int sequence = 0;
    // The cream.
    Ref<SpriteRenderer> cupSR;
    List<Ref<Sprite>> listCupSP;
    List<OvenSpretis> listCreamSP;
    List<Ref<SceneObject>> listCream, listTracing, listToolPos;
    List<Ref<Image>> listCreamBtnImg;
    List<Ref<Sprite>> listCreamBtn_normal, listCreamBtn_pressed;
    List<Ref<Cupcake_DecoController>> listDecoCtrl;
    List<Ref<Animator>> listDecoGlowAnim;
    Ref<SpriteRenderer> deco;
    /// A tool, copied under each tool position when a cream button starts the piping again.
    Ref<SceneObject> toolTemplate;
    // The hints.
    List<Ref<Animator>> listGlowAnim;
    int curGlowIndex = -1;
    bool isPlayingSound = false;
    Ref<ScrollView> m_scrollRect;
    Ref<Animator> m_scrollAnim;
    Ref<SceneObject> m_finger, m_button;
    CONTENT_FIELDS(Cupcake_ObjController, touchPadCanvas, pour_paste_top, pour_paste, cupPaste_L, cupPaste_R,
                   listPasteSP, listPourPasteSP, listOvenPasteSP, listOvenPaste_L, listOvenPaste_R, ovenHeat_L,
                   ovenHeat_R, ovenHeat_Full, cupSR, listCupSP, listCreamSP, listCream, listTracing, listToolPos,
                   listCreamBtnImg, listCreamBtn_normal, listCreamBtn_pressed, listDecoCtrl, listDecoGlowAnim, deco,
                   toolTemplate, listGlowAnim, m_scrollRect, m_scrollAnim, m_finger, m_button)
    CONTENT_METHODS(Cupcake_ObjController, ResetTracing, PlayGlow, PlayDecoGlow, PlayScrollSound, DisableScrollAnim,
                    DisableTutorial)

    void SetPourPaste(int pasteIndex);
    void SetOvenPaste(int pasteIndex);
    void SetOvenHeat();
    void SetOvenPasteSequence();
    void SetCup();
    void SetDecoCream();
    void SetNextTracing(int layer);
    /// A cream button: the piping starts again with that cream.
    void ResetTracing(int index);
    void ResetDecoBtn();
    void PlayGlow();
    void PlayDecoGlow();
    void PlayScrollSound();
    void DisableScrollAnim();
    void DisableTutorial();
    void DisableHint(Ref<SceneObject> obj);

protected:
    void OnCreate() override;
};

/// A piping tool under a tool position "pos_1" to "pos_3": dragged along its path, it leaves dabs of cream.
class Cupcake_TracingToolController : public Component {
public:
    Ref<TouchReciever> TR;
    Ref<SpriteRenderer> SR;
    Ref<Sprite> normal, pressed;
    Vec3 startPos;
    int tracingIndex = 0;
    Ref<SceneObject> cream;
    Ref<SceneObject> mask;
    Ref<SceneObject> maskParent;
    bool isTouched = false, isCollision = false, isTracingEnd = false;
    CONTENT_FIELDS(Cupcake_TracingToolController, normal, pressed)

    void SetToolPaste(Ref<Sprite> normalSprite, Ref<Sprite> pressedSprite);

    void OnOverlapStay(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;
    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnDrag(const Touch& touch);
    Routine CorFinish();

    Ref<Cupcake_ObjController> m_objController;
    Ref<Camera> m_camera;
};

/// One decoration button of the shelf.
class Cupcake_DecoController : public DessertDecoButton {
public:
    Ref<SceneObject> tutorial;
    bool isCollision = false;
    CONTENT_FIELDS(Cupcake_DecoController, decoSP, decoName)
    CONTENT_METHODS(Cupcake_DecoController, OnBegin, DisableTutorial)

    void OnBegin();
    void DisableTutorial();

    void OnHitBegin(const Collision2D& collision) override { isCollision = true; }
    void OnHitEnd(const Collision2D& collision) override { isCollision = false; }

protected:
    void OnCreate() override;

private:
    Ref<Cupcake_ObjController> m_objController;
};

}
