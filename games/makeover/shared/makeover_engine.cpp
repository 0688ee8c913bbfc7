/*
 * Runs a makeover as numbered stages whose behaviour comes from m_policy, which has to be filled
 * before InitGame. SetCurrentMakeoverStage enters a stage: OnChangeMode swaps the stage objects,
 * and StepSpwanEvent wires touches for the stage's kind of work. While the game loop runs,
 * UpdateGameLogic starts idle prompts; touches and buttons change the bar, the sprites and the
 * store of choices. StageClear offers the check button, whose press closes the stage. Routines
 * coordinate through shared members: a set handle such as m_tutorialCor stands for a running
 * routine, and m_nowMotion holds back further prompts.
 */
#include "games/makeover/shared/makeover_engine.h"

#include "engine/core/rest.h"
#include "framework/util/html_color.h"

namespace Quorbel::Dev {
namespace {

using Names = MakeoverGameSoundName;

/// A tool cannot be dragged lower than this many screen pixels from the bottom.
constexpr float LOWEST_TOOL_PIXEL = 350;
constexpr float RAISE = 100;
constexpr float BUTTON_ASIDE = 600;
// Up to BAR_ENOUGH a wash step adds 1 / m_washValue, above it BAR_AFTER_ENOUGH. The second half
// therefore takes about 0.5 / 0.0033, or 152 steps, whatever m_washValue is.
constexpr float BAR_ENOUGH = 0.4f, BAR_HALF = 0.5f, BAR_AFTER_ENOUGH = 0.0033f;
constexpr float PROMPT_AFTER = 5, PROMPT_LONGEST = 10;
constexpr int LAST_SPEECH_ORDER = 98;

void Show(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Unlike Show, this needs an object that exists.
void Restart(const Ref<SceneObject>& object) {
    object->SetActive(false);
    object->SetActive(true);
}

}

// For objects a stage cannot do without: throwing here names the missing object, instead of
// leaving an empty reference to fail later.
Ref<SceneObject> Required(std::string_view name) {
    const Ref<SceneObject> found = Scenes::Find(name);
    if (!found)
        throw Error(Format("There is no object \"{}\" in the makeover's scene", name));
    return found;
}

std::string StageName(MakeoverStage stage) {
    switch (stage) {
    case MakeoverStage::None:
        return "None";
    case MakeoverStage::Intro:
        return "Intro";
    case MakeoverStage::Ending:
        return "Ending";
    default:
        return Format("Stage0{}", static_cast<int>(stage));
    }
}

// The life of a game.

Task<> MakeoverStageEngine::SetAddressableBundle() {
    co_await LoadMakeoverData();
}

Task<> MakeoverStageEngine::LoadMakeoverData() {
    co_return;
}

// Relies on the enum's numbers being consecutive: None (-1) leads to Intro (0), and Stage04 (4) to
// Ending (5).
void MakeoverStageEngine::NextMakeoverStage() {
    SetCurrentMakeoverStage(static_cast<MakeoverStage>(static_cast<int>(m_currentMakeoverStage) + 1));
}

void MakeoverStageEngine::InitGame() {
    isGameStart = false;
    m_stageSpawned = false;
    NextButton->SetOnTouchBegin([this](Touch touch) {
        // OnNextButton sets the flag and SetCurrentMakeoverStage clears it, so one stage accepts
        // one press.
        if (!m_checkPending)
            StartRoutine(OnNextButton(touch));
    });
    if (m_policy.hidesButtonAtStart)
        NextButton->SetActive(false);
    cam = Camera::Main();
    // Comes last because it shows the first stage at once, and dragging later needs the camera.
    SetCurrentMakeoverStage(MakeoverStage::Intro);
}

void MakeoverStageEngine::SetCurrentMakeoverStage(MakeoverStage stage) {
    // Stored before OnChangeMode runs, since StepSpwanEvent reads the member and not the
    // parameter.
    m_currentMakeoverStage = stage;
    Log::Info("[Makeover]change stage : {}", StageName(stage));
    RunGameDis::Stage = static_cast<int>(stage);
    m_checkPending = false;
    // A change that fails ends where it failed; the stage stays set.
    Guard([&] { OnChangeMode(stage); });
}

Routine MakeoverStageEngine::OnGameIntro() {
    if (!m_policy.greetingGuide)
        Log::Info("[EmptyScene] intro");
    // Waits until the character exists and has an animator. A frame passes only while the animator
    // is missing.
    while (!m_anim_1) {
        if (m_mainCharater) {
            if (m_policy.greetingGuide)
                m_mainCharater->SetActive(true);
            m_anim_1 = m_mainCharater->Get<Animator>();
        }
        if (!m_anim_1)
            co_await NextFrame();
    }
    // OnChangeMode sets this flag as its last step, so the greeting starts on a complete stage.
    while (!m_stageSpawned)
        co_await NextFrame();
    m_tutorialCor = StartRoutine(Intro());
    // The handle is emptied by Intro when it finishes or by TutorialSkip when a touch cuts it
    // short; either way the play moves on to Stage01.
    while (m_tutorialCor)
        co_await NextFrame();
    StopSpeech();
    if (m_policy.greetingGuide && m_gvt)
        m_gvt->Destroy();
    if (img_table)
        img_table->Destroy();
    m_anim_1->Play(m_idle);
    SetCurrentMakeoverStage(MakeoverStage::Stage01);
}

Routine MakeoverStageEngine::Intro() {
    m_anim_1->Play("hi");
    if (m_policy.greetingGuide)
        Show(m_gvt, true);
    // A missing voice has length 0, so the greeting goes on without that wait.
    co_await Seconds(PlaySpeechOrder(Names::Intro, 1));
    m_anim_1->Play(m_idle);
    m_anim_1->Play("hi");
    if (!m_policy.greetingTutorialVoice.empty())
        PlaySpeechOrder(m_policy.greetingTutorialVoice, 5);
    co_await Seconds(1);
    // This is the signal OnGameIntro waits for.
    m_tutorialCor = {};
}

// The loop ends for good at the first frame whose stage has no work, so it has to be started while
// a stage with work is current.
Routine MakeoverStageEngine::OnGameLoop() {
    while (UpdateGameLogic())
        co_await NextFrame();
}

bool MakeoverStageEngine::UpdateGameLogic() {
    switch (WorkOf(m_currentMakeoverStage)) {
    case StageWork::Wash:
        UpdateStage01();
        return true;
    case StageWork::Care:
        UpdateStage02();
        return true;
    case StageWork::Colour:
        UpdateStage03();
        return true;
    case StageWork::Items:
        UpdateStage04();
        return true;
    case StageWork::None:
        return false;
    }
    return false;
}

Routine MakeoverStageEngine::OnGameEnding() {
    // With endingSeconds of 7 and a voice of 3 seconds that counts, the ending screen waits 10
    // seconds. speechLength is set by Ending.
    const float wait = m_policy.endingSeconds + (m_policy.endingAddsSpeech ? speechLength : 0);
    if (wait > 0)
        co_await Seconds(wait);
    if (m_policy.showsEndingScreen)
        ShowEnding(true);
}

void MakeoverStageEngine::OnDestroy() {
    // The player may already be gone when the game is torn down.
    if (SoundPlayer::Instance())
        SoundPlayer::Instance()->StopAll();
    BaseGameFramework::OnDestroy();
}

// Stages.

StageWork MakeoverStageEngine::WorkOf(MakeoverStage stage) const {
    // None (-1) and Ending (5) lie outside the table of five and so have no work.
    const int number = static_cast<int>(stage);
    return number >= 0 && number < 5 ? m_policy.work[number] : StageWork::None;
}

std::string MakeoverStageEngine::StageKey(int stage) const {
    return m_policy.prefixedKeys ? m_baseAddresskey + std::to_string(stage) : std::to_string(stage);
}

namespace {

// The key is a position in slots, and the slot names the object. With slots {0, 3, 4}, key "1"
// gives objects[3]; a key that is no such plain number gives nothing.
Ref<SceneObject> InSlot(const std::string& key, const std::vector<int>& slots, const Ref<SceneObject> (&objects)[5]) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (key == std::to_string(i))
            return objects[slots[i]];
    }
    return {};
}

}

