#pragma once

#include "content/kit/kit.h"

#include <optional>

namespace Quorbel::Kit::MakeoverContent {

/// The makeovers' music: a stroll while the child works and a party at the end, made up for the engines, which play
/// it at 0.2 of its level.
SoundList MakeoverMusic();

/// What a makeover's engine has the child do, for the sounds it plays.
struct MakeoverSteps {
    /// The shampoo's bubbles and the shower.
    bool bath = false;
    /// The bar that fills as the child works.
    bool bar = false;
    /// The tool that keeps to the child's pace.
    bool freeTool = false;
    /// How far above the free tool's motor the fast tool's runs, in semitones; none where there is no fast tool.
    std::optional<float> fastToolPitch;
    /// The item buttons, the change of colour and the change of an item.
    bool items = false;
    /// The makeover's own sounds, between the check button's and the item's change.
    SoundList own;
    /// What the character does at the end, "EndingSFX01" on.
    std::vector<Effect> ending;
};

/// The sounds of the engine's steps that the makeover has, the check button's, its own and its ending's, in that order.
SoundList MakeoverSounds(const MakeoverSteps& steps);

}
