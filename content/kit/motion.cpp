/*
 * Combines movements as plain values and turns the result into an animation clip. The operations
 * work on copies, so one motion can go into several others. Loops and hand-overs are at first just
 * noted, as flags and roles. A loop is written into the tracks once the motion is delayed or
 * combined; until then it is a flag that ToClip hands to the clip. Joined settles the hand-overs
 * by splicing parts into one curve.
 */
#include "content/kit/motion.h"

#include <algorithm>

namespace Quorbel::Kit {
namespace {

using Part = Motion::Part;
using Role = Motion::Role;

constexpr float SAME_TIME = 1e-4f;
constexpr float SHORTEST_CLIP = 1.0f / 60;

float StartOf(const Part& part) {
    return part.track.curve.keys[0].time;
}

/// Ends the curve at `time`, with a key there.
void CutAt(Curve& curve, float time) {
    Curve kept;
    // Reading just past the cut makes a step that falls right on it count, so the value carried on
    // is the new one.
    CurveKey last{time, curve.Evaluate(time + SAME_TIME), Ease::Step};
    for (CurveKey key : curve.keys) {
        if (key.time > time + SAME_TIME) {
            // An ease belongs to the key it leads to, so the shortened stretch keeps the ease of
            // the key it was heading for.
            last.ease = key.ease;
            break;
        }
        key.time = std::min(key.time, time);
        kept.keys.Add(key);
    }
    kept.keys.Add(last);
    curve = kept;
}

// The cut leaves a key with the value reached. An Onwards part goes on from there, so its own
// first key is left out: Fade(1, 0, 0.5).Then(FadeOut(0.3)) reaches 0.5 at 1 s and 0 at 1.3 s.
void TakeOver(ClipTrack& track, const Part& next) {
    CutAt(track.curve, StartOf(next));
    const auto firstPicture = static_cast<float>(track.sprites.Count());
    for (int index = next.role == Role::Onwards ? 1 : 0; index < next.track.curve.keys.Count(); ++index) {
        CurveKey key = next.track.curve.keys[index];
        // Picture keys are indices into the track's sprites: behind three pictures, the next
        // part's 0 becomes 3. Without sprites this adds 0.
        key.value += firstPicture;
        track.curve.keys.Add(key);
    }
    for (const Ref<Sprite>& sprite : next.track.sprites)
        track.sprites.Add(sprite);
}

/// Joins the parts that take over from each other into one part each, which then stands alone like an accent.
std::vector<Part> Joined(std::vector<Part> parts) {
    // Stable, so that of two parts starting together the one added later takes over.
    std::ranges::stable_sort(parts, {}, StartOf);
    std::vector<Part> joined;
    for (Part& part : parts) {
        const auto before = std::ranges::find_if(joined, [&](const Part& other) {
            return part.role != Role::Accent && other.role != Role::Accent && other.track.path == part.track.path &&
                   other.track.property == part.track.property && other.track.slot == part.track.slot &&
                   other.track.mode == part.track.mode;
        });
        if (before != joined.end()) {
            TakeOver(before->track, part);
            continue;
        }
        // Shifted moved the start along with the keys. Back at 0, the first value holds from the
        // beginning: Hold(1).Then(FadeIn()) is invisible during the pause.
        if (part.role == Role::FromTo)
            part.track.start = 0;
        joined.push_back(part);
    }
    // As accents they are passed over by the search above when a motion already joined for its
    // loop is joined again in ToClip.
    for (Part& part : joined)
        part.role = Role::Accent;
    return joined;
}

}

Motion::Motion(float seconds, std::vector<Part> parts) : m_parts(std::move(parts)), m_seconds(seconds) {
    // StartOf reads the first key unchecked, so a part without keys, as Frames makes from an empty
    // list, must not get in.
    std::erase_if(m_parts, [](const Part& part) { return part.track.curve.keys.Empty(); });
}

Motion Motion::On(const std::string& path) const {
    Motion result = *this;
    for (Part& part : result.m_parts) {
        const bool both = !path.empty() && !part.track.path.empty();
        part.track.path = path + (both ? "/" : "") + part.track.path;
    }
    return result;
}

Motion Motion::Loop() const {
    Motion result = *this;
    result.m_loops = !m_endless;
    return result;
}

Motion Motion::Repeat(int times) const {
    Motion round = *this;
    // A round that still looped would become endless tracks in Then.
    round.m_loops = false;
    Motion result;
    for (int count = 0; count < times; ++count)
        result = result.Then(round);
    return result;
}

Motion Motion::Delay(float seconds) const {
    // The loop goes into the tracks before the shift, so the wait is not repeated:
    // Bob(2).Loop().Delay(1) still has a beat of 2 s.
    return WithOwnLoops().Shifted(seconds);
}

Motion Motion::Then(const Motion& next) const {
    const Motion later = next.Delay(m_seconds);
    Motion result = With(later);
    // With needs both sides to be endless; in a sequence the later one alone decides.
    result.m_endless = later.m_endless;
    return result;
}

Motion Motion::With(const Motion& other) const {
    Motion result = WithOwnLoops();
    const Motion added = other.WithOwnLoops();
    result.m_parts.insert(result.m_parts.end(), added.m_parts.begin(), added.m_parts.end());
    result.m_events.insert(result.m_events.end(), added.m_events.begin(), added.m_events.end());
    result.m_seconds = std::max(m_seconds, other.m_seconds);
    result.m_endless = result.m_endless && added.m_endless;
    return result;
}

Motion Motion::Lasting(float seconds) const {
    Motion result = *this;
    result.m_seconds = seconds;
    const float factor = m_seconds > 0 ? seconds / m_seconds : 1;
    for (Part& part : result.m_parts) {
        for (CurveKey& key : part.track.curve.keys)
            key.time *= factor;
        part.track.start *= factor;
        part.track.loopStart *= factor;
        part.track.loopLength *= factor;
    }
    for (ClipEvent& event : result.m_events) {
        // Rounding could put an event at the very end slightly past it.
        event.time = std::min(event.time * factor, seconds);
        event.period *= factor;
    }
    return result;
}

Motion Motion::Eased(Ease ease) const {
    Motion result = *this;
    for (Part& part : result.m_parts)
        for (CurveKey& key : part.track.curve.keys)
            if (key.ease != Ease::Step)
                key.ease = ease;
    return result;
}

Motion Motion::Event(float seconds, const std::string& name, const std::string& argument) const {
    Motion result = *this;
    result.m_events.push_back({.time = seconds, .name = name, .text = argument});
    result.m_seconds = std::max(m_seconds, seconds);
    return result;
}

Motion Motion::Event(float seconds, const std::string& name, float argument) const {
    Motion result = Event(seconds, name);
    result.m_events.back().number = argument;
    return result;
}

Motion Motion::Event(float seconds, const std::string& name, int argument) const {
    return Event(seconds, name, static_cast<float>(argument));
}

Motion Motion::EventWithFlag(float seconds, const std::string& name, bool argument) const {
    Motion result = Event(seconds, name);
    result.m_events.back().flag = argument;
    return result;
}

// This is the end as it stands now: a motion added later with Then leaves the event in the middle.
Motion Motion::AtEnd(const std::string& name, const std::string& argument) const {
    return Event(m_seconds, name, argument);
}

Ref<AnimationClip> Motion::ToClip(const std::string& name, float unit) const {
    auto clip = Make<AnimationClip>();
    clip->name = name;
    clip->length = std::max(m_seconds, SHORTEST_CLIP);
    clip->loop = m_loops;
    for (Part& part : Joined(m_parts)) {
        // Only distances left to the kit are scaled: with a unit of 100, Bob's usual 0.12 becomes
        // 12, while a given 30 stays 30.
        if (part.defaultDistance)
            for (CurveKey& key : part.track.curve.keys)
                key.value *= unit;
        clip->tracks.Add(part.track);
    }
    for (const ClipEvent& event : m_events)
        clip->events.Add(event);
    return clip;
}

Motion Motion::WithOwnLoops() const {
    if (!m_loops)
        return *this;
    Motion result = *this;
    result.m_loops = false;
    result.m_endless = true;
    // Joining comes first, since parts that hand over to each other must repeat as one curve.
    result.m_parts = Joined(m_parts);
    // A track that already has a beat keeps it; the others repeat with the length of the whole.
    for (Part& part : result.m_parts)
        if (part.track.loopLength <= 0)
            part.track.loopLength = m_seconds;
    for (ClipEvent& event : result.m_events)
        if (event.period <= 0)
            event.period = m_seconds;
    return result;
}

Motion Motion::Shifted(float seconds) const {
    Motion result = *this;
    result.m_seconds += seconds;
    for (Part& part : result.m_parts) {
        for (CurveKey& key : part.track.curve.keys)
            key.time += seconds;
        part.track.start += seconds;
        part.track.loopStart += seconds;
    }
    for (ClipEvent& event : result.m_events)
        event.time += seconds;
    return result;
}

}
