/*
 * Loads a topic's data, puts up its first board and swaps in the next one when the last sticker of
 * a board is placed, until the third board ends the game. The framework object holds the canvas,
 * clips and music, and the manager reads them through Game(). The data must therefore be loaded
 * before InitGame, and the canvas replaced before SetupPuzzle. The manager ends the game loop by
 * setting IsGameEnd.
 */
#include "games/puzzle/sticker/piece_puzzle_game_framework.h"

namespace Quorbel::Sticker {
namespace {

constexpr int SCROLL_VIEW_CHILD = 5;

Ref<PiecePuzzleGameFramework> Game() {
    return *PiecePuzzleGameFramework::Instance;
}

/// An unknown topic has the very first canvas for every board.
int CanvasIndex(int topic, int board) {
    // Topic 2, board 1 gives canvas 3 * 2 + 1 = 7; topic 6 is past the six listed and gives 0.
    return topic >= 0 && topic < std::ssize(TOPIC_MUSIC) ? BOARDS_A_TOPIC * topic + board : 0;
}

}

void PiecePuzzleGameFramework::OnCreate() {
    if (!Instance)
        Instance = this;
}

Task<> PiecePuzzleGameFramework::SetAddressableBundle() {
    m_PiecePuzzleData = co_await LoadGameData<PiecePuzzleData>(DataKey::ByIndex());
    SetupforBaseDatas();
}

void PiecePuzzleGameFramework::SetupforBaseDatas() {
    m_soundData = m_PiecePuzzleData->GetSoundData();
    wrongClip = m_soundData->GetSFXClip("wrong");
    rightClip = m_soundData->GetSFXClip("right");
    scrollUpClip = m_soundData->GetSFXClip("scroll_up");
    scrollDownClip = m_soundData->GetSFXClip("scroll_down");
    puzzleClip = m_soundData->GetSFXClip("puzzle");
    turnClip = m_soundData->GetSFXClip("turn");
    particle = m_PiecePuzzleData->GetParticle();

    const int topic = ResKeyAsNumber();
    Log::Info("Key  Info {}", topic);
    ApplyBGMAndBaseCanvas(topic);
}

void PiecePuzzleGameFramework::ApplyBGMAndBaseCanvas(int keyIndex) {
    ResetBGMAndBaseCanvas(CanvasIndex(keyIndex, 0));
}

void PiecePuzzleGameFramework::ResetBGMAndBaseCanvas(int keyIndex) {
    if (mainGameCanvas && mainGameCanvas->IsActiveSelf())
        mainGameCanvas->Destroy();
    mainGameCanvas = m_PiecePuzzleData->GetGameCanvasPrefab(keyIndex)->Copy();
    // Integer division turns a canvas back into its topic: canvas 7 gives 7 / 3 = 2, the third
    // piece of music. The clip is only stored here; the manager's OnGameIntro plays it.
    const int topic = keyIndex / BOARDS_A_TOPIC;
    currentBGM = m_soundData->GetBGMClip(TOPIC_MUSIC[topic < std::ssize(TOPIC_MUSIC) ? topic : 0]);
}

void PiecePuzzleGameFramework::InitGame() {
    stickerPuzzleGameManager = Scenes::FindWithTag("piecepuzzle_game")->Get<StickerPuzzleGameManager>();
    stickerPuzzleGameManager->InitGame();
}

Routine PiecePuzzleGameFramework::OnGameIntro() {
    co_await NextFrame();
    stickerPuzzleGameManager->OnGameIntro(ResKeyAsNumber());
}

Routine PiecePuzzleGameFramework::OnGameLoop() {
    while (!IsGameEnd)
        co_await NextFrame();
}

Routine PiecePuzzleGameFramework::OnGameEnding() {
    co_await NextFrame();
    ShowEnding(true);
}

void StickerPuzzleGameManager::OnCreate() {
    if (!Instance)
        Instance = this;
}

void StickerPuzzleGameManager::InitGame() {
    // A game that was left halfway would otherwise cut this one short.
    pieceGameLoopIdx = 0;
    scrollUpClip = Game()->scrollUpClip;
    scrollDownClip = Game()->scrollDownClip;
    SetupPuzzle();
}

void StickerPuzzleGameManager::OnGameIntro(int currentGame) {
    SoundPlayer::Instance()->PlayBGM(Game()->currentBGM, 1);
    currentGameType = currentGame;
}

void StickerPuzzleGameManager::SetupPuzzle() {
    canvas = Game()->mainGameCanvas;
    canvas->Get<Canvas>()->SetCamera(Camera::Main());

    const Ref<SceneObject> view = canvas->Child(SCROLL_VIEW_CHILD);
    puzzleParent = view->Child(0)->Child(0)->Get<UiRect>();
    scrollRect = view->Get<ScrollView>();
    // TrayLayout() goes through puzzleParent, so that has to be set first. The margins are read
    // again for each board because PuzzleParentSetting writes them back on every shrink.
    vtl = TrayLayout();
    top = int(vtl->padding.top);
    right = int(vtl->padding.right);
    spacing = vtl->spacing;

    // The handlers sit on this board's own view, so each new canvas needs them added again.
    const Ref<PointerEvents> events = view->Add<PointerEvents>();
    events->onBeginDrag.Add(this, [this](PointerEvent) { BeginDrag(); });
    events->onDrag.Add(this, [this](PointerEvent) { Drag(); });
    events->onEndDrag.Add(this, [this](PointerEvent) { EndDrag(); });

    curCorrectCnt = 0;
    // Taken while the tray is still full, because DoCorrect compares the number placed with it and
    // a lifted sticker is no longer a child here.
    correctCnt = puzzleParent->Owner()->ChildCount();
    Log::Info("correctCnt {}", correctCnt);
    Log::Info("correctCnt second {}", correctCnt);
}

void StickerPuzzleGameManager::DoCorrect(float _height, const Ref<SceneObject>& shape) {
    ++curCorrectCnt;
    ShrinkBy(_height);

    const Ref<SceneObject> effect = Game()->particle->Copy(shape);
    effect->SetLocalPosition(Vec3::ZERO);
    effect->SetLocalScale(effect->LocalScale() * 0.6f);
    effect->Destroy(2);
    if (curCorrectCnt < correctCnt)
        return;

    // The increment inside the log call is what advances the game, so the call cannot simply be
    // dropped. The values 1 and 2 load the next board, and 3 ends the game.
    Log::Info("gameLoopIdx{}", ++*pieceGameLoopIdx);
    if (*pieceGameLoopIdx < BOARDS_A_TOPIC) {
        QBSoundManager::Instance()->PlaySound(Game()->turnClip);
        StartRoutine(ResetGame(*pieceGameLoopIdx));
    } else {
        pieceGameLoopIdx = 0;
        Game()->IsGameEnd = true;
    }
}

Routine StickerPuzzleGameManager::ResetGame(int pieceGameCount) {
    co_await Seconds(0.2f);
    Game()->ResetBGMAndBaseCanvas(CanvasIndex(currentGameType, pieceGameCount));
    SetupPuzzle();
    co_await NextFrame();
}

}
