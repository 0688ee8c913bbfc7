#pragma once

#include "engine/scene/component.h"

namespace Quorbel::Running {

/// Slides a repeating band of scenery along with something that a game moves, without ever running out.
class Parallax : public Component {
public:
    Ref<SceneObject> m_leader;
    float m_pace = 1;    ///< The share of the leader's way that the band goes.
    float m_period = 24; ///< World units after which the picture repeats.
    CONTENT_FIELDS(Parallax, m_leader, m_pace, m_period)

protected:
    void OnLateFrame() override;
};

}
