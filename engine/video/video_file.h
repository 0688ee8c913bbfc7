#pragma once

#include "engine/core/bitmap.h"
#include "engine/core/blob.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quorbel {

/// What a clip holds, from its headers.
struct VideoInfo {
    int width = 0; ///< Pixels.
    int height = 0;
    double frameRate = 0; ///< Frames a second.
    double length = 0;    ///< Seconds.
    int frameCount = 0;
    bool hasSound = false;
};

/// One picture of a clip.
struct VideoFrame {
    int index = 0;  ///< From 0, by its time in the clip.
    Bitmap picture; ///< Empty when it was decoded only to get past it.
};

/// Video files in memory: WebM with VP9 pictures and Opus sound. Safe on any thread, one thread to a reader or writer.
namespace VideoFile {

/// Samples a second of the sound that a reader gives.
inline constexpr int SOUND_RATE = 48000;

/// Reads a clip's pictures one after another. Every failure is a plain sentence in `Error`, and the reader then reads
/// nothing more; none of them logs.
class Reader {
public:
    /// The bytes must outlive it. A file that can't be opened leaves it failed at once.
    explicit Reader(Blob file);
    ~Reader();
    Reader(const Reader&) = delete;

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    const VideoInfo& Info() const { return m_info; }

    /// The next picture in order, converted when its index is `convertFrom` or more, into the memory of `memory` where
    /// that is of the clip's size. None at the end of the clip, and after a failure: a clip that ends before the length
    /// its headers give, or that can't be decoded, fails.
    std::optional<VideoFrame> Next(int convertFrom = 0, Bitmap memory = {});
    /// Goes back or on to the key picture at or before that frame, so that `Next` then reads up to it. False once
    /// failed.
    bool Seek(int frame);
    /// All of the clip's sound, in one channel at SOUND_RATE, -1 to 1; empty when it has none. None when it fails.
    std::optional<std::vector<float>> Sound();

private:
    struct Open;
    std::unique_ptr<Open> m_open;
    VideoInfo m_info;
    std::string m_error;
};

/// Encodes a clip: pictures at a steady rate, and sound of one channel beside them.
class Writer {
public:
    /// Sizes are even. Throws Error, in plain words, when the encoders are missing.
    Writer(int width, int height, int frameRate);
    ~Writer();
    Writer(const Writer&) = delete;

    /// The next picture, of the writer's size.
    void AddPicture(const Bitmap& picture);
    /// Sound to go with the pictures from the start, -1 to 1, `rate` to the second; it may be given at any point.
    void SetSound(std::span<const float> samples, int rate);
    /// The file. The same pictures and sound give the same bytes.
    Blob Finish();

private:
    struct Open;
    std::unique_ptr<Open> m_open;
};

}

}
