/*
 * Keeps a name and two sets of sounds together as one asset, and pairs each getter with its own
 * message for a null or empty value.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::PushPop {

class PushPopData : public Asset {
public:
    std::string m_pushPopName;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(PushPopData, m_pushPopName, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetPushPopName, m_pushPopName, "[Exception] pushpop name is null or empty")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] pushpop sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] pushpop loc sound data is null")
};

}
