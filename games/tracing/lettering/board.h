#pragma once

#include "engine/store/store.h"

#include <array>

namespace Quorbel::Lettering {

/// One of the five boards, and what is saved of it.
struct Board {
    enum Index { UPPER, LOWER, NUMBERS, ANIMALS, SHAPES };

    const char* type;
    const char* keyPrefix;
    const char* resumeKey; ///< Holds the step that the next launch opens.
    int stepsPerItem;
    int items;

    /// Null for an index that is no board's.
    static const Board* At(int index);

    int LastStep() const { return items * stepsPerItem - 1; }
    std::string ItemKey(int item) const { return keyPrefix + std::to_string(item); }
    std::string ResumeKey() const { return resumeKey; }
    bool IsDone(int item) const { return Store::GetInt(ItemKey(item)) == 1; }
};

inline constexpr std::array<Board, 5> BOARDS = {{
    {"alphabetupper", "AlphabetUpper", "AlphabetUpperFinish", 2, 26},
    {"alphabetlower", "AlphabetLower", "AlphabetLowerFinish", 2, 26},
    {"number", "Number", "NumberFinish", 2, 10},
    {"paint", "Animal", "AnimalFinish", 1, 10},
    {"shape", "Shape", "ShapeFinish", 2, 10},
}};

inline const Board* Board::At(int index) {
    return index >= 0 && index < std::ssize(BOARDS) ? &BOARDS[index] : nullptr;
}

}
