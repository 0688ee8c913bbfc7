/*
 * Keeps the started coroutines in one list and resumes each when its wait is over. Start runs a
 * strand up to an awaitable, which records the wait through WaitFor or WaitUntil; the frame hooks
 * then call ResumeDue, which resumes those that are due. Signal waits are passed over there, as
 * Finish on a Completion wakes them. A strand that ends destroys its coroutine before it finishes
 * its own completion, and leaves the list at the end of a ResumeDue pass.
 */
#include "engine/routine/strand.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/core/types.h"

namespace Quorbel::Detail {
namespace {

/// Lets a wait of 0.1f, which is a hair over six frames, take six.
constexpr double TIME_SLACK = 1e-5;

PerRun<std::vector<std::shared_ptr<Strand>>> started;

double UnscaledNow() {
    return double(Rest::FrameCount()) / Time::FRAMES_PER_SECOND;
}

const FrameHook resumeRoutines(Phase::Routines, [] { Strand::ResumeDue(false); });
const FrameHook resumeAtEndOfFrame(Phase::EndOfFrame, [] { Strand::ResumeDue(true); });
const FrameHook stopAtUnload(Phase::Unload, [] { Strand::StopAll(); }, 100);

}

Completion::~Completion() {
    if (error && !errorSeen)
        Guard([this] { std::rethrow_exception(error); });
}

void Completion::Finish(State how) {
    if (!IsPending())
        return;
    // The state is set and the list emptied first, because a waiter that is resumed may come back
    // to this completion.
    state = how;
    for (const auto& waiter : std::exchange(waiters, {})) {
        if (const auto strand = waiter.lock())
            how == State::Done ? strand->Resume() : strand->Stop();
    }
}

Strand::Strand(std::coroutine_handle<> coroutine, std::shared_ptr<Completion> completion, const Object* self,
               bool isTask)
    : m_coroutine(coroutine), m_completion(std::move(completion)), m_self(const_cast<Object*>(self)), m_isTask(isTask) {
    if (self) {
        m_pinned = self->GetAnchor();
        ++m_pinned->pins;
    }
}

Strand::~Strand() {
    // Only a strand that never reached End still holds these, such as a routine that was made but
    // not started.
    if (m_coroutine)
        m_coroutine.destroy();
    if (m_pinned)
        --m_pinned->pins;
}

void Strand::Start(const Object* owner) {
    Rest::Busy(); // Something new, perhaps from outside the frames: the next frame tells what it waits for.
    m_owner = owner;
    started->push_back(shared_from_this());
    Resume();
}

void Strand::Resume() {
    if (IsOver() || m_running)
        return;
    // A completion can wake a task between two passes of ResumeDue, so its object is checked here
    // too.
    if (m_isTask && m_pinned && !m_pinned->alive)
        return Stop();

    const auto keep = shared_from_this();
    // Cleared before resuming: the next awaitable sets them anew inside the resume call.
    m_wait = Wait::Signal;
    m_condition = nullptr;
    m_nested = nullptr;
    m_running = true;
    m_coroutine.resume();
    m_running = false;

    // One that reached its end counts as done even if it was stopped on the way; otherwise a stop
    // put off while it ran is carried out now.
    if (m_coroutine.done())
        End(Completion::State::Done);
    else if (m_stopped)
        Stop();
}

void Strand::Stop() {
    if (!m_coroutine)
        return;
    const auto keep = shared_from_this();
    m_stopped = true;
    if (const auto nested = std::exchange(m_nested, nullptr))
        nested->Stop();
    // A running coroutine can't be destroyed under itself; Resume or IsDue calls Stop again once
    // it is back.
    if (m_running || !m_coroutine)
        return;

    // Whoever waits for a stopped routine goes on, but only in its own turn: the caller may be in the midst of
    // anything.
    if (!m_isTask) {
        for (const auto& waiter : std::exchange(m_completion->waiters, {})) {
            if (const auto strand = waiter.lock())
                strand->WaitFor(Wait::Frame);
        }
    }
    End(m_isTask ? Completion::State::Abandoned : Completion::State::Done);
}

void Strand::End(Completion::State how) {
    m_condition = nullptr;
    // Cleared before the destroy, so that a Stop from a local's destructor finds nothing left to
    // do.
    std::exchange(m_coroutine, nullptr).destroy();
    if (m_pinned)
        --std::exchange(m_pinned, nullptr)->pins;
    m_self = nullptr;
    m_completion->Finish(how);
}

void Strand::WaitFor(Wait wait, float seconds) {
    m_wait = wait;
    m_waitFrame = Rest::FrameCount();
    m_waitEnd = (wait == Wait::UnscaledTime ? UnscaledNow() : Rest::Exact()) + seconds - TIME_SLACK;
    // Asked in frame 120 before that phase, it becomes 119 and is due at the end of 120; asked
    // later, it stays 120 and waits for 121.
    if (wait == Wait::EndOfFrame && Engine::CurrentPhase() < Phase::EndOfFrame)
        --m_waitFrame;
}

void Strand::WaitUntil(std::function<bool()> condition) {
    WaitFor(Wait::Condition);
    m_condition = std::move(condition);
}

void Strand::WaitFor(Completion& completion) {
    if (completion.state == Completion::State::Abandoned)
        return Stop();
    m_wait = Wait::Signal;
    completion.waiters.push_back(weak_from_this());
}

void Strand::RunNested(std::shared_ptr<Strand> nested) {
    if (m_stopped)
        return;
    m_nested = nested;
    if (nested)
        nested->Start(m_owner);
    // One that ended inside Start has finished its completion already and would never wake this
    // one.
    if (nested && !nested->IsOver())
        WaitFor(nested->Ending());
    else
        WaitFor(Wait::Frame);
}

void Strand::LogCaught() const {
    Log::Caught(m_pinned && m_pinned->object ? "a routine of " + Types::NameOf(*m_pinned->object) : "a routine");
}

bool Strand::IsDue(bool endOfFrame) {
    if (m_wait == Wait::Signal || m_waitFrame == Rest::FrameCount() || endOfFrame != (m_wait == Wait::EndOfFrame))
        return false;
    if (m_wait == Wait::Time)
        return !(Rest::Exact() < m_waitEnd);
    if (m_wait == Wait::UnscaledTime)
        return !(UnscaledNow() < m_waitEnd);
    if (m_wait != Wait::Condition)
        return true;

    bool holds = false;
    m_running = true; // The condition lives in the coroutine, and might stop it.
    try {
        holds = m_condition();
    } catch (...) {
        LogCaught();
        m_stopped = true;
    }
    m_running = false;
    if (m_stopped)
        Stop();
    return holds;
}

void Strand::ResumeDue(bool endOfFrame) {
    auto& strands = *started;
    // Starting a strand may move the list, so it is walked by index; those added during the pass
    // wait for the next.
    for (std::size_t i = 0, count = strands.size(); i < count; ++i) {
        Strand* strand = strands[i].get();
        if (strand->IsOver())
            continue;
        if (strand->m_isTask && strand->m_pinned && !strand->m_pinned->alive)
            strand->Stop();
        else if (strand->IsDue(endOfFrame))
            strand->Resume();
    }
    std::erase_if(strands, [](const auto& strand) { return strand->IsOver(); });
    if (!endOfFrame)
        return;
    // One that waits for a signal, or polls, has nothing to do by itself: what it waits for, or what it reads as it
    // polls, says so.
    for (const auto& strand : strands) {
        if (strand->m_wait == Wait::Time)
            Rest::IdleFor(strand->m_waitEnd - Rest::Exact());
        else if (strand->m_wait == Wait::UnscaledTime)
            Rest::IdleFor(strand->m_waitEnd - UnscaledNow(), false);
    }
}

void Strand::StopAllOf(const Object* owner) {
    // The size is read anew each time, to reach strands that a stop adds.
    for (std::size_t i = 0; i < started->size(); ++i) {
        if (Strand* strand = (*started)[i].get(); strand->m_owner == owner)
            strand->Stop();
    }
}

void Strand::StopAll() {
    for (std::size_t i = 0; i < started->size(); ++i)
        (*started)[i]->Stop();
}

}
