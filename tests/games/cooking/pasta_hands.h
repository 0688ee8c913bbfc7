/*
 * Supplies the pasta's own moves to the shared loop: NextMove reads the game's step and calls the
 * dough, sauce, topping or cooking override for it. The moves look at the live game each time, so
 * they can begin from a half-played state; apart from the base's own progress, what they remember
 * is whether the sauce has had its turn.
 */
#pragma once

#include "games/cooking/pasta/pasta_game_manager.h"
#include "games/cooking/pasta/pasta_parts.h"
#include "tests/games/cooking/kitchen_hands.h"

namespace Quorbel::Testing {

/// How a child would cook the pasta, from whatever state it is in.
class PastaHands : public KitchenHands::DishHands<Cooking::PastaGameManager, Cooking::PastaGameResource> {
public:
    explicit PastaHands(Play& play, Fire fire = Fire::Good) : DishHands(play, fire) {}

    /// Chosen by the play's seed unless set: the sauce, 6 for none.
    int sauce = -1;

    /// One stroke of the knife; `short` stops before the line's end.
    void Cut(bool stopShort = false);
    // `offset` is in hundredths of a world unit from the noodles: {140, 0} lands 1.4 units to
    // their right.
    Vec2 DishPoint(Vec2 offset) const;

private:
    bool DoughMove() override;
    bool SauceMove() override;
    Vec2 ToppingPoint(float angle) const override { return DishPoint({140 * std::cos(angle), 110 * std::sin(angle)}); }
    bool Cooking() const override { return bool(Game()->m_fryCor); }

    // Set on the first SauceMove, so the next one returns false and NextMove taps the check
    // instead of the sauce again, which would take it away.
    bool m_sauceDone = false;
};

inline Vec2 PastaHands::DishPoint(Vec2 offset) const {
    const Ref<SceneObject> noodles = Game()->PanObj->Child(0);
    const Vec3 screen = Camera::Main()->WorldToScreen(noodles->Position() + Vec3{offset.x, offset.y, 0} * 0.01f);
    return {screen.x, screen.y};
}

// Reads touchs[0] unchecked, so a knife must be out before the call.
inline void PastaHands::Cut(bool stopShort) {
    const auto game = Game();
    const Ref<SceneObject> knife = game->touchs[0]->Owner();
    const Ref<SceneObject> set = knife->Parent();
    // Only a fusilli's first cut runs across; the others go down.
    const bool across = game->isFusili && game->DoughCutStep == 0;
    const Vec3 from = knife->LocalPosition();
    const Vec3 to = across ? Vec3{stopShort ? 300.0f : 760.0f, from.y, 0} : Vec3{from.x, stopShort ? 0.0f : -180.0f, 0};
    m_play.Press(knife);
    m_play.MoveTo(Aim::World(set->ToWorld(to)), 0.5f);
    m_play.Wait(0.1f);
    m_play.Release();
    m_play.Wait(0.3f);
}

inline bool PastaHands::DoughMove() {
    const auto game = Game();
    if (game->CheckBtn->IsActive()) {
        m_play.Shot("noodles");
        m_play.Tap(game->CheckBtn);
        m_play.Wait(0.5f);
        return true;
    }
    if (game->SlicePopup->IsActive()) {
        m_play.Tap(m_play.Find(Format("shape_{}", shape >= 0 ? shape : Random::Int(0, 2))));
        m_play.Wait(1);
        return true;
    }
    // The order matters: an empty list must stop the test before touchs[0] is read.
    if (!game->touchs.Empty() && game->touchs[0]->isActive && game->touchs[0]->Owner()->IsActive()) {
        Cut();
        return true;
    }
    return false;
}

inline bool PastaHands::SauceMove() {
    if (m_sauceDone)
        return false;
    m_sauceDone = true;
    const int chosen = sauce >= 0 ? sauce : Random::Int(0, 7);
    if (chosen < 6) {
        m_play.Tap(m_play.Find(Format("sauce_{}", chosen)));
        m_play.Wait(0.6f);
    }
    m_play.Shot("sauce");
    return true;
}

}
