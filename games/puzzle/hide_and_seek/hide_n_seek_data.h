/*
 * Holds what the hide-and-seek game loads, its sounds, music and canvas prefab, together with the
 * names by which its effects are looked up.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::HideNSeek {

class HideNSeekPuzzleData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> m_gamePrefab; ///< A canvas with the pieces, the "board" and a character tagged "RightObj".
    // Played directly when the canvas is created, not looked up by name.
    Ref<SoundClip> m_bgmClip;
    CONTENT_FIELDS(HideNSeekPuzzleData, m_soundData, m_locSoundData, m_gamePrefab, m_bgmClip)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] hide n seek game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] hide n seek game loc sound data is null")
    CHECKED_GETTER(GetGamePrefab, m_gamePrefab, "[Exception] hide n seek game m_gamePrefab is null")
    CHECKED_GETTER(GetGameBgm, m_bgmClip, "[Exception] hide n seek game m_bgmClip is null")
};

// The names passed to GetSFXClip must match the clips in the sound data. The animator triggers
// "right" and "wrong" are separate literals in the game's code, so a change here affects the
// sounds alone.
class HideNSeekPuzzleSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_hidenseek";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* MOVER = "mover";
    static constexpr const char* PUZZLE = "puzzle";
};

}
