/*
 * Holds the content that the charm game is built from and the names of the sounds it plays. The
 * asset keeps words, pictures, prefabs and sound data as content fields and hands them out through
 * getters that carry their own messages for missing data. The sound names are either complete or
 * mere beginnings, to which a function adds a number. That number is given by the caller, as for a
 * shape, or drawn at random to vary a prompt. Several lists and names go by position or number, so
 * their order matters.
 */
#pragma once

#include "games/words_and_toys/resin_shaker/resin_controllers.h"

namespace Quorbel::ResinShaker {

class ResinShakeData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    List<std::string> m_listWords; ///< Of three to six letters, a to z.
    Ref<SceneObject> m_imageObject;
    List<Ref<Sprite>> m_listImageObjects;            ///< One for each word.
    // Heart, for example, belongs at index 3. The same value picks its sound and its name in the
    // log, so the enum, this list and the sounds must be reordered together.
    List<Ref<Resin_ShakerController>> m_listShakers; ///< By `ShakerType`.
    Ref<Resin_PartsController> m_parts_alphabet, m_parts_deco;
    // A letter part takes one picture of each size: it waits in the 90 one, changes to the 70 one
    // when it drops into the shaker, and gives out the 100 one through GetAlphabet100.
    List<Ref<Sprite>> m_listSprite_alphabet_100, m_listSprite_alphabet_90, m_listSprite_alphabet_70;
    // A decoration has two sizes only: the 100 one while it waits or is dragged, and the 80 one
    // once dropped.
    List<Ref<Sprite>> m_listSprite_deco_100, m_listSprite_deco_80;
    Ref<SceneObject> m_fx_drop;
    // In this order the index is the length of the word less three, so a word of five letters fits
    // the display at index 2. A longer or shorter word would have none.
    List<Ref<SceneObject>> m_listLetters; ///< Word displays with three, four, five and six children.
    CONTENT_FIELDS(ResinShakeData, m_soundData, m_locSoundData, m_listWords, m_imageObject, m_listImageObjects,
                   m_listShakers, m_parts_alphabet, m_parts_deco, m_listSprite_alphabet_100, m_listSprite_alphabet_90,
                   m_listSprite_alphabet_70, m_listSprite_deco_100, m_listSprite_deco_80, m_fx_drop, m_listLetters)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] ResinShaker game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] ResinShaker game loc sound data is null")
    ABSENCE_CHECKED_GETTER(GetWords, m_listWords, "[Exception] Words list is null or less than zero")
    CHECKED_GETTER(GetImageObject, m_imageObject, "[Exception] ResinShaker image obejcts prefab is null")
    ABSENCE_CHECKED_GETTER(GetImageObjectSprites, m_listImageObjects,
                           "[Exception] Image Object sprite list is null or less than zero")
    ABSENCE_CHECKED_GETTER(GetShakers, m_listShakers, "[Exception] Shaker list is null or less than zero")
    ABSENCE_CHECKED_GETTER(GetLetters, m_listLetters, "[Exception] Letters list is null or less than zero")
    CHECKED_GETTER(GetPartsAlphabet, m_parts_alphabet, "[Exception] ResinShaker alphabet parts prefab is null")
    CHECKED_GETTER(GetPartsDeco, m_parts_deco, "[Exception] ResinShaker deco parts prefab is null")
    ABSENCE_CHECKED_GETTER(GetAlphabetSprites_100, m_listSprite_alphabet_100,
                           "[Exception] ResinShaker alphabet 100 sprite list is null or less than zero")
    ABSENCE_CHECKED_GETTER(GetAlphabetSprites_90, m_listSprite_alphabet_90,
                           "[Exception] ResinShaker alphabet 90 sprite list is null or less than zero")
    ABSENCE_CHECKED_GETTER(GetAlphabetSprites_70, m_listSprite_alphabet_70,
                           "[Exception] ResinShaker alphabet 70 sprite list is null or less than zero")
    ABSENCE_CHECKED_GETTER(GetDecoSprites_100, m_listSprite_deco_100,
                           "[Exception] ResinShaker deco 100 sprite list is null or less than zero")
    ABSENCE_CHECKED_GETTER(GetDecoSprites_80, m_listSprite_deco_80,
                           "[Exception] ResinShaker deco 80 sprite list is null or less than zero")
    CHECKED_GETTER(GetFxDrop, m_fx_drop, "[Exception] ResinShaker fx drop is null")
};

