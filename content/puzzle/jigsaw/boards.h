#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit {

struct JigsawBoard {
    Art picture; ///< Four by three.
    Ink frame;
    Theme theme; ///< Of the picture, and of the screen around it.
};

/// In the game's order of boards.
List<JigsawBoard> JigsawBoards();

}
