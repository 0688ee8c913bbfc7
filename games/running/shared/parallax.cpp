/*
 * Keeps the band's x within half a period of zero.
 */
#include "games/running/shared/parallax.h"

namespace Quorbel::Running {

void Parallax::OnLateFrame() {
    if (m_leader)
        SetLocalPosition(LocalPosition().WithX(Math::Repeat(m_leader->Position().x * m_pace, m_period) - m_period / 2));
}

}
