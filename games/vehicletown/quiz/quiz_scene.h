#pragma once

#include "games/vehicletown/shared/motor_vale_quiz_game_data.h"

namespace Quorbel::VehicleTown::GarageQuiz {

class QuizSceneActiveObj;

/// The clip names of the garage quiz.
class MotorValeQuizNames : public SoundNames {
public:
    static constexpr const char* BGM = "quiz_BGM";
    static constexpr const char* SHUTTER = "garage_door_short";
    static constexpr const char* COMMING = "cars_coming";
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* SSING = "ssing";
    static constexpr const char* TRUMPET_ONE = "clapping";
    static constexpr const char* TRUMPET_TWO = "laugh_clapping";
    static constexpr const char* TRUMPET_THREE = "trumpet";
    static constexpr const char* Diring = "diring";
};

/// Three rounds behind a garage shutter: a vehicle shows itself, hides, and leaves its shadow on the shutter; the child
/// taps the button of the vehicle that is hiding. After the third the garage cheers and the ending follows.
class QuizScene : public BaseGameFramework {
public:
    static inline PerRun<Ref<QuizScene>> Instance;
    Ref<MotorValeQuizGameData> _gameData;
    Ref<LocSoundData> _locSoundData;
    Ref<SoundData> _soundData;
    Ref<SoundClip> bgmClip, shutterClip, commingClip, wrongClip, rightClip, ssingClip;
    List<Ref<SoundClip>> trumpetClip; ///< The three cheers at the end, in the order of their names.
    Ref<SoundClip> praiseClip;
    bool isGameEnd = false;
    /// The burst that celebrates a vehicle found, made for 3 s.
    Ref<SceneObject> bigParticle;
    Ref<SoundClip> dilingClip;
    CONTENT_FIELDS(QuizScene, bigParticle)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// The third vehicle is found: the garage cheers and the game ends.
    void GameEnd();
    Ref<SoundClip> GetLocAudioClip(const std::string& name) const;
    /// Through the shared sound manager, as every effect of the quiz.
    static void PlaySound(const Ref<SoundClip>& clip);

private:
    Routine CorGameEnd();
};

/// The quiz object: its children 1 to 3 are the rounds, shown one at a time, and child 4 nods at each change.
class QuizSceneManager : public Component {
public:
    static inline PerRun<Ref<QuizSceneManager>> Instance;
    Ref<QuizSceneActiveObj> curActiveObj; ///< The round being played.
    int gameIdx = 1;
    Ref<Animator> fx_star; ///< Of "fx_star_quiz", the stars of a right answer.
    CONTENT_FIELDS(QuizSceneManager)

    /// On to the next round, or the end after the third.
    void GameRefresh();
    void DoCorrect();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowRound();
};

/// One round: the vehicle behind the shutter, its shadow on it and the small car that drives past. The object's name
/// ends with "_" and the vehicle's word, which is also the name of its voice.
class QuizSceneActiveObj : public Component {
public:
    Ref<SceneObject> shutter; ///< Its child 0 is the shadow.
    Ref<SceneObject> smallCar;
    Ref<SceneObject> correctObj; ///< The vehicle, which cheers with "Ending".
    Ref<SceneObject> shadowObj;
    float oldShutterY = 0; ///< Closed.
    float oldsmallCarX = 0;
    float shutterSpeed = 10;  ///< Units a second.
    float smallCarSpeed = 20; ///< Units a second.
    Ref<SoundClip> moveSoundClip;
    Ref<SoundClip> carNameClip;
    /// While the small car drives in, the buttons take no taps.
    static inline PerRun<bool> smallCarMove;
    CONTENT_FIELDS(QuizSceneActiveObj, shutter, smallCar, correctObj, shutterSpeed, smallCarSpeed, moveSoundClip)

    /// The vehicle is found: it shows itself, is named, and the next round follows.
    Routine DoCorrect();
    /// The word after the last "_" of the round's name, or the whole name.
    static std::string VehicleWord(const std::string& roundName);
    bool ShutterMoving() const { return m_shutterMove.IsRunning(); }

    /// A routine that moves the shutter; starting one stops the one running, so that two never pull it apart.
    RoutineHandle ShutterUp();
    RoutineHandle ShutterDown();

protected:
    void OnStart() override;

private:
    Routine CorSound();
    Routine CorIntro();
    Routine CorShutterUp();
    Routine CorShutterDown();
    Routine CorSmallCarIn();
    Routine CorSmallCarOff();
    Routine CorShadowIn();
    Routine CorShadowOut();
    void SetShadowAlpha(float alpha);

    RoutineHandle m_shutterMove;
};

/// An answer button. It breathes while it waits; a wrong one shakes, the right one pulses once and finds the vehicle.
class QuizSceneButton : public TouchFramework {
public:
    bool isCorrect = false;
    float x = 0; ///< Phase of the shake or the pulse.
    RoutineHandle wrongAnimCoroutine, correctAnimCoroutine;
    float idleX = 0;
    CONTENT_FIELDS(QuizSceneButton, isCorrect)

    void TouchBeginCustom() override;
    void DragCustom(const Touch&) override {}
    void TouchEndCustom() override {}
    bool Answered() const { return m_correctStarted; }

protected:
    void OnCreate() override;

private:
    Routine CorIdle();
    Routine CorWrong();
    Routine CorCorrect();

    bool m_correctStarted = false;
};

/// Marks the things of a quiz; it does nothing.
class QuizSceneObj : public Component {
public:
    CONTENT_FIELDS(QuizSceneObj)
};

}
