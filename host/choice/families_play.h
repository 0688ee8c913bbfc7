/*
 * Constant tables turn the host's topic code into a resource word and, where a row names one, a
 * label. A constructor here hands its starting label, its TOPICS table and the request to
 * TableFamily, which works on them from there. For a chosen family the chooser has already
 * converted the type and the key, while the topic is still the host's code, except for BubbleGame,
 * whose topic is converted too. The stored labels are static, so objects of one family share them
 * and a changed label outlives the request that changed it. Resource words belong to one family:
 * TOLLIVEX is "tollivex" for TalkingGame but "pirrup" for RunningGame.
 */
#pragma once

// The families of the toys, the runners and the letter, shape and memory games.

#include "host/choice/game_type.h"

namespace Quorbel {

struct TalkingGame : TableFamily {
    static constexpr StoredLabel TALKING_GAME_LABEL{"lb_talking"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::Gorvanti, "gvt"},   {Topic::DINO, "dino"},     {Topic::TOLLIVEX, "tollivex"},
        {Topic::Christmas, "xmas"}, {Topic::Animal, "animal"},
    };
    // Takes no resource key and passes std::nullopt, so the base can tell "no key" from a key that
    // was given.
    TalkingGame(Code type, Code topic) : TableFamily(TALKING_GAME_LABEL, TOPICS, type, topic, std::nullopt) {}
};

// The two constructors start from different labels: with a key, the stored label is set anew from
// that key; without one, it is used as it stands. That matters for rows such as DINO, which name
// no label themselves.
struct RunningGame : TableFamily {
    static constexpr StoredLabel RUNGAME_LABEL{"lb_running"};
    // RUN_SHARK is the one row here that fixes a load way, FROM_PACKAGES.
    static constexpr TopicRule TOPICS[] = {
        {Topic::DINO, "dino"},
        {Topic::Shapes, "shape"},
        {Topic::Vehicle, "car"},
        {Topic::Animal, "animal"},
        {Topic::Colors, "color"},
        {Topic::TOLLIVEX, "pirrup"},
        {Topic::Christmas, "xmas"},
        {Topic::GINGERBREADMAN, "gingerbreadman", "lb_running_gingerbreadman"},
        TopicRule{Topic::RUN_SHARK, "shark", "running_shark_1"}.Loaded(FROM_PACKAGES),
        {Topic::BEAR, "bear", "lb_running_bear"},
    };
    // LabelForKey runs while the base's arguments are evaluated, so the stored label is set before
    // TableFamily's constructor starts. It has to be static, because no RunningGame exists yet at
    // that point.
    RunningGame(Code type, Code topic, Code key) : TableFamily(LabelForKey(key), TOPICS, type, topic, key) {}
    /// The form that the chooser falls back on for a type that no family takes.
    RunningGame(Code type, Code topic) : TableFamily(RUNGAME_LABEL, TOPICS, type, topic, "", FROM_BUILT_IN) {}

private:
    // Overwrites the shared label and returns it. Key "shape" or "color" gives "lb_running_b",
    // "bear" gives "lb_running_bear", and a key such as "default" gives "lb_running". The
    // comparison is exact and sees the key after the chooser's conversion, so a changed word in
    // the converter needs the same change here.
    static const StoredLabel& LabelForKey(Code key) {
        // The last branch writes the plain label explicitly; without it, the label of an earlier
        // bear request would stay in force for the next one.
        RUNGAME_LABEL.Set(key == "shape" || key == "color" ? "lb_running_b"
                          : key == "bear"                  ? "lb_running_bear"
                                                           : "lb_running");
        return RUNGAME_LABEL;
    }
};

