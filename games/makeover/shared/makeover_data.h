#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// The stages of a makeover, in the only order they are entered.
enum class MakeoverStage { None = -1, Intro = 0, Stage01 = 1, Stage02 = 2, Stage03 = 3, Stage04 = 4, Ending = 5 };

/// Whose makeover runs; tutorials pick their sample colours by it.
enum class MakeoverCharacterType { Empty = 0, Tamsel = 1, Trex = 2, Yusko = 3 };

/// "Intro", "Stage01" ...: the stage's name as the log writes it.
std::string StageName(MakeoverStage stage);

/// The run's makeover facts. Nothing writes `GameLabel`, so it stays empty.
class RunGameDis {
public:
    static inline PerRun<std::string> GameLabel;
    static inline PerRun<int> Stage{-1};
};

/// The sounds and voices of a makeover's data asset. Each getter complains of a missing list in its makeover's words
/// before returning it.
class MakeoverSounds : public Asset {
public:
    Ref<LocSoundData> m_locSoundData;
    Ref<SoundData> m_soundData;

    const Ref<SoundData>& GetSoundData() const { return LogIfMissing(m_soundData, m_noSounds); }
    const Ref<LocSoundData>& GetLocSoundData() const { return LogIfMissing(m_locSoundData, m_noVoices); }

protected:
    MakeoverSounds(const char* noSounds, const char* noVoices) : m_noSounds(noSounds), m_noVoices(noVoices) {}

private:
    const char* m_noSounds;
    const char* m_noVoices;
};

/// The sounds and voices of the dinosaur's makeover.
class MakeoverGameData : public MakeoverSounds {
public:
    MakeoverGameData()
        : MakeoverSounds("[Exception] makeover game sound data is null",
                         "[Exception] makeover game loc sound data is null") {}
    CONTENT_FIELDS(MakeoverGameData, m_locSoundData, m_soundData)
};

/// The same two lists for the Tamsel makeover.
class Makeover_TamselGameData : public MakeoverSounds {
public:
    Makeover_TamselGameData()
        : MakeoverSounds("[Exception] tamsel makeover sound data is null",
                         "[Exception] tamsel makeover loc sound data is null") {}
    CONTENT_FIELDS(Makeover_TamselGameData, m_locSoundData, m_soundData)
};

/// The same two lists for the dinosaur's nail salon.
class Makeover_BrumboSolonGameData : public MakeoverSounds {
public:
    Makeover_BrumboSolonGameData()
        : MakeoverSounds("[Exception] brumbo salon sound data is null",
                         "[Exception] brumbo salon loc sound data is null") {}
    CONTENT_FIELDS(Makeover_BrumboSolonGameData, m_locSoundData, m_soundData)
};

/// The Yusko makeover brings its stages and characters as templates, found by their exact names ("yusko_stage_2",
/// "yusko_character_0"), beside its sounds. The templates are never changed: the engine works on copies.
class MakeOverYuskoData : public MakeoverSounds {
public:
    List<Ref<SceneObject>> stageList;
    List<Ref<SceneObject>> characterList;
    MakeOverYuskoData()
        : MakeoverSounds("[Exception] finding road game  sound data is null",
                         "[Exception] finding road game loc sound data is null") {}
    CONTENT_FIELDS(MakeOverYuskoData, stageList, characterList, m_locSoundData, m_soundData)

    /// The first template of that name; absent when none has it.
    Ref<SceneObject> GetStage(const std::string& stageKey) const { return FirstNamed(stageList, stageKey); }
    Ref<SceneObject> GetCharacter(const std::string& characterKey) const {
        return FirstNamed(characterList, characterKey);
    }

private:
    static Ref<SceneObject> FirstNamed(const List<Ref<SceneObject>>& list, const std::string& name);
};

/// The clip names that every makeover engine plays, and those of the steps that several makeovers share, each named
/// the same wherever it is played. A voice name ends in "0", and the engine adds a number: "Intro0" 1 is "Intro01".
class MakeoverClipNames : public SoundNames {
public:
    static constexpr const char* BaseBGM = "BaseBGM";
    static constexpr const char* EndingBGM = "EndingBGM";
    static constexpr const char* ItemButton = "ItemButton";
    static constexpr const char* ColorChange = "ColorChange";
    static constexpr const char* CheckButtonClick = "CheckButtonClick";
    static constexpr const char* CheckButtonOn = "CheckButtonOn";
    static constexpr const char* EndingSFX = "EndingSFX0";
    static constexpr const char* Intro = "Intro0";
    static constexpr const char* Ending = "Ending0";

    static constexpr const char* TutorialIcon = "TutorialIcon";
    static constexpr const char* ItemChange = "ItemChange";
    static constexpr const char* BreakNail = "BreakNail";
    static constexpr const char* IntroTutorial = "IntroTutorial0";
    static constexpr const char* Stage01Clear = "Stage01Clear0";
    static constexpr const char* Stage03Tutorial = "Stage03Tutorial0";
    static constexpr const char* Stage04Tutorial = "Stage04Tutorial0";
    static constexpr const char* Stage04Induce = "Stage04Induce0";
    static constexpr const char* EndingTap = "EndingTap0";
};

/// And those of the makeovers that begin with a wash.
class MakeoverWashClipNames : public MakeoverClipNames {
public:
    static constexpr const char* BubbleStart = "BubbleStart";
    static constexpr const char* Shower = "Shower";
    static constexpr const char* Bar = "Bar";
    static constexpr const char* FreeTool = "FreeTool";
    static constexpr const char* FastTool = "FastTool";
    static constexpr const char* Stage01Tutorial = "Stage01Tutorial0";
    static constexpr const char* Stage01StepOneVoice = "Stage01StepOneVoice0";
    static constexpr const char* Stage02Tutorial = "Stage02Tutorial0";
    static constexpr const char* Stage02Induce = "Stage02Induce0";
};

/// The dinosaur's makeover's names: the wash's, its broken nail and its first clear among them.
class MakeoverGameSoundName : public MakeoverWashClipNames {};

/// The Tamsel makeover's names: the wash's, and those of its hair, clothes and ending.
class MakeoverGame_TamselSoundName : public MakeoverWashClipNames {};

/// The nail salon's names, which begin with no wash.
class MakeoverGame_BrumboSoundName : public MakeoverClipNames {};

/// The Yusko makeover's names: the wash's, and the drop and the second step that are his alone.
class MakeoverGame_YuskoSoundName : public MakeoverWashClipNames {
public:
    static constexpr const char* Drop = "Drop";
    static constexpr const char* Stage01StepTwoVoice = "Stage01StepTwoVoice0";
};

}
