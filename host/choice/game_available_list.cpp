/*
 * A constant table of type, topic and key codes becomes a list of GameData, and such a list
 * becomes JSON text for the host side. The two steps are separate: MakeVantorInfo works on
 * whatever list it is given, and GetGameListTostring joins them by passing it the full table.
 * Nothing is kept between calls, so the result depends only on the table, the list passed in and
 * the defaults of VantorInfo. The codes go out as they stand here; turning them into resource
 * words and labels is left to the game families.
 */
#include "host/choice/game_available_list.h"

#include "engine/json/json.h"
#include "host/choice/host_codes.h"

namespace Quorbel {
namespace {

using Type = GameTypes;
using Topic = ResourceTypes;
using Key = ResourceKeyTypes;

// One row of the table. It holds codes instead of std::string objects, which lets the table be
// constexpr; the text is copied into strings only when a GameData is made. Rows are filled by
// position and the three members have the same type, so a row with topic and key swapped still
// compiles. Names such as HELICOPTER exist both as a topic and as a key, so check the prefix.
struct Offer {
    Code type, topic, key;
};

// Rows are passed on from top to bottom, and nothing sorts them or drops duplicates, so a row
// entered twice is offered twice. One type and topic may fill several rows that differ in the key:
// RUNA with Vehicle appears with DEFAULT, SHAPE and COLOR, which makes three offers. Use the
// host's codes, as the chooser compares them, not a family's resource word: Topic::Vehicle, not
// "car". The chooser does not read this table, so the two are kept in step by hand; MUSICTAP, for
// example, has a family there and no offer here.
constexpr Offer OFFERS[] = {
    {Type::TALKING, Topic::Gorvanti, Key::DEFAULT},
    {Type::TALKING, Topic::DINO, Key::DEFAULT},
    {Type::TALKING, Topic::Christmas, Key::DEFAULT},
    {Type::TALKING, Topic::Animal, Key::DEFAULT},
    {Type::TALKING, Topic::TOLLIVEX, Key::DEFAULT},
    {Type::RUNA, Topic::DINO, Key::DEFAULT},
    {Type::RUNA, Topic::Shapes, Key::DEFAULT},
    {Type::RUNA, Topic::Colors, Key::DEFAULT},
    {Type::RUNA, Topic::Christmas, Key::DEFAULT},
    {Type::RUNA, Topic::Vehicle, Key::DEFAULT},
    {Type::RUNA, Topic::TOLLIVEX, Key::DEFAULT},
    {Type::RUNA, Topic::Vehicle, Key::SHAPE},
    {Type::RUNA, Topic::Vehicle, Key::COLOR},
    {Type::RUNA, Topic::GINGERBREADMAN, Key::DEFAULT},
    {Type::RUNA, Topic::BEAR, Key::DEFAULT},
    {Type::TEETH, Topic::DINO, Key::DEFAULT},
    {Type::TEETH, Topic::Habit, Key::DEFAULT},
    {Type::TEETH, Topic::Gorvanti, Key::DEFAULT},
    {Type::TEETH, Topic::Insects, Key::DEFAULT},
    {Type::TEETH, Topic::Animal, Key::DEFAULT},
    {Type::TEETH, Topic::NUVADEL, Key::DEFAULT},
    {Type::FEED, Topic::DINO, Key::DEFAULT},
    {Type::DRIVE, Topic::Vehicle, Key::DEFAULT},
    {Type::IMMUNE, Topic::BODY, Key::DEFAULT},
    {Type::LUNG, Topic::BODY, Key::DEFAULT},
    {Type::LUNG, Topic::TOLLIVEX, Key::DEFAULT},
    {Type::LUNG, Topic::NUVADEL, Key::DEFAULT},
    {Type::FIRENEW, Topic::Vehicle, Key::DEFAULT},
    {Type::FIRENEW, Topic::Habit, Key::DEFAULT},
    {Type::BUBBLE, Topic::Colors, Key::DEFAULT},
    {Type::RUN_OBS, Topic::Gorvanti, Key::DEFAULT},
    {Type::RESINSHAKER, Topic::ALPHABET, Key::DEFAULT},
    {Type::GIANTTAP, Topic::ALPHABET, Key::DEFAULT},
    {Type::ARROW, Topic::ALPHABET, Key::DEFAULT},
    {Type::FLIPCARD, Topic::NUVADEL, Key::DEFAULT},
    {Type::TRACING, Topic::Gorvanti, Key::DEFAULT},
    {Type::TRACING, Topic::Habit, Key::FRUIT},
    {Type::COUNTING, Topic::Vehicle, Key::DEFAULT},
    {Type::COUNTING, Topic::Animal, Key::DEFAULT},
    {Type::PUZZLE, Topic::Gorvanti, Key::FINDING},
    {Type::PUZZLE, Topic::TOY, Key::DEFAULT},
    {Type::PUZZLE, Topic::Colors, Key::DEFAULT},
    {Type::PUZZLE, Topic::DINO, Key::TREX},
    {Type::PUZZLE, Topic::Animal, Key::DEFAULT},
    {Type::PUZZLE, Topic::HALLOWEEN, Key::DEFAULT},
    {Type::PUZZLE, Topic::MART, Key::DEFAULT},
    {Type::PUZZLE, Topic::HIDE_SEA, Key::DEFAULT},
    {Type::PUZZLE, Topic::HIDE_CHRISTMAS, Key::DEFAULT},
    {Type::PUZZLE, Topic::DINOSAUR, Key::DEFAULT},
    {Type::PUZZLE, Topic::HOSPITAL, Key::DEFAULT},
    {Type::PUZZLE, Topic::REEFKIN, Key::DEFAULT},
    {Type::PUZZLE, Topic::SPORTDAY, Key::DEFAULT},
    {Type::PUZZLE, Topic::VIOLIN, Key::DEFAULT},
    {Type::PUZZLE, Topic::OBJECT, Key::LION},
    {Type::PUZZLE, Topic::OBJECT, Key::ALLIGATOR},
    {Type::PUZZLE, Topic::OBJECT, Key::RABBIT},
    {Type::PUZZLE, Topic::OBJECT, Key::ELEPHANT},
    {Type::PUZZLE, Topic::OBJECT, Key::PENGUIN},
    {Type::PUZZLE, Topic::OBJECT, Key::BUS},
    {Type::PUZZLE, Topic::OBJECT, Key::HELICOPTER},
    {Type::PUZZLE, Topic::OBJECT, Key::POLICECAR},
    {Type::PUZZLE, Topic::OBJECT, Key::EXCAVATOR},
    {Type::PUZZLE, Topic::OBJECT, Key::FIRETRUCK},
    {Type::BAND, Topic::BODY, Key::DEFAULT},
    {Type::PULLING, Topic::VEGETABLE, Key::TURNIP},
    {Type::NAIL, Topic::PRINCESS, Key::DEFAULT},
    {Type::PUZZLEB, Topic::Vehicle, Key::PUMPKIN},
    {Type::DRIVING, Topic::FIRETRUCK, Key::DEFAULT},
    {Type::DRIVING, Topic::POLICECAR, Key::DEFAULT},
    {Type::DRIVING, Topic::AMBULANCE, Key::DEFAULT},
    {Type::DRIVING, Topic::EXCAVATOR, Key::DEFAULT},
    {Type::DRIVING, Topic::BULLDOZER, Key::DEFAULT},
    {Type::DRIVING, Topic::CAR, Key::DEFAULT},
    {Type::DRIVING, Topic::MAILTRUCK, Key::DEFAULT},
    {Type::DRIVING, Topic::GARBAGETRUCK, Key::DEFAULT},
    {Type::DRIVING, Topic::HELICOPTER, Key::DEFAULT},
    {Type::DRIVING, Topic::SCHOOLBUS, Key::DEFAULT},
    {Type::COLORING, Topic::Vehicle, Key::SCHOOLBUS},
    {Type::COLORING, Topic::POLICECAR, Key::POLICECAR},
    {Type::COLORING, Topic::SEDAN, Key::SEDAN},
    {Type::COLORING, Topic::AMBULANCE, Key::AMBULANCE},
    {Type::COLORING, Topic::BULLDOZER, Key::BULLDOZER},
    {Type::COLORING, Topic::EXCAVATOR, Key::EXCAVATOR},
    {Type::COLORING, Topic::FIRETRUCK, Key::FIRETRUCK},
    {Type::COLORING, Topic::MAILTRUCK, Key::MAILTRUCK},
    {Type::COLORING, Topic::HELICOPTER, Key::HELICOPTER},
    {Type::COLORING, Topic::GARBAGETRUCK, Key::GARBAGETRUCK},
    {Type::SHAKING, Topic::TREE, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::SHAPES_COLORS_DUCK, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::SHAPES_COLORS_FERRIS, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::BALLOON, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::ROLLERCOASTER, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::ICECREAM, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::MERRYGOROUND, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::BUMPERCAR, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::COTTONCANDY, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::FIREWORK, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::LIONCIRCUS, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::COOKIE, Key::DEFAULT},
    {Type::SHAPES_COLORS, Topic::VIKING, Key::DEFAULT},
    {Type::DINO_CA, Topic::DINO_FEEDPACHY, Key::DEFAULT},
    {Type::DINO, Topic::DINO_FEEDIGUANO, Key::DEFAULT},
    {Type::DINO, Topic::DINO_FEEDPTERANO, Key::DEFAULT},
    {Type::DINO, Topic::DINO_FEEDTREX, Key::DEFAULT},
    {Type::DINO, Topic::DINO_FEEDGALLI, Key::DEFAULT},
    {Type::DINO, Topic::DINO_DIGBRAKEANKLO, Key::DEFAULT},
    {Type::DINO, Topic::DINO_DIGBRAKEGALLI, Key::DEFAULT},
    {Type::DINO, Topic::DINO_DIGBRAKETRICERA, Key::DEFAULT},
    {Type::DINO, Topic::DINO_EGGSEEKMAIA, Key::DEFAULT},
    {Type::DINO, Topic::DINO_DIGBRAKESTEGO, Key::DEFAULT},
    {Type::DINO, Topic::DINO_DIGBRAKEPTERANO, Key::DEFAULT},
    {Type::DINO, Topic::DINO_DIGBRAKEARGENTINO, Key::DEFAULT},
    {Type::COOKIE, Topic::COOKIE_CUTTER, Key::DEFAULT},
    {Type::PRINCESS, Topic::PRINCESS_BRACELET, Key::DEFAULT},
    {Type::PRINCESS, Topic::FROGPRINCE, Key::DEFAULT},
    {Type::MOTORVALE, Topic::AMBULANCE, Key::WASH},
    {Type::MOTORVALE, Topic::BULLDOZER, Key::WASH},
    {Type::MOTORVALE, Topic::EXCAVATOR, Key::WASH},
    {Type::MOTORVALE, Topic::FIRETRUCK, Key::WASH},
    {Type::MOTORVALE, Topic::MAILTRUCK, Key::WASH},
    {Type::MOTORVALE, Topic::POLICECAR, Key::WASH},
    {Type::MOTORVALE, Topic::SCHOOLBUS, Key::WASH},
    {Type::MOTORVALE, Topic::HELICOPTER, Key::WASH},
    {Type::MOTORVALE, Topic::GARBAGETRUCK, Key::WASH},
    {Type::MOTORVALE, Topic::CAR, Key::WASH},
    {Type::MOTORVALE, Topic::POLICECAR, Key::CATCH},
    {Type::MOTORVALE, Topic::GAME, Key::BULLDOZER},
    {Type::MOTORVALE, Topic::GAME, Key::GARBAGETRUCK},
    {Type::MOTORVALE, Topic::GAME, Key::PATHFINDER},
    {Type::MOTORVALE, Topic::QUIZ, Key::POLICECAR},
    {Type::MOTORVALE, Topic::QUIZ, Key::CAR},
    {Type::MOTORVALE, Topic::QUIZ, Key::HELICOPTER},
    {Type::MOTORVALE, Topic::QUIZ, Key::AMBULANCE},
    {Type::MOTORVALE, Topic::QUIZ, Key::BULLDOZER},
    {Type::MOTORVALE, Topic::QUIZ, Key::SCHOOLBUS},
    {Type::CLAWMACHINE, Topic::ENGLISH, Key::DEFAULT},
    {Type::DESSERT, Topic::ICECREAM, Key::CONE},
    {Type::DESSERT, Topic::CUP, Key::CUP},
    {Type::DESSERT, Topic::JUICE, Key::DEFAULT},
    {Type::DESSERT, Topic::CUPCAKE, Key::DEFAULT},
    {Type::TACOSANDWICH, Topic::SANDWICH, Key::DEFAULT},
    {Type::TACOSANDWICH, Topic::TACO, Key::DEFAULT},
    {Type::PIZZA, Topic::RUN, Key::DEFAULT},
    {Type::PIZZA, Topic::PIZZA, Key::DEFAULT},
    {Type::PIZZA, Topic::PASTA, Key::DEFAULT},
    {Type::MAKEOVER, Topic::TREX, Key::DEFAULT},
    {Type::MAKEOVER, Topic::TREX, Key::AFTER},
    {Type::MAKEOVER, Topic::TAMSEL, Key::DEFAULT},
    {Type::MAKEOVER, Topic::YUSKO, Key::DEFAULT},
    {Type::NUVADEL, Topic::COSTUME, Key::COSTUME},
    {Type::NUVADEL, Topic::TREE, Key::CHRISTMASTREE},
    {Type::NUVADEL, Topic::PINATA, Key::PINATA},
    {Type::NUVADEL, Topic::BALLOON, Key::BALLOON},
    {Type::TOYCAR, Topic::RUN, Key::DEFAULT},
    {Type::TOYCAR, Topic::BRIDGE, Key::WOOD},
    {Type::TOYCAR, Topic::BRIDGE, Key::BLOCK},
    {Type::TOYCAR, Topic::WASH, Key::DEFAULT},
    {Type::TOYCAR, Topic::BRIDGE, Key::JUNGLE},
    {Type::GACHA, Topic::ENGLISH, Key::DEFAULT},
    {Type::TUFFIN, Topic::TREAT, Key::DEFAULT},
    {Type::CODING, Topic::Gorvanti, Key::DEFAULT},
    {Type::HOSPITAL, Topic::TURTLE, Key::DEFAULT},
    {Type::HOSPITAL, Topic::THIRDMONKEY, Key::DEFAULT},
    {Type::TRASH, Topic::RECYCLING, Key::DEFAULT},
};

}

// Builds a new list on each call, one GameData for a row of the table and in the same order. The
// caller owns the result and can add or remove entries without changing what a later call returns.
List<GameData> GameAvailableList::setupGameDataList() {
    List<GameData> games;
    // The conversions to std::string are spelled out so that a GameData is given strings and not
    // views of the table. The argument order is type, topic, key, the same as in Offer.
    for (const Offer& offer : OFFERS)
        games.Add(GameData(std::string(offer.type), std::string(offer.topic), std::string(offer.key)));
    return games;
}

// The two texts are joined without a separator, so the result as a whole is not one JSON document
// and a reader has to take it as two objects in a row. An empty list is accepted: the first object
// then has an empty "target" array, and the second is the same as for a full list.
std::string GameAvailableList::MakeVantorInfo(const List<GameData>& games) {
    // ToList returns a reference to the wrapper's own member, so the wrapper has to live as long
    // as the loop. That is why it is a named variable: called on a temporary in the loop header,
    // ToList could leave the loop with a dangling reference.
    const Serialization<GameData> wrapper{games};
    // Starts as an explicit array, so that "target" is an array even when the loop adds nothing.
    Json target = Json::Array();
    for (const GameData& game : wrapper.ToList()) {
        // The accessors return optionals. An absent field still gets its name written, so the
        // entries have the same three names and a reader need not test whether one is there. The
        // names are part of the format that the reader of this text relies on, so renaming a
        // getter must not change them.
        target.Add(Json::Object()
                       .Set("gameType", game.GameType().value_or(""))
                       .Set("gameTopic", game.GameTopic().value_or(""))
                       .Set("gameResourceKey", game.GameResourceKey().value_or("")));
    }
    // Both values are fixed defaults, "0.0.6" and "16". The second is not counted from the list:
    // adding a row to OFFERS leaves it as it is. They are strings, so "game_num" is written as
    // quoted text and not as a JSON number.
    const VantorInfo info;
    // The order is fixed: the list comes first, the version object after it. Swapping the two
    // would change what a reader that goes by position gets.
    return Json::Object().Set("target", target).Dump() +
           Json::Object().Set("version", info.version).Set("game_num", info.game_num).Dump();
}

}
