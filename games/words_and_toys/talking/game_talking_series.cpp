/*
 * Runs the talking character as a set of modes driven by menu buttons, touches and the ends of
 * songs and animations. Each change goes through `CurrentTalkingMode`, whose listener ends the old
 * mode's check and sound and then starts what the new mode needs. Two routines work side by side:
 * one watches the mode or the song, the other waits for the current animation to end and picks its
 * successor. `InitGame` needs the data loaded, since it takes the character, effects and sounds
 * from it.
 */
#include "games/words_and_toys/talking/tutorial_popup.h"
#include "host/launch/sdk_manager.h"

namespace Quorbel::Dev {
namespace {

using Mode = GameTalkingMode;
using Names = TalkingSoundNames;

// Indexed by the value of `GameTalkingMode`, so both must keep the same order.
constexpr const char* MODE_NAMES[] = {"Init", "Idle", "Eat", "Eating", "Dance", "Dancing"};
// The most seconds to wait for a requested state to become current.
constexpr float LONGEST_STATE_ENTRY = 0.5f;

void StopAndClear(RoutineHandle& routine) {
    // The field is emptied before the stop, and it may be empty already. The caller can be the
    // very routine that is stopped, as when `CorAniEndCheck` plays the next animation.
    std::exchange(routine, nullptr).Stop();
}

bool IsOneOf(const std::string& state, std::initializer_list<const char*> states) {
    return std::ranges::find(states, state) != states.end();
}

}

Task<> GameTalkingSeries::SetAddressableBundle() {
    m_talkingData = co_await LoadGameData<Talking::TalkingData>(DataKey::ByIndex().Unlogged());
    m_soundData = m_talkingData->GetSoundData();
    m_locSoundData = m_talkingData->GetLocSoundData();
}

void GameTalkingSeries::InitGame() {
    SDKManager::MarkGameOver();
    if (*RunGameSetting::GameTopic == "xmas")
        m_lstRandomAction.Add(ANI_STATE_TOUCH_4);
    // Keeps a repeated `InitGame` from adding a second listener, which would handle each change
    // twice.
    OnChangeMode.Clear();
    OnChangeMode.Add([this](Mode mode) { OnChangeModeDected(mode); });
    // Comes after the listener is added, so that it hears this change too. `Init` plays no
    // animation, so the character need not exist yet.
    CurrentTalkingMode(Mode::Init);

    for (const auto& menu : Scenes::FindComponents<BtnTalkingModeChange>())
        menu->InitBtnGroup(m_talkingData->GetFoodList());

    m_player = Scenes::Find("PlayerCharctor");
    // With no character the animator may stay unset; `PlayAnimation` then logs and returns.
    if (const auto character = m_talkingData->GetPlayer())
        m_playerAnimator = character->Copy(m_player)->Child(0)->Get<Animator>();
    if (const auto background = m_talkingData->GetBackground())
        m_backgroudToucReciver->Get<Image>()->sprite = Sprite::Whole(background, {0, 0});
    m_bgTouchFX = m_talkingData->GetBGTouchFX();
    m_playerTouchReciever = m_player->Get<TouchReciever>();
    if (const auto wave = m_talkingData->GetWaveFX()) {
        m_playerWaveEffect = wave->Copy(m_player);
        m_playerWaveEffect->SetActive(false);
    }

    if (const auto pool = Scenes::FindComponent<ActionInAnimationPool>()) {
        for (const Ref<ActionInAnimation>& action : pool->GetList()) {
            action->SetFXList(m_talkingData->GetFXList());
            action->SetSoundList(m_soundData->GetSFXList());
            action->SetLocSoundList(m_locSoundData->GetList(Device::SystemLanguage()));
        }
    }

    m_playerTouchReciever->SetOnTouchBegin([this](Touch) { OnTouchPlayer(); });
    m_tutorialReciver->SetActive(true);
    // This layer uses its touch only to switch itself off; `SetTouchable(true)` brings it back.
    m_tutorialReciver->SetOnTouchBegin([this](Touch) { m_tutorialReciver->SetActive(false); });
    m_backgroudToucReciver->SetOnTouchBegin([this](Touch touch) { OnTouchBackground(touch); });
}

Routine GameTalkingSeries::OnGameIntro() {
    if (const auto popup = Scenes::FindComponent<Talking::TutorialPopup>())
        popup->ShowTutorial();
    SetTouchable(false);
    // Held until `SetFreezGame(false)` clears the flag. The mode stays `Init` and touches stay off
    // until then.
    while (m_freezGame)
        co_await NextFrame();
    SetTouchable(true);
    CurrentTalkingMode(Mode::Idle);
}

Routine GameTalkingSeries::OnGameLoop() {
    // Has no end of its own; the routines are stopped in `OnDestroy`.
    while (true)
        co_await NextFrame();
}

void GameTalkingSeries::OnDestroy() {
    StopAllRoutines();
    BaseGameFramework::OnDestroy();
}

void GameTalkingSeries::SetTouchable(bool touchable) {
    m_tutorialReciver->SetActive(touchable);
    m_playerTouchReciever->isActive = m_backgroudToucReciver->isActive = touchable;
}

void GameTalkingSeries::SetFreezGame(bool freeze) {
    m_freezGame = freeze;
    m_popupDim->SetActive(freeze);
}

// Modes.

void GameTalkingSeries::CurrentTalkingMode(Mode mode) {
    // The old mode is stored before the event, because the listener chooses the transition by it.
    // Setting the same mode again is a full change too, with both fields then equal.
    m_preTalkingMode = std::exchange(m_currentTalkingMode, mode);
    OnChangeMode(mode);
}

void GameTalkingSeries::OnChangeModeDected(Mode mode) {
    Log::Info("[Talking] change : {}", MODE_NAMES[static_cast<int>(mode)]);
    // The old check must go before a new one is stored, or two would run at once and the first
    // could no longer be stopped.
    StopAndClear(m_corStateCheck);
    StopActionSound();
    m_timeForRecWait = 0;
    if (m_playerWaveEffect)
        m_playerWaveEffect->SetActive(false);

    if (mode == Mode::Dance) {
        // After a song the character is already in the dance pose and goes straight to its idle
        // loop. From any other mode it must first move into the pose.
        PlayAnimation(m_preTalkingMode == Mode::Dancing ? ANI_STATE_DANCEIDLE : ANI_STATE_IDLETODANCE);
    } else if (mode == Mode::Eat || mode == Mode::Idle) {
        // The way back needs its own transition, from the open dance menu as well as from a
        // running dance.
        const bool wasInDancePose = m_preTalkingMode == Mode::Dance || m_preTalkingMode == Mode::Dancing;
        PlayAnimation(wasInDancePose ? ANI_STATE_DANCETOIDLE : ANI_STATE_IDLE);
        m_corStateCheck = StartRoutine(mode == Mode::Eat ? CorEatStateCheck() : CorIdleStateCheck());
    }
}

Routine GameTalkingSeries::CorIdleStateCheck() {
    m_timeForRecWait = 0;
    while (m_currentTalkingMode == Mode::Idle) {
        // Enters `Idle` afresh, which starts the animation and a new check. This routine is the
        // one being replaced, so it returns at once. A touch on the character sets the timer back
        // to zero.
        if (m_timeForRecWait > DO_LISTEN_TIME_INTV)
            co_return CurrentTalkingMode(Mode::Idle);
        m_timeForRecWait += Time::Delta();
        co_await NextFrame();
    }
}

Routine GameTalkingSeries::CorEatStateCheck() {
    // Comes on top of the delay counted in the loop, so the first `ANI_STATE_EAT_0` plays about
    // two delays after the food menu opens. Later rounds count one delay, starting after the wait
    // for the animation.
    co_await Seconds(WAIT_EAT_ACTION_DELAY);
    for (float waited = 0; m_currentTalkingMode == Mode::Eat; co_await NextFrame()) {
        waited += Time::Delta();
        if (waited < WAIT_EAT_ACTION_DELAY)
            continue;
        waited = 0;
        SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(ANI_STATE_EAT_0));
        PlayAnimation(ANI_STATE_EAT_0);
        co_await While([this] { return m_playerAnimator && m_playerAnimator->NormalizedTime() < 1; });
    }
    m_corStateCheck = nullptr;
}

