/*
 * Holds the content of the road puzzle as one asset, along with the clip names that its code looks
 * up in the sound data. The game loads the asset, and each checked getter carries the message that
 * names the missing piece. The two stage lookups turn a stage number into that stage's music and
 * ending clip.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::RoadPuzzle {

class FindingRoadPuzzleData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    // Stages 0 to 2 index it directly, so it needs at least three entries.
    List<Ref<SceneObject>> m_listRoadPrefab; ///< By stage.
    Ref<SceneObject> m_correctParticle;
    CONTENT_FIELDS(FindingRoadPuzzleData, m_soundData, m_locSoundData, m_listRoadPrefab, m_correctParticle)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] finding road game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] finding road game loc sound data is null")
    CHECKED_GETTER(GetListRoadPrefab, m_listRoadPrefab, "[Exception] FindingRoad game board list is null or empty")
    CHECKED_GETTER(GetCorrectParticle, m_correctParticle, "[Exception] FindingRoad game correct particle is null")
};

class FindingRoadPuzzleSoundNames : public SoundNames {
public:
    static constexpr const char* BGM_OCEAN = "bgm_ocean";
    static constexpr const char* BGM_SCHOOL = "bgm_school";
    static constexpr const char* BGM_SPACE = "bgm_space";
    static constexpr const char* ENDING_OCEAN = "fx_ocean_ending";
    static constexpr const char* ENDING_SCHOOL = "fx_town_ending";
    static constexpr const char* ENDING_SPACE = "fx_rocket";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* DROP = "fx_puzzle_down";
    static constexpr const char* MOVER = "mover";
    static constexpr const char* PUZZLE = "puzzle";

    // Stage 0 gives the ocean, 1 the school and every other number space, so a fourth stage would
    // play the music of the third.
    static const char* GetBGMName(int stage) { return stage == 0 ? BGM_OCEAN : stage == 1 ? BGM_SCHOOL : BGM_SPACE; }
    static const char* GetEndingName(int stage) {
        return stage == 0 ? ENDING_OCEAN : stage == 1 ? ENDING_SCHOOL : ENDING_SPACE;
    }
};

}
