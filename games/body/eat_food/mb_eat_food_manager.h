#pragma once

#include "games/body/shared/my_body_base_framework.h"

namespace Quorbel::MyBody {

/// Feeding a child. A transition zooms from the child to its open mouth; the child drags five foods into the mouth,
/// which gets dirtier with each bite; then germs come out one by one and each is tapped away, and the view goes back
/// to the child, now happy.
class MBEatFoodManager : public MyBodyBaseFramework {
public:
    static constexpr float fToggleAniTime = 0.01f;  ///< Between two steps of a food's return.
    static constexpr float fTransScaleTime = 0.05f; ///< Between two steps of a scale animation.
    static constexpr float fSpawnTime = 0.5f;       ///< Between two germs.
    static constexpr int FOOD_COUNT = 5;
    static constexpr int STEPS = 10;

    // The effects and the voice, by their places in the adapter's lists.
    static constexpr int SFX_TURN_BACK = 0, SFX_EAT = 1, SFX_PICK = 3, SFX_GERM_OUT = 4, SFX_EATEN = 5, SFX_CLOSING = 6;
    static constexpr int VOICE_GERMS = 1;

    /// Child i holds the two looks of food i as its first two children.
    Ref<SceneObject> foodSprits;
    /// One germ a child, each hidden at first.
    Ref<SceneObject> enenmyGroup;
    Ref<SceneObject> babyObj, mouthObj;
    /// Copied where a germ is tapped away; hidden itself.
    Ref<SceneObject> deadEffect;
    Ref<SceneObject> transitionObj;
    /// Where each food goes back to, by its index.
    List<Ref<SceneObject>> turnBackTransArray;
    List<Ref<SceneObject>> lstFood;
    List<Ref<SceneObject>> lstEnemy;
    Ref<SceneObject> turnBackTrans; ///< The dragged food's way home: place, rotation and scale.
    RoutineHandle toggleCor;
    int nFoodCount = FOOD_COUNT;
    int nEnemyCount = 0;
    bool isAniDrop = false; ///< A return or a scale animation runs, and touches are ignored.
    bool isAni = false;     ///< The mouth is still eating.
    Ref<Animator> babyAni, mouthAni, dragAni;
    Ref<Kapo::Mybody::CollisionDetect> collisionDetect;
    SceneState sceneState = SceneState::Ready;
    Ref<SceneObject> dragObj;
    DragState dragState = DragState::None;
    List<Ref<SoundClip>> sfxClipList;
    List<Ref<SoundClip>> locSoundDataList;
    CONTENT_FIELDS(MBEatFoodManager, foodSprits, enenmyGroup, deadEffect, transitionObj, turnBackTransArray)

    /// The place of a food in the return places, by its name; 0 for a name it does not know.
    static int FoodIndex(std::string_view name);

    void Initialize();
    void TouchBeganEvent() override;
    void TouchMovedEvent() override;
    void TouchEndedEvent() override;

    Routine AniCorFirst();
    Routine AniCorToggle(Vec3 pos, Quat rot, Vec3 scale);
    /// To `scaleFactor` times the object's scale as it begins.
    Routine AniCorTransScale(Ref<SceneObject> obj, float scaleFactor);
    Routine AniCorEnd();
    Routine SpawnCorEnemy();
    Routine AniCorDeadEnemy(Ref<SceneObject> enemy);
    Routine AniCorShowResult();

protected:
    void OnCreate() override;

private:
    void PlaySfx(int index) const;
    void Eat();
    void TurnBack();
    static Routine UntilPlayed(Ref<Animator> animator, float normalizedTime);
};

}
