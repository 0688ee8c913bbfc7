#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbel {

class ClipPlayback;
class Leftovers;

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip; ///< Without one, the state rests and counts as one second long.
    int layer = 0;           ///< Each layer is in one state at a time; they play together.
    bool isDefault = false;  ///< Entered whenever the object is shown. A layer without one begins at rest.
    RECORD_FIELDS(AnimatorState, name, clip, layer, isDefault)
};

struct AnimatorCondition {
    /// A trigger holds from `SetTrigger` until a transition uses it. Flags compare as 1 and 0.
    enum class Test { Trigger, Equal, NotEqual, Greater, Less };

    std::string parameter;
    Test test = Test::Trigger;
    float value = 0;
    RECORD_FIELDS(AnimatorCondition, parameter, test, value)
};

struct AnimatorTransition {
    std::string from; ///< Empty for any state of the layer. Only a trigger leads from any state to the same one again.
    std::string to;   ///< Empty for the rest pose.
    List<AnimatorCondition> conditions; ///< All must hold.
    float exitTime = -1;                ///< The normalised time to wait for, in every round of a loop; below 0, none.
    float fadeSeconds = 0;
    RECORD_FIELDS(AnimatorTransition, from, to, conditions, exitTime, fadeSeconds)
};

/// A state machine that plays clips on its object and the objects below it.
///
/// Leaving a state puts back whatever it moved. Hiding the object forgets the state and the parameters: it ignores
/// `Play` while hidden, and begins in its default state when shown again. Disabling the component only freezes it.
/// Transitions are taken at the start of an animation step, so a game always sees a state reach its exit time.
///
/// Wherever a state is named, "Base Layer.name" also names a state of layer 0.
class Animator : public EngineComponent {
public:
    List<AnimatorState> states;
    List<AnimatorTransition> transitions; ///< The first that holds is taken.
    float speed = 1;                      ///< 0 freezes.
    CONTENT_FIELDS(Animator, states, transitions, speed)

    Animator();
    ~Animator() override;

    /// Enters the state at once, unless it is playing already and has not ended. An unknown state changes nothing.
    void Play(std::string_view state);
    /// Enters the state at once, even if it is playing, `normalizedTime` of the way in: 0 starts it over.
    void Play(std::string_view state, float normalizedTime);
    /// Blends into the state. Until that is done, the current state is the one being left.
    void CrossFade(std::string_view state, float seconds);
    /// Back to the rest pose and the default state, with the parameters cleared.
    void Rebind();

    bool HasState(std::string_view state) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    /// Empty while at rest.
    std::string StateName(int layer = 0) const;
    /// Seconds that one round of the current state takes, at the present speed unless frozen.
    float StateLength(int layer = 0) const;
    /// Rounds played of the current state. It keeps rising past 1, looping or not.
    float NormalizedTime(int layer = 0) const;
    /// The clips of all states. The kit names a clip after its state.
    List<Ref<AnimationClip>> Clips() const;

    // Parameters need no declaring, and read as false or 0 until set.
    void SetTrigger(const std::string& name) { SetFloat(name, 1); }
    void ResetTrigger(const std::string& name) { SetFloat(name, 0); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    int GetInteger(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(const std::string& name) const;

    /// The frame loop's step.
    void Advance(float seconds);
    /// Whether the steps after this one would change nothing: every layer holds the end of a clip that does not loop,
    /// or goes round a clip whose tracks hold one value or found nothing to move, with no blend, no event and no wait
    /// for a time to come.
    bool IsStill() const;
    /// For one that was shown after this frame's step, so that it is not drawn at rest first.
    void ShowFirstPose();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Run;
    struct Layer;

    int FindState(std::string_view name) const;
    Layer& LayerAt(int index) const;
    int LayerCount() const;
    Run Begin(int state, float normalizedTime) const;
    void Enter(int layer, int state, float normalizedTime, float fadeSeconds);
    void Forget();
    bool Holds(const AnimatorTransition& transition, const Run& run) const;
    void TakeTransition(int layer);
    void ShowPose();
    void Send(const ClipEvent& event);

    mutable std::vector<Layer> m_layers; ///< Each is begun when it is first needed.
    std::unique_ptr<Leftovers> m_leftovers;
    Map<std::string, float> m_parameters;
};

}
