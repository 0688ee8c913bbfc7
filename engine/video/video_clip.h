#pragma once

#include "engine/core/blob.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

#include <string>

namespace Quorbel {

/// A stored video: a WebM file with VP9 pictures and Opus sound, kept whole in memory. It is decoded only while a
/// `VideoPlayer` plays it.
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

    const Blob& File() const { return m_file; }

private:
    Blob m_file;

public:
    CONTENT_FIELDS(VideoClip, width, height, frameRate, length, frameCount, m_file)
};

}
