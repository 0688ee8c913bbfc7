#pragma once

#include "games/cooking/pasta/pasta_game_manager.h"
#include "games/cooking/pasta/pasta_parts.h"
#include "tests/games/cooking/kitchen_hands.h"

namespace Quorbel::Testing {

/// How a child would cook the pasta, from whatever state it is in.
class PastaHands {
public:
    using Fire = KitchenHands::Fire;

    explicit PastaHands(Play& play, Fire fire = Fire::Good) : m_play(play), m_fire(fire) {}

    Ref<Cooking::PastaGameManager> Game() const { return m_play.The<Cooking::PastaGameManager>(); }

    /// Chosen by the play's seed unless set: the specials (none means skip), the shape, the sauce (6 for none) and
    /// the toppings to place.
    std::vector<int> specials = {-1};
    int shape = -1;
    int sauce = -1;
    std::vector<int> toppings = {-1};
    int toppingsEach = 3;

    void NextMove();
    void PlayUntil(const std::function<bool()>& done) {
        while (!m_play.Ended() && !done())
            NextMove();
    }
    /// One stroke of the knife; `short` stops before the line's end.
    void Cut(bool stopShort = false);
    Vec2 DishPoint(Vec2 offset) const;

private:
    Play& m_play;
    Fire m_fire;
    bool m_specialsDone = false, m_sauceDone = false;
    int m_toppingsDone = 0, m_placed = 0;
};

inline Vec2 PastaHands::DishPoint(Vec2 offset) const {
    const Ref<SceneObject> noodles = Game()->PanObj->Child(0);
    const Vec3 screen = Camera::Main()->WorldToScreen(noodles->Position() + Vec3{offset.x, offset.y, 0} * 0.01f);
    return {screen.x, screen.y};
}

inline void PastaHands::Cut(bool stopShort) {
    const auto game = Game();
    const Ref<SceneObject> knife = game->touchs[0]->Owner();
    const Ref<SceneObject> set = knife->Parent();
    const bool across = game->isFusili && game->DoughCutStep == 0;
    const Vec3 from = knife->LocalPosition();
    const Vec3 to = across ? Vec3{stopShort ? 300.0f : 760.0f, from.y, 0} : Vec3{from.x, stopShort ? 0.0f : -180.0f, 0};
    m_play.Press(knife);
    m_play.MoveTo(Aim::World(set->ToWorld(to)), 0.5f);
    m_play.Wait(0.1f);
    m_play.Release();
    m_play.Wait(0.3f);
}

inline void PastaHands::NextMove() {
    using Cooking::PastaStep;
    const auto game = Game();
    const Ref<SceneObject> check = game->CheckBtn;
    if (KitchenHands::FirstSteps<Cooking::PastaGameResource>(m_play, *game, specials, m_specialsDone))
        return;
    switch (game->nowStep) {
    case PastaStep::Resources:
    case PastaStep::Mix:
        break;
    case PastaStep::Slice:
        if (check->IsActive())
            return m_play.Shot("noodles"), m_play.Tap(check), m_play.Wait(0.5f);
        if (game->SlicePopup->IsActive()) {
            m_play.Tap(m_play.Find(Format("shape_{}", shape >= 0 ? shape : Random::Int(0, 2))));
            return m_play.Wait(1);
        }
        if (!game->touchs.Empty() && game->touchs[0]->isActive && game->touchs[0]->Owner()->IsActive())
            return Cut();
        break;
    case PastaStep::Source:
        if (!m_sauceDone) {
            m_sauceDone = true;
            const int chosen = sauce >= 0 ? sauce : Random::Int(0, 7);
            if (chosen < 6) {
                m_play.Tap(m_play.Find(Format("sauce_{}", chosen)));
                m_play.Wait(0.6f);
            }
            return m_play.Shot("sauce");
        }
        return m_play.Tap(check), m_play.Wait(0.5f);
    case PastaStep::Topping:
        if (KitchenHands::PlaceToppings(m_play, toppings, m_toppingsDone, m_placed, toppingsEach, [this](float angle) {
                return DishPoint({140 * std::cos(angle), 110 * std::sin(angle)});
            }))
            return;
        return m_play.Tap(check), m_play.Wait(0.5f);
    case PastaStep::Fry:
        return KitchenHands::TendFire(m_play, *game, m_fire, bool(game->m_fryCor));
    case PastaStep::Ending:
        return KitchenHands::TapFace(m_play);
    }
    m_play.Wait(0.3f);
}

}
