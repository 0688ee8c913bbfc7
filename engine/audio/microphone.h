#pragma once

#include "engine/audio/sound_tape.h"
#include "engine/core/list.h"

#include <memory>
#include <string>

namespace Quorbel {

/// Where recorded sound comes from.
class SoundInput {
public:
    struct Device {
        std::string name;
        int lowestRate = 0, highestRate = 0; ///< Both 0 when it takes any.
    };
    /// A device that is open until this goes.
    class Stream {
    public:
        virtual ~Stream() = default;
        /// One channel of what has come in since the last call. Asked once a frame.
        virtual std::vector<std::int16_t> Take() = 0;
    };

    virtual ~SoundInput() = default;
    virtual List<Device> Devices() = 0;
    /// Null when it can't be opened.
    virtual std::unique_ptr<Stream> Open(const std::string& device, int rate) = 0;
};

/// Records onto tapes. The empty name stands for the default device. Nothing is recorded while the engine is paused.
class Microphone {
public:
    static List<SoundInput::Device> Devices();

    /// Records onto a new tape of that length, in place of what the device was recording. Absent when that fails.
    static Ref<SoundTape> Start(const std::string& device, bool loop, int seconds, int rate);
    /// The tape keeps what is on it.
    static void End(const std::string& device);
    /// False too once a tape that does not loop is full.
    static bool IsRecording(const std::string& device);
    /// In samples of the tape; 0 when not recording.
    static int Position(const std::string& device);

    /// Takes the place of the machine's microphones until the engine unloads.
    static void SetInput(std::unique_ptr<SoundInput> input);
};

}
