#pragma once

#include <optional>
#include <string_view>

// clang-format off
#define QUORBEL_GAME_INFOS(ENTRY) \
    ENTRY(Lettering) ENTRY(TalkingGVT) ENTRY(TalkingDino) \
    ENTRY(TalkingAnimal) ENTRY(TalkingTollo) ENTRY(TalkingXmas) \
    ENTRY(RunningDino) ENTRY(RunningShape) ENTRY(RunningColor) \
    ENTRY(RunningPirrup) ENTRY(RunningXmas) ENTRY(RunningCar) \
    ENTRY(TeethAnimal) ENTRY(TeethGVT) ENTRY(TeethDino) \
    ENTRY(TeethHabit) ENTRY(TeethInsect) ENTRY(BubbleShark) \
    ENTRY(BubbleAlphabet) ENTRY(BubbleBug) ENTRY(BubbleXMas) \
    ENTRY(BubbleHabit) ENTRY(LetteringAlphabetUpper) ENTRY(LetteringAlphabetLower) \
    ENTRY(LetteringNumber) ENTRY(LetteringAnimal) ENTRY(LetteringShape) \
    ENTRY(ETC01) ENTRY(ETC02) ENTRY(ETC03) \
    ENTRY(DigDino01) ENTRY(DigDino02) ENTRY(SlotDino01) \
    ENTRY(SlotDino02) ENTRY(MusicTapAnimal) ENTRY(MusicTapColor) \
    ENTRY(MusicTapAnimal2) ENTRY(MusicSeason) ENTRY(FlipCardHabit) \
    ENTRY(FlipCardNumber) ENTRY(FlipCardSeason) ENTRY(FlipCardTollivex) \
    ENTRY(ColorLaboratory) ENTRY(PushPopAlphabet) ENTRY(PushPopNumber) \
    ENTRY(PushPopShape) ENTRY(FeedDino01) ENTRY(FeedDino02) \
    ENTRY(DriveCar01) ENTRY(DriveCar02) ENTRY(Immune) \
    ENTRY(Lung) ENTRY(LungTollivex) ENTRY(LungNuvadel) \
    ENTRY(FireNewForest) ENTRY(FireNewHabit) ENTRY(BubbleRode) \
    ENTRY(ObsRunGVT) ENTRY(ResinShakerAlphabet) ENTRY(GiantTapAlphabet) \
    ENTRY(ArrowAlphabet) ENTRY(FlipCardNuvadel) ENTRY(LetteringGVT) \
    ENTRY(RunningCarShape) ENTRY(RunningCarColor) ENTRY(LetteringHabitFruit) \
    ENTRY(CountingVehicleDefault) ENTRY(PuzzleGVTFinding) ENTRY(PuzzleToyDefault) \
    ENTRY(BandBodyDefault) ENTRY(NailsGame) ENTRY(PumpkinCarriage) \
    ENTRY(TheGingerbreadMan) ENTRY(PullingRadish) ENTRY(ColorPuzzle) \
    ENTRY(RunningShark) ENTRY(FiretruckRescue) ENTRY(FirehelicopterRescue) \
    ENTRY(PuzzleSEA) ENTRY(PuzzleChristmas) ENTRY(DrivingFireTruck) \
    ENTRY(DrivingPoliceCar) ENTRY(DrivingAmblance) ENTRY(PuzzleDinoTrex) \
    ENTRY(ColoringCarSchoolBus) ENTRY(CountingAnimal) ENTRY(ShakingTree) \
    ENTRY(NormalPuzzle_Sand) ENTRY(NormalPuzzle_Cleaning) ENTRY(NormalPuzzle_Wash) \
    ENTRY(NormalPuzzle_Birthday) ENTRY(NormalPuzzle_Cake) ENTRY(RunningBear) \
    ENTRY(PIECE_PUZZLE_GAME_SEA) ENTRY(PIECE_PUZZLE_GAME_DINO) ENTRY(PIECE_PUZZLE_GAME_ANIMAL) \
    ENTRY(PIECE_PUZZLE_GAME_VEHICLE) ENTRY(PIECE_PUZZLE_GAME_INSECT) ENTRY(PIECE_PUZZLE_GAME_CLOTHES) \
    ENTRY(Mybody_Circle) ENTRY(Mybody_Digestion) ENTRY(Mybody_Heartrun) \
    ENTRY(Mybody_Eatfood) ENTRY(Mybody_BrainMaze) ENTRY(Mybody_SkeletonPuzzle) \
    ENTRY(Dino_Egg_Seek) ENTRY(Dino_Teeth) ENTRY(Dino_Eating) \
    ENTRY(ShapesColors_Duck) ENTRY(ShapesColors_FerrisWheel) ENTRY(ShapesColors_Balloon) \
    ENTRY(ShapesColors_RollerCoaster) ENTRY(ShapesColors_IceCream) ENTRY(ShapesColors_MerryGoRound) \
    ENTRY(ShapesColors_BumperCar) ENTRY(ShapesColors_CottonCandy) ENTRY(ShapesColors_Firework) \
    ENTRY(ShapesColors_LionCircus) ENTRY(ShapesColors_Viking) ENTRY(ShapesColors_Cookie) \
    ENTRY(Dino_Feed_Iguano) ENTRY(Dino_Feed_Pachy) ENTRY(Dino_Feed_Pterano) \
    ENTRY(Dino_Feed_Trex) ENTRY(Dino_Feed_Galli) ENTRY(Dino_DigBrake_Ankylo) \
    ENTRY(Dino_DigBrake_Galli) ENTRY(Dino_DigBrake_Tricera) ENTRY(Dino_Egg_Seek_Maia) \
    ENTRY(Motorvale_Car_FireTruckWash) ENTRY(Motorvale_Car_HelicopterWash) ENTRY(Motorvale_Car_MailTruckWash) \
    ENTRY(Motorvale_Car_ExcavatorWash) ENTRY(Motorvale_Car_GarbageTruckWash) ENTRY(Motorvale_Car_SchoolBusWash) \
    ENTRY(Motorvale_Car_CarWash) ENTRY(Motorvale_Car_AmbulanceWash) ENTRY(Motorvale_Car_BulldozerWash) \
    ENTRY(Motorvale_Car_PoliceCarWash) ENTRY(Motorvale_Police_CatchThief) ENTRY(Motorvale_ColoringCarSedan) \
    ENTRY(Motorvale_ColoringCarHelicopter) ENTRY(Motorvale_ColoringCarExcavator) ENTRY(Motorvale_ColoringCarAmbulance) \
    ENTRY(Motorvale_ColoringCarBulldozer) ENTRY(Motorvale_ColoringCarPoliceCar) ENTRY(Motorvale_ColoringCarFiretruck) \
    ENTRY(Motorvale_ColoringCarGarbagecar) ENTRY(Motorvale_ColoringCarMailtruck) ENTRY(Dino_DigBrake_Pterano) \
    ENTRY(Dino_DigBrake_Stego) ENTRY(Dino_DigBrake_Argentino) ENTRY(Cookie_Cutter) \
    ENTRY(Princess_Bracelet) ENTRY(Princess_FrogPrince) ENTRY(Toycar_Run) \
    ENTRY(Silhouette_Puzzle_Animal) ENTRY(Silhouette_Puzzle_Halloween) ENTRY(Silhouette_Puzzle_Mart) \
    ENTRY(Silhouette_Puzzle_Sea) ENTRY(Silhouette_Puzzle_Christmas) ENTRY(PUZZLE_Matching_Dinosaur) \
    ENTRY(PUZZLE_Matching_Hospital) ENTRY(PUZZLE_Matching_Reefkin) ENTRY(PUZZLE_Matching_SportsDay) \
    ENTRY(PUZZLE_Matching_Violin) ENTRY(Puzzle_Obj_Lion) ENTRY(Puzzle_Obj_Alligator) \
    ENTRY(Puzzle_Obj_Rabbit) ENTRY(Puzzle_Obj_Elephant) ENTRY(Puzzle_Obj_Penguin) \
    ENTRY(Puzzle_Obj_Bus) ENTRY(Puzzle_Obj_Helicopter) ENTRY(Puzzle_Obj_PoliceCar) \
    ENTRY(Puzzle_Obj_Excavator) ENTRY(Puzzle_Obj_FireTruck) ENTRY(Taco_Sandwich) \
    ENTRY(Makeover_Trex) ENTRY(Pizza_Running) ENTRY(Nuvadel_B_ChristmasTree) \
    ENTRY(Nuvadel_B_Costume) ENTRY(Dessert_iceCream_Cone) ENTRY(Dessert_iceCream_Cup) \
    ENTRY(ClawMachine_English) ENTRY(Dessert_Juice) ENTRY(Dessert_CupCake) \
    ENTRY(Nuvadel_B_Pinata) ENTRY(Nuvadel_B_Balloon) ENTRY(Toycar_Bridge_Block) \
    ENTRY(Toycar_Bridge_Wood) ENTRY(Gacha_English) ENTRY(DrivingSchoolBus) \
    ENTRY(DrivingCar) ENTRY(DrivingMailTruck) ENTRY(DrivingGarbageTruck) \
    ENTRY(DrivingBulldozer) ENTRY(DrivingExcavator) ENTRY(DrivingHelicopter) \
    ENTRY(Motorvale_Quiz_Helicopter) ENTRY(Motorvale_Quiz_Police) ENTRY(Motorvale_Quiz_Bulldozer) \
    ENTRY(Motorvale_Quiz_Ambulance) ENTRY(Motorvale_Quiz_Car) ENTRY(Motorvale_Quiz_SchoolBus) \
    ENTRY(Motorvale_Game_Bulldozer) ENTRY(Motorvale_Game_GarbageTruck) ENTRY(Motorvale_Game_Pathfinder) \
    ENTRY(Toycar_Wash) ENTRY(Toycar_Bridge_Jungle) ENTRY(TeethQVX) \
    ENTRY(Makeover_Yusko) ENTRY(Makeover_Tamsel) ENTRY(Makeover_BrumboSolon) \
    ENTRY(TheCatTuffin_Treat) ENTRY(Pizza_MakePizza) ENTRY(Pizza_MakePasta) \
    ENTRY(Coding_GVT) ENTRY(Taco_MakeTaco) ENTRY(Hospital_Turtle) \
    ENTRY(Recycling_Trash) ENTRY(Hospital_ThirdMonkey)
// clang-format on

namespace Quorbel {

/// Every game variant that the developer launcher can start. Content stores the numbers: only append.
enum class GameInfos {
#define QUORBEL_ENUMERATOR(name) name,
    QUORBEL_GAME_INFOS(QUORBEL_ENUMERATOR)
#undef QUORBEL_ENUMERATOR
};

constexpr int GAME_INFOS_COUNT = static_cast<int>(GameInfos::Hospital_ThirdMonkey) + 1;

/// The enumerator's own name, such as "Toycar_Run".
std::string_view NameOf(GameInfos game);
std::optional<GameInfos> FindGameInfo(std::string_view name);

}
