/*
 * Translates the host's type, key and topic codes by exact, case-sensitive comparison with
 * constants. A type is replaced by the word in its row, a key is kept, lowered or replaced by
 * "default", and a topic passes through with one exception. The three functions share no changing
 * state, so they can be called in any order.
 */
#include "host/choice/type_converter.h"

#include <algorithm>
#include <cctype>

namespace Quorbel {
namespace {

using Key = ResourceKeyTypes;

// The first matching row wins. Several codes may share a word, as MYBODY and MYBODY_CA both give
// "mybody", so a code cannot be recovered from its word.
constexpr std::pair<Code, Code> INTERNAL_TYPES[] = {
    {GameTypes::TALKING, "talking"},
    {GameTypes::RUNA, "running"},
    {GameTypes::BUBBLE, "bubbletap"},
    {GameTypes::TEETH, "teeth"},
    {GameTypes::TRACING, "lettering"},
    {GameTypes::COUNTING, "counting"},
    {GameTypes::FIRE, "fire"},
    {GameTypes::DIGGING, "digging"},
    {GameTypes::SLOT, "slot"},
    {GameTypes::EXCAVATOR, "excavator"},
    {GameTypes::MUSICTAP, "musictap"},
    {GameTypes::FLIPCARD, "flipcard"},
    {GameTypes::COLORLAB, "colorlaboratory"},
    {GameTypes::IMMUNE, "immune"},
    {GameTypes::LUNG, "lung"},
    {GameTypes::FIRENEW, "firenew"},
    {GameTypes::RESINSHAKER, "resinshaker"},
    {GameTypes::GIANTTAP, "gianttap"},
    {GameTypes::ARROW, "arrow"},
    {GameTypes::PUZZLE, "puzzle"},
    {GameTypes::BAND, "band"},
    {GameTypes::PULLING, "pulling"},
    {GameTypes::NAIL, "nail"},
    {GameTypes::PUZZLEB, "puzzleb"},
    {GameTypes::DRIVING, "driving"},
    {GameTypes::COLORING, "coloring"},
    {GameTypes::SHAKING, "shaking"},
    {GameTypes::MYBODY, "mybody"},
    {GameTypes::MYBODY_CA, "mybody"},
    {GameTypes::DINO, "dino"},
    {GameTypes::DINO_CA, "dino"},
    {GameTypes::SHAPES_COLORS, "shapes_colors"},
    {GameTypes::COOKIE, "cookie"},
    {GameTypes::PRINCESS, "princess"},
    {GameTypes::MOTORVALE, "motorvale"},
    {GameTypes::CLAWMACHINE, "clawmachine"},
    {GameTypes::MAKEOVER, "makeover"},
    {GameTypes::NUVADEL, "nuvadel"},
    {GameTypes::DESSERT, "dessert"},
    {GameTypes::PIZZA, "pizza"},
    {GameTypes::TACOSANDWICH, "tacosandwich"},
    {GameTypes::TOYCAR, "toycar"},
    {GameTypes::GACHA, "gacha"},
    {GameTypes::TUFFIN, "tuffin"},
    {GameTypes::CODING, "coding"},
    {GameTypes::HOSPITAL, "hospital"},
    {GameTypes::TRASH, "trash"},
    {GameTypes::RUN_OBS, "obsrun"},
};

// A key in neither this list nor UNCHANGED_KEYS turns into "default", so a new key must be entered
// in one of the two to get through.
constexpr Code LOWERED_KEYS[] = {
    Key::CITY,       Key::SCHOOLBUS,  Key::TREX,          Key::PACHY,     Key::GROUP01,   Key::GROUP02,
    Key::EXCAVATOR,  Key::SHAPE,      Key::COLOR,         Key::FRUIT,     Key::FINDING,   Key::TURNIP,
    Key::PUMPKIN,    Key::SEDAN,      Key::AMBULANCE,     Key::BULLDOZER, Key::FIRETRUCK, Key::GARBAGETRUCK,
    Key::HELICOPTER, Key::MAILTRUCK,  Key::POLICECAR,     Key::WASH,      Key::CATCH,     Key::LION,
    Key::ALLIGATOR,  Key::RABBIT,     Key::ELEPHANT,      Key::PENGUIN,   Key::BUS,       Key::CUP,
    Key::CONE,       Key::COSTUME,    Key::CHRISTMASTREE, Key::PINATA,    Key::BALLOON,   Key::BLOCK,
    Key::WOOD,       Key::PATHFINDER, Key::CAR,           Key::JUNGLE,    Key::AFTER};

constexpr Code UNCHANGED_KEYS[] = {
    Key::PIECESEA,     Key::PIECEDINO,    Key::PIECEANIMAL,          Key::PIECEINSECT,
    Key::PIECECLOTHES, Key::PIECEVEHICLE, ALPHABETKEYTypes::CAPITAL, ALPHABETKEYTypes::LOWER};

}

std::string TypeConverter::ChangeGameType(Code type) {
    for (const auto& [code, internal] : INTERNAL_TYPES)
        if (code == type)
            return std::string(internal);
    return "test";
}

std::string TypeConverter::ChangeResoureKeyType(Code key) {
    std::string converted(key);
    // Tested before LOWERED_KEYS, so a key entered in both lists would keep its spelling.
    if (std::ranges::count(UNCHANGED_KEYS, key) > 0)
        return converted;
    if (std::ranges::count(LOWERED_KEYS, key) == 0)
        return "default";
    // Only keys from LOWERED_KEYS get this far. std::tolower returns an int, hence the cast back
    // to char.
    for (char& letter : converted)
        letter = static_cast<char>(std::tolower(letter));
    return converted;
}

// Only Gorvanti changes, to BUBBLE_SHARK. Unlike types and keys, topics have no fallback word: an
// unknown one comes back as it was.
std::string TypeConverter::ChangeTopicType(Code topic) {
    return std::string(topic == ResourceTypes::Gorvanti ? ResourceTypes::BUBBLE_SHARK : topic);
}

}
