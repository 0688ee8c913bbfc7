/*
 * Sets up the engines of the Tamsel makeover and the nail salon by filling in the policy that the
 * shared engine reads. The constructors decide which stage number does which work, how stages and
 * characters are found and how the ending waits. The engine then calls LoadMakeoverData for the
 * sounds and AwakeStage03 or AwakeStage04 when a stage of colour or item work is shown.
 */
#include "games/makeover/shared/makeover_copies.h"

namespace Quorbel::Dev {

Makeover_TamselFramework::Makeover_TamselFramework() {
    m_policy.work[3] = StageWork::Colour;
    m_policy.work[4] = StageWork::Items;
    // When no next stage is found, the prepared one is emptied, and ShowStage looks the stage up
    // by key instead of showing a stale one.
    m_policy.keepPreparedOnMiss = false;
    m_policy.characters = MakeoverPolicy::Characters::ByKey;
    m_policy.endingWaitStage = MakeoverStage::Ending;
    m_policy.endingWait = MakeoverPolicy::EndingWait::Forgets;
    m_policy.stagePause = MakeoverPolicy::Pause::Frame;
    // The item stage disappears as soon as the check button is pressed, before that button's
    // one-second wait.
    m_policy.hidesOnCheck[4] = true;
    m_policy.greetingGuide = false;
    m_policy.endingAddsSpeech = true;
    // With tool 0 as the care tool, the idle prompts of Stage02 ignore tool 1.
    m_policy.careTool = 0;
    m_policy.careVoice = false;
    m_policy.dryPromptSpeaks = false;
}

Task<> Makeover_TamselFramework::LoadMakeoverData() {
    m_makeoverGameData = TakeSounds(co_await LoadDataAsset<Makeover_TamselGameData>(DataKey::ByTopic().Unlogged()));
}

// The last two slots belong to the items, so five slots would give three parts to colour.
void Makeover_TamselFramework::AwakeStage03() {
    SetUpColours("tamsel_hair_select", Choices().Count() - 2);
}

void Makeover_TamselFramework::AwakeStage04() {
    SetUpItems("tamsel_acc_select", "tamsel_clothes_select");
}

Makeover_NailFramework::Makeover_NailFramework() {
    m_policy.work[1] = StageWork::Colour;
    m_policy.work[2] = StageWork::Items;
    // Stages above 2 show no stage object, and a following stage is prepared from stages 0 and 1
    // alone.
    m_policy.lastShownStage = 2;
    m_policy.lastPreparedStage = 1;
    m_policy.raised[3] = m_policy.raised[4] = false;
    m_policy.destroysStage = true;
    m_policy.prefixedKeys = false;
    m_policy.characters = MakeoverPolicy::Characters::Nail;
    m_policy.endingWaitStage = MakeoverStage::Ending;
    m_policy.endingWait = MakeoverPolicy::EndingWait::ThenSequence;
    m_policy.stagePause = MakeoverPolicy::Pause::Frame;
    // The item stage, number 2 here, calls StageClear on opening; naming it keeps the button's
    // sound from playing then.
    m_policy.quietClearStage = MakeoverStage::Stage02;
    m_policy.endingButton = MakeoverPolicy::EndingButton::Hidden;
    m_policy.hidesButtonAtStart = true;
    m_policy.greetingGuide = false;
    m_policy.greetingTutorialVoice = "IntroTutorial0";
    m_policy.endingSeconds = 7;
    m_policy.itemTutorialAt = {600, 440, 0};
    // A greeting, the colours and the items: the keys name stages 0, 3 and 4.
    m_policy.stageSlots = m_policy.characterSlots = {0, 3, 4};
}

Task<> Makeover_NailFramework::LoadMakeoverData() {
    m_makeoverGameData = TakeSounds(co_await LoadDataAsset<Makeover_BrumboSolonGameData>(DataKey::ByTopic()));
}

// The engine calls this for colour work, which is stage 1 here, despite the number in the name.
void Makeover_NailFramework::AwakeStage03() {
    SetUpColours("brumbo_color_select", Choices().Count() - 2);
}

void Makeover_NailFramework::AwakeStage04() {
    SetUpItems("brumbo_acc_select", "brumbo_nailart_select");
    m_itemFirebase = {"basic", "basic"};
}

}
