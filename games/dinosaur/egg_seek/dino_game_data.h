/*
 * Holds the egg hunt's content and the names of its clips. The egg hunt framework loads the asset,
 * takes its SoundData and looks the clips up by those names.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::DinoEggSeek {

/// The data asset of the egg hunt; the game reads only its sounds.
class DinoGameData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    List<Ref<Sprite>> m_BoardSprite;
    Ref<Sprite> _BG_Sprite, _BG_Ending_Sprite;
    Ref<SceneObject> m_GamePrefab;
    CONTENT_FIELDS(DinoGameData, m_soundData, m_locSoundData, m_BoardSprite, _BG_Sprite, _BG_Ending_Sprite,
                   m_GamePrefab)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] dino game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] dino game loc sound data is null")
    CHECKED_GETTER(GetBGSprite, _BG_Sprite, "[Exception] dino game background sprite is null")
    CHECKED_GETTER(GetBGEndingSprite, _BG_Ending_Sprite, "[Exception] dino game ending background sprite is null")
    CHECKED_GETTER(GetGamePrefab, m_GamePrefab, "[Exception] dino game prefab is null")
    Ref<Sprite> GetBoardSprite(int index) const {
        // With three sprites, 0 to 2 pass, while -1 and 3 are logged and give an empty reference,
        // which the caller has to test for. The check covers the index alone; an entry in range is
        // returned as it is.
        if (index < 0 || index >= m_BoardSprite.Count()) {
            Log::Error("[Exception] dino game board sprite is null: {}", index);
            return {};
        }
        return m_BoardSprite[index];
    }
};

// BGM is looked up among the background clips and the other four among the effects, so the sound
// set must list them that way.
class DinoEggSeekSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_finding";
    static constexpr const char* SFX_INTRO = "where";
    static constexpr const char* SFX_FLY = "shooo";
    static constexpr const char* SFX_TOUCH = "pok";
    static constexpr const char* SFX_CORRECT = "bone";
};

}
