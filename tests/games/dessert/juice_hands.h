#pragma once

#include "games/dessert/juice/juice_game_manager.h"
#include "tests/games/dessert/shared_hands.h"

namespace Quorbel::Testing {

/// What a child does next in the juice, from whatever state the game is in.
class JuiceHands : public DessertHands<JuiceHands> {
public:
    using DessertHands::DessertHands;

    Ref<Dessert::JuiceGameManager> Game() const { return m_play.The<Dessert::JuiceGameManager>(); }
    bool CheckShown() const { return m_play.Find("Canvas")->Child(1)->IsActive(); }
    /// The fruit buttons take taps: the machine is set up and its lock is off.
    bool FruitsReady() const {
        const auto game = Game();
        return game->game_step == 0 && game->listFruitTR.Count() == 4 && !game->IsTouchBen && !game->leverPressed;
    }
    void TapFruit(const std::string& name) { m_play.Tap(m_play.Find("btn_" + name)); }

    void NextMove() {
        const auto game = Game();
        if (game->IsGameEnd) {
            m_play.Wait(0.3f);
            return;
        }
        if (FruitsReady()) {
            // A third fruit is refused, so a child who already has two waits for the lever.
            if (game->selectedFruitCnt < 2) {
                const List<std::string> fruits = {"strawberry", "lemon", "kiwi", "blueberry"};
                std::string pick;
                do
                    pick = fruits[Random::Int(0, 4)];
                while (game->listFruitToggle[Dessert::GameUtilities::GetJuiceFruitIndex(pick)]);
                TapFruit(pick);
                m_play.Wait(0.6f);
                m_play.Shot("fruit_" + pick);
            } else {
                m_play.Wait(0.3f);
            }
            return;
        }
        // The decoration comes in under the stars, which a child waits out.
        if (game->game_step == 2 && CheckShown() && !game->IsTouchBen && !game->trans_star->IsActive()) {
            if (Dessert::DessertGameCakeAndJuiceData::Data->game_selected_Deco.empty()) {
                const auto item = m_play.FirstTouchable<Dessert::Juice_DecoController>(
                    [](const auto& candidate) { return !candidate->IsEmpty(); });
                if (item)
                    m_play.Tap(item);
                m_play.Wait(0.6f);
                m_play.Shot("decorated");
            } else {
                m_play.Tap(m_play.Find("btn_next"));
            }
            return;
        }
        if (game->game_step == 1 && game->pourAnim && !m_shotPour) {
            m_play.Wait(3);
            m_shotPour = true;
            m_play.Shot("pouring");
            return;
        }
        m_play.Wait(0.3f);
    }

private:
    bool m_shotPour = false;
};

}
