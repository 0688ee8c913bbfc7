#pragma once

#include "games/makeover/yusko/yusko_game_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// What a child does in Yusko's makeover, one move at a time: rubs the shampoo and the shower over the foam, brushes
/// the teeth, picks a bath bomb, a face paint and an accessory, presses the check button, and pops the bubbles.
class YuskoHands {
public:
    explicit YuskoHands(Play& play)
        : m_play(play), m_game(play.The<Dev_makeoverYusko::YuskoGameManager>()), m_pick(Random::Int(0, 6)) {}

    void NextMove();
    void PlayUntil(const std::function<bool()>& done) {
        while (!m_play.Ended() && !done())
            NextMove();
    }
    void PlayUntil(Dev_makeoverYusko::MakeoverStage stage) {
        PlayUntil([&] { return m_game->CurrentMakeoverStage() == stage; });
    }

    /// Drags `tool` so that its part `contact` passes over each of `places`, there and back, for that long.
    void Rub(const Ref<SceneObject>& tool, const Ref<SceneObject>& contact, const List<Vec3>& places, float seconds);
    /// Taps the first choice button under `parent` that a finger can reach, scrolling its list if need be.
    bool Choose(const std::string& parent, int skip = 0);

private:
    Ref<TouchReciever> ActiveTool() const;
    void Bath();
    void Brush();
    void PickBathBomb();
    void Dress();
    void PopBubbles();

    Play& m_play;
    Ref<Dev_makeoverYusko::YuskoGameManager> m_game;
    int m_bathBombTaps = 0;
    int m_pick;
    bool m_painted = false, m_dressed = false, m_showered = false, m_poppedOne = false, m_brushShot = false;
};

// What the hands do, one stage at a time.

inline Ref<TouchReciever> YuskoHands::ActiveTool() const {
    for (const Ref<TouchReciever>& tool : m_game->m_touchRecievers)
        if (tool && tool->IsActive() && m_play.CanTouch(tool))
            return tool;
    return {};
}

inline void YuskoHands::NextMove() {
    using Dev_makeoverYusko::MakeoverStage;
    const MakeoverStage stage = m_game->CurrentMakeoverStage();
    const Ref<SceneObject> check = Scenes::Find("btn_check");
    const bool choicesDone = stage == MakeoverStage::Stage03   ? m_bathBombTaps >= 2
                             : stage == MakeoverStage::Stage04 ? m_painted && m_dressed
                                                               : true;
    if (check && choicesDone && m_play.CanTouch(check) && check->Get<BoxCollider2D>()->IsEnabled()) {
        m_play.Shot(Format("stage{}-done", int(stage)));
        m_play.Tap(check);
        m_play.Wait(1.2f);
        return;
    }
    switch (stage) {
    case MakeoverStage::Stage01:
        return Bath();
    case MakeoverStage::Stage02:
        return Brush();
    case MakeoverStage::Stage03:
        return PickBathBomb();
    case MakeoverStage::Stage04:
        return Dress();
    case MakeoverStage::Ending:
        return PopBubbles();
    default:
        m_play.Wait(0.2f);
    }
}

/// The world point as a finger would reach it: kept a little within the screen.
inline Aim OnScreen(Vec3 world) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 screen = camera->WorldToScreen(world);
    const Vec2 size = Screen::Size();
    return Aim::Pixel(
        {Math::Clamp(screen.x, 0.03f * size.x, 0.97f * size.x), Math::Clamp(screen.y, 0.03f * size.y, 0.97f * size.y)});
}

inline void YuskoHands::Rub(const Ref<SceneObject>& tool, const Ref<SceneObject>& contact, const List<Vec3>& places,
                            float seconds) {
    if (places.Empty())
        return;
    float low = places[0].y, high = places[0].y, left = places[0].x, right = places[0].x;
    for (const Vec3& place : places) {
        low = Math::Min(low, place.y);
        high = Math::Max(high, place.y);
        left = Math::Min(left, place.x);
        right = Math::Max(right, place.x);
    }
    // Sweeps right across the patches, row by row, from beyond one side to beyond the other, so that the contact
    // leaves every patch between two sweeps.
    const float margin = 2.2f, z = tool->Position().z;
    m_play.Press(tool);
    m_play.MoveTo(Aim::World({tool->Position().x, tool->Position().y + 0.01f, z}), 0.1f);
    const Vec3 offset = contact->Position() - tool->Position();
    const int rows = 6;
    const int sweeps = Math::Max(1, int(seconds / 0.5f));
    for (int sweep = 0; sweep < sweeps && !m_play.Ended(); ++sweep) {
        const float share = float(sweep % rows) / float(rows - 1);
        const float y = high - (high - low) * share;
        const float from = sweep % 2 ? right + margin : left - margin, to = sweep % 2 ? left - margin : right + margin;
        m_play.MoveTo(OnScreen(Vec3{from, y, z} - offset), 0.1f);
        m_play.MoveTo(OnScreen(Vec3{to, y, z} - offset), 0.4f);
    }
    m_play.Release();
}

