#pragma once

#include "framework/framework.h"

namespace Quorbel::ColorLab {

class ColorLaboratoryData : public Asset {
public:
    std::string m_colorLaboratoryName;
    Ref<SceneObject> m_colorLaboratoryRoot; ///< The whole scene, with the objects that the game names.
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData; ///< A mix is spoken by the clip of its key, in either order.
    CONTENT_FIELDS(ColorLaboratoryData, m_colorLaboratoryName, m_colorLaboratoryRoot, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetName, m_colorLaboratoryName, "[Exception] ColorLaboratory name is null or empty")
    CHECKED_GETTER(GetRoot, m_colorLaboratoryRoot, "[Exception] ColorLaboratory root is null or empty")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] ColorLaboratory sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] ColorLaboratory loc sound data is null")
};

class ColorLaboratorySoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm";
    static constexpr const char* SFX_OPENING = "opening";
    static constexpr const char* SFX_TAP = "tap";
    static constexpr const char* SFX_TAP02 = "tap02";
    static constexpr const char* SFX_ZOOMIN = "zoom_in";
    static constexpr const char* SFX_COLOR_MIX = "color_mix";
    static constexpr const char* SFX_FX = "particle";
};

/// What two of white, red, yellow and blue make, as "#RRGGBB". A colour is named by its initial, in either case.
class ColorPreset {
public:
    Map<std::string, std::string> m_dicRenderColor = {
        {"WW", "#FFFFFF"}, {"WR", "#FF7CC7"}, {"WY", "#FFF792"}, {"WB", "#40C4FF"}, //
        {"RW", "#FF7CC7"}, {"RR", "#FF4077"}, {"RY", "#FF9810"}, {"RB", "#9F55FF"}, //
        {"YW", "#FFF792"}, {"YR", "#FF9810"}, {"YY", "#FFE655"}, {"YB", "#37E44F"}, //
        {"BW", "#40C4FF"}, {"BR", "#9F55FF"}, {"BY", "#37E44F"}, {"BB", "#266FEF"},
    };

    static std::string GetMixColorKey(const std::string& c1, const std::string& c2);
    /// White for a pair that the table lacks.
    Color GetMixColor(const std::string& c1, const std::string& c2) const;
};

}
