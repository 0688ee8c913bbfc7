#pragma once

#include "host/launcher/game_infos.h"

#include <cstdint>
#include <vector>

namespace Quorbel::Kit {

struct LauncherCard {
    GameInfos game;
    const char* title;
    const char* picture;
};

/// One family of games in the developer launcher's list.
struct LauncherShelf {
    const char* title;
    const char* picture;
    uint32_t tint;
    std::vector<LauncherCard> cards;
};

/// Every entry of `GameInfos` is on exactly one shelf.
std::vector<LauncherShelf> LauncherShelves();

}
