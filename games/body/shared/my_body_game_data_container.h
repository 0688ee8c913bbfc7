#pragma once

#include "framework/framework.h"

namespace Quorbel::MyBody {

/// The data of a body game whose scene plays by itself: the game's whole scene and its sounds. The adapters' games,
/// the brain maze and the five-senses wheel each load one of their own class.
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
