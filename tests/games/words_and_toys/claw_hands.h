#pragma once

#include "games/words_and_toys/claw/claw_machine_game_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// Steers the claw over the capsule and presses the button. The game must be taking input.
inline void GrabCapsule(Play& play, const Ref<ClawMachine::ClawMachineCapsule>& capsule) {
    const auto crane = play.The<ClawMachine::ClawMachineGameManager>()->crane;
    const auto gap = [&] { return capsule->Position().x - crane->Position().x; };
    if (std::abs(gap()) > 0.3f) {
        play.Press(play.Find(gap() < 0 ? "btn_L" : "btn_R"));
        play.WaitUntil([&] { return std::abs(gap()) < 0.2f; }, 6);
        play.Release();
    }
    play.Tap(play.Find("btn_grab"));
}

}
