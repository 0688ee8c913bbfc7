#pragma once

#include "games/words_and_toys/arrow/shoot_arrow_data.h"

namespace Quorbel::Archery {

/// Sends out targets from its own x until the time is up.
class Arrow_Spawner : public Component {
public:
    float spawnGap = 1; ///< Seconds.
    CONTENT_FIELDS(Arrow_Spawner, spawnGap)

    Routine CorSpawnTarget();

private:
    int NextLetter();

    int spawnCnt = 0; ///< Since the last target that had to carry the wanted letter.
};

/// A flying arrow, which never misses. Hidden, it is free for the next shot.
class Arrow_ArrowController : public Component {
public:
    CONTENT_FIELDS(Arrow_ArrowController)

    void ShootArrow(Ref<Arrow_TargetController> target);

protected:
    void OnCreate() override { rb = Get<Body3D>(); }

private:
    Routine CorFly(Ref<Arrow_TargetController> target);

    RoutineHandle m_flight;
    Ref<Body3D> rb;
};

/// Hands the clip events of a part of the stage on to the game.
class Arrow_AnimObjController : public Component {
public:
    CONTENT_FIELDS(Arrow_AnimObjController)
    CONTENT_METHODS(Arrow_AnimObjController, SetNextStep, PlaySound_Out, PlaySound_Countdown, PlaySound_Countdown_Out,
                    PlaySound_Shoot)

    void SetNextStep();
    void PlaySound_Out();
    void PlaySound_Countdown();
    void PlaySound_Countdown_Out();
    void PlaySound_Shoot();
};

/// For a minute, letters and pictures fly past, and the child shoots those of one letter. The view is 1000 units high.
class GameShootArrow : public BaseGameFramework {
public:
    enum class STEP { OPENING, TUTORIAL, COUNTDOWN, PLAYING };
    static constexpr float PLAY_TIME = 60;
    static constexpr const char* PPK_ARROW = "PPK_ARROW"; ///< The letter of the last play.
    static constexpr const char* PPK_FIRST = "PPK_FIRST"; ///< 1 once there has been a play.

    static Ref<GameShootArrow> Instance();

    Ref<Arrow_ArrowController> arrowPrefab;
    CONTENT_FIELDS(GameShootArrow, arrowPrefab)
    CONTENT_METHODS(GameShootArrow, SetNextStep, PlaySound_Out, PlaySound_Countdown, PlaySound_Countdown_Out,
                    PlaySound_Shoot)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void SetGame();
    /// The opening's and the countdown's clips call this at their ends.
    void SetNextStep() { StartRoutine(CorSetNextStep()); }
    Routine ShootArrow(Ref<Arrow_TargetController> target);
    void HitTarget() { ++hitCnt; }

    void PlaySound_Out() { PlayEffect(ArrowSoundNames::OUT); }
    void PlaySound_Countdown() { PlayEffect(ArrowSoundNames::COUNTDOWN); }
    void PlaySound_Countdown_Out() { PlayEffect(ArrowSoundNames::COUNTDOWN_OUT); }
    void PlaySound_Shoot() { PlayEffect(ArrowSoundNames::SHOOT); }
    void PlayEffect(const std::string& name) const;
    static void PlayLoud(const Ref<SoundClip>& clip);

    int TargetIndex() const { return targetIndex; }
    bool SpawnEnd() const { return spawnEnd; }
    bool IsGameEnd() const { return isGameEnd; }
    const List<int>& ListPossible() const { return listPossibleTargetIndex; }
    Ref<Arrow_TargetData> TargetData() const { return m_targetData; }
    const List<Ref<Arrow_TargetController>>& ListTargetPrefab() const { return m_listTargetPrefab; }
    Ref<Quorbel::SoundData> SoundData() const { return m_soundData; }
    Ref<Quorbel::LocSoundData> LocSoundData() const { return m_locSoundData; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Routine CorSetNextStep();
    Routine CorTimer();

    static inline PerRun<Ref<GameShootArrow>> instance;

    STEP m_step = STEP::OPENING;
    Ref<ShootArrowData> m_shootArrowData;
    Ref<Quorbel::SoundData> m_soundData;
    Ref<Quorbel::LocSoundData> m_locSoundData;

    Ref<SceneObject> m_arrow, m_tolloObj, m_tolloArrow, m_tutorial, m_quizBoard, m_countdown, m_endingScore;
    Ref<Animator> m_tolloObjAnim, m_tolloArrowAnim;
    Ref<SceneObject> m_touchEffect;
    List<Ref<Arrow_ArrowController>> poolArrow;
    Ref<SceneObject> shootPoint;
    Ref<Arrow_Spawner> m_spawner;
    Ref<Arrow_TargetData> m_targetData;
    List<Ref<Arrow_TargetController>> m_listTargetPrefab;
    Ref<TouchEventSystem> m_touchEventSystem;
    Ref<Camera> mainCam;

    List<int> listPossibleTargetIndex; ///< The letters of decoys.
    int targetIndex = 0;
    bool spawnEnd = false;
    bool isGameEnd = false;
    int hitCnt = 0;
};

}
