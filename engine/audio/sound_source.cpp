/*
 * Moves a source's own clip and its one-shots through time as runs, each with a state, a position
 * and an id. Calls such as play, pause and seek only change the runs; the frame step then lists
 * what sounds and moves the positions on. Enabling puts the source in the roster that the search
 * over all sources walks, and disabling takes it out and clears its runs.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/rendition.h"
#include "engine/scene/roster.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

constexpr float HIGHEST_PITCH = 3;

PerRun<std::uint64_t> lastPlaybackId;

std::uint64_t NewPlaybackId() {
    return ++*lastPlaybackId;
}

/// Also turns not-a-number into 0.
float UpTo(float value, float highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

}

void SoundSource::SetClip(Ref<SoundClip> clip) {
    // One-shots go on; only the main run is cleared, so a `Play` after this starts at 0.
    m_clip = std::move(clip);
    m_main = {};
}

void SoundSource::Play() {
    if (!IsActiveAndEnabled() || !m_clip)
        return;
    // A stopped or paused run keeps its time: paused at 1.5 s it goes on from 1.5, while one
    // playing at 1.5 s starts again at 0.
    const bool fromStart = m_main.state == State::Playing || m_main.state == State::Finished;
    m_main = {.clip = m_clip, .state = State::Playing, .time = fromStart ? 0 : m_main.time, .id = NewPlaybackId()};
    // The main run is playing by now, so this wakes only the one-shots that a pause had stopped.
    Resume();
}

void SoundSource::Play(Ref<SoundClip> clip) {
    SetClip(std::move(clip));
    Play();
}

void SoundSource::PlayOnce(Ref<SoundClip> clip, float volumeScale) {
    if (IsActiveAndEnabled() && clip)
        m_oneShots.push_back(
            {.clip = clip, .state = State::Playing, .volumeScale = volumeScale, .id = NewPlaybackId()});
}

void SoundSource::Pause() {
    ChangeState(State::Playing, State::Paused);
}

void SoundSource::Resume() {
    ChangeState(State::Paused, State::Playing);
}

void SoundSource::ChangeState(State from, State to) {
    if (m_main.state == from)
        m_main.state = to;
    // No check against `from` is needed: `Advance` erases finished one-shots, so those left here
    // are either playing or paused.
    for (Run& run : m_oneShots)
        run.state = to;
}

void SoundSource::Stop() {
    m_main = {};
    m_oneShots.clear();
}

bool SoundSource::IsPlaying() const {
    return m_main.state == State::Playing || std::ranges::count(m_oneShots, State::Playing, &Run::state) > 0;
}

bool SoundSource::IsPlaying(SoundKind kind) const {
    const auto sounds = [kind](const Run& run) {
        return run.state == State::Playing && run.clip && run.clip->Kind() == kind;
    };
    return !mute && volume > 0 && (sounds(m_main) || std::ranges::any_of(m_oneShots, sounds));
}

bool SoundSource::AnyPlaying(SoundKind kind) {
    bool playing = false;
    Roster<SoundSource>::ForEach([&](SoundSource& source) { playing = playing || source.IsPlaying(kind); });
    return playing;
}

bool SoundSource::GoesRoundAlone() const {
    // A clip of no length can't go round: `Advance` finishes it even when it loops.
    return m_main.state == State::Playing && loop && m_main.clip && m_main.clip->Length() > 0 &&
           std::ranges::count(m_oneShots, State::Playing, &Run::state) == 0;
}

void SoundSource::Seek(float seconds) {
    m_main.time = UpTo(seconds, m_clip ? m_clip->Length() : 0);
    // The new id marks a jump in time. Going round in a loop or resuming from a pause keeps the
    // old id.
    m_main.id = NewPlaybackId();
    // `Play` rewinds a finished run but not a stopped one, so this lets it start from the sought
    // place.
    if (m_main.state == State::Finished)
        m_main.state = State::Stopped;
}

void SoundSource::Advance(float seconds, std::vector<Playback>* playing) {
    const float speed = UpTo(pitch, HIGHEST_PITCH);
    const auto advance = [&](Run& run, bool loops) {
        if (run.state != State::Playing)
            return;
        // At pitch 0 the run stays in the playing state, but it is not listed and its time stands
        // still.
        if (playing && speed > 0) {
            // Only `volume` is held to 0 to 1 here; the one-shot's scale and the group's gain
            // multiply it as they are.
            const float gain = mute ? 0 : UpTo(volume, 1) * run.volumeScale * (group ? group->Gain() : 1);
            playing->push_back(
                AsHeard({run.id, run.clip, run.time, gain, speed, loops, group ? group->name : ""}, group));
        }
        // Moved after the listing, so the playback carries the time at which this step began.
        run.time += static_cast<double>(seconds) * speed;
        // Compared as callers see it, so that a running source never reports its whole length.
        const float time = static_cast<float>(run.time), length = run.clip->Length();
        if (time < length)
            return;
        const bool goesRound = loops && length > 0;
        // With a 2 s clip at 1.9 s, a step of 0.1 s at pitch 3 reaches 2.2 s: a loop goes on from
        // 0.2 s, and any other run rests at 2 s.
        run.time = goesRound ? std::fmod(time, length) : length;
        run.state = goesRound ? State::Playing : State::Finished;
    };
    advance(m_main, loop);
    for (Run& run : m_oneShots)
        advance(run, false);
    std::erase_if(m_oneShots, [](const Run& run) { return run.state == State::Finished; });
}

void SoundSource::OnEnable() {
    Roster<SoundSource>::Add(this);
    if (playOnEnable)
        Play();
}

void SoundSource::OnDisable() {
    Roster<SoundSource>::Remove(this);
    Stop();
}

}
