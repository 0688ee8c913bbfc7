#pragma once

#include "content/cooking/taco_scene.h"

namespace Quorbel::Kit::TacoKit {

/// A ball of dough from above, 0 round and 1 as flat as it gets before the tortilla.
Art DoughBall(float flatness);
Art RollingPin();
Art Board();
/// The chopper's clear bowl: its back, or its front with the shine and the foot.
Art ChopperBowl(bool front);
Art ChopperLid();
Art ChopperBlades();
/// What the chopper has cut: coarse after the first pull, fine after the second.
Art Chunks(bool fine, bool lettuce);
Art Cord();
Art CordHandle();
/// The upper or lower half of the warm tortilla.
Art TacoHalf(bool top);
/// The folded taco from the side, in layers of one size that lie over each other: its far side with the lettuce,
/// one of the cooked fillings of `FILLINGS` heaped in it, and its near side with the salsa.
Art FinishedTacoBack();
Art FinishedTacoFilling(const std::string& name);
Art FinishedTacoFront();

}
