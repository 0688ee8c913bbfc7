/*
 * Carries the content of one tracing board from its asset to the game. `GameLettering` reads it
 * through the getters and passes the parts to `LetterManager`; the type and the step list have
 * checked getters, the rest are returned as they are. The second class names the clips that are
 * looked up by string.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Lettering {

/// One board's steps, pictures and sounds. S1 clips are for even steps, S2 clips for odd ones.
class LetteringData : public Asset {
public:
    // Must equal the `type` of an entry in `BOARDS`, such as "number"; `GameLettering` otherwise
    // falls back to the first board.
    std::string m_letteringTypeStr;
    // One for each step, in the order of play: the numbers board has 10 items of 2 steps, so 20
    // entries, and item 3 owns entries 6 and 7.
    List<Ref<SceneObject>> m_gamePrefabs;
    Ref<SoundClip> m_appearS1Audio, m_appearS2Audio;
    Ref<SoundClip> m_ToolAppearS1Audio, m_ToolAppearS2Audio;
    Ref<SoundClip> m_endingTouchS1Audio, m_endingTouchS2Audio;
    Ref<SoundClip> m_areaOutAudio, m_pencilTouchAudio;
    ClipList m_gameEndingS1Audio, m_gameEndingS2Audio; ///< Two clips each.
    Ref<SoundData> m_soundList;
    Ref<Texture> m_popupTexs;
    // `LetterManager` compares names to tell whether the picture has to change, so two equal names
    // would leave the old one up.
    List<Ref<Texture>> m_bgTextures;  ///< Two, with different names.
    Ref<LocSoundData> m_locSoundData; ///< Begins with the items' names, in their order.
    CONTENT_FIELDS(LetteringData, m_letteringTypeStr, m_gamePrefabs, m_appearS1Audio, m_appearS2Audio,
                   m_ToolAppearS1Audio, m_ToolAppearS2Audio, m_endingTouchS1Audio, m_endingTouchS2Audio, m_areaOutAudio,
                   m_pencilTouchAudio, m_gameEndingS1Audio, m_gameEndingS2Audio, m_soundList, m_popupTexs, m_bgTextures,
                   m_locSoundData)

    CHECKED_GETTER(GetLetteringType, m_letteringTypeStr, "[Exception] Lettering Name is null or empty")
    CHECKED_GETTER(GetGamePrefabs, m_gamePrefabs, "[Exception] Lettering Game prefabs is empty")
    Ref<SoundClip> GetAppearS1Audio() const { return m_appearS1Audio; }
    Ref<SoundClip> GetAppearS2Audio() const { return m_appearS2Audio; }
    Ref<SoundClip> GetToolAppearS1Audio() const { return m_ToolAppearS1Audio; }
    Ref<SoundClip> GetToolAppearS2Audio() const { return m_ToolAppearS2Audio; }
    Ref<SoundClip> GetEndingTouchS1Audio() const { return m_endingTouchS1Audio; }
    Ref<SoundClip> GetEndingTouchS2Audio() const { return m_endingTouchS2Audio; }
    Ref<SoundClip> GetAreaOutAudio() const { return m_areaOutAudio; }
    Ref<SoundClip> GetPencilTouchAudio() const { return m_pencilTouchAudio; }
    const ClipList& GetGameEndingS1Audio() const { return m_gameEndingS1Audio; }
    const ClipList& GetGameEndingS2Audio() const { return m_gameEndingS2Audio; }
    Ref<SoundData> GetSoundList() const { return m_soundList; }
    Ref<Texture> GetPopupTexs() const { return m_popupTexs; }
    const List<Ref<Texture>>& GetBGTextures() const { return m_bgTextures; }
    Ref<LocSoundData> GetLocSoundData() const { return m_locSoundData; }
};

// `LetterManager` looks up the BGM and TOUCH names in the `SoundData` and the opening ones in the
// `LocSoundData`, so each clip belongs in the matching asset.
class LetteringSoundNames : public SoundNames {
public:
    static constexpr const char* BGM_01 = "bgm_01";
    static constexpr const char* BGM_02 = "bgm_02";
    static constexpr const char* TOUCH_01 = "touch_01";
    static constexpr const char* TOUCH_02 = "touch_02";
    static constexpr const char* SFX_OPENING_STEP01 = "opening01";
    static constexpr const char* SFX_OPENING_STEP02 = "opening02";
};

}
