#pragma once

#include "framework/framework.h"

namespace Quorbel::Demo {

/// The smallest whole game: it names the phase that is running, and stays in its loop until a button is pressed.
class GameDemo : public BaseGameFramework {
public:
    CONTENT_FIELDS(GameDemo)

    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void GameEnd() { _isGameEnd = true; }

private:
    void Show(const std::string& state);

    Ref<Text> _currentStateTxt;
    bool _isGameEnd = false;
};

}
