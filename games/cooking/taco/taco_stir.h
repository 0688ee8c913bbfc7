#pragma once

#include "games/cooking/taco/taco_scene_manager.h"

namespace Quorbel::Cooking {

/// The filling page: the child taps the meat, the egg or the beans, and half a second later the flow goes on by
/// itself. Only the first tap counts. The page's own codes are meat 1, egg 2 and beans 3, which index `selectObjs`
/// from 1; the flow keeps the choice as a `TacoStirFoodType`, in another order.
class ChooseTopping : public Component {
public:
    static constexpr int MEAT = 1, EGG = 2, BEANS = 3;
    static constexpr Vec3 HINTS[] = {{-500, -100, 0}, {0, -100, 0}, {600, -100, 0}};
    static constexpr float HINT_SECONDS = 1.5f;
    static constexpr float NEXT_DELAY = 0.5f;

    /// The codes chosen, in order; emptied when the page goes.
    static inline PerRun<List<int>> curIndex;

    List<Ref<SceneObject>> selectObjs; ///< The chosen marks: meat, egg, beans.
    RoutineHandle tutoCor;
    bool isClick = false;
    CONTENT_FIELDS(ChooseTopping, selectObjs)
    CONTENT_METHODS(ChooseTopping, MeatClick, EggClick, BeansClick)

    void Init();
    void AddEvent();
    void ShowTuto();
    void MeatClick() { Choose(MEAT, TacoStirFoodType::Meat); }
    void EggClick() { Choose(EGG, TacoStirFoodType::Egg); }
    void BeansClick() { Choose(BEANS, TacoStirFoodType::Bean); }

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void Choose(int code, TacoStirFoodType food);
    Routine Tuto();
    Routine ShowSelect();
};

/// The stir-fry page: the chosen filling lies in a pan on the stove, and the child stirs it with the spatula. While the
/// spatula is dragged through the pan the filling's "animation1" plays, and the bar follows how far it has played;
/// when the spatula is let go the animation holds still. At the end the flame goes out, the filling is done
/// ("animation2", then "standby2") and the check button comes.
class StirManager : public Component {
public:
    static constexpr Vec3 TOOL_HINT{820, -100, 0};
    static constexpr float RESUME_SPEED = 0.8f;
    static constexpr float FILL_SECONDS = 0.5f;
    static constexpr float DONE = 0.99f;
    static constexpr float TIPS_DELAY = 3;
    static constexpr const char* SMOKE_PATH = "Flooring/Gas stove/pan/mask/smoke";

    List<Ref<Skeleton>> stirSkeletons; ///< By `TacoStirFoodType` from 1: meat, beans, egg.
    Ref<Image> sliderImg;              ///< Filled 0 to 1.
    Ref<Skeleton> curSkeleton;
    Ref<Animator> particleAnim; ///< With "circle".
    Ref<SceneObject> fireObj;
    Ref<SceneObject> smoke;
    float duration = 0; ///< Of "animation1", at time scale 1.
    float currentPlaytime = 0;
    bool isEnd = false;
    bool isStrat = false; ///< Stirring has begun.
    RoutineHandle PlayStirSoundCor;
    CONTENT_FIELDS(StirManager, stirSkeletons, sliderImg, particleAnim, fireObj)

    void Init();
    void AddEvent();
    void ShowStirToolTuto();
    void StirSliderAdd();
    void PanMoveAndRotate();
    void StopFoodEffect();
    void PlayStirSkeleton();
    void StopStirSkeleton();
    void ShowTuto();
    void DoParticle(const std::string& name);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine ShowToolTutoIenum();
    Routine PlayStirSound();
    Routine SetPlantSp();
    Routine ShowMixTuto();
    Routine ShowTipsVoice();
};

/// The spatula: it follows the finger, and while it is dragged, coming into the pan ("pan", or one of its stirring
/// spots "MixTrrigger") stirs. Letting go stops the stirring.
class ShovelObj : public Component, public DragHandler {
public:
    Ref<BoxCollider2D> boxCol;
    bool isRotating = false; ///< A drag is on.
    bool isGuide = false;    ///< The stirring hand has been asked for.
    CONTENT_FIELDS(ShovelObj)

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;

private:
    void HideShovelToolObj() { Owner()->SetActive(false); }
};

/// Shows a well or a badly cooked picture.
class CookChangeObj : public Component {
public:
    Ref<Image> spr;
    Ref<Sprite> goodCookSprite, badCookSprite;
    CONTENT_FIELDS(CookChangeObj, goodCookSprite, badCookSprite)

    void DoCook(bool isBurn);

protected:
    void OnCreate() override;
};

}
