/*
 * Holds the content of the giant tap game and builds the names of its sounds. The asset keeps the
 * scene objects, pictures and sound sets, and hands them out through getters that each carry their
 * own error message. The names class is separate and holds no state: most of its constants are
 * whole clip names, while two are stems that its static methods complete with a letter. An index
 * that picks a letter therefore also picks the sounds for it.
 */
#pragma once

#include "games/words_and_toys/giant_tap/giant_tap_controllers.h"

namespace Quorbel::GiantTap {

class GiantTapData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    /// Its children are the opening, running and playing scenes, the transition, the fever show and, last, the fever.
    Ref<SceneObject> m_player;
    List<Ref<GiantTap_Obj_Controller>> listGiantObj; ///< One clam for each group of letters.
    // Each has a picture for every letter.
    List<Ref<Sprite>> listAlphabet, listAlphabetResult;
    List<Ref<Sprite>> listAlphabetParticle_b_white, listAlphabetParticle_s_white;
    List<Ref<Sprite>> listAlphabetParticle_s_lime, listAlphabetParticle_s_yellow;
    Ref<GiantTap_Fx_Controller> fx_bubble;
    // Each field declared above is named here too, so keep the two in step when adding one.
    CONTENT_FIELDS(GiantTapData, m_soundData, m_locSoundData, m_player, listGiantObj, listAlphabet, listAlphabetResult,
                   listAlphabetParticle_b_white, listAlphabetParticle_s_white, listAlphabetParticle_s_lime,
                   listAlphabetParticle_s_yellow, fx_bubble)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] GiantTap game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] GiantTap game loc sound data is null")
    CHECKED_GETTER(GetPlayer, m_player, "[Exception] GiantTap player is null")
    ABSENCE_CHECKED_GETTER(GetGiantObj, listGiantObj, "[Exception] GiantTap game giant obj list is null or zero")
    ABSENCE_CHECKED_GETTER(GetAlphabet, listAlphabet, "[Exception] GiantTap game alphabet list is null or zero")
    ABSENCE_CHECKED_GETTER(GetAlphabetResult, listAlphabetResult,
                           "[Exception] GiantTap game alphabet result list is null or zero")
    ABSENCE_CHECKED_GETTER(GetAlphabetParticle_b_white, listAlphabetParticle_b_white,
                           "[Exception] GiantTap game alphabet b white particle list is null or zero")
    ABSENCE_CHECKED_GETTER(GetAlphabetParticle_s_white, listAlphabetParticle_s_white,
                           "[Exception] GiantTap game alphabet s white particle list is null or zero")
    ABSENCE_CHECKED_GETTER(GetAlphabetParticle_s_lime, listAlphabetParticle_s_lime,
                           "[Exception] GiantTap game alphabet s lime particle list is null or zero")
    ABSENCE_CHECKED_GETTER(GetAlphabetParticle_s_yellow, listAlphabetParticle_s_yellow,
                           "[Exception] GiantTap game alphabet s yellow particle list is null or zero")
    CHECKED_GETTER(GetFxBubble, fx_bubble, "[Exception] GiantTap game fx_bubble is null")
};

class GiantTapSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "00.bgm";
    static constexpr const char* INTRO = "01.intro";
    static constexpr const char* TRANS = "01.trans";
    static constexpr const char* OCTOPUS = "01.octopus";
    static constexpr const char* TUTORIAL = "02.tutorial";
    static constexpr const char* COUNTDOWN = "02.countdown";
    static constexpr const char* COUNTDOWN_OUT = "02.countdown_out";
    // A stem and not a clip name: GetTouchAlphabet adds the letter.
    static constexpr const char* TOUCH = "03.touch_";
    static constexpr const char* FEVER = "03.fever";
    static constexpr const char* FEVER_SIREN = "03.fever_siren";
    // Complete as it stands. It differs from OPEN by one trailing underscore, so mixing them up
    // asks for another sound.
    static constexpr const char* OPEN_CLAM = "04.open";
    // A stem, completed by GetOpenAlphabet.
    static constexpr const char* OPEN = "04.open_";
    static constexpr const char* WARNING = "04.warning";
    static constexpr const char* SUCCESS_GVT = "05.success_gvt";
    static constexpr const char* SUCCESS_BUBBLE = "05.success_bubble";
    static constexpr const char* SUCCESS_CLOSE = "05.success_close";
    static constexpr const char* SUCCESS_OCTOPUS = "05.success_octopus";
    static constexpr const char* FAIL_OCTOPUS = "05.fail_octopus";
    static constexpr const char* FAIL_GVT = "05.fail_gvt";
    // Localized.
    static constexpr const char* TUTORIAL_VOICE = "02.tutorial_voice";
    static constexpr const char* FEVER_VOICE = "03.fever_voice";
    static constexpr const char* LEADING = "03.leading_voice";

    // Index 0 gives 'a' and 24 gives 'y'. 25 gets its 'z' from the fallback, as do -1 and 26, so
    // the result is always a lowercase letter and a caller can't tell a bad index from the last
    // letter.
    static char GetCharFromIndex(int index) { return index >= 0 && index < 25 ? static_cast<char>('a' + index) : 'z'; }
    // Index 2 gives "03.touch_c". The stem becomes a std::string first, because adding a char to a
    // const char* would move the pointer instead of appending.
    static std::string GetTouchAlphabet(int index) { return std::string(TOUCH) + GetCharFromIndex(index); }
    // Index 2 gives "04.open_c", under the same fallback to 'z'.
    static std::string GetOpenAlphabet(int index) { return std::string(OPEN) + GetCharFromIndex(index); }
};

}
