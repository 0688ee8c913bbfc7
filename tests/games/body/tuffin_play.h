#pragma once

#include "games/body/tuffin/tuffin_tools.h"
#include "tests/support/play/play.h"

#include <cmath>
#include <numbers>

namespace Quorbel::Testing::TuffinPlay {

using namespace TreatTheTuffinGame;

/// Where a world point shows, in pixels from the lower left corner, through the camera that shows the cat now.
inline Vec2 Seen(Vec3 world) {
    const Vec3 screen = Camera::Main()->WorldToScreen(world);
    return {screen.x, screen.y};
}

inline Vec2 Inside(Vec2 pixel) {
    return {Math::Clamp(pixel.x, 4.0f, float(Screen::Width()) - 4),
            Math::Clamp(pixel.y, 4.0f, float(Screen::Height()) - 4)};
}

/// A cat's tool in one finger, as a child holds it: the finger stays on the tool, and the tool's tip is brought over
/// the wound by moving the finger as far as the tip still misses it on the screen.
class ToolHand {
public:
    ToolHand(Play& play, Ref<TreatTheTuffinGameCommonObjects> tool) : m_play(play), m_tool(std::move(tool)) {}
    ~ToolHand() {
        if (m_down && std::uncaught_exceptions() == 0)
            m_play.Release();
    }

    void PickUp() {
        m_finger = Inside(Seen(m_tool->Position()));
        m_play.Press(Aim::Pixel(m_finger));
        m_down = true;
        m_play.Wait(0.1f);
    }
    /// Moves the finger by `by` pixels over `seconds`, in small steps, so that the tool follows.
    void Move(Vec2 by, float seconds = 0.2f) {
        const Vec2 from = m_finger;
        const int steps = std::max(2, int(seconds * 30));
        for (int step = 1; step <= steps; ++step)
            m_play.MoveTo(Aim::Pixel(Inside(from + by * (float(step) / float(steps)))), seconds / float(steps));
        m_finger = Inside(from + by);
    }
    /// The tip over the target, as the camera sees them, a few tries at most.
    void Aim() {
        for (int attempt = 0; attempt < 4; ++attempt) {
            const Vec2 miss = Seen(m_tool->targetTran->Position()) - Seen(m_tool->objectPointTran->Position());
            if (miss.Length() < 6)
                return;
            Move(miss, 0.25f);
        }
    }
    /// Small circles over the target, while `going` holds or for at most `seconds`.
    void Rub(const std::function<bool()>& going, float seconds = 8) {
        const float radius = float(Screen::Height()) * 0.02f;
        const Vec2 middle = m_finger;
        for (float spent = 0; spent < seconds && going(); spent += 1 / 30.0f) {
            const float angle = spent * 2 * std::numbers::pi_v<float> * 1.5f;
            m_finger = Inside(middle + Vec2{std::cos(angle), std::sin(angle)} * radius);
            m_play.MoveTo(Aim::Pixel(m_finger), 1 / 30.0f);
        }
    }
    void Let() {
        if (m_down)
            m_play.Release();
        m_down = false;
    }
    Vec2 Finger() const { return m_finger; }

private:
    Play& m_play;
    Ref<TreatTheTuffinGameCommonObjects> m_tool;
    Vec2 m_finger;
    bool m_down = false;
};

/// Whether the tool is shown and past its delay.
inline bool Ready(const Ref<TreatTheTuffinGameCommonObjects>& tool) {
    return tool && tool->IsActive() && tool->Running();
}

}
