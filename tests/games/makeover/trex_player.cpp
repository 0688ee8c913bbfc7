#include "games/makeover/trex/brumbo_game_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace Dev;

/// The part of a held tool that touches the dinosaur: its first child of that name.
Ref<SceneObject> ContactOf(const Ref<SceneObject>& tool) {
    for (const char* name : {"WashPhysics", "ShowerPhysics", "Free", "Fast"}) {
        if (const Ref<SceneObject> part = tool->Find(name))
            return part;
    }
    return {};
}

/// Where the finger goes so that the held tool's contact part lies on `point`: a tool hangs from the finger.
Aim ToolOn(const Ref<SceneObject>& tool, Vec3 point) {
    const Vec3 offset = ContactOf(tool)->Position() - tool->Position();
    return Aim::World(point - offset);
}

/// Rubs the tool from side to side across each bubble spot in turn, as long as `going` holds.
void Wash(Play& play, const Ref<BrumboGameManager>& game, const Ref<TouchReciever>& tool,
          const std::function<bool()>& going) {
    const auto spots = play.All<WashTrigger>();
    play.Press(tool);
    for (const Ref<WashTrigger>& spot : spots) {
        if (!going() || !tool->IsActive())
            break;
        const Vec3 at = spot->Position();
        for (int stroke = 0; stroke < 2 && going(); ++stroke) {
            play.MoveTo(ToolOn(tool->Owner(), at + Vec3{-170, 0, 0}), 0.2f);
            play.MoveTo(ToolOn(tool->Owner(), at + Vec3{170, 0, 0}), 0.3f);
        }
    }
    play.Release();
    play.Wait(0.2f);
}

/// Holds the fast drill on each nail that still has a row to lose, until it has none.
void Drill(Play& play, const Ref<BrumboGameManager>& game) {
    const Ref<TouchReciever> drill = game->m_touchRecievers[1];
    play.Press(drill);
    for (const Ref<DrilTrigger>& nail : play.All<DrilTrigger>()) {
        if (!nail->Get<BoxCollider2D>()->IsEnabled() || !drill->IsActive())
            continue;
        play.MoveTo(ToolOn(drill->Owner(), nail->Position()), 0.3f);
        play.WaitUntil([&] { return !nail->Get<BoxCollider2D>()->IsEnabled() || !drill->IsActive(); }, 4);
    }
    play.Release();
    play.Wait(0.3f);
}

}

/// Washes the dinosaur with the shampoo and then the shower, presses the check button, and drills every claw short.
PLAYER("lb_makeover_trex", Outcome::Success) {
    const auto game = play.The<BrumboGameManager>();
    while (!play.Ended()) {
        const MakeoverStage stage = game->CurrentMakeoverStage();
        if (play.CanTouch(game->NextButton) && !game->CheckPending()) {
            play.Tap(game->NextButton);
            play.Wait(1.2f);
        } else if (stage == MakeoverStage::Stage01 && game->isGameStart && game->m_touchRecievers.Count() >= 2) {
            const Ref<TouchReciever> shampoo = game->m_touchRecievers[0], shower = game->m_touchRecievers[1];
            if (play.CanTouch(shampoo))
                Wash(play, game, shampoo, [&] { return !game->m_step; });
            else if (play.CanTouch(shower))
                Wash(play, game, shower, [&] { return shower->IsActive(); });
            else
                play.Wait(0.2f);
        } else if (stage == MakeoverStage::Stage02 && game->m_touchRecievers.Count() >= 2 &&
                   play.CanTouch(game->m_touchRecievers[1])) {
            Drill(play, game);
        } else {
            play.Wait(0.2f);
        }
    }
}

}
