/*
 * Holds the content of one strip runner topic, namely figures, strips, colours and sounds, behind
 * getters that carry a message for a missing value. RunningManGame copies its man and the other
 * group from here and picks its strips by tag. The sound names at the end add a random choice of
 * jump sound.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Running {

/// One topic of a runner on sliding strips.
class RunningData : public Asset {
public:
    std::string m_runningName;
    // A template: the game copies it into the scene and leaves this object as it is.
    Ref<SceneObject> m_player;
    List<Color> m_lstTransColor;
    // RunningManGame takes the first child of its copy as the grandmother, so the order of
    // children matters.
    Ref<SceneObject> m_otherCharactorGroup;
    List<Ref<UiRect>> m_rectGroup; ///< Back to front. The wider a strip, the faster it passes.
    Ref<SceneObject> m_hurebleSet;
    List<Ref<SceneObject>> m_lstParticles;
    Color m_floorColor;
    Color m_skyColor;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(RunningData, m_runningName, m_player, m_lstTransColor, m_otherCharactorGroup, m_rectGroup,
                   m_hurebleSet, m_lstParticles, m_floorColor, m_skyColor, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetRunningName, m_runningName, "[Exception] puzzle name is null or empty")
    CHECKED_GETTER(GetPlayerObj, m_player, "[Exception] Running player obj is null")
    CHECKED_GETTER(GetTransColorList, m_lstTransColor, "[Exception] Running player trans color is null")
    CHECKED_GETTER(GetOtherCharactorGroup, m_otherCharactorGroup, "[Exception] Running other charactor objs is null")
    CHECKED_GETTER(GetRectGroup, m_rectGroup, "[Exception] Running rect group obj is null")
    CHECKED_GETTER(GetHurebleSet, m_hurebleSet, "[Exception] Running hureble set is null")
    CHECKED_GETTER(GetParticleList, m_lstParticles, "[Exception] Running particle objs is null")
    Color GetFloorColor() const { return Logged("[Running game] run floor color is ", m_floorColor); }
    // A colour has no null to check for, so the two colour getters log the value instead and hand
    // it on unchanged.
    Color GetSkyColor() const { return Logged("[Running game] run sky color is ", m_skyColor); }
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Running sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Running loc sound data is null")

private:
    static Color Logged(const char* saying, Color color) {
        // Three decimals for each channel, as in RGBA(1.000, 0.500, 0.000, 1.000).
        Log::Info("{}RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", saying, color.r, color.g, color.b, color.a);
        return color;
    }
};

class RunningSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_run";
    static constexpr const char* SFX_INTRO = "intro";
    static constexpr const char* SFX_FAIL = "fall";
    static constexpr const char* SFX_ITEM = "item";
    static constexpr const char* SFX_OPENING = "opening";
    static constexpr const char* SFX_ENDING = "ending";
    static constexpr const char* SFX_JUMP_1 = "boing1";
    static constexpr const char* SFX_JUMP_2 = "boing2";
    static constexpr const char* SFX_ENERMY_ACTION = "enermy_action";

    // The names GetRandomName draws from; one added here joins the draw.
    List<std::string> m_lstJumpName{SFX_JUMP_1, SFX_JUMP_2};

    // The call is qualified because this override hides the base's overload that takes a list.
    std::string GetRandomName() const override { return SoundNames::GetRandomName(m_lstJumpName); }
};

}