Ref<SceneObject> MakeoverStageEngine::GetStageByKey(const std::string& key) const {
    const Ref<SceneObject> stages[] = {stage0, stage1, stage2, stage3, stage4};
    return InSlot(key, m_policy.stageSlots, stages);
}

Ref<SceneObject> MakeoverStageEngine::GetCharacterByKey(const std::string& key) const {
    const Ref<SceneObject> characters[] = {m_mainCharater0, m_mainCharater1, m_mainCharater2, m_mainCharater3,
                                           m_mainCharater4};
    return InSlot(key, m_policy.characterSlots, characters);
}

// A game with its own store has to override this together with DataUpdate, or choices would be
// written to one store and read from another.
List<int>& MakeoverStageEngine::Choices() const {
    return MakeoverDataManager::NowData->DataArr;
}

void MakeoverStageEngine::DataUpdate(int index, int page) const {
    MakeoverDataManager::DataUpdate(index, page);
}

void MakeoverStageEngine::OnChangeMode(MakeoverStage state) {
    // Cleared first, so that a routine waiting for the stage does not go on with the old one.
    m_stageSpawned = false;
    if (m_currentStage) {
        // Copies are the engine's own and are destroyed; objects of the scene are hidden unless
        // the policy has them destroyed.
        if (m_policy.destroysStage || m_policy.copiesTemplates)
            m_currentStage->Destroy();
        else
            m_currentStage->SetActive(false);
        m_currentStage = {};
    }
    if (state == m_policy.endingWaitStage && state != MakeoverStage::None)
        m_corEndingWait = StartRoutine(CorWaitEnding());
    const int number = static_cast<int>(state);
    // Stages without an object, the ending among them, stop here, after the old stage is gone and
    // the ending's wait has begun.
    if (number < 0 || number > m_policy.lastShownStage)
        return;
    Log::Info("[Debug] on change mode");
    ShowStage(state);
    StepSpwanEvent();
    // A stage above the last prepared one leaves m_stageSpawned false.
    if (number > m_policy.lastPreparedStage)
        return;
    const Ref<SceneObject> next = GetStageByKey(StageKey(number + 1));
    // On a miss the policy decides whether the stage prepared earlier stays or is emptied.
    if (next || !m_policy.keepPreparedOnMiss)
        m_preLoadNextStage = next;
    m_stageSpawned = true;
}

void MakeoverStageEngine::ShowStage(MakeoverStage state) {
    const int number = static_cast<int>(state);
    const std::string key = StageKey(number);
    if (m_policy.copiesTemplates) {
        const Ref<SceneObject> stageTemplate = m_preLoadNextStage ? m_preLoadNextStage : GetStageByKey(key);
        // The character is copied once and then kept through the later stages.
        if (!m_mainCharater) {
            const std::string characterKey = m_characterAddresskey + std::to_string(number);
            const Ref<SceneObject> character = GetCharacterByKey(characterKey);
            if (!character)
                throw Error(Format("the makeover has no character \"{}\"", characterKey));
            m_mainCharater = character->Copy(Owner());
        }
        if (!stageTemplate)
            throw Error(Format("the makeover has no stage \"{}\"", key));
        m_currentStage = stageTemplate->Copy(Owner());
        if (m_policy.raised[number])
            m_currentStage->SetLocalPosition({0, RAISE, 0});
        return;
    }
    // For the first stage nothing has been prepared, so it is looked up here.
    if (!m_preLoadNextStage)
        m_preLoadNextStage = GetStageByKey(key);
    switch (m_policy.characters) {
    case MakeoverPolicy::Characters::Scene:
        break;
    case MakeoverPolicy::Characters::ByKey:
        // As long as a prepared character is set, later stages leave the character alone.
        if (!m_preLoadNextCharater) {
            m_preLoadNextCharater = GetCharacterByKey(key);
            m_mainCharater = m_preLoadNextCharater;
            Show(m_mainCharater, true);
        }
        break;
    case MakeoverPolicy::Characters::Nail:
        // The first stage takes its character by key; a later one hides it and uses
        // m_mainCharater3.
        if (!m_mainCharater) {
            m_mainCharater = GetCharacterByKey(key);
        } else {
            m_mainCharater->SetActive(false);
            m_mainCharater = m_mainCharater3;
        }
        Show(m_mainCharater, true);
        break;
    }
    m_currentStage = m_preLoadNextStage;
    if (m_currentStage) {
        m_currentStage->SetActive(true);
        if (m_policy.raised[number])
            m_currentStage->SetLocalPosition({0, RAISE, 0});
    }
}

