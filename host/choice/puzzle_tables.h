#pragma once

#include "engine/core/per_run.h"

#include <string>
#include <string_view>

namespace Quorbel {

/// The jigsaw boards that have an entry of their own, as indexes into the jigsaw's 14 boards.
struct NormalPuzzleCommon {
    static constexpr int NORMAL_PUZZLE_GAME_BIRTHDAY = 0;
    static constexpr int NORMAL_PUZZLE_GAME_CAKE = 11;
    static constexpr int NORMAL_PUZZLE_GAME_CLEANING = 6;
    static constexpr int NORMAL_PUZZLE_GAME_SAND = 12;
    static constexpr int NORMAL_PUZZLE_GAME_WASH = 13;
};

/// The resource keys of the piece puzzle's topics.
struct PiecePuzzleCommon {
    static constexpr std::string_view PIECE_PUZZLE_GAME_SEA = "0";
    static constexpr std::string_view PIECE_PUZZLE_GAME_DINO = "1";
    static constexpr std::string_view PIECE_PUZZLE_GAME_ANIMAL = "2";
    static constexpr std::string_view PIECE_PUZZLE_GAME_INSECT = "3";
    static constexpr std::string_view PIECE_PUZZLE_GAME_VEHICLE = "4";
    static constexpr std::string_view PIECE_PUZZLE_GAME_CLOTHES = "5";
};

/// The resource keys of the object puzzle, in the order of its pictures.
struct PuzzleObjCommon {
    static constexpr std::string_view Puzzle_Obj_Lion = "lion";
    static constexpr std::string_view Puzzle_Obj_Alligator = "alligator";
    static constexpr std::string_view Puzzle_Obj_Rabbit = "rabbit";
    static constexpr std::string_view Puzzle_Obj_Elephant = "elephant";
    static constexpr std::string_view Puzzle_Obj_Penguin = "penguin";
    static constexpr std::string_view Puzzle_Obj_Bus = "bus";
    static constexpr std::string_view Puzzle_Obj_Helicopter = "helicopter";
    static constexpr std::string_view Puzzle_Obj_PoliceCar = "policecar";
    static constexpr std::string_view Puzzle_Obj_Excavator = "excavator";
    static constexpr std::string_view Puzzle_Obj_FireTruck = "firetruck";
};

/// The selection that some puzzles read when they start.
template <int FIRST_BOARD>
struct PuzzleSelection {
    static inline PerRun<int> curBoardIndex{FIRST_BOARD};
    static inline PerRun<std::string> ObjectPuzzleIdx;
    static inline PerRun<std::string> stickerPuzzleIdx;
    static inline PerRun<int> hideNSeekPuzzleIdx{-1};
    static inline PerRun<std::string> findRoadPuzzleIdx;
};

struct PuzzleGameContant : PuzzleSelection<0> {};
struct PuzzleGameData : PuzzleSelection<1> {};

}
