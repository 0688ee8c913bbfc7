/*
 * Turns touches into motions of the gingerbread man and trigger contacts into stumbles, guides or
 * the end of the run. InitGame has to fill m_gingerbreadMan before the intro, the loop or the
 * ending uses him. The loop advances the strips until m_currentLerpValue reaches 1, and OnContact
 * steers it from outside through isStopped and isEnd. Escape starts the last run, after which the
 * controller's "ShowEnding" message opens the ending screen.
 */
#include "games/running/gingerbread/running_man_game.h"

namespace Quorbel::Gingerbread {
namespace {

// A touch held longer than this becomes a slide, and a shorter one a jump when it is lifted.
constexpr float LONG_PRESS_SECONDS = 0.18f;
constexpr float PACE = 1.3f;
constexpr const char* CHEER = "gingerbread_yihee";

}

Task<> RunningManGame::SetAddressableBundle() {
    m_runningData = co_await LoadGameData<Running::RunningData>(DataKey::ByIndex().Unlogged());
    // Counted before ChooseMap reads it, so a stored 0 is already 1 during the first play.
    Store::SetInt(PLAY_COUNT_KEY, Store::GetInt(PLAY_COUNT_KEY) + 1);
}

void RunningManGame::InitGame() {
    isShowGameEnding = false;
    Msg::Add("ShowEnding", &RunningManGame::ShowEndingMotion, this);
    Msg::Add("JumpOrSlideSuccessfully", [this] { PlayCommon(CHEER); }, this);
    Msg::Add("Slides", [this] { PlayCommonAfter(0.3f, "slide"); }, this);
    Msg::Add("Jump", [this] { PlayCommonAfter(0.4f, "jump"); }, this);

    TakeSounds();
    Ref<SceneObject> man;
    if (const Ref<SceneObject> source = m_runningData->GetPlayerObj()) {
        // The event sender is looked up in the copy, not in the source, because the copy is what
        // meets the obstacles.
        man = source->Copy(player);
        PlayerEvent = man->GetInChildren<Physics2DEventSender>();
    }
    if (const Ref<SceneObject> group = m_runningData->GetOtherCharactorGroup())
        otherGroupObj = group->Copy(worldObj);
    m_gingerbreadMan.emplace(man);
    ChooseMap();
    PaintFloorAndSky();
}

void RunningManGame::ChooseMap() {
    // Untagged strips belong to both maps.
    constexpr const char* PLAIN_MAP[] = {"GingermanPlayable", "GingermanGold"};
    constexpr const char* GUIDED_MAP[] = {"GingermanGuidePlayable", "GingermanGuideGold"};
    // Counts 1, 2 and 3 give the guided map and a playTime of 40; the fourth play gives the plain
    // map and 27.
    const bool guided = Store::GetInt(PLAY_COUNT_KEY) <= GUIDED_PLAYS;
    playTime = guided ? 40 : 27;
    // The filter names the tags to leave out, which is how a strip with neither pair of tags gets
    // through in both modes.
    const auto& otherMap = guided ? PLAIN_MAP : GUIDED_MAP;
    for (const Ref<UiRect>& strip : m_runningData->GetRectGroup()) {
        if (std::ranges::find(otherMap, strip->Tag()) == std::end(otherMap))
            AddStrip(strip);
    }
}

Routine RunningManGame::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip("gingerbreadman bgm"), 0.5f);
    co_await Seconds(0.5f);
    ShowGrandma();
    PlayCommonAfter(0.4f, "jump");
    m_gingerbreadMan->GingerbreadManIntro();
    PlayVoice(Random::Int(0, 2) == 0 ? "gingerbread_run run" : "gingerbread_lets run away2");
    co_await Seconds(1.5f);
}

Routine RunningManGame::OnGameLoop() {
    LerpRectData::SetLerpPoint();
    // The handler is set here, so what he touches during the intro does not reach OnContact.
    PlayerEvent->SetOnTriggerEnter2D([this](Ref<Collider2D> other) { OnContact(other->Owner()); });

    while (m_currentLerpValue < 1) {
        if (isStopped) {
            // Neither Advance nor ReadTouch runs during this wait. The flag is cleared after it,
            // so a second hit in the meantime is covered by the same halt.
            co_await While([this] { return m_gingerbreadMan->IsPlayingAnimation(STATE_PLAYER_STOP); });
            isStopped = false;
        }
        // After the escape has begun, touches are ignored but the strips still advance.
        if (!isEnd)
            ReadTouch();
        Advance(PACE);
        co_await NextFrame();
    }
}

// The end of a slide is tested before the end of a tap. In the other order, lifting the finger
// after a long press would make him jump and leave isSlide set.
void RunningManGame::ReadTouch() {
    const auto touch = FirstTouch();
    if (touch && (touch->phase == TouchPhase::Stationary || touch->phase == TouchPhase::Moved)) {
        StartRoutine(CorLongPress());
    } else if (isSlide && (!touch || touch->IsOver())) {
        // Also for a finger that was cancelled, or lifted unseen during a halt.
        isSlide = false;
        PlayCommon(CHEER);
        m_gingerbreadMan->OnTouchInput(STATE_PLAYER_RUN);
    } else if (touch && touch->phase == TouchPhase::Ended) {
        m_gingerbreadMan->OnTouchInput(STATE_PLAYER_JUMP);
    }
}

