#pragma once

#include "engine/core/list.h"
#include "host/launch/game_data.h"

namespace Quorbel {

struct VantorInfo {
    std::string version = "0.0.6";
    std::string game_num = "16";
};

/// Gives a list a name, so that it can be written as a JSON object.
template <class T>
struct Serialization {
    List<T> target;

    const List<T>& ToList() const { return target; }
};

/// The requests that this build offers. The entry scene's `VantorData` is made from it.
struct GameAvailableList {
    static List<GameData> setupGameDataList();
    /// Two JSON texts, one straight after the other: the list and a `VantorInfo`.
    static std::string MakeVantorInfo(const List<GameData>& games);
    static std::string GetGameListTostring() { return MakeVantorInfo(setupGameDataList()); }
};

}
