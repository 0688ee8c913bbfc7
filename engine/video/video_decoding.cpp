#include "engine/video/video_decoding.h"

#include <chrono>
#include <climits>

namespace Quorbel {

VideoDecoding::VideoDecoding(std::unique_ptr<VideoFile::Reader> reader, VideoFrame first, bool looping)
    : m_info(reader->Info()), m_reader(std::move(reader)), m_looping(looping) {
    m_ready.push_back({first.index, std::move(first.picture)});
    m_next = first.index + 1;
    m_thread = std::thread([this] { Work(); });
}

VideoDecoding::~VideoDecoding() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void VideoDecoding::SetLooping(bool looping) {
    const std::lock_guard lock(m_mutex);
    if (std::exchange(m_looping, looping) == looping)
        return;
    // A clip that stopped at its end decodes on into its start.
    m_ended = false;
    m_changed.notify_all();
}

void VideoDecoding::Restart(std::int64_t place) {
    const std::lock_guard lock(m_mutex);
    m_restart = m_asked = std::max<std::int64_t>(place, 0);
    m_ready.clear();
    m_given = -1;
    m_ended = false;
    m_changed.notify_all();
}

std::optional<Bitmap> VideoDecoding::Take(std::int64_t place, bool wait, double waitSeconds) {
    std::unique_lock lock(m_mutex);
    if (std::exchange(m_asked, place) != place)
        m_changed.notify_all();
    if (wait) {
        const auto arrived = [&] {
            const bool decodedPast = m_restart < 0 && m_next > place;
            return decodedPast || m_ended || !m_failure.empty() || (!m_ready.empty() && m_ready.back().place >= place);
        };
        m_changed.wait_for(lock, std::chrono::duration<double>(waitSeconds), arrived);
    }
    auto latest = m_ready.end();
    for (auto ready = m_ready.begin(); ready != m_ready.end() && ready->place <= place; ++ready)
        latest = ready;
    if (latest == m_ready.end())
        return std::nullopt;
    Bitmap picture = std::move(latest->picture);
    m_given = latest->place;
    m_ready.erase(m_ready.begin(), latest + 1);
    m_changed.notify_all();
    return picture;
}

void VideoDecoding::GiveBack(Bitmap picture) {
    const std::lock_guard lock(m_mutex);
    m_givenBack = true;
    // Kept only where the next is waiting for it: otherwise it would stand beside a picture ready or being decoded.
    if (!m_spare.Empty() || m_decodingOne || m_stopping || m_ended || m_next > m_asked + AHEAD ||
        picture.width != m_info.width || picture.height != m_info.height)
        return;
    m_spare = std::move(picture);
    m_changed.notify_all();
}

std::string VideoDecoding::Failure() const {
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

bool VideoDecoding::HasRoom() const {
    if (m_next > m_asked + AHEAD)
        return false;
    // While the picture taken last is in memory, the next waits for its memory, unless it is already asked for.
    return !m_givenBack || !m_spare.Empty() || m_asked >= m_next;
}

void VideoDecoding::Work() {
    const int count = m_info.frameCount;
    // Beyond this, going to a key picture near what is asked is quicker than decoding the way there.
    const auto farBehind = std::int64_t(m_info.frameRate * 2);
    bool seek = false;
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock,
                       [&] { return m_stopping || m_restart >= 0 || (!m_ended && m_failure.empty() && HasRoom()); });
        if (m_stopping)
            return;
        if (m_restart >= 0) {
            m_next = std::exchange(m_restart, -1);
            seek = true;
        }
        if (m_asked - m_next > farBehind) {
            m_next = m_asked;
            seek = true;
        }
        // Without looping, decoding ends with the round that is on show.
        if (!m_looping && m_next >= (m_asked / count + 1) * count) {
            m_ended = true;
            m_changed.notify_all();
            continue;
        }
        const std::int64_t place = m_next;
        const int frame = int(place % count);
        // Each round of a loop begins with the reader at the end of the last.
        const bool wound = std::exchange(seek, false) || frame == 0;
        // What lies behind the picture on show is never shown.
        const std::int64_t convertFrom = std::max<std::int64_t>(m_asked, place) - (place - frame);
        Bitmap memory = std::exchange(m_spare, {});
        m_decodingOne = true;
        lock.unlock();
        bool read = !wound || m_reader->Seek(frame);
        std::optional<VideoFrame> decoded;
        while (read) {
            decoded = m_reader->Next(int(std::min<std::int64_t>(convertFrom, INT_MAX)), std::move(memory));
            // After a seek the reader starts at the key picture before the one wanted.
            if (!decoded || decoded->index >= frame)
                break;
        }
        lock.lock();
        m_decodingOne = false;
        if (m_stopping)
            return;
        if (m_restart >= 0)
            continue;
        if (!decoded) {
            if (m_reader->Failed())
                m_failure = m_reader->Error();
            else if (m_looping)
                m_next = place - frame + count;
            else
                m_ended = true;
            m_changed.notify_all();
            continue;
        }
        const std::int64_t at = place - frame + decoded->index;
        if (!decoded->picture.Empty())
            m_ready.push_back({at, std::move(decoded->picture)});
        m_next = at + 1;
        m_changed.notify_all();
    }
}

}
