#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

/// The scheduler's side of routines and tasks. Games use routine.h and task.h.
namespace Quorbel::Detail {

class Strand;

/// Something that happens once, and that coroutines wait for.
class Completion {
public:
    enum class State { Pending, Done, Abandoned };

    virtual ~Completion();

    /// Wakes the waiters, inside this call. When it was abandoned they are stopped in place of that.
    void Finish(State how = State::Done);
    bool IsPending() const { return state == State::Pending; }

    State state = State::Pending;
    std::exception_ptr error;
    bool errorSeen = false; ///< An error that nobody asked about is logged in the end.
    std::vector<std::weak_ptr<Strand>> waiters;
};

/// One coroutine, and what it is waiting for.
class Strand : public std::enable_shared_from_this<Strand> {
public:
    enum class Wait { Signal, Frame, Time, UnscaledTime, Condition, EndOfFrame };

    /// `self` is the object whose method this is, or null. Its memory is kept while the coroutine lives.
    Strand(std::coroutine_handle<> coroutine, std::shared_ptr<Completion> completion, const Object* self, bool isTask);
    ~Strand();

    /// Runs it to its first wait.
    void Start(const Object* owner);
    void Resume();
    /// One that is running goes on to its next wait.
    void Stop();
    bool IsOver() const { return m_stopped || !m_coroutine; }

    void WaitFor(Wait wait, float seconds = 0);
    void WaitUntil(std::function<bool()> condition);
    void WaitFor(Completion& completion);
    /// Starts `nested` as a part of this one, and waits for its end.
    void RunNested(std::shared_ptr<Strand> nested);
    Completion& Ending() const { return *m_completion; }
    /// Inside a catch block.
    void LogCaught() const;

    static void StopAllOf(const Object* owner);
    /// Resumes, in start order, those whose wait is over.
    static void ResumeDue(bool endOfFrame);
    static void StopAll();

private:
    bool IsDue(bool endOfFrame);
    void End(Completion::State how);

    std::coroutine_handle<> m_coroutine;
    std::shared_ptr<Completion> m_completion;
    Ref<Object> m_self;
    Anchor* m_pinned = nullptr;
    const Object* m_owner = nullptr; ///< Only compared; an owner stops its routines before it goes.
    std::shared_ptr<Strand> m_nested;
    bool m_isTask;
    bool m_running = false;
    bool m_stopped = false;

    Wait m_wait = Wait::Signal;
    int m_waitFrame = 0;
    double m_waitEnd = 0;
    std::function<bool()> m_condition;
};

/// What the promises of routines and tasks share.
struct PromiseBase {
    PromiseBase() = default;
    /// A coroutine's promise is handed its parameters, and for a method the object comes first.
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Object*>)
            self = &first;
    }

    std::suspend_always final_suspend() noexcept { return {}; }

    const Object* self = nullptr;
    Strand* strand = nullptr;
};

/// Base of the things to `co_await`: `Derived::Begin(Strand&)` says what to wait for.
template <class Derived>
struct Awaitable {
    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        static_cast<Derived*>(this)->Begin(*coroutine.promise().strand);
    }
    void await_resume() const {}
};

}
