/*
 * Turns a clip and a time into values for the objects that the clip moves. The constructor makes
 * one shared Influence for each usable track and attaches it to the poses of the objects
 * concerned; Sample refreshes those influences, and Show lets the poses write them out. The poses
 * hold the influences weakly, so dropping them in Release is what ends the clip's hold.
 */
#include "engine/animation/clip_playback.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

// Floor keeps the result from 0 up to length for negative times too: -0.5 in a length of 2 gives
// 1.5.
double Wrapped(double seconds, double length) {
    return length > 0 ? seconds - length * std::floor(seconds / length) : 0;
}

}

ClipPlayback::ClipPlayback(Ref<AnimationClip> clip, Ref<SceneObject> root, int priority) : m_clip(clip), m_root(root) {
    for (int index = 0; index < clip->tracks.Count(); ++index) {
        const ClipTrack& track = clip->tracks[index];
        const Ref<SceneObject> object = track.path.empty() ? root : root->Find(track.path);
        if (!object || track.curve.keys.Empty())
            continue;
        const auto influence = std::make_shared<Influence>(Influence{track.mode, priority});
        m_bindings.push_back({index, influence});
        // The root's own Active track is kept away from Pose, since hiding the root has to wait
        // for HideRootIfDue.
        if (track.property == Property::Active && object == root)
            m_rootActive = influence;
        else if (track.property == Property::Opacity)
            for (const Ref<SceneObject>& holder : AlphaHolders(object))
                Bind(*holder, Property::Alpha, {}, influence);
        else if (HasProperty(*object, track.property, track.slot))
            Bind(*object, track.property, track.slot, influence);
    }
}

void ClipPlayback::Sample(double seconds, bool loop, float weight) {
    for (const Binding& binding : m_bindings) {
        const ClipTrack& track = m_clip->tracks[binding.track];
        double time = seconds + (IsStepped(track.property) ? CLIP_SLACK : 0);
        const bool ownLoop = track.loopLength > 0;
        // With loopStart 1 and loopLength 0.5, time 2.2 becomes 1 + 0.2. Up to loopStart the track
        // plays straight through.
        if (ownLoop && time > track.loopStart)
            time = track.loopStart + Wrapped(time - track.loopStart, track.loopLength);
        else if (loop && !ownLoop)
            time = Wrapped(time, m_clip->length);
        time = std::max(time, 0.0);

        Influence& influence = *binding.influence;
        influence.weight = time >= track.start ? weight : 0;
        influence.finished = !loop && !ownLoop && time + CLIP_SLACK >= track.curve.EndTime();
        // A track that runs again, say after its time was set back, takes the property back from
        // the game.
        influence.overruled = influence.overruled && influence.finished;
        influence.value = track.curve.Evaluate(influence.finished ? track.curve.EndTime() : static_cast<float>(time));
        if (!track.sprites.Empty())
            influence.sprite =
                track.sprites[std::clamp(static_cast<int>(influence.value), 0, track.sprites.Count() - 1)];
    }
}

void ClipPlayback::Show() {
    ShowQuietly();
    for (const Ref<Pose>& pose : m_poses)
        if (pose)
            pose->ApplyActive();
}

void ClipPlayback::ShowQuietly() {
    for (const Ref<Pose>& pose : m_poses)
        if (pose)
            pose->Apply();
}

void ClipPlayback::HideRootIfDue() {
    if (!m_root || !m_rootActive || m_rootActive->weight < 0.5f || m_rootActive->value >= 0.5f)
        return;
    // A skeleton goes on where it was when it is shown again, and must not vanish a second time.
    if (m_rootActive->finished)
        m_rootActive.reset();
    // This may run game code, so nothing of the playback is touched after it.
    m_root->SetActive(false);
}

void ClipPlayback::Release() {
    // m_poses stays, as the next Show needs it to reach the objects.
    m_bindings.clear();
    m_rootActive.reset();
}

void ClipPlayback::Bind(SceneObject& object, Property property, const PropertySlot& slot,
                        const std::shared_ptr<Influence>& influence) {
    const Ref<Pose> pose = Pose::Of(object);
    pose->Attach(property, slot, influence);
    if (std::ranges::find(m_poses, pose) == m_poses.end())
        m_poses.push_back(pose);
}

void Leftovers::Add(SharedPlayback playback) {
    if (!playback)
        return;
    playback->Release();
    m_playbacks.push_back(std::move(playback));
}

void Leftovers::Clear() {
    // The list is emptied first, because Show may run game code that comes back here.
    for (const SharedPlayback& playback : std::exchange(m_playbacks, {}))
        playback->Show();
}

std::vector<ClipEvent> EventsBetween(const AnimationClip& clip, double from, double to, bool loop) {
    std::vector<std::pair<double, const ClipEvent*>> due;
    for (const ClipEvent& event : clip.events) {
        const double period = event.period > 0 ? event.period : loop ? clip.length : 0;
        // Skips rounds that lie before `from`. An event at 0.5 with period 2 and a window from 4.4
        // to 4.6 starts at round floor(3.9 / 2) = 1; its 2.5 is too early, and round 2 gives 4.5.
        const double firstRound = period > 0 ? std::max(std::floor((from - event.time) / period), 0.0) : 0;
        for (double round = firstRound; event.time + round * period < to; ++round) {
            if (const double time = event.time + round * period; time >= from)
                due.emplace_back(time, &event);
            if (period <= 0)
                break;
        }
    }
    // Stable, so events at the same moment keep the clip's order.
    std::ranges::stable_sort(due, {}, [](const auto& each) { return each.first; });
    std::vector<ClipEvent> events;
    for (const auto& [time, event] : due)
        events.push_back(*event);
    return events;
}

}
