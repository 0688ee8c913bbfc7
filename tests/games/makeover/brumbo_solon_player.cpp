#include "games/makeover/brumbo_solon/brumbo_nail_game_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace Dev;

/// Paints each nail that has no colour yet: the nail, then a colour of the list.
void PaintNails(Play& play, const Ref<Brumbo_Nail_GameManager>& game) {
    const Ref<SceneObject> colours = play.Find("HairContent");
    for (int nail = 0; nail < game->m_isChanged.Count() && nail < game->m_touchRecievers.Count(); ++nail) {
        if (game->m_isChanged[nail] || !play.CanTouch(game->m_touchRecievers[nail]))
            continue;
        play.Tap(game->m_touchRecievers[nail]);
        play.Wait(0.5f);
        play.Tap(colours->Child((nail * 3 + 1) % colours->ChildCount()));
        play.Wait(0.5f);
    }
}

/// Chooses a nail art and an accessory, opening each page first.
void ChooseItems(Play& play) {
    const struct {
        const char* tab;
        const char* list;
        int item;
    } PAGES[] = {{"Page2Btn", "ClothesContent", 1}, {"Page1Btn", "AcsrContent", 0}};
    for (const auto& page : PAGES) {
        play.Tap(play.Find(page.tab));
        play.Wait(0.4f);
        if (const Ref<SceneObject> list = play.Find(page.list); list && play.CanTouch(list->Child(page.item))) {
            play.Tap(list->Child(page.item));
            play.Wait(0.6f);
        }
    }
}

}

/// Paints all six nails, picks a nail art and an accessory, presses the check button and taps the dinosaur as it
/// dances.
PLAYER("lb_makeover_brumbo_solon", Outcome::Success) {
    const auto game = play.The<Brumbo_Nail_GameManager>();
    bool itemsChosen = false;
    while (!play.Ended()) {
        const MakeoverStage stage = game->CurrentMakeoverStage();
        if (stage == MakeoverStage::Stage02 && !itemsChosen && !game->CheckPending()) {
            ChooseItems(play);
            itemsChosen = true;
        } else if (stage != MakeoverStage::Stage03 && play.CanTouch(game->NextButton) && !game->CheckPending()) {
            play.Tap(game->NextButton);
            play.Wait(1.2f);
        } else if (stage == MakeoverStage::Stage01) {
            PaintNails(play, game);
            play.Wait(0.3f);
        } else if (stage == MakeoverStage::Stage03 && play.CanTouch(game->m_mainCharater_ending)) {
            play.Tap(game->m_mainCharater_ending);
            play.Wait(1.5f);
        } else {
            play.Wait(0.2f);
        }
    }
}

}
