#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Quorbel {

/// Bytes that never change; copies share them. Stored bytes, in a package, may stay where they are until they are
/// needed: see `Stored` and `Held`.
class Blob {
public:
    using Reading = std::function<std::vector<std::uint8_t>()>;

    Blob() = default;
    Blob(std::vector<std::uint8_t> bytes)
        : m_bytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}
    explicit Blob(std::string_view bytes) : Blob(std::vector<std::uint8_t>(bytes.begin(), bytes.end())) {}

    /// Bytes of that size that `read` gives, read only when something asks for them. `read` may be called on any
    /// thread, once for each time that they are held again after they were let go; it throws Error when it can't.
    static Blob Stored(std::size_t size, Reading read);

    /// Reads stored bytes on the first call, and holds them from then on for as long as the blob.
    const std::uint8_t* Data() const;
    std::size_t Size() const;
    bool Empty() const { return Size() == 0; }
    std::span<const std::uint8_t> Bytes() const { return {Data(), Size()}; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(Data()), Size()}; }

    /// Whether the bytes are left where they are stored until something holds them.
    bool IsStored() const { return m_stored != nullptr; }
    /// The same bytes, held in memory by the blob that this gives and its copies alone: stored ones are read now, or
    /// shared with what holds them already, and let go once nothing does. Throws Error when they can't be read.
    Blob Held() const;

    bool operator==(const Blob& other) const { return Text() == other.Text(); }

private:
    struct Place;
    using Shared = std::shared_ptr<const std::vector<std::uint8_t>>;

    explicit Blob(Shared bytes) : m_bytes(std::move(bytes)) {}

    Shared m_bytes;
    std::shared_ptr<Place> m_stored;
};

}
