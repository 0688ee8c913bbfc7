/*
 * Plays the runner's animations and, in topics with forms, swaps the visible form after an item or
 * a stumble. Methods reach the animation through m_animator, which ShowForm points at the current
 * form, so a caller such as IsPlaying follows a swap without knowing of it. Init has to run before
 * any animation is played, and OnIntro then releases the frozen animator.
 */
#include "games/running/track/running_player.h"

namespace Quorbel::Running {

RunningPlayer::RunningPlayer(Ref<SceneObject> player) {
    if (!player) {
        Log::Error("[Exception] player obj is null");
        return;
    }
    m_player = std::move(player);
    // Set only for a runner that exists. Without one the topic stays empty, HasForms is false, and
    // the branches that handle forms are not entered.
    m_topic = *RunGameSetting::GameTopic;
}

void RunningPlayer::Init(const Ref<LocSoundData>& locSoundData) {
    if (!m_player)
        return;
    if (HasForms()) {
        for (const Ref<SceneObject>& form : m_player->Children())
            form->SetActive(false);
        ShowForm();
    } else {
        // Without forms, the animator may sit on the runner itself or on its first child.
        m_animator = m_player->Get<Animator>();
        if (!m_animator && m_player->ChildCount() > 0)
            m_animator = m_player->Child(0)->Get<Animator>();
    }
    if (m_animator) {
        m_animator->speed = 0;
        m_locSoundData = locSoundData;
    }
}

void RunningPlayer::SetTransColor(const List<Color>& colors) {
    if (!colors.Empty())
        m_lstTransColor = colors;
}

void RunningPlayer::OnIntro() {
    if (m_animator)
        m_animator->speed = 1;
}

void RunningPlayer::OnTriggerItem(const std::string& state) {
    if (!HasForms() || !m_animator)
        return;
    // Read before ChangeForm replaces m_animator. A form that was at 0.4 of its animation hands
    // over to the next one at 0.4, and no rebind is asked for.
    const float reached = m_animator->NormalizedTime();
    ChangeForm();
    ActionPlayAnimation(state, reached, false);
}

void RunningPlayer::OnTriggerHumble(const std::string& state) {
    if (HasForms() && m_animator) {
        // A stumble still under way is dropped, or its pending form change would come on top of
        // the new one.
        m_stumble.Stop();
        m_stumble = StaticCoroutine::Instance()->StartStaticCoroutine(StumbleAndChange(state));
    } else {
        ActionPlayAnimation(state, 0, true);
    }
}

// The state is taken by value because the routine goes on after its caller has returned.
// OnTriggerHumble has already made sure of an animator.
Routine RunningPlayer::StumbleAndChange(std::string state) {
    ActionPlayAnimation(state, 0, true);
    while (m_animator->NormalizedTime() <= 0.95f)
        co_await NextFrame();
    // From here on IsPlaying asks the new form's animator, and so does the wait in GameRun's loop.
    ChangeForm();
}

void RunningPlayer::ShowForm() {
    const Ref<SceneObject> form = m_player->Child(m_currentTransIndex);
    form->SetActive(true);
    m_animator = form->Child(0)->Get<Animator>();
}

void RunningPlayer::ChangeForm() {
    // This must come first, while m_animator still belongs to the old form.
    m_animator->Parent()->SetActive(false);
    // Three forms give 0, 1, 2 and then 2 again: the last form stays, though its voice is played
    // each time.
    m_currentTransIndex = Math::Min(m_currentTransIndex + 1, m_player->ChildCount() - 1);
    ShowForm();
    if (m_locSoundData)
        SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(m_animator->Name()), 1);
}

Routine RunningPlayer::CorOnEnding(std::string, float playTime) {
    const auto track = Scenes::Find("Rect_Playable")->Get<UiRect>();
    const float goal = Scenes::Find("Ending_Position")->Position().x;
    const Ref<SceneObject> root = m_player->Parent();
    const float distance = goal - root->Position().x;
    // If the goal is a quarter of the track's world width away and playTime is 60, the walk takes
    // 60 * 0.25 * 2 = 30 seconds.
    const float seconds = playTime * (std::abs(distance) / (track->Width() * track->Owner()->WorldScale().x)) * 2;

    // A goal to the left is walked to facing backwards along x; the turn is undone on arrival,
    // with half a second before the routine ends.
    if (distance < 0)
        root->SetEuler({0, 180, 0});
    Tween::MoveX(root, goal, seconds);
    co_await Seconds(seconds);
    if (distance < 0) {
        root->SetRotation({});
        co_await Seconds(0.5f);
    }
}

void RunningPlayer::ActionPlayAnimation(const std::string& state, float normalizedTime, bool rebind) {
    if (!m_animator)
        return;
    if (rebind)
        m_animator->Rebind();
    m_animator->Play(state, normalizedTime);
}

Routine RunningPlayer::CorActionPlayAnimation(std::string state, float normalizedTime, bool rebind) {
    ActionPlayAnimation(state, normalizedTime, rebind);
    // The animator is read anew on each frame, and without one the routine ends at once.
    while (m_animator && m_animator->NormalizedTime() <= 0.99f)
        co_await NextFrame();
}

}
