/*
 * Translates a chosen topic into the name and content label its game is set up with. Each family
 * gives TableFamily a table of rules and a StoredLabel, along with the type, topic and, for most
 * families, a key. The label outlives the choice, so a row without one relies on what the family
 * stored before. Families that use several labels therefore name one in each row, even where it
 * equals the initial label.
 */
#pragma once

// The families of the body, doctor and dinosaur games.

#include "host/choice/game_type.h"

namespace Quorbel {

// NUVADEL gives the name "qvx" and the label "lb_teeth_qvx". The other rows repeat "lb_teeth"
// because without it a DINO game chosen after NUVADEL would load with "lb_teeth_qvx". Add new
// topics above the ANY_TOPIC row, which takes whatever is not listed.
struct TeethGame : TableFamily {
    static constexpr StoredLabel TEETH_GAME_LABEL{"lb_teeth"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::Gorvanti, "gvt", "lb_teeth"},  {Topic::DINO, "dino", "lb_teeth"},
        {Topic::Animal, "animal", "lb_teeth"}, {Topic::Insects, "insect", "lb_teeth"},
        {Topic::Habit, "habit", "lb_teeth"},   {Topic::NUVADEL, "qvx", "lb_teeth_qvx"},
        {ANY_TOPIC, SAME_TOPIC, "lb_teeth"},
    };
    TeethGame(Code type, Code topic) : TableFamily(TEETH_GAME_LABEL, TOPICS, type, topic, std::nullopt) {}
};

// The only row names no label, so nothing in this table replaces "lb_immune".
struct ImmuneGame : TableFamily {
    static constexpr StoredLabel IMMUNEGAME_LABEL{"lb_immune"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::BODY, "body"},
    };
    ImmuneGame(Code type, Code topic, Code key) : TableFamily(IMMUNEGAME_LABEL, TOPICS, type, topic, key) {}
};

// The three topics differ in name but share "lb_lung". The constant has the same name as the one
// in ImmuneGame but is a separate object, so the two families' stored labels do not mix.
struct LungGame : TableFamily {
    static constexpr StoredLabel IMMUNEGAME_LABEL{"lb_lung"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::BODY, "body"},
        {Topic::TOLLIVEX, "tollivex"},
        {Topic::NUVADEL, "nuvadel"},
    };
    LungGame(Code type, Code topic, Code key) : TableFamily(IMMUNEGAME_LABEL, TOPICS, type, topic, key) {}
};

// BODY names no label, so it depends on "lb_band" staying the stored one; a second label here
// would mean adding one to this row too.
struct BandGame : TableFamily {
    static constexpr StoredLabel BAND_LABEL{"lb_band"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::BODY, "body"},
    };
    BandGame(Code type, Code topic, Code key) : TableFamily(BAND_LABEL, TOPICS, type, topic, key) {}
};

// Each game has two topic codes, one of them ending in _CA, and both lead to the same name and
// label. MYBODY_DI and MYBODY_DI_CA, for example, both give "digestion" and "lb_digestion". Change
// the two rows of a pair together.
struct MybodyGame : TableFamily {
    static constexpr StoredLabel MybodyGame_LABEL{"lb_randomcircle"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::MYBODY_RANDOM_CIRCLE, "randomcircle", "lb_randomcircle"},
        {Topic::MYBODY_RANDOM_CIRCLE_CA, "randomcircle", "lb_randomcircle"},
        {Topic::MYBODY_DI, "digestion", "lb_digestion"},
        {Topic::MYBODY_DI_CA, "digestion", "lb_digestion"},
        {Topic::MYBODY_EAT, "eatfood", "lb_eatfood"},
        {Topic::MYBODY_EAT_CA, "eatfood", "lb_eatfood"},
        {Topic::MYBODY_HEART, "heartrun", "lb_heartrun"},
        {Topic::MYBODY_HEART_CA, "heartrun", "lb_heartrun"},
        {Topic::MYBODY_BR, "brainmaze", "lb_brainmaze"},
        {Topic::MYBODY_BR_CA, "brainmaze", "lb_brainmaze"},
        {Topic::MYBODY_SKELETONPUZZLE, "skeletonpuzzle", "lb_skeletonpuzzle"},
        {Topic::MYBODY_SKELETONPUZZLE_CA, "skeletonpuzzle", "lb_skeletonpuzzle"},
    };
    MybodyGame(Code type, Code topic, Code key) : TableFamily(MybodyGame_LABEL, TOPICS, type, topic, key) {}
};

