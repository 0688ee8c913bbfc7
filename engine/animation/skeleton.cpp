/*
 * Turns named clips into poses: requests put entries on numbered tracks, and each frame's step
 * moves them on and shows the blend. SetAnimation and its kin only swap entries through Begin;
 * their playbacks are bound later, in ShowPose. Advance runs BeginOnce, then AdvanceTrack, which
 * also calls the listeners, then ShowPose. Playbacks that fall out of use gather in m_leftovers,
 * which ShowPose clears before it shows the current ones.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/clip_playback.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace Quorbel {

struct Skeleton::Track {
    Entry entry;
    SharedPlayback playback; ///< Bound when it is first shown.
    Entry leaving;           ///< Blending out.
    SharedPlayback leavingPlayback;
    // Seconds of blending so far, unaffected by the entry's own time scale; Begin sets it back to
    // 0.
    float mixed = 0;
    double steppedTo = 0; ///< Differs from the entry's time after a jump.
    // After a step it is CLIP_SLACK ahead of `steppedTo`, and the next step's window of events
    // starts from it.
    double eventsSentTo = 0;
    std::deque<Entry> queue;
};

namespace {

// Gaps in the list are skipped, and of two clips with one name the first wins.
Ref<AnimationClip> Named(const List<Ref<AnimationClip>>& clips, const std::string& name) {
    for (const Ref<AnimationClip>& clip : clips)
        if (clip && clip->name == name)
            return clip;
    return {};
}

/// When `next` takes over, in the time of the entry before it.
double StartOf(const SkeletonEntry& next, const SkeletonEntry& before) {
    if (next.delay > 0)
        return next.delay;
    const double length = before.clip ? before.Duration() : before.mixSeconds;
    // A loop is left at the end of the round it is in: a 2-second clip at 4.5 has ceil(2.25) = 3
    // rounds, so the next starts at 6, or at 5.5 with a delay of -0.5. The slack keeps a loop that
    // stands at exactly 4 on 2 rounds, so that it can hand over there.
    const double rounds =
        before.loop && length > 0 ? std::max(std::ceil((before.trackTime - CLIP_SLACK) / length), 1.0) : 1;
    return rounds * length + next.delay;
}

/// Played with a weight, it fades everything by that much.
Ref<AnimationClip> Invisibility() {
    auto clip = Make<AnimationClip>();
    clip->tracks.Add({.property = Property::Opacity, .mode = TrackMode::Multiply, .curve = Curve::Constant(0)});
    return clip;
}

}

std::string SkeletonEntry::Name() const {
    return clip ? clip->name : std::string();
}

float SkeletonEntry::Duration() const {
    return clip ? clip->length : 0;
}

Skeleton::Skeleton() : m_leftovers(std::make_unique<Leftovers>()) {}

// Defined here because the header only declares Track and Leftovers, and destroying them needs the
// whole types.
Skeleton::~Skeleton() = default;

Skeleton::Entry Skeleton::SetAnimation(int track, const std::string& name, bool loop) {
    return Replace(NewEntry(track, name, loop));
}

Skeleton::Entry Skeleton::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    // Made before the track is touched, so an unknown name throws and leaves the tracks as they
    // were.
    const Entry entry = NewEntry(track, name, loop);
    entry->delay = delay;
    if (TrackAt(track).entry)
        TrackAt(track).queue.push_back(entry);
    else
        Begin(entry);
    return entry;
}

Skeleton::Entry Skeleton::SetEmptyAnimation(int track, float mix) {
    const auto entry = std::make_shared<SkeletonEntry>();
    entry->track = track;
    entry->mixSeconds = mix;
    return Replace(entry);
}

void Skeleton::ClearTracks() {
    // Keeps the starting animation from beginning on a later step.
    m_begun = true;
    for (const Track& track : std::exchange(m_tracks, {})) {
        m_leftovers->Add(track.playback);
        m_leftovers->Add(track.leavingPlayback);
    }
}

Skeleton::Entry Skeleton::Current(int track) const {
    return track >= 0 && track < std::ssize(m_tracks) ? m_tracks[track].entry : nullptr;
}

std::string Skeleton::AnimationName(int track) const {
    if (const Entry entry = Current(track))
        return entry->Name();
    return track == 0 && !m_begun ? startingAnimation : std::string();
}

Ref<AnimationClip> Skeleton::FindAnimation(const std::string& name) const {
    return Named(animations, name);
}

float Skeleton::Duration(const std::string& name) const {
    return NewEntry(0, name, false)->Duration();
}

void Skeleton::SetSkin(const std::string& name) {
    const Ref<AnimationClip> clip = Named(skins, name);
    if (!clip)
        throw Error(Format("The skeleton \"{}\" has no skin \"{}\"", Name(), name));
    skin = name;
    m_leftovers->Add(m_skin);
    const SharedPlayback playback = m_skin = std::make_shared<ClipPlayback>(clip, Owner(), ClipPlayback::SKIN);
    playback->Sample(clip->length, false);
    // Clears the old skin from the leftovers, so it has to come before the new one is shown.
    ShowPose();
    playback->Show();
}

void Skeleton::Advance(float seconds) {
    BeginOnce();
    // The count is read anew on each turn, as a listener may clear or add tracks.
    for (int index = 0; index < std::ssize(m_tracks); ++index)
        AdvanceTrack(index, seconds * timeScale);
    if (!IsAlive())
        return;
    ShowPose();
    for (size_t index = 0; index < m_tracks.size(); ++index)
        if (const SharedPlayback playback = m_tracks[index].playback)
            playback->HideRootIfDue();
}

void Skeleton::OnEnable() {
    Roster<Skeleton>::Add(this);
}

void Skeleton::OnDisable() {
    Roster<Skeleton>::Remove(this);
}

Skeleton::Track& Skeleton::TrackAt(int index) {
    // Growing moves the tracks, so a Track reference is good only until a higher index is asked
    // for. A negative index passes this test and makes `at` throw.
    if (index >= std::ssize(m_tracks))
        m_tracks.resize(index + 1);
    return m_tracks.at(index);
}

Skeleton::Entry Skeleton::NewEntry(int track, const std::string& name, bool loop) const {
    const auto entry = std::make_shared<SkeletonEntry>();
    entry->clip = FindAnimation(name);
    if (!entry->clip)
        throw Error(Format("The skeleton \"{}\" has no animation \"{}\"", Name(), name));
    entry->track = track;
    entry->loop = loop;
    entry->mixSeconds = mixSeconds;
    return entry;
}

void Skeleton::Begin(const Entry& entry) {
    Track& track = TrackAt(entry->track);
    // One entry at a time blends out: if C interrupts a blend from A to B, A is dropped and B
    // becomes the one leaving.
    m_leftovers->Add(track.leavingPlayback);
    track.leaving = std::exchange(track.entry, entry);
    track.leavingPlayback = std::exchange(track.playback, nullptr);
    track.mixed = 0;
    track.steppedTo = track.eventsSentTo = 0;
}

Skeleton::Entry Skeleton::Replace(const Entry& entry) {
    TrackAt(entry->track).queue.clear();
    Begin(entry);
    return entry;
}

void Skeleton::BeginOnce() {
    // The flag is set before anything can throw, so a wrong starting name throws on the first step
    // and not on each one after.
    if (std::exchange(m_begun, true))
        return;
    if (!startingAnimation.empty() && !Current(0))
        SetAnimation(0, startingAnimation, startingLoop);
    if (!skin.empty() && !m_skin)
        SetSkin(skin);
}

void Skeleton::AdvanceTrack(int index, float seconds) {
    Track& track = m_tracks[index];
    if (!track.entry || seconds == 0)
        return;
    if (!track.queue.empty() && track.entry->trackTime + CLIP_SLACK >= StartOf(*track.queue.front(), *track.entry)) {
        Begin(track.queue.front());
        track.queue.pop_front();
    }

    // This copy of the pointer keeps the entry alive if a listener replaces it.
    const Entry entry = track.entry;
    // After a jump, events count from the new time; otherwise from where the last step stopped
    // sending.
    const double from = entry->trackTime == track.steppedTo ? track.eventsSentTo : entry->trackTime;
    double time = entry->trackTime + seconds * entry->timeScale;
    // Stopping exactly where the next takes over keeps a loop from slipping into another round.
    if (!track.queue.empty())
        time = std::min(time, std::max(StartOf(*track.queue.front(), *entry), entry->trackTime));
    const double to = track.eventsSentTo = time + CLIP_SLACK;
    entry->trackTime = track.steppedTo = time;
    // With a negative time scale the clip runs backwards, yet the blend still moves forward.
    track.mixed += std::abs(seconds);
    if (track.leaving)
        track.leaving->trackTime += seconds * track.leaving->timeScale;
    if (!entry->clip)
        return;

    // Listeners may change the tracks: `track` is not used from here on.
    for (const ClipEvent& event : EventsBetween(*entry->clip, from, to, entry->loop))
        Guard([&] { onEvent.Invoke(*entry, event); });
    const double length = entry->Duration();
    // In a 2-second clip, a step from 1.9 to 2.1 goes from round 0 to round 1 and completes it.
    // Without looping, only leaving round 0 counts, since the time runs on past the end.
    const double roundBefore = std::floor(from / length);
    if (roundBefore < std::floor(to / length) && (entry->loop || roundBefore == 0)) {
        Guard(entry->onComplete);
        Guard([&] { onComplete.Invoke(*entry); });
    }
}

void Skeleton::ShowPose() {
    std::vector<SharedPlayback> playbacks;
    for (int index = 0; index < std::ssize(m_tracks); ++index) {
        Track& track = m_tracks[index];
        if (!track.entry)
            continue;
        // The test comes before the division, so a mix of 0 gives 1 and not 0 / 0. With 0.1 of 0.4
        // seconds mixed, the new clip has a share of 0.25 and the leaving one 0.75.
        const float share = track.mixed >= track.entry->mixSeconds ? 1 : track.mixed / track.entry->mixSeconds;
        if (share == 1) {
            m_leftovers->Add(std::exchange(track.leavingPlayback, nullptr));
            track.leaving = nullptr;
        } else if (track.leavingPlayback) {
            track.leavingPlayback->Sample(track.leaving->trackTime, track.leaving->loop, 1 - share);
            playbacks.push_back(track.leavingPlayback);
        }
        if (!track.entry->clip)
            continue;
        if (!track.playback)
            track.playback = std::make_shared<ClipPlayback>(track.entry->clip, Owner(), ClipPlayback::STATE + index);
        track.playback->Sample(track.entry->trackTime, track.entry->loop, share);
        playbacks.push_back(track.playback);
    }

    if (alpha >= 1) {
        m_leftovers->Add(std::exchange(m_fade, nullptr));
    } else {
        if (!m_fade)
            m_fade = std::make_shared<ClipPlayback>(Invisibility(), Owner(), ClipPlayback::STATE);
        // An alpha of 0.3 plays the invisible clip at a weight of 0.7. The floor at 0 keeps the
        // weight from passing 1.
        m_fade->Sample(0, true, 1 - std::max(alpha, 0.0f));
        playbacks.push_back(m_fade);
    }
    m_leftovers->Clear();
    for (const SharedPlayback& playback : playbacks)
        playback->Show();
}

}
