#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// One variant of a tooth-brushing game, the germ hunt or the toddler's: its templates and sounds.
class TeethData : public Asset {
public:
    std::string m_teethName;
    Ref<SceneObject> m_player;     ///< The toothbrush, with its animation states.
    Ref<SceneObject> m_openingObj; ///< A picture whose first child carries the opening animation.
    Ref<SceneObject> m_gameObj;    ///< The mouth, with its animation states.
    Ref<Texture> m_openingBackground, m_gameBackground;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(TeethData, m_teethName, m_player, m_openingObj, m_gameObj, m_openingBackground, m_gameBackground,
                   m_soundData, m_locSoundData)

    const std::string& GetTeethName() const {
        if (m_teethName.empty())
            Log::Error("[Exception] teeth name is null or empty");
        return m_teethName;
    }
    CHECKED_GETTER(GetPlayer, m_player, "[Exception] Teeth player is null")
    CHECKED_GETTER(GetOpeningObj, m_openingObj, "[Exception] Teeth opening object is null")
    CHECKED_GETTER(GetGameObj, m_gameObj, "[Exception] Teeth game object is null")
    CHECKED_GETTER(GetOpeningBG, m_openingBackground, "[Exception] Teeth opening background is null")
    CHECKED_GETTER(GetGameBG, m_gameBackground, "[Exception] Teeth game background is null")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Teeth sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Teeth loc sound data is null")
};

}
