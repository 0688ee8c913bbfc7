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

/// What the pizza and the pasta ask alike before their dishes differ: the specials' popup, the ingredients dragged
/// into the bowl and the stirring, each step left by its check button. False at another step.
template <class Resource>
bool FirstSteps(Play& play, const Cooking::KitchenGameManager& game, const std::vector<int>& specials, bool& done) {
    const Ref<SceneObject> check = game.CheckBtn;
    if (game.ResourcePopup->IsActive()) {
        ChooseSpecials(play, specials, done);
        return true;
    }
    const bool checked = check->IsActive();
    switch (game.nowStep) {
    case Cooking::PastaStep::Resources:
        if (!checked)
            DragIngredient<Resource>(play);
        break;
    case Cooking::PastaStep::Mix:
        if (checked)
            play.Shot("mixed");
        else if (game.toolObj->IsActive())
            Stir(play, game.toolObj);
        else
            play.Wait(0.3f);
        break;
    default:
        return false;
    }
    if (checked) {
        play.Tap(check);
        play.Wait(0.5f);
    }
    return true;
}

/// The next topping of `toppings` (chosen by the seed where it is -1, none from 14), `each` of it placed round the
/// dish at `at`, the n-th placement of the play at the angle 2.4 n. False once every topping has had its turn.
inline bool PlaceToppings(Play& play, const std::vector<int>& toppings, int& done, int& placed, int each,
                          const std::function<Vec2(float angle)>& at) {
    if (done >= int(toppings.size()))
        return false;
    const int topping = toppings[done] >= 0 ? toppings[done] : Random::Int(0, 14);
    ++done;
    if (topping < 14) {
        play.Tap(play.Find(Format("topping_{}", topping)));
        play.Wait(0.4f);
        for (int place = 0; place < each; ++place) {
            play.Tap(Aim::Pixel(at(float(placed++) * 2.4f)));
            play.Wait(0.15f);
        }
    }
    play.Shot("toppings");
    return true;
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

/// How a child would make the pizza or the pasta, from whatever state it is in. The steps both dishes have are
/// played here; a dish's own hands give its dough step, its sauce step, the point of the dish where a topping goes and
/// whether its cooking runs.
template <class Dish, class Resource>
class DishHands {
public:
    using Fire = KitchenHands::Fire;

    DishHands(Play& play, Fire fire) : m_play(play), m_fire(fire) {}
    virtual ~DishHands() = default;

    Ref<Dish> Game() const { return m_play.The<Dish>(); }

    /// Chosen by the play's seed unless set: the specials (none means skip), the shape and the toppings to place.
    std::vector<int> specials = {-1};
    int shape = -1;
    std::vector<int> toppings = {-1};
    int toppingsEach = 3;

    void NextMove();
    void PlayUntil(const std::function<bool()>& done) {
        while (!m_play.Ended() && !done())
            NextMove();
    }

protected:
    /// A move of the dough's step; false when there is none to make.
    virtual bool DoughMove() = 0;
    /// A move of the sauce step; false once the sauces are done.
    virtual bool SauceMove() = 0;
    /// Where on the screen the topping placed at `angle` round the dish goes.
    virtual Vec2 ToppingPoint(float angle) const = 0;
    virtual bool Cooking() const = 0;

    Play& m_play;
    Fire m_fire;

private:
    bool m_specialsDone = false;
    int m_toppingsDone = 0, m_placed = 0;
};

template <class Dish, class Resource>
void DishHands<Dish, Resource>::NextMove() {
    using Cooking::PastaStep;
    const auto game = Game();
    const Ref<SceneObject> check = game->CheckBtn;
    if (FirstSteps<Resource>(m_play, *game, specials, m_specialsDone))
        return;
    switch (game->nowStep) {
    case PastaStep::Resources:
    case PastaStep::Mix:
        break;
    case PastaStep::Slice:
        if (DoughMove())
            return;
        break;
    case PastaStep::Source:
        if (SauceMove())
            return;
        return m_play.Tap(check), m_play.Wait(0.5f);
    case PastaStep::Topping:
        if (PlaceToppings(m_play, toppings, m_toppingsDone, m_placed, toppingsEach,
                          [this](float angle) { return ToppingPoint(angle); }))
            return;
        return m_play.Tap(check), m_play.Wait(0.5f);
    case PastaStep::Fry:
        return TendFire(m_play, *game, m_fire, Cooking());
    case PastaStep::Ending:
        return TapFace(m_play);
    }
    m_play.Wait(0.3f);
}

}
