#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "host/launch/game_data.h"

namespace Quorbel {

/// The games that a build offers. Only `gameData` is read.
class VantorData : public Asset {
public:
    List<std::string> gameType;
    List<std::string> resourceType;
    List<GameData> gameData;
    int gameNum = 0;
    int libVersion = 0;
    CONTENT_FIELDS(VantorData, gameType, resourceType, gameData, gameNum, libVersion)
};

struct VersionChecker {
    /// Whether the list holds the request. White space around the request's texts does not count; case does.
    static bool CheckGameVersion(std::string_view gameType, std::string_view gameTopic, const VantorData& data,
                                 std::string_view gameDataGameResourceKey);
};

}