// The names go to the sound calls just as they are spelled here, spaces and brackets included, so
// a sound and its name have to be changed together.
class ResinShakerSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "shaker_bgm";
    static constexpr const char* NEXT_BUTTON = "shaker_next button";
    static constexpr const char* NEXT_SCENE = "shaker_next scene";
    static constexpr const char* CHOOSE = "shaker_choose shape";
    static constexpr const char* SHAPE_TOUCH = "shaker_touch";
    // Only a beginning, which the number of a shape completes. The other names that start the same
    // way go on with a letter, so they cannot clash with it.
    static constexpr const char* SHAPE = "shaker_";
    static constexpr const char* TUTORIAL = "shaker_tutorial";
    static constexpr const char* PARTS_TOUCH = "shaker_button";
    static constexpr const char* ALPHABET = "girl_";
    static constexpr const char* DECO = "shaker_random";
    static constexpr const char* OUT = "shaker_out";
    static constexpr const char* DRAG = "shaker_drag alphabets";
    static constexpr const char* PUT_LAMP = "shaker_put lamp";
    static constexpr const char* LAMP_TOUCH = "shaker_lamp touch";
    static constexpr const char* PUT_IN = "shaker_put in";
    static constexpr const char* LAMP_BAKE = "shaker_lamp";
    static constexpr const char* LAMP_COMPLETE = "shaker_timer complete";
    // A complete name, spoken first when the child is asked to shake. A variant of SHAKE_ENTER
    // follows 1.5 seconds later, and one of SHAKE_EXPLAIN 2 seconds after that.
    static constexpr const char* SHAKE_VOICE = "shaker_shake (fast)";
    static constexpr const char* SHAKE_ENTER = "shaker_enter";
    static constexpr const char* SHAKE_EXPLAIN = "shaker_explain";
    static constexpr const char* SHAKE = "shaker_shake";
    static constexpr const char* THROW = "shaker_throw";
    static constexpr const char* POPUP = "shaker_word pop up";
    static constexpr const char* RELATED_PICTURE = "shaker_related picture";
    static constexpr const char* PICTURE = "picture_";

    // Takes the value of a ShakerType, which counts from 0: Star gives "shaker_4".
    static std::string GetShapeSoundName(int type) { return SHAPE + std::to_string(type); }
    // DropParts passes the result of GetAlphabetIdx, which is -1 outside a to z, so any other
    // letter would ask for "girl_-1".
    static std::string GetAlphabetSoundName(int letter) { return ALPHABET + std::to_string(letter); }
    static std::string GetPictureSoundName(int word) { return PICTURE + std::to_string(word); }

    // Any number up to the count may be drawn, so the variants must be numbered from 1 without a
    // gap, and a count may grow only along with its sounds.
    static std::string GetChooseSoundName() { return OneOf(3, CHOOSE); }
    static std::string GetDecoSoundName() { return OneOf(7, DECO); }
    static std::string GetDragSoundName() { return OneOf(3, DRAG); }
    static std::string GetPutLampSoundName() { return OneOf(3, PUT_LAMP); }
    static std::string GetShakeSoundName() { return OneOf(3, SHAKE_ENTER); }
    static std::string GetShakeExplainSoundName() { return OneOf(3, SHAKE_EXPLAIN); }

private:
    // The upper bound of the draw is excluded, hence the added one: a count of 3 draws from 1 up
    // to but not including 4, so DRAG ends in 1, 2 or 3. Unlike the shapes, variants do not start
    // at 0.
    static std::string OneOf(int count, const char* prefix) {
        return prefix + std::to_string(Random::Int(1, count + 1));
    }
};

}