void MakeoverStageEngine::StepSpwanEvent() {
    CharacterSpwanEvent();
    // The receivers are collected after the stage is shown and before the AwakeStage calls, which
    // index them or size lists by their count.
    m_touchRecievers = Scenes::FindComponents<TouchReciever>();
    if (m_currentMakeoverStage == MakeoverStage::Intro)
        SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BaseBGM), 0.2f);
    switch (WorkOf(m_currentMakeoverStage)) {
    case StageWork::Wash:
        WireTools(false);
        AwakeStage01();
        break;
    case StageWork::Care:
        WireTools(true);
        AwakeStage02();
        break;
    case StageWork::Colour:
        AwakeStage03();
        // A receiver's place in the list is the number of the part it colours, so their order has
        // to match the sprite sets.
        for (int i = 0; i < m_touchRecievers.Count(); ++i)
            m_touchRecievers[i]->SetOnTouchBegin([this, i](Touch) { ChoicePaintLocation(i); });
        break;
    case StageWork::Items:
        AwakeStage04();
        // Items are optional: the check button is offered at once, before anything is chosen.
        StageClear();
        if (const Ref<Animator> button = NextButton->Get<Animator>())
            button->Play("btn_check", 1);
        break;
    case StageWork::None:
        break;
    }
    NextButton->Owner()->SetAsLastSibling();
}

void MakeoverStageEngine::WireTools(bool withSpeed) {
    for (int i = 0; i < m_touchRecievers.Count(); ++i) {
        const Ref<ToolObject> tool = ToolAt(i);
        // The speed is read once, while wiring, and captured by the handler; a later change to the
        // tool has no effect. A receiver without a tool gets 0.
        const int speed = withSpeed && tool ? (m_policy.pricedTools ? tool->price : tool->speedGrade) : 0;
        m_touchRecievers[i]
            ->SetOnTouchBegin([this, i, speed](Touch touch) { OnBeginDrag(touch, i, speed); })
            ->SetOnTouchDrag([this, i](Touch touch) { OnDrag(touch, i); })
            ->SetOnTouchEnd([this, i](Touch touch) { OnEndDrag(touch, i); });
    }
}

Ref<ToolObject> MakeoverStageEngine::ToolAt(int index) const {
    return m_touchRecievers[index]->Get<ToolObject>();
}

bool MakeoverStageEngine::IsHeld(int index) const {
    // The upper bound is checked here because TouchReset may have emptied the list. ToolAt itself
    // does not check.
    if (index >= m_touchRecievers.Count())
        return false;
    const Ref<ToolObject> tool = ToolAt(index);
    return tool && tool->isTouched;
}

// The check button.

Routine MakeoverStageEngine::OnNextButton(Touch) {
    // A second press while the first waits would move the play on twice.
    m_checkPending = true;
    NextMotion();
    TutorialSkip();
    StopSpeech();
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(Names::CheckButtonClick), 1);
    const Ref<BoxCollider2D> collider = NextButton->Get<BoxCollider2D>();
    // Off during the tap animation; StageClear enables it again.
    collider->SetEnabled(false);
    NextButton->Get<Animator>()->Play(m_currentMakeoverStage == MakeoverStage::Stage03 ? "btn_check_tap2"
                                                                                       : "btn_check_tap");
    co_await Seconds(1);
    NextButton->SetActive(false);
    // A voice may have started during the second's wait, so speech is stopped a second time.
    StopSpeech();
    NextProcess();
}

void MakeoverStageEngine::NextMotion() {
    const int number = static_cast<int>(m_currentMakeoverStage);
    if (number >= 0 && number < 5 && m_policy.hidesOnCheck[number])
        Show(m_currentStage, false);
}

void MakeoverStageEngine::NextProcess() {
    TouchReset();
    // In Stage01 the running routines go on; in the other stages they end here.
    if (m_currentMakeoverStage != MakeoverStage::Stage01) {
        // The routines' handles stay set; stopping them again later is harmless.
        StopAllRoutines();
    }
}

void MakeoverStageEngine::StageClear() {
    // May be called repeatedly, as when a part is coloured again after the last one; outside the
    // quiet stage the sound then plays again.
    NextButton->SetActive(true);
    if (m_currentMakeoverStage != m_policy.quietClearStage)
        SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(Names::CheckButtonOn), 0.5f);
    // A press that waits still counts as pending: a colour chosen meanwhile must not let a second press through.
    NextButton->Get<BoxCollider2D>()->SetEnabled(true);
}

// Handlers hold indexes into this list, so they are removed together with it; a drag arriving
// later would otherwise index an empty list.
void MakeoverStageEngine::TouchReset() {
    for (const Ref<TouchReciever>& target : m_touchRecievers) {
        if (target)
            target->ClearAllEvents();
    }
    m_touchRecievers.Clear();
}

void MakeoverStageEngine::StopSpeech() {
    // The sequence is stopped before the clip, since it would go on to the next voice.
    if (m_speechCor) {
        m_speechCor.Stop();
        m_speechCor = {};
    }
    if (m_nowSpeech) {
        SoundPlayer::Instance()->Stop(m_nowSpeech);
        m_nowSpeech = {};
    }
}

