#pragma once

#include "games/cooking/shared/cooking_flow.h"
#include "games/cooking/taco/taco_holder.h"

namespace Quorbel::Cooking {

/// The taco's steps, as stored; step n shows the page "Step" followed by n.
enum class TacoStepType {
    Ingredients = 1,
    Mix,
    StirOnionAndTomato,
    StirVegetable,
    ChooseTopping,
    Cook,
    Placing,
    Source,
    Reaction,
    End,
};

/// Which spoken hint the idle timer plays; the steps set it when they offer something to do.
enum class TacoEveryStepType {
    Ingredients,
    IngredientsMix,
    Mix,
    Dough,
    PutVegetable,
    StirOnionAndTomato,
    StirVegetable,
    ChooseTopping,
    Cook,
    Placing,
    Source,
    Reaction,
    End,
    None,
};

/// The filling chosen for the taco.
enum class TacoStirFoodType { Default, Meat, Bean, Egg };

/// The taco's data: the shared voices, sounds and pictures, and sauce pictures and objects found by name.
class TacoGameData : public CookingGameData {
public:
    List<Ref<Sprite>> m_sourceSprite;
    List<Ref<SceneObject>> m_sceneObjects;
    CONTENT_FIELDS(TacoGameData, m_sourceSprite, m_sceneObjects)

    CHECKED_GETTER(GetSourceSprite, m_sourceSprite, "[Exception] Taco sauce sprite list is null or empty")
    CHECKED_GETTER(GetSceneObjects, m_sceneObjects, "[Exception] Taco scene object list is null or empty")
};

/// The taco game's backbone, which every step page reaches through `Instance`: its data, the step counter, the check
/// button (which says "progress done") and the idle timer. The flow that moves between the pages derives from it. Its
/// intro says the opening line and its loop lasts until the step counter reaches `End`.
class TacoBaseGameManager : public CookingGameManager {
public:
    static inline PerRun<Ref<TacoBaseGameManager>> Instance;
    /// Outlives the scene; the flow puts it back when it is disabled.
    static inline PerRun<TacoStepType> curStep{TacoStepType::Ingredients};

    /// Which ending reaction shows: written by the sauce step, read by the ending; -1 for none.
    int endingIdx = -1;
    Ref<SceneObject> curStepObj, lastStepObj;
    Ref<SceneObject> noCameraCanvas; ///< The parent of the pages of steps 2 to 7.
    Ref<SceneObject> cameraCanvas;   ///< The parent of the pages of steps 8 and 9.
    Ref<SceneObject> canvas_Ending;
    Ref<SceneObject> pizzaObj;  ///< The tortilla that the sauce and fold steps work on.
    Ref<PizzaMaker> pizzaMaker; ///< What lies on the tortilla.
    TacoStirFoodType cookName = TacoStirFoodType::Meat;
    Ref<TacoGameData> m_GameData;
    CONTENT_FIELDS(TacoBaseGameManager, noCameraCanvas, cameraCanvas, canvas_Ending, pizzaObj, pizzaMaker)

    Task<> SetAddressableBundle() override;
    /// Finds the check button.
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_return; }
    Routine OnGameEnding() override { co_return; }

    virtual void ShowTutoAudioFiveTime() {}
    /// Says "ok".
    void DoNextStep() override;
    void ShowCheckBtn() override;

    /// The first sauce picture of that name, or none.
    Ref<Sprite> GetSprite(const std::string& key) const;
    /// The first object of that name, or none.
    Ref<SceneObject> GetObjs(const std::string& key) const;

protected:
    Ref<CookingGameData> CookingData() const override { return m_GameData; }
    void OnCreate() override;
    void OnDisable() override;
};

}
