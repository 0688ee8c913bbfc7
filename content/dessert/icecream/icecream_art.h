#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit::IcecreamArt {

/// One of the six flavours, as the game names it.
struct Flavour {
    std::string name;
    Ink cream;
    std::string fruit; ///< The picture on its button.
    std::string spoken;
    bool rainbow = false;
};

const List<Flavour>& Flavours();

/// Coloured cream inside an outline, in stripes for the rainbow.
Art Creamy(const Art& outline, const Flavour& flavour);

Art Scoop(const Flavour& flavour);              ///< A round scoop, 1 across.
Art Curl(const Flavour& flavour);               ///< A rolled curl scraped off the block, 1 across.
Art SoftServe(const Flavour& flavour);          ///< Three turns and a tip, 1 across and 1.3 high.
Art SoftTier(const Flavour& flavour, int tier); ///< One of its three turns, 1 across.
Art SoftTip(const Flavour& flavour);            ///< The curl on top, 1 across.
Art WaffleCone();                               ///< 1 across, 1.4 high.
Art PaperCup();                                 ///< 1.4 across, 1 high; open at the top.
Art CupFront();                                 ///< The cup's front band, over the scoops.

Art BlenderJar();  ///< The glass jar, 1.6 across, 2.4 high.
Art BlenderBase(); ///< 2 across, 1 high.
Art BlenderButton(bool pressed);
Art Mix(const Flavour& flavour);     ///< What fills the jar, its own size.
Art Jug();                           ///< A glass jug with a handle, 1.6 across, 2 high.
Art JugMilk(const Flavour& flavour); ///< Its contents, in the same frame.
Art Stream(const Flavour& flavour);  ///< A pouring stream, 0.3 across, 2 high.
Art Plate();
Art FlavourButton(const Flavour& flavour);

Art Machine();           ///< The soft-serve machine, 3.2 across, 4.6 high.
Art Lever(bool glowing); ///< The handle, 0.7 across, 1.6 high.
Art Tub();               ///< A steel bowl, 2.4 across, 1.2 high.
Art TubMilk(const Flavour& flavour);
Art ConeHolder();

Art Freezer(); ///< The cold plate on its box, 9 across, 2.4 high.
Art FreezerButton();
Art Slab(const Flavour& flavour, bool frozen); ///< The mix spread on the plate, 8 across, 4.6 high.
Art Tray();                                    ///< The plate under it.
Art Line();                                    ///< Where to scrape: a dashed guide, 0.5 across, 4.6 high.

Art Syrup(Ink ink); ///< A sauce over the top, 1.2 across, 0.8 high.
Art Sprinkles();
Art Slot(); ///< An emptied shelf place.

Art Counter(); ///< The shop's counter top, 24 across.

}