struct BubbleGame : TableFamily {
    static constexpr Code BUBBLE_GAME_LABEL = "lb_bubble";
    static constexpr Code BUBBLE_GVT_GAME_LABEL = "lb_shark";
    static constexpr Code BUBBLE_GAME_HABIT_LABEL = "lb_habit";
    static constexpr Code BUBBLE_GAME_RODE_LABEL = "lb_rode";
    static constexpr StoredLabel CHOSEN_LABEL{"lb_bubble"};
    // The topic has been converted before it reaches this table, and one that arrives as the word
    // "colors" gets the same result from the literal row as Topic::Colors does. Two habit topics
    // likewise share one word and one label. The ANY_TOPIC row is the catch-all with "lb_bubble";
    // keep new rows above it.
    static constexpr TopicRule TOPICS[] = {
        {Topic::Christmas, "xmas", BUBBLE_GAME_LABEL},     {Topic::BUBBLE_SHARK, "shark", BUBBLE_GVT_GAME_LABEL},
        {Topic::ALPHABET, "alphabet", BUBBLE_GAME_LABEL},  {Topic::Insects, "bug", BUBBLE_GAME_LABEL},
        {Topic::Habit, "habit", BUBBLE_GAME_HABIT_LABEL},  {Topic::BUBBLE_HABIT, "habit", BUBBLE_GAME_HABIT_LABEL},
        {Topic::Colors, "colors", BUBBLE_GAME_RODE_LABEL}, {"colors", "colors", BUBBLE_GAME_RODE_LABEL},
        {ANY_TOPIC, SAME_TOPIC, BUBBLE_GAME_LABEL},
    };
    BubbleGame(Code type, Code topic) : TableFamily(CHOSEN_LABEL, TOPICS, type, topic, std::nullopt) {}
};

struct TracingGame : TableFamily {
    static constexpr StoredLabel TRACING_GAME_LABEL{"lb_lettering"};
    // Rows run from narrow to broad, which matters for ALPHABET: key "CAPITAL" gives
    // "alphabetupper", "LOWER" gives "alphabetlower", and another key falls to the unkeyed row and
    // gives "paint". Keep the unkeyed row below those two and ANY_TOPIC last.
    static constexpr TopicRule TOPICS[] = {
        {Topic::Gorvanti, "gvt", "lb_lettering_gvt"},
        {Topic::Habit, "habit", "lb_lettering_habit"},
        {Topic::NUMBERS, "number", "lb_lettering"},
        {Topic::Shapes, "shape", "lb_lettering"},
        {Topic::Animal, "paint", "lb_lettering"},
        TopicRule{Topic::ALPHABET, "alphabetupper", "lb_lettering"}.ForKey("CAPITAL"),
        TopicRule{Topic::ALPHABET, "alphabetlower", "lb_lettering"}.ForKey("LOWER"),
        {Topic::ALPHABET, "paint", "lb_lettering"},
        {ANY_TOPIC, SAME_TOPIC, "lb_lettering"},
    };
    TracingGame(Code type, Code topic, Code key) : TableFamily(TRACING_GAME_LABEL, TOPICS, type, topic, key) {}
};

struct MusicTapGame : TableFamily {
    static constexpr StoredLabel MUSICTAP_GAME_LABEL{"lb_musictap"};
    // No row asks for a key, so the topic alone picks the row; the key is only handed on.
    static constexpr TopicRule TOPICS[] = {
        {Topic::Colors, "color"},
        {Topic::HALLOWEEN, "halloween"},
        {Topic::Animal, "animal"},
    };
    MusicTapGame(Code type, Code topic, Code key) : TableFamily(MUSICTAP_GAME_LABEL, TOPICS, type, topic, key) {}
};

struct FlipCardGame : TableFamily {
    static constexpr StoredLabel FLIPCARD_GAME_LABEL{"lb_flipcard"};
    // Takes more topics than are offered: the list of offers names only NUVADEL for this type.
    static constexpr TopicRule TOPICS[] = {
        {Topic::Colors, "color"}, {Topic::NUMBERS, "number"},  {Topic::TOY, "toy"},
        {Topic::Habit, "habit"},  {Topic::NUVADEL, "nuvadel"},
    };
    FlipCardGame(Code type, Code topic, Code key) : TableFamily(FLIPCARD_GAME_LABEL, TOPICS, type, topic, key) {}
};

struct ColorLabGame : TableFamily {
    static constexpr StoredLabel COLORLAB_GAME_LABEL{"lb_colorlaboratory"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::TOLLIVEX, "tollivex"},
    };
    ColorLabGame(Code type, Code topic, Code key) : TableFamily(COLORLAB_GAME_LABEL, TOPICS, type, topic, key) {}

    // Another name for the optional that LoadWay returns, so a write through it changes that same
    // object. It is bound after the base is constructed, and being a reference it rules out
    // default assignment.
    std::optional<int>& gameResourceWay = LoadWay();
};

