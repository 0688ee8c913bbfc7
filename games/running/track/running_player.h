#pragma once

#include "framework/framework.h"

namespace Quorbel::Running {

/// Drives the runner. In the topics "shape" and "color" each child of the runner is a form, whose first child has the
/// animator and the name of the form's voice.
class RunningPlayer {
public:
    explicit RunningPlayer(Ref<SceneObject> player);
    /// Call it before the runner is destroyed: the routines' host outlives the scene.
    void StopRoutines() const { m_stumble.Stop(); }

    void Init(const Ref<LocSoundData>& locSoundData);
    void SetTransColor(const List<Color>& colors);
    void OnIntro();
    void OnTouchInput(const std::string& state) { ActionPlayAnimation(state, 0, true); }
    void OnTriggerItem(const std::string& state);
    void OnTriggerHumble(const std::string& state);
    /// Walks to "Ending_Position", at half the speed of the track.
    Routine CorOnEnding(std::string state, float playTime);

    void ActionPlayAnimation(const std::string& state, float normalizedTime, bool rebind);
    Routine CorActionPlayAnimation(std::string state, float normalizedTime, bool rebind);
    bool IsPlaying(std::string_view state) const { return m_animator && m_animator->IsInState(state); }

private:
    bool HasForms() const { return m_topic == "shape" || m_topic == "color"; }
    void ShowForm();
    void ChangeForm();
    Routine StumbleAndChange(std::string state);

    Ref<SceneObject> m_player;
    Ref<Animator> m_animator;
    Ref<SpriteRenderer> m_transSpriteRenderer;
    List<Color> m_lstTransColor;
    int m_currentTransIndex = 0;
    std::string m_topic;
    Ref<LocSoundData> m_locSoundData;
    RoutineHandle m_stumble;
};

}
