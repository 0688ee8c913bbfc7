/*
 * Moves an animator through its states and shows the result. Advance goes layer by layer: it looks
 * for a transition, steps the clock of the current state and of the one blending in, and gathers
 * the clip events that came due. ShowPose then samples the clips of the layers before it shows
 * them, and the events go out after that, because the game code they run may change the layers.
 * IsStill foresees whether further steps could change anything.
 */
#include "engine/animation/animator_run.h"
#include "engine/core/log.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

using Test = AnimatorCondition::Test;

bool Passes(const AnimatorCondition& condition, float value) {
    switch (condition.test) {
    case Test::Trigger:
        return value != 0;
    case Test::Equal:
        return value == condition.value;
    case Test::NotEqual:
        return value != condition.value;
    case Test::Greater:
        return value > condition.value;
    case Test::Less:
        return value < condition.value;
    }
    return false;
}

bool IsTrigger(const AnimatorCondition& condition) {
    return condition.test == Test::Trigger;
}

}

void Animator::Advance(float seconds) {
    const float step = seconds * speed;
    std::vector<ClipEvent> events;
    const auto advance = [&](Run& run) {
        run.timeBefore = run.time;
        run.time += step;
        if (step == 0 || !run.clip)
            return;
        // The windows meet end to end, so while time runs forward an event is neither lost nor
        // sent twice. A step from 0.5 to 0.6 covers 0.50001 up to 0.60001: an event at 0.6 goes
        // out now and not in the next step.
        const double from = std::exchange(run.eventsSentTo, run.time + CLIP_SLACK);
        for (ClipEvent& event : EventsBetween(*run.clip, from, run.eventsSentTo, run.Loops()))
            events.push_back(std::move(event));
    };

    for (int index = 0, count = LayerCount(); index < count; ++index) {
        TakeTransition(index);
        Layer& layer = LayerAt(index);
        advance(layer.current);
        if (!layer.next)
            continue;
        advance(*layer.next);
        layer.faded += std::abs(step);
        // A fade of 0 seconds ends here at once, before ShowPose divides by fadeSeconds.
        if (layer.faded + CLIP_SLACK >= layer.fadeSeconds) {
            m_leftovers->Add(layer.current.playback);
            layer.current = *std::exchange(layer.next, {});
        }
    }
    ShowPose();

    for (const ClipEvent& event : events)
        Send(event);
    // Hiding the root may run game code that changes m_layers: hence the index, the size read anew
    // and the local share of the playback.
    for (size_t index = 0; index < m_layers.size(); ++index)
        if (const SharedPlayback playback = m_layers[index].current.playback)
            playback->HideRootIfDue();
}

bool Animator::IsStill() const {
    if (speed == 0)
        return true;
    for (const Layer& layer : m_layers) {
        const Run& run = layer.current;
        if (layer.next)
            return false;
        if (run.clip) {
            // An event may come again in every round, and a track may go round by itself.
            if (run.clip->events.Any([&](const ClipEvent& event) { return run.Loops() || event.period > 0; }))
                return false;
            // A track whose path leads to nothing that it can move was left out when the clip was bound.
            const bool boundToNothing = run.playback && run.playback->MovesNothing();
            for (const ClipTrack& track : run.clip->tracks) {
                if (boundToNothing)
                    break;
                const bool flat =
                    track.curve.keys.All([&](const CurveKey& key) { return key.value == track.curve.keys[0].value; });
                // Even a flat track may change the pose of a looping clip if it starts late, as
                // its weight is 0 until then in a new round.
                if ((!flat && (run.Loops() || track.loopLength > 0)) || (run.Loops() && track.start > 0))
                    return false;
            }
        }
        // Without a clip, Length() is 1, so an empty state counts as moving until its clock has
        // passed one second.
        if (!run.Loops() && run.Rounds() <= 1)
            return false;
        for (const AnimatorTransition& transition : transitions) {
            const bool from = transition.from.empty() || (run.state >= 0 && states[run.state].name == transition.from);
            if (from && transition.exitTime >= 0 && (run.Loops() || run.Rounds() <= transition.exitTime))
                return false;
        }
    }
    return true;
}