Routine GameTalkingSeries::CorDanceStateCheck(std::string song) {
    PlayActionSound(m_locSoundData->GetLocAudioClip(song));
    // At least a frame even without a song, since the menu closes itself after passing on the press.
    co_await While([this] { return IsActionSoundPlaying(); });
    m_audioSourceForAni = nullptr;
    // The menu closed when the song was chosen, so this opens it and moves the mode from `Dancing`
    // to `Dance`. Passing false leaves out the button sounds.
    m_btnDanceMode->OnClickBtn(false);
    m_corStateCheck = nullptr;
}

// Buttons and touches.

void GameTalkingSeries::OnClickChangeModeBtn(Mode mode, bool isPressBtn) {
    // Must come before the sound, since `ClickBtnSound` picks the voice by the current mode.
    CurrentTalkingMode(mode);
    if (isPressBtn)
        ClickBtnSound();
}

void GameTalkingSeries::OnClickActionBtn(Mode mode, const std::string& state) {
    if (mode == Mode::Eat) {
        PlayCommon(Names::COMMON_FOOD);
        // The change stops the action sound, so it has to come before the new sound starts.
        CurrentTalkingMode(Mode::Eating);
        PlayActionSound(m_soundData->GetSFXClip(state));
        PlayAnimation(state);
    } else if (mode == Mode::Dance) {
        PlayCommon(Names::COMMON_MUSIC);
        CurrentTalkingMode(Mode::Dancing);
        RandomStateAction(m_lstRandomDance);
        // Ends the button's spoken line so that it does not run into the song. A stopped routine
        // cannot clear its own handle, and a handle left set would keep `ClickBtnSound` from
        // speaking again.
        if (m_corBtnAsync) {
            StopAndClear(m_corBtnAsync);
            SoundPlayer::Instance()->PauseSFX(Names::COMMON_BTN_DANCE);
        }
        // Started after the mode change, which would otherwise stop it.
        m_corStateCheck = StartRoutine(CorDanceStateCheck(state));
    }
}

