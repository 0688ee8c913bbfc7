#pragma once

#include "games/dessert/cookie/cookie_cutter_game.h"
#include "tests/games/dessert/shared_hands.h"

namespace Quorbel::Testing {

/// What a child does next in the cookie game, from whatever state the game is in.
class CookieHands : public DessertHands<CookieHands> {
public:
    using DessertHands::DessertHands;

    Ref<CookieCutter::CookieCutterGame> Game() const { return m_play.The<CookieCutter::CookieCutterGame>(); }
    bool PageShown(int page) const { return Game()->Page(page)->IsActive(); }
    Ref<SceneObject> Target(int position) const { return Game()->TrayHolder()->Child(position)->Child(0); }

    /// One stroke of the pin, down over the dough and up again.
    void Roll() {
        const auto pin = m_play.FirstTouchable<CookieCutter::CookieCutterDoughTouchSystem>();
        if (!pin) {
            m_play.Wait(0.2f);
            return;
        }
        m_play.Press(pin);
        m_play.MoveTo(Aim::World({0, -2.8f, 0}), 0.5f);
        m_play.MoveTo(Aim::World({0, 2.6f, 0}), 0.5f);
        m_play.Release();
        m_play.Wait(0.1f);
    }

    /// Drops cutter `cutter` on dough place `position`.
    void Stamp(int cutter, int position) {
        m_play.Drag(Game()->touchMolds[cutter], Target(position), 0.5f);
        m_play.Wait(0.3f);
    }

    void NextMove() {
        const auto game = Game();
        if (game->GameStep == 0 && PageShown(1)) {
            Roll();
            return;
        }
        if (game->GameStep == 1 && PageShown(2)) {
            int position = 0;
            while (position < 3 && game->cuttingCookieIndex.Contains(position))
                ++position;
            // Each place gets the cutter below it, so that the tray shows three shapes.
            if (position < 3 && m_play.CanTouch(game->touchMolds[position])) {
                Stamp(position, position);
                if (game->cuttingCookieIndex.Count() == 3)
                    m_play.Shot("stamped");
            } else {
                m_play.Wait(0.2f);
            }
            return;
        }
        const Ref<SceneObject> ui = game->Interface();
        if (ui->Child(0)->IsActive() && m_play.CanTouch(ui->Child(0))) {
            m_play.Shot("oven");
            m_play.Tap(ui->Child(0));
            m_play.Wait(3);
            m_play.Shot("baking");
            return;
        }
        if (ui->Child(1)->IsActive() && m_play.CanTouch(ui->Child(1))) {
            m_play.Shot("baked");
            m_play.Tap(ui->Child(1));
            m_play.Wait(0.3f);
            return;
        }
        if (PageShown(4)) {
            if (!m_seenPlates) {
                // The page comes in under the transition, which a child waits out.
                m_seenPlates = true;
                m_play.Wait(1);
                m_play.Shot("plates");
            }
            for (const auto& slot : game->endingCookies) {
                const int i = slot->Owner()->SiblingIndex();
                if (game->endingCookieCount[i] >= 0 && game->endingCookieCount[i] < 3 &&
                    slot->Owner()->ChildCount() > 2 && m_play.CanTouch(slot)) {
                    m_play.Tap(slot);
                    m_play.Wait(0.4f);
                    if (game->eatCount == 1)
                        m_play.Shot("first_bite");
                    return;
                }
            }
        }
        m_play.Wait(0.3f);
    }

private:
    bool m_seenPlates = false;
};

}
