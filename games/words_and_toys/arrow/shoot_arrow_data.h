/*
 * Holds the content of the letter-shooting game and the names of its sounds. ShootArrowData is the
 * root asset: it gathers the sounds, the stage, the boards and the targets, and pairs each field
 * with a getter that carries its own error text. Arrow_TargetData supplies the pictures and the
 * speed, and a flying target takes a reference to it through SetTargetData. Letter numbers
 * starting at 0 tie the picture lists and the boards together, so they must all keep the same
 * order.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Archery {

/// Pictures of the words that begin with one letter.
struct Arrow_WordList {
    List<Ref<Sprite>> listWord;
    RECORD_FIELDS(Arrow_WordList, listWord)
};

/// The lists go by letter, 0 being a. A picture named "word_ant" is sounded by the effect "arrow_ant".
class Arrow_TargetData : public Asset {
public:
    float targetSpeed = 0; ///< World units a second.
    // One picture a letter, while the word lists below need a second index: for c, letter 2, the
    // letter is listTargetNormalImage[2] and a word is listTargetLowImage[2].listWord[n].
    List<Ref<Sprite>> listTargetNormalImage;
    List<Arrow_WordList> listTargetLowImage, listTargetHighImage;
    CONTENT_FIELDS(Arrow_TargetData, targetSpeed, listTargetNormalImage, listTargetLowImage, listTargetHighImage)

    float TargetSpeed() const { return targetSpeed; }
    // The list getters hand out references into the asset without a check, so a result must not
    // outlive the asset, and an index must be held against the list's own count.
    const List<Ref<Sprite>>& ListTargetNormalImage() const { return listTargetNormalImage; }
    const List<Arrow_WordList>& ListTargetLowImage() const { return listTargetLowImage; }
    const List<Arrow_WordList>& ListTargetHighImage() const { return listTargetHighImage; }
};

/// Flies from right to left with a letter, or a picture of a word, on its child 0's child 0. It can be shot at once.
class Arrow_TargetController : public Component {
public:
    enum class TargetType { NORMAL, LOW, HIGH };
    static constexpr float LEFT_POS_X = -2000;

    TargetType targetType = TargetType::NORMAL;
    CONTENT_FIELDS(Arrow_TargetController, targetType)

    Ref<Arrow_TargetData> TargetData() const { return targetData; }
    void SetTargetData(Ref<Arrow_TargetData> data) { targetData = std::move(data); }
    int TargetIdx() const { return targetIdx; }

    void SetTarget(int letter);
    void HitTarget();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnTouched();

    Ref<Animator> m_animator;
    // Not among the CONTENT_FIELDS, unlike targetType, so it has to be handed over through
    // SetTargetData.
    Ref<Arrow_TargetData> targetData;
    Ref<SpriteRenderer> targetAlphabetImage;
    // Starts outside the letter numbers, since 0 already stands for a.
    int targetIdx = -1;
};

class ShootArrowData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    /// The stage. Its children: character, bow, quiz board, tutorial board, countdown, result board.
    Ref<SceneObject> m_arrowPrefab;
    Ref<SceneObject> m_touchEffectPrefab;
    Ref<Arrow_TargetData> m_arrow_data;
    List<Ref<Sprite>> list_alphabet_board; ///< By letter, for the quiz board.
    List<Ref<Sprite>> list_ending_board;   ///< By letter, for the tutorial board.
    List<Ref<Arrow_TargetController>> list_target_controller;
    CONTENT_FIELDS(ShootArrowData, m_soundData, m_locSoundData, m_arrowPrefab, m_touchEffectPrefab, m_arrow_data,
                   list_alphabet_board, list_ending_board, list_target_controller)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Arrow game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Arrow game loc sound data is null")
    CHECKED_GETTER(GetArrowPrefab, m_arrowPrefab, "[Exception] Arrow game prefab is null")
    CHECKED_GETTER(GetTouchEffectPrefab, m_touchEffectPrefab, "[Exception] Arrow game touch effect prefab is null")
    CHECKED_GETTER(GetArrowTargetData, m_arrow_data, "[Exception] Arrow game target data is null")
    CHECKED_GETTER(GetAlphabetBoard, list_alphabet_board, "[Exception] Arrow game board sprite list is null or zero")
    CHECKED_GETTER(GetListEndingBoard, list_ending_board, "[Exception] Arrow game ending board list is null or zero")
    CHECKED_GETTER(GetListTargetController, list_target_controller,
                   "[Exception] Arrow game target prefab list is null or zero")
};

class ArrowSoundNames : public SoundNames {
public:
    static constexpr const char* ARROW = "arrow_";
    static constexpr const char* BGM = "arrow_bgm";
    static constexpr const char* OUT = "arrow_out";
    static constexpr const char* TARGET = "arrow_target";
    static constexpr const char* EFFECT = "arrow_effect";
    static constexpr const char* TUTORIAL_VOICE = "arrow_voice_01";
    static constexpr const char* COUNTDOWN = "arrow_cd_01";
    static constexpr const char* COUNTDOWN_OUT = "arrow_cd_02";
    static constexpr const char* SHOOT = "arrow_shoot";
    static constexpr const char* CORRECT = "arrow_correct";
    // The trailing underscore marks a stem that needs a word after it; CORRECT, without it, is a
    // separate name.
    static constexpr const char* CORRECT_VOICE = "arrow_correct_";
    static constexpr const char* WRONG = "arrow_wrong";
    static constexpr const char* WRONG_VOICE = "arrow_wrong_";
    static constexpr const char* RESULT = "arrow_result";
    static constexpr const char* ENDING = "arrow_ending";

    // Takes the bare word: "ant" gives "arrow_ant", whereas the picture's full name "word_ant"
    // would give "arrow_word_ant", so the caller must cut the front part off first.
    static std::string GetTargetSFX(const std::string& name) { return ARROW + name; }
    // Draws anew at each call, so a caller that needs the same voice twice must keep the string. A
    // draw of "tryagain" gives "arrow_wrong_tryagain".
    static std::string GetWrongVoice() { return WRONG_VOICE + Random::Pick<std::string>({"tryagain", "ohon", "ohmy"}); }
};

}
