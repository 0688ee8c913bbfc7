#pragma once

#include "engine/core/list.h"

#include <string>

namespace Quorbel {

/// The base of the classes that hold a game's clip names. Those that pick among several override what they need.
class SoundNames {
public:
    virtual ~SoundNames() = default;

    virtual std::string GetNameInList(int index) const { return {}; }
    virtual std::string GetRandomName() const { return {}; }
    virtual std::string GetRandomNameInRange(int start, int end) const { return {}; }

    // An empty list or a bad index is logged and gives the empty text.
    static std::string GetNameInList(const List<std::string>& lstNames, int index);
    static std::string GetRandomName(const List<std::string>& lstNames);
    /// `end` is excluded, and the range is clamped to the list.
    static std::string GetRandomNameInRange(const List<std::string>& lstNames, int start, int end);
};

/// Shared by the talking-character, music-tap, push-pop, flip-card and colour-mixing games.
class TalkingSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_talking";
    static constexpr const char* COMMON_FOOD = "food";
    static constexpr const char* COMMON_MUSIC = "music";
    static constexpr const char* COMMON_TOUCH_CHA = "cha_touch";
    static constexpr const char* COMMON_BTN = "button";
    static constexpr const char* COMMON_BTN_EAT = "btn_eat";
    static constexpr const char* COMMON_BTN_DANCE = "btn_dance";
    static constexpr const char* SFX_START_REC = "opening";
    static constexpr const char* TUTORIAL_PAGE = "tutorial_page";

    List<std::string> m_lstMusicName{"dance_01", "dance_02", "dance_03", "dance_04", "dance_05"};

    std::string GetNameInList(int index) const override { return SoundNames::GetNameInList(m_lstMusicName, index); }
    std::string GetRandomName() const override { return SoundNames::GetRandomName(m_lstMusicName); }
};

}
