/*
 * Gathers the players and the withheld ways in, and matches them with the host's requests and the
 * launcher's entries to make the list of plays. The registering macros run during static
 * initialization, while both lists are drawn up on first use and then kept, so a registration
 * after that would not show. Each play points at its player inside the registry, whose map nodes
 * stay where they are when others are added.
 */
#include "tests/support/play/player.h"

#include "engine/core/log.h"
#include "host/game_listing.h"

#include <map>

namespace Quorbel::Testing {
namespace {

// A local static, since registrations from other source files may run before a global here would
// have been constructed.
std::map<std::string, Player>& Players() {
    static std::map<std::string, Player> players;
    return players;
}

std::map<std::string, std::string>& NoPlays() {
    static std::map<std::string, std::string> reasons;
    return reasons;
}

/// The plays offered, or those that a player could play but that are offered no play.
std::vector<PlaySetup> ListPlays(bool withheld) {
    std::vector<PlaySetup> plays;
    const auto offer = [&](const std::string& name, const std::string& label) {
        if (NoPlays().contains(name) != withheld)
            return;
        // A player for this very play wins over the one for its label; with neither, the way in is
        // left out silently.
        const auto found = Players().find(Players().contains(name) ? name : label);
        if (found != Players().end())
            plays.push_back({name, &found->second});
    };
    for (const OfferedRequest& request : OfferedRequests()) {
        // A request that no family takes asks for a built-in game that does not exist, under a running game's label.
        if (request.settings.loadWay == 0 && request.settings.label == "lb_running")
            continue;
        offer(Format("host:{}/{}/{}", request.type, request.topic, request.key), request.settings.label);
    }
    for (const LauncherEntry& entry : LauncherEntries())
        offer("entry:" + entry.name, entry.settings.label);
    for (const auto& [subject, player] : Players()) {
        if (subject.starts_with("extra:"))
            offer(subject, {});
    }
    return plays;
}

}

bool NoPlay::Register(const std::string& name, const std::string& reason) {
    if (!NoPlays().emplace(name, reason).second)
        throw Error("two reasons for no play of " + name);
    return true;
}

bool Player::Register(Player player) {
    // Copied first, because the player is moved from in the next statement and the error still
    // needs its subject.
    const std::string subject = player.subject;
    if (!Players().emplace(subject, std::move(player)).second)
        throw Error("two players for " + subject);
    return true;
}

const std::vector<PlaySetup>& PlaySetup::All() {
    static const std::vector<PlaySetup> plays = ListPlays(false);
    return plays;
}

const PlaySetup& PlaySetup::Named(const std::string& name) {
    static const std::vector<PlaySetup> withheld = ListPlays(true);
    for (const std::vector<PlaySetup>* plays : {&All(), &withheld}) {
        const auto found = std::ranges::find(*plays, name, &PlaySetup::name);
        if (found != plays->end())
            return *found;
    }
    throw Error(Format("there is no play \"{}\": see --list", name));
}

}
