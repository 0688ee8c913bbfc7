/*
 * Plays a makeover by the clock: every stage update calls Tick, which asks for the next stage,
 * while outro and ending just log and wait.
 */
#include "games/makeover/test_scene/empty_framework.h"

namespace Quorbel::Dev {

void EmptyFramework::Tick() {
    // Tested before this frame is added: with frames of 0.5 s, ten calls reach 5 and the eleventh
    // moves on.
    if (m_totalTime >= TEST_TIME_GAP) {
        m_totalTime = 0;
        switch (m_currentMakeoverStage) {
        case MakeoverStage::Stage01:
        case MakeoverStage::Stage02:
        case MakeoverStage::Stage03:
        case MakeoverStage::Stage04:
            NextMakeoverStage();
            break;
        default:
            break;
        }
    }
    m_totalTime += Time::Delta();
}

Routine EmptyFramework::OnGameOutro() {
    Log::Info("[EmptyScene] outro");
    co_await Seconds(2);
}

Routine EmptyFramework::OnGameEnding() {
    Log::Info("[EmptyScene] ending");
    co_await Seconds(2);
}

}