Routine MakeoverStageEngine::CorStagePause(int index, int, int, int) {
    switch (m_policy.stagePause) {
    case MakeoverPolicy::Pause::Second:
        co_await Seconds(1);
        break;
    case MakeoverPolicy::Pause::Frame:
        co_await NextFrame();
        break;
    case MakeoverPolicy::Pause::AtOnce:
        break;
    }
    // With index 1 the ending's music, voice and background are set before the stage number moves
    // on.
    if (index == 1)
        Ending();
    const bool atOnce = m_policy.stagePause == MakeoverPolicy::Pause::AtOnce;
    // Emptied before the next stage is entered, so that the new stage does not find this pause
    // still marked as running.
    if (!atOnce)
        m_corShowAds = {};
    NextMakeoverStage();
    if (atOnce) {
        // Its first step ran before its handle was stored: it forgets itself a frame later.
        co_await NextFrame();
        m_corShowAds = {};
    }
}

// Of the three ways, ThenSequence alone takes time: 30 seconds, then a frame, then the check
// button is hidden. CallsEnding empties its handle before Ending runs.
Routine MakeoverStageEngine::CorWaitEnding() {
    switch (m_policy.endingWait) {
    case MakeoverPolicy::EndingWait::CallsEnding:
        Log::Error("Gameover");
        m_corEndingWait = {};
        Ending();
        break;
    case MakeoverPolicy::EndingWait::Forgets:
        m_corEndingWait = {};
        break;
    case MakeoverPolicy::EndingWait::ThenSequence:
        co_await Seconds(30);
        co_await CorPlayEndingSequence();
        m_corEndingWait = {};
        break;
    }
}

Routine MakeoverStageEngine::CorPlayEndingSequence() {
    co_await NextFrame();
    if (m_policy.endingWait == MakeoverPolicy::EndingWait::ThenSequence)
        NextButton->SetActive(false);
}

void MakeoverStageEngine::Ending() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::EndingBGM), 0.2f);
    // Kept because the length of the ending's wait can depend on it.
    speechLength = PlaySpeechRamdon(Names::Ending, 3);
    m_bg->sprite = m_bgSprites[3];
    switch (m_policy.endingButton) {
    case MakeoverPolicy::EndingButton::Aside: {
        const Ref<SceneObject> button = NextButton->Owner();
        // A button at x 100 moves to x 700; y and z stay as they are.
        button->SetLocalPosition(button->LocalPosition() + Vec3{BUTTON_ASIDE, 0, 0});
        StageClear();
        break;
    }
    case MakeoverPolicy::EndingButton::Hidden:
        NextButton->SetActive(false);
        StageClear();
        break;
    case MakeoverPolicy::EndingButton::Untouched:
        break;
    }
}

// Tools.

void MakeoverStageEngine::OnBeginDrag(Touch, int index, int speedGrade) {
    TutorialSkip();
    const Ref<ToolObject> tool = ToolAt(index);
    if (tool) {
        tool->OnDragImage();
        tool->OnBeginDrag();
    }
    if (m_currentMakeoverStage == MakeoverStage::Stage02) {
        // In Stage02 a tool sounds only when WireTools gave it a speed above 0.
        if (speedGrade > 0)
            LoopSoundDetect(m_policy.fastToolSound, 0);
    } else if (m_currentMakeoverStage == MakeoverStage::Stage01) {
        // Before the bar's half the bubble sound loops with a gap of 0.15 seconds, after it the
        // shower loops without one.
        if (!m_step)
            LoopSoundDetect(Names::BubbleStart, 0.15f);
        else
            LoopSoundDetect(Names::Shower, 0);
    }
}

void MakeoverStageEngine::OnDrag(Touch touch, int index) {
    const Ref<TouchReciever> target = m_touchRecievers[index];
    if (const Ref<Shampoo> shampoo = target->Get<Shampoo>())
        shampoo->BubblesSpwan();
    // A finger at height 200 holds the tool at 350, while x follows the finger freely.
    const Vec2 screen{touch.position.x, std::max(touch.position.y, LOWEST_TOOL_PIXEL)};
    const Vec3 world = cam->ScreenToWorld({screen, 0});
    target->Owner()->SetPosition({world.x, world.y, 0});
}

void MakeoverStageEngine::OnEndDrag(Touch, int index) {
    StopLoopSound();
    if (const Ref<ToolObject> tool = ToolAt(index))
        tool->OnEndDrag();
}

void MakeoverStageEngine::LoopSoundDetect(std::string clipName, float loopDelay) {
    // One loop at a time: a second tool taken up meanwhile does not replace the sound.
    if (m_soundCoroutine)
        return;
    m_soundCoroutine = StartRoutine(PlaySoundloop(m_soundData->GetSFXClip(clipName), loopDelay));
}

Routine MakeoverStageEngine::PlaySoundloop(Ref<SoundClip> clip, float loopDelay) {
    while (true) {
        // The handle is renewed in each round, so StopLoopSound stops the clip that is playing
        // now.
        m_nowSound = SoundPlayer::Instance()->Play(clip, 1);
        co_await Seconds((clip ? clip->Length() : 0) + loopDelay);
    }
}

void MakeoverStageEngine::StopLoopSound() {
    if (!m_soundCoroutine)
        return;
    m_soundCoroutine.Stop();
    m_soundCoroutine = {};
    SoundPlayer::Instance()->Stop(m_nowSound);
}

// The wash.

void MakeoverStageEngine::AwakeStage01() {
    m_bg->sprite = m_bgSprites[0];
    m_bar = Required("Slider")->Get<Slider>();
    m_step = false;
    EnoughBubble = false;
    m_nowWash = false;
    // Holds back the idle prompts until StartMotion has opened the stage.
    m_nowMotion = true;
    m_bubbleGroup = Scenes::FindComponents<WashTrigger>();
    // The wash needs two receivers: the first serves up to the bar's half, the second, whose
    // parent is hidden until then, after it.
    m_touchRecievers[0]->SetActive(true);
    m_touchRecievers[1]->Parent()->SetActive(false);
    Show(m_currentStage, false);
    StartRoutine(StartMotion({0, 0, 0}));
}

