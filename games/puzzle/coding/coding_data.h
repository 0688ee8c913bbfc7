/*
 * Holds what the coding game loads for a round, its sounds, road pictures and maps, with the names
 * used to look up clips and animator states. The manager loads the asset, takes both sound sets
 * from it, draws one map at random and picks road pictures by index. That index comes from
 * ConvertTileToIndex, so the order of the pictures and the order of the tiles there must change
 * together.
 */
#pragma once

#include "framework/framework.h"
#include "games/puzzle/coding/plane_map.h"

namespace Quorbel::GVTCodingGame {

using namespace TheTollivexCompany::PlaneMapGenerator;

enum class MoveDir { Left, Right, Up, Down };

class GVTCodingGameData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    /// The top left, top right, bottom left and bottom right bends, then the horizontal straight.
    List<Ref<Sprite>> m_roadSprite;
    // GetMapData draws afresh on each call, so a caller that needs one map throughout must keep
    // the result, as RoadSetting does.
    List<PlaneMapData> m_Maps;
    CONTENT_FIELDS(GVTCodingGameData, m_soundData, m_locSoundData, m_roadSprite, m_Maps)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] loc sound data is null")
    const List<Ref<Sprite>>& GetRoadSpriteList() const { return m_roadSprite; }
    /// Any one of the maps.
    PlaneMapData GetMapData() const { return Random::Pick(m_Maps); }
};

struct GVTCodingGameNames {
    static constexpr const char* BGM = "bgm";
    static constexpr const char* SOUND_INTRO_SAD = "cry";
    static constexpr const char* SOUND_QUESTIONMARK = "questionmark";
    static constexpr const char* SOUND_TOUCH = "touch";
    static constexpr const char* SOUND_CORRECT = "correct";
    static constexpr const char* SOUND_REACTION = "reaction_everytime";
    static constexpr const char* SOUND_MOVING = "moving";
    static constexpr const char* SOUND_WRONG = "wrong";
    static constexpr const char* SOUND_ALL_CLEAR = "all clear";
    static constexpr const char* SOUND_BIGGER = "bigger";
    static constexpr const char* SOUND_OPEN = "open";
    static constexpr const char* SOUND_SCENE_CHANGE = "scene change";
    static constexpr const char* SOUND_DOOR = "door";
    static constexpr const char* SOUND_YAY = "yay";
    static constexpr const char* SOUND_NARR = "worng narr";

    // These four are played through PlayVoice and so looked up in the localized set; the names
    // above go to the other set.
    static constexpr const char* SOUND_OPENING1 = "opening1";
    static constexpr const char* SOUND_DOOR_OPEN = "door open";
    static constexpr const char* SOUND_HAPPY_END = "happy end";
    static constexpr const char* SOUND_REACTION_LOC = "reaction";

    static constexpr const char* ANIM_GVT_CORRECT = "ani_coding_ch_gvt_correct";
    static constexpr const char* ANIM_GVT_WRONG = "ani_coding_ch_gvt_wrong";
    static constexpr const char* ANIM_GVT_DONE = "ani_coding_ch_gvt_ending";
    static constexpr const char* ANIM_GVT_GAME_ENDING = "ch_gvt_ending_coding";
    // Only a stem: the index of the prize box is appended, so index 3 plays
    // "ani_prize_idle_quiz3".
    static constexpr const char* ANIM_BOX_QUIZ = "ani_prize_idle_quiz";
    static constexpr const char* ANIM_BOX_WRONG = "ani_box_wrong";
    static constexpr const char* ANIM_TUTORIAL = "ani_finger_touchholding";
    // A bool parameter of the prize box animator, unlike the state names above.
    static constexpr const char* PAR_ARRIVE = "arrive";
};

}
