#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Quorbel {

/// Runs routines for code that has no component of its own, across scene loads.
class StaticCoroutine : public Component {
public:
    CONTENT_FIELDS(StaticCoroutine)

    static Ref<StaticCoroutine> Instance();

    RoutineHandle StartStaticCoroutine(Routine routine);
    /// An empty handle is ignored.
    void StopStaticCoroutine(RoutineHandle stopCor);
    /// Runs `routine` on this host and, when it has ended, destroys the host with every other routine on it.
    Routine Perform(Routine routine);
    /// The next `Instance` makes a new host.
    void Die();

    /// Does nothing: the routine is not run.
    static void DoCoroutine(Routine) {}
};

}
