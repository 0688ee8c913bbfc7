#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit::CupcakeArt {

/// A paste or a cream, by its index in the game.
struct Flavour {
    std::string name;
    Ink ink;
};

/// "butter", "strawberry", "kiwi", "choco", and the plain vanilla that a game with no order makes.
const List<Flavour>& Pastes();
/// "cream", "strawberry", "blueberry", "choco", and the vanilla of a game with no order.
const List<Flavour>& Creams();

Art Liner();                           ///< An empty paper cup, 1.4 across and 1 high.
Art Batter(Ink ink);                   ///< The batter in a cup, 1.2 across.
Art Muffin(Ink ink, int stage);        ///< A cup in the oven, stages 0 to 5 rising; 1.4 across, 1.6 high.
Art BakedCupcake(Ink ink);             ///< The cupcake to decorate, 2 across, 2 high.
Art Tray();                            ///< The baking tray for two cups, 5 across, 1.4 high.
Art Bowl();                            ///< A mixing bowl, 2.4 across, 1.4 high.
Art BowlBatter(Ink ink);               ///< The batter's top in the bowl.
Art BatterStream(Ink ink);             ///< 0.3 across, 2 high.
Art Oven();                            ///< 6 across, 5 high, with its window at (0, 0.3), 4.2 by 2.4.
Art Heat();                            ///< The glow of a hot oven, 4 by 2.2.
Art CreamLayer(Ink ink, int layer);    ///< Layers 0 to 2 of the cream, each smaller; 1 across, 0.5 high.
Art LayerGuide(int layer);             ///< The outline of a layer still to pipe.
Art Dab(Ink ink);                      ///< One dab from the piping bag, 1 across.
Art PipingBag(Ink ink, bool squeezed); ///< With the tip of its nozzle at the centre; 1 across, 1.6 high.
Art CreamButton(Ink ink, bool pressed);

}
