#include "content/kit/kit.h"

namespace Quorbel::Kit {

RECIPE(Pack::BUILT_IN) {
    const Ref<SoundMixer> mixer = pack.Asset<SoundMixer>("Common/SoundMixer");
    const Ref<MixerGroup> master = mixer->AddGroup("Master", {}, "MasterVolume");
    mixer->AddGroup("BGM", master, "BGMVolume");
    mixer->AddGroup("SFX", master, "SFXVolume");

    pack.KeyedClip("Sounds/button", Effect::Click);
}

}
