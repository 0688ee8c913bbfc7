#pragma once

#include "games/body/shared/my_body_base_framework.h"

namespace Quorbel::MyBody {

/// An organ or a form of the food, found by its name.
struct HumanOrgan {
    std::string key;
    Ref<Animator> value; ///< Its object also carries the organ's collider.
    RECORD_FIELDS(HumanOrgan, key, value)
};

/// The food's way through the body. A guide hand shows the way to the mouth; the child drags the food in, then taps
/// the mouth, the food pipe, the tummy and the large intestine in turn while the food travels on. Every sound comes
/// from the organs' animations.
class DigestionGameFramework : public MyBodyBaseFramework {
public:
    static constexpr int FOOD_0 = 0, FOOD_1 = 1, FOOD_2 = 2;
    static constexpr int MOUTH = 3, ESO = 4, LIVER = 5, STO = 6, INT_S = 7, INT_L = 8;
    static constexpr const char* MOUTH_ORGAN_NAME = "Mouth";
    static constexpr const char* ESO_ORGAN_NAME = "Eso";
    static constexpr const char* LIVER_ORGAN_NAME = "Liver";
    static constexpr const char* STO_ORGAN_NAME = "Sto";
    static constexpr const char* INTS_ORGAN_NAME = "IntS";
    static constexpr const char* INTL_ORGAN_NAME = "IntL";
    static constexpr int GUIDE_PASSES = 4;
    /// The guide points this far right of the mouth and below it, in world units.
    static constexpr Vec3 GUIDE_OFFSET = {0.2f, -0.25f, 0};
    static constexpr float SLIDE_STEP_SECONDS = 0.01f;
    static constexpr int SLIDE_STEPS = 10;
    /// The tummy squeezes the food this many times before it can be tapped.
    static constexpr float STO_IDLE_RUNS = 3;

    /// The food as the child drags it, in the food pipe, and in the tummy and intestines.
    List<Ref<SceneObject>> lstFoods;
    /// The three food forms, then mouth, food pipe, liver, tummy, small and large intestine.
    List<HumanOrgan> diAniList;
    /// The food's looks; one of the first three is chosen for a game.
    List<Ref<Sprite>> foodSpriteGroup;
    Ref<Kapo::Mybody::CollisionDetect> collisionDetect;
    SceneState sceneState = SceneState::Ready;
    /// While a stage runs: false only while it waits for a tap.
    bool isTap = false;
    /// The food slides, or the guide has only just come: touches do not start a drag.
    bool isAniDrop = false;
    Ref<SceneObject> dragObj;
    Ref<SceneObject> turnBackTrans; ///< Holds the food's starting place.
    List<std::string> dragObjNames;
    CONTENT_FIELDS(DigestionGameFramework, lstFoods, diAniList, foodSpriteGroup)

    void Initialize();
    void ResetFW();
    /// The first entry of that name, or none.
    const HumanOrgan* GetHumanOrganObj(std::string_view key) const;

    void TouchBeganEvent() override;
    void TouchMovedEvent() override;
    void TouchStayEvent() override {}
    void TouchEndedEvent() override;

    Routine AniCorFirst();
    Routine AniCorStage01();
    Routine AniCorStage02();
    /// Slides the dragged object to `pos` in ten steps; it keeps the object it began with.
    Routine AniCorToggle(Vec3 pos);

protected:
    void OnCreate() override;

private:
    void SetOrganCollider(std::string_view key, bool on) const;
    void SetIndexCollider(int index, bool on) const;
    const Ref<Animator>& Ani(int index) const { return diAniList[index].value; }
    /// Waits, a test at each frame's end, until the animation has played that far.
    static Routine UntilPlayed(Ref<Animator> animator, float normalizedTime);
    Routine UntilTapped();
};

}
