#pragma once

#include <string_view>

namespace Quorbel {

/// The greetings of the loading screen.
struct LoadingSceneLanguageData {
    static constexpr int LINES_A_LANGUAGE = 4;

    /// The text of a name such as "loading_ko_2"; null when there is none.
    static const char* Find(std::string_view name);
};

}
