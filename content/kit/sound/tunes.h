#pragma once

#include "content/kit/sound/wave.h"

namespace Quorbel::Kit {

/// Soft background music. Each tune loops without a seam, in 25 to 45 seconds.
enum class Tune {
    Stroll,  ///< Easy-going marimba; suits anything.
    Puzzle,  ///< Sparse and thoughtful.
    Sea,     ///< A slow sway with steel drums.
    Kitchen, ///< Busy and plucked.
    Race,    ///< Quick, with drums; running and driving.
    Fair,    ///< A fairground waltz.
    Lullaby, ///< A music box; night and calm.
    Jungle,  ///< Hand drums; dinosaurs and wild animals.
    Party,   ///< For dancing.
    March,   ///< Rescuers and work vehicles.
    Palace,  ///< A graceful waltz; dressing up.
    Sneak,   ///< On tiptoe, in a minor key; searching and chasing.
    Count
};

/// One turn of the loop, at the level of music.
Wave Render(Tune tune);

}
