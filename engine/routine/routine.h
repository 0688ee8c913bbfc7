#pragma once

#include "engine/routine/strand.h"

namespace Quorbel {

/// A started routine. It reads as true while it holds one, even one that has ended, until it is reset; a routine that
/// ended before its first wait gives an empty handle. `co_await handle` waits for the end, or a frame if that has come.
class RoutineHandle : public Detail::Awaitable<RoutineHandle> {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::shared_ptr<Detail::Strand> strand) : m_strand(std::move(strand)) {}

    explicit operator bool() const { return m_strand != nullptr; }
    bool operator==(const RoutineHandle& other) const { return m_strand == other.m_strand; }
    bool IsRunning() const { return m_strand && !m_strand->IsOver(); }
    /// Harmless when it is empty or has ended. The handle stays as it is.
    void Stop() const;

    void Begin(Detail::Strand& waiter) const;

private:
    std::shared_ptr<Detail::Strand> m_strand;
};

/// A coroutine that plays out over frames. It does nothing until a component starts it (`StartRoutine`) or another
/// routine awaits it, which makes it a part of that one. What it throws is logged, and ends only itself.
///
/// A routine takes its parameters by value, and is never a capturing lambda: both would dangle after its first wait.
class [[nodiscard]] Routine : public Detail::Awaitable<Routine> {
public:
    struct promise_type : Detail::PromiseBase {
        using PromiseBase::PromiseBase;

        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
        void unhandled_exception() { strand->LogCaught(); }
    };

    /// One that ends at once.
    Routine() = default;
    Routine(Routine&&) = default;
    Routine& operator=(Routine&&) = default;

    /// Runs it to its first wait. `owner` is what `Strand::StopAllOf` knows it by; with none it runs until the unload.
    RoutineHandle Start(const Object* owner = nullptr) &&;

    void Begin(Detail::Strand& parent) { parent.RunNested(std::move(m_strand)); }

private:
    std::shared_ptr<Detail::Strand> m_strand;
};

// The waits, for routines and tasks alike. None but EndOfFrame ends in the frame that began it.

struct [[nodiscard]] NextFrame : Detail::Awaitable<NextFrame> {
    void Begin(Detail::Strand& strand) const { strand.WaitFor(Detail::Strand::Wait::Frame); }
};

/// After this frame's layout; if that is past, after the next one's.
struct [[nodiscard]] EndOfFrame : Detail::Awaitable<EndOfFrame> {
    void Begin(Detail::Strand& strand) const { strand.WaitFor(Detail::Strand::Wait::EndOfFrame); }
};

struct [[nodiscard]] Seconds : Detail::Awaitable<Seconds> {
    explicit Seconds(float seconds) : seconds(seconds) {}
    void Begin(Detail::Strand& strand) const { strand.WaitFor(Detail::Strand::Wait::Time, seconds); }

    float seconds;
};

/// Whatever the time scale.
struct [[nodiscard]] UnscaledSeconds : Detail::Awaitable<UnscaledSeconds> {
    explicit UnscaledSeconds(float seconds) : seconds(seconds) {}
    void Begin(Detail::Strand& strand) const { strand.WaitFor(Detail::Strand::Wait::UnscaledTime, seconds); }

    float seconds;
};

/// Tests once a frame, from the next one on.
struct [[nodiscard]] Until : Detail::Awaitable<Until> {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    void Begin(Detail::Strand& strand) { strand.WaitUntil(std::move(condition)); }

    std::function<bool()> condition;
};

Until While(std::function<bool()> condition);

}
