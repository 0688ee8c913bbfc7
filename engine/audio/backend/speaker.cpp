/*
 * Plays each frame's list of playbacks through OpenAL. `Present` compares that list with the
 * channels it holds: it drops those whose id has left, updates those that stay and starts one for
 * a new id once its clip's samples are on the device. The samples come through a future, decoded
 * on a thread or by the caller, and are uploaded to one buffer that the clip's playbacks share.
 * The calls on sources and buffers need a current context, so both must go before the context
 * does.
 */
#include "engine/audio/backend/speaker.h"

#include "engine/audio/backend/quiet_console.h"
#include "engine/audio/sound_file.h"
#include "engine/core/late_library.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <future>
#include <list>
#include <map>

namespace Quorbel {
namespace {

/// The functions of OpenAL that the device uses, loaded when it is opened: a run that sounds nothing needs none.
struct OpenAl {
    // `decltype` only reads a function's type, so each pointer matches the header's signature
    // without a reference that the linker must resolve.
    decltype(&alBufferData) BufferData;
    decltype(&alDeleteBuffers) DeleteBuffers;
    decltype(&alDeleteSources) DeleteSources;
    decltype(&alGenBuffers) GenBuffers;
    decltype(&alGenSources) GenSources;
    decltype(&alSourcePlay) SourcePlay;
    decltype(&alSourcef) Sourcef;
    decltype(&alSourcei) Sourcei;
    decltype(&alcCloseDevice) CloseDevice;
    decltype(&alcCreateContext) CreateContext;
    decltype(&alcDestroyContext) DestroyContext;
    decltype(&alcGetContextsDevice) GetContextsDevice;
    decltype(&alcMakeContextCurrent) MakeContextCurrent;
    decltype(&alcOpenDevice) OpenDevice;
};

// `OpenSpeaker` calls this first, inside a `try`. The other callers, destructors included, run
// only after that call has succeeded, so they don't catch an `Error`.
const OpenAl& Al() {
    // The file name is the one the build linked against.
    return LateLibrary::Once<OpenAl>(QUORBEL_LATE_LIBRARY, [](const LateLibrary& library, OpenAl& functions) {
        library.Find(functions.BufferData, "alBufferData");
        library.Find(functions.DeleteBuffers, "alDeleteBuffers");
        library.Find(functions.DeleteSources, "alDeleteSources");
        library.Find(functions.GenBuffers, "alGenBuffers");
        library.Find(functions.GenSources, "alGenSources");
        library.Find(functions.SourcePlay, "alSourcePlay");
        library.Find(functions.Sourcef, "alSourcef");
        library.Find(functions.Sourcei, "alSourcei");
        library.Find(functions.CloseDevice, "alcCloseDevice");
        library.Find(functions.CreateContext, "alcCreateContext");
        library.Find(functions.DestroyContext, "alcDestroyContext");
        library.Find(functions.GetContextsDevice, "alcGetContextsDevice");
        library.Find(functions.MakeContextCurrent, "alcMakeContextCurrent");
        library.Find(functions.OpenDevice, "alcOpenDevice");
    });
}

/// The clip's samples, when first asked for, which finds a short clip decoded already; or at once on a thread for a
/// long clip, which stays silent until then.
std::future<std::shared_ptr<ClipSamples>> Decoded(const SoundClip& clip) {
    const auto policy = clip.Length() > LONGEST_DECODED_AT_ONCE ? std::launch::async : std::launch::deferred;
    // The task holds the samples object, not the caller's reference to the clip.
    return std::async(policy, [samples = clip.Decoding()] {
        samples->Get();
        return samples;
    });
}

/// A clip's samples on the device, from its first play until the clip is gone.
class Buffer {
public:
    explicit Buffer(const Ref<SoundClip>& clip) : m_clip(clip), m_decoding(Decoded(*clip)) {}
    Buffer(const Buffer&) = delete;
    ~Buffer() { Al().DeleteBuffers(m_name ? 1 : 0, &m_name); }

    Ref<SoundClip> Clip() const { return m_clip.Lock(); }

    /// 0 while it is being decoded, and for a damaged clip.
    ALuint Name() {
        // A zero wait doesn't block. A thread still at work gives `timeout`, and the name stays 0
        // for now; a deferred task gives `deferred`, so `get` goes ahead and decodes right here.
        // `get` also leaves the future invalid, so the upload is tried once, even for a damaged
        // clip.
        if (m_decoding.valid() && m_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
            const std::shared_ptr<ClipSamples> samples = m_decoding.get();
            Upload(samples->Get());
            // OpenAL has copied the values by now, so the decoded ones need not stay.
            samples->Forget();
        }
        return m_name;
    }

private:
    void Upload(const std::optional<Samples>& samples) {
        if (!samples) {
            Log::Warning("The sound \"{}\" is damaged and stays silent", Clip()->name);
            return;
        }
        Al().GenBuffers(1, &m_name);
        // The size is in bytes and counts both channels: 1000 stereo frames are 2000 values, so
        // 4000 bytes.
        Al().BufferData(m_name, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->values.data(),
                        static_cast<ALsizei>(samples->values.size() * sizeof(std::int16_t)), samples->rate);
    }

