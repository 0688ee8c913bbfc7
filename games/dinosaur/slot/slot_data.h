/*
 * Holds the content of one slot game as an asset, together with the names under which its sounds
 * are found. GameSlot reads it through the checked getters during set-up, and later looks up clips
 * in the sound data by those names.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Fossara::Game::Slot {

/// One set of the slot game: its pictures, the silhouette board they fly to, and its looks and sounds.
class SlotData : public Asset {
public:
    std::string m_slotName;
    Ref<Texture> m_backgroundTex, m_slotFrameTex;
    Ref<SceneObject> m_groupObj; ///< The board: a child for every picture, in their order.
    // The first plays where a matched picture starts its flight, the second on every picture in
    // turn at the end.
    Ref<ParticleEmitter> m_correctEffect, m_clearEffect;
    // The position in this list is the picture index that reels, board and flying pictures share,
    // so it needs one sprite for each picture on a reel.
    List<Ref<Sprite>> m_lstTargetImages;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(SlotData, m_slotName, m_backgroundTex, m_slotFrameTex, m_groupObj, m_correctEffect, m_clearEffect,
                   m_lstTargetImages, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetSlotName, m_slotName, "[Exception] slot name is null or empty")
    CHECKED_GETTER(GetBGTexture, m_backgroundTex, "[Exception] slot bg tex is null")
    CHECKED_GETTER(GetFrameTexture, m_slotFrameTex, "[Exception] slot frame tex is null")
    CHECKED_GETTER(GetGroupObj, m_groupObj, "[Exception] slot group is null")
    CHECKED_GETTER(GetTargetTextureList, m_lstTargetImages, "[Exception] slot target list is null")
    CHECKED_GETTER(GetCorrectEffect, m_correctEffect, "[Exception] slot correct effect is null")
    CHECKED_GETTER(GetClearEffect, m_clearEffect, "[Exception] slot clear effect is null")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] slot sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] slot loc sound data is null")
};

class SlotSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_slot";
    static constexpr const char* SFX_CLEAR = "clear";
    static constexpr const char* SFX_MIX = "mix";
    static constexpr const char* SFX_MATCH = "match";
    // SlotController passes this and the next name as plain strings, so a change here must be made
    // there too.
    static constexpr const char* SFX_SCROLL_UP = "scroll_u";
    static constexpr const char* SFX_SCROLL_DOWN = "scroll_d";
};

}
