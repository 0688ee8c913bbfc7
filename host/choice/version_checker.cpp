/*
 * Looks up a requested type, topic and key in the list of offered games, and logs the request, the
 * list and the outcome of each comparison. The answer is true as soon as one entry equals the
 * request in all three texts. An empty list is answered with false before anything is compared.
 */
#include "host/choice/version_checker.h"

#include "engine/core/log.h"
#include "host/launch/trimmed.h"

namespace Quorbel {
namespace {

// A field without a value is logged as empty text.
void LogGame(const GameData& game, const char* beforeType, const char* beforeTopic, const char* beforeKey) {
    Log::Info("{}{}", beforeType, game.GameType().value_or(""));
    Log::Info("{}{}", beforeTopic, game.GameTopic().value_or(""));
    Log::Info("{}{}", beforeKey, game.GameResourceKey().value_or(""));
}

void LogList(const List<GameData>& games) {
    Log::Info("VersionChecker Check List data start");
    int index = 0;
    for (const GameData& game : games) {
        Log::Info("VersionChecker List Index {}", index++);
        LogGame(game, "VersionChecker containedGame GameType ", "VersionChecker containedGame GameTopic ",
                "VersionChecker containedGame GameResourceKey ");
    }
    Log::Info("VersionChecker Check List data end");
}

}

bool VersionChecker::CheckGameVersion(std::string_view gameType, std::string_view gameTopic, const VantorData& data,
                                      std::string_view gameDataGameResourceKey) {
    if (data.gameData.Empty()) {
        Log::Info("================ZentroError==============");
        return false;
    }
    // Only the request is trimmed. Entries are compared as stored, so one with white space around
    // a text would not match.
    const GameData wanted = GameData(std::string(Trimmed(gameType)), std::string(Trimmed(gameTopic)),
                                     std::string(Trimmed(gameDataGameResourceKey)));

    Log::Info("VersionChecker Selected Game information start");
    // The request is logged untrimmed, which shows any white space that the comparison ignores.
    LogGame(GameData(std::string(gameType), std::string(gameTopic), std::string(gameDataGameResourceKey)),
            "VersionChecker CheckGameVersion gameType ", "VersionChecker CheckGameVersion gameTopic ",
            "VersionChecker CheckGameVersion gameTopic ");
    Log::Info("VersionChecker Selected Game information end");
    LogList(data.gameData);

    // The search ends at the first match; the entries before it have each been logged as not
    // matching.
    for (const GameData& game : data.gameData) {
        if (game.GameType() == wanted.GameType() && game.GameTopic() == wanted.GameTopic() &&
            game.GameResourceKey() == wanted.GameResourceKey()) {
            LogGame(game, "VersionChecker We found contained a gameType ",
                    "VersionChecker We found contained a gameTopic ",
                    "VersionChecker We found contained a game resource key ");
            return true;
        }
        LogGame(game, "VersionChecker We could not find  current game type ",
                "VersionChecker We could not find  current game topic ",
                "VersionChecker We could not find a game resource key ");
    }
    return false;
}

}
