#pragma once

#include "games/tracing/color_lab/color_laboratory_data.h"

namespace Quorbel::ColorLab {

/// The child pours two tubes into a flask and shakes it; the mix dyes the character's hair.
class GameColorLaboratory : public BaseGameFramework {
public:
    static constexpr const char* CAMERA_ROOT = "camera_work";
    static constexpr const char* TUBE_TABLE = "flask_tube_group";
    static constexpr const char* FLASK_GROUP_NAME = "color_tube_group";
    static constexpr const char* INTRO_GROUP = "tamsel_intro_ani";
    static constexpr const char* GAME_GROUP = "tamsel_colored_ani";
    static constexpr const char* FX_SMOKE = "fx_smoke";
    static constexpr const char* FX_LIGHT = "fx_light";
    static constexpr const char* FX_FLASK = "fx_flask";
    static constexpr const char* FLASK_NAME = "wave_flask";
    static constexpr const char* FLASK_HALF = "wave_flask_01_ani_color";
    static constexpr const char* FLASK_FULL = "wave_flask_02_ani_color";
    static constexpr const char* END_PARTICLE = "change_particle_color";
    static constexpr const char* ANI_CAMERA_INTRO = "camera_002";
    static constexpr const char* ANI_FIRST_TAP = "1st_tap";
    static constexpr const char* ANI_SECOND_TAP = "2nd_tap";
    static constexpr const char* ANI_FLASK_SHAKE = "tap_flask";

    Ref<SceneObject> m_playableRoot;
    CONTENT_FIELDS(GameColorLaboratory, m_playableRoot)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_await Seconds(2); }
    Routine OnGameEnding() override;

    /// A tube was tapped.
    void OnTouchFlask(const std::string& colorName, const Ref<Animator>& tube);
    static void PlayAnimation(const Ref<Animator>& animator, const std::string& state, float nor);
    /// Takes a second.
    static Routine CorColorTrans(Ref<SpriteRenderer> sprite, Color targetColor);

private:
    /// In place of a count of tubes, until they have been presented.
    static constexpr int NOT_TAKING_TAPS = 3;

    Color MixColor() const { return m_colorPreset.GetMixColor(m_firstColor, m_secondColor); }
    /// Only the first tap on the flask counts. The mix is done once both halves have the new colour.
    void Mix();
    Routine CorMixUpperHalf();
    void PlayEffect(const std::string& name) const;

    ColorPreset m_colorPreset;
    Ref<ColorLaboratoryData> m_colorLaboratoryDataData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<TouchEventSystem> m_touchSystem;

    Ref<SceneObject> m_colorLaboratoryRoot, m_cameraRoot, m_gameRoot, m_introRoot, m_colorFlaskGroup;
    Ref<SceneObject> m_fxSmoke, m_fxLight, m_fxFlask, m_fxEndParticle;
    Ref<Animator> m_flaskAnimator;

    int m_currentMixColorCount = 0;
    std::string m_firstColor, m_secondColor;
    bool m_isMixing = false, m_isMixed = false;
};

}
