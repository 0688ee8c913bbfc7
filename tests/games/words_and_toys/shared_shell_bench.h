/*
 * Gives tests of games that have no launch a running engine, and loads such a game from content
 * that Load itself publishes in a temporary folder.
 */
#pragma once

#include "engine/net/net.h"
#include "framework/framework.h"
#include "tests/support/paths.h"
#include "tests/support/test_content.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {

/// For games that no launch leads to.
struct GameShells : testing::Test {
    // Declared before the engine, whose content URL is built from it; members are destroyed in
    // reverse, so the folder outlives the engine.
    TempDir folder;
    Engine engine{{.lockstep = true, .contentUrl = Net::FileUrl(folder / "server")}};
    LogCapture log;

    /// Loads data that has its sounds but no voices.
    template <class Game, class Data>
    Ref<Game> Load(const std::string& key) {
        const Ref<Data> data = Make<Data>();
        data->m_soundData = Make<SoundData>();
        ContentFolder(folder / "server").Publish("lb_toy", {{key, data}});
        RunGameSetting::SetGameRunInfo("lb_toy", "shape", 2);
        RunGameSetting::GameType = "toy";
        RunGameSetting::ResKey = "round";
        const Ref<Game> game = SceneObject::Create("game")->Add<Game>();
        Finish(game->SetAddressableBundle());
        return game;
    }
};

}
