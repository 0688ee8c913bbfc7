/*
 * Runs the jigsaw's screen, from the choice of a piece count to the last piece placed. GameSetting
 * shows the set for a count and takes over its layout, and GameStart shuffles that set and deals
 * it into the tray. Pieces report back through DoCorrect, which ends the game when the count is
 * full. BackBtn undoes a deal by returning the pieces to their set and preparing the same count
 * again.
 */
#include "games/puzzle/jigsaw/puzzle_game_manager.h"

#include "games/puzzle/jigsaw/puzzle.h"
#include "games/puzzle/jigsaw/puzzle_game_framework.h"
#include "host/choice/puzzle_tables.h"

namespace Quorbel::Jigsaw {
namespace {

struct TrayLayoutRow {
    int pieces;
    float scaleRate;
    int top, right;
};

/// In the order of the piece sets.
constexpr TrayLayoutRow LAYOUTS[] = {
    {4, 0.33f, 180, -500}, {6, 0.42f, 100, -395}, {9, 0.5f, 100, -300}, {16, 0.65f, 100, -155}, {24, 0.86f, 90, -70},
};
// The gap after the tray has been scaled. GameSetting divides it by the scale, so at 0.5 the
// spacing is 52 and still appears as 26.
constexpr float SCALED_GAP = 26;
constexpr float TRAY_TILTS[] = {-10, 0, 10};

Ref<PuzzleGameFramework> Game() {
    return *PuzzleGameFramework::Instance;
}

Ref<SoundClip> EffectNamed(const std::string& name) {
    return Game()->m_soundData->GetSFXClip(name);
}

void PlayEffect(const std::string& name) {
    SoundPlayer::Instance()->Play(EffectNamed(name), 1);
}

}

void PuzzleGameManager::OnCreate() {
    if (!Instance)
        Instance = this;
}

void PuzzleGameManager::SetupPuzzleGame() {
    randomIdx.Clear();
    pieces.Clear();
    // Kept so that BackBtn can put the board back at its starting x.
    moveX = boardBG->LocalPosition().x;
    correctDistance = 0.7f;
    PuzzleInit(*PuzzleGameData::curBoardIndex);
    puzzleParent->SetLocalPosition({0, 0, -90});
}

void PuzzleGameManager::SetupforBaseDatas() {
    wrongClip = EffectNamed("wrong");
    puzzleClip = EffectNamed("button");
    scrollDownClip = EffectNamed("scroll_down");
    scrollUpClip = EffectNamed("scroll_up");

    // With the key "default" the launch's game index chooses the board; otherwise the key itself
    // is read as its number.
    const int board = *RunGameSetting::ResKey == "default" ? *RunGameSetting::GameIndex : ResKeyAsNumber();
    curBoardImage = Game()->m_ColorPuzzleData->GetBoardSprite(board);
    curBoardBgImage->sprite = Game()->m_ColorPuzzleData->GetBoardBGSprite(board);
    BG_Ending->sprite = Game()->background_Ending_Image;
    BG->sprite = Game()->backgroundImage;
    // The data may arrive after the start, which then had no picture to show.
    PuzzleInit(curBoardIdx);
}

void PuzzleGameManager::PuzzleInit(int idx) {
    curBoardIdx = idx;
    hintImage->sprite = boardBG->Get<Image>()->sprite = curBoardImage;
}

void PuzzleGameManager::OnGameIntro() {
    GameSetting(4);
    PlayBGM();
    hintImage->sprite = curBoardImage;
}

void PuzzleGameManager::PlayBGM() {
    SoundPlayer::Instance()->PlayBGM(Game()->m_soundData->GetBGMClip("zigsawBGM"), 1);
}

// A count without a row in LAYOUTS leaves the shown set and its layout as they were.
void PuzzleGameManager::GameSetting(int pieceCnt) {
    PlayEffect("pieces");
    curPieceCnt = pieceCnt;
    for (const TrayLayoutRow& layout : LAYOUTS) {
        if (layout.pieces != pieceCnt)
            continue;
        // The distance from the start of the table is the row's index, which is also the child's
        // index: 9 pieces give row 2 and so the third set.
        PuzzleRefresh(int(&layout - LAYOUTS));
        puzzlePieceCnt = pieceCnt;
        scaleRate = layout.scaleRate;
        top = layout.top;
        right = layout.right;
    }
    spacing = SCALED_GAP / scaleRate;
}

// The count buttons, the sets and the dividing lines are matched by index alone, so their children
// must stay in the same order. The button of the current count is disabled.
void PuzzleGameManager::PuzzleRefresh(int idx) {
    choicePiece = choicePuzzle->Child(idx);
    for (int i = 0; i < choicePuzzle->ChildCount(); ++i) {
        choice->Child(0)->Child(i)->Get<Button>()->interactable = i != idx;
        choicePuzzle->Child(i)->SetActive(i == idx);
        Seperate->Child(i)->SetActive(i == idx);
    }
}

void PuzzleGameManager::GameStart() {
    // Before the intro there is no set to deal, and the count panel would be gone for good.
    if (!choicePiece)
        return;
    PlayEffect("go");
    scrollShadow->SetActive(true);
    BtnRefresh(true);
    puzzleParent->SetLocalScale(scaleRate);

    RandomIndexSetting();
    // All pieces are collected before any is moved. The next loop takes them out of choicePiece,
    // which would shift the indexes that randomIdx refers to.
    for (int k = 0; k < choicePiece->ChildCount(); ++k)
        pieces.Add(choicePiece->Child(randomIdx[k]));

    float heights = 0;
    for (int k = 0; k < pieces.Count(); ++k) {
        const Ref<Puzzle> piece = pieces[k]->Get<Puzzle>();
        // Must come before the change of parent, while the piece still lies in the solved picture.
        piece->LearnPlace();
        piece->boxCol->SetEnabled(true);
        pieces[k]->SetParent(puzzleParent->Owner());
        piece->SetLocalScale(1);
        piece->SetRotatePuzzle(TRAY_TILTS[k % 3]);
        heights += piece->height;
    }
    // The length is in the tray's unscaled units. Four pieces of height 300 have a spacing of
    // about 78.8 and a top of 180, which makes about 1695.
    PuzzleParentSetting(heights + spacing * float(pieces.Count()) + float(top));
    puzzleParent->SetLocalPosition(Vec3::ZERO);
}

void PuzzleGameManager::BtnRefresh(bool playing) {
    choice->SetActive(!playing);
    hintBtn->SetActive(playing);
    glowObj->SetActive(playing);
}

void PuzzleGameManager::RandomIndexSetting() {
    randomIdx.Clear();
    for (int i = 0; i < curPieceCnt; ++i)
        randomIdx.Add(i);
    // Swapping pairs only reorders the list, so every index stays in it exactly once and no piece
    // is dealt twice.
    for (int i = 0; i < curPieceCnt; ++i) {
        const int first = Random::Int(0, curPieceCnt), second = Random::Int(0, curPieceCnt);
        std::swap(randomIdx[first], randomIdx[second]);
    }
}

void PuzzleGameManager::DoCorrect(float _heigth) {
    PlayEffect("right");
    ++curCorrectCnt;
    ShrinkBy(_heigth);
    // Compares with the count of the layout in force, not with curPieceCnt, which ReplayBtn sets
    // to -1 for a moment.
    if (curCorrectCnt >= puzzlePieceCnt) {
        curCorrectCnt = 0;
        GameEnd();
    }
}

void PuzzleGameManager::GameEnd() {
    touchBen->SetActive(true);
    HintActivateCheck();
    Game()->IsGameEnd = true;
}

void PuzzleGameManager::HintBtn() {
    PlayEffect("button");
    const bool on = hintBtn->IsOn();
    hintImage->SetActive(on);
    glowObj->SetActive(!on);
    hintBtn->Get<Image>()->color = {1, 1, 1, on ? 0.0f : 1.0f};
}

void PuzzleGameManager::HintActivateCheck() {
    if (!hintBtn->IsOn())
        return;
    // HintBtn reads the toggle, so it has to be off before the call for the hint to be hidden.
    hintBtn->SetOn(false);
    HintBtn();
}

void PuzzleGameManager::BackBtn() {
    for (const Ref<SceneObject>& object : {scrollShadow, BG_Ending->Owner(), replayBtn, nextStageBtn})
        object->SetActive(false);
    HintActivateCheck();
    BgSelect->SetActive(true);

    boardBG->SetLocalPosition({moveX, boardBG->LocalPosition().y, 0});
    curCorrectCnt = 0;
    BtnRefresh(false);
    puzzleParent->SetLocalPosition({puzzleParent->LocalPosition().x, 0, 0});

    // The list holds placed pieces as well as those in the tray, so the whole set comes back. This
    // has to precede the Clear below, after which the pieces could no longer be reached from here.
    for (const Ref<SceneObject>& piece : pieces)
        piece->Get<Puzzle>()->ReturnTo(choicePiece);
    pieces.Clear();
    // Another finger may have been holding a piece.
    Unfreeze();
    // Restores curPieceCnt, which the next shuffle depends on, and shows the same set again.
    GameSetting(puzzlePieceCnt);
}

void PuzzleGameManager::ReplayBtn() {
    curPieceCnt = -1;
    BackBtn();
}

void PuzzleGameManager::NextStageBtn() {
    for (const Ref<SceneObject>& piece : pieces)
        piece->SetActive(false);
    // After the last of the 14 names, index 13, it starts again at 0.
    PuzzleInit(curBoardIdx + 1 < std::ssize(m_lstTypeNames) ? curBoardIdx + 1 : 0);
    for (const Ref<SceneObject>& piece : pieces)
        piece->SetActive(true);
    BackBtn();
}

void PuzzleGameManager::HomeBtn() {
    PlayEffect("button");
}

}
