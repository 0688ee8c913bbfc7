/*
 * Holds the content of the carriage puzzle: its sounds, its effect and the part pictures for a
 * blue and a pink car. The list getters hand out a whole set, used to dress the finished car, and
 * the item getters one picture, used when a part changes its look. `PumSoundNames` gives the clip
 * names to look up in the sound data.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Carriage {

// The four picture lists share one numbering: entry i in each belongs to the part with index i,
// which is the i-th name in the puzzle's `CarList`. Adding or moving a part means changing all
// four alike.
class PumpkinCarriageData : public Asset {
public:
    std::string m_pumpkincarriageName;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<Animator> m_sufEffect;
    /// By a part's index. The "shadow" pictures show it in the tray, the others on the carriage.
    List<Ref<Sprite>> BlueCarShadowItems, BlueCarItems, PinkCarShadowItems, PinkCarItems;
    CONTENT_FIELDS(PumpkinCarriageData, m_pumpkincarriageName, m_soundData, m_locSoundData, m_sufEffect,
                   BlueCarShadowItems, BlueCarItems, PinkCarShadowItems, PinkCarItems)

    CHECKED_GETTER(GetPumpkinCarriageName, m_pumpkincarriageName, "[Exception] carriage name is null or empty")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] loc sound data is null")
    CHECKED_GETTER(GetSufEffect, m_sufEffect, "[Exception] effect is null")
    CHECKED_GETTER(GetBlueCarShadowItems, BlueCarShadowItems, "[Exception] blue shadow items are null or empty")
    CHECKED_GETTER(GetBlueCarItems, BlueCarItems, "[Exception] blue items are null or empty")
    CHECKED_GETTER(GetPinkCarShadowItems, PinkCarShadowItems, "[Exception] pink shadow items are null or empty")
    CHECKED_GETTER(GetPinkCarItems, PinkCarItems, "[Exception] pink items are null or empty")

    Ref<Sprite> GetBlueCarShadowItem(int index) const {
        // The list is indexed before the check, so `index` must lie within it; the message
        // concerns an entry that is null.
        return LogIfMissing(BlueCarShadowItems[index], "[Exception] blue shadow item is null");
    }
    Ref<Sprite> GetBlueCarItem(int index) const {
        return LogIfMissing(BlueCarItems[index], "[Exception] blue item is null");
    }
    Ref<Sprite> GetPinkCarShadowItem(int index) const {
        return LogIfMissing(PinkCarShadowItems[index], "[Exception] pink shadow item is null");
    }
    Ref<Sprite> GetPinkCarItem(int index) const {
        return LogIfMissing(PinkCarItems[index], "[Exception] pink item is null");
    }
};

// Four of these names, the greeting, the present and the two travelling sounds, also serve as
// event names in the closing animation. Renaming one means renaming its event as well, or the
// sound is no longer triggered.
class PumSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "carriage bgm";
    static constexpr const char* SFX_XYLOPHONE = "xylophone_02";
    static constexpr const char* SFX_BUTTON = "button";
    static constexpr const char* SFX_CORRECT_PUZZLE = "correct puzzle";
    static constexpr const char* SFX_WRONG = "wrong";
    static constexpr const char* SFX_CINDERELLA_HI = "cinderella hi";
    static constexpr const char* SFX_PRESENT = "present";
    static constexpr const char* SFX_HORSE_WALKING = "horse walking";
    static constexpr const char* SFX_READYGO = "readygo";
    static constexpr const char* SFX_WHEN_THE_CARRIAGE_MOVES = "when the carriage moves";
    static constexpr const char* SFX_PUZZLE_ALERT = "puzzle alert";
    static constexpr const char* SFX_PERFECT = "perfect";
    static constexpr const char* SFX_EXCELLENT = "excellent";
    static constexpr const char* SFX_PUZZLE_PUZZLE_TIME2 = "puzzle_puzzle time2";

    // The praise clips to draw from when the puzzle is done. A clip added here must also exist in
    // the sound data.
    List<std::string> m_lstDoneList{SFX_EXCELLENT, SFX_PERFECT};

    std::string GetRandomName() const override { return SoundNames::GetRandomName(m_lstDoneList); }
};

}
