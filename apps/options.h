#pragma once

#include <quorbel.h>

#include <optional>
#include <string>

namespace Quorbel::Desktop {

enum class Mode { Launcher, Launch, Host };

struct Options {
    Mode mode = Mode::Launcher;
    std::string type, topic, key; ///< The game of `Mode::Launch`.

    std::string contentUrl, testContentUrl, logUrl, testLogUrl, playlistUrl;
    std::string packageName, googleAppId, googleCmsId, amazonAppId, amazonCmsId;
    std::string dataDir, builtinPackage, language;
    std::string tableKey; ///< Read from the file that --table-key-file names, so that no command line shows it.
    int width = 0, height = 0;
    std::optional<uint64_t> seed;
    bool headless = false;
    bool verbose = false;

    /// Gives the exit code when the program has nothing more to do: after the help, or a mistake that it has explained.
    std::optional<int> Parse(int argc, char** argv);
    /// The texts point into these options.
    quorbel_settings Settings() const;
};

}