void GameTalkingSeries::OnTouchPlayer() {
    m_timeForRecWait = 0;
    // While eating, the end of the animation is what reopens the food menu. A touch that replaced
    // the animation would lose that step.
    if (m_currentTalkingMode == Mode::Init || m_currentTalkingMode == Mode::Eating)
        return;
    PlayCommon(Names::COMMON_TOUCH_CHA);
    if (m_currentTalkingMode == Mode::Dancing)
        PlayNextAnimation(m_lstRandomDance, m_currentAniState);
    else
        RandomStateAction(m_lstRandomAction);
}

void GameTalkingSeries::OnTouchBackground(const Touch& touch) {
    const Vec2 place = Camera::Main()->ScreenToWorld(touch.position);
    StartRoutine(CorTouchFXEndCheck(m_bgTouchFX->CopyAt(place, {}, Owner())));
}

Routine GameTalkingSeries::CorTouchFXEndCheck(Ref<SceneObject> effect) {
    const Ref<Animator> animator = effect->Child(0)->Get<Animator>();
    if (!animator)
        co_return;
    co_await Until([animator] { return animator->NormalizedTime() >= 1; });
    animator->SetActive(false);
    effect->Destroy(0.1f);
}

// Sounds. The buttons can be pressed while the data is still on its way.

void GameTalkingSeries::PlayCommon(const std::string& name) const {
    if (m_soundData)
        SoundPlayer::Instance()->Play(m_soundData->GetCommonClip(name));
}

void GameTalkingSeries::ClickBtnComonSound() {
    PlayCommon(Names::COMMON_BTN);
}

void GameTalkingSeries::ClickBtnSound() {
    ClickBtnComonSound();
    // One spoken line at a time: a press during a line gives only the click.
    if (m_corBtnAsync || !m_locSoundData)
        return;
    m_corBtnAsync = StartRoutine(CorBtnSoundAsync(m_currentTalkingMode == Mode::Dance ? Names::COMMON_BTN_DANCE
                                                  : m_currentTalkingMode == Mode::Eat ? Names::COMMON_BTN_EAT
                                                                                      : ""));
}

Routine GameTalkingSeries::CorBtnSoundAsync(std::string voice) {
    co_await SoundPlayer::Instance()->PlayAsync(m_locSoundData->GetLocAudioClip(voice));
    m_corBtnAsync = nullptr;
}

void GameTalkingSeries::PlayActionSound(const Ref<SoundClip>& clip) {
    StopActionSound();
    // Remembered beside the source, because a source that has finished may be playing another
    // sound by now. Only a matching clip shows that it is still this one.
    m_clipForAni = clip;
    m_audioSourceForAni = SoundPlayer::Instance()->Play(clip);
}

