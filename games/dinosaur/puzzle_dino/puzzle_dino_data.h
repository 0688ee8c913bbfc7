/*
 * Gathers the content of one dinosaur dig as plain references, and names the clips the dig's code
 * asks for. The asset has no logic of its own: each field is listed in CONTENT_FIELDS and has one
 * CHECKED_GETTER with its own message, so a new field belongs in all three places. The clip names
 * stand apart from the asset and meet its sound data only when a clip is looked up.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// One dinosaur to dig up and put together: its intro, brush, bones, rocks, blueprint pieces and sounds.
class PuzzleDinoData : public Asset {
public:
    Ref<SoundData> soundData;
    Ref<LocSoundData> locSoundData;
    Ref<SceneObject> introObj, brushObj;
    // The counts must fit the steps. Four open bones make 4 calls of the step routine; each of the
    // four rocks then makes one when it breaks and its bone another, 8 more. The twelfth call is
    // number 11 counted from 0, PUZZLE_STEP_CALL.
    List<Ref<SceneObject>> bones, rocks; ///< As many bones as places; each rock covers one of them.
    Ref<SceneObject> paperItem, correctPoints, dinoPrefab, particleHeart, particleStar;
    Ref<ParticleEmitter> brushDustEffect;
    Ref<Texture> brushTexture, boneTexture, coverTexture, alphaCheckTexture, groundTexture;
    Ref<Sprite> paperSprite;
    // The word must not hold an underscore, since a piece reads its number after the first one:
    // "trex_3" is piece 3, but "t_rex_3" has no number.
    List<Ref<Sprite>> paperItemSprites; ///< Named "<word>_<n>", n being the piece's number.
    CONTENT_FIELDS(PuzzleDinoData, soundData, locSoundData, introObj, brushObj, bones, rocks, paperItem, correctPoints,
                   dinoPrefab, particleHeart, particleStar, brushDustEffect, brushTexture, boneTexture, coverTexture,
                   alphaCheckTexture, groundTexture, paperSprite, paperItemSprites)

    CHECKED_GETTER(GetSoundData, soundData, "[Exception] sound data is null")
    CHECKED_GETTER(GetLocSoundData, locSoundData, "[Exception] loc sound data is null")
    CHECKED_GETTER(GetIntroObj, introObj, "[Exception] introObj data is null")
    CHECKED_GETTER(GetBrushObj, brushObj, "[Exception] brushObj data is null")
    CHECKED_GETTER(GetBones, bones, "[Exception] bone list is null or zero")
    CHECKED_GETTER(GetRocks, rocks, "[Exception] rock list is null or zero")
    CHECKED_GETTER(GetPaerItem, paperItem, "[Exception] paper item")
    CHECKED_GETTER(GetCorrectPoints, correctPoints, "[Exception] puzzle Correct Points")
    CHECKED_GETTER(GetDinoPrefab, dinoPrefab, "[Exception] Dino Prefab")
    CHECKED_GETTER(GetParticleHeart, particleHeart, "[Exception] particle heart data is null")
    CHECKED_GETTER(GetParticleStar, particleStar, "[Exception] particle star data is null")
    CHECKED_GETTER(GetBrushDustEffect, brushDustEffect, "[Exception] brushDustEffect is null")
    CHECKED_GETTER(GetBrushTexture, brushTexture, "[Exception] brush tex")
    CHECKED_GETTER(GetBoneTexture, boneTexture, "[Exception] bone tex")
    CHECKED_GETTER(GetCoverTexture, coverTexture, "[Exception] cover tex")
    CHECKED_GETTER(GetAlphaCheckTexture, alphaCheckTexture, "[Exception] alpha check tex")
    CHECKED_GETTER(GetGroundTexture, groundTexture, "[Exception] ground tex")
    CHECKED_GETTER(GetPaperTexture, paperSprite, "[Exception] paper tex")
    CHECKED_GETTER(GetPaperItemSprites, paperItemSprites, "[Exception] Paper Item Sprite list it null or zero")
};

// These strings are lookup keys, so the compiler does not notice when one no longer matches a clip
// in the content.
class PuzzleDinoSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "dino_bgm";
    static constexpr const char* SFX_APPEAR = "dino_appear";
    static constexpr const char* SFX_BAG = "dino_bag";
    static constexpr const char* SFX_BLANK = "dino_blank";
    static constexpr const char* SFX_BRUSH = "dino_brush";
    static constexpr const char* SFX_CORRECT = "dino_correct";
    static constexpr const char* SFX_HAMMER = "dino_hammer";
    static constexpr const char* SFX_HEART = "dino_heart";
    static constexpr const char* SFX_ICON = "dino_icon";
    static constexpr const char* SFX_TRANS = "dino_trans";
    static constexpr const char* SFX_TUTORIAL = "dino_tutorial";
    // The intro's SoundIntroToolAppear event plays this clip, so a change here is heard there.
    static constexpr const char* SFX_PUZZLE = "dino_puzzle";
    static constexpr const char* SFX_WRONG = "dino_wrong";
    static constexpr const char* LOC_TREX = "dino_trex";
};

}