Routine MakeoverStageEngine::StartMotion(Vec3 pos) {
    PlaySpeechOrder(Names::Stage01Tutorial, 1);
    Show(m_currentStage, true);
    m_tutorialCor = StartRoutine(m_TTouch->DragTutorial(m_touchRecievers[0]->Owner()->LocalPosition(), pos, 1, 3));
    m_anim_1->Play(m_idle);
    isGameStart = true;
    m_nowMotion = false;
    StartRoutine(IdleCatch());
    co_await NextFrame();
}

void MakeoverStageEngine::WashMotionStart() {
    // Starts only when no wash is marked as running and one of the two tools is in hand.
    if (m_nowWash || m_touchRecievers.Count() < 2 || !(IsHeld(0) || IsHeld(1)))
        return;
    m_nowWash = true;
    // The handle keeps a second voice loop from starting beside the first.
    if (m_bar->Value() < BAR_HALF && !m_dryCoroutine)
        m_dryCoroutine = StartRoutine(NowWash());
}

Routine MakeoverStageEngine::NowWash() {
    while (m_nowWash && m_bar->Value() < BAR_HALF) {
        // PlaySpeechRamdon returns 2 when the voice is missing, so this loop still pauses between
        // rounds.
        co_await Seconds(PlaySpeechRamdon(Names::Stage01StepOneVoice, 3));
        m_anim_1->Play(m_idle);
        co_await Seconds(3);
    }
    m_dryCoroutine = {};
}

Routine MakeoverStageEngine::IdleCatch() {
    m_lastBar = 0;
    while (m_bar->Value() < 1 && m_currentMakeoverStage == MakeoverStage::Stage01 && m_bar->Value() < BAR_HALF) {
        co_await Seconds(1);
        // A bar that did not move within a second means washing has stopped; clearing the flag
        // lets NowWash end after its current round.
        if (m_bar->Value() == m_lastBar)
            m_nowWash = false;
        m_lastBar = m_bar->Value();
    }
}

void MakeoverStageEngine::Wash() {
    if (m_bar->Value() > BAR_ENOUGH)
        EnoughBubble = true;
    // With m_washValue 100 a step adds 0.01 until the bar is above 0.4, then 0.0033.
    m_bar->SetValue(m_bar->Value() + (EnoughBubble ? BAR_AFTER_ENOUGH : 1 / m_washValue));
    const Ref<SceneObject> bar = m_bar->Owner();
    if (m_bar->Value() >= BAR_HALF && !m_step) {
        // Lets the change of tools at the half happen once.
        m_step = true;
        StopLoopSound();
        m_touchRecievers[1]->Parent()->SetActive(true);
        m_touchRecievers[0]->SetActive(false);
        PlaySpeechOrder(Names::Stage01Tutorial, 2);
        SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(Names::Bar), 1);
        bar->Child(2)->SetActive(false);
        bar->Child(5)->SetActive(true);
        bar->Child(3)->SetActive(true);
        CallAfter(1.5f, [this] { Stage01_Check(); }, "Stage01_Check");
        WashStep01Exception();
        m_anim_1->Play(m_idle);
        m_nowWash = false;
        // Puts the bar back to exactly half, so an overshoot cannot carry into the second part.
        // This comes before the check for a full bar below.
        m_bar->SetValue(BAR_HALF);
    }
    if (m_bar->Value() >= 1 && m_touchRecievers[1]->IsActive()) {
        // Switching the tool off also closes this branch, so further steps do not clear the stage
        // again.
        m_touchRecievers[1]->SetActive(false);
        StageClear();
        StopLoopSound();
        WashStep02Exception();
        bar->SetActive(false);
        for (const Ref<WashTrigger>& spot : m_bubbleGroup) {
            if (spot && spot->Anim && spot->Anim->IsEnabled())
                spot->StartRoutine(spot->BubblePop());
        }
        m_nowWash = false;
        m_dryCoroutine = {};
    }
}

void MakeoverStageEngine::Stage01_Check() {
    // Runs 1.5 seconds after the half, when the bar may be gone.
    if (m_bar)
        m_bar->Owner()->Child(5)->SetActive(false);
}

// The care stage.

void MakeoverStageEngine::AwakeStage02() {
    // These are the spots collected in the wash; some may no longer exist.
    for (const Ref<WashTrigger>& spot : m_bubbleGroup) {
        if (spot)
            spot->SetActive(false);
    }
    if (m_policy.careVoice)
        PlaySpeechOrder(Names::Stage02Tutorial, 1);
    if (const Ref<SceneObject> imageUp = Scenes::Find("ImageUp")) {
        if (const Ref<Canvas> canvas = imageUp->Get<Canvas>())
            canvas->sortingLayer = "UI";
    }
    m_bar = Required("Slider")->Get<Slider>();
}

// Idle prompts.

void MakeoverStageEngine::UpdateStage01() {
    if (m_touchRecievers.Count() < 2 || !isGameStart || IsHeld(0) || IsHeld(1) || m_nowMotion)
        return;
    // Set before the prompt starts and cleared by it on finishing, so that the next frame does not
    // start another.
    m_nowMotion = true;
    StartRoutine(BehaviorInduce());
}

void MakeoverStageEngine::UpdateStage02() {
    const int care = m_policy.careTool;
    if (m_touchRecievers.Count() > care && !m_nowMotion) {
        // With care tool 1, holding it starts DryInduce, and BehaviorInduce needs tools 0 and 1
        // both free. With care tool 2, tools 0, 1 and 2 have to be free.
        if (IsHeld(care) && m_policy.dryPrompt) {
            m_nowMotion = true;
            StartRoutine(DryInduce());
        } else if (!IsHeld(care) && !IsHeld(0) && (care == 0 || !IsHeld(1))) {
            m_nowMotion = true;
            StartRoutine(BehaviorInduce());
        }
    }
    Update02Exception();
}

