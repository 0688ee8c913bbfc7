#pragma once

#include "games/makeover/tamsel/tamsel_game_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// A child's hands on Tamsel's makeover: each move is what a child would do next at the stage, choices by the seed.
class TamselHands {
public:
    explicit TamselHands(Play& play)
        : m_play(play), m_game(play.The<Dev::TamselGameManager>()), m_pick(Random::Int(0, 7)) {}

    /// Moves until `done` holds or the play ends.
    void PlayUntil(const std::function<bool()>& done) {
        while (!m_play.Ended() && !done())
            NextMove();
    }
    void PlayUntil(Dev::MakeoverStage stage) {
        PlayUntil([&] { return m_game->CurrentMakeoverStage() == stage; });
    }
    void NextMove();
    /// Whether the check button is there to press, and the stage's choices are made.
    bool ReadyToCheck() const;

    /// Holds the dryer's nozzle on Tamsel's head, coming from his right, for at most that long.
    void BlowDry(float seconds);

private:
    Play& m_play;
    Ref<Dev::TamselGameManager> m_game;
    int m_pick;
    bool m_dressed = false, m_adorned = false, m_tapped = false;
};

namespace TamselDetail {
using namespace Dev;

using namespace Dev;

/// The part of a held tool that touches Tamsel.
inline Ref<SceneObject> ContactOf(const Ref<SceneObject>& tool) {
    for (const char* name : {"WashPhysics", "ShowerPhysics", "Fast"}) {
        if (const Ref<SceneObject> part = tool->Find(name))
            return part;
    }
    return {};
}

/// Where the finger goes so that the held tool's contact lies on `point`.
inline Aim ToolOn(const Ref<SceneObject>& tool, Vec3 point) {
    return Aim::World(point - (ContactOf(tool)->Position() - tool->Position()));
}
/// Rubs the tool from side to side over each bubble spot in turn, as long as `going` holds.
inline void Wash(Play& play, const Ref<TouchReciever>& tool, const std::function<bool()>& going) {
    play.Press(tool);
    for (const Ref<WashTrigger>& spot : play.All<WashTrigger>()) {
        if (!going() || !tool->IsActive())
            break;
        const Vec3 at = spot->Position();
        for (int stroke = 0; stroke < 2 && going(); ++stroke) {
            play.MoveTo(ToolOn(tool->Owner(), at + Vec3{-90, 0, 0}), 0.2f);
            play.MoveTo(ToolOn(tool->Owner(), at + Vec3{90, 0, 0}), 0.3f);
        }
    }
    play.Release();
    play.Wait(0.2f);
}

}

inline bool TamselHands::ReadyToCheck() const {
    using Dev::MakeoverStage;
    const MakeoverStage stage = m_game->CurrentMakeoverStage();
    const bool choicesDone = stage != MakeoverStage::Stage04 || (m_dressed && m_adorned);
    return m_play.CanTouch(m_game->NextButton) && !m_game->CheckPending() && choicesDone &&
           m_game->NextButton->Get<BoxCollider2D>()->IsEnabled();
}

inline void TamselHands::BlowDry(float seconds) {
    using namespace TamselDetail;
    const Ref<TouchReciever> dryer = m_game->m_touchRecievers[0];
    const Ref<SceneObject> head = m_play.Find("tamsel_0/head");
    m_play.Press(dryer);
    m_play.MoveTo(ToolOn(dryer->Owner(), head->Position() + Vec3{60, 0, 0}), 0.5f);
    m_play.WaitUntil([&] { return !dryer->IsActive() || !m_game->IsHeld(0); }, seconds);
    m_play.Release();
    m_play.Wait(0.3f);
}

inline void TamselHands::NextMove() {
    using namespace TamselDetail;
    Play& play = m_play;
    const auto& game = m_game;
    const MakeoverStage stage = game->CurrentMakeoverStage();
    if (ReadyToCheck()) {
        play.Shot(Format("stage{}-done", static_cast<int>(stage)));
        play.Tap(game->NextButton);
        play.Wait(1.2f);
    } else if (stage == MakeoverStage::Stage01 && game->isGameStart && game->m_touchRecievers.Count() >= 2) {
        const Ref<TouchReciever> shampoo = game->m_touchRecievers[0], shower = game->m_touchRecievers[1];
        if (play.CanTouch(shampoo))
            Wash(play, shampoo, [&] { return !game->m_step; });
        else if (play.CanTouch(shower))
            Wash(play, shower, [&] { return shower->IsActive(); });
        else
            play.Wait(0.2f);
    } else if (stage == MakeoverStage::Stage02 && !game->m_touchRecievers.Empty() &&
               play.CanTouch(game->m_touchRecievers[0])) {
        BlowDry(12);
    } else if (stage == MakeoverStage::Stage03 && game->m_touchRecievers.Count() >= 3 &&
               game->m_isChanged.Count() >= 3 && game->m_isChanged.IndexOf(false) >= 0) {
        const int part = game->m_isChanged.IndexOf(false);
        play.Tap(game->m_touchRecievers[part]);
        play.Wait(0.3f);
        const Ref<SceneObject> colours = play.Find("HairContent");
        play.Tap(colours->Child((m_pick + part) % colours->ChildCount()));
        play.Wait(0.5f);
    } else if (stage == MakeoverStage::Stage04 && game->m_clothesBntParents && !(m_dressed && m_adorned)) {
        if (!m_dressed) {
            if (game->itemPageDis) {
                play.Tap(play.Find("Page2Btn"));
            } else {
                play.Tap(game->m_clothesBntParents->Child(m_pick % game->m_clothesBntParents->ChildCount()));
                m_dressed = true;
            }
        } else if (!game->itemPageDis) {
            play.Tap(play.Find("Page1Btn"));
        } else {
            play.Tap(game->m_acsrBntParents->Child(m_pick % game->m_acsrBntParents->ChildCount()));
            m_adorned = true;
        }
        play.Wait(0.6f);
    } else if (stage == MakeoverStage::Ending && !m_tapped && game->m_mainCharater &&
               play.CanTouch(game->m_mainCharater)) {
        play.Shot("ending");
        play.Tap(game->m_mainCharater);
        m_tapped = true;
        play.Wait(0.5f);
    } else {
        play.Wait(0.2f);
    }
}

}
