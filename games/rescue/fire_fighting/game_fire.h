#pragma once

#include "framework/framework.h"

namespace Quorbel::FireFighting {

class Fire_FireController;

/// The fire fighting game's clips: voices in the localized list, all else in the effect and music lists.
class FireSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "01.fire_bgm";
    static constexpr const char* LOC_FIRE = "02.fire";
    static constexpr const char* SFX_SIREN = "03.siren";
    static constexpr const char* SFX_WATER = "04.waterhose";
    static constexpr const char* SFX_EXTINGUISHER = "04.fire_extinguisher";
    static constexpr const char* SFX_FIRE_REBIRTH = "05.fire_rebirth";
    static constexpr const char* SFX_FIRE_ON = "06.fireon";
    static constexpr const char* SFX_TRYAGAIN1 = "07.try_again1";
    static constexpr const char* SFX_TRYAGAIN2 = "07.try_again2";
    static constexpr const char* SFX_MISSION = "08.mission_succeed";
    static constexpr const char* LOC_MISSION_COMPLETE = "09.missioncomplete";
    static constexpr const char* SFX_COMEBACK = "10.animal_comeback";
    static constexpr const char* SFX_BOING = "10.boing";
    static constexpr const char* SFX_ENDING = "11.ending";
};

/// One burning scene: the whole play scene and its sounds.
class FireData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> m_player;
    CONTENT_FIELDS(FireData, m_soundData, m_locSoundData, m_player)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Fire sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Fire loc sound data is null")
    CHECKED_GETTER(GetPlayer, m_player, "[Exception] Fire player data is null")
};

/// A fire truck before a burning scene: each tap on a fire sprays it, and a fire that is out burns again after a while
/// as long as a neighbour of it still burns. The mission is complete when no fire burns.
class GameFire : public BaseGameFramework {
public:
    CONTENT_FIELDS(GameFire)

    static inline PerRun<Ref<GameFire>> instance;
    static Ref<GameFire> Instance();

    Ref<TouchEventSystem> m_touchEventSystem;
    Ref<FireData> m_firetruckData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> m_firetruck;
    Ref<SceneObject> m_waterParticle;
    Ref<Animator> m_waterParticleAnim;
    Ref<SceneObject> m_popAnimObj;
    Ref<SceneObject> m_fireObj;
    Ref<SceneObject> m_fires;
    Ref<SceneObject> m_animals;
    Vec3 m_oldPos;
    Ref<Animator> m_truckAnimator;
    Ref<TouchReciever> m_touchReciever;
    Ref<TouchReciever> m_bodyTouchReciever;
    List<Ref<Fire_FireController>> m_listTouchReciever;
    Ref<Camera> mainCam;
    bool isTouchBen = true;

    bool IsTouchBen() const { return isTouchBen; }

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// Sprays from the truck: the trigger "Tap" and the index, 2 for -1.
    void ActionTruck(int idx);
    bool CheckGameEnd() const;
    /// The splash where the pointer is.
    void Splash();
    void PlaySfx(const std::string& name) const;
    void PlayVoice(const std::string& name) const;

protected:
    void OnCreate() override;
};

enum class FireType { BIG = 0, SMALL = 1 };

/// One fire. A big one shrinks in three sizes over 20 taps; a small one goes out at the third.
class Fire_FireController : public Component {
public:
    static constexpr int BIG_LIFE = 20;
    static constexpr int SMALL_LIFE = 3;
    static constexpr int REAPPEAR_COUNT = 7;
    static constexpr int BURN_COUNT = 10;

    FireType _fireType = FireType::BIG;
    std::string _frieResType = "vehicle";
    List<Ref<Fire_FireController>> list_Adjacent;
    int fireIndex = -1;
    CONTENT_FIELDS(Fire_FireController, _fireType, _frieResType, list_Adjacent, fireIndex)

    Ref<TouchReciever> m_touchReciever;
    Ref<Camera> mainCam;
    Ref<Animator> fireAnim;
    Ref<SceneObject> fireHolder;
    Ref<SceneObject> fireObj;
    RoutineHandle corRevival;
    Ref<SceneObject> fireSmoke;
    Vec3 startScale, middleScale;
    bool isAlive = true;
    int life = BIG_LIFE;
    int middleLife = 7;
    int lifeCnt = BIG_LIFE;

    void ReduceFire();
    bool CheckAdjacent() const;
    Routine CorRevival();
    bool IsAlive() const { return isAlive; }

protected:
    void OnStart() override;

private:
    bool MovesAsItShrinks() const { return _fireType == FireType::BIG && _frieResType == "vehicle"; }
    void Trigger(const std::string& name) const;
};

/// Lets a clip play the boing.
class Fire_PlaySound : public Component {
public:
    CONTENT_FIELDS(Fire_PlaySound)
    CONTENT_METHODS(Fire_PlaySound, PlayBoing)

    void PlayBoing();
};

}
