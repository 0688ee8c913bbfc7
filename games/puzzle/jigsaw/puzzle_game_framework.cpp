/*
 * Takes the jigsaw through its life cycle: it loads the data, hands the screen to
 * PuzzleGameManager and waits until that sets IsGameEnd.
 */
#include "games/puzzle/jigsaw/puzzle_game_framework.h"

namespace Quorbel::Jigsaw {

void PuzzleGameFramework::OnCreate() {
    if (!Instance)
        Instance = this;
}

Task<> PuzzleGameFramework::SetAddressableBundle() {
    m_ColorPuzzleData = co_await LoadGameData<ColorPuzzleData>(DataKey::ByIndex());
    SetupforBaseDatas();
}

void PuzzleGameFramework::SetupforBaseDatas() {
    m_soundData = m_ColorPuzzleData->GetSoundData();
    backgroundImage = m_ColorPuzzleData->GetBGSprite();
    background_Ending_Image = m_ColorPuzzleData->GetBGEndingSprite();
}

void PuzzleGameFramework::InitGame() {
    puzzleGameManager = Scenes::FindWithTag("puzzle_game")->Get<PuzzleGameManager>();
    // The manager reads the sounds and backgrounds back through Instance, so SetupforBaseDatas
    // must have filled them by now.
    puzzleGameManager->InitGame();
}

Routine PuzzleGameFramework::OnGameIntro() {
    co_await NextFrame();
    puzzleGameManager->OnGameIntro();
}

Routine PuzzleGameFramework::OnGameLoop() {
    while (!IsGameEnd)
        co_await NextFrame();
}

Routine PuzzleGameFramework::OnGameEnding() {
    co_await NextFrame();
    ShowEnding(true);
}

}
