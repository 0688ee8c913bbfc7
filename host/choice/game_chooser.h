#pragma once

#include "host/choice/host_codes.h"

namespace Quorbel {

/// Picks the game family for a host's request and lets it write `RunGameSetting`. A type that no family takes falls
/// back on the running family, unconverted.
class GameChooser {
public:
    GameChooser(Code gameType, Code gameTopic, Code gameResourceKey) { Init(gameType, gameTopic, gameResourceKey); }

    void Init(Code gameType, Code gameTopic, Code gameResourceKey) {
        SetupForGame(gameType, gameTopic, gameResourceKey);
    }
    void SetupForGame(Code type, Code topic, Code gameResourceKey);
    bool CompletedBasicGame() const { return completedBasicGame; }

private:
    bool completedBasicGame = false;
};

}
