#pragma once

#include "engine/core/blob.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

#include <string>

namespace Quorbel {

/// A stored video: a WebM file with VP9 pictures and Opus sound. One loaded from a package leaves the file there, and
/// it is read, whole, only while a `VideoPlayer` prepares or plays it; one made from bytes keeps them. It is decoded
/// only while a player plays it.
class VideoClip : public Asset {
public:
    /// What the clip holds, as the kit filmed it, or as the first player to prepare it found; 0 until then.
    int width = 0; ///< Pixels.
    int height = 0;
    double frameRate = 0; ///< Frames a second.
    double length = 0;    ///< Seconds.
    int frameCount = 0;

    /// Keeps the bytes; what they hold is found when a player prepares the clip.
    static Ref<VideoClip> FromBytes(std::string name, Blob file);
    /// Reads a file now. Absent, after one log line, when it can't be read.
    static Ref<VideoClip> FromFile(const std::string& path);

    /// Stored, for a clip from a package: see `Blob::Held`.
    const Blob& File() const { return m_file.bytes; }

private:
    /// Unlike a field of bytes, it leaves them stored.
    struct StoredFile {
        static constexpr bool HOLDS_NO_REFERENCES = true;
        Blob bytes;

        Value ToValue() const { return Value(bytes); }
        void FromValue(const Value& value) { bytes = value.AsBytes(); }
    };

    StoredFile m_file;

public:
    CONTENT_FIELDS(VideoClip, width, height, frameRate, length, frameCount, m_file)
};

}
