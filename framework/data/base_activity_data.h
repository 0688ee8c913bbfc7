#pragma once

#include "engine/core/fields.h"
#include "framework/sound/loc_sound_data.h"
#include "framework/sound/sound_data.h"

namespace Quorbel {

/// The base of a data asset that holds a game's sounds and voices.
class BaseActivityData : public Asset {
public:
    std::string key;
    Ref<SoundData> soundData;
    Ref<LocSoundData> locSoundData;
    CONTENT_FIELDS(BaseActivityData, key, soundData, locSoundData)

    const std::string& GetKey() const { return key; }
    Ref<SoundData> GetSoundData() const { return soundData; }
    Ref<LocSoundData> GetLocSoundData() const { return locSoundData; }
};

}
