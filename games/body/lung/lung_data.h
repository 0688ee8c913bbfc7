/*
 * Bundles the candle game's content in one asset and names its clips. Callers read the asset
 * through checked getters, each with its own message for a value that isn't set, while the cake
 * controller hands the clip names to GameLung's PlayEffect.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// The candle game's data: the character, its puff and the sounds. The type names the character's animation states.
class LungData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> m_player;
    Ref<SceneObject> m_blow_fx;
    // Compared as exact text: after the first candle the cake controller plays SFX_GIGGLE1 only
    // when the type is "lungboy".
    std::string m_resourcesType;
    CONTENT_FIELDS(LungData, m_soundData, m_locSoundData, m_player, m_blow_fx, m_resourcesType)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Lung game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Lung game loc sound data is null")
    CHECKED_GETTER(GetPlayer, m_player, "[Exception] Lung game player data is null")
    CHECKED_GETTER(GetBlowFx, m_blow_fx, "[Exception] Lung game blow fx data is null")
    CHECKED_GETTER(GetType, m_resourcesType, "[Exception] Lung game Resources Type data is null")
};

class LungSoundNames : public SoundNames {
public:
    // These are plain character pointers, so == between two of them compares addresses, not text;
    // a comparison by name needs a std::string on one side.
    static constexpr const char* BGM = "01.candle_bgm";
    static constexpr const char* SFX_APPEAR = "02.appear";
    static constexpr const char* SFX_GIGGLE1 = "03.giggle1";
    static constexpr const char* SFX_GIGGLE2 = "03.giggle2"; ///< Not played.
    static constexpr const char* SFX_GIGGLE3 = "03.giggle3"; ///< Not played.
    static constexpr const char* SFX_RINGRING = "03.ringring";
    static constexpr const char* SFX_BOING_SHORT = "03.boing_short";
    static constexpr const char* SFX_BOINGBOING_LONG = "03.boingboing_long";
    static constexpr const char* SFX_HOO = "04.hoo";
    // Played for each small candle put out, while SFX_DONE marks the big one of the last stage.
    static constexpr const char* SFX_CANDLE = "04.candle";
    static constexpr const char* SFX_UP1 = "05.scroll_u1";
    static constexpr const char* SFX_UP2 = "05.scroll_u2"; ///< Not played.
    static constexpr const char* SFX_DONE = "06.done";
    static constexpr const char* SFX_BOING = "07.boing";
    static constexpr const char* SFX_LAUGH = "07.laugh";
    static constexpr const char* SFX_BABYLAUGH = "07.babylaugh"; ///< Not played.
    static constexpr const char* SFX_ENDING = "08.ending";
    static constexpr const char* OPEN_1 = "lung_opening1";
    static constexpr const char* OPEN_3 = "lung_opening3";
    static constexpr const char* OPEN_4 = "lung_opening4";
};

}
