/*
 * Keeps one recording for each device name: an open stream and the tape it fills. Once a frame, a
 * hook moves what each stream has taken in onto its tape and drops the recordings whose tape
 * accepts no more; on resuming, another hook throws away what piled up. A device counts as
 * recording for as long as its entry is there.
 */
#include "engine/audio/microphone.h"

#include "engine/audio/backend/capture.h"
#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"

#include <map>

namespace Quorbel {
namespace {

// At both limits a tape has 691,200,000 samples, which still fits an `int`.
constexpr int LONGEST_SECONDS = 3600, HIGHEST_RATE = 192'000;

struct Recording {
    std::unique_ptr<SoundInput::Stream> stream;
    Ref<SoundTape> tape;
    bool loop;
};

struct Inputs {
    std::unique_ptr<SoundInput> input;
    std::map<std::string, Recording> recordings;

    SoundInput& Input() { return input ? *input : *(input = OpenCapture()); }
};

PerRun<Inputs> inputs;

void Record() {
    if (inputs.IsInUse() && !inputs->recordings.empty())
        Rest::Busy();
    if (inputs.IsInUse()) {
        std::erase_if(inputs->recordings, [](const auto& entry) {
            const Recording& recording = entry.second;
            return !recording.tape->Write(recording.stream->Take(), recording.loop);
        });
    }
}

void DropWhatCameDuringThePause() {
    if (inputs.IsInUse()) {
        // Taking empties the stream, so the next `Record` doesn't put the pause on the tape.
        for (auto& [device, recording] : inputs->recordings)
            recording.stream->Take();
    }
}

const FrameHook record(Phase::Input, Record);
const FrameHook resume(Phase::Resume, DropWhatCameDuringThePause);

}

List<SoundInput::Device> Microphone::Devices() {
    return inputs->Input().Devices();
}

Ref<SoundTape> Microphone::Start(const std::string& device, bool loop, int seconds, int rate) {
    // Comes before the checks, so a refused call also ends what the device was recording.
    End(device);
    if (seconds < 1 || seconds > LONGEST_SECONDS || rate < 1 || rate > HIGHEST_RATE)
        return {};
    std::unique_ptr<SoundInput::Stream> stream = inputs->Input().Open(device, rate);
    if (!stream)
        return {};
    const Ref<SoundTape> tape = Make<SoundTape>(seconds, rate);
    inputs->recordings[device] = {std::move(stream), tape, loop};
    return tape;
}

void Microphone::End(const std::string& device) {
    inputs->recordings.erase(device);
}

bool Microphone::IsRecording(const std::string& device) {
    return inputs->recordings.contains(device);
}

int Microphone::Position(const std::string& device) {
    // `[]` would add an empty entry for an unknown device, hence the look first.
    return IsRecording(device) ? inputs->recordings[device].tape->Position() : 0;
}

void Microphone::SetInput(std::unique_ptr<SoundInput> input) {
    // The streams go before the input that opened them.
    inputs->recordings.clear();
    inputs->input = std::move(input);
}

}
