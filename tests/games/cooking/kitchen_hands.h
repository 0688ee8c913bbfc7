#pragma once

#include "games/cooking/shared/kitchen_parts.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing::KitchenHands {

/// How a child keeps the flame: in the good band, too weak, or tapped on until it is too strong.
enum class Fire { Good, Weak, Strong };

/// Drags the first ingredient that is still out into the bowl.
template <class Resource>
void DragIngredient(Play& play) {
    const auto ingredient =
        play.FirstTouchable<Resource>([](const auto& candidate) { return candidate->ThisTouchReciever->isActive; });
    if (!ingredient) {
        play.Wait(0.3f);
        return;
    }
    play.Drag(ingredient, play.Find("Bowl"), 0.5f);
    play.Wait(0.3f);
}

/// Ticks the specials (none means skip) and closes the popup, once; later, skips.
inline void ChooseSpecials(Play& play, const std::vector<int>& specials, bool& done) {
    if (!done) {
        done = true;
        bool any = false;
        for (const int special : specials) {
            if (special >= 0) {
                play.Tap(play.Find(Format("special_{}", special)));
                play.Wait(0.4f);
                any = true;
            }
        }
        play.Shot("specials");
        play.Tap(play.Find(any ? "ok_btn" : "exit_btn"));
    } else {
        play.Tap(play.Find("exit_btn"));
    }
    play.Wait(0.4f);
}

/// Stirs round the bowl, the whisk's head crossing its spokes.
inline void Stir(Play& play, const Ref<SceneObject>& whisk) {
    const Vec3 bowl = Scenes::Find("BowlTrigger")->Position();
    play.Press(whisk);
    // The head hangs below the finger, so the finger circles above the bowl's middle.
    const float below = (whisk->Position() - whisk->Child(1)->Position()).y;
    for (int turn = 0; turn < 4 && whisk->IsActive(); ++turn) {
        for (int step = 0; step < 12; ++step) {
            const float angle = Math::PI / 6 * float(step);
            const Vec3 point = bowl + Vec3{1.5f * std::cos(angle), below + 1.0f * std::sin(angle), 0};
            play.MoveTo(Aim::World(point), 0.05f);
        }
    }
    if (play.Ended())
        return;
    play.Release();
    play.Wait(0.2f);
}

/// Taps the fire button as the way of keeping the flame asks, once its cooking runs.
inline void TendFire(Play& play, const Cooking::KitchenGameManager& game, Fire fire, bool running) {
    const Ref<SceneObject> button = Scenes::Find("fire_button");
    if (!button || game.m_fireDone || !running) {
        play.Wait(0.3f);
        return;
    }
    const float good = game.Rules().mediumFrom, strong = game.Rules().bigFrom;
    const bool tap = fire == Fire::Good     ? game.FirePower < good
                     : fire == Fire::Strong ? game.FirePower < strong
                                            : false;
    if (tap)
        play.Tap(button);
    // Too strong a flame cools back into the good band within a second, so that hand never rests.
    play.Wait(fire == Fire::Strong ? 0 : 0.3f);
}

/// The face of the ending, when it takes taps.
inline void TapFace(Play& play) {
    const auto face = play.FirstTouchable<TouchReciever>(
        [](const Ref<TouchReciever>& candidate) { return candidate->Name() == "face"; });
    if (face) {
        play.Shot("face");
        play.Tap(face);
        play.Wait(0.6f);
    } else {
        play.Wait(0.3f);
    }
}

}
