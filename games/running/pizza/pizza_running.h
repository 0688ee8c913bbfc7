/*
 * Declares the stored record, the sound data, the controller and the framework of the pizza run.
 * The framework holds the controller as a content field, while the parts of the street reach both
 * through their static Instance. Three flags on the controller mark the phase: gameStop for a
 * halt, gameEnd once the run is over, and gameShowEnding once the ending may be shown.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::_Base::Activity::Games::Pizza_Running::Scripts {

// Keeps the record in the Store as a float, although scores are counted in whole numbers.
class GameData {
public:
    static constexpr const char* MAX_SCORE_KEY = "MaxScore";

    static float GetGameMaxScore() { return Store::GetFloat(MAX_SCORE_KEY); }
    static void SaveGameMaxScore(float score) { Store::SetFloat(MAX_SCORE_KEY, score); }
};

}

namespace Quorbel::PizzaRunning {

using _Base::Activity::Games::Pizza_Running::Scripts::GameData;

class PizzaRunningData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(PizzaRunningData, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Running sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Running loc sound data is null")
};

/// The run's flow, its hearts and its score.
class PizzaRunningController : public Component {
public:
    // LifeObjs needs at least this many children, each with an Image, because hits address them by
    // index.
    static constexpr int HEARTS = 3;
    // Null until InitGame has run; IsRunning allows for that.
    static inline PerRun<Ref<PizzaRunningController>> Instance;

    // The labels hold the scores: there is no other record of them.
    Ref<Text> curScore, maxScore;
    Ref<Text> curScore_Replay, maxScore_Replay;
    Ref<Text> curScore_GameEnd, maxScore_GameEnd;
    int curObstacleState = 0; ///< Hits taken.
    Ref<SceneObject> LifeObjs;
    bool gameEnd = false, gameStop = false, gameShowEnding = false;
    // Set while a hit is being handled, and further hits are refused until it is cleared.
    RoutineHandle obstacleCoroutine;
    Ref<SceneObject> endingCanvas;
    Ref<Animator> endingAnim_Ending;
    Ref<SceneObject> playerObj;
    bool hitScoreSoundFlag = false;
    Ref<Sprite> heartOn, heartOff;
    Ref<SceneObject> canvasGo;
    Ref<SceneObject> scroeBoardObj;
    // The record to beat. It keeps its value during the run, while the maxScore label moves on,
    // and takes the new best when the count-up ends.
    float oldMaxScore = 0;
    CONTENT_FIELDS(PizzaRunningController, curScore, maxScore, curScore_Replay, maxScore_Replay, curScore_GameEnd,
                   maxScore_GameEnd, LifeObjs, endingCanvas, endingAnim_Ending, playerObj, heartOn, heartOff, canvasGo,
                   scroeBoardObj)

    /// There is a run, and it is neither halted nor over.
    static bool IsRunning() { return Instance && !Instance->gameEnd && !Instance->gameStop; }

    void InitGame();
    Routine GameIntro();
    // Ends the halt that GameIntro began. It is listed in CONTENT_METHODS, so content can call it.
    void DoGameGo();
    void SetCurScore(int score);
    void DoObstacle();
    // Awaited by CorObstacle when the last heart is gone.
    Routine DoGameEnd();
    CONTENT_METHODS(PizzaRunningController, DoGameGo)

private:
    Routine CorObstacle();
    Routine CorCountUp(int newBest);
};

/// A delivery through an endless street, faster and faster, until the third bump.
class PizzaRunningFramework : public BaseGameFramework {
public:
    Ref<PizzaRunningController> m_Controller;
    CONTENT_FIELDS(PizzaRunningFramework, m_Controller)

    static Ref<PizzaRunningFramework> Instance() { return *s_instance; }

    Task<> SetAddressableBundle() override;
    void InitGame() override { m_Controller->InitGame(); }
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    // What is missing is silent.
    Ref<SoundSource> PlayAudio(const std::string& name);
    Ref<SoundClip> GetSFXClip(const std::string& name);
    void PlayBGM(const std::string& name);
    void PlayLocalAudio(const std::string& name);

protected:
    void OnCreate() override;

private:
    static inline PerRun<Ref<PizzaRunningFramework>> s_instance;

    Seconds wait{0};
    Ref<PizzaRunningData> m_runningData;
    // Both sound sets are filled by SetAddressableBundle, and until then the play methods do
    // nothing.
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
};

}
