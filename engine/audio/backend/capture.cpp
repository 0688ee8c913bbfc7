/*
 * Records from microphones through SDL, as signed 16-bit mono samples. Open hands out a stream
 * that owns its device and records from the start; SDL queues the sound, and Take empties that
 * queue without waiting. If SDL's audio can't start, the Capture is still made, but it lists no
 * devices and opens none.
 */
#include "engine/audio/backend/capture.h"

#include "engine/audio/backend/quiet_console.h"

#include <SDL.h>

namespace Quorbel {
namespace {

constexpr int RECORDS = 1;

class CaptureStream final : public SoundInput::Stream {
public:
    explicit CaptureStream(SDL_AudioDeviceID device) : m_device(device) { SDL_PauseAudioDevice(device, 0); }
    ~CaptureStream() override { SDL_CloseAudioDevice(m_device); }

    std::vector<std::int16_t> Take() override {
        constexpr Uint32 BYTES = sizeof(std::int16_t);
        std::vector<std::int16_t> samples(SDL_GetQueuedAudioSize(m_device) / BYTES);
        // SDL tells how many bytes it really handed over, and the vector is cut to that: 1024
        // bytes make 512 samples.
        samples.resize(SDL_DequeueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size()) * BYTES) / BYTES);
        return samples;
    }

private:
    SDL_AudioDeviceID m_device;
};

class Capture final : public SoundInput {
public:
    ~Capture() override {
        // SDL counts the starts of a subsystem, so only a start that worked is undone.
        if (m_started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    List<Device> Devices() override {
        const QuietConsole quiet;
        List<Device> devices;
        for (int i = 0, count = m_started ? SDL_GetNumAudioDevices(RECORDS) : 0; i < count; ++i) {
            SDL_AudioSpec own{};
            SDL_GetAudioDeviceSpec(i, RECORDS, &own);
            if (const char* name = SDL_GetAudioDeviceName(i, RECORDS))
                devices.Add({name, own.freq, own.freq});
        }
        return devices;
    }

    std::unique_ptr<Stream> Open(const std::string& device, int rate) override {
        if (!m_started)
            return nullptr;
        const QuietConsole quiet;
        // SDL converts from whatever the device gives.
        const SDL_AudioSpec wanted{.freq = rate, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
        // A null name asks for the default device, and a device number of 0 means that opening
        // failed.
        const SDL_AudioDeviceID opened =
            SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), RECORDS, &wanted, nullptr, 0);
        return opened ? std::make_unique<CaptureStream>(opened) : nullptr;
    }

private:
    const bool m_started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
};

}

std::unique_ptr<SoundInput> OpenCapture() {
    // Covers the start of SDL's audio too, which runs in the constructor.
    const QuietConsole quiet;
    return std::make_unique<Capture>();
}

}
