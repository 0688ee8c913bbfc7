#pragma once

#include "engine/audio/sound_kind.h"
#include "engine/core/blob.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

#include <span>

namespace Quorbel {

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

private:
    Blob m_file;
    float m_length = 0;
    SoundKind m_kind = SoundKind::Effect;

public:
    CONTENT_FIELDS(SoundClip, m_file, m_length, m_kind)
};

}
