/*
 * Keeps the running tweens, steps them and lets callers shape them. `TweenState::Start` puts each
 * new one in `s_tweens`, which `StepTweens` advances in its frame phase; a `Tween` is only a weak
 * handle to it. The chained calls change the state through `With`, which passes over an ended
 * tween. `Insert` hands a part to its sequence, after which `StepTweens` neither steps it nor
 * keeps it in the list.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

#include <algorithm>

namespace Quorbel {
namespace {

PerRun<std::vector<std::shared_ptr<TweenState>>> s_tweens;

void StepTweens() {
    // A tween that a callback starts takes its first step in the next frame.
    const size_t count = s_tweens->size();
    if (count > 0)
        Rest::Busy();
    for (size_t index = 0; index < count; ++index) {
        // A copy of the pointer, fetched by index: a callback may start a tween, and the growing
        // list can then move its elements.
        const auto tween = (*s_tweens)[index];
        if (!tween->inSequence && !tween->paused && tween->IsAlive())
            tween->RunTo(tween->time + Time::Delta());
    }
    // A part lives on through the pointer in its sequence's `parts`.
    std::erase_if(*s_tweens, [](const auto& tween) { return tween->inSequence || !tween->IsAlive(); });
}

const FrameHook stepTweens(Phase::Tweens, StepTweens);

}

// Only stores `begin`, which gives the setter later. A negative time becomes 0.
Tween TweenState::Start(Ref<SceneObject> target, float seconds, std::function<Setter()> begin) {
    if (!target)
        throw Error("A tween was started on an absent object");
    Rest::Busy();
    Tween tween;
    tween.m_state = s_tweens->emplace_back(std::make_shared<TweenState>());
    const auto state = s_tweens->back();
    state->target = std::move(target);
    state->seconds = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    return tween;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = m_state.lock(); state && state->IsAlive())
        change(*state);
    return *this;
}

Tween Tween::Sequence(AnyObject owner) {
    return TweenState::Start(owner, 0, {});
}

Tween Tween::Append(const Tween& part) const {
    return With([&](TweenState& state) {
        // The end so far is where the part starts. After parts of 0.4 and 0.2 seconds the next one
        // starts at 0.6, and so does whatever is joined to it.
        state.lastAppendedAt = state.seconds;
        Join(part);
    });
}

Tween Tween::Join(const Tween& part) const {
    return With([&](TweenState& state) { Insert(static_cast<float>(state.lastAppendedAt), part); });
}

Tween Tween::Insert(float atSeconds, const Tween& part) const {
    return With([&](TweenState& state) {
        const auto added = part.m_state.lock();
        // Passes over a part that has ended or already belongs to a sequence, and a sequence put
        // into itself.
        if (!added || added->inSequence || added.get() == &state || !added->IsAlive())
            return;
        added->inSequence = true;
        // An endless part would leave the sequence without an end. A ping-pong needs two rounds to
        // go there and back.
        if (added->rounds < 0)
            added->rounds = added->pingPong ? 2 : 1;
        const double at = atSeconds;
        // Keeps the parts sorted by start, and those with the same start in the order they were
        // added.
        state.parts.insert(std::ranges::upper_bound(state.parts, at, {}, &TweenState::Part::at), {at, added});
        // Parts can lengthen the sequence but not shorten it: half a second put in at 0.8 of a
        // one-second sequence makes 1.3, while at 0.2 it stays 1.
        state.seconds = std::max(state.seconds, at + added->TotalSeconds());
    });
}

Tween Tween::AppendWait(float seconds) const {
    // A wait is a tween on the sequence's own target that changes nothing and calls nothing.
    return With([&](TweenState& state) { Append(After(state.target, seconds, {})); });
}

Tween Tween::AppendCall(Callback callback) const {
    return With([&](TweenState& state) { Append(After(state.target, 0, std::move(callback))); });
}

Tween Tween::Eased(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Eased(const Curve& curve) const {
    return With([&](TweenState& state) { state.curve = curve; });
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loop(int rounds) const {
    return With([&](TweenState& state) { state.rounds = rounds == 0 ? 1 : rounds; });
}

Tween Tween::PingPong(int trips) const {
    // A trip is two rounds, so 3 trips make 6. A `Loop` called afterwards replaces that number and
    // counts single ways.
    return Loop(trips < 0 ? FOREVER : 2 * trips).With([](TweenState& state) { state.pingPong = true; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto state = m_state.lock();
    return state && state->IsAlive();
}

float Tween::TotalSeconds() const {
    const auto state = m_state.lock();
    return state ? static_cast<float>(state->TotalSeconds()) : 0;
}

void Tween::Pause() const {
    With([](TweenState& state) { state.paused = true; });
}

void Tween::Resume() const {
    With([](TweenState& state) { state.paused = false; });
}

void Tween::Cancel() const {
    With([](TweenState& state) { state.ended = true; });
}

void Tween::Complete() const {
    With([](TweenState& state) {
        if (state.rounds >= 0 && !state.inSequence)
            state.RunTo(state.TotalSeconds());
    });
}

// Marks the tweens and leaves the list alone, because a callback may call this while `StepTweens`
// walks the list up to a count taken beforehand.
void Tween::CancelOn(AnyObject target) {
    for (const auto& tween : *s_tweens)
        if (tween->Concerns(target))
            tween->ended = true;
}

void Tween::CancelAll() {
    for (const auto& tween : *s_tweens)
        tween->ended = true;
}

bool Tween::IsTweening(AnyObject target) {
    // Ended tweens stay in the list until the next step, so being listed is not enough.
    return std::ranges::any_of(*s_tweens,
                               [&](const auto& tween) { return tween->IsAlive() && tween->Concerns(target); });
}

}
