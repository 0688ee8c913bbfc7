/*
 * Defines the content asset that dresses one round of the brushing game, and the names under which
 * its clips are looked up. The game loads the asset first, then takes pictures, templates and
 * sound sets from it through the getters while setting up, and asks for the voice name at the
 * ending.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Fossara::Game::DigBrush {

/// One fossil to brush free: the pictures of its dig, its brush, its living dinosaur and its sounds.
class DiggingData : public Asset {
public:
    std::string m_diggingName;
    std::string m_resName; ///< The voice that says the dinosaur's name.
    // Cover, bone, alpha check and ground go into the dig quad's material; the brush texture makes
    // the painting brush.
    Ref<Texture> m_brushTexture, m_boneTexture, m_coverTexture, m_alphaCheckTexture, m_groundTexture;
    Ref<Texture> m_backgroundTexture, m_paperTexture;
    // Templates: the game copies both into the scene and animates the copies. m_animationObj must
    // contain an Animator, because set-up freezes it without a null check.
    Ref<SceneObject> m_brush, m_animationObj;
    Ref<ParticleEmitter> m_brushDustEffect, m_clearEffect;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(DiggingData, m_diggingName, m_resName, m_brushTexture, m_boneTexture, m_coverTexture,
                   m_alphaCheckTexture, m_groundTexture, m_backgroundTexture, m_paperTexture, m_brush, m_animationObj,
                   m_brushDustEffect, m_clearEffect, m_soundData, m_locSoundData)

    const std::string& GetDiggingName() const;
    const std::string& GetDiggingResName() const;
    CHECKED_GETTER(GetBrushTexture, m_brushTexture, "[Exception] digging brush tex")
    CHECKED_GETTER(GetBoneTexture, m_boneTexture, "[Exception] digging bone tex")
    CHECKED_GETTER(GetCoverTexture, m_coverTexture, "[Exception] digging cover tex")
    CHECKED_GETTER(GetAlphaCheckTexture, m_alphaCheckTexture, "[Exception] digging alpha check tex")
    CHECKED_GETTER(GetGroundTexture, m_groundTexture, "[Exception] digging ground tex")
    CHECKED_GETTER(GetBGTexture, m_backgroundTexture, "[Exception] digging bg tex")
    CHECKED_GETTER(GetPaperTexture, m_paperTexture, "[Exception] digging paper tex")
    CHECKED_GETTER(GetBrushObj, m_brush, "[Exception] digging brush")
    CHECKED_GETTER(GetAniObj, m_animationObj, "[Exception] digging ani obj")
    CHECKED_GETTER(GetDustEffect, m_brushDustEffect, "[Exception] digging dust effect")
    CHECKED_GETTER(GetClearEffect, m_clearEffect, "[Exception] digging clear effect")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] digging sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] digging loc sound data is null")
};

// Keys into the asset's SoundData, so the sound set of each fossil has to hold clips under these
// same names.
class DiggingSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_digging";
    static constexpr const char* SFX_CLEAR = "change";
    static constexpr const char* SFX_TOUCH = "dig_sand";
};

}
