#pragma once

#include "framework/framework.h"

namespace Quorbel::Counting {

class Counting_BusController;
class Counting_OutsideGroupController;

/// The counting game's clips. The count voices are localized, the rest are effects, and the music is the music.
class CountingSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bus_bgm";
    static constexpr const char* ARRIVE = "bus_arrive";
    static constexpr const char* CORRECT = "bus_correct";
    static constexpr const char* IN = "bus_in";
    static constexpr const char* TRANS = "bus_trans";
    static constexpr const char* TUTORIAL = "bus_tutorial";
    static constexpr const char* VOICE_NUMBER = "bus_no_";

    static std::string GetNumberVoice(int number) { return VOICE_NUMBER + std::to_string(number); }
};

/// The bus and the waiting group that a counting game copies, with its sounds.
class CountingData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> bus;          ///< Holds a Counting_BusController.
    Ref<SceneObject> outsideGroup; ///< Holds a Counting_OutsideGroupController.
    CONTENT_FIELDS(CountingData, m_soundData, m_locSoundData, bus, outsideGroup)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Number game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Number game loc sound data is null")
    CHECKED_GETTER(GetBus, bus, "[Exception] Number game bus prefab is null")
    CHECKED_GETTER(GetOutsideGroup, outsideGroup, "[Exception] Number game outsideGroup prefab is null")
};

enum class PassengerType { inside = 0, outside = 1 };

/// The bus counting game: the sign asks for a number, and the child drags waiting passengers onto the bus or taps
/// seated ones to let them off until the bus holds that many. Four targets: a full bus, fewer, more again, none.
class GameCounting : public BaseGameFramework {
public:
    static constexpr const char* SIGN_NUMBER_IDLE = "sign_number_idle";
    static constexpr const char* SIGN_NUMBER_BLINK = "sign_number_blink";
    static constexpr const char* SIGN_NUMBER_DOWN = "sign_number_down";
    static constexpr const char* SIGN_NUMBER_UP = "sign_number_up";
    static constexpr const char* SIGN_NUMBER_UP_IDLE = "sign_number_up_idle";
    static constexpr int LAST_STEP = 3;
    static constexpr Color REACHED = {1, 0.9647059f, 0.57254905f, 1};

    static inline PerRun<Ref<GameCounting>> Instance;

    float moveDistance = 29.62f;
    CONTENT_FIELDS(GameCounting, moveDistance)

    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<CountingData> m_numberData;
    Ref<Counting_BusController> bus;
    Ref<Counting_OutsideGroupController> outsideGroup;
    Ref<SceneObject> bgTrans;
    Ref<Animator> signNumber;
    Ref<Text> signNumberText;
    bool canTouch = false;
    bool isGameEnd = false;
    int quizNumber = 10;
    int step = 0;
    RoutineHandle induceCoroutine;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void NextStep();
    void SetQuiz();
    void ShowTip();
    void ShowTipForInduce();
    void StopTipForInduce();
    Routine CorShowTip();
    Routine CorShowTipForInduce();
    Routine CorNextStep();
    Routine CorMoveBg();
    Routine CorComePaseenger();

    void PlaySfx(const std::string& name) const;
    void PlayVoice(const std::string& name) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ColorCounts(Color color) const;
};

/// The bus: a figure for each passenger that shows while that passenger sits in it, its seats and its counter.
class Counting_BusController : public Component {
public:
    static constexpr const char* ANIM_NAME_IDLE = "_idle";
    static constexpr const char* ANIM_NAME_LIGHT_ON = "_light_on";
    static constexpr const char* ANIM_NAME_RUN = "_run";
    static constexpr const char* ANIM_NAME_RUN_LIGHT_ON = "_run_light_on";

    List<Ref<SceneObject>> insidePassengers; ///< By passenger index.
    List<Ref<SceneObject>> passengerPos;     ///< The seats.
    Ref<Text> countText;
    Ref<Animator> anim;
    CONTENT_FIELDS(Counting_BusController, insidePassengers, passengerPos, countText, anim)

    int passengerCount = 0;

    int GetCount() const;
    void AssignSit(const Ref<SceneObject>& dropped, int chIndex);
    /// The free seat nearest to (x, y), the first of equals; -1 when none is nearer than 1000.
    int GetClosePositionIndex(float x, float y) const;
    void PlayAnim(const std::string& suffix) const;
    void MoveBus(std::function<void()> action);
    Routine CorMoveBus(std::function<void()> action);

protected:
    void OnLateFrame() override;
};

/// The passengers waiting at the stop, in slots that close up towards the front.
class Counting_OutsideGroupController : public Component {
public:
    List<Ref<class Counting_PassengerController>> outsidePassengers; ///< By passenger index.
    List<Ref<SceneObject>> passengerPos;                             ///< The slots, front first.
    Ref<SceneObject> tutorial;                                       ///< The hand that shows the drag.
    CONTENT_FIELDS(Counting_OutsideGroupController, outsidePassengers, passengerPos, tutorial)

    void AssignPosition(int chIndex, PassengerType type);
    void UpdatePosition(bool isOutside);
    int GetEmptyPositionIndex() const;
    void PassengerJump();
    Routine CorPassengerJump();
    void PassengerEnding();
    void ShowTutorial(bool show);
    void HidePassenger();

private:
    void Seat(const Ref<Counting_PassengerController>& passenger, const Ref<SceneObject>& slot);
};

/// A passenger's figure, in the bus or at the stop.
class Counting_PassengerController : public Component {
public:
    static constexpr const char* ANIM_NAME_IDLE = "_idle";
    static constexpr const char* ANIM_NAME_DRAG = "_drag";
    static constexpr const char* ANIM_NAME_JUMP = "_jump";
    static constexpr const char* ANIM_NAME_ENDING = "_ending";

    PassengerType passengerType = PassengerType::outside;
    int chIndex = 0;
    CONTENT_FIELDS(Counting_PassengerController, passengerType, chIndex)

    Ref<TouchReciever> touchReciever;
    Ref<Camera> mainCam;
    Ref<Animator> anim;
    Vec2 chStartLocalPos;
    bool isOnBus = false;

    void PlayAnim(const std::string& suffix) const;
    void SetTouchReciever();

    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void TouchBegin(const Touch& touch);
    void TouchDrag(const Touch& touch);
    void TouchEnd(const Touch& touch);
    void FollowPointer(const Touch& touch);
    void BackToStart();
};

/// Lets a clip play the boarding sound.
class Counting_ObjSound : public Component {
public:
    CONTENT_FIELDS(Counting_ObjSound)
    CONTENT_METHODS(Counting_ObjSound, SoundIn)

    void SoundIn();
};

}
