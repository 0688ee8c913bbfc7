#pragma once

#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// Waits until the eggs pulse, which they do once they can be sent.
inline bool WaitForThePulse(Play& play, const Ref<TouchReciever>& egg) {
    const Vec3 rest = egg->Owner()->LocalScale();
    return play.WaitUntil([&] { return egg->Owner()->LocalScale() != rest; }, 5);
}

/// After a tap: waits until the egg, if it was sent, has passed the top of its arc and begins to fall.
inline void WaitForTheTop(Play& play, const Ref<TouchReciever>& egg) {
    const Ref<SceneObject> object = egg->Owner();
    float lastY = object->Position().y;
    play.WaitUntil(
        [&] {
            const float y = object->Position().y;
            const bool falling = y < lastY;
            lastY = y;
            return falling || egg->isActive;
        },
        5);
}

}
