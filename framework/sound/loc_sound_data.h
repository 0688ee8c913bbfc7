#pragma once

#include "framework/sound/clip_lists.h"
#include "framework/sound/localized_lists.h"

namespace Quorbel {

/// A game's spoken lines, chosen by the device's language.
class LocSoundData : public Asset, public LocalizedLists<SoundClip> {
public:
    CONTENT_FIELDS(LocSoundData, m_lstEN, m_lstKO, m_lstZH, m_lstJA, m_lstES, m_lstPT)

    /// A miss is logged and gives an absent clip.
    Ref<SoundClip> GetLocAudioClip(const std::string& clipName) const {
        return FindByName(DeviceList(), clipName, true);
    }
    Ref<SoundClip> GetLocAudioClip(int index) const { return DeviceList()[index]; }
};

}
