/*
 * A request's type is looked up in a constant table whose rows hold a function that builds the
 * matching family. The built family then writes the run settings. Type and key are converted
 * inside those functions, after the lookup, so the table compares the host's own codes. Some
 * constructors change static labels or write settings, so building a family is more than making an
 * object, and the order of the steps counts.
 */
#include "host/choice/game_chooser.h"

#include "host/choice/families_creatures.h"
#include "host/choice/families_making.h"
#include "host/choice/families_play.h"
#include "host/choice/families_vehicles.h"
#include "host/choice/puzzle_game.h"
#include "host/choice/type_converter.h"

namespace Quorbel {
namespace {

// Converts type and key but passes the topic on unchanged, because a family's TOPICS table is
// matched against the host's topic codes.
template <class Family>
WorkingGame Build(Code type, Code topic, Code key) {
    return {
        std::make_unique<Family>(TypeConverter::ChangeGameType(type), topic, TypeConverter::ChangeResoureKeyType(key))};
}

// The third parameter is ignored; it is there so that the function fits the pointer type in
// Choice.
template <class Family>
WorkingGame BuildWithoutKey(Code type, Code topic, Code) {
    return {std::make_unique<Family>(TypeConverter::ChangeGameType(type), topic)};
}

// Differs from the other builders in converting the topic as well, so BubbleGame's table sees
// converted words.
WorkingGame BuildBubbleGame(Code type, Code topic, Code key) {
    return BuildWithoutKey<BubbleGame>(type, TypeConverter::ChangeTopicType(topic), key);
}

struct Choice {
    Code type;
    WorkingGame (*build)(Code type, Code topic, Code key);
};

// A type should stand in one row only. Two types may share a family, as DINO and DINO_CA do.
constexpr Choice CHOICES[] = {
    {GameTypes::TALKING, BuildWithoutKey<TalkingGame>},
    {GameTypes::RUNA, Build<RunningGame>},
    {GameTypes::BUBBLE, BuildBubbleGame},
    {GameTypes::TEETH, BuildWithoutKey<TeethGame>},
    {GameTypes::TRACING, Build<TracingGame>},
    {GameTypes::COUNTING, Build<CountingGame>},
    {GameTypes::FIRE, Build<FireGame>},
    {GameTypes::DIGGING, Build<DiggingGame>},
    {GameTypes::SLOT, Build<SlotGame>},
    {GameTypes::EXCAVATOR, Build<ExcavatorGame>},
    {GameTypes::MUSICTAP, Build<MusicTapGame>},
    {GameTypes::FLIPCARD, Build<FlipCardGame>},
    {GameTypes::COLORLAB, Build<ColorLabGame>},
    {GameTypes::IMMUNE, Build<ImmuneGame>},
    {GameTypes::LUNG, Build<LungGame>},
    {GameTypes::FIRENEW, Build<FireNewGame>},
    {GameTypes::RESINSHAKER, Build<ResinShakerGame>},
    {GameTypes::GIANTTAP, Build<GiantTapGame>},
    {GameTypes::ARROW, Build<ArrowGame>},
    {GameTypes::PUZZLE, Build<PuzzleGame>},
    {GameTypes::BAND, Build<BandGame>},
    {GameTypes::PULLING, Build<PullingGame>},
    {GameTypes::NAIL, Build<NailGame>},
    {GameTypes::PUZZLEB, Build<PuzzleBGame>},
    {GameTypes::DRIVING, Build<DrivingGame>},
    {GameTypes::COLORING, Build<ColoringGame>},
    {GameTypes::SHAKING, Build<ShakingGame>},
    {GameTypes::MYBODY, Build<MybodyGame>},
    {GameTypes::MYBODY_CA, Build<MybodyGame>},
    {GameTypes::DINO, Build<DinoGame>},
    {GameTypes::DINO_CA, Build<DinoGame>},
    {GameTypes::SHAPES_COLORS, Build<ShapesColorsGame>},
    {GameTypes::COOKIE, Build<CookieGame>},
    {GameTypes::PRINCESS, Build<PrincessGame>},
    {GameTypes::MOTORVALE, Build<MotorValeGame>},
    {GameTypes::CLAWMACHINE, Build<ClawMachineGame>},
    {GameTypes::MAKEOVER, Build<MakeoverGame>},
    {GameTypes::NUVADEL, Build<NuvadelGame>},
    {GameTypes::DESSERT, Build<DessertGame>},
    {GameTypes::PIZZA, Build<PizzaAppGame>},
    {GameTypes::TACOSANDWICH, Build<TacoSandwichGame>},
    {GameTypes::TOYCAR, Build<ToycarGame>},
    {GameTypes::GACHA, Build<GachaGame>},
    {GameTypes::TUFFIN, Build<TheCatTuffinGame>},
    {GameTypes::CODING, Build<CodingGame>},
    {GameTypes::HOSPITAL, Build<HospitalGame>},
    {GameTypes::TRASH, Build<TrashGame>},
};

}

void GameChooser::SetupForGame(Code type, Code topic, Code gameResourceKey) {
    // Built for every request: its topic mapping can move the running family's stored label.
    WorkingGame game{std::make_unique<RunningGame>(type, topic)};
    // The loop does not stop at a match: with two rows for one type both families would be built
    // and the later one kept. The assignment replaces the running game made above, which stays in
    // place if nothing matches.
    for (const Choice& choice : CHOICES)
        if (choice.type == type)
            game = choice.build(type, topic, gameResourceKey);
    game.SetupAdressableLabel();
    // Also set after the fallback, so true means that a request was handled, not that its type was
    // found.
    completedBasicGame = true;
}

}
