/*
 * Keeps one step of a board on screen and moves to another by swipe or on request. `StartGame`
 * sets up the state; after it, the three Go methods each start a routine that changes
 * `letterIndex`, replaces the step's copy and then brings music and background into line. Tune and
 * background are derived from `gameType` and `letterIndex`, so both must be set before either is
 * chosen. `isStartGame` shuts out swipes while a step is being replaced.
 */
#include "games/tracing/lettering/letter_manager.h"

#include "games/tracing/lettering/board_popups.h"

namespace Quorbel::Lettering {
namespace {

using Names = LetteringSoundNames;

constexpr float STEP_GAP_SECONDS = 0.05f;
/// A swipe begins and ends further than this from the screen's middle line.
constexpr float SWIPE_REACH = 1;
constexpr int LAST_ALTERNATING_STEP = 17;
// Follows the ten animal names, which take voices 0 to 9.
constexpr int ANIMAL_QUESTION_VOICE = 10;

}

Vec3 PointerPosition() {
    return Camera::Main()->ScreenToWorld(Input::MousePosition());
}

void PointAtMainCamera(const char* canvasName) {
    if (const Ref<SceneObject> canvas = Scenes::Find(canvasName))
        canvas->Get<Canvas>()->SetCamera(Camera::Main());
}

void LetterManager::StartGame(int start, int board, const List<Ref<SceneObject>>& steps, Ref<SoundData> sounds,
                              Ref<LocSoundData> voices) {
    gameType = board;
    _soundList = sounds;
    m_locSoundData = voices;
    letterIndex = start;
    PlayVoice(Names::SFX_OPENING_STEP01);
    if (Board::At(gameType)) {
        bgmIndex = SoundSet();
        SoundPlayer::Instance()->PlayBGM(MusicClip(), 1);
    }
    SetBG();

    Log::Info("[Lettering]letter obj length: {}", steps.Count());
    letterPrefabs[0].point = steps;
    Log::Info("[Lettering]letter obj tracingtype length: {}", Steps().Count());
    tracingTypeIndex = start;
    if (tracingTypeIndex == NO_STEP)
        return;
    ShowStep();
    isStartGame = true;
    m_isEndGame = false;
}

void LetterManager::OnFrame() {
    if (tracingTypeIndex == NO_STEP || !isStartGame || Input::TouchCount() != 1)
        return;
    const Vec2 position = PointerPosition();
    const Ref<Collider2D> hit = Physics2D::OverlapPoint(position);
    // Touching a point wipes the swipe, so a stroke traced across the middle line does not change
    // the step: the start is then 0, which is not beyond `SWIPE_REACH`.
    if (hit && hit->Tag() == POINT_TAG)
        beganVec = endVec = {};
    if (!hit || hit->Tag() != BACKGROUND_TAG)
        return;

    Log::Info("letter manager background");
    const TouchPhase phase = Input::GetTouch(0).phase;
    if (phase == TouchPhase::Began)
        beganVec = position;
    if (phase != TouchPhase::Ended)
        return;
    endVec = position;
    Log::Info("Began Vector: ({:.2f}, {:.2f}), End Vector: ({:.2f}, {:.2f})", beganVec.x, beganVec.y, endVec.x,
              endVec.y);
    // A swipe from y = -1.5 to 1.2 goes on and the reverse goes back, while one from -0.5 to 2
    // does nothing.
    if (beganVec.y < -SWIPE_REACH && endVec.y > SWIPE_REACH)
        GoToNextStep();
    else if (beganVec.y > SWIPE_REACH && endVec.y < -SWIPE_REACH)
        GoToPreviousStep();
}

void LetterManager::GoToNextStep() {
    PlayVoice(Names::SFX_OPENING_STEP02);
    StartRoutine(CorNextStep());
    // The routine has already run to its first wait or its end, so this holds until the new step
    // is shown. When the board is finished it stays false, and swipes stop.
    isStartGame = false;
}

void LetterManager::GoToPreviousStep() {
    // Cleared first: on step 0 the routine sets it again at once, and swipes must go on working.
    isStartGame = false;
    StartRoutine(CorPreviousStep());
}

void LetterManager::GoToTheTracing(int step) {
    StartRoutine(CorOtherStep(step));
    isStartGame = false;
}

Routine LetterManager::CorNextStep() {
    ++letterIndex;
    // The check may move `letterIndex` back to an item that was skipped, so the step shown next
    // need not be the following one. When it returns true, the last step stays on the board.
    if (CheckAllStepClear()) {
        m_isEndGame = true;
        letterIndex = 0;
        co_return;
    }
    RemoveStep();
    co_await Seconds(STEP_GAP_SECONDS);
    ShowStep();
    isStartGame = true;
    co_await Seconds(STEP_GAP_SECONDS);
    UpdateMusic();
    SetBG();
    co_await NextFrame();
}

Routine LetterManager::CorPreviousStep() {
    if (--letterIndex < 0) {
        letterIndex = 0;
    } else {
        RemoveStep();
        co_await Seconds(STEP_GAP_SECONDS);
        ShowStep();
        co_await Seconds(STEP_GAP_SECONDS);
        UpdateMusic();
    }
    isStartGame = true;
    SetBG();
    co_await NextFrame();
}

Routine LetterManager::CorOtherStep(int step) {
    RemoveStep();
    letterIndex = step;
    co_await Seconds(STEP_GAP_SECONDS);
    PlayVoice(Names::SFX_OPENING_STEP01);
    Log::Info("Go Tracing type: {}, index: {}", tracingTypeIndex, letterIndex);
    ShowStep(false);
    isStartGame = true;
    co_await Seconds(STEP_GAP_SECONDS);
    UpdateMusic();
    SetBG();
    co_await NextFrame();
}

void LetterManager::RemoveStep() {
    if (currentTracePrefb)
        currentTracePrefb->Destroy();
}

void LetterManager::ShowStep(bool pointsBackground) {
    // Two changes within one gap would each leave a step on the board.
    RemoveStep();
    currentTracePrefb = Steps()[letterIndex]->Copy(gameObj);
    currentTracePrefb->SetLocalPosition(Vec3::ZERO);
    currentTracePrefb->SetLocalScale(1);
    // Calls the cancel button's own listener, which hides the list of items.
    if (const auto popup = Scenes::FindComponent<TracePopupManager>())
        popup->popupCancelBtn->onClick();
    PointAtMainCamera(PLAYABLE_CANVAS);
    if (pointsBackground)
        PointAtMainCamera(BG_CANVAS);
}

// A step inside the list is not clear, whatever the save says. Past the end of the numbers board,
// with item 3 the first undone, `letterIndex` goes from 20 to 3 * 2 = 6 and the game continues. An
// index that is no board's has no items to check, and the result is true.
bool LetterManager::CheckAllStepClear() {
    if (letterIndex < Steps().Count())
        return false;
    const Board* board = Board::At(gameType);
    for (int item = 0; board && item < board->items; ++item) {
        if (Store::GetInt(board->ItemKey(item)) == 0) {
            letterIndex = item * board->stepsPerItem;
            return false;
        }
    }
    return true;
}

// Each step of an item marks it: on the numbers board, 6 and 7 both set item 3. After step 7 the
// next launch opens 8; after the last, 19, it opens 0.
void LetterManager::SaveCompleteGameInfo() const {
    const Board* board = Board::At(gameType);
    if (!board)
        return;
    Store::SetInt(board->ItemKey(letterIndex / board->stepsPerItem), 1);
    Store::SetInt(board->ResumeKey(), letterIndex < board->LastStep() ? letterIndex + 1 : 0);
}

void LetterManager::SetBGList(const List<Ref<Texture>>& textures, Ref<Image> image) {
    m_lstBGTex = textures;
    m_bgImage = image;
}

// Animals take the background by even or odd step. The other boards choose on even steps only, and
// odd ones keep what is there: for numbers, step 0 gives 0, step 2 gives 1 and step 4 gives 0
// again.
void LetterManager::SetBG() {
    PointAtMainCamera(BG_CANVAS);
    if (gameType == Board::ANIMALS)
        m_nBGIndex = Pass();
    else if (Pass() == 0)
        m_nBGIndex = Alternates() && letterIndex % 4 == 2 ? 1 : 0;
    else
        return;

    const Ref<Texture> texture = m_lstBGTex[m_nBGIndex];
    // The sprite is given its texture's name below, which lets this test skip the conversion when
    // nothing has changed.
    if (m_bgImage->sprite && m_bgImage->sprite->name == texture->name)
        return;
    m_bgImage->sprite = GraphicUtil::ConvertTextureToSprite(texture);
    m_bgImage->sprite->name = texture->name;
}

// Alternating boards change every two steps, that is with each item: steps 0 and 1 give 0, 2 and 3
// give 1, 4 gives 0 again. The other boards keep one value throughout.
int LetterManager::SoundSet() const {
    if (Alternates())
        return letterIndex <= LAST_ALTERNATING_STEP && letterIndex % 4 < 2 ? 0 : 1;
    return gameType == Board::UPPER ? 1 : 0;
}

Ref<SoundClip> LetterManager::MusicClip() const {
    return _soundList->GetBGMClip(bgmIndex == 0 ? Names::BGM_01 : Names::BGM_02);
}

void LetterManager::UpdateMusic() {
    // An unchanged tune is left playing, since `ChangeBGM` would stop it and start it over.
    if (!Alternates() || bgmIndex == SoundSet())
        return;
    bgmIndex = SoundSet();
    ChangeBGM(MusicClip());
}

void LetterManager::ChangeBGM(Ref<SoundClip> clip) const {
    SoundPlayer::Instance()->StopBGM();
    SoundPlayer::Instance()->PlayBGM(clip, 1);
}

void LetterManager::SetCommonGameEndingAudio(const ClipList& s1, const ClipList& s2) {
    // Laid out in pairs, so `Pass() * 2` picks 0 or 2, the first clip of either pair. Both lists
    // need at least two clips.
    m_gameEndingAudioClip = {s1[0], s1[1], s2[0], s2[1]};
}

void LetterManager::PlayVoice(const char* name) const {
    if (m_locSoundData)
        SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(name), 1);
}

