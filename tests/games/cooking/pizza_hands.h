#pragma once

#include "games/cooking/pizza/pizza_game_manager.h"
#include "games/cooking/pizza/pizza_parts.h"
#include "tests/games/cooking/kitchen_hands.h"

namespace Quorbel::Testing {

/// How a child would bake the pizza, from whatever state it is in. `fire` says how the flame is kept: in the good
/// band, left too weak, or tapped on until it is too strong.
class PizzaHands {
public:
    using Fire = KitchenHands::Fire;

    explicit PizzaHands(Play& play, Fire fire = Fire::Good) : m_play(play), m_fire(fire) {}

    Ref<Cooking::PizzaGameManager> Game() const { return m_play.The<Cooking::PizzaGameManager>(); }
    static bool Shown(const std::string& name) { return bool(Scenes::Find(name)); }

    /// Chosen in turn by the play's seed unless set: the special ingredients (none means skip), the shape, the sauces
    /// to paint and the toppings to place.
    std::vector<int> specials = {-1};
    int shape = -1;
    std::vector<int> sauces = {-1};
    std::vector<int> toppings = {-1};
    int toppingsEach = 3;

    void NextMove();
    void PlayUntil(const std::function<bool()>& done) {
        while (!m_play.Ended() && !done())
            NextMove();
    }

    /// Strokes over the pizza, in the middle of its dough.
    void Paint(int strokes);
    Vec2 PizzaPoint(Vec2 offset) const;

private:
    void Roll();

    Play& m_play;
    Fire m_fire;
    int m_saucesDone = 0, m_toppingsDone = 0, m_placed = 0;
    bool m_specialsDone = false;
};

inline Vec2 PizzaHands::PizzaPoint(Vec2 offset) const {
    const Ref<SceneObject> dough = Game()->PanObj->Child(1);
    const Vec3 at = dough->ToWorld({offset.x, offset.y, 0});
    const Vec3 screen = Camera::Main()->WorldToScreen(at);
    return {screen.x, screen.y};
}

inline void PizzaHands::Paint(int strokes) {
    for (int stroke = 0; stroke < strokes; ++stroke) {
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
    for (int pass = 0; pass < 6 && stick->IsActive(); ++pass) {
        m_play.MoveTo(Aim::World(dough + Vec3{0, -2.4f, 0}), 0.25f);
        m_play.MoveTo(Aim::World(dough + Vec3{0, 2.6f, 0}), 0.25f);
    }
    if (stick->IsActive() || !m_play.Ended())
        m_play.Release();
    m_play.Wait(0.2f);
}

inline void PizzaHands::NextMove() {
    using Cooking::PastaStep;
    const auto game = Game();
    const Ref<SceneObject> check = game->CheckBtn;
    if (KitchenHands::FirstSteps<Cooking::PastaResource>(m_play, *game, specials, m_specialsDone))
        return;
    switch (game->nowStep) {
    case PastaStep::Resources:
    case PastaStep::Mix:
        break;
    case PastaStep::Slice:
        if (check->IsActive())
            return m_play.Shot("rolled"), m_play.Tap(check), m_play.Wait(0.5f);
        if (game->DoughPopup->IsActive()) {
            const int chosen = shape >= 0 ? shape : Random::Int(0, 3);
            m_play.Tap(m_play.Find(Format("shape_{}", chosen)));
            return m_play.Wait(1);
        }
        if (game->Stick->IsActive())
            return Roll();
        break;
    case PastaStep::Source:
        if (m_saucesDone < int(sauces.size())) {
            const int sauce = sauces[m_saucesDone] >= 0 ? sauces[m_saucesDone] : Random::Int(0, 8);
            ++m_saucesDone;
            if (sauce < 8) {
                m_play.Tap(m_play.Find(Format("sauce_{}", sauce)));
                m_play.Wait(0.5f);
                Paint(4);
            }
            return m_play.Shot("sauce");
        }
        return m_play.Tap(check), m_play.Wait(0.5f);
    case PastaStep::Topping:
        if (KitchenHands::PlaceToppings(m_play, toppings, m_toppingsDone, m_placed, toppingsEach, [this](float angle) {
                return PizzaPoint({170 * std::cos(angle), 170 * std::sin(angle) - 20});
            }))
            return;
        return m_play.Tap(check), m_play.Wait(0.5f);
    case PastaStep::Fry:
        return KitchenHands::TendFire(m_play, *game, m_fire,
                                      game->ovenGaugeAnimator && game->ovenGaugeAnimator->IsEnabled());
    case PastaStep::Ending:
        return KitchenHands::TapFace(m_play);
    }
    m_play.Wait(0.3f);
}

}
