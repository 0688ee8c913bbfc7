#pragma once

#include "games/body/hospital/turtle_tools.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing::HospitalPlay {

/// A doctor's tool in the hand of one finger: it brings a part of the tool (its tip, its water) onto a place, by
/// moving the finger by what is still missing, as a child corrects by eye.
class ToolHand {
public:
    ToolHand(Play& play, Ref<Hospital::Drag> tool) : m_play(play), m_tool(std::move(tool)) {}
    /// Lets go, unless the play is over already, as when it is stuck.
    ~ToolHand() {
        if (!m_down || std::uncaught_exceptions() > 0)
            return;
        m_play.Release();
    }

    /// Presses on the tool's picture.
    void PickUp() {
        m_finger = m_tool->Position();
        m_play.Press(Aim::World(m_finger));
        m_down = true;
        m_play.Wait(0.2f);
    }

    /// Brings `part` over `place`, a few tries at most, or until `done` holds; false when the tool can go no nearer.
    bool Bring(const Ref<SceneObject>& part, Vec3 place, const std::function<bool()>& done = {}) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            const Vec3 miss = place - part->Position();
            if (Vec2(miss).Length() < 0.15f)
                return true;
            const Vec3 from = m_finger;
            m_finger = OnScreen(m_finger + Vec3(miss.x, miss.y, 0));
            for (int step = 1; step <= 6; ++step) {
                if (done && done())
                    return true;
                m_play.MoveTo(Aim::World(Vec3::Lerp(from, m_finger, step / 6.0f)), 0.05f);
            }
            m_play.Wait(0.15f);
        }
        return Vec2(place - part->Position()).Length() < 0.4f;
    }

    void Let() {
        if (m_down)
            m_play.Release();
        m_down = false;
    }

private:
    /// The nearest point that a finger can reach.
    static Vec3 OnScreen(Vec3 world) {
        const Ref<Camera> camera = Camera::Main();
        Vec3 screen = camera->WorldToScreen(world);
        screen.x = Math::Clamp(screen.x, 2.0f, Screen::Width() - 2.0f);
        screen.y = Math::Clamp(screen.y, 2.0f, Screen::Height() - 2.0f);
        return camera->ScreenToWorld(screen);
    }

    Play& m_play;
    Ref<Hospital::Drag> m_tool;
    Vec3 m_finger;
    bool m_down = false;
};

/// Whether the tool is on the screen and free to be picked up.
inline bool Offered(const Ref<Hospital::Drag>& tool) {
    return tool && tool->IsActive() && !tool->dragLock;
}

}
