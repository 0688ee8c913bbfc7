#pragma once

#include "engine/audio/sound_file.h"
#include "engine/audio/sound_kind.h"
#include "engine/core/blob.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

#include <memory>
#include <mutex>
#include <optional>
#include <span>

namespace Quorbel {

class ClipLoudness;

/// Where there may be a device, a clip of up to this many seconds is decoded beside the game as soon as it is loaded,
/// and kept so until the device has it: its first play finds it ready. A longer one would hold too much; the device
/// reads it on a thread when it first plays, and it is silent there until then.
inline constexpr float LONGEST_DECODED_AT_ONCE = 8;

/// A clip's decoded samples, for all that hear it. Safe on any thread.
class ClipSamples {
public:
    explicit ClipSamples(Blob file) : m_file(std::move(file)) {}

    /// Decodes them unless that is done, or waits while another thread does. None for a damaged file.
    const std::optional<Samples>& Get();
    /// Decodes them ahead of their use, unless that is done or they were forgotten.
    void Prepare();
    /// Frees them, once what needs them has what it needs; `Get` decodes them again.
    void Forget();
    bool IsDecoded() const;
    /// How loud they are, for the limiter, made with them and kept when they are forgotten: none until they are
    /// decoded, while they are being decoded, and for a damaged file.
    std::shared_ptr<const ClipLoudness> Loudness() const;

private:
    void Decode();

    Blob m_file;
    mutable std::mutex m_mutex;
    bool m_decoded = false;
    bool m_forgotten = false;
    std::optional<Samples> m_samples;
    std::shared_ptr<const ClipLoudness> m_loudness;
};

/// A stored sound. It is decoded only when something is there to hear it.
class SoundClip : public Asset {
public:
    /// From a mono or stereo WAV, FLAC or Ogg file. Throws for anything else.
    static Ref<SoundClip> FromFile(std::string name, Blob file, SoundKind kind = SoundKind::Effect);
    /// From one channel of samples between -1 and 1, `rate` to the second.
    static Ref<SoundClip> FromSamples(std::string name, std::span<const float> samples, int rate,
                                      SoundKind kind = SoundKind::Effect);

    /// Seconds.
    float Length() const { return m_length > 0 ? m_length : 0; }
    SoundKind Kind() const { return m_kind; }
    const Blob& File() const { return m_file; }

    /// The samples: shared where they are decoded beside the game since the clip was loaded, otherwise new and not yet
    /// decoded.
    std::shared_ptr<ClipSamples> Decoding() const;
    /// How loud the whole clip is, for the limiter, once something has read it all: a decode of its samples, or the
    /// limiter itself, which keeps what it read with `KeepLoudness`. None before that. On the frames' thread.
    std::shared_ptr<const ClipLoudness> Loudness() const;
    void KeepLoudness(std::shared_ptr<const ClipLoudness> loudness) const;

protected:
    void OnFieldsLoaded() override;

private:
    Blob m_file;
    float m_length = 0;
    SoundKind m_kind = SoundKind::Effect;
    std::shared_ptr<ClipSamples> m_samples;
    /// The last samples handed out that were not shared, while something has them.
    mutable std::weak_ptr<ClipSamples> m_decoding;
    mutable std::shared_ptr<const ClipLoudness> m_loudness;

public:
    CONTENT_FIELDS(SoundClip, m_file, m_length, m_kind)
};

}
