/*
 * Plays the talking toy through as a user would: tutorial pages, hint, background, then the foods
 * and the songs. The lambda open brings up a menu and checks the mode it sets; pick taps an entry
 * and waits for its sound. The tutorial has to go first, since it covers the menu buttons.
 */
#include "games/words_and_toys/talking/tutorial_popup.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Dev;
using Mode = GameTalkingMode;

PLAYER("lb_talking", Outcome::FreePlay,
       .errors = {{"[Exception] Not find clip in list:", "closing a menu asks for the voice with the empty name"}}) {
    const auto game = play.The<GameTalkingSeries>();
    const auto character = play.Find("PlayerCharctor");
    const auto animator = character->Child(0)->Child(0)->Get<Animator>();
    const auto open = [&](const Ref<BtnTalkingModeChange>& menu) {
        // A tap that does not bring the menu up is repeated after half a second. A menu that is
        // already open is not tapped, as that would close it.
        while (!menu->IsOpen()) {
            play.Tap(menu->m_btnComponent);
            play.Wait(0.5f);
        }
        play.Expect(game->CurrentTalkingMode() == menu->m_changeMode, "the menu sets the mode");
    };
    const auto pick = [&](const Ref<BtnTalkingModeChange>& menu, int index) {
        const std::string name = menu->Child(index)->name;
        // Counted before the tap, so an earlier playing of the same sound cannot pass for this
        // one.
        const int heard = play.Heard(name);
        play.Tap(menu->Child(index));
        play.ExpectSoon([&] { return play.Heard(name) > heard; }, name + " is heard");
    };

    for (int page = 1; const auto popup = Scenes::FindComponent<Talking::TutorialPopup>(); ++page) {
        play.Wait(1);
        play.Shot("page " + std::to_string(page));
        play.Tap(popup->m_btnNext);
        play.Wait(0.1f);
    }
    play.Wait(0.5f);
    if (game->m_tutorialReciver->IsActive())
        play.Tap(Aim::Share({0.5f, 0.5f}));
    play.Expect(!game->m_tutorialReciver->IsActive(), "a touch takes the hint away");

    play.Tap(Aim::Share({0.15f, 0.7f}));
    play.Wait(0.3f);
    play.Expect(bool(Scenes::Find("touch(Clone)")), "the background answers a touch");

    open(game->m_btnEatMode);
    play.Tap(character);
    play.Expect(animator->StateName().starts_with("touch_"), "the character answers a touch");
    play.Wait(0.5f);
    play.Shot("tickle");
    // Opened once above, the food menu returns by itself after a meal, so this loop has no call to
    // open.
    for (int food = 0; food < game->m_btnEatMode->Owner()->ChildCount(); ++food) {
        pick(game->m_btnEatMode, food);
        play.Expect(animator->IsInState(game->m_btnEatMode->Child(food)->name), "the character eats");
        play.ExpectSoon([&] { return game->m_btnEatMode->IsOpen(); }, "the food menu comes back");
    }

    for (int song = 0; song < game->m_btnDanceMode->Owner()->ChildCount(); ++song) {
        open(game->m_btnDanceMode);
        pick(game->m_btnDanceMode, song);
        play.Wait(1);
        play.Expect(animator->StateName().starts_with("dance_0"), "the character dances");
    }
    // After the last song nothing taps the button, so this shows the menu returning by itself.
    play.ExpectSoon([&] { return game->m_btnDanceMode->IsOpen(); }, "the dance menu comes back", 20);

    play.Tap(game->m_btnDanceMode->m_btnComponent);
    play.ExpectSoon([&] { return animator->IsInState("idle"); }, "closing the menu ends the dance pose");
}

}
