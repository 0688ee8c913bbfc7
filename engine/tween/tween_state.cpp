/*
 * Plays a tween, single or a sequence, at whatever time it is given. RunTo seeks the outermost
 * one; Seek works out the round and the place within it, and ShowRound writes the value and seeks
 * the parts in their own time. The outermost tween is handed down as `root`, since a callback may
 * end it midway.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/log.h"

#include <algorithm>
#include <ranges>

namespace Quorbel {
namespace {

/// Thirty frames must make half a second, however they round.
constexpr double SLACK = 1e-5;

/// Takes a copy, since a callback may replace itself.
void Call(Tween::Callback callback, const TweenState& root) {
    if (callback && root.IsAlive())
        callback();
}

}

double TweenState::TotalSeconds() const {
    // Endless rounds count as one: with a delay of 1 and rounds of 2 seconds, three rounds give 7
    // and endless ones 3.
    return delay + seconds * (rounds < 0 ? 1 : rounds);
}

bool TweenState::IsAlive() const {
    if (ended || !target)
        return false;
    return std::ranges::all_of(parts, [](const Part& part) { return part.tween->IsAlive(); });
}

bool TweenState::Concerns(const Ref<SceneObject>& object) const {
    return target == object ||
           std::ranges::any_of(parts, [&](const Part& part) { return part.tween->Concerns(object); });
}

void TweenState::RunTo(double newTime) {
    time = newTime;
    if (!Guard([&] { Seek(time, *this); }))
        ended = true;
    if (!m_complete || !IsAlive())
        return;
    // Set first, so that the callback finds the tween over; Call would refuse to run it now.
    ended = true;
    if (onComplete)
        Guard(onComplete);
}

void TweenState::Seek(double at, const TweenState& root) {
    const bool reached = at - delay >= -SLACK;
    // Going back to before the delay still passes once, to show the start value again.
    if ((!reached && !m_reached) || !root.IsAlive())
        return;
    m_reached = reached;
    if (!m_begun) {
        m_begun = true;
        Call(onStart, root);
        if (begin && root.IsAlive())
            m_set = begin();
    }

    const double played = std::max(at - delay, 0.0);
    const bool complete = reached && rounds >= 0 && played >= seconds * rounds - SLACK;
    if (complete && m_complete)
        return;
    long long round = std::max(rounds - 1, 0);
    // With rounds of 0.5 seconds, 1.2 played is round 2 and 0.2 into it.
    if (!complete)
        round = seconds > 0 ? static_cast<long long>(played / seconds) : 0;
    const double into = complete ? seconds : played - static_cast<double>(round) * seconds;
    const auto isReturn = [this](long long index) { return pingPong && index % 2 == 1; };

    // Rounds that are stepped over still end, so that a sequence skips none of its calls.
    for (; m_round < round; ++m_round) {
        if (!parts.empty())
            ShowRound(isReturn(m_round) ? 0 : seconds, root);
        // Last part first, so that where several change the same thing, the earliest start value
        // stays.
        if (!pingPong && root.IsAlive())
            for (const Part& part : parts | std::views::reverse)
                part.tween->Rewind();
    }
    m_round = round;
    // ShowRound would divide by a length of zero, so the value jumps to one end.
    if (seconds <= 0 && m_set)
        m_set(reached && !isReturn(round) ? Eased(ease, 1) : 0);
    else
        ShowRound(isReturn(round) ? seconds - into : into, root);
    Call(onUpdate, root);

    m_complete = complete;
    if (complete && inSequence)
        Call(onComplete, root);
}

void TweenState::ShowRound(double place, const TweenState& root) {
    if (m_set && root.IsAlive()) {
        const auto progress = static_cast<float>(place / seconds);
        m_set(curve.keys.Empty() ? Eased(ease, progress) : curve.Evaluate(progress));
    }
    const bool backwards = pingPong ? place < m_place : false;
    m_place = place;
    for (size_t index = 0; index < parts.size(); ++index) {
        const Part part = parts[backwards ? parts.size() - 1 - index : index];
        part.tween->Seek(place - part.at, root);
    }
}

void TweenState::Rewind() {
    for (const Part& part : parts | std::views::reverse)
        part.tween->Rewind();
    if (m_set)
        m_set(0);
    // `m_begun` and `m_set` are kept, so a replay starts from the same value without a second
    // onStart.
    m_place = 0;
    m_round = 0;
    m_reached = false;
    m_complete = false;
}

}
