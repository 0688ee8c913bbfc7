#include "host/launcher/run_game_setting_helper.h"

#include "framework/game/run_game_setting.h"
#include "host/choice/game_setting_helper.h"
#include "host/choice/puzzle_tables.h"

#include <span>

namespace Quorbel {
namespace {

using Game = GameInfos;

/// The field is not written: it keeps what the previous launch left.
constexpr std::nullopt_t KEEP = std::nullopt;

struct Row {
    Game game;
    std::string_view type, label, topic;
    std::optional<std::string_view> key;
    int index = 1;
    std::optional<int> loadWay = FROM_PACKAGES;
};

/// An entry of a puzzle whose variants differ in the resource key alone.
template <class Key>
struct Variant {
    Game game;
    Key key;
};

constexpr Row GAMES[] = {
    {Game::TalkingGVT, "talking", "lb_talking", "gvt", KEEP},
    {Game::TalkingDino, "talking", "lb_talking", "dino", KEEP},
    {Game::TalkingAnimal, "talking", "lb_talking", "animal", KEEP},
    {Game::TalkingTollo, "talking", "lb_talking", "tollivex", KEEP},
    {Game::TalkingXmas, "talking", "lb_talking", "xmas", KEEP},
    {Game::RunningDino, "running", "lb_running", "dino", KEEP},
    {Game::RunningShape, "running", "lb_running", "shape", KEEP},
    {Game::RunningColor, "running", "lb_running", "color", KEEP},
    {Game::RunningPirrup, "running", "lb_running", "pirrup", KEEP},
    {Game::RunningXmas, "running", "lb_running", "xmas", KEEP},
    {Game::RunningCar, "running", "lb_running", "car", KEEP},
    {Game::RunningCarShape, "running", "lb_running_b", "car", "shape"},
    {Game::RunningCarColor, "running", "lb_running_b", "car", "color"},
    {Game::TheGingerbreadMan, "running", "lb_running_gingerbreadman", "gingerbreadman", "default"},
    {Game::RunningShark, "running", "running_shark_1", "shark", "default"},
    {Game::RunningBear, "running", "lb_running_bear", "bear", "default"},
    {Game::TeethAnimal, "teeth", "lb_teeth", "animal", KEEP},
    {Game::TeethGVT, "teeth", "lb_teeth", "gvt", KEEP},
    {Game::TeethDino, "teeth", "lb_teeth", "dino", KEEP},
    {Game::TeethHabit, "teeth", "lb_teeth", "habit", KEEP},
    {Game::TeethInsect, "teeth", "lb_teeth", "insect", KEEP},
    {Game::TeethQVX, "teeth", "lb_teeth_qvx", "qvx", KEEP},
    {Game::BubbleShark, "bubbletap", "lb_shark", "shark", KEEP},
    {Game::BubbleAlphabet, "bubbletap", "lb_bubble", "alphabet", KEEP},
    {Game::BubbleBug, "bubbletap", "lb_bubble", "bug", KEEP},
    {Game::BubbleXMas, "bubbletap", "lb_bubble", "xmas", KEEP},
    {Game::BubbleHabit, "bubbletap", "lb_habit", "habit", KEEP},
    {Game::BubbleRode, "bubbletap", "lb_rode", "colors", "default"},
    {Game::LetteringAlphabetUpper, "lettering", "lb_lettering", "alphabetupper", KEEP},
    {Game::LetteringAlphabetLower, "lettering", "lb_lettering", "alphabetlower", KEEP},
    {Game::LetteringNumber, "lettering", "lb_lettering", "number", KEEP},
    {Game::LetteringAnimal, "lettering", "lb_lettering", "paint", KEEP},
    {Game::LetteringShape, "lettering", "lb_lettering", "shape", KEEP},
    {Game::LetteringGVT, "lettering", "lb_lettering_gvt", "gvt", "default"},
    {Game::LetteringHabitFruit, "lettering", "lb_lettering_habit", "habit", "fruit"},
    {Game::ETC01, "fire", "lb_fire", "car", "city"},
    {Game::FiretruckRescue, "fire", "lb_firetruck", "firetruck", "default"},
    {Game::FirehelicopterRescue, "fire", "lb_firehelicopter", "helicopter", "default"},
    {Game::ETC02, "counting", "lb_counting", "car", "schoolbus"},
    {Game::CountingVehicleDefault, "counting", "lb_counting_1600", "car", "default"},
    {Game::CountingAnimal, "counting", "lb_counting_zoo", "animal", "default"},
    {Game::ETC03, "excavator", "lb_excavator", "car", "excavator"},
    {Game::DigDino01, "digging", "lb_digging", "dino", "trex"},
    {Game::DigDino02, "digging", "lb_digging", "dino", "pachy"},
    {Game::SlotDino01, "slot", "lb_slot", "dino", "group02"},
    {Game::SlotDino02, "slot", "lb_slot", "dino", "group01", 2},
    {Game::MusicTapAnimal, "musictap", "lb_musictap", "animal", "group01"},
    {Game::MusicTapColor, "musictap", "lb_musictap", "color", "default"},
    {Game::MusicTapAnimal2, "musictap", "lb_musictap", "animal", "group02", 2},
    {Game::MusicSeason, "musictap", "lb_musictap", "halloween", "default"},
    {Game::FlipCardHabit, "flipcard", "lb_flipcard", "habit", "default"},
    {Game::FlipCardNumber, "flipcard", "lb_flipcard", "number", "default"},
    {Game::FlipCardSeason, "flipcard", "lb_flipcard", "toy", "default"},
    {Game::FlipCardTollivex, "flipcard", "lb_flipcard", "color", "default"},
    {Game::FlipCardNuvadel, "flipcard", "lb_flipcard", "nuvadel", "default"},
    {Game::ColorLaboratory, "colorlaboratory", "lb_colorlaboratory", "tollivex", "default"},
    {Game::FeedDino01, "feed", "lb_feed", "dino", "trex"},
    {Game::FeedDino02, "feed", "lb_feed", "dino", "pachy"},
    {Game::DriveCar01, "drive", "lb_drive", "vehicle", "police"},
    {Game::DriveCar02, "drive", "lb_drive", "vehicle", "ambulance"},
    {Game::Immune, "immune", "lb_immune", "body", "default"},
    {Game::Lung, "lung", "lb_lung", "body", "default"},
    {Game::LungTollivex, "lung", "lb_lung", "tollivex", "default"},
    {Game::LungNuvadel, "lung", "lb_lung", "nuvadel", "default"},
    {Game::FireNewForest, "firenew", "lb_firenew", "vehicle", "default"},
    {Game::FireNewHabit, "firenew", "lb_firenew", "habit", "default"},
    {Game::ObsRunGVT, "obsrun", "lb_obsrun", "gvt", "default"},
    {Game::ResinShakerAlphabet, "resinshaker", "lb_resinshaker", "alphabet", "default"},
    {Game::GiantTapAlphabet, "gianttap", "lb_gianttap", "alphabet", "default"},
    {Game::ArrowAlphabet, "arrow", "lb_arrow", "alphabet", "default"},
    {Game::PuzzleGVTFinding, "puzzle", "lb_puzzle_findingroad", "gvt", "finding"},
    {Game::PuzzleToyDefault, "puzzle", "lb_puzzle_hidenseek", "toy", "default"},
    {Game::ColorPuzzle, "puzzle", "lb_puzzle_color", "colors", "default"},
    {Game::PuzzleDinoTrex, "puzzle", "lb_puzzle_dino", "dino", "trex"},
    {Game::PuzzleSEA, "puzzle", "lb_puzzle_color", "sea", "default", 9},
    {Game::PuzzleChristmas, "puzzle", "lb_puzzle_color", "christmas", "default", 7},
    {Game::Silhouette_Puzzle_Animal, "puzzle", "lb_puzzle_animal", "animal", "default"},
    {Game::Silhouette_Puzzle_Halloween, "puzzle", "lb_puzzle_halloween", "halloween", "default"},
    {Game::Silhouette_Puzzle_Mart, "puzzle", "lb_puzzle_mart", "mart", "default"},
    {Game::Silhouette_Puzzle_Sea, "puzzle", "lb_puzzle_sea", "sea", "default"},
    {Game::Silhouette_Puzzle_Christmas, "puzzle", "lb_puzzle_christmas", "christmas", "default"},
    {Game::PUZZLE_Matching_Dinosaur, "puzzle", "lb_puzzle_color", "dinosaur", "default", 3},
    {Game::PUZZLE_Matching_Hospital, "puzzle", "lb_puzzle_color", "hospital", "default", 4},
    {Game::PUZZLE_Matching_Reefkin, "puzzle", "lb_puzzle_color", "reefkin", "default", 2},
    {Game::PUZZLE_Matching_SportsDay, "puzzle", "lb_puzzle_color", "sportsday", "default", 10},
    {Game::PUZZLE_Matching_Violin, "puzzle", "lb_puzzle_color", "violin", "default", 8},
    {Game::BandBodyDefault, "band", "lb_band", "body", "default"},
    {Game::NailsGame, "nail", "lb_nail_princess", "princess", "default"},
    {Game::PumpkinCarriage, "puzzleb", "lb_puzzle_pumpkin", "vehicle", "pumpkin"},
    {Game::PullingRadish, "pulling", "lb_pulling", "vegetable", "turnip"},
    {Game::DrivingFireTruck, "driving", "lb_driving", "firetruck", "default", 1, FROM_BUILT_IN},
    {Game::DrivingPoliceCar, "driving", "lb_driving_pre", "policecar", KEEP},
    {Game::DrivingAmblance, "driving", "lb_driving_pre", "ambulance", KEEP},
    {Game::DrivingSchoolBus, "driving", "lb_driving_pre", "schoolbus", KEEP},
    {Game::DrivingCar, "driving", "lb_driving_pre", "car", KEEP},
    {Game::DrivingMailTruck, "driving", "lb_driving_pre", "mailtruck", KEEP},
    {Game::DrivingGarbageTruck, "driving", "lb_driving_pre", "garbagetruck", KEEP},
    {Game::DrivingBulldozer, "driving", "lb_driving_pre", "bulldozer", KEEP},
    {Game::DrivingExcavator, "driving", "lb_driving_pre", "excavator", KEEP},
    {Game::DrivingHelicopter, "driving", "lb_driving_pre", "helicopter", KEEP},
    {Game::ColoringCarSchoolBus, "coloring", "lb_coloring_car", "car", "schoolbus"},
    {Game::ShakingTree, "shaking", "lb_shaking", "tree", "default"},
    {Game::Mybody_Circle, "mybody", "lb_randomcircle", "randomcircle", "default"},
    {Game::Mybody_Digestion, "mybody", "lb_digestion", "digestion", "default"},
    {Game::Mybody_Heartrun, "mybody", "lb_heartrun", "heartrun", "default"},
    {Game::Mybody_Eatfood, "mybody", "lb_eatfood", "eatfood", "default"},
    {Game::Mybody_BrainMaze, "mybody", "lb_brainmaze", "brainmaze", "default"},
    {Game::Mybody_SkeletonPuzzle, "mybody", "lb_skeletonpuzzle", "skeletonpuzzle", "default"},
    {Game::ShapesColors_Duck, "shapes_colors", "lb_shapes_colors_duck", "duck", "default"},
    {Game::ShapesColors_FerrisWheel, "shapes_colors", "lb_shapes_colors_ferris", "ferris", "default"},
    {Game::ShapesColors_Balloon, "shapes_colors", "lb_shapes_colors_balloon", "balloon", "default"},
    {Game::ShapesColors_RollerCoaster, "shapes_colors", "lb_shapes_colors_rollercoaster", "rollercoaster", "default"},
    {Game::ShapesColors_IceCream, "shapes_colors", "lb_shapes_colors_icecream", "icecream", "default"},
    {Game::ShapesColors_MerryGoRound, "shapes_colors", "lb_shapes_colors_merrygoround", "merrygoround", "default"},
    {Game::ShapesColors_BumperCar, "shapes_colors", "lb_shapes_colors_bumpercar", "bumpercar", "default"},
    {Game::ShapesColors_CottonCandy, "shapes_colors", "lb_shapes_colors_cottoncandy", "cottoncandy", "default"},
    {Game::ShapesColors_Firework, "shapes_colors", "lb_shapes_colors_firework", "firework", "default"},
    {Game::ShapesColors_LionCircus, "shapes_colors", "lb_shapes_colors_lioncircus", "lioncircus", "default"},
    {Game::ShapesColors_Viking, "shapes_colors", "lb_shapes_colors_viking", "viking", "default"},
    {Game::ShapesColors_Cookie, "shapes_colors", "lb_shapes_colors_cookie", "cookie", "default"},
    {Game::Motorvale_Police_CatchThief, "motorvale", "lb_motorvale_policeCar_catch", "policeCar", "catch"},
    {Game::Motorvale_Quiz_Helicopter, "motorvale", "lb_motorvale_quiz", "quiz", "helicopter"},
    {Game::Motorvale_Quiz_Police, "motorvale", "lb_motorvale_quiz", "quiz", "policecar"},
    {Game::Motorvale_Quiz_Bulldozer, "motorvale", "lb_motorvale_quiz", "quiz", "bulldozer"},
    {Game::Motorvale_Quiz_Ambulance, "motorvale", "lb_motorvale_quiz", "quiz", "ambulance"},
    {Game::Motorvale_Quiz_Car, "motorvale", "lb_motorvale_quiz", "quiz", "car"},
    {Game::Motorvale_Quiz_SchoolBus, "motorvale", "lb_motorvale_quiz", "quiz", "schoolbus"},
    {Game::Motorvale_Game_Bulldozer, "motorvale", "lb_motorvale_game", "game", "bulldozer"},
    {Game::Motorvale_Game_GarbageTruck, "motorvale", "lb_motorvale_game", "game", "garbagetruck"},
    {Game::Motorvale_Game_Pathfinder, "motorvale", "lb_motorvale_game", "game", "pathfinder"},
    {Game::Cookie_Cutter, "cookie", "lb_cookie_cutter", "cutter", "default"},
    {Game::Princess_Bracelet, "princess", "lb_princess_bracelet", "bracelet", "default"},
    {Game::Princess_FrogPrince, "princess", "lb_princess_frogprince", "frogprince", "default"},
    {Game::Toycar_Run, "toycar", "lb_toycar_run", "run", "default"},
    {Game::Toycar_Wash, "toycar", "lb_toycar_wash", "wash", "default"},
    {Game::Toycar_Bridge_Block, "toycar", "lb_toycar_bridge", "bridge", "block"},
    {Game::Toycar_Bridge_Wood, "toycar", "lb_toycar_bridge", "bridge", "wood"},
    {Game::Toycar_Bridge_Jungle, "toycar", "lb_toycar_bridge", "bridge", "jungle"},
    {Game::Taco_Sandwich, "taco", "lb_taco_sandwich", "sandwich", "default"},
    {Game::Taco_MakeTaco, "taco", "lb_taco_taco", "taco", "default"},
    {Game::Makeover_Trex, "makeover", "lb_makeover_trex", "trex", "default"},
    {Game::Makeover_Yusko, "makeover", "lb_makeover_yusko", "yusko", "default"},
    {Game::Makeover_Tamsel, "makeover", "lb_makeover_tamsel", "tamsel", "default"},
    {Game::Makeover_BrumboSolon, "makeover", "lb_makeover_brumbo_solon", "brumbo_solon", "default"},
    {Game::Pizza_Running, "pizza", "lb_pizza_running", "run", "default"},
    {Game::Pizza_MakePizza, "pizza", "lb_pizza_pizza", "pizza", "default"},
    {Game::Pizza_MakePasta, "pasta", "lb_pizza_pasta", "pasta", "default"},
    {Game::Dessert_iceCream_Cone, "dessert", "lb_dessert_icecream", "icecream", "cone"},
    {Game::Dessert_iceCream_Cup, "dessert", "lb_dessert_icecream", "icecream", "cup"},
    {Game::Dessert_Juice, "dessert", "lb_dessert_juice", "juice", "default"},
    {Game::Dessert_CupCake, "dessert", "lb_dessert_cupcake", "cupcake", "default"},
    {Game::ClawMachine_English, "clawmachine", "lb_clawmachine_english", "english", "default"},
    {Game::Gacha_English, "gacha", "lb_gacha_english", "english", "default"},
    {Game::TheCatTuffin_Treat, "tuffin", "lb_tuffin_treat", "treat", "default"},
    {Game::Coding_GVT, "coding", "lb_coding_gvt", "gvt", "default"},
    {Game::Hospital_Turtle, "hospital", "lb_hospital_turtle", "turtle", "default"},
    {Game::Hospital_ThirdMonkey, "hospital", "lb_hospital_thirdmonkey", "thirdmonkey", "default"},
    {Game::Recycling_Trash, "trash", "lb_trash_recycling", "recycling", "default"},
};

constexpr Row DINOSAURS[] = {
    {Game::Dino_Egg_Seek, "dino", "dino_eggseek_1", "eggseek", KEEP},
    {Game::Dino_Teeth, "dino", "dino_washteeth_1", "washteeth", KEEP},
    {Game::Dino_Feed_Iguano, "dino", "dino_feediguano_1", "feediguano", KEEP},
    {Game::Dino_Feed_Pachy, "dino", "dino_feedpachy_1", "feedpachy", KEEP},
    {Game::Dino_Feed_Pterano, "dino", "dino_feedpterano_1", "feedpterano", KEEP},
    {Game::Dino_Feed_Trex, "dino", "dino_feedtrex_1", "feedtrex", KEEP},
    {Game::Dino_Feed_Galli, "dino", "dino_feedgalli_1", "feedgalli", KEEP},
    {Game::Dino_DigBrake_Ankylo, "dino", "dino_digbrakeankylo_1", "digbrakeankylo", KEEP},
    {Game::Dino_DigBrake_Galli, "dino", "dino_digbrakegalli_1", "digbrakegalli", KEEP},
    {Game::Dino_DigBrake_Tricera, "dino", "dino_digbraketricera_1", "digbraketricera", KEEP},
    {Game::Dino_Egg_Seek_Maia, "dino", "dino_eggseekmaia_1", "eggseekmaia", KEEP},
    {Game::Dino_DigBrake_Stego, "dino", "dino_digbrakestego_1", "digbrakestego", KEEP},
    {Game::Dino_DigBrake_Argentino, "dino", "dino_digbrakeargentino_1", "digbrakeargentino", KEEP},
    {Game::Dino_DigBrake_Pterano, "dino", "dino_digbrakepterano_1", "digbrakepterano", KEEP, 1, KEEP},
    {Game::Dino_Eating, "dino", "dino_eggseek_1", "default", KEEP, 1, KEEP},
};

constexpr Row CAR_WASHES[] = {
    {Game::Motorvale_Car_FireTruckWash, "Motorvale_Wash", "lb_motorvale_fireTruck_wash", "fireTruck_wash", KEEP},
    {Game::Motorvale_Car_HelicopterWash, "Motorvale_Wash", "lb_motorvale_helicopter_wash", "helicopter_wash", KEEP},
    {Game::Motorvale_Car_MailTruckWash, "Motorvale_Wash", "lb_motorvale_mailTruck_wash", "mailTruck_wash", KEEP},
    {Game::Motorvale_Car_ExcavatorWash, "Motorvale_Wash", "lb_motorvale_excavator_wash", "excavator_wash", KEEP},
    {Game::Motorvale_Car_GarbageTruckWash, "Motorvale_Wash", "lb_motorvale_garbageTruck_wash", "garbageTruck_wash",
     KEEP},
    {Game::Motorvale_Car_SchoolBusWash, "Motorvale_Wash", "lb_motorvale_schoolBus_wash", "schoolBus_wash", KEEP},
    {Game::Motorvale_Car_CarWash, "Motorvale_Wash", "lb_motorvale_car_wash", "car_wash", KEEP},
    {Game::Motorvale_Car_AmbulanceWash, "Motorvale_Wash", "lb_motorvale_ambulance_wash", "ambulance_wash", KEEP},
    {Game::Motorvale_Car_BulldozerWash, "Motorvale_Wash", "lb_motorvale_bulldozer_wash", "bulldozer_wash", KEEP},
    {Game::Motorvale_Car_PoliceCarWash, "Motorvale_Wash", "lb_motorvale_policeCar_wash", "policeCar_wash", KEEP},
};

constexpr Row COLORING_CARS[] = {
    {Game::Motorvale_ColoringCarSedan, "coloring", "lb_coloring_sedan", "car", "sedan"},
    {Game::Motorvale_ColoringCarHelicopter, "coloring", "lb_coloring_helicopter", "car", "helicopter"},
    {Game::Motorvale_ColoringCarExcavator, "coloring", "lb_coloring_excavator", "car", "excavator"},
    {Game::Motorvale_ColoringCarAmbulance, "coloring", "lb_coloring_ambulance", "car", "ambulance"},
    {Game::Motorvale_ColoringCarBulldozer, "coloring", "lb_coloring_bulldozer", "car", "bulldozer"},
    {Game::Motorvale_ColoringCarPoliceCar, "coloring", "lb_coloring_policecar", "car", "policecar"},
    {Game::Motorvale_ColoringCarFiretruck, "coloring", "lb_coloring_firetruck", "car", "firetruck"},
    {Game::Motorvale_ColoringCarGarbagecar, "coloring", "lb_coloring_garbagetruck", "car", "garbagetruck"},
    {Game::Motorvale_ColoringCarMailtruck, "coloring", "lb_coloring_mailtruck", "car", "mailtruck"},
};

constexpr Row BIRTHDAY_CRAFTS[] = {
    {Game::Nuvadel_B_ChristmasTree, "nuvadel", "lb_nuvadel_b_christmastree", "birthday", "christmastree"},
    {Game::Nuvadel_B_Costume, "nuvadel", "lb_nuvadel_b_costume", "birthday", "costume"},
    {Game::Nuvadel_B_Pinata, "nuvadel", "lb_nuvadel_b_pinata", "birthday", "pinata"},
    {Game::Nuvadel_B_Balloon, "nuvadel", "lb_nuvadel_b_balloon", "birthday", "balloon"},
};

constexpr Variant<int> JIGSAW_BOARDS[] = {
    {Game::NormalPuzzle_Sand, NormalPuzzleCommon::NORMAL_PUZZLE_GAME_SAND},
    {Game::NormalPuzzle_Cleaning, NormalPuzzleCommon::NORMAL_PUZZLE_GAME_CLEANING},
    {Game::NormalPuzzle_Wash, NormalPuzzleCommon::NORMAL_PUZZLE_GAME_WASH},
    {Game::NormalPuzzle_Birthday, NormalPuzzleCommon::NORMAL_PUZZLE_GAME_BIRTHDAY},
    {Game::NormalPuzzle_Cake, NormalPuzzleCommon::NORMAL_PUZZLE_GAME_CAKE},
};

constexpr Variant<std::string_view> PIECE_PUZZLES[] = {
    {Game::PIECE_PUZZLE_GAME_SEA, PiecePuzzleCommon::PIECE_PUZZLE_GAME_SEA},
    {Game::PIECE_PUZZLE_GAME_DINO, PiecePuzzleCommon::PIECE_PUZZLE_GAME_DINO},
    {Game::PIECE_PUZZLE_GAME_ANIMAL, PiecePuzzleCommon::PIECE_PUZZLE_GAME_ANIMAL},
    {Game::PIECE_PUZZLE_GAME_VEHICLE, PiecePuzzleCommon::PIECE_PUZZLE_GAME_VEHICLE},
    {Game::PIECE_PUZZLE_GAME_INSECT, PiecePuzzleCommon::PIECE_PUZZLE_GAME_INSECT},
    {Game::PIECE_PUZZLE_GAME_CLOTHES, PiecePuzzleCommon::PIECE_PUZZLE_GAME_CLOTHES},
};

constexpr Variant<std::string_view> OBJECT_PUZZLES[] = {
    {Game::Puzzle_Obj_Lion, PuzzleObjCommon::Puzzle_Obj_Lion},
    {Game::Puzzle_Obj_Alligator, PuzzleObjCommon::Puzzle_Obj_Alligator},
    {Game::Puzzle_Obj_Rabbit, PuzzleObjCommon::Puzzle_Obj_Rabbit},
    {Game::Puzzle_Obj_Elephant, PuzzleObjCommon::Puzzle_Obj_Elephant},
    {Game::Puzzle_Obj_Penguin, PuzzleObjCommon::Puzzle_Obj_Penguin},
    {Game::Puzzle_Obj_Bus, PuzzleObjCommon::Puzzle_Obj_Bus},
    {Game::Puzzle_Obj_Helicopter, PuzzleObjCommon::Puzzle_Obj_Helicopter},
    {Game::Puzzle_Obj_PoliceCar, PuzzleObjCommon::Puzzle_Obj_PoliceCar},
    {Game::Puzzle_Obj_Excavator, PuzzleObjCommon::Puzzle_Obj_Excavator},
    {Game::Puzzle_Obj_FireTruck, PuzzleObjCommon::Puzzle_Obj_FireTruck},
};

void Write(const Row& row) {
    RunGameSetting::GameType = std::string(row.type);
    RunGameSetting::GameLabel = std::string(row.label);
    RunGameSetting::GameTopic = std::string(row.topic);
    RunGameSetting::GameIndex = row.index;
    if (row.key)
        RunGameSetting::ResKey = std::string(*row.key);
    if (row.loadWay)
        RunGameSetting::GameResourceLoadWay = *row.loadWay;
}

void WriteFrom(std::span<const Row> table, Game game) {
    for (const Row& row : table)
        if (row.game == game)
            Write(row);
}

}

void RunGameSettingHelper::SetupGame(GameInfos game) {
    RunGameSetting::GameResourceLoadWay = FROM_PACKAGES;
    WriteFrom(GAMES, game);
}

void RunGameSettingHelper::SetupNormalPuzzleGame(GameInfos game) {
    for (const auto& board : JIGSAW_BOARDS)
        if (board.game == game)
            Write({game, "puzzle", "lb_puzzle_color", "christmas", std::to_string(board.key), 7, KEEP});
}

void RunGameSettingHelper::SetupPIECEPuzzleGame(GameInfos game) {
    for (const auto& puzzle : PIECE_PUZZLES)
        if (puzzle.game == game)
            Write({game, "puzzle", "lb_puzzle_piece", "piece", puzzle.key, 0});
}

void RunGameSettingHelper::SetupPuzzleObjGame(GameInfos game) {
    for (const auto& puzzle : OBJECT_PUZZLES)
        if (puzzle.game == game)
            Write({game, "puzzle", "lb_puzzle_obj", "obj", puzzle.key, 0});
}

void RunGameSettingHelper::SetupDinoGame(GameInfos game) {
    WriteFrom(DINOSAURS, game);
}

void RunGameSettingHelper::SetupMotorvale_WashGame(GameInfos game) {
    WriteFrom(CAR_WASHES, game);
}

void RunGameSettingHelper::SetUpMotorvale_ColoringCarGame(GameInfos game) {
    WriteFrom(COLORING_CARS, game);
}

void RunGameSettingHelper::SetupNuvadel_BirthdayGame(GameInfos game) {
    WriteFrom(BIRTHDAY_CRAFTS, game);
}

}