void LetterManager::PlayToEnd(Ref<SoundClip> clip) {
    StartRoutine(SoundPlayer::Instance()->PlayAsync(clip));
}

void LetterManager::PlayToolAppearSound() const {
    SoundPlayer::Instance()->Play(m_toolAppearAudioClip[Pass()], 1);
}

void LetterManager::PlayTouchSound(Ref<SoundClip> clip) {
    // The old source is stopped before the reference is replaced, because `PauseTouchSound` can
    // reach only the latest one.
    if (m_touchAudioSource) {
        SoundPlayer::Instance()->Stop(m_touchAudioSource);
        m_touchAudioSource->loop = false;
    }
    m_touchAudioSource = SoundPlayer::Instance()->Play(clip, true, 1);
}

void LetterManager::PauseTouchSound() const {
    SoundPlayer::Instance()->Pause(m_touchAudioSource);
}

void LetterManager::PlayPencilTouchSound() {
    PlayTouchSound(gameType == Board::ANIMALS ? _soundList->GetSFXClip(Names::TOUCH_01) : m_pencilTouchAudioClip);
}

void LetterManager::PlayToolTouchSound() {
    Log::Info("play tool touch sound: {}", gameType);
    if (Board::At(gameType))
        PlayTouchSound(_soundList->GetSFXClip(SoundSet() == 0 ? Names::TOUCH_01 : Names::TOUCH_02));
}

void LetterManager::PlayTargetSound() const {
    PauseTouchSound();
    if (const Board* board = Board::At(gameType); board && m_locSoundData)
        SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(letterIndex / board->stepsPerItem), 1);
}

void LetterManager::PlayFirstTargetSound() const {
    PauseTouchSound();
    if (gameType == Board::ANIMALS && m_locSoundData)
        SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(ANIMAL_QUESTION_VOICE), 1);
}

}
