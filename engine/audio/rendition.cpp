/*
 * Gives a tape or a pitched clip a mono clip rendered for that one play. `AsHeard` looks the play
 * up by its id, renders it the first time and from then on only swaps the clip and shifts the
 * time. An entry lives by being asked for: the hook drops those that a frame has passed over, so a
 * play must come through `AsHeard` in every frame.
 */
#include "engine/audio/rendition.h"

#include "engine/audio/pitch_group.h"
#include "engine/audio/sound_tape.h"
#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"

#include <algorithm>
#include <map>

namespace Quorbel {
namespace {

struct Rendition {
    Ref<SoundClip> clip;
    double start = 0;  ///< Seconds into the original.
    int lastFrame = 0; ///< When it was last asked for.
};

PerRun<std::map<std::uint64_t, Rendition>> renditions;

Rendition Render(const Playback& playback, const Ref<PitchGroup>& pitch) {
    const Samples& all = SamplesOf(playback.clip);
    // The clip itself is stored then, so that the play counts as rendered and is not tried again.
    if (all.values.empty())
        return {playback.clip};

    // Most of a tape is blank: only what lies between here and the last sound is worth the work.
    const std::size_t first = playback.loop ? 0 : std::min(std::size_t(playback.time * all.rate), all.Frames() - 1);
    // A loop keeps its silent tail, which is part of its period. Otherwise at least one frame is
    // left.
    std::size_t end = all.Frames();
    while (!playback.loop && end > first + 1 && all.values[end * all.channels - 1] == 0)
        --end;
    std::vector<float> samples;
    // For mono both terms are the same value, for stereo they are left and right: 16384 twice
    // gives 32768 / 65536 = 0.5.
    for (std::size_t frame = first; frame < end; ++frame)
        samples.push_back((all.values[frame * all.channels] + all.values[(frame + 1) * all.channels - 1]) / 65536.0f);
    if (pitch)
        samples = pitch->Apply(samples, all.rate);
    return {SoundClip::FromSamples(playback.clip->name, samples, all.rate, playback.clip->Kind()),
            static_cast<double>(first) / all.rate};
}

void ForgetEnded() {
    if (renditions.IsInUse())
        std::erase_if(*renditions, [](const auto& entry) { return entry.second.lastFrame < Rest::FrameCount() - 1; });
}

const FrameHook forgetEnded(Phase::Messages, ForgetEnded);

}

Playback AsHeard(Playback playback, const Ref<MixerGroup>& group) {
    const Ref<PitchGroup> pitch = group.As<PitchGroup>();
    if (!pitch && !playback.clip.As<SoundTape>())
        return playback;
    Rendition& rendition = (*renditions)[playback.id];
    if (!rendition.clip)
        rendition = Render(playback, pitch);
    rendition.lastFrame = Rest::FrameCount();
    playback.clip = rendition.clip;
    // Rendered from 2.5 s on, the new clip is at 0.5 s when the original is at 3 s.
    playback.time = std::max(0.0, playback.time - rendition.start);
    return playback;
}

}
