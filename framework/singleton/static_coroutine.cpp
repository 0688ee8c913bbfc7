/*
 * Keeps one lasting host object for routines, made by the first call to Instance and again after
 * Die has destroyed it.
 */
#include "framework/singleton/static_coroutine.h"

#include "engine/core/per_run.h"
#include "framework/singleton/singleton_support.h"

namespace Quorbel {
namespace {

PerRun<Ref<StaticCoroutine>> s_instance;
Singletons::Lock s_syncObj;

Routine RunNested(Routine routine) {
    co_await routine;
}

}

Ref<StaticCoroutine> StaticCoroutine::Instance() {
    if (!s_instance) {
        const std::lock_guard lock(s_syncObj);
        // A thread that waited for the lock finds the host made by now and does not add a second
        // one.
        if (!s_instance)
            s_instance = Singletons::CreateLasting("StaticCoroutine")->Add<StaticCoroutine>();
    }
    return *s_instance;
}

RoutineHandle StaticCoroutine::StartStaticCoroutine(Routine routine) {
    return StartRoutine(RunNested(std::move(routine)));
}

void StaticCoroutine::StopStaticCoroutine(RoutineHandle stopCor) {
    StopRoutine(stopCor);
}

Routine StaticCoroutine::Perform(Routine routine) {
    co_await StartRoutine(std::move(routine));
    Die();
}

void StaticCoroutine::Die() {
    // Owner is not used once the component is gone, so a repeated Die does nothing.
    if (IsAlive())
        Owner()->Destroy();
}

}