// TREAT brings its own label, "lb_tuffin_treat", in place of the initial "lb_tuffin".
struct TheCatTuffinGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{"lb_tuffin"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::TREAT, "treat", "lb_tuffin_treat"},
    };
    TheCatTuffinGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

// A topic other than THIRDMONKEY becomes "turtle", whatever its own name, unlike in TeethGame,
// where the last row keeps the topic. That row names its label so that a turtle game chosen after
// the monkey does not get the monkey's.
struct HospitalGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{"lb_hospital_turtle"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::THIRDMONKEY, "thirdmonkey", "lb_hospital_thirdmonkey"},
        {ANY_TOPIC, "turtle", "lb_hospital_turtle"},
    };
    HospitalGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

// Writes its settings while it is being constructed, so they are in place before anyone calls
// SetupAdressableLabel.
struct DiggingGame : TableFamily {
    static constexpr StoredLabel DIGGING_GAME_LABEL{"lb_digging"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::DINO, "dino"},
    };
    DiggingGame(Code type, Code topic, Code key) : TableFamily(DIGGING_GAME_LABEL, TOPICS, type, topic, key) {
        // The qualified name is essential: a plain call would reach the empty override below and
        // write nothing.
        TableFamily::SetupAdressableLabel();
    }
    void SetupAdressableLabel() override {} // the constructor has written the settings
};

// Uses one label throughout, as its row leaves "lb_slot" in place.
struct SlotGame : TableFamily {
    static constexpr StoredLabel SLOT_GAME_LABEL{"lb_slot"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::DINO, "dino"},
    };
    SlotGame(Code type, Code topic, Code key) : TableFamily(SLOT_GAME_LABEL, TOPICS, type, topic, key) {}
};

// Each label is "dino_", the name and "_1": DINO_FEEDTREX gives "feedtrex" and "dino_feedtrex_1".
// Only EGGSEEK and WASHTEETH have a second topic code, ending in _CA, and its row must match the
// first. EGGSEEKMAIA is a game of its own, with a separate label.
struct DinoGame : TableFamily {
    static constexpr StoredLabel DinoGame_LABEL{"dino_eggseek_1"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::DINO_EGGSEEK, "eggseek", "dino_eggseek_1"},
        {Topic::DINO_EGGSEEK_CA, "eggseek", "dino_eggseek_1"},
        {Topic::DINO_WASHTEETH, "washteeth", "dino_washteeth_1"},
        {Topic::DINO_WASHTEETH_CA, "washteeth", "dino_washteeth_1"},
        {Topic::DINO_FEEDIGUANO, "feediguano", "dino_feediguano_1"},
        {Topic::DINO_FEEDPACHY, "feedpachy", "dino_feedpachy_1"},
        {Topic::DINO_FEEDPTERANO, "feedpterano", "dino_feedpterano_1"},
        {Topic::DINO_FEEDTREX, "feedtrex", "dino_feedtrex_1"},
        {Topic::DINO_FEEDGALLI, "feedgalli", "dino_feedgalli_1"},
        {Topic::DINO_DIGBRAKEGALLI, "digbrakegalli", "dino_digbrakegalli_1"},
        {Topic::DINO_DIGBRAKETRICERA, "digbraketricera", "dino_digbraketricera_1"},
        {Topic::DINO_DIGBRAKESTEGO, "digbrakestego", "dino_digbrakestego_1"},
        {Topic::DINO_DIGBRAKEPTERANO, "digbrakepterano", "dino_digbrakepterano_1"},
        {Topic::DINO_DIGBRAKEARGENTINO, "digbrakeargentino", "dino_digbrakeargentino_1"},
        {Topic::DINO_EGGSEEKMAIA, "eggseekmaia", "dino_eggseekmaia_1"},
        {Topic::DINO_DIGBRAKEANKLO, "digbrakeankylo", "dino_digbrakeankylo_1"},
    };
    DinoGame(Code type, Code topic, Code key) : TableFamily(DinoGame_LABEL, TOPICS, type, topic, key) {}
};

}
