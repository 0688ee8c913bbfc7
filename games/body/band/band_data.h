#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// The bandage game's data: the child, the board of bandages, a toy beside them, the sticking effect and the sounds.
class BandData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> m_ch;
    Ref<SceneObject> m_bandboard;
    Ref<SceneObject> m_duck;
    Ref<SceneObject> m_effect;
    CONTENT_FIELDS(BandData, m_soundData, m_locSoundData, m_ch, m_bandboard, m_duck, m_effect)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Band game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Band game loc sound data is null")
    CHECKED_GETTER(GetCharacter, m_ch, "[Exception] Band game ch is null")
    CHECKED_GETTER(GetBandboard, m_bandboard, "[Exception] Band game bandboard is null")
    CHECKED_GETTER(GetDuck, m_duck, "[Exception] Band game duck is null")
    CHECKED_GETTER(GetEffect, m_effect, "[Exception] Band game effect is null")
};

class BandGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_band";
    static constexpr const char* BAND_IN = "band_in";
    static constexpr const char* BOARD = "board";
    static constexpr const char* HEHE = "hehe";
    static constexpr const char* MOVER = "mover";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* SHOULDER = "01_shoulder";
    static constexpr const char* TUMMY = "02_tummy";
    static constexpr const char* LEG = "03_leg";
    static constexpr const char* HAND = "04_hand";
    static constexpr const char* KNEE = "05_knee";
    static constexpr const char* HEAD = "06_head";
    static constexpr const char* ELBOW = "07_elbow";
    static constexpr const char* ARM = "08_arm";
    static constexpr const char* FOOT = "09_foot"; ///< Not played.
};

}
