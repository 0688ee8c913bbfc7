/*
 * Runs a search game in which pieces are dragged onto a board that shows one picture at a time.
 * The game copies the canvas, finds the pieces and the board in it, and GameSetting then draws a
 * picture and makes the pieces touchable. A piece handles its own touches and notes when it meets
 * the matching board, but the outcome is decided only when it is let go. It then reports to the
 * game through Instance, which plays the effects, counts the finds and either sets the next board
 * or ends the game.
 */
#include "games/puzzle/hide_and_seek/hide_n_seek.h"

namespace Quorbel::HideNSeek {
namespace {

using Names = HideNSeekPuzzleSoundNames;

// Must not exceed BOARDS, because GameSetting looks for a picture that has not been shown yet in
// this run.
constexpr int FINDS = 3;
constexpr float HINT_SECONDS = 2;

}

void HideNSeekPuzzle::OnCreate() {
    const Ref<SceneObject> figure = Child(0);
    mainCam = Camera::Main();
    anim = figure->Get<Animator>();
    m_collider2D = Get<Collider2D>();
    initPos = oldPos = LocalPosition();
    oldPos_child = figure->LocalPosition();
    oldRotate_child = figure->LocalEuler();
    // The glow is optional: without a second child glowObj stays null, which SetHeld allows for.
    if (figure->ChildCount() > 1)
        glowObj = figure->Child(1);
    else
        Log::Info("glow obj is Null");
    SetTouchReciever();
}

void HideNSeekPuzzle::SetTouchReciever() {
    // Wraps a handler so that it does nothing while the piece glides home or once the game is
    // over. All three touch events go through it, so a new one should too.
    const auto ifFree = [this](void (HideNSeekPuzzle::*act)()) {
        return [this, act](Touch) {
            if (!touchBen && !GameHideNSeekPuzzle::Instance->IsGameEnd)
                (this->*act)();
        };
    };
    touchReciever = Get<TouchReciever>()
                        ->SetOnTouchBegin(ifFree(&HideNSeekPuzzle::PickUp))
                        ->SetOnTouchDrag(ifFree(&HideNSeekPuzzle::Follow))
                        ->SetOnTouchEnd(ifFree(&HideNSeekPuzzle::LetGo));
}

void HideNSeekPuzzle::PickUp() {
    SetHeld(true);
    GameHideNSeekPuzzle::Instance->PlayEffect(Names::PUZZLE);
    anim->SetTrigger("stop");
}

void HideNSeekPuzzle::Follow() {
    // Going through Vec2 drops the depth that the camera's conversion returns.
    SetPosition(Vec2(mainCam->ScreenToWorld(Input::MousePosition())));
}

void HideNSeekPuzzle::LetGo() {
    SetHeld(false);
    if (isCorrect)
        DoCorrect();
    else
        DoWrong();
}

void HideNSeekPuzzle::SetHeld(bool held) {
    isTouch = held;
    if (glowObj)
        glowObj->SetActive(held);
}

void HideNSeekPuzzle::OnOverlapBegin(Ref<Collider2D> other) {
    // Compares with the board's current index, which GameSetting changes for each round. A match
    // only sets the flag; nothing is counted until LetGo.
    if (const Ref<HideNSeekBoard> board = other->Get<HideNSeekBoard>(); board && board->boardIdx == boardIdx) {
        Log::Info("Correct!");
        isCorrect = true;
    }
}

void HideNSeekPuzzle::DoCorrect() {
    SetLocalPosition(oldPos);
    anim->SetTrigger("right");
    GameHideNSeekPuzzle::Instance->DoCorrect();
}

void HideNSeekPuzzle::DoWrong() {
    isCorrect = false;
    GameHideNSeekPuzzle::Instance->DoWrong();
    StartRoutine(corWrongMove(1));
}

Routine HideNSeekPuzzle::corWrongMove(float animTime) {
    if (isCorrect)
        co_return;
    // With its collider off, the piece cannot be marked correct by sliding across the board on its
    // way.
    m_collider2D->SetEnabled(false);
    touchBen = true;
    anim->SetTrigger("wrong");
    const Vec3 velocity = (initPos - Vec3(Vec2(LocalPosition()))) / animTime;
    for (float elapsed = 0; elapsed < animTime; elapsed += Time::Delta()) {
        SetLocalPosition(LocalPosition() + velocity * Time::Delta());
        co_await NextFrame();
    }
    // Dropped again between two boards, it would be put home in mid-glide and sail on, perhaps off the screen.
    m_collider2D->SetEnabled(GameHideNSeekPuzzle::Instance->IsBoardLive());
    touchBen = false;
}

void HideNSeekPuzzle::AnimClear() {
    Log::Info("[Debug] clear ani");
    anim->SetTrigger("idle");
}

void HideNSeekPuzzle::RefreshObj() {
    isCorrect = false;
    RefreshPos();
}

// The animator sits on the first child, so the child's own place and angle are restored as well as
// the piece's.
void HideNSeekPuzzle::RefreshPos() {
    SetLocalPosition(oldPos);
    Child(0)->SetLocalPosition(oldPos_child);
    Child(0)->SetLocalEuler(oldRotate_child);
}

void HideNSeekPuzzle::DoAnim() {
    if (!isTouch && !touchBen)
        anim->SetTrigger("idle");
}

void GameHideNSeekPuzzle::OnCreate() {
    if (!Instance)
        Instance = this;
}

void GameHideNSeekPuzzle::OnFrame() {
    elapsedTime += Time::Delta();
    if (elapsedTime <= HINT_SECONDS)
        return;
    elapsedTime = 0;
    // The list is empty until PuzzleSetting has run, while frames are already being counted. If
    // the piece picked is held or gliding, DoAnim does nothing and this turn passes without a
    // hint.
    if (!puzzleObjs.Empty())
        Random::Pick(puzzleObjs)->DoAnim();
}

Task<> GameHideNSeekPuzzle::SetAddressableBundle() {
    m_hideNSeekData = co_await LoadGameData<HideNSeekPuzzleData>(DataKey::ByResKey());
    m_soundData = m_hideNSeekData->GetSoundData();
    m_locSoundData = m_hideNSeekData->GetLocSoundData();
}

Routine GameHideNSeekPuzzle::OnGameIntro() {
    co_await NextFrame();
    // Searches the scene for objects of the canvas that InitGame copied, so it cannot run before
    // that.
    PuzzleSetting();
}

Routine GameHideNSeekPuzzle::OnGameLoop() {
    while (!IsGameEnd)
        co_await NextFrame();
}

Routine GameHideNSeekPuzzle::OnGameOutro() {
    co_await NextFrame();
}

Routine GameHideNSeekPuzzle::OnGameEnding() {
    co_await NextFrame();
    ShowEnding(true);
}

void GameHideNSeekPuzzle::PuzzleInstantiate() {
    SoundPlayer::Instance()->PlayBGM(m_hideNSeekData->GetGameBgm(), 1);
    canvasObj = m_hideNSeekData->GetGamePrefab()->Copy();
    canvasObj->Get<Canvas>()->SetCamera(Camera::Main());
}

void GameHideNSeekPuzzle::PuzzleSetting() {
    rightObjAnimator = Scenes::FindWithTag("RightObj")->Get<Animator>();
    board = Scenes::Find("board");
    hideNSeekBoard = board->Get<HideNSeekBoard>();
    if (const Ref<SceneObject> own = hideNSeekBoard->GetParticleChangeObj())
        particleObj = own;
    puzzleObjs = Scenes::FindComponents<HideNSeekPuzzle>();
    GameSetting();
}

void GameHideNSeekPuzzle::GameSetting() {
    // Draws until it hits a picture not yet used. For the third board two of the six are used, so
    // a draw succeeds two times in three; the limit of 100 keeps the loop from running forever if
    // none were left.
    for (int draw = 0; draw < 100; ++draw) {
        gameIdx = Random::Int(0, BOARDS);
        if (gameIdx != curGameIdx && !idxCheck.Contains(gameIdx))
            break;
    }
    // The pieces go home and lose their flags before the board takes its new index and the
    // colliders come on, so nothing carries over from the last round.
    for (const auto& piece : puzzleObjs)
        piece->RefreshObj();
    for (const auto& picture : board->Children())
        picture->SetActive(false);
    board->Child(gameIdx)->SetActive(true);
    hideNSeekBoard->boardIdx = curGameIdx = gameIdx;
    idxCheck.Add(gameIdx);
    SetPiecesTouchable(true);
}

void GameHideNSeekPuzzle::DoCorrect() {
    // Stops a second find from being counted for the same board during the pause that follows.
    SetPiecesTouchable(false);
    const Ref<SceneObject> particle = particleObj->Copy();
    particle->SetLocalPosition(Vec3::ZERO);
    particle->Destroy(2);
    PlayEffect(Names::RIGHT);
    rightObjAnimator->SetTrigger("right");
    StartRoutine(corDoCorrect());
}

void GameHideNSeekPuzzle::DoWrong() {
    PlayEffect(Names::WRONG);
    rightObjAnimator->SetTrigger("wrong");
}

Routine GameHideNSeekPuzzle::corDoCorrect() {
    // Counted before the wait, so that IsBoardLive turns false: after the first find 1 < 1 fails,
    // and a piece still gliding home then leaves its collider off until GameSetting adds the
    // second board.
    ++correctCnt;
    co_await Seconds(2);
    if (correctCnt >= FINDS) {
        StartRoutine(corGameEnd());
        co_return;
    }
    for (const auto& piece : puzzleObjs)
        piece->AnimClear();
    GameSetting();
}

Routine GameHideNSeekPuzzle::corGameEnd() {
    // Comes on top of the two seconds in corDoCorrect, so OnGameLoop is released about 3.5 seconds
    // after the last find.
    co_await Seconds(1.5f);
    IsGameEnd = true;
}

void GameHideNSeekPuzzle::SetPiecesTouchable(bool touchable) {
    for (const auto& piece : puzzleObjs)
        piece->m_collider2D->SetEnabled(touchable);
}

void GameHideNSeekPuzzle::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), 1);
}

}
