#pragma once

#include "games/cooking/pizza/pizza_base_game_manager.h"
#include "games/tracing/painter/raw_image_canvas.h"

namespace Quorbel::Cooking {

/// The pizza's shape.
enum class PizzaState { Default, Heart, GVT };

/// The pizza: pick one of three shapes and roll the dough out, paint one of eight sauces with undo and redo, place
/// toppings, keep the oven's flame in the good band while its gauge runs, and see the pizza baked (or not) and cut.
class PizzaGameManager : public PizzaBaseGameManager {
public:
    static constexpr float GROWTH = 1.05f, GROWTH_SPEED = 100;
    static constexpr float DOUGH_STEP = 0.25f;
    static constexpr float GAUGE_DONE = 0.6f;
    static constexpr int RESULT_NO_SAUCE = 8, RESULT_RAW = 9, RESULT_BURNT = 10;

    PizzaState curPizza = PizzaState::Default;
    Ref<SceneObject> DoughPopup, DoughParent, Stick;
    float clampY = 300;
    int curDouchCnt = 1, doughCnt = 0;
    int curActivateDough = 0;
    RoutineHandle scaleCoroutine;
    float sclaeRate = 0;
    Ref<Animator> particleAnim;
    Ref<SceneObject> ovenGauge;
    Ref<Animator> ovenGaugeAnimator;
    Ref<RawImage> doughColorImage;
    Ref<SceneObject> centerObject;
    Ref<Painter::RawImageCanvas> paintController, paintManager;
    Ref<SceneObject> redoBtn, undoBtn;
    Ref<SoundSource> audioSource;
    std::string hexCode;
    Ref<SceneObject> go_badBurn, go_Slice;
    Ref<Sprite> goodBurnSpriteDefaultDough, goodBurnSpriteDefaultCrust;
    CONTENT_FIELDS(PizzaGameManager, DoughPopup, DoughParent, Stick, clampY, particleAnim, ovenGauge, ovenGaugeAnimator,
                   paintController, paintManager, redoBtn, undoBtn, audioSource, go_badBurn, go_Slice,
                   goodBurnSpriteDefaultDough, goodBurnSpriteDefaultCrust)
    CONTENT_METHODS(PizzaGameManager, OnSelectDoughBtn, SourceUnDo, SourceRedo)

    void Step3Awake() override;
    void SourceAwake() override;
    void OnSourceSelectBtn(int index) override;
    /// The base's, with the brush put down: taps on the pizza place toppings and paint no more sauce.
    void ToppingAwake() override;
    void OnToppingSelectBtn(int index) override;
    void FryAwake() override;
    Routine FryUpdate() override;
    bool Cooked() const override;
    void EndingAwake() override;
    Routine EndingSequence() override;

    /// 0 the character's shape, 1 round, 2 a heart.
    void OnSelectDoughBtn(int index);
    void SourceUnDo();
    void SourceRedo();

private:
    Routine SelectCoughCor();
    Routine DoughTutorialCor();
    void StickDrag(Touch touch);
    void OnDoughEnter(Ref<Collider2D> collider);
    Routine corScale();
    void DoOtherDough();
    void DoSourceSound();
    void SettingOven();
    Routine corOvenAnim();
    void EndingPizzaPos();
    Routine corDoSlice();
    /// What fades into the oven and comes back out.
    void SetPizzaAlpha(float alpha) const;
    float PizzaAlpha() const;
    void BakedLook(bool wellDone);

    /// The oven gauge's animator that the cooking watches.
    Ref<Animator> m_cookingGauge;
};

}
