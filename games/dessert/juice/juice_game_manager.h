#pragma once

#include "games/dessert/shared/dessert_cake_juice_framework.h"

namespace Quorbel::Dessert {

class JuiceGameManager;
class Juice_DecoController;

/// On the decoration step: the six finished juices, the decoration on the cup, the shelf with its glows and its
/// scroll demonstration.
class Juice_ObjController : public Component {
public:
    List<Ref<SceneObject>> listJuice; ///< By mixed index less one.
    Ref<SpriteRenderer> deco;
    List<Ref<Juice_DecoController>> listDecoCtrl;
    List<Ref<Animator>> listDecoGlowAnim;
    Ref<Animator> m_scrollAnim;
    Ref<SceneObject> m_finger, m_button;
    int curGlowIndex = -1;
    bool isPlayingSound = false;
    Ref<JuiceGameManager> manager;
    CONTENT_FIELDS(Juice_ObjController, listJuice, deco, listDecoCtrl, listDecoGlowAnim, m_scrollAnim, m_finger,
                   m_button)
    CONTENT_METHODS(Juice_ObjController, PlayScrollSound, DisableScrollAnim)

    void SetJuice(int index);
    void PlayGlow();
    void PlayScrollSound();
    void ResetDecoBtn();
    void DisableScrollAnim();

protected:
    void OnCreate() override;
};

/// One decoration button of the juice's shelf.
class Juice_DecoController : public DessertDecoButton {
public:
    bool isCollision = false;
    CONTENT_FIELDS(Juice_DecoController, decoSP, decoName)
    CONTENT_METHODS(Juice_DecoController, OnBegin, DisableTutorial)

    void OnBegin();
    void DisableTutorial();

    void OnHitBegin(const Collision2D& collision) override;
    void OnHitEnd(const Collision2D& collision) override;

protected:
    void OnCreate() override;

private:
    Ref<JuiceGameManager> m_manager;
    Ref<Juice_ObjController> m_objController;
};

/// On the machine: hands the end of the button tutorial's clip to the game.
class Juice_TutorialEvents : public Component {
public:
    CONTENT_FIELDS(Juice_TutorialEvents)
    CONTENT_METHODS(Juice_TutorialEvents, BtnTutoEnd)

    void BtnTutoEnd();
};

/// The juice: the child picks two of four fruits on the machine, its lever pulls itself and blends them, the juice
/// is poured into a cup, and one decoration on it and the check button end the game. The manager drives every step.
class JuiceGameManager : public DessertJuiceGameFramework {
public:
    static constexpr float BTN_POSY_UP = 0.68f;
    static constexpr float BTN_ANIM_TIME = 0.3f;
    static constexpr float STEP_OBJ_POSY_UP = 13.18f;

    List<Ref<SceneObject>> stepObjs;
    Ref<SceneObject> touchPad;
    Ref<Animator> tutorial_btn, tutorial_lever, tutorial_juice_deco;
    List<Ref<Animator>> listFruitAnim;
    List<bool> listFruitToggle;
    List<Ref<TouchReciever>> listFruitTR;
    int selectedFruitCnt = 0;
    bool leverPressed = false;
    bool shownTutorial = false;
    Ref<TouchReciever> stepTouchReciever;
    Ref<Animator> leverAnim, stepAnim, pourAnim;
    List<Ref<SceneObject>> btnTrans;
    RoutineHandle corFinger;
    Ref<Juice_ObjController> objController;
    CONTENT_FIELDS(JuiceGameManager, stepObjs, touchPad, tutorial_juice_deco)

    void InitGame() override;
    void SetNextStep(float delay) override;
    Routine CorSetNextStep(float delay) override;
    void SetTouchReciever(Ref<TouchReciever> touchReciever) override;

    void SelectedFruitEnd();
    /// 1 to 6: strawberry with lemon, kiwi or blueberry, lemon with kiwi or blueberry, and anything else.
    int GetMixedFruitIndex() const;
    void PlayMixAnim();
    void PlayPourAnim();
    void HintFinger();
    void DisableTutorial();
    void BtnTutoEnd();

private:
    void OnFruit(int index);
    void SetUpFruits();
    Routine CorFruitTutorial();
    Routine CorHintFinger();
    Routine CorPour();
    Routine CorDecoration();
    void HideHintFinger();
};

}
