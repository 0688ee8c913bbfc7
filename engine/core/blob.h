#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Quorbel {

/// Bytes that never change; copies share them.
class Blob {
public:
    Blob() = default;
    Blob(std::vector<std::uint8_t> bytes)
        : m_bytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}
    explicit Blob(std::string_view bytes) : Blob(std::vector<std::uint8_t>(bytes.begin(), bytes.end())) {}

    const std::uint8_t* Data() const { return m_bytes ? m_bytes->data() : nullptr; }
    std::size_t Size() const { return m_bytes ? m_bytes->size() : 0; }
    bool Empty() const { return Size() == 0; }
    std::span<const std::uint8_t> Bytes() const { return {Data(), Size()}; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(Data()), Size()}; }

    bool operator==(const Blob& other) const { return Text() == other.Text(); }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> m_bytes;
};

}