Routine MakeoverStageEngine::BehaviorInduce() {
    const float start = Time::Now();
    // Tool 1 is left out of the check in Stage02 when it is not the care tool.
    const bool both = m_policy.careTool == 1 || m_currentMakeoverStage != MakeoverStage::Stage02;
    while (Rest::Since(start, PROMPT_LONGEST) <= PROMPT_LONGEST) {
        // Taking up a tool or hiding the bar ends the wait without an animation.
        if (IsHeld(0) || (both && IsHeld(1)) || (m_bar && !m_bar->IsActive())) {
            m_nowMotion = false;
            co_return;
        }
        if (Rest::Since(start, PROMPT_AFTER) > PROMPT_AFTER) {
            m_anim_1->Play(m_curious);
            // The short wait lets the animator enter the new state before its length is read.
            co_await Seconds(0.1f);
            co_await Seconds(m_anim_1->StateLength());
            m_anim_1->Play(m_idle);
            m_nowMotion = false;
            co_return;
        }
        co_await NextFrame();
    }
    m_nowMotion = false;
}

Routine MakeoverStageEngine::DryInduce() {
    const int care = m_policy.careTool;
    const float start = Time::Now();
    while (Rest::Since(start, PROMPT_LONGEST) <= PROMPT_LONGEST) {
        // Putting the care tool down before the prompt is due cancels it.
        if (!IsHeld(care)) {
            m_anim_1->Play(m_idle);
            m_nowMotion = false;
            co_return;
        }
        if (Rest::Since(start, PROMPT_AFTER) > PROMPT_AFTER) {
            m_anim_1->Play(m_step02Induce + std::to_string(Random::Int(1, 3)));
            if (m_policy.dryPromptSpeaks) {
                co_await Seconds(PlaySpeechRamdon(Names::Stage02Induce, 3));
            }
            m_anim_1->Play(m_idle);
            m_nowMotion = false;
            co_return;
        }
        co_await NextFrame();
    }
    m_anim_1->Play(m_idle);
    m_nowMotion = false;
}

// Voices and the finger.

float MakeoverStageEngine::PlaySpeechOrder(const std::string& clip, int order, float vol) {
    const Ref<SoundClip> voice = m_speechData ? m_speechData->GetLocAudioClip(clip + std::to_string(order)) : nullptr;
    // Returns 0 and leaves m_nowSpeech as it was, so callers that wait for the length go straight
    // on.
    if (!voice) {
        Log::Info("[System] : {}{}는 없는 클립입니다.", clip, order);
        return 0;
    }
    m_nowSpeech = SoundPlayer::Instance()->Play(voice, vol);
    return voice->Length();
}

float MakeoverStageEngine::PlaySpeechRamdon(const std::string& clip, int range) {
    // Requires voice 1 to exist. That also gives the loop below a voice to end on, as it draws
    // again whenever a number has no clip.
    if (!m_speechData || !m_speechData->GetLocAudioClip(clip + "1"))
        return 2;
    Ref<SoundClip> voice;
    while (!voice)
        voice = m_speechData->GetLocAudioClip(clip + std::to_string(Random::Int(1, range + 1)));
    m_nowSpeech = SoundPlayer::Instance()->Play(voice, 1);
    return voice->Length();
}

// Plays the numbered voices one after another, ending at the first missing number or after 98.
Routine MakeoverStageEngine::SpeechOrderCor(std::string clip, int order) {
    for (int number = order; number <= LAST_SPEECH_ORDER; ++number) {
        const float length = PlaySpeechOrder(clip, number, 1);
        if (length <= 0)
            break;
        co_await Seconds(length);
    }
    m_speechCor = {};
}

void MakeoverStageEngine::TutorialSkip() {
    // Emptying the handle also releases routines that wait on it, such as OnGameIntro. In the
    // greeting the voice stops too; in later stages it speaks on.
    if (m_tutorialCor) {
        m_tutorialCor.Stop();
        m_tutorialCor = {};
        m_TTouch->TutorialStop();
        if (m_currentMakeoverStage == MakeoverStage::Intro)
            StopSpeech();
    }
    if (m_tutorialCor_2) {
        m_tutorialCor_2.Stop();
        m_tutorialCor_2 = {};
    }
    m_TTouch->TutorialStop();
}

// The colour stage.

const List<Ref<Sprite>>& MakeoverStageEngine::SpriteSet(int page) const {
    // Pointers to the members let the result be a reference into the engine, valid as long as the
    // engine lives.
    const List<Ref<Sprite>>* sets[] = {&Sprite_Set_1, &Sprite_Set_2, &Sprite_Set_3,
                                       &Sprite_Set_4, &Sprite_Set_5, &Sprite_Set_6};
    if (page < 0 || page >= 6)
        throw Error(Format("There is no colour part {}", page));
    return *sets[page];
}

void MakeoverStageEngine::OnColorButton(Ref<ButtonInfo> btn) {
    TutorialSkip();
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(Names::ItemButton), 0.5f);
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(Names::ColorChange), 0.5f);
    // The button's page is the part last picked by ChoicePaintLocation, and its index is the
    // colour.
    DataUpdate(btn->index, btn->page);
    const int part = btn->page;
    // SetUpColours leaves m_sprites empty, so the game has to fill in the renderers before a
    // colour can be chosen.
    m_sprites[part]->sprite = SpriteSet(part)[btn->index];
    m_isChanged[part] = true;
    const Ref<SceneObject> effect = m_touchRecievers[part]->Child(0);
    Restart(effect);
    if (btn->index < colorhex.Count()) {
        // A text that does not parse as a colour leaves the effect's tint unchanged; the part is
        // coloured all the same.
        if (const std::optional<Color> tint = ParseHtmlColor(colorhex[btn->index])) {
            for (const Ref<SceneObject>& child : effect->Children()) {
                if (const Ref<SpriteRenderer> sprite = child->Get<SpriteRenderer>())
                    sprite->color = *tint;
            }
        }
    }
}

