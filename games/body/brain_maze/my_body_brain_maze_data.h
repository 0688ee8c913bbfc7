#pragma once

#include "framework/framework.h"

namespace Quorbel::MyBody {

/// The brain maze's data: its whole scene and its sounds.
class MyBodyBrainMazeData : public Asset {
public:
    Ref<SceneObject> m_gameObject;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(MyBodyBrainMazeData, m_gameObject, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetGameObj, m_gameObject, "[Exception] GameObject is null")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] SoundData is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] LocSoundData is null")
};

}
