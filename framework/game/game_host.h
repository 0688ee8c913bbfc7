#pragma once

#include "engine/core/per_run.h"

#include <string>

namespace Quorbel {

/// What a game tells the application around it. The host layer fills it in.
class GameHost {
public:
    static constexpr const char* RESOURCE_NOT_FOUND_MESSAGE = "There is no game resource";
    static constexpr int RESOURCE_NOT_FOUND_CODE = 300;

    /// Null while there is no host, as in the developer launcher. Whoever sets it clears it before going away.
    static inline PerRun<GameHost*> Current;

    virtual ~GameHost() = default;

    /// The game is up.
    virtual void OnGameLoaded(bool needNextButton) = 0;
    /// The game can't run.
    virtual void OnGameError(const std::string& message, int code) = 0;
    /// The play has reached an ending, good or bad.
    virtual void OnGameOver() = 0;
};

}