int MakeoverStageEngine::SelectedPart() const {
    if (!m_objectPrt || m_objectPrt->ChildCount() == 0)
        return -1;
    // ChoicePaintLocation writes the same page to the colour buttons, so the first one tells the
    // selected part. -1 stands for none.
    const Ref<ButtonInfo> first = m_objectPrt->Child(0)->Get<ButtonInfo>();
    return first ? first->page : -1;
}

void MakeoverStageEngine::UpdateStage03() {
    if (m_nowMotion)
        return;
    m_nowMotion = true;
    StartRoutine(BlinkMotion());
}

Routine MakeoverStageEngine::BlinkMotion() {
    // After 5 seconds six flips of 0.35 seconds follow, about 7.1 seconds in all. Being even in
    // number, they return m_lineState to its starting value.
    co_await Seconds(5);
    for (int flip = 0; flip < 6; ++flip) {
        m_lineState = !m_lineState;
        for (int j = 0; j < m_lines.Count(); ++j) {
            // Checked anew at each flip, since a part may be coloured or selected while the
            // outlines blink.
            if (j < m_isChanged.Count() && !m_isChanged[j] && j != SelectedPart())
                Show(m_lines[j], m_lineState);
        }
        co_await Seconds(0.35f);
    }
    for (int j = 0; j < m_lines.Count(); ++j) {
        if (j < m_isChanged.Count() && !m_isChanged[j] && j != SelectedPart())
            Show(m_lines[j], false);
    }
    m_nowMotion = false;
}

void MakeoverStageEngine::SetUpColours(const std::string& listName, int parts) {
    listName_01 = listName;
    m_bg->sprite = m_bgSprites[1];
    // Keeps the blinking from starting; Step03Tutorial clears the flag when it is done.
    m_nowMotion = true;
    m_lineState = false;
    m_objectPrt = Required("HairContent");
    m_isChanged = List<bool>(std::vector<bool>(parts, false));
    // The outlines start empty and are skipped by Show until the game sets them.
    m_lines = List<Ref<SceneObject>>(std::vector<Ref<SceneObject>>(parts));
    for (int i = 0; i < m_objectPrt->ChildCount(); ++i) {
        const Ref<ButtonInfo> info = m_objectPrt->Child(i)->Get<ButtonInfo>();
        info->index = i;
        info->listName = listName_01;
        if (const Ref<Button> button = info->Get<Button>())
            button->onClick.Add([this, info] { OnColorButton(info); });
    }
    m_anim_1 = m_mainCharater->Get<Animator>();
    m_sprites = List<Ref<SpriteRenderer>>(std::vector<Ref<SpriteRenderer>>(m_touchRecievers.Count()));
}

void MakeoverStageEngine::AwakeStage03() {
    SetUpColours("", Choices().Count() - 2);
}

void MakeoverStageEngine::ShowOutlines(int num) {
    if (InduceMotion)
        return;
    const int selected = SelectedPart();
    for (int i = 0; i < m_lines.Count(); ++i) {
        const bool uncoloured = i < m_isChanged.Count() && !m_isChanged[i];
        // The picked outline is shown; other uncoloured ones follow the blinking, and coloured
        // ones are hidden.
        Show(m_lines[i], i == num || (m_lineState && uncoloured && i != selected));
    }
}

void MakeoverStageEngine::ChoicePaintLocation(int num) {
    TutorialSkip();
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(Names::ItemButton), 0.5f);
    for (const Ref<SceneObject>& child : m_objectPrt->Children()) {
        // The pages are written before ShowOutlines, which learns the selected part from them.
        if (child->name != "Blank")
            child->Get<ButtonInfo>()->page = num;
    }
    StartRoutine(ChoiceEffect(num));
    ShowOutlines(num);
}

Routine MakeoverStageEngine::ChoiceEffect(int num) {
    // Parts from 3 on have mirrored outlines: part 4 goes to x -1.1 and back to -1, so scaling
    // does not turn it round.
    const float x = num <= 2 ? 1.0f : -1.0f;
    const Ref<SceneObject> outline = num < m_lines.Count() ? m_lines[num] : nullptr;
    const Ref<SceneObject> target = m_touchRecievers[num]->Owner();
    if (outline)
        Tween::Scale(outline, Vec3{1.1f * x, 1.1f, 1}, 0.2f);
    Tween::Scale(target, Vec3{1.1f, 1.1f, 1}, 0.2f);
    co_await Seconds(0.2f);
    if (outline)
        Tween::Scale(outline, Vec3{x, 1, 1}, 0.2f);
    Tween::Scale(target, Vec3{1, 1, 1}, 0.2f);
    co_await Seconds(0.2f);
}

Routine MakeoverStageEngine::Step03Tutorial(int btnCount, int blinkCount) {
    const int sample = m_makeoverCharacterType == MakeoverCharacterType::Trex ? 2 : 0;
    const Ref<Sprite> kept = m_sprites[btnCount] ? m_sprites[btnCount]->sprite : nullptr;
    m_tutorialCor = StartRoutine(BlinkTutorial(btnCount, blinkCount));
    // The handle empties both when the tutorial ends and when a touch skips it.
    while (m_tutorialCor)
        co_await NextFrame();
    for (const Ref<SceneObject>& line : m_lines)
        Show(line, false);
    // A skip may come while the sample colour is showing, so the sprite kept above is put back
    // unless the player has coloured the sample part.
    if (!m_isChanged[sample] && m_sprites[btnCount])
        m_sprites[btnCount]->sprite = kept;
    const int selected = SelectedPart();
    if (selected >= 0 && selected < m_lines.Count())
        Show(m_lines[selected], true);
    m_anim_1->speed = 1;
    InduceMotion = false;
    m_nowMotion = false;
}

