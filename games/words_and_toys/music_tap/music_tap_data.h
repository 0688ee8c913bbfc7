#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// One topic of the music tap toy. A tappable object's name is also that of its clip and of its particles.
class MusicTapData : public Asset {
public:
    std::string m_musicTapName;
    Ref<SceneObject> m_bgGroup;
    Ref<SceneObject> m_tapGroup; ///< Each tappable object has a box collider, and a first child with a "tap" state.
    List<Ref<SceneObject>> m_lstTouchParticleGroup;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(MusicTapData, m_musicTapName, m_bgGroup, m_tapGroup, m_lstTouchParticleGroup, m_soundData,
                   m_locSoundData)

    CHECKED_GETTER(GetMusicTapName, m_musicTapName, "[Exception] musictap name is null or empty")
    CHECKED_GETTER(GetBGGroup, m_bgGroup, "[Exception] musictap bg group is null or empty")
    CHECKED_GETTER(GetTapGroup, m_tapGroup, "[Exception] musictap tap group is null or empty")
    /// A topic may do without particles.
    ABSENCE_CHECKED_GETTER(GetTouchParticleGroupList, m_lstTouchParticleGroup,
                           "[Exception] musictap particle group is null or empty")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] musictap sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] musictap loc sound data is null")
};

class MusicTapSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm";
    static constexpr const char* SFX_OPENING = "opening";
};

}
