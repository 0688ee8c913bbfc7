/*
 * Supplies the radish story with its sound sets and the names to look sounds up by. Some of these
 * strings are also the names of events in the skeleton's animations, which the controller compares
 * with them and then plays as clips, so a changed string must change in the content too. The
 * fanfare is the one sound picked at random.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Pulling {

/// The pull-the-radish story's asset: its name and its sounds.
class PullingRadishData : public Asset {
public:
    // Read through GetPumpkinCarriageName, whose name doesn't match the field.
    std::string m_pullingradishdataName;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(PullingRadishData, m_pullingradishdataName, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetPumpkinCarriageName, m_pullingradishdataName, "[Exception] puzzle name is null or empty")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Running sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Running loc sound data is null")
};

/// Effects, but for the lines that the localized list speaks: "turnip_..." and the "appear" and "scene" lines.
class PullingSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "radish bgm";
    static constexpr const char* SFX_SCROLL_AND_SEE_READISH = "scroll and see radish";
    // The constant says WAKING, but the string that events and clips must match says "walking".
    // The same goes for the three below.
    static constexpr const char* SFX_GRANDPA_WAKING = "grandpa walking";
    static constexpr const char* SFX_TRY_TO_PULL_CONTINUE = "try to pull continue";
    static constexpr const char* SFX_TRY_TO_PULL = "try to pull";
    static constexpr const char* SFX_GRANDMA_WAKING = "grandma walking";
    static constexpr const char* SFX_CAT_WAKING = "cat walking";
    static constexpr const char* SFX_MOUSE_WAKING = "mouse walking";
    static constexpr const char* SFX_WHEN_PULLED_OUT_COMPLETE = "when pulled out complete";
    // These four are the fanfares for the win, not the helpers' "appear" lines further down.
    static constexpr const char* SFX_APPEAR1 = "appear1";
    static constexpr const char* SFX_APPEAR2 = "appear2";
    static constexpr const char* SFX_APPEAR3 = "appear3";
    static constexpr const char* SFX_APPEAR4 = "appear4";
    static constexpr const char* SFX_UNDOREDO = "undoredo";
    static constexpr const char* SFX_TRAINEND = "trainend";
    static constexpr const char* SFX_PRESENT = "present";
    static constexpr const char* SFX_TURNIP_HELP_THEM_PULL_OUT_RADISH2 = "turnip_help them pull out radish2";
    static constexpr const char* SFX_TURNIP_GRADPA_VOICE2 = "turnip_grandpa voice2";
    static constexpr const char* SFX_CAT_APPEAR = "cat appear";
    static constexpr const char* SFX_GRANDMA_APPEAR = "grandma appear";
    static constexpr const char* SFX_MOUSE_APPEAR = "mouse appear";
    static constexpr const char* SFX_GRANDMA_SCENE = "grandma scene";
    static constexpr const char* SFX_CAT_SCENE = "cat scene";
    static constexpr const char* SFX_MOUSE_SCENE = "mouse scene";
    static constexpr const char* SFX_TURNIP_LETS_HELP_RADISH2 = "turnip_lets help radish2";

    List<std::string> m_lstAppearList{SFX_APPEAR1, SFX_APPEAR2, SFX_APPEAR3, SFX_APPEAR4};

    // The base class must be named in the call, because this override hides the overload that
    // takes a list.
    std::string GetRandomName() const override { return SoundNames::GetRandomName(m_lstAppearList); }
};

}
