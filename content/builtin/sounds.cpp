/*
 * Stores two sound mixers, one for music and effects and one for the voices of a recording, and
 * the click of the buttons under two keys. In both mixers the other groups hang under a master.
 */
#include "content/kit/kit.h"
#include "engine/audio/pitch_group.h"

namespace Quorbel::Kit {
namespace {

/// The voices in which a recording can be played back.
void RecordingMixer(Pack& pack) {
    const Ref<SoundMixer> mixer = pack.Asset<SoundMixer>("Common/AudioMixer");
    const Ref<MixerGroup> master = mixer->AddGroup("Master", {}, "Volume");
    mixer->AddGroup("Normal", master);
    // AddGroup gives a plain MixerGroup, so a voice is made by hand, and must be named, hung under
    // the master and added to the list here.
    const auto addVoice = [&](const char* name, float semitones) {
        const Ref<PitchGroup> group = Make<PitchGroup>();
        group->name = name;
        group->parent = master;
        group->semitones = semitones;
        mixer->groups.Add(group);
        return group;
    };
    // Seven semitones up is about 1.5 times the pitch, five down about 0.75.
    addVoice("HighPitch", 7);
    addVoice("LowPitch", -5);
    addVoice("AutoTune", 0)->retunes = true;
}

}

RECIPE(Pack::BUILT_IN) {
    const Ref<SoundMixer> mixer = pack.Asset<SoundMixer>("Common/SoundMixer");
    const Ref<MixerGroup> master = mixer->AddGroup("Master", {}, "MasterVolume");
    mixer->AddGroup("BGM", master, "BGMVolume");
    mixer->AddGroup("SFX", master, "SFXVolume");
    RecordingMixer(pack);

    pack.KeyedClip("Sounds/button", Effect::Click);
    pack.KeyedClip("_common/sounds/button", Effect::Click);
}

}