Routine RunningManGame::CorLongPress() {
    float held = 0;
    for (auto touch = FirstTouch(); touch && !touch->IsOver(); touch = FirstTouch()) {
        held += Time::Delta();
        if (held > LONG_PRESS_SECONDS) {
            isSlide = true;
            // Asked again on each further frame of the touch, so a slide refused while he is in
            // the air can still be taken after he lands.
            m_gingerbreadMan->OnTouchInput(STATE_PLAYER_Glissade);
        }
        co_await NextFrame();
    }
}

void RunningManGame::OnContact(const Ref<SceneObject>& other) {
    const auto tag = other->Get<ItemTag>();
    // An object without an ItemTag counts as None and falls to the default, as do items and range
    // points.
    switch (tag ? tag->itemTag : GingerbreadItemEnum::None) {
        using enum GingerbreadItemEnum;
    case GingerbreadManBlock:
        Stumble(other, "fails to jump");
        break;
    case KitchenTool:
    case AddBlockPoint:
        Stumble(other, "bump to kitchen tool");
        break;
    case GingerbreadManEnd:
        Escape();
        break;
    case GingerbreadManEndPos:
        // This is the controller's own flag, which refuses further motions. The game's isEnd is
        // set in Escape.
        m_gingerbreadMan->isEnd = true;
        break;
    case GuideJump:
        StartRoutine(CorJumpGuide());
        break;
    case GuideSlide:
        StartRoutine(CorSlideGuide());
        break;
    default:
        break;
    }
}

void RunningManGame::Stumble(const Ref<SceneObject>& obstacle, const std::string& sound) {
    PlayCommon(sound);
    const char* cry = Random::Int(1, 3) == 1 ? "gingerbread_ouch4" : "gingerbread_phew2";
    CallAfter(0.5f, [this, cry] { PlayVoice(cry); });
    // Disarm may give no object, and then nothing is faded.
    if (const Ref<SceneObject> item = Disarm(obstacle))
        Tween::Alpha(item, 0.3f, 0.8f).Delay(0.3f).Eased(Ease::InOutSine).PingPong(2);
    // This motion interrupts any other, and isStopped then makes the loop wait until it is over.
    m_gingerbreadMan->OnTouchInput(STATE_PLAYER_STOP);
    ShowGrandma();
    isStopped = true;
}

void RunningManGame::Escape() {
    // Both the end contact and OnGameEnding come here; the exchange lets the first through, so
    // EndPos is started once.
    if (std::exchange(isEnd, true))
        return;
    PlayVoice(CHEER);
    m_gingerbreadMan->EndPos();
}

Routine RunningManGame::OnGameEnding() {
    Escape(); // In a very wide view the track stops before its end point has reached him.
    co_await m_gingerbreadMan->CorOnEnding(playTime);
    ShowGrandma();
}

void RunningManGame::ShowEndingMotion() {
    // A repeated "ShowEnding" message finds the flag set and does nothing.
    if (!std::exchange(isShowGameEnding, true))
        ShowEnding(true);
}

void RunningManGame::OnDestroy() {
    // He does not exist yet if the scene is destroyed before InitGame.
    if (m_gingerbreadMan)
        m_gingerbreadMan->StopRoutines();
    StripRunner::OnDestroy();
}

void RunningManGame::ShowGrandma() {
    if (!otherGroupObj)
        return;
    const Ref<SceneObject> grandma = otherGroupObj->Child(0);
    grandma->SetActive(true);
    grandmaSkeletonAnim = grandma->Get<Skeleton>();
    StartRoutine(CorGrandma());
}

// The grandmother is hidden again by her alpha; her object stays active.
Routine RunningManGame::CorGrandma() {
    grandmaSkeletonAnim->alpha = 1;
    PlayCommonAfter(0.5f, "grandma appears", 0.5f);
    co_await SkeletonAnimUtil::PlayAndWait(grandmaSkeletonAnim, "animation");
    grandmaSkeletonAnim->alpha = 0;
}

Routine RunningManGame::CorJumpGuide() {
    guideObj->SetActive(true);
    co_await SkeletonAnimUtil::PlayAndWait(guideObj->Get<Skeleton>(), "animation1");
    co_await Seconds(0.2f);
    guideObj->SetActive(false);
}

Routine RunningManGame::CorSlideGuide() {
    // A jump guide that is still showing gives way to this one.
    guideObj->SetActive(false);
    sliderGuideObj->SetActive(true);
    co_await SkeletonAnimUtil::PlayAndWait(sliderGuideObj->Get<Skeleton>(), "animation2");
    guideObj->SetActive(false);
    sliderGuideObj->SetActive(false);
}

void RunningManGame::PlayCommon(const std::string& name, float volume) {
    SoundPlayer::Instance()->Play(m_soundData->GetCommonClip(name), volume);
}

void RunningManGame::PlayCommonAfter(float seconds, const std::string& name, float volume) {
    // The name is copied into the callback, since the caller's string may be gone when the delay
    // is over.
    CallAfter(seconds, [this, name, volume] { PlayCommon(name, volume); });
}

void RunningManGame::PlayVoice(const std::string& name) {
    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(name), 1);
}

}
