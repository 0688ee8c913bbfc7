/*
 * Builds the lists that pair the engine's clip names with tunes and effects. Entries for steps
 * that a makeover lacks are left out.
 */
#include "content/makeover/shared_sounds.h"

#include "games/makeover/shared/makeover_data.h"

namespace Quorbel::Kit::MakeoverContent {

using Names = Dev::MakeoverWashClipNames;

SoundList MakeoverMusic() {
    return Louder({{Names::BaseBGM, Tune::Stroll}, {Names::EndingBGM, Tune::Party}}, MusicMakeUp(0.2f));
}

SoundList MakeoverSounds(const MakeoverSteps& steps) {
    SoundList sounds;
    if (steps.bath) {
        sounds.push_back({Names::BubbleStart, Effect::Bubbles});
        sounds.push_back({Names::Shower, Effect::Spray});
    }
    if (steps.bar)
        sounds.push_back({Names::Bar, Effect::PowerUp});
    if (steps.freeTool)
        sounds.push_back({Names::FreeTool, Effect::Motor});
    // Tests whether a pitch is given, not its value: 0 still adds the fast tool, at the motor's
    // own pitch.
    if (steps.fastToolPitch)
        sounds.push_back({Names::FastTool, Sound(Effect::Motor).Pitched(*steps.fastToolPitch)});
    if (steps.items) {
        sounds.push_back({Names::ItemButton, Effect::Pick});
        sounds.push_back({Names::ColorChange, Effect::Magic});
    }
    sounds.push_back({Names::CheckButtonClick, Effect::Click});
    sounds.push_back({Names::CheckButtonOn, Effect::Chime});
    sounds.insert(sounds.end(), steps.own.begin(), steps.own.end());
    if (steps.items)
        sounds.push_back({"ItemChange", Effect::Sparkle});
    // The numbers in the names start at 1 and follow the order of `ending`, so reordering that
    // list changes which effect each name plays.
    for (std::size_t i = 0; i < steps.ending.size(); ++i)
        sounds.push_back({Names::EndingSFX + std::to_string(i + 1), steps.ending[i]});
    return sounds;
}

}