// ResinShakerGame, GiantTapGame and ArrowGame all map ALPHABET to "alphabet", so apart from the
// type it is the label that tells their results apart.
struct ResinShakerGame : TableFamily {
    static constexpr StoredLabel RESINSHAKER_LABEL{"lb_resinshaker"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::ALPHABET, "alphabet"},
    };
    ResinShakerGame(Code type, Code topic, Code key) : TableFamily(RESINSHAKER_LABEL, TOPICS, type, topic, key) {}
};

struct GiantTapGame : TableFamily {
    static constexpr StoredLabel GIANTTAP_LABEL{"lb_gianttap"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::ALPHABET, "alphabet"},
    };
    GiantTapGame(Code type, Code topic, Code key) : TableFamily(GIANTTAP_LABEL, TOPICS, type, topic, key) {}
};

struct ArrowGame : TableFamily {
    static constexpr StoredLabel ARROW_LABEL{"lb_arrow"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::ALPHABET, "alphabet"},
    };
    ArrowGame(Code type, Code topic, Code key) : TableFamily(ARROW_LABEL, TOPICS, type, topic, key) {}
};

struct PullingGame : TableFamily {
    static constexpr StoredLabel PULLING_GAME_LABEL{"lb_pulling"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::VEGETABLE, "vegetable"},
    };
    PullingGame(Code type, Code topic, Code key) : TableFamily(PULLING_GAME_LABEL, TOPICS, type, topic, key) {}
};

struct PuzzleBGame : TableFamily {
    static constexpr StoredLabel PUZZLE_B_GAME_LABEL{"lb_puzzle_pumpkin"};
    // Vehicle becomes "vehicle" here but "car" in RunningGame, so check the word before copying a
    // row between families.
    static constexpr TopicRule TOPICS[] = {
        {Topic::Vehicle, "vehicle"},
    };
    PuzzleBGame(Code type, Code topic, Code key) : TableFamily(PUZZLE_B_GAME_LABEL, TOPICS, type, topic, key) {}
};

struct ShakingGame : TableFamily {
    static constexpr StoredLabel SHAKING_LABEL{"lb_shaking"};
    // With ANY_TOPIC as the only row, the incoming topic makes no difference: the result is
    // "tree".
    static constexpr TopicRule TOPICS[] = {
        {ANY_TOPIC, "tree"},
    };
    ShakingGame(Code type, Code topic, Code key) : TableFamily(SHAKING_LABEL, TOPICS, type, topic, key) {}
};

struct ShapesColorsGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{"lb_shapes_colors"};
    // A row's label is "lb_shapes_colors_" followed by its resource word: SHAPES_COLORS_DUCK gives
    // "duck" and "lb_shapes_colors_duck". Keep the two in step when adding a row.
    static constexpr TopicRule TOPICS[] = {
        {Topic::SHAPES_COLORS_DUCK, "duck", "lb_shapes_colors_duck"},
        {Topic::SHAPES_COLORS_FERRIS, "ferris", "lb_shapes_colors_ferris"},
        {Topic::BALLOON, "balloon", "lb_shapes_colors_balloon"},
        {Topic::ROLLERCOASTER, "rollercoaster", "lb_shapes_colors_rollercoaster"},
        {Topic::ICECREAM, "icecream", "lb_shapes_colors_icecream"},
        {Topic::MERRYGOROUND, "merrygoround", "lb_shapes_colors_merrygoround"},
        {Topic::BUMPERCAR, "bumpercar", "lb_shapes_colors_bumpercar"},
        {Topic::COTTONCANDY, "cottoncandy", "lb_shapes_colors_cottoncandy"},
        {Topic::FIREWORK, "firework", "lb_shapes_colors_firework"},
        {Topic::LIONCIRCUS, "lioncircus", "lb_shapes_colors_lioncircus"},
        {Topic::COOKIE, "cookie", "lb_shapes_colors_cookie"},
        {Topic::VIKING, "viking", "lb_shapes_colors_viking"},
    };
    ShapesColorsGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

struct ClawMachineGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{""};
    // The label comes with the row, so a new topic here needs a label of its own.
    static constexpr TopicRule TOPICS[] = {
        {Topic::ENGLISH, "english", "lb_clawmachine_english"},
    };
    ClawMachineGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

struct GachaGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{"lb_gacha"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::ENGLISH, "english", "lb_gacha_english"},
    };
    GachaGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

struct CodingGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{""};
    // As in ClawMachineGame, the row itself supplies the label.
    static constexpr TopicRule TOPICS[] = {
        {Topic::Gorvanti, "gvt", "lb_coding_gvt"},
    };
    CodingGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

}
