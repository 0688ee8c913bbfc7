#include "engine/audio/playback.h"

#include "engine/audio/backend/speaker.h"
#include "engine/audio/limiter.h"
#include "engine/audio/sound_source.h"
#include "engine/core/frame.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/scene/roster.h"

namespace Quorbel {
namespace {

struct Outputs {
    /// The device is opened for the first sound, and only tried once.
    bool wantsSpeaker = !Engine::Settings().headless;
    std::unique_ptr<SoundOutput> speaker;
    Limiter limiter;
    std::vector<std::weak_ptr<SoundOutput>> attached;
};

PerRun<Outputs> outputs;

void AdvanceSounds() {
    std::erase_if(outputs->attached, [](const auto& output) { return output.expired(); });
    const bool isHeard = outputs->wantsSpeaker || outputs->speaker || !outputs->attached.empty();
    std::vector<Playback> playing;
    Roster<SoundSource>::ForEach([&](SoundSource& source) {
        // The device goes round a loop by itself; what comes to an end must be followed.
        if (source.IsPlaying() && !source.GoesRoundAlone())
            Rest::Busy();
        source.Advance(Time::FRAME_SECONDS, isHeard ? &playing : nullptr);
    });

    if (!playing.empty() && std::exchange(outputs->wantsSpeaker, false))
        outputs->speaker = OpenSpeaker();
    outputs->limiter.Ride(playing);
    if (outputs->speaker)
        outputs->speaker->Present(playing);
    for (const std::weak_ptr<SoundOutput>& output : outputs->attached)
        output.lock()->Present(playing);
}

void SilenceSpeaker() {
    if (outputs->speaker)
        outputs->speaker->Present({});
}

// Last in the frame, so that a sound is heard from the frame that started it.
const FrameHook advanceSounds(Phase::Destruction, AdvanceSounds, 100);
const FrameHook silenceOnPause(Phase::Pause, SilenceSpeaker);
const FrameHook silenceOnQuit(Phase::Quit, SilenceSpeaker);

}

void AttachSoundOutput(std::weak_ptr<SoundOutput> output) {
    outputs->attached.push_back(std::move(output));
}

}
