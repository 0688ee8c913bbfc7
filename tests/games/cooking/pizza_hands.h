/*
 * Supplies the pizza's own moves to the shared loop: choosing the shape and rolling the dough,
 * painting the sauces, placing toppings in a ring, and telling when the oven's gauge runs. The
 * dough moves follow what the game shows at the moment, while the sauces are counted, since their
 * list is worked through once in order.
 */
#pragma once

#include "games/cooking/pizza/pizza_game_manager.h"
#include "games/cooking/pizza/pizza_parts.h"
#include "tests/games/cooking/kitchen_hands.h"

namespace Quorbel::Testing {

/// How a child would bake the pizza, from whatever state it is in. `fire` says how the flame is kept: in the good
/// band, left too weak, or tapped on until it is too strong.
class PizzaHands : public KitchenHands::DishHands<Cooking::PizzaGameManager, Cooking::PastaResource> {
public:
    explicit PizzaHands(Play& play, Fire fire = Fire::Good) : DishHands(play, fire) {}

    static bool Shown(const std::string& name) { return bool(Scenes::Find(name)); }

    /// Chosen in turn by the play's seed unless set: the sauces to paint.
    std::vector<int> sauces = {-1};

    /// Strokes over the pizza, in the middle of its dough.
    void Paint(int strokes);
    // `offset` is in the dough's own space, so the point follows the dough's scale and place on
    // the way to screen pixels.
    Vec2 PizzaPoint(Vec2 offset) const;

private:
    bool DoughMove() override;
    bool SauceMove() override;
    Vec2 ToppingPoint(float angle) const override {
        // A circle of radius 170 whose middle lies 20 below the dough's: angle 0 gives {170, -20}.
        return PizzaPoint({170 * std::cos(angle), 170 * std::sin(angle) - 20});
    }
    bool Cooking() const override {
        const auto game = Game();
        // Without an animator this is false, and TendFire then waits instead of tapping.
        return game->ovenGaugeAnimator && game->ovenGaugeAnimator->IsEnabled();
    }
    void Roll();

    int m_saucesDone = 0;
};

inline Vec2 PizzaHands::PizzaPoint(Vec2 offset) const {
    const Ref<SceneObject> dough = Game()->PanObj->Child(1);
    const Vec3 at = dough->ToWorld({offset.x, offset.y, 0});
    const Vec3 screen = Camera::Main()->WorldToScreen(at);
    return {screen.x, screen.y};
}

inline void PizzaHands::Paint(int strokes) {
    for (int stroke = 0; stroke < strokes; ++stroke) {
        // Four rows, at 150, 50, -50 and -150; a fifth stroke starts again at 150. Each sags by 40
        // in its middle.
        const float y = 150 - 100 * float(stroke % 4);
        m_play.Press(Aim::Pixel(PizzaPoint({-200, y})));
        m_play.MoveTo(Aim::Pixel(PizzaPoint({0, y - 40})), 0.2f);
        m_play.MoveTo(Aim::Pixel(PizzaPoint({200, y})), 0.2f);
        m_play.Release();
        m_play.Wait(0.1f);
    }
}

inline void PizzaHands::Roll() {
    const Ref<SceneObject> stick = Game()->Stick;
    const Vec3 dough = Game()->DoughParent->Position();
    m_play.Press(stick);
    // At most six passes down and up; the loop ends sooner if the game puts the pin away, which is
    // tested between passes.
    for (int pass = 0; pass < 6 && stick->IsActive(); ++pass) {
        m_play.MoveTo(Aim::World(dough + Vec3{0, -2.4f, 0}), 0.25f);
        m_play.MoveTo(Aim::World(dough + Vec3{0, 2.6f, 0}), 0.25f);
    }
    if (stick->IsActive() || !m_play.Ended())
        m_play.Release();
    m_play.Wait(0.2f);
}

inline bool PizzaHands::DoughMove() {
    const auto game = Game();
    if (game->CheckBtn->IsActive()) {
        m_play.Shot("rolled");
        m_play.Tap(game->CheckBtn);
        m_play.Wait(0.5f);
        return true;
    }
    if (game->DoughPopup->IsActive()) {
        const int chosen = shape >= 0 ? shape : Random::Int(0, 3);
        m_play.Tap(m_play.Find(Format("shape_{}", chosen)));
        m_play.Wait(1);
        return true;
    }
    if (game->Stick->IsActive()) {
        Roll();
        return true;
    }
    return false;
}

inline bool PizzaHands::SauceMove() {
    // An empty list is done at once, so NextMove goes straight to the check.
    if (m_saucesDone >= int(sauces.size()))
        return false;
    const int sauce = sauces[m_saucesDone] >= 0 ? sauces[m_saucesDone] : Random::Int(0, 8);
    ++m_saucesDone;
    // From 8 on nothing is tapped or painted, yet the turn is used up and the move counts as made.
    if (sauce < 8) {
        m_play.Tap(m_play.Find(Format("sauce_{}", sauce)));
        m_play.Wait(0.5f);
        Paint(4);
    }
    m_play.Shot("sauce");
    return true;
}

}