void Animator::ShowFirstPose() {
    if (!m_layers.empty())
        return;
    LayerAt(LayerCount() - 1);
    ShowPose();
}

void Animator::OnEnable() {
    Roster<Animator>::Add(this);
}

void Animator::OnDisable() {
    Roster<Animator>::Remove(this);
    if (!IsActive())
        Forget();
}

bool Animator::Holds(const AnimatorTransition& transition, const Run& run) const {
    for (const AnimatorCondition& condition : transition.conditions)
        if (!Passes(condition, GetFloat(condition.parameter)))
            return false;
    if (transition.exitTime < 0)
        return true;
    if (run.Rounds() <= transition.exitTime)
        return false;
    if (!run.Loops() || transition.exitTime > 1)
        return true;
    const auto before = static_cast<float>(run.timeBefore / run.Length());
    // True for the one step of a round that passes exitTime. With exitTime 0.75, going from 1.7 to
    // 1.8 rounds gives ceil(0.95) = 1 and ceil(1.05) = 2, so it holds; from 1.8 to 1.9 both give
    // 2. TakeTransition runs before the clock moves, so this looks at the step of the previous
    // Advance.
    return std::ceil(before - transition.exitTime) < std::ceil(run.Rounds() - transition.exitTime);
}

void Animator::TakeTransition(int index) {
    const Layer& layer = LayerAt(index);
    // During a fade the state blending in decides, so a transition can leave it before the fade is
    // over.
    const Run& run = layer.next ? *layer.next : layer.current;
    for (const AnimatorTransition& transition : transitions) {
        const bool fromAny = transition.from.empty();
        if ((!fromAny && (run.state < 0 || states[run.state].name != transition.from)) || !Holds(transition, run))
            continue;
        const int to = FindState(transition.to);
        // An empty target is allowed and leads to rest; an unknown name or a state of another
        // layer is passed over.
        if (to < 0 ? !transition.to.empty() : states[to].layer != index)
            continue;
        // Otherwise a lasting condition would enter the same state again in each step. A trigger
        // is spent below, so it may restart the state once.
        if (fromAny && to == run.state && !transition.conditions.Any(IsTrigger))
            continue;
        for (const AnimatorCondition& condition : transition.conditions)
            if (IsTrigger(condition))
                ResetTrigger(condition.parameter);
        Enter(index, to, 0, transition.fadeSeconds);
        return;
    }
}

void Animator::ShowPose() {
    // Shares are kept here because Show may run game code that drops those of the layers.
    std::vector<SharedPlayback> playbacks;
    const auto sample = [&](Run& run, int layer, float weight) {
        if (!run.clip)
            return;
        if (!run.playback)
            run.playback = std::make_shared<ClipPlayback>(run.clip, Owner(), ClipPlayback::STATE + layer);
        run.playback->Sample(run.time, run.Loops(), weight);
        playbacks.push_back(run.playback);
    };
    for (int index = 0; index < std::ssize(m_layers); ++index) {
        Layer& layer = m_layers[index];
        const float share = layer.next ? layer.faded / layer.fadeSeconds : 0;
        sample(layer.current, index, 1 - share);
        if (layer.next)
            sample(*layer.next, index, share);
    }
    m_leftovers->Clear();
    for (const SharedPlayback& playback : playbacks)
        playback->Show();
}

void Animator::Send(const ClipEvent& event) {
    // Zero and false are sent as no argument, which suits a method of any type.
    Value argument;
    // Text goes first, then the flag, then the number. A whole number is sent as an integer: 3.0
    // becomes 3, while 2.5 stays as it is.
    if (!event.text.empty())
        argument = Value(event.text);
    else if (event.flag)
        argument = Value(true);
    else if (event.number != 0)
        argument = event.number == std::round(event.number) ? Value(std::llround(event.number)) : Value(event.number);
    // An event sent earlier in the same step may have ended this component.
    if (IsAlive() && !OwnerObject().Send(event.name, argument))
        Log::Warning("Nothing on \"{}\" takes the clip event \"{}\"", OwnerObject().Path(), event.name);
}

}
