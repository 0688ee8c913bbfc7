/*
 * Holds the content that GameImmune loads, and the names by which it looks up its clips.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// The immune hero's data: the hero and the sounds.
class ImmuneData : public Asset {
public:
    // Read through the getters below, which carry a message of their own for a null field.
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> m_player;
    CONTENT_FIELDS(ImmuneData, m_soundData, m_locSoundData, m_player)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Immune sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Immune loc sound data is null")
    CHECKED_GETTER(GetPlayer, m_player, "[Exception] Immune player data is null")
};

// These strings are lookup keys and must match the clip names in the content. BGM and SFX names
// are looked up in the SoundData, LOC names in the LocSoundData.
class ImmuneSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "01.germ_bgm";
    static constexpr const char* SFX_APPEAR = "02.appear";
    static constexpr const char* SFX_TOUCH = "03.touch";
    static constexpr const char* SFX_DIE = "04.die";
    static constexpr const char* SFX_LAST = "05.last";
    static constexpr const char* SFX_VICTORY = "06.victory";
    static constexpr const char* SFX_PUNCH = "punch";         ///< Not played.
    static constexpr const char* LOC_BEAT = "beat";           ///< Not played.
    static constexpr const char* LOC_FANTASTIC = "fantastic"; ///< Not played.
    static constexpr const char* LOC_OPENING = "immune_opening";
};

}
