#pragma once

#include "games/words_and_toys/talking/btn_talking_mode_change.h"
#include "games/words_and_toys/talking/talking_data.h"

namespace Quorbel::Dev {

/// A character to tickle, feed and set dancing. There is no goal and no ending.
class GameTalkingSeries : public BaseGameFramework {
public:
    static constexpr float DO_LISTEN_TIME_INTV = 5;   ///< Seconds without a touch before standing starts over.
    static constexpr float WAIT_EAT_ACTION_DELAY = 3; ///< Seconds between the hungry looks.

    static constexpr const char* ANI_STATE_IDLE = "idle";
    static constexpr const char* ANI_STATE_TOUCH_1 = "touch_01";
    static constexpr const char* ANI_STATE_TOUCH_2 = "touch_02";
    static constexpr const char* ANI_STATE_TOUCH_3 = "touch_03";
    static constexpr const char* ANI_STATE_TOUCH_4 = "touch_04";
    static constexpr const char* ANI_STATE_EAT_0 = "eat_00";
    static constexpr const char* ANI_STATE_EAT_1 = "eat_01";
    static constexpr const char* ANI_STATE_EAT_2 = "eat_02";
    static constexpr const char* ANI_STATE_EAT_3 = "eat_03";
    static constexpr const char* ANI_STATE_EAT_4 = "eat_04";
    static constexpr const char* ANI_STATE_EAT_5 = "eat_05";
    static constexpr const char* ANI_STATE_IDLETODANCE = "idle_to_dance";
    static constexpr const char* ANI_STATE_DANCEIDLE = "idle_dance";
    static constexpr const char* ANI_STATE_DANCETOIDLE = "dance_to_idle";
    static constexpr const char* ANI_STATE_DANCE_1 = "dance_01";
    static constexpr const char* ANI_STATE_DANCE_2 = "dance_02";
    static constexpr const char* ANI_STATE_DANCE_3 = "dance_03";

    Ref<BtnTalkingModeChange> m_btnEatMode, m_btnDanceMode;
    Ref<TouchReciever> m_tutorialReciver;      ///< On the hint that shows when play begins.
    Ref<TouchReciever> m_backgroudToucReciver; ///< On the background's image.
    Ref<SceneObject> m_popupDim;
    CONTENT_FIELDS(GameTalkingSeries, m_btnEatMode, m_btnDanceMode, m_tutorialReciver, m_backgroudToucReciver,
                   m_popupDim)

    Event<GameTalkingMode> OnChangeMode;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_return; }
    Routine OnGameEnding() override { co_return; }
    void OnDestroy() override;

    GameTalkingMode CurrentTalkingMode() const { return m_currentTalkingMode; }
    /// A change to the mode that is current counts too.
    void CurrentTalkingMode(GameTalkingMode mode);
    GameTalkingMode GetCurrentTalkingMode() const { return m_currentTalkingMode; }

    /// While frozen, the scene is dimmed and the intro waits.
    void SetFreezGame(bool freeze);
    void OnClickChangeModeBtn(GameTalkingMode mode, bool isPressBtn);
    /// `state` is the button's name: an eating animation, or a song.
    void OnClickActionBtn(GameTalkingMode mode, const std::string& state);
    void ClickBtnComonSound();
    void ClickBtnSound();

    void RandomStateAction(const List<std::string>& states);
    void PlayNextAnimation(const List<std::string>& states, const std::string& state);
    void PlayAnimation(const std::string& state);

private:
    void OnChangeModeDected(GameTalkingMode mode);
    void SetTouchable(bool touchable);
    void OnTouchPlayer();
    void OnTouchBackground(const Touch& touch);
    void PlayCommon(const std::string& name) const;
    void PlayActionSound(const Ref<SoundClip>& clip);
    bool IsActionSoundPlaying() const;
    void StopActionSound();
    void BackToStanding();

    Routine CorBtnSoundAsync(std::string voice);
    Routine CorAniEndCheck(std::string state);
    Routine CorIdleStateCheck();
    Routine CorEatStateCheck();
    Routine CorDanceStateCheck(std::string song);
    Routine CorTouchFXEndCheck(Ref<SceneObject> effect);

    List<std::string> m_lstRandomAction{ANI_STATE_TOUCH_1, ANI_STATE_TOUCH_2, ANI_STATE_TOUCH_3};
    List<std::string> m_lstRandomDance{ANI_STATE_DANCE_1, ANI_STATE_DANCE_2, ANI_STATE_DANCE_3};
    GameTalkingMode m_preTalkingMode = GameTalkingMode::Init, m_currentTalkingMode = GameTalkingMode::Init;
    std::string m_currentAniState;
    float m_timeForRecWait = 0;
    bool m_freezGame = true;
    RoutineHandle m_corStateCheck, m_corAniEndCheck, m_corBtnAsync;

    Ref<SceneObject> m_player, m_playerWaveEffect, m_bgTouchFX;
    Ref<Animator> m_playerAnimator;
    Ref<TouchReciever> m_playerTouchReciever;

    Ref<Talking::TalkingData> m_talkingData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    TalkingSoundNames m_soundNames;
    /// The food's sound or the song. The source is the pool's, and is ours only while it plays that clip.
    Ref<SoundSource> m_audioSourceForAni;
    Ref<SoundClip> m_clipForAni;
};

}
