#pragma once

#include "framework/framework.h"

namespace Quorbel::VehicleTown {

/// The police chase's data: only its localized voices are read, the thieves' numbers.
class CarData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(CarData, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Running sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Running loc sound data is null")
};

/// The names of the chase's clips. The clips themselves are set on the scene's components.
class PoliceCarSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "police_game_BGM";
    static constexpr const char* SFX_Robber_Ak = "robber_ak";
    static constexpr const char* SFX_Whistle_Police = "whistle_police";
    static constexpr const char* SFX_Dingling_High = "dingling_high";
};

/// Five thieves are shown one after another, and the police car's spotlight catches each: it sweeps by itself, at a
/// tap on the car or after three idle seconds, but only the child's finger, dragging it, can catch. The fifth catch
/// shows the happy ending. The game's own phases do nothing: the scene's components play it.
class PoliceCatchThiefMgr : public BaseGameFramework {
public:
    static inline PerRun<Ref<PoliceCatchThiefMgr>> Instance;
    Ref<CarData> m_runningData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(PoliceCatchThiefMgr)

    Task<> SetAddressableBundle() override;
    void InitGame() override {}
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    bool IsLoaded() const { return bool(m_runningData); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

class PoliceGameSpotLight;

/// The police car, which starts a sweep of its spotlight when tapped, and keeps count of the thieves.
class PoliceCar : public QBBaseInteractive {
public:
    static inline PerRun<Ref<PoliceCar>> Instance;
    Ref<Animator> fxStar; ///< The star burst of a catch, trigger "tap".
    Ref<PoliceGameSpotLight> SpotLight;
    Ref<QBBaseFramework> qbbaseFrameWork;
    List<Ref<SceneObject>> thiefs; ///< At least five; each thief's child 2 is its number.
    /// The thief shown, 0 to 4; 5 once all are caught.
    static inline PerRun<int> curTheifIdx;
    bool gameEnd = false;
    Ref<SoundClip> bgmClip, shockClip, dinglingClip;
    Ref<PoliceCatchThiefMgr> policeCatchThiefMgr;
    CONTENT_FIELDS(PoliceCar, fxStar, SpotLight, thiefs, bgmClip, shockClip, dinglingClip, policeCatchThiefMgr)

    void TouchBegenEvent() override;
    void TouchMovedEvent() override {}
    void TouchEndedEvent() override {}

    /// Shows the thief of `curTheifIdx` alone, or ends the game after the fifth.
    void RefreshTheif();
    void GameEnd();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    /// Swaps thieves ten times; the number labels stay with their places in the list.
    void RandomSetting();
    Routine corGameEnd();
};

/// The spotlight. A sweep runs along `movePos` with its catch area off; the child may grab it and drag it, and while
/// held its catch area is on.
class PoliceGameSpotLight : public QBBaseInteractive {
public:
    static constexpr float SPEED = 15;     ///< Units a second along the sweep.
    static constexpr float NEAR = 0.2f;    ///< How close a sweep comes to each point.
    static constexpr float IDLE_SWEEP = 3; ///< Idle seconds before it sweeps by itself.

    List<Ref<SceneObject>> movePos;
    Ref<BoxCollider2D> collideAreaBoxCol; ///< On child 0, "collideArea".
    Vec3 startPos;
    /// While true the spotlight ignores touches.
    static inline PerRun<bool> touchBen;
    RoutineHandle moveCoroutine;
    float elapsedTime = 0;
    bool isTouch = false;
    Ref<SoundClip> whistleClip;
    bool moving = false;
    CONTENT_FIELDS(PoliceGameSpotLight, movePos, whistleClip)

    /// Starts a sweep, unless the spotlight is held or sweeping.
    void DoMove();
    /// Back at rest, free and still.
    void DoReset();
    void StopMoveCoroutine();

    void TouchBegenEvent() override;
    void TouchMovedEvent() override;
    void TouchEndedEvent() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Routine corMove();
};

/// A thief, with its figure, child 1 shown when it is caught and child 2 its number, whose name without its "0"s
/// names its voice.
class Theif : public Component {
public:
    Ref<Animator> anim; ///< Trigger "Shock".
    Ref<BoxCollider2D> boxcol;
    /// A thief is being caught.
    static inline PerRun<bool> shock;
    Ref<SoundClip> numberClip;
    CONTENT_FIELDS(Theif, anim)

    void DoAnim();
    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine InitializeGame();
    Routine corTriggerEnter();
};

/// The board of five stamps, one for each thief caught.
class ThiefStampManager : public Component {
public:
    static inline PerRun<Ref<ThiefStampManager>> Instance;
    List<Ref<Animator>> stampsAnimator; ///< Triggers "Idle" and "In".
    /// Stamps shown stopped; nothing fills it.
    static inline PerRun<List<int>> array;
    CONTENT_FIELDS(ThiefStampManager, stampsAnimator)

protected:
    void OnCreate() override;
    void OnStart() override;
};

}