inline void YuskoHands::Bath() {
    const Ref<TouchReciever> tool = ActiveTool();
    if (!tool || !m_game->isGameStart) {
        m_play.Wait(0.2f);
        return;
    }
    const Ref<SceneObject> contact =
        tool->Owner()->Find("WashPhysics") ? tool->Owner()->Find("WashPhysics") : tool->Owner()->Find("ShowerPhysics");
    List<Vec3> places;
    for (const auto& patch : m_game->m_bubbleGroup)
        if (patch && patch->IsActive())
            places.Add(patch->Position());
    if (m_game->m_step && !m_showered) {
        m_showered = true;
        m_play.Shot("bath-foam");
    }
    Rub(tool->Owner(), contact, places, 6);
}

inline void YuskoHands::Brush() {
    const Ref<TouchReciever> brush = ActiveTool();
    const Ref<SceneObject> teeth = Scenes::Find("Trigger");
    const Ref<SceneObject> contact = Scenes::Find("Fast");
    if (!brush || !teeth || !contact) {
        m_play.Wait(0.2f);
        return;
    }
    if (!m_brushShot) {
        m_brushShot = true;
        m_play.Wait(1);
        m_play.Shot("brushing");
    }
    m_play.Press(brush);
    const float z = brush->Position().z;
    m_play.MoveTo(Aim::World({brush->Position().x, brush->Position().y + 0.01f, z}), 0.1f);
    const Vec3 offset = contact->Position() - brush->Owner()->Position();
    const Vec3 goal = teeth->Position() - offset;
    m_play.MoveTo(Aim::World({goal.x, goal.y, z}), 0.5f);
    for (int stroke = 0; stroke < 6 && !m_play.Ended(); ++stroke)
        m_play.MoveTo(Aim::World({goal.x + (stroke % 2 ? -0.3f : 0.3f), goal.y, z}), 0.3f);
    m_play.Release();
}

inline bool YuskoHands::Choose(const std::string& parent, int skip) {
    const Ref<SceneObject> list = Scenes::Find(parent);
    if (!list)
        return false;
    // Only a button wholly inside the list's window: a tap on a part that the window cuts off goes nowhere.
    const Rect window = UiRect::Of(list->Parent())->ScreenRect();
    const auto inside = [&](const Ref<SceneObject>& button) {
        const Rect place = UiRect::Of(button)->ScreenRect();
        return place.Min().x >= window.Min().x - 1 && place.Min().y >= window.Min().y - 1 &&
               place.Max().x <= window.Max().x + 1 && place.Max().y <= window.Max().y + 1;
    };
    List<Ref<SceneObject>> reachable;
    for (const Ref<SceneObject>& button : list->Children())
        if (button->IsActive() && inside(button) && m_play.CanTouch(button))
            reachable.Add(button);
    if (reachable.Empty())
        return false;
    m_play.Tap(reachable[skip % reachable.Count()]);
    m_play.Wait(0.4f);
    return true;
}

inline void YuskoHands::PickBathBomb() {
    if (m_bathBombTaps < 2 && Choose("HairContent", m_pick + m_bathBombTaps))
        ++m_bathBombTaps;
    else
        m_play.Wait(0.2f);
}

inline void YuskoHands::Dress() {
    if (!m_painted) {
        // Which face paint, accessory and bath bomb a child picks comes with the play's seed.
        m_painted = Choose("ClothesContent", m_pick);
        if (!m_painted)
            m_play.Wait(0.2f);
        return;
    }
    if (!m_dressed) {
        if (!m_game->itemPageDis) {
            const Ref<SceneObject> tab = Scenes::Find("Page1Btn");
            if (tab && m_play.CanTouch(tab))
                m_play.Tap(tab);
            m_play.Wait(0.4f);
            return;
        }
        m_dressed = Choose("AcsrContent", m_pick + 1);
        if (!m_dressed)
            m_play.Wait(0.2f);
        return;
    }
    m_play.Wait(0.2f);
}

inline void YuskoHands::PopBubbles() {
    const Ref<SceneObject> bubbles = Scenes::Find("EndingBubbles");
    if (bubbles && !m_poppedOne) {
        m_poppedOne = true;
        m_play.Wait(1.5f);
        m_play.Shot("ending");
    }
    if (bubbles) {
        for (const Ref<SceneObject>& bubble : bubbles->Children()) {
            const Ref<SceneObject> button = bubble->Find("btn");
            if (button && button->IsActive() && button->Get<Button>()->IsEnabled() && m_play.CanTouch(button)) {
                m_play.Tap(button);
                m_play.Wait(0.3f);
                return;
            }
        }
    }
    m_play.Wait(0.3f);
}

}
