/*
 * Runs one play of the clam game, from loading to the ending. SetAddressableBundle fetches the
 * data that InitGame turns into a scene with one chosen letter. Clip events then drive
 * CorSetNextStep up to the playing step, where taps and the timer race each other. Whichever
 * finishes first calls SetGameEnd, OnGameLoop sees the flag and clears up, and isTimeOver decides
 * which ending is shown.
 */
#include "games/words_and_toys/giant_tap/game_giant_tap.h"

namespace Quorbel::GiantTap {
namespace {

/// The first letter of each group, and the end of the last.
constexpr int GROUP_STARTS[] = {0, 10, 18, 26};
// One less than the entries of GROUP_STARTS, so group + 1 is still a valid index there.
constexpr int GROUP_COUNT = 3;
constexpr float WARNING_SECONDS = 10;
/// Minutes and seconds, each with at least two digits.
constexpr const char* TIMER_FORMAT = "{0:00}:{1:00}";

std::string TimerText(int minutes, int seconds) {
    // "00" counts digits, which fmt writes as "02".
    std::string pattern = TIMER_FORMAT;
    // Turns the pattern into "{0:02}:{1:02}", so 1 and 59 give "01:59". The loop ends because the
    // replacement no longer contains the text searched for.
    for (std::size_t at; (at = pattern.find(":00}")) != std::string::npos;)
        pattern.replace(at, 4, ":02}");
    return fmt::format(fmt::runtime(pattern), minutes, seconds);
}

// Letter 9 is in group 0, 10 in group 1 and 18 in group 2.
int GroupOf(int letter) {
    return letter < GROUP_STARTS[1] ? 0 : letter < GROUP_STARTS[2] ? 1 : 2;
}

void Speak(const Ref<SoundClip>& clip) {
    SoundPlayer::Instance()->PlayWithMixer(clip, 15, 1);
}

void Restart(const Ref<Animator>& animator, const std::string& state) {
    animator->Rebind();
    animator->Play(state);
}

}

// The first game keeps Instance and a later one removes itself, so the controllers go on talking
// to the same game.
void GameGiantTap::OnCreate() {
    if (Instance)
        Owner()->Destroy();
    else
        Instance = this;
}

Task<> GameGiantTap::SetAddressableBundle() {
    m_giantTapData = co_await LoadGameData<GiantTapData>(DataKey::ByResKey());
    m_soundData = m_giantTapData->GetSoundData();
    m_locSoundData = m_giantTapData->GetLocSoundData();
}

void GameGiantTap::InitGame() {
    m_touchEventSystem = Get<TouchEventSystem>();
    // Scales the present value, so a second call on the same camera would enlarge the view again.
    Camera::Main()->orthographicSize *= 100;
    tapGap = TAP_GAP;
    const Ref<SceneObject> backgrounds = Scenes::Find("Backgrounds");
    listBg = {backgrounds->Child(0), backgrounds->Child(1)};

    listAlphabet = m_giantTapData->GetAlphabet();
    listAlphabetResult = m_giantTapData->GetAlphabetResult();
    listAlphabetParticle_b_white = m_giantTapData->GetAlphabetParticle_b_white();
    listAlphabetParticle_s_white = m_giantTapData->GetAlphabetParticle_s_white();
    listAlphabetParticle_s_lime = m_giantTapData->GetAlphabetParticle_s_lime();
    listAlphabetParticle_s_yellow = m_giantTapData->GetAlphabetParticle_s_yellow();
    listGiantObj = m_giantTapData->GetGiantObj();
    fx_bubble = m_giantTapData->GetFxBubble();
    uiCanvas = Scenes::Find("Canvas_UI");
    // Comes last because it reads the lists filled above.
    SetGiantObj();
}

// The order of the prefab's children is fixed here by number; moving one in the prefab means
// changing these indices.
void GameGiantTap::SetGiantObj() {
    giantObject = m_giantTapData->GetPlayer()->Copy();
    openingObj = giantObject->Child(0);
    runningObj = giantObject->Child(1);
    playingObj = giantObject->Child(2);
    transBubbleObj = giantObject->Child(3);
    feverAnimObj = giantObject->Child(4);

    const Ref<SceneObject> stage = runningObj->Child(0), clam = playingObj->Child(1)->Child(0);
    runAnim = stage->Get<Animator>();
    list_obj_Controller = {stage->Child(3)->Child(1)->Get<GiantTap_Obj_Controller>(),
                           clam->Get<GiantTap_Obj_Controller>()};
    objTouchReciever = clam->Get<TouchReciever>();
    objAnim = clam->Get<Animator>();

    // Has to run before the loop below, as alphabetIndex is -1 until then and indexes every letter
    // list.
    ChooseLetter();
    for (const auto& controller : list_obj_Controller)
        controller->SetObj(listGiantObj[GroupOf(alphabetIndex)], listAlphabet[alphabetIndex],
                           listAlphabetResult[alphabetIndex], Sparkles());
}

// Draws from the whole list first, then again from the saved group if that is 0 to 2. With 1
// saved, the letter comes from the group that starts at 10, and 2 is saved for the next play;
// after 2 comes 0. A saved value outside that range is left as it is, and the first draw stands.
void GameGiantTap::ChooseLetter() {
    alphabetIndex = Random::Int(0, listAlphabet.Count());
    const int group = Store::GetInt(PPK_CLAM);
    if (group < 0 || group >= GROUP_COUNT)
        return;
    alphabetIndex = Random::Int(GROUP_STARTS[group], GROUP_STARTS[group + 1]);
    Store::SetInt(PPK_CLAM, (group + 1) % GROUP_COUNT);
}

LetterSparkles GameGiantTap::Sparkles() const {
    return {listAlphabetParticle_b_white[alphabetIndex], listAlphabetParticle_s_white[alphabetIndex],
            listAlphabetParticle_s_lime[alphabetIndex], listAlphabetParticle_s_yellow[alphabetIndex]};
}

// Each call moves one step on, and a call in the playing step does nothing. The step changes
// before any wait, so a call during the 0.65 seconds goes on to the next branch instead of
// repeating this one.
Routine GameGiantTap::CorSetNextStep() {
    if (m_step == Step::opening) {
        m_step = Step::running;
        transBubbleObj->SetActive(true);
        PlayEffect(Names::TRANS);
        co_await Seconds(0.65f);
        openingObj->Destroy();
        runningObj->SetActive(true);
        listBg[0]->SetActive(false);
        PlayEffect(Names::OCTOPUS);
    } else if (m_step == Step::running) {
        m_step = Step::countdown;
        runningObj->SetActive(false);
        transBubbleObj->Destroy();
        playingObj->SetActive(true);
        // Null before this step, so code that uses gvtAnim must not run earlier.
        gvtAnim = Scenes::Find("ch_gvt_side")->Get<Animator>();
        // Touches arrive from here on, but TouchGiantObj drops them until the countdown is over.
        SetGiantObjTouchReciever();
        listBg[1]->SetActive(true);
        PlayEffect(Names::TUTORIAL);
        Speak(m_locSoundData->GetLocAudioClip(Names::TUTORIAL_VOICE));
    } else if (m_step == Step::countdown) {
        m_step = Step::playing;
        gvtAnim->Get<GiantTap_GVT_Controller>()->Tap();
        playingObj->Child(0)->SetActive(false);
        uiCanvas->Child(0)->SetActive(true);
        feverProgressBar = Scenes::Find("FeverProgressBar");
        progressBarGage = Scenes::Find("ProgressBarGage")->Get<Image>();
        timerText = Scenes::Find("TimerText")->Get<Text>();
        // Started last, because CorTimer writes to timerText before its first wait.
        timerCoroutine = StartRoutine(CorTimer());
    }
}

// Without a receiver the play goes on, but no tap is counted and only the timer can end it.
void GameGiantTap::SetGiantObjTouchReciever() {
    if (objTouchReciever)
        objTouchReciever->SetOnTouchBegin([this](Touch) { TouchGiantObj(); });
    else
        Log::Info("Object touchReciever is null");
}

// Drops touches before play, during the fever show and after the end. A touch within the tap gap
// adds nothing.
void GameGiantTap::TouchGiantObj() {
    if (isGameEnd || isFeverAnim || !IsPlaying())
        return;
    if (canTap)
        CountTap();
    if (!feverUsed && curTouchCnt >= feverCnt) {
        feverUsed = isFeverAnim = true;
        feverAnimCoroutine = StartRoutine(CorFeverAnim());
    }
    // Fever taps add two, so the count can step over the goal: 25 and 13 fever taps make 51, not
    // 50.
    if (curTouchCnt >= maxTouchCnt) {
        SetGameEnd();
        Restart(objAnim, "clam_open");
        Restart(gvtAnim, "gvt_happy");
        // Left running, the timer could still set isTimeOver after the win and turn the ending
        // into a failure.
        timerCoroutine.Stop();
    }
}

void GameGiantTap::CountTap() {
    canTap = false;
    curTouchCnt += isFever ? 2 : 1;
    // Without the cast, integer division would keep the bar at 0 until the goal; 25 of 50 gives
    // 0.5.
    progressBarGage->SetFillAmount(static_cast<float>(curTouchCnt) / maxTouchCnt);
    objAnim->SetTrigger("tap");
    // The shark reacts again only when idle or at least 65% through its last reaction, so quick
    // taps don't keep restarting it. In fever it is left in its fever clip.
    const bool sharkIsFree =
        gvtAnim->IsInState("gvt_idle") || (gvtAnim->IsInState("gvt_tap") && gvtAnim->NormalizedTime() >= 0.65f);
    if (!isFever && sharkIsFree)
        gvtAnim->SetTrigger("tap");
    // Resets the idle count for each counted tap, even when the shark doesn't react.
    gvtAnim->Get<GiantTap_GVT_Controller>()->Tap();
    InstantiateFxBubble();
    Speak(m_soundData->GetSFXClip(Names::GetTouchAlphabet(alphabetIndex)));
    StartRoutine(CorCanTap());
}

void GameGiantTap::InstantiateFxBubble() {
    const Ref<GiantTap_Fx_Controller> effect = CopyOf(fx_bubble, list_obj_Controller[1]->Owner());
    effect->SetLocalPosition(Vec3::ZERO);
    effect->SetFxBubble(Sparkles());
    effect->Owner()->Destroy(1.2f);
}

// tapGap is read when the wait begins, so a change made by fever applies from the next counted
// tap.
Routine GameGiantTap::CorCanTap() {
    co_await Seconds(tapGap);
    canTap = true;
}

void GameGiantTap::SetGameEnd() {
    isGameEnd = true;
    uiCanvas->SetActive(false);
}

void GameGiantTap::ShowRunningScene(const std::string& state) {
    playingObj->SetActive(false);
    runningObj->SetActive(true);
    runAnim->Play(state);
}

Routine GameGiantTap::CorLeading() {
    co_await NextFrame();
    ShowRunningScene("leading_touch");
    PlayEffect(Names::OCTOPUS);
    co_await Seconds(2.2f);
    playingObj->SetActive(true);
    runningObj->SetActive(false);
    // Fever can be on when the playing scene returns, and the shark then has to take up its fever
    // clip again.
    if (isFever)
        gvtAnim->Play("gvt_fevertime");
}

// Shows the fever scene for 2.5 seconds while taps are ignored and the timer runs on. Then taps
// count double with no gap between them, until CorFeverEnd puts the normal values back five
// seconds later.
Routine GameGiantTap::CorFeverAnim() {
    feverAnimObj->SetActive(true);
    Restart(gvtAnim, "gvt_fevertime");
    PlayEffect(Names::FEVER);
    Speak(m_locSoundData->GetLocAudioClip(Names::FEVER_VOICE));
    co_await Seconds(2.5f);

    tapGap = 0;
    isFeverAnim = false;
    isFever = true;
    feverAnimObj->SetActive(false);
    FeverScene()->SetActive(true);
    PlayEffect(Names::FEVER_SIREN, 0.25f);
    feverCoroutine = StartRoutine(CorFeverEnd());
}

Routine GameGiantTap::CorFeverEnd() {
    co_await Seconds(5);
    isFever = false;
    tapGap = TAP_GAP;
    gvtAnim->Play("gvt_idle");
    FeverScene()->SetActive(false);
}

// Whole seconds are cut off, so the text reads 00:00 as soon as less than one second remains. The
// loop stops at that point, about 119 seconds after the start when maxTime is 120.
Routine GameGiantTap::CorTimer() {
    float remaining = maxTime;
    bool warned = false;
    while (remaining > 1) {
        remaining -= Time::Delta();
        const int seconds = static_cast<int>(remaining);
        timerText->text = TimerText(seconds / 60, seconds % 60);
        co_await NextFrame();
        // The exchange runs only once the time is low, and lets the warning through a single time.
        if (remaining <= WARNING_SECONDS && !std::exchange(warned, true)) {
            uiCanvas->Get<Animator>()->SetEnabled(true);
            timerText->color = {1, 252 / 255.0f, 0, 1};
        }
    }
    // No wait lies between these two lines, so OnGameLoop finds both flags set when it resumes.
    SetGameEnd();
    isTimeOver = true;
}

Routine GameGiantTap::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 0.25f);
    co_await Seconds(1.2f);
    PlayEffect(Names::INTRO);
}

