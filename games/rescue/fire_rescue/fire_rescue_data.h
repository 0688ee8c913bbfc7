/*
 * Holds what the two fire rescue stories share as data: the asset with their scenes and sounds,
 * the value that tells which story is running, and each story's clip names. A story picks its
 * scenes out of the asset by position and passes its clip names to the sound player together with
 * the asset's sound data.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Rescue {

/// One fire rescue story's scenes and sounds.
class FireRescue : public Asset {
public:
    // Order matters, as the stories index this list. The truck story needs four: call, Tollo's
    // move, truck move, ending. The helicopter story needs three: call, Tollo's move, helicopter
    // move.
    List<Ref<SceneObject>> m_opening_objects; ///< The linking scenes, in the order the story shows them.
    // Both stories need three: dress-up at 0, the item stage at 1, the rescue at 2.
    List<Ref<SceneObject>> m_game_objects;    ///< The play stages, stored inactive: each sets up when first shown.
    Ref<SoundData> m_soundData;
    CONTENT_FIELDS(FireRescue, m_opening_objects, m_game_objects, m_soundData)

    CHECKED_GETTER(GetOpeningObjs, m_opening_objects, "[Exception] firerescue opening is null")
    CHECKED_GETTER(GetGameObjs, m_game_objects, "[Exception] firerescue game is null")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] FireRescue sound data is null")
};

enum class FireRescueGame { FireTruck = 0, FireHelicopter = 1 };

/// Which story runs: the dress-up stage, which both share, reads it.
class FireRescueSetting {
public:
    // Each story's InitGame sets this before it copies any stage, so a stage can rely on it from
    // its first moment. The truck is the value until then.
    static inline PerRun<FireRescueGame> gameType{FireRescueGame::FireTruck};
};

class FireTruckRescueSoundNames {
public:
    static constexpr const char* BGM = "fireT_bgm";
    static constexpr const char* SFX_SIREN = "fireT_siren";
    static constexpr const char* SFX_TRANS = "fireT_trans";
    static constexpr const char* SFX_MISSION = "fireT_mission";
    static constexpr const char* SFX_CORRECT = "fireT_correct";
    static constexpr const char* SFX_ARROW = "fireT_arrow";
    static constexpr const char* SFX_DOWN = "fireT_down";
    static constexpr const char* SFX_OPEN = "fireT_open";
    static constexpr const char* SFX_ACCELERATE = "fireT_accelerate2";
    static constexpr const char* SFX_MOBILIZE = "fireT_mobilize";
    static constexpr const char* SFX_WATERHOSE = "fireT_waterhose";
    static constexpr const char* SFX_POP = "fireT_pop";
    static constexpr const char* SFX_TUTORIAL = "fireT_tutorial";
    static constexpr const char* SFX_SAVE = "fireT_save";
    static constexpr const char* SFX_ENDING = "fireT_ending";
};

// Similar roles to the truck's set but different strings, and some members differ too: the hose is
// SFX_WATER here and SFX_WATERHOSE there. Shared code therefore takes clip names as arguments.
class FireHeliRescueSoundNames {
public:
    static constexpr const char* BGM = "fireH_bgm";
    static constexpr const char* SFX_SIREN = "fireH_siren";
    static constexpr const char* SFX_TRANS = "fireH_trans";
    static constexpr const char* SFX_MISSION = "fireH_mission";
    static constexpr const char* SFX_CORRECT = "fireH_correct";
    static constexpr const char* SFX_ARROW = "fireH_arrow";
    static constexpr const char* SFX_DOWN = "fireH_down";
    static constexpr const char* SFX_MOBILIZE = "fireH_mobilize";
    static constexpr const char* SFX_WATER = "fireH_waterhose";
    static constexpr const char* SFX_TUTORIAL = "fireH_tutorial";
    static constexpr const char* SFX_SAVE = "fireH_save";
    static constexpr const char* SFX_ONEBYONE = "fireH_one_by_one";
    static constexpr const char* SFX_ENDING = "fireH_ending";
    static constexpr const char* SFX_POP = "fireH_pop";
    static constexpr const char* SFX_SUCCESS = "fireH_success";
    static constexpr const char* SFX_WRONG = "fireH_wrong";
};

}
