#pragma once

#include "framework/framework.h"

namespace Quorbel::Recycling {

/// What a piece of garbage is. WRONG belongs in no recycling box.
enum class GarbageType { NONE = 0, CAN = 1, PLASTIC = 2, PAPER = 3, WRONG = 4 };

/// One garbage picture and its kind.
class GarbageTypeData : public Asset {
public:
    GarbageType type = GarbageType::NONE;
    Ref<Sprite> sr;
    CONTENT_FIELDS(GarbageTypeData, type, sr)

    GarbageType GetType() const { return type; }
    Ref<Sprite> GetSprite() const { return sr; }
};

/// The five scenes of the story, each a template that the game copies when it is about to be needed, and the sounds.
class SeparateRecyclingData : public Asset {
public:
    Ref<SceneObject> opening_1;     ///< The dirty park.
    Ref<SceneObject> transition;    ///< Laid over the end of the first opening and the start of the second.
    Ref<SceneObject> opening_2;     ///< The garbage truck drives in and opens its door.
    Ref<SceneObject> trashGame;     ///< The collection part.
    Ref<SceneObject> recyclingGame; ///< The sorting part.
    Ref<SoundData> soundData;
    CONTENT_FIELDS(SeparateRecyclingData, opening_1, transition, opening_2, trashGame, recyclingGame, soundData)

    Ref<SceneObject> GetFirstOpeningObj() const { return opening_1; }
    Ref<SceneObject> GetTransitionObj() const { return transition; }
    Ref<SceneObject> GetSecondOpeningObj() const { return opening_2; }
    Ref<SceneObject> GetTrashGame() const { return trashGame; }
    Ref<SceneObject> GetRecyclingGame() const { return recyclingGame; }
    CHECKED_GETTER(GetSoundData, soundData, "[Exception] SeparateRecycling Sound Data is null")
};

/// The game's clips: music in the music list, all else in the effect list.
class RecyclingGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "recycle_bgm";
    static constexpr const char* COMPLETE_1 = "recycle_complete1";
    static constexpr const char* COMPLETE_2 = "recycle_complete2";
    static constexpr const char* CORRECT = "recycle_correct";
    static constexpr const char* DIRTY = "recycle_dirty";
    static constexpr const char* GLOW = "recycle_glow";
    static constexpr const char* MOVE = "recycle_move";
    static constexpr const char* MOVINGBELT = "recycle_movingbelt";
    static constexpr const char* ONETOUCH = "recycle_onetouch";
    static constexpr const char* TRANSITION = "recycle_transition";
    static constexpr const char* TRUCK = "recycle_truck";
    static constexpr const char* USER = "recycle_user";
    static constexpr const char* WRONG = "recycle_wrong";
    static constexpr const char* WRONGITEM = "recycle_wrongitem";
    static constexpr const char* OPEN = "recycle_open";
    static constexpr const char* SAD = "recycle_sad";
    static constexpr const char* TRUCKEAT = "recycle_truckeat";
    static constexpr const char* GIGGLE = "recycle_giggle";
    static constexpr const char* JUMP = "recycle_jump";
    static constexpr const char* SE = "recycle_se";
};

}