Routine MakeoverStageEngine::BlinkTutorial(int btnCount, int blinkCount) {
    InduceMotion = true;
    co_await Seconds(0.35f);
    // A blinkCount of 3 gives six flips over 2.1 seconds and leaves the outline as it was.
    for (int flip = 0; flip < 2 * blinkCount; ++flip) {
        const Ref<SceneObject> line = m_lines[btnCount];
        Show(line, !line->IsActiveSelf());
        co_await Seconds(0.35f);
    }
    const int selected = SelectedPart();
    if (selected >= 0 && selected < m_lines.Count())
        Show(m_lines[selected], true);
    m_tutorialCor_2 = StartRoutine(m_TTouch->ClickTutorial({610, 120, 0}, 3, 0.35f));
    co_await Seconds(0.7f);
    // An emptied finger handle means the tutorial was skipped, so no sample is shown.
    if (!m_tutorialCor_2) {
        m_tutorialCor = {};
        co_return;
    }
    const bool trex = m_makeoverCharacterType == MakeoverCharacterType::Trex;
    const int sample = trex ? 2 : 0;
    const Ref<SpriteRenderer> part = m_sprites[btnCount];
    const Ref<Sprite> kept = part ? part->sprite : nullptr;
    const List<Ref<Sprite>>& samples = trex ? Sprite_Set_3 : Sprite_Set_1;
    // The sample is the third sprite, so a set of fewer than three shows none.
    if (part && samples.Count() > 2)
        part->sprite = samples[2];
    co_await Seconds(1.75f);
    if (m_tutorialCor_2 && !m_isChanged[sample] && part)
        part->sprite = kept;
    m_tutorialCor = {};
}

// The item stage.

void MakeoverStageEngine::SetUpItems(const std::string& accessories, const std::string& others) {
    listName_01 = accessories;
    listName_02 = others;
    m_bg->sprite = m_bgSprites[2];
    m_nowMotion = false;
    // False opens the clothes panel first, and true stands for the item panel.
    itemPageDis = false;
    m_pageOneButtonImage = Required("Page1Image")->Get<Image>();
    m_pageTwoButtonImage = Required("Page2Image")->Get<Image>();
    Required("Page1Btn")->Get<Button>()->onClick.Add([this] { OnPageButton(0); });
    Required("Page2Btn")->Get<Button>()->onClick.Add([this] { OnPageButton(1); });
    m_itemPanel = Required("ItemPanel");
    m_acsrBntParents = Required("AcsrContent");
    m_clothesPanel = Required("ClothesPanel");
    m_clothesBntParents = Required("ClothesContent");
    const int slots = Choices().Count();
    const auto wire = [this](const Ref<SceneObject>& parent, int page, const std::string& listName) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const Ref<ButtonInfo> info = parent->Child(i)->Get<ButtonInfo>();
            info->index = i;
            info->page = page;
            info->listName = listName;
            if (const Ref<Button> button = info->Get<Button>())
                button->onClick.Add([this, info] { OnItemBtn(info); });
        }
    };
    // With eight slots the accessories write slot 7 and the other list slot 6.
    wire(m_acsrBntParents, slots - 1, listName_01);
    wire(m_clothesBntParents, slots - 2, listName_02);
    UpdatePage();
    StartRoutine(Stage04Tutorial());
    PlaySpeechOrder("Stage04Tutorial0", 1);
}

void MakeoverStageEngine::AwakeStage04() {
    SetUpItems("", "");
}

void MakeoverStageEngine::UpdatePage() {
    Show(m_itemPanel, itemPageDis);
    Show(m_clothesPanel, !itemPageDis);
    if (m_pageSprite.Count() >= 4) {
        // Sprites 0 and 1 belong to the first page button, 2 and 3 to the second. The item page
        // uses 1 and 2, the clothes page 0 and 3.
        m_pageOneButtonImage->sprite = m_pageSprite[itemPageDis ? 1 : 0];
        m_pageTwoButtonImage->sprite = m_pageSprite[itemPageDis ? 2 : 3];
    }
}

void MakeoverStageEngine::OnPageButton(int page) {
    TutorialSkip();
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(Names::ItemButton), 1);
    // Button 0 opens the item page, which is the true state.
    itemPageDis = page == 0;
    UpdatePage();
}

Routine MakeoverStageEngine::Stage04Tutorial() {
    // The finger's routine stays set until a touch skips it, even once it has tapped its taps.
    m_tutorialCor = StartRoutine(m_TTouch->ClickTutorial(m_policy.itemTutorialAt, 3, 0.35f));
    co_await Seconds(1.05f);
    // After a skip the page the player has chosen is left alone.
    if (m_tutorialCor) {
        itemPageDis = true;
        UpdatePage();
    }
    co_await Seconds(1.05f);
    if (m_tutorialCor) {
        itemPageDis = false;
        UpdatePage();
    }
}

void MakeoverStageEngine::OnItemBtn(Ref<ButtonInfo> btn) {
    TutorialSkip();
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(Names::ItemButton), 1);
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip("ItemChange"), 1);
    // Stored before ItemBtnAction, which can then read the new choice from the store.
    DataUpdate(btn->index, btn->page);
    ItemBtnAction(btn);
}

void MakeoverStageEngine::ScrollBarEvent() {
    // Scrolling stops the finger only while a tutorial's handle is set.
    if (m_tutorialCor)
        TutorialSkip();
}

// The dinosaur's engine.

MakeoverFramework::MakeoverFramework() {
    // The other defaults of the policy are this engine's. Only the first three stages have objects of their own.
    m_policy.stageSlots = {0, 1, 2};
}

Task<> MakeoverFramework::LoadMakeoverData() {
    m_makeoverGameData = TakeSounds(co_await LoadDataAsset<MakeoverGameData>(DataKey::ByTopic()));
}

}
