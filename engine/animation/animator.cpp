/*
 * Keeps, for each layer, a run of the current state and, during a blend, one of the next. Play and
 * CrossFade both go through Enter, which replaces runs and hands the playback of the one it drops
 * to m_leftovers. Layers come into being in LayerAt when first asked for, so Forget can simply
 * drop them all and the next access begins again in the default states.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_run.h"
#include "engine/core/rest.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {

Animator::Animator() : m_leftovers(std::make_unique<Leftovers>()) {}

// Defined here because the header only declares Leftovers and Layer, and destroying them needs the
// full types.
Animator::~Animator() = default;

void Animator::Play(std::string_view state) {
    const int index = FindState(state);
    if (index < 0 || !IsActive())
        return;
    const Layer& layer = LayerAt(states[index].layer);
    // During a blend `current` is the state being left, so even a match there counts as a change,
    // and the state is entered anew.
    if (layer.next || layer.current.state != index || (!layer.current.Loops() && layer.current.Rounds() >= 1))
        Play(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = FindState(state);
    if (index < 0 || !IsActive())
        return;
    Enter(states[index].layer, index, std::isfinite(normalizedTime) ? normalizedTime : 0, 0);
    if (IsEnabled())
        ShowPose();
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const int index = FindState(state);
    if (index >= 0 && IsActive())
        Enter(states[index].layer, index, 0, seconds);
}

void Animator::Rebind() {
    Forget();
    m_leftovers->Clear();
}

bool Animator::HasState(std::string_view state) const {
    return FindState(state) >= 0;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    const int index = FindState(state);
    return index >= 0 && LayerAt(layer).current.state == index;
}

bool Animator::IsInTransition(int layer) const {
    return LayerAt(layer).next.has_value();
}

std::string Animator::StateName(int layer) const {
    const int state = LayerAt(layer).current.state;
    return state < 0 ? std::string() : states[state].name;
}

float Animator::StateLength(int layer) const {
    // A round of 3 seconds at speed 2 or -2 gives 1.5. Frozen, it counts as speed 1, which avoids
    // dividing by zero.
    return LayerAt(layer).current.Length() / (speed == 0 ? 1 : std::abs(speed));
}

float Animator::NormalizedTime(int layer) const {
    return LayerAt(layer).current.Rounds();
}

List<Ref<AnimationClip>> Animator::Clips() const {
    List<Ref<AnimationClip>> clips;
    for (const AnimatorState& state : states)
        if (state.clip)
            clips.Add(state.clip);
    return clips;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (GetFloat(name) != value)
        Rest::Busy(); // Perhaps from outside the frames: the next step may take a transition.
    m_parameters.Set(name, value);
}

float Animator::GetFloat(const std::string& name) const {
    return m_parameters.GetOr(name);
}

int Animator::FindState(std::string_view name) const {
    constexpr std::string_view FIRST_LAYER = "Base Layer.";
    for (int index = 0; index < states.Count(); ++index)
        if (states[index].name == name)
            return index;
    // A state whose full name matches wins; only then is the prefix cut off and the rest looked
    // up.
    return name.starts_with(FIRST_LAYER) ? FindState(name.substr(FIRST_LAYER.size())) : -1;
}

int Animator::LayerCount() const {
    int count = 1;
    for (const AnimatorState& state : states)
        count = std::max(count, state.layer + 1);
    return count;
}

// May grow m_layers, so a reference from an earlier call can dangle once a higher layer is asked
// for.
Animator::Layer& Animator::LayerAt(int index) const {
    while (std::ssize(m_layers) <= index) {
        int first = -1;
        // Runs backwards so that the first default state of the layer wins. Without one, -1 stands
        // for rest.
        for (int state = states.Count() - 1; state >= 0; --state)
            if (states[state].isDefault && states[state].layer == std::ssize(m_layers))
                first = state;
        m_layers.push_back({Begin(first, 0)});
    }
    return m_layers.at(index);
}

Animator::Run Animator::Begin(int state, float normalizedTime) const {
    Run run{state, state < 0 ? Ref<AnimationClip>() : states[state].clip};
    // Events count as sent up to the starting point: entering a 2 second clip at 0.5 starts at
    // second 1 and skips those before it.
    run.time = run.timeBefore = run.eventsSentTo = static_cast<double>(normalizedTime) * run.Length();
    return run;
}

void Animator::Enter(int layerIndex, int state, float normalizedTime, float fadeSeconds) {
    Rest::Busy(); // Perhaps from outside the frames.
    Layer& layer = LayerAt(layerIndex);
    // A blend cut short is settled first: its target becomes the current state, and the new state
    // then replaces that or blends from it.
    if (layer.next) {
        m_leftovers->Add(layer.current.playback);
        layer.current = *std::exchange(layer.next, {});
    }
    if (fadeSeconds > 0) {
        layer.next = Begin(state, normalizedTime);
        layer.fadeSeconds = fadeSeconds;
        layer.faded = 0;
    } else {
        m_leftovers->Add(layer.current.playback);
        layer.current = Begin(state, normalizedTime);
    }
}

void Animator::Forget() {
    Rest::Busy();
    m_parameters.Clear();
    // Empties m_layers before any playback is touched, so the loop works on runs that the animator
    // no longer holds.
    for (const Layer& layer : std::exchange(m_layers, {}))
        for (const SharedPlayback& playback : {layer.current.playback, layer.next ? layer.next->playback : nullptr})
            if (playback) {
                m_leftovers->Add(playback);
                playback->ShowQuietly();
            }
}

}
