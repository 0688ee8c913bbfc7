#pragma once

#include "host/launch/game_data.h"

namespace Quorbel {

class Json;

/// Reads a launch request. Every key is optional, and unknown ones are ignored.
class GameDataMaker {
public:
    /// Throws `Error` for a text that is not a JSON object, or a value that does not convert to its key's type.
    explicit GameDataMaker(std::string_view result);

    void Init(std::string_view result);
    void MakeGameInfo(const Json& jObject);

    Quorbel::GameData GameData;
};

}
