#pragma once

#include "framework/framework.h"

namespace Quorbel::MyBody {

/// The data of the body games that run in an adapter: the game's whole scene and its sounds.
class MyBodyGameDataContainer : public Asset {
public:
    Ref<SceneObject> m_gameObject;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(MyBodyGameDataContainer, m_gameObject, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetGameObj, m_gameObject, "[Exception] SceneObject is null")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] SoundData is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] LocSoundData is null")
};

}
