#pragma once

#include "games/dessert/icecream/icecream_game_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// What a child does next in the ice cream, from whatever state the game is in: the player, and the tests that
/// take the game to a step before they look at it.
class IcecreamHands {
public:
    explicit IcecreamHands(Play& play) : m_play(play) {}

    Ref<Dessert::IcecreamGameManager> Game() const { return m_play.The<Dessert::IcecreamGameManager>(); }
    /// One gesture, or a short wait while the game is busy.
    void NextMove();
    /// Moves until the game is at that step and ready for touches.
    void PlayUntilStep(int step);

    void PickFlavour(const std::string& flavour);
    void PressCheck() { m_play.Tap(m_play.Find("btn_next")); }
    void Blend(float seconds);
    /// Drags the jug so that it lands on its target, or `offTarget` away from it.
    void Pour(Vec2 offTarget = {});
    void ScrapeLine();
    /// A topping or a sauce of the shelf on show.
    void Decorate();
    bool Ready() const;

private:
    Play& m_play;
};

inline bool IcecreamHands::Ready() const {
    const auto game = Game();
    return !game->IsSetNext && !game->IsTouchBen && !game->IsGameEnd && game->currentStepObj;
}

inline void IcecreamHands::PickFlavour(const std::string& flavour) {
    m_play.Tap(m_play.Find("select_" + flavour));
    m_play.Wait(0.3f);
}

inline void IcecreamHands::Blend(float seconds) {
    m_play.Hold(m_play.Find("button_on"), seconds);
}

inline void IcecreamHands::Pour(Vec2 offTarget) {
    const auto game = Game();
    const Ref<SceneObject> jug = game->stepTouchReciever->Owner();
    const Ref<SceneObject> target = game->currentStepObj->FindDeep("target");
    const Vec3 place = target->Position() + Vec3(offTarget.x, offTarget.y, 0);
    const Vec3 screen = Camera::Main()->WorldToScreen(place);
    m_play.Press(jug);
    m_play.MoveTo(Aim::Pixel({screen.x, screen.y + Dessert::IcecreamGameManager::JUG_BELOW_FINGER}), 0.8f);
    m_play.Wait(0.2f);
    m_play.Release();
}

inline void IcecreamHands::ScrapeLine() {
    const auto game = Game();
    const Ref<SceneObject> scoop = game->stepTouchReciever->Owner();
    const Vec3 top = scoop->Position();
    m_play.Press(scoop);
    m_play.MoveTo(Aim::World({top.x, -0.5f, 0}), 1.5f);
    m_play.Wait(0.2f);
    m_play.Release();
}

inline void IcecreamHands::Decorate() {
    const auto item = m_play.FirstTouchable<Dessert::Icecream_DecoController>(
        [](const auto& candidate) { return !candidate->IsEmpty(); });
    if (item)
        m_play.Tap(item);
    m_play.Wait(0.4f);
}

inline void IcecreamHands::NextMove() {
    const auto game = Game();
    if (!Ready()) {
        m_play.Wait(0.2f);
        return;
    }
    switch (game->game_step) {
    case 1:
        if (game->Flavour().empty()) {
            const auto buttons = m_play.All<TouchReciever>();
            m_play.Tap(buttons[Random::Int(0, buttons.Count())]);
        } else {
            PressCheck();
        }
        break;
    case 2:
        Blend(1.5f);
        if (!game->blendEnded)
            m_play.Shot("blending");
        break;
    case 3:
        m_play.Wait(1.2f);
        m_play.Shot("before_pouring");
        Pour();
        break;
    case 4:
        m_play.Tap(game->stepTouchReciever);
        break;
    case 6:
        m_play.Hold(game->stepTouchReciever, 1.5f);
        break;
    case 7:
        ScrapeLine();
        break;
    case 5:
    case 8:
        // The shelf comes in under the stars, which a child waits out.
        if (game->trans_star->IsActive())
            break;
        Decorate();
        m_play.Shot(Format("decorated_{}", game->completedDeco ? 2 : 1));
        PressCheck();
        break;
    default:
        break;
    }
    m_play.Wait(0.3f);
}

inline void IcecreamHands::PlayUntilStep(int step) {
    while (!m_play.Ended() && !(Game()->game_step == step && Ready()))
        NextMove();
}

}
