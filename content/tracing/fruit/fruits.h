#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit::Fruits {

enum class Cut { Straight, Arc, Wave, Zigzag };

struct Fruit {
    std::string name; ///< Capitalised.
    Art whole;        ///< As large as it lies on the board.
    Art slice;        ///< Its inside, 1 across.
    Ink flesh;
    Cut cut;
    List<float> cutsAt; ///< From left to right, across cuts that run downwards.
    float cutLength;
    float cutDegrees = 0; ///< Turns all the cuts together.
    std::string spoken;

    /// The points of one cut, from its start to its end.
    std::vector<Vec2> CutLine(int index) const;
    /// What lies between cut `index` and the one before it, where it lies in the whole.
    Art Piece(int index) const;
};

/// In the order of the shelf's fruit types.
const List<Fruit>& All();

}