Routine GameGiantTap::OnGameLoop() {
    while (!isGameEnd)
        co_await NextFrame();
    // CorLeading could otherwise bring the playing scene back over the ending. Some of these
    // handles may never have been started, for example when time runs out before fever.
    for (const RoutineHandle& routine : {feverCoroutine, leadingCoroutine, feverAnimCoroutine})
        routine.Stop();
    // A stopped fever routine no longer hides its own objects, so that is done here.
    feverAnimObj->SetActive(false);
    FeverScene()->SetActive(false);

    if (isTimeOver) {
        ShowRunningScene("03_ending_fail");
    } else {
        // Leaves the opening clam on view before the scene changes; a lost play skips this.
        co_await Seconds(2.2f);
        ShowRunningScene("03_ending_success");
        co_await Seconds(1.25f);
    }
}

Routine GameGiantTap::OnGameOutro() {
    co_await NextFrame();
}

Routine GameGiantTap::OnGameEnding() {
    // Gives the ending clip begun in OnGameLoop time to run before the result appears.
    co_await Seconds(3.75f);
    ShowEnding(!isTimeOver);
}

void GameGiantTap::PlaySound_Open() const {
    PlayEffect(Names::OPEN_CLAM);
    Speak(m_soundData->GetSFXClip(Names::GetOpenAlphabet(alphabetIndex)));
}

void GameGiantTap::PlayEffect(const std::string& name, float volume) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), volume);
}

}
