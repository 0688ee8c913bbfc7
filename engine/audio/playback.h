#pragma once

#include "engine/audio/sound_clip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Quorbel {

/// One clip as it sounds during one frame.
struct Playback {
    /// Stays the same while the clip runs on; a restart or a seek makes a new one.
    std::uint64_t id = 0;
    Ref<SoundClip> clip;
    /// Seconds into the clip at the start of the frame.
    double time = 0;
    /// Volume, mute, mixer and limiter together.
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// The mixer group's name; empty for none.
    std::string group;
    /// The limiter's part of `gain`, the same for all in a frame: 1 when it turns nothing down.
    float limited = 1;
};

/// Where sound goes. An output only follows the game, and nothing in the game depends on one.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Everything that sounds in this frame; what is no longer listed falls silent.
    virtual void Present(std::span<const Playback> playing) = 0;
};

/// Feeds an output once a frame, for as long as its owner keeps it and the engine runs.
void AttachSoundOutput(std::weak_ptr<SoundOutput> output);

}
