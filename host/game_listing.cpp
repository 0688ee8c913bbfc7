/*
 * Lists the settings that each offered game and each launcher entry would lead to, without
 * starting any of them. Every choice runs inside DryRun, which lends it blank settings and a blank
 * memory and then puts the real ones back.
 */
#include "host/game_listing.h"

#include "engine/json/json.h"
#include "host/choice/choice_memory.h"
#include "host/choice/game_available_list.h"
#include "host/choice/game_chooser.h"
#include "host/launcher/game_start_mgr.h"

#include <utility>

namespace Quorbel {
namespace {

/// What `choose` would write in a fresh run.
template <class Choose>
RunSettings DryRun(Choose choose) {
    const RunSettings settings = RunSettings::Current();
    // The memory must be emptied too, since a lookup that finds nothing answers with what an
    // earlier choice left there.
    ChoiceMemory memory = std::exchange(*ChoiceMemory::Current, {});
    RunSettings().Apply();

    choose();
    const RunSettings chosen = RunSettings::Current();

    // Restores only after the result has been copied, because this overwrites what the choice
    // wrote.
    settings.Apply();
    *ChoiceMemory::Current = std::move(memory);
    return chosen;
}

}

std::vector<OfferedRequest> OfferedRequests() {
    std::vector<OfferedRequest> requests;
    for (const GameData& game : GameAvailableList::setupGameDataList()) {
        // Each listed game must have all three fields, as they are dereferenced here.
        OfferedRequest request{*game.GameType(), *game.GameTopic(), *game.GameResourceKey()};
        // Constructing the chooser is all that is needed; the object is not used afterwards.
        request.settings = DryRun([&] { const GameChooser chooser(request.type, request.topic, request.key); });
        requests.push_back(std::move(request));
    }
    return requests;
}

std::vector<LauncherEntry> LauncherEntries() {
    std::vector<LauncherEntry> entries;
    // Relies on the GameInfos values running from 0 without gaps.
    for (int index = 0; index < GAME_INFOS_COUNT; ++index) {
        const auto game = static_cast<GameInfos>(index);
        entries.push_back({std::string(NameOf(game)), DryRun([game] { GameStartMgr::SettingGame(game); })});
    }
    return entries;
}

std::string LaunchRequestFor(const std::string& type, const std::string& topic, const std::string& key) {
    return Json::Object()
        .Set(JsonConstant::JSON_GAMETYPE, type)
        .Set(JsonConstant::JSON_GAMETOPIC, topic)
        .Set(JsonConstant::JSON_GAMERESOURCEKEY, key)
        .Dump();
}

}
