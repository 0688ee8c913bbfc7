/*
 * Turns Motion values into named clips and hangs them on a node's Animator, Skeleton or
 * AmbientMotion. Animator states, skeleton animations and skins are keyed by name, so adding a
 * name again overwrites the old entry in place, while transitions only pile up. Each method
 * returns the node, so that calls chain. A start state has to be set before a Reaction, which
 * reads it to know where to return.
 */
#include "content/kit/motion.h"
#include "content/kit/node.h"
#include "engine/animation/animation.h"

#include <algorithm>

namespace Quorbel::Kit {
namespace {

using Test = AnimatorCondition::Test;

constexpr float CANVAS_UNIT = 100;

Ref<AnimationClip> ClipFor(const Node& node, const std::string& name, const Motion& motion) {
    return motion.ToClip(name, node.OnCanvas() ? CANVAS_UNIT : 1);
}

template <class T, class Same>
void Put(List<T>& list, const T& item, Same same) {
    if (const auto old = std::find_if(list.begin(), list.end(), same); old != list.end())
        *old = item;
    else
        list.Add(item);
}

void PutState(const Node& node, const AnimatorState& state) {
    const auto animator = node->GetOrAdd<Animator>();
    // A new default on layer 0 clears the flag of the others on that layer, while a default on
    // layer 1 keeps its own.
    for (AnimatorState& other : animator->states)
        other.isDefault = other.isDefault && !(state.isDefault && other.layer == state.layer);
    // The layer is not compared, so a name is unique across layers, and a repeat overwrites layer,
    // clip and default flag together.
    Put(animator->states, state, [&](const AnimatorState& other) { return other.name == state.name; });
}

void PutClip(List<Ref<AnimationClip>>& clips, const Ref<AnimationClip>& clip) {
    Put(clips, clip, [&](const Ref<AnimationClip>& other) { return other->name == clip->name; });
}

/// Transitions on a parameter go before those that only wait, so that a trigger is not kept waiting by an exit time.
void AddConditional(const Node& node, const AnimatorCondition& condition, const std::string& to,
                    const std::string& from) {
    auto& transitions = node->GetOrAdd<Animator>()->transitions;
    // Transition appends at the end and conditional ones go in here, so the count is also the
    // index just past the last conditional one. With two conditional and one waiting, the new one
    // lands at index 2 and the waiting one moves to 3.
    const int conditional =
        transitions.CountIf([](const AnimatorTransition& each) { return !each.conditions.Empty(); });
    transitions.Insert(conditional, {.from = from, .to = to, .conditions = {condition}});
}

}

Node Node::State(const std::string& name, const Motion& motion, int layer) const {
    PutState(*this, {name, ClipFor(*this, name, motion), layer});
    return *this;
}

Node Node::States(const List<std::string>& names, const Motion& motion) const {
    for (const std::string& name : names)
        State(name, motion);
    return *this;
}

Node Node::StartState(const std::string& name, const Motion& motion, int layer) const {
    PutState(*this, {name, ClipFor(*this, name, motion), layer, true});
    return *this;
}

Node Node::Transition(const std::string& from, const std::string& to, float exitTime) const {
    m_object->GetOrAdd<Animator>()->transitions.Add({.from = from, .to = to, .exitTime = exitTime});
    return *this;
}

Node Node::OnTrigger(const std::string& trigger, const std::string& to, const std::string& from) const {
    AddConditional(*this, {trigger, Test::Trigger}, to, from);
    return *this;
}

Node Node::OnBool(const std::string& flag, bool value, const std::string& to, const std::string& from) const {
    // Flags are compared as numbers: false becomes the test Equal 0, true becomes Equal 1.
    return OnInteger(flag, value ? 1 : 0, to, from);
}

Node Node::OnInteger(const std::string& number, int value, const std::string& to, const std::string& from) const {
    AddConditional(*this, {number, Test::Equal, static_cast<float>(value)}, to, from);
    return *this;
}

Node Node::Reaction(const std::string& name, const Motion& motion) const {
    // Read before the State call below, which can overwrite a state of the same name. A StartState
    // on layer 0 has to come earlier, or the transition back has no state to name.
    std::string start;
    for (const AnimatorState& state : m_object->GetOrAdd<Animator>()->states)
        if (state.isDefault && state.layer == 0)
            start = state.name;
    return State(name, motion).OnTrigger(name, name).Transition(name, start);
}

Node Node::Idle(const Motion& motion, float startSeconds) const {
    const auto ambient = Add<AmbientMotion>();
    ambient->clip = ClipFor(*this, "idle", motion.Loop());
    ambient->startSeconds = startSeconds;
    return *this;
}

Node Node::Animation(const std::string& name, const Motion& motion) const {
    PutClip(m_object->GetOrAdd<Skeleton>()->animations, ClipFor(*this, name, motion));
    return *this;
}

Node Node::Animations(const List<std::string>& names, const Motion& motion) const {
    for (const std::string& name : names)
        Animation(name, motion);
    return *this;
}

Node Node::StartAnimation(const std::string& name, const Motion& motion, bool loop) const {
    const auto skeleton = m_object->GetOrAdd<Skeleton>();
    skeleton->startingAnimation = name;
    skeleton->startingLoop = loop;
    return Animation(name, motion);
}

Node Node::Skin(const std::string& name, const Motion& motion) const {
    const auto skeleton = m_object->GetOrAdd<Skeleton>();
    // The first skin added becomes the current one. The check has to precede PutClip, after which
    // the list is no longer empty.
    if (skeleton->skins.Empty())
        skeleton->skin = name;
    PutClip(skeleton->skins, ClipFor(*this, name, motion));
    return *this;
}

}
