#pragma once

#include "content/kit/kit.h"
#include "games/words_and_toys/bubble/bubble_tap_interactive.h"
#include "games/words_and_toys/bubble/game_bubble_tap.h"

/// What the recipes of the bubble toy share.
namespace Quorbel::Kit::Soap {

using Kapo::BubbleTap::BubbleData;
using Kapo::BubbleTap::BubbleType;

/// The camera comes to rest only near its goal, so a background is a little larger than the view.
constexpr float BACKGROUND_SPARE = 1.04f;

/// What floats in a bubble, and what is said when it pops.
struct Filling {
    std::string name;
    Art picture;
    std::string spoken;
    int taps = 1;
};

/// A see-through bubble, 1 wide.
Art Film(Ink tint = 0xc8f0ff);

struct Stage {
    Node root, spawner;
    Ref<Dev::GameBubbleTap> game;
};

/// The controller, with a camera at `cameraY` that shows the pack's view height, the manager that suits the type, the
/// spawner, the running count, and a place for a background at each of the heights.
Stage MakeStage(Pack& pack, BubbleType type, float cameraY, const List<float>& backgroundHeights);

/// A topic's data with its backgrounds, score and sounds. Its voices are those of the fillings, then the opening.
Ref<BubbleData> MakeData(Pack& pack, const std::string& topic, const std::string& typeName,
                         const List<Art>& backgrounds, Tune tune, const std::string& opening,
                         const List<Filling>& fillings);

/// A bubble of any type but the octopus's.
Node BubbleTemplate(Pack& pack, BubbleType type, const Filling& filling);

}
