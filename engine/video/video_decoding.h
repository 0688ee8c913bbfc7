#pragma once

#include "engine/video/video_file.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Quorbel {

/// Decodes a clip's pictures a few ahead of the one that is asked for, on a thread of its own, from its first
/// picture on. Pictures are numbered by their place in play: `loop * frameCount + frame`, so that a looping clip
/// decodes on over its end. Only the owner's thread may call it.
class VideoDecoding {
public:
    /// Pictures kept ready beyond the one asked for. Decoding one takes a few milliseconds, and the next is asked for
    /// only a frame or more later, so one is enough even on a busy machine; each held is 3.5 MiB at 1280 x 720.
    static constexpr int AHEAD = 1;

    /// Takes a reader that has given picture 0, and that picture.
    VideoDecoding(std::unique_ptr<VideoFile::Reader> reader, VideoFrame first, bool looping);
    /// Waits for the picture being decoded, and drops the rest.
    ~VideoDecoding();
    VideoDecoding(const VideoDecoding&) = delete;

    /// Whether it decodes on past the last picture into the first.
    void SetLooping(bool looping);
    /// Starts again from that place, dropping what is ready.
    void Restart(std::int64_t place);
    /// The latest ready picture at or before `place`, once: none when it is the one given last, or none is ready.
    /// Pictures before it are dropped. With `wait`, it first waits up to `waitSeconds` for that very place, or the end.
    std::optional<Bitmap> Take(std::int64_t place, bool wait, double waitSeconds);
    /// A picture taken, once its owner is done with it, from any thread: the next is decoded into its memory. Once one
    /// has come back, each next picture waits for the one taken last to come back before it is decoded, unless the
    /// owner asks for it meanwhile, so that no more than one is in memory beside the owner's copy elsewhere, as the
    /// device's.
    void GiveBack(Bitmap picture);
    /// The reader's failure, in plain words; empty while there is none.
    std::string Failure() const;

private:
    struct Ready {
        std::int64_t place;
        Bitmap picture;
    };

    void Work();
    bool HasRoom() const;

    const VideoInfo m_info;
    std::unique_ptr<VideoFile::Reader> m_reader; ///< The thread's alone.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    // Under the lock:
    std::deque<Ready> m_ready;
    std::int64_t m_asked = 0;    ///< The place that the owner shows.
    std::int64_t m_next = 1;     ///< The place to decode next.
    std::int64_t m_restart = -1; ///< A place to go to first; -1 for none.
    std::int64_t m_given = -1;   ///< The place of the picture taken last.
    bool m_looping = false;
    bool m_ended = false;     ///< Nothing more to decode until a restart.
    bool m_givenBack = false; ///< Pictures taken come back.
    bool m_decodingOne = false;
    Bitmap m_spare; ///< Memory of a picture given back, for the next.
    bool m_stopping = false;
    std::string m_failure;
    std::thread m_thread;
};

}