bool GameTalkingSeries::IsActionSoundPlaying() const {
    return m_audioSourceForAni && m_audioSourceForAni->Clip() == m_clipForAni && m_audioSourceForAni->IsPlaying();
}

void GameTalkingSeries::StopActionSound() {
    // Without this test, an unrelated sound on a reused source could be cut off.
    if (IsActionSoundPlaying())
        SoundPlayer::Instance()->Stop(m_audioSourceForAni);
    m_audioSourceForAni = nullptr;
}

// Animation.

void GameTalkingSeries::RandomStateAction(const List<std::string>& states) {
    m_currentAniState = states[Random::Int(0, states.Count())];
    PlayAnimation(m_currentAniState);
}

void GameTalkingSeries::PlayNextAnimation(const List<std::string>& states, const std::string& state) {
    // Wraps around: in a list of three, the state at index 2 is followed by the one at 0.
    m_currentAniState = states[(states.IndexOf(state) + 1) % states.Count()];
    PlayAnimation(m_currentAniState);
}

void GameTalkingSeries::PlayAnimation(const std::string& state) {
    if (!m_playerAnimator)
        return Log::Info("[Debug] player animator is null");
    Log::Info("[Debug] PlayAnimation called with state: {}", state);
    // Otherwise the old watcher would take the end of the new animation for its own and choose the
    // wrong successor.
    StopAndClear(m_corAniEndCheck);

    const std::string fullPath = "Base Layer." + state;
    if (m_playerAnimator->HasState(fullPath)) {
        Log::Info("[Debug] Found state with full path: {}", state);
        m_playerAnimator->Play(fullPath, 0);
    } else {
        Log::Info("[Debug] Using short name fallback: {}", state);
        m_playerAnimator->Play(state, 0);
    }
    m_playerAnimator->speed = 1;
    m_corAniEndCheck = StartRoutine(CorAniEndCheck(state));
}

// Takes the name by value, as the routine goes on after the caller's string may be gone.
Routine GameTalkingSeries::CorAniEndCheck(std::string state) {
    const auto isCurrent = [&] { return !m_playerAnimator->IsInTransition() && m_playerAnimator->IsInState(state); };
    // Right after `Play` the animator can still report the previous state, whose time may already
    // be past 1, and the new animation would seem finished at once. The limit keeps a state that
    // never becomes current from holding the routine here.
    for (float waited = 0; waited < LONGEST_STATE_ENTRY && !isCurrent(); waited += Time::Delta())
        co_await NextFrame();
    co_await NextFrame();
    co_await Until([this] { return m_playerAnimator->NormalizedTime() >= 1; });

    if (state == ANI_STATE_IDLETODANCE) {
        PlayAnimation(ANI_STATE_DANCEIDLE);
    } else if (m_lstRandomDance.Contains(state)) {
        // Repeats the same dance until the song ends and `CorDanceStateCheck` changes the mode. In
        // another mode nothing follows, as that change has chosen its own animation.
        if (m_currentTalkingMode == Mode::Dancing)
            PlayAnimation(state);
    } else if (IsOneOf(state, {ANI_STATE_EAT_1, ANI_STATE_EAT_2, ANI_STATE_EAT_3, ANI_STATE_EAT_4, ANI_STATE_EAT_5})) {
        // Opens the food menu again and so moves the mode from `Eating` to `Eat`, before
        // `BackToStanding` looks at it.
        m_btnEatMode->OnClickBtn(false);
        BackToStanding();
    } else if (IsOneOf(state, {ANI_STATE_EAT_0, ANI_STATE_DANCETOIDLE, ANI_STATE_TOUCH_1, ANI_STATE_TOUCH_2,
                               ANI_STATE_TOUCH_3, ANI_STATE_TOUCH_4})) {
        BackToStanding();
    }
}

void GameTalkingSeries::BackToStanding() {
    // With the dance menu open, standing means the dance pose: a touch animation leads to
    // `ANI_STATE_IDLETODANCE`, whose own end leads to `ANI_STATE_DANCEIDLE`. In the other modes it
    // is plain idle, after which nothing more is chosen.
    PlayAnimation(m_currentTalkingMode == Mode::Dance ? ANI_STATE_IDLETODANCE : ANI_STATE_IDLE);
}

}
