#pragma once

#include "games/dessert/cupcake/cupcake_game_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// What a child does next in the cupcake, from whatever state the game is in.
class CupcakeHands {
public:
    explicit CupcakeHands(Play& play) : m_play(play) {}

    Ref<Dessert::CupcakeGameManager> Game() const { return m_play.The<Dessert::CupcakeGameManager>(); }
    bool Ready() const {
        const auto game = Game();
        return !game->IsSetNext && !game->IsTouchBen && !game->IsGameEnd && game->currentStepObj;
    }
    bool CheckShown() const { return m_play.Find("Canvas")->Child(1)->IsActive(); }
    void PressCheck() { m_play.Tap(m_play.Find("btn_next")); }

    /// The tool that can pipe now; absent when there is none.
    Ref<Dessert::Cupcake_TracingToolController> Tool() const {
        return m_play.FirstTouchable<Dessert::Cupcake_TracingToolController>(
            [](const auto& tool) { return !tool->isTracingEnd && tool->tracingIndex > 0; });
    }

    /// Pipes with the tool from its place to the end of its path, or to `to` when it is given.
    void Pipe(const Ref<Dessert::Cupcake_TracingToolController>& tool, std::optional<Vec3> to = {}) {
        const Vec3 end = Scenes::Find(Format("tracing_{}", tool->tracingIndex))->Find("end")->Position();
        m_play.Press(tool);
        m_play.MoveTo(Aim::World(to.value_or(end)), 1.2f);
        m_play.Wait(0.2f);
        m_play.Release();
    }

    void Decorate() {
        const auto item = m_play.FirstTouchable<Dessert::Cupcake_DecoController>(
            [](const auto& candidate) { return !candidate->IsEmpty(); });
        if (item)
            m_play.Tap(item);
        m_play.Wait(0.4f);
    }

    void NextMove() {
        const auto game = Game();
        // A filled left cup keeps its step's touches banned until the check is pressed.
        const bool busy = game->IsSetNext || game->IsGameEnd || !game->currentStepObj;
        if (busy || (game->IsTouchBen && !CheckShown())) {
            m_play.Wait(0.2f);
            return;
        }
        switch (game->game_step) {
        case 0:
            if (CheckShown())
                PressCheck();
            else
                m_play.Tap(m_play.Find(game->completedPour ? "cup_L" : "cup_R"));
            m_play.Wait(1);
            m_play.Shot(game->completedPour ? "pouring_left" : "pouring_right");
            break;
        case 1:
            if (CheckShown())
                PressCheck();
            else
                m_play.Tap(game->stepTouchReciever);
            break;
        case 2:
            if (!m_choseCream) {
                // A cream of the child's choice first, which starts the piping again in its colour.
                m_choseCream = true;
                const auto creams = Game()->objController->listCreamBtnImg;
                m_play.Tap(creams[Random::Int(0, creams.Count())]);
            } else if (const auto tool = Tool()) {
                Pipe(tool);
            } else if (CheckShown()) {
                if (Dessert::DessertGameCakeAndJuiceData::Data->game_selected_Deco.empty()) {
                    Decorate();
                    m_play.Shot("decorated");
                } else {
                    PressCheck();
                }
            }
            break;
        default:
            break;
        }
        m_play.Wait(0.3f);
    }

    void PlayUntilStep(int step) {
        while (!m_play.Ended() && !(Game()->game_step == step && Ready()))
            NextMove();
    }

private:
    Play& m_play;
    bool m_choseCream = false;
};

}
