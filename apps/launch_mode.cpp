/*
 * Plays one game, and plays it again for as long as a replay action other than 0 comes back, then
 * turns the outcome into the exit code. Each round has a fresh Play, which the callbacks reach
 * through the context pointer: the start sends the request, and later calls record what happened
 * and may ask the library to close. RunLaunchMode reads those records only after RunLibrary has
 * returned.
 */
#include "apps/modes.h"

#include <cstdio>

namespace Quorbel::Desktop {
namespace {

struct Explanation {
    int code;
    const char* words;
    bool launchGoesOn = false;
};

constexpr Explanation EXPLANATIONS[] = {
    {100, "This version does not offer that game. Check TYPE, TOPIC and KEY: their case matters."},
    {101, "The launch request could not be read."},
    {300, "The game is offered, but this version has nothing to play it with."},
    {400, "The list of content could not be fetched. Check the connection and --content-url."},
    {401, "No content could be chosen for that game."},
    {402, "The content server does not have that game."},
    {403, "The list of content could not be brought up to date. Going on with the old one.", true},
    {404, "The game could not be downloaded, or arrived damaged."},
    {405, "The download is taking more than a minute. Still trying.", true},
};

// A code outside the table gets general words and the default launchGoesOn of false, so an
// unlisted 999 closes the library, while 403 and 405 leave it running.
Explanation Explain(int code) {
    for (const Explanation& explanation : EXPLANATIONS)
        if (explanation.code == code)
            return explanation;
    return {code, "Something went wrong."};
}

/// One start of the library.
struct Play {
    std::string request;
    bool gameOpened = false;
    // Stays set after an error that lets the launch go on: a 403, followed by closing before the
    // game opens, still gives exit code 1.
    bool errorTold = false;
    bool closeAsked = false;
    int nextAction = 0; ///< Not 0 when the child wants to play again.

    static Play& Of(void* context) { return *static_cast<Play*>(context); }

    // The lambdas capture nothing, as plain function pointers require, so this object is their
    // only state and must stay in place until RunLibrary returns.
    quorbel_host AsHost() {
        return {
            .context = this,
            .started =
                [](quorbel* library, void* play) {
                    quorbel_send(library, QUORBEL_HOST_OBJECT, "SetupForZentroLibrary", Of(play).request.c_str());
                },
            .game_loaded = [](quorbel*, void* play, bool) { Of(play).gameOpened = true; },
            .replay_clicked =
                [](quorbel* library, void* play, int action) {
                    Of(play).nextAction = action;
                    quorbel_close(library);
                },
            .error =
                [](quorbel* library, void* play, const char* message, int code) {
                    const Explanation explanation = Explain(code);
                    std::fprintf(stderr, "quorbel: %s (error %d: %s)\n", explanation.words, code, message);
                    Of(play).errorTold = true;
                    if (!explanation.launchGoesOn) {
                        Of(play).gameOpened = false; // a game is announced before its data has loaded
                        quorbel_close(library);
                    }
                },
            .close_requested =
                [](quorbel* library, void* play) {
                    // Drops a replay chosen earlier, so that the loop in RunLaunchMode ends.
                    Of(play).nextAction = 0;
                    Of(play).closeAsked = true;
                    quorbel_close(library);
                },
        };
    }
};

std::string RequestFor(const Options& options, int action) {
    return "{\"GAMETYPE\":" + Quoted(options.type) + ",\"GAMETOPIC\":" + Quoted(options.topic) +
           ",\"GAMERESOURCEKEY\":" + Quoted(options.key) + ",\"UIACTION\":" + std::to_string(action) + "}";
}

}

int RunLaunchMode(const Options& options) {
    int action = 0;
    do {
        Play play{RequestFor(options, action)};
        if (!RunLibrary(options, play.AsHost()))
            return 1;
        // Also when the library ended by itself before the game opened, as it does when its window fails.
        if (!play.gameOpened && (play.errorTold || (!play.closeAsked && !WasInterrupted())))
            return 1;
        // Goes into the next request as its UIACTION; the first round sends 0.
        action = play.nextAction;
    } while (action != 0 && !WasInterrupted());
    return 0;
}

}
