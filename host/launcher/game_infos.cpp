#include "host/launcher/game_infos.h"

#include <iterator>

namespace Quorbel {
namespace {

#define QUORBEL_NAME(name) #name,
constexpr std::string_view NAMES[] = {QUORBEL_GAME_INFOS(QUORBEL_NAME)};
static_assert(std::size(NAMES) == GAME_INFOS_COUNT);

}

std::string_view NameOf(GameInfos game) {
    const int index = static_cast<int>(game);
    return index >= 0 && index < GAME_INFOS_COUNT ? NAMES[index] : "";
}

std::optional<GameInfos> FindGameInfo(std::string_view name) {
    for (int index = 0; index < GAME_INFOS_COUNT; ++index)
        if (NAMES[index] == name)
            return static_cast<GameInfos>(index);
    return std::nullopt;
}

}
