/*
 * Walks through the game's phases as timed routines that write their names on the screen, while
 * the button sets the flag that `OnGameLoop` polls.
 */
#include "games/demo/game_demo.h"

namespace Quorbel::Demo {

constexpr float PHASE_SECONDS = 3;

void GameDemo::InitGame() {
    Ref<SceneObject> buttonObject = Scenes::Find("BtnGameEnd");
    if (!buttonObject)
        return Log::Error("[Exception] btn obj is null");
    if (Ref<Button> button = buttonObject->Get<Button>())
        button->onClick.Add(this, [this] { GameEnd(); });

    Ref<SceneObject> textObject = Scenes::Find("CurrentStateTxt");
    if (!textObject)
        return Log::Error("[Exception] text obj is null");
    _currentStateTxt = textObject->Get<Text>();
    if (_currentStateTxt)
        Show("Current State: Init");
}

Routine GameDemo::OnGameIntro() {
    // This first wait leaves the "Init" text up for 3 s before "Intro" replaces it.
    co_await Seconds(PHASE_SECONDS);
    Show("Current State: Intro");
    co_await Seconds(PHASE_SECONDS);
}

Routine GameDemo::OnGameLoop() {
    Show("Current State: Loop");
    co_await Seconds(PHASE_SECONDS);
    // A press during the 3 s above is kept in the flag, so the loop then ends without waiting
    // further.
    while (!_isGameEnd)
        co_await NextFrame();
}

Routine GameDemo::OnGameOutro() {
    Show("Current State: Outro");
    co_await Seconds(PHASE_SECONDS);
}

Routine GameDemo::OnGameEnding() {
    Show("Current State: Ending");
    co_await Seconds(PHASE_SECONDS);
    ShowEnding(true);
}

void GameDemo::Show(const std::string& state) {
    _currentStateTxt->text = state;
}

}
