/*
 * Gives components their delayed calls, and hands enabling, destroying and routines on to World
 * and the strands. The delayed calls of all components share one list, which a frame hook walks in
 * the routines phase. Cancelling a call, or running it for the last time, clears its owner; the
 * entry itself is erased after a walk, so that a call may cancel others while the list is being
 * walked.
 */
#include "engine/scene/component.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace Quorbel {
namespace {

struct DelayedCall {
    Ref<Component> owner; ///< Absent once done or cancelled.
    std::function<void()> call;
    std::string name;
    int askedInFrame;
    double time;
    float period; ///< 0 for once.

    bool Matches(const Component* component, std::string_view wanted) const {
        return owner && owner == component && (wanted.empty() || name == wanted);
    }
};

PerRun<std::vector<DelayedCall>> delayedCalls;

void RunDelayedCalls() {
    std::vector<DelayedCall>& calls = *delayedCalls;
    // The size is read anew, so calls added on the way are reached, but askedInFrame holds them
    // back.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        DelayedCall& due = calls[i];
        if (!due.owner || due.askedInFrame == Rest::FrameCount() || due.time > Rest::Exact() + 1e-5)
            continue;
        // Counted from the time it was due and not from now, so lateness doesn't add up: due at
        // 2.0 with a period of 0.5 and run at 2.02, it comes next at 2.5.
        due.time += due.period;
        if (due.period <= 0)
            due.owner = nullptr;
        // Runs a copy, as the call may add another and move the list's entries.
        Guard(std::function(due.call));
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
    for (const DelayedCall& call : calls)
        Rest::IdleFor(call.time - Rest::Exact());
}

const FrameHook runDelayedCalls(Phase::Routines, RunDelayedCalls, -100);

}

SceneObject& Component::OwnerObject() const {
    if (!IsAlive() || !m_owner)
        throw Error(
            Format("a {} is used {}", Types::NameOf(*this), m_owner ? "after it was destroyed" : "on no object"));
    return *m_owner;
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled && m_created && IsAlive())
        World::Get().Refresh(*this);
}

void Component::DestroyComponent() {
    World::Get().DestroyLater(this, 0);
}
void Component::DestroyComponentNow() {
    World::Get().Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!OwnerObject().IsActive() || m_dying) {
        Log::Warning("{} can't start a routine: \"{}\" is not active", Types::NameOf(*this), m_owner->Path());
        return {};
    }
    // Set first, as the routine runs inside Start and may call StopAllRoutines itself.
    m_hasRoutines = true;
    return std::move(routine).Start(this);
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false))
        Detail::Strand::StopAllOf(this);
}

void Component::CallAfter(float seconds, std::function<void()> call, std::string name) {
    CallRepeating(seconds, 0, std::move(call), std::move(name));
}

void Component::CallRepeating(float firstSeconds, float everySeconds, std::function<void()> call, std::string name) {
    Rest::Busy(); // Perhaps from outside the frames: the next frame tells how long it waits.
    delayedCalls->push_back(
        {this, std::move(call), std::move(name), Rest::FrameCount(), Rest::Exact() + firstSeconds, everySeconds});
}

void Component::CancelCalls(std::string_view name) {
    for (DelayedCall& call : *delayedCalls) {
        if (call.Matches(this, name))
            call.owner = nullptr;
    }
}

bool Component::IsCallPending(std::string_view name) const {
    return std::ranges::any_of(*delayedCalls, [&](const DelayedCall& call) { return call.Matches(this, name); });
}

}