    // Weak, so that the buffer doesn't keep its clip alive; `Present` removes the buffer once this
    // no longer locks.
    Weak<SoundClip> m_clip;
    std::future<std::shared_ptr<ClipSamples>> m_decoding;
    ALuint m_name = 0;
};

/// One playback on the device. When the device has no source left, it stays silent.
class Channel {
public:
    Channel(const Playback& playback, ALuint buffer) : m_clip(playback.clip) {
        Al().GenSources(1, &m_name);
        if (!m_name)
            return;
        Al().Sourcei(m_name, AL_BUFFER, static_cast<ALint>(buffer));
        Al().Sourcef(m_name, AL_SEC_OFFSET, static_cast<float>(playback.time));
        Follow(playback);
        Al().SourcePlay(m_name);
    }
    Channel(const Channel&) = delete;
    ~Channel() { Al().DeleteSources(m_name ? 1 : 0, &m_name); }

    void Follow(const Playback& playback) {
        if (!m_name)
            return;
        // OpenAL caps a source's gain at `AL_MAX_GAIN`, which starts at 1. A gain of 1.5 needs the
        // cap raised to 1.5 first; for 0.4 it stays at 1.
        Al().Sourcef(m_name, AL_MAX_GAIN, std::max(1.0f, playback.gain));
        Al().Sourcef(m_name, AL_GAIN, playback.gain);
        Al().Sourcef(m_name, AL_PITCH, playback.pitch);
        Al().Sourcei(m_name, AL_LOOPING, playback.loop);
    }

private:
    /// Keeps the clip, and so its buffer, while the device reads it.
    Ref<SoundClip> m_clip;
    ALuint m_name = 0;
};

class Speaker final : public SoundOutput {
public:
    explicit Speaker(ALCcontext* context) : m_context(context) { Al().MakeContextCurrent(context); }

    ~Speaker() override {
        // Sources go before the buffers they play, since OpenAL doesn't delete a buffer in use.
        // The device is asked for while the context still exists, and is closed last.
        m_channels.clear();
        m_buffers.clear();
        ALCdevice* device = Al().GetContextsDevice(m_context);
        Al().MakeContextCurrent(nullptr);
        Al().DestroyContext(m_context);
        Al().CloseDevice(device);
    }

    void Present(std::span<const Playback> playing) override {
        // Comes before the buffers are looked through: a channel holds its clip, so dropping the
        // last holder here lets the buffer go in the same call.
        std::erase_if(m_channels, [playing](const auto& channel) {
            return std::ranges::find(playing, channel.first, &Playback::id) == playing.end();
        });
        m_buffers.remove_if([](const Buffer& buffer) { return !buffer.Clip(); });
        for (const Playback& playback : playing) {
            // A buffer name of 0 adds no channel, so the id is tried again at the next call and
            // starts from the time its playback then gives. A channel that got no source is still
            // entered, and isn't tried again while its id is in the list.
            if (const auto channel = m_channels.find(playback.id); channel != m_channels.end())
                channel->second.Follow(playback);
            else if (const ALuint buffer = BufferOf(playback.clip).Name())
                m_channels.try_emplace(playback.id, playback, buffer);
        }
    }

private:
    Buffer& BufferOf(const Ref<SoundClip>& clip) {
        const auto found = std::ranges::find_if(m_buffers, [&](const Buffer& buffer) { return buffer.Clip() == clip; });
        return found != m_buffers.end() ? *found : m_buffers.emplace_back(clip);
    }

    ALCcontext* m_context;
    std::list<Buffer> m_buffers;
    std::map<std::uint64_t, Channel> m_channels;
};

}

std::unique_ptr<SoundOutput> OpenSpeaker() {
    const QuietConsole quiet;
    try {
        Al();
    } catch (const Error& error) {
        Log::Warning(Format("There is no sound: {}", error.what()));
        return nullptr;
    }
    ALCdevice* device = Al().OpenDevice(nullptr);
    if (!device)
        return nullptr;
    // From here the `Speaker` owns the context, and through it the device; without a context the
    // device is closed below.
    if (ALCcontext* context = Al().CreateContext(device, nullptr))
        return std::make_unique<Speaker>(context);
    Al().CloseDevice(device);
    return nullptr;
}

}
