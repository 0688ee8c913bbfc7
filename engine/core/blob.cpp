/*
 * Serves bytes that are either in memory or read on demand through a place that copies of the blob
 * share. `Data` keeps what it read for as long as the place lives, while `Held` leaves only a weak
 * link there.
 */
#include "engine/core/blob.h"

#include "engine/core/log.h"

#include <mutex>

namespace Quorbel {

struct Blob::Place {
    std::size_t size = 0;
    Reading read;
    std::mutex mutex;
    std::weak_ptr<const std::vector<std::uint8_t>> held; ///< While something holds them.
    Shared kept;                                         ///< Once asked for by `Data`.

    /// Under the lock.
    Shared Bytes() {
        // Bytes that someone still holds are shared instead of read again.
        if (Shared bytes = kept ? kept : held.lock())
            return bytes;
        std::vector<std::uint8_t> read = this->read();
        // `Size` answers with the promised number without reading, so a different length must not
        // get through. Nothing is stored on failure, and the next call reads again.
        if (read.size() != size)
            throw Error(Format("stored bytes came back {} long where {} were stored", read.size(), size));
        Shared bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(read));
        held = bytes;
        return bytes;
    }
};

Blob Blob::Stored(std::size_t size, Reading read) {
    Blob blob;
    blob.m_stored = std::make_shared<Place>();
    blob.m_stored->size = size;
    blob.m_stored->read = std::move(read);
    return blob;
}

const std::uint8_t* Blob::Data() const {
    if (m_stored) {
        const std::lock_guard lock(m_stored->mutex);
        if (!m_stored->kept)
            m_stored->kept = m_stored->Bytes();
        return m_stored->kept->data();
    }
    return m_bytes ? m_bytes->data() : nullptr;
}

std::size_t Blob::Size() const {
    if (m_stored)
        return m_stored->size;
    return m_bytes ? m_bytes->size() : 0;
}

Blob Blob::Held() const {
    if (!m_stored)
        return *this;
    const std::lock_guard lock(m_stored->mutex);
    return Blob(m_stored->Bytes());
}

}
