#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit {

/// A picture of the object puzzle.
struct PartedFigure {
    struct Part {
        Art art;  ///< Where it lies in the whole, on a `FigureSheet`.
        int home; ///< 0 to 2 down the left side, 3 to 5 down the right.
    };

    std::string soundName;
    Sound sound;
    Theme theme;
    List<Part> parts; ///< Back to front. No two look alike, since each fits only its own outline.
};

/// The frame that a whole figure is drawn in, with a pen for the edges of things of that colour.
inline Sketch FigureSheet(Ink ink) {
    return Sketch(9, 7).Pen(ink.Darker(0.35f), 0.06f);
}

List<PartedFigure> PartedAnimals();
List<PartedFigure> PartedVehicles();

}
