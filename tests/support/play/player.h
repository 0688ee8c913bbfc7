#pragma once

#include "host/run_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorbel::Testing {

class Play;

enum class Outcome { Success, Failure, FreePlay };

/// An error that a game is known to log in ordinary play.
struct DeclaredError {
    std::string text; ///< A part of the line.
    std::string reason;
};

struct PlayerNotes {
    /// For a game that no request or launcher entry leads to: how "extra:NAME" is launched.
    RunSettings launch;
    std::vector<DeclaredError> errors;
    /// Names of objects whose touch leaves the game, which rough hands keep off. Endings need no mention.
    std::vector<std::string> keepOff;
};

/// Plays one game as a child would: it looks at the scene, and acts only through touches, keys and sensors.
struct Player {
    /// A content label, for every request and entry that leads to it; or the name of one play.
    std::string subject;
    Outcome expected;
    PlayerNotes notes;
    void (*act)(Play& play);

    static bool Register(Player player);
};

/// A request or launcher entry that leads to no game, kept as the host code has it: it is offered no play.
struct NoPlay {
    static bool Register(const std::string& name, const std::string& reason);
};

/// A way into a game that has a player.
struct PlaySetup {
    std::string name;
    const Player* player = nullptr;

    /// The host's requests, then the launcher's entries, then the extras.
    static const std::vector<PlaySetup>& All();
    /// Throws `Error` when there is none of that name. A way in that is offered no play can still be opened by name,
    /// for a test, while a player stands for its label.
    static const PlaySetup& Named(const std::string& name);
};

}

/// PLAYER("lb_acorn", Outcome::Success) { ... }, with `play` at hand. Members of PlayerNotes may follow the outcome:
///
///     PLAYER("extra:acorn", Outcome::FreePlay, .launch = {"acorn", "lb_acorn", "forest"}, .keepOff = {"BtnHome"})
#define PLAYER(subject, expected, ...) QUORBEL_PLAYER_AT(__LINE__, subject, expected, __VA_ARGS__)
#define QUORBEL_PLAYER_AT(line, ...) QUORBEL_PLAYER_NAMED(line, __VA_ARGS__)
#define QUORBEL_PLAYER_NAMED(line, subject, expected, ...)                                                             \
    static void Act##line(::Quorbel::Testing::Play& play);                                                             \
    static const bool player##line =                                                                                   \
        ::Quorbel::Testing::Player::Register({subject, expected, {__VA_ARGS__}, Act##line});                           \
    static void Act##line(::Quorbel::Testing::Play& play)

/// NO_PLAY("entry:Dino_Eating", "its data key is one that no game makes"): that way in is offered no play.
#define NO_PLAY(name, reason) QUORBEL_NO_PLAY_AT(__LINE__, name, reason)
#define QUORBEL_NO_PLAY_AT(line, name, reason) QUORBEL_NO_PLAY_NAMED(line, name, reason)
#define QUORBEL_NO_PLAY_NAMED(line, name, reason)                                                                      \
    static const bool noPlay##line = ::Quorbel::Testing::NoPlay::Register(name, reason)
