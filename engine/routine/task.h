#pragma once

#include "engine/core/log.h"
#include "engine/routine/routine.h"

#include <optional>

namespace Quorbel {

namespace Detail {

template <class T>
struct TaskState : Completion {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
};

template <class T>
struct TaskReturn : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { state->result = std::move(value); }

    TaskState<T>* state = nullptr;
};

template <>
struct TaskReturn<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}

    TaskState<void>* state = nullptr;
};

/// Hands a new task to the scheduler, which runs it to its first wait.
struct StartTask : Awaitable<StartTask> {
    explicit StartTask(std::shared_ptr<Strand> strand) : strand(std::move(strand)) {}
    void Begin(Strand&) { std::shared_ptr(std::move(strand))->Start(nullptr); }

    std::shared_ptr<Strand> strand;
};

}

/// A result that comes later, such as a load. As a coroutine it starts at once and goes on whether or not anyone keeps
/// it, hidden objects included; a method's task is dropped, with whatever waits for it, when its object is destroyed.
///
/// `co_await task` gives the result or throws the error, at once if it is there. An error that nobody asks for is
/// logged.
template <class T = void>
class Task {
public:
    using State = Detail::TaskState<T>;

    struct promise_type : Detail::TaskReturn<T> {
        using Detail::TaskReturn<T>::TaskReturn;

        Task get_return_object() {
            auto made = std::make_shared<State>();
            this->state = made.get();
            starting = std::make_shared<Detail::Strand>(std::coroutine_handle<promise_type>::from_promise(*this), made,
                                                        this->self, true);
            this->strand = starting.get();
            return Task(std::move(made));
        }
        Detail::StartTask initial_suspend() { return Detail::StartTask(std::move(starting)); }
        void unhandled_exception() { this->state->error = std::current_exception(); }

        std::shared_ptr<Detail::Strand> starting;
    };

    /// One that is done already; it has no result to give unless T is void.
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool IsDone() const { return !m_state || !m_state->IsPending(); }
    /// Asking counts as having dealt with the error.
    bool HasFailed() const { return m_state && m_state->error && (m_state->errorSeen = true); }
    /// Throws the task's error, or an `Error` when there is no result.
    T Result() const {
        if (HasFailed())
            std::rethrow_exception(m_state->error);
        if constexpr (!std::is_void_v<T>) {
            if (!m_state || !m_state->result)
                throw Error("the task has no result");
            return *m_state->result;
        }
    }

    bool await_ready() const { return !m_state || m_state->state == State::State::Done; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        coroutine.promise().strand->WaitFor(*m_state);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<State> m_state;
};

/// Makes a Task out of a callback. The waiters resume inside `Complete` or `Fail`; only the first call counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(m_state); }
    bool IsDone() const { return !m_state->IsPending(); }

    template <class... Result>
    void Complete(Result&&... result) const {
        if (IsDone())
            return;
        m_state->result.emplace(std::forward<Result>(result)...);
        std::shared_ptr(m_state)->Finish();
    }
    void Fail(const std::string& message) const { Fail(std::make_exception_ptr(Error(message))); }
    void Fail(std::exception_ptr error) const {
        if (IsDone())
            return;
        m_state->error = std::move(error);
        std::shared_ptr(m_state)->Finish();
    }

private:
    std::shared_ptr<Detail::TaskState<T>> m_state = std::make_shared<Detail::TaskState<T>>();
};

}
