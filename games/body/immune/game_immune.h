#pragma once

#include "games/body/immune/immune_data.h"
#include "games/body/shared/sc_collision_detect.h"

namespace Quorbel::Dev {

/// A white blood cell fights germs: the child drags the hero, which punches every germ it touches. Each germ knocked
/// out makes way for the next of the content's list, which grows in at its place, until all are gone.
class GameImmune : public BaseGameFramework {
public:
    /// One germ.
    struct EnemyInfo {
        Ref<SceneObject> obj;
    };

    /// Seconds between a germ's going and the next one's growing in.
    static constexpr float fEnemySpawnTime = 0.5f;
    /// The second part of the lock after a punch, which first lasts a quarter of a second.
    static constexpr float fHeroPunchStay = 0.5f;
    static constexpr float PUNCH_SECONDS = 0.25f;
    static constexpr float fEnemyScaleMin = 0.7f;
    static constexpr float fEnemyScaleMax = 1.0f;
    /// Germs on the screen at once.
    static constexpr int nFirstEnemyCount = 8;

    Ref<TouchEventSystem> m_touchEventSystem;
    Ref<ImmuneData> m_immuneData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<TouchReciever> m_hero;
    Vec2 vMinScreenSize, vMaxScreenSize;
    List<EnemyInfo> lstEnemy;
    List<Ref<SceneObject>> lstEnemyTrans; ///< The germs' places.
    Ref<SceneObject> player, playerAttack, deadEffect;
    Ref<Animator> playerAni;
    /// Its scale, one, is the hero's own.
    Ref<SceneObject> turnBackTrans;
    RoutineHandle punchCor;
    Ref<MyBody::Sc_CollisionDetect> collisionDetect;
    Ref<SceneObject> dragObj; ///< The grabbed hero.
    bool isAniDrop = false;   ///< The guide has just come: grabs wait.
    bool isPunch = false;
    bool isEndGame = false;
    int nDelEnemyCount = 0;
    CONTENT_FIELDS(GameImmune)

    static Ref<GameImmune> Instance();

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void SetTouchReciever();
    void ResetFW();
    /// The object under touch 0, when it has the tag; only such a one is kept as the dragged object.
    Ref<SceneObject> OnClickObj2DByTag(const std::string& objTag);
    void EventDragMove(const Ref<SceneObject>& obj) const;

private:
    void BuildGame();
    void OnHeroBegin();
    void OnHeroDrag();
    void OnHeroEnd();
    void KnockOut(Ref<SceneObject> enemy);
    void PlayEffect(const char* name) const;
    Routine CorGuide();
    Routine CorPunch();
    Routine CorDeadEffect(Ref<SceneObject> effect);
    Routine CorKnockOut(Ref<SceneObject> enemy, Ref<SceneObject> next);
    Routine CorGrowIn(Ref<SceneObject> enemy, Ref<SceneObject> place);
    Routine CorEnd();

    static inline PerRun<Ref<GameImmune>> instance;
};

}
