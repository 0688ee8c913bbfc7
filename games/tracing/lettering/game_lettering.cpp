/*
 * Runs a tracing board as a game: loads its data, finds the board and the step to open, hands
 * sounds, pictures and steps to `LetterManager`, and waits until that manager reports the end.
 * `InitGame` needs the loaded data, and the intro needs the `themeIndex` that `InitGame` chose.
 */
#include "games/tracing/lettering/game_lettering.h"

#include "games/tracing/lettering/board_popups.h"

namespace Quorbel::Lettering {

Task<> GameLettering::SetAddressableBundle() {
    m_letteringData = co_await LoadGameData<LetteringData>(DataKey::ByIndex());
}

void GameLettering::InitGame() {
    const LetteringData& data = *m_letteringData;
    gameType = data.GetLetteringType();
    Log::Info("Game Type: {}", gameType);
    soundList = data.GetSoundList();
    m_locSoundData = data.GetLocSoundData();
    const int start = ChooseBoardAndStart();

    m_letterManager = LetterManager::Find();
    m_letterManager->SetCommonAppearAudio(data.GetAppearS1Audio(), data.GetAppearS2Audio());
    m_letterManager->SetCommonToolAppearAudio(data.GetToolAppearS1Audio(), data.GetToolAppearS2Audio());
    m_letterManager->SetCommonEndingTouchAudio(data.GetEndingTouchS1Audio(), data.GetEndingTouchS2Audio());
    m_letterManager->SetCommonGameEndingAudio(data.GetGameEndingS1Audio(), data.GetGameEndingS2Audio());
    m_letterManager->SetAreaOutAudio(data.GetAreaOutAudio());
    m_letterManager->SetPencilTouchAudio(data.GetPencilTouchAudio());
    m_letterManager->SetPopupTex(data.GetPopupTexs());
    m_letterManager->SetBGList(data.GetBGTextures(), m_bgSprite);
    // Comes after the setters, since starting draws the first background at once from the list and
    // image that `SetBGList` stores.
    m_letterManager->StartGame(start, themeIndex, data.GetGamePrefabs(), soundList, m_locSoundData);
    PointAtMainCamera(LetterManager::BG_CANVAS);
}

// `At` returns null past the last board, which ends the loop. The upper-case board has 26 * 2 = 52
// steps, so a saved 51 is kept and a saved 52 gives 0.
int GameLettering::ChooseBoardAndStart() {
    for (int index = 0; const Board* board = Board::At(index); ++index) {
        if (gameType != board->type)
            continue;
        themeIndex = index;
        // A damaged save would otherwise keep the board from ever opening again.
        const int saved = Store::GetInt(board->ResumeKey());
        return saved >= 0 && saved <= board->LastStep() ? saved : 0;
    }
    // An unknown type leaves `themeIndex` at its initial 0, so the first board opens at its first
    // step.
    return 0;
}

Routine GameLettering::OnGameIntro() {
    m_PanelCanvas->Get<UiRect>()->SetOffsets({}, {});
    m_PanelCanvas->SetLocalScale(1);
    const auto button = m_PanelCanvas->Get<LetteringTracingBoardBtnManager>();
    button->SetBoardBtn(m_letteringData->GetPopupTexs());
    button->SetPopupIndex(themeIndex);
    co_await NextFrame();
}

Routine GameLettering::OnGameLoop() {
    while (!m_letterManager->IsEndGame())
        co_await NextFrame();
}

Routine GameLettering::OnGameOutro() {
    co_await NextFrame();
}

Routine GameLettering::OnGameEnding() {
    ShowEnding(true);
    co_return;
}

}
