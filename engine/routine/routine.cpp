/*
 * Ties routines and their handles to strands: creating the coroutine makes a strand with its own
 * completion, Start moves that strand to the scheduler, and the handle given back stops it or
 * waits on the completion.
 */
#include "engine/routine/routine.h"

namespace Quorbel {

void RoutineHandle::Stop() const {
    if (m_strand)
        m_strand->Stop();
}

void RoutineHandle::Begin(Detail::Strand& waiter) const {
    if (IsRunning())
        waiter.WaitFor(m_strand->Ending());
    else
        waiter.WaitFor(Detail::Strand::Wait::Frame);
}

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.m_strand = std::make_shared<Detail::Strand>(std::coroutine_handle<promise_type>::from_promise(*this),
                                                        std::make_shared<Detail::Completion>(), self, false);
    // A bare pointer, since the strand owns the coroutine that holds this promise.
    strand = routine.m_strand.get();
    return routine;
}

RoutineHandle Routine::Start(const Object* owner) && {
    auto strand = std::move(m_strand);
    if (!strand)
        return {};
    strand->Start(owner);
    return strand->IsOver() ? RoutineHandle() : RoutineHandle(std::move(strand));
}

Until While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

}
