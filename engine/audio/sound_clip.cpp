#include "engine/audio/sound_clip.h"

#include "engine/audio/sound_file.h"
#include "engine/core/log.h"

namespace Quorbel {

Ref<SoundClip> SoundClip::FromFile(std::string name, Blob file, SoundKind kind) {
    Ref<SoundClip> clip = Make<SoundClip>();
    clip->name = std::move(name);
    clip->m_file = std::move(file);
    clip->m_kind = kind;
    const std::optional<float> length = SoundFile::Length(clip->m_file.Bytes());
    if (!length)
        throw Error(Format("\"{}\" is not a sound file", clip->name));
    clip->m_length = *length;
    return clip;
}

Ref<SoundClip> SoundClip::FromSamples(std::string name, std::span<const float> samples, int rate, SoundKind kind) {
    return FromFile(std::move(name), Blob(SoundFile::Encode(samples, rate, SoundFile::Encoding::Wav)), kind);
}

}
