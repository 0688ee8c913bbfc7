#include "tests/games/body/tuffin_play.h"

namespace Quorbel::Testing {

using namespace TuffinPlay;

namespace {

Ref<TreatTheTuffinGameCommonObjects> Tool(const TreatTheTuffinGameManager& game, int index) {
    return game.DragObjList[index]->Get<TreatTheTuffinGameCommonObjects>();
}

/// Aims the tool at the wound and rubs there until its step is over, lifting and trying again if need be.
void Treat(Play& play, const TreatTheTuffinGameManager& game, const Ref<TreatTheTuffinGameCommonObjects>& tool) {
    const int step = game.gameStep;
    for (int attempt = 0; attempt < 4 && game.gameStep == step && !play.Ended(); ++attempt) {
        ToolHand hand(play, tool);
        hand.PickUp();
        hand.Aim();
        play.Shot(Format("tool_{}", step));
        hand.Rub([&] { return game.gameStep == step; });
        hand.Let();
        play.Wait(0.3f);
    }
}

/// Picks the first bandage that is shown and wraps it with strokes across the wound, out to either side in turn.
void Wrap(Play& play, const TreatTheTuffinGameManager& game) {
    Ref<TreatTheTuffinGameCommonObjects> chosen;
    for (int index = 2; index <= 3 && !chosen; ++index)
        if (Ready(Tool(game, index)))
            chosen = Tool(game, index);
    if (!chosen)
        return play.Wait(0.2f);
    const float reach = float(Screen::Height()) * 0.3f;
    for (int attempt = 0; attempt < 4 && game.gameStep < 6 && !play.Ended(); ++attempt) {
        ToolHand hand(play, chosen);
        hand.PickUp();
        hand.Aim();
        play.Shot("bandage");
        for (int stroke = 0; stroke < 8 && game.gameStep < 6; ++stroke) {
            const float side = stroke % 2 ? -1.0f : 1.0f;
            hand.Move({side * reach, 0}, 0.3f);
            if (game.gameStep < 6)
                hand.Move({-side * reach, 0}, 0.3f);
        }
        hand.Let();
        play.Wait(0.3f);
    }
}

}

/// Taps the bag, washes the germs away, smears the ointment, and wraps one of the bandages round the wound.
PLAYER("lb_tuffin_treat", Outcome::Success) {
    const auto game = play.The<TreatTheTuffinGameManager>();
    bool healedShot = false;
    while (!play.Ended()) {
        const int step = game->gameStep;
        if (step == 1 && game->medicalBagAnim->IsActive()) {
            play.Shot("bag");
            play.Tap(Aim::Pixel(Inside(Seen(game->medicalBagAnim->Owner()->Child(0)->Position() + Vec3{0, 0.25f, 0}))));
            play.Wait(0.5f);
        } else if ((step == 2 || step == 3) && Ready(Tool(*game, step - 2))) {
            Treat(play, *game, Tool(*game, step - 2));
        } else if (step == 4 || step == 5) {
            Wrap(play, *game);
        } else if (game->gameStepList[2]->IsActive() && !std::exchange(healedShot, true)) {
            play.Wait(1), play.Shot("healed");
        } else {
            play.Wait(0.25f);
        }
    }
}

}
