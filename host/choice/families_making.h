/*
 * Gives the topic tables of further families, built like those in families_creatures.h: a rule
 * turns the topic into a name and a content label. Some rules here also depend on the key or say
 * where the content is loaded from.
 */
#pragma once

// The families of the cooking, makeover and party games.

#include "host/choice/game_type.h"

namespace Quorbel {

// COOKIE_CUTTER replaces the initial "lb_cookie" with "lb_cookie_cutter".
struct CookieGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{"lb_cookie"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::COOKIE_CUTTER, "cutter", "lb_cookie_cutter"},
    };
    CookieGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

// CUP and ICECREAM are two codes for one game, so both rows must keep the same name and label.
struct DessertGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{""};
    static constexpr TopicRule TOPICS[] = {
        {Topic::CUP, "icecream", "lb_dessert_icecream"},
        {Topic::ICECREAM, "icecream", "lb_dessert_icecream"},
        {Topic::JUICE, "juice", "lb_dessert_juice"},
        {Topic::CUPCAKE, "cupcake", "lb_dessert_cupcake"},
    };
    DessertGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

// The label cannot be built from the name: RUN is "run" but its label ends in "running".
struct PizzaAppGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{""};
    static constexpr TopicRule TOPICS[] = {
        {Topic::RUN, "run", "lb_pizza_running"},
        {Topic::PIZZA, "pizza", "lb_pizza_pizza"},
        {Topic::PASTA, "pasta", "lb_pizza_pasta"},
    };
    PizzaAppGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

// Both rows name a label, so switching between sandwich and taco does not carry the other's
// content over.
struct TacoSandwichGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{""};
    static constexpr TopicRule TOPICS[] = {
        {Topic::SANDWICH, "sandwich", "lb_taco_sandwich"},
        {Topic::TACO, "taco", "lb_taco_taco"},
    };
    TacoSandwichGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

// Passes std::nullopt explicitly as the last argument, where PrincessGame names a source of
// content.
struct NailGame : TableFamily {
    static constexpr StoredLabel PrincessNailGame_GAME_LABEL{"lb_nail_princess"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::PRINCESS, "princess"},
    };
    NailGame(Code type, Code topic, Code key)
        : TableFamily(PrincessNailGame_GAME_LABEL, TOPICS, type, topic, key, std::nullopt) {}
};

// The rows ask for FROM_PACKAGES themselves, while the family as a whole is given FROM_BUILT_IN. A
// new topic whose content comes in packages needs its own Loaded call.
struct PrincessGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{"lb_princess"};
    static constexpr TopicRule TOPICS[] = {
        TopicRule{Topic::PRINCESS_BRACELET, "bracelet", "lb_princess_bracelet"}.Loaded(FROM_PACKAGES),
        TopicRule{Topic::FROGPRINCE, "frogprince", "lb_princess_frogprince"}.Loaded(FROM_PACKAGES),
    };
    PrincessGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key, FROM_BUILT_IN) {}
};

// TREX stands for two games that only the key tells apart: "default" gives "trex" and "after"
// gives "brumbo_solon", each with its own label. YUSKO and TAMSEL have one row each, with no
// condition on the key.
struct MakeoverGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{""};
    static constexpr TopicRule TOPICS[] = {
        TopicRule{Topic::TREX, "trex", "lb_makeover_trex"}.ForKey("default"),
        TopicRule{Topic::TREX, "brumbo_solon", "lb_makeover_brumbo_solon"}.ForKey("after"),
        {Topic::YUSKO, "yusko", "lb_makeover_yusko"},
        {Topic::TAMSEL, "tamsel", "lb_makeover_tamsel"},
    };
    MakeoverGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

// The four topics share the name "birthday", so the label is all that separates them. A row
// without one would bring up the content of the previous choice.
struct NuvadelGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{""};
    static constexpr TopicRule TOPICS[] = {
        {Topic::COSTUME, "birthday", "lb_nuvadel_b_costume"},
        {Topic::TREE, "birthday", "lb_nuvadel_b_christmastree"},
        {Topic::PINATA, "birthday", "lb_nuvadel_b_pinata"},
        {Topic::BALLOON, "birthday", "lb_nuvadel_b_balloon"},
    };
    NuvadelGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

}
