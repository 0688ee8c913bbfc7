#pragma once

#include "engine/core/codec.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Quorbel {

namespace Detail {

/// Turns each 4-byte word between this machine's order and little-endian, where they differ.
inline void SwapWordsUnlessLittle(void* bytes, std::size_t size) {
    if constexpr (std::endian::native != std::endian::little) {
        auto* at = static_cast<std::uint8_t*>(bytes);
        for (std::size_t offset = 0; offset + 4 <= size; offset += 4) {
            std::uint32_t word = 0;
            std::memcpy(&word, at + offset, 4);
            word = __builtin_bswap32(word);
            std::memcpy(at + offset, &word, 4);
        }
    }
}

/// Throws unless `size` bytes are whole items of `itemSize` bytes.
void CheckPacking(std::size_t size, std::size_t itemSize);

}

/// A list of plain items made of 4-byte numbers (numbers, vectors, colours, matrices, a mesh's bone weights) that is
/// saved as one run of their little-endian bytes, a blob, rather than as a value for each number: a mesh's vertices
/// take a fraction of the room in a package, the same vertices in two meshes are stored once, and they load at the
/// speed of a copy. It loads from a list of values too, as a List does. It holds no references.
template <class T>
class PackedList : public List<T> {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0 && alignof(T) == 4,
                  "a packed list holds items of 4-byte numbers");

public:
    static constexpr bool HOLDS_NO_REFERENCES = true;

    using List<T>::List;
    PackedList() = default;
    PackedList(const List<T>& items) : List<T>(items) {}
    PackedList(List<T>&& items) : List<T>(std::move(items)) {}

    Value ToValue() const {
        std::vector<std::uint8_t> bytes(this->size() * sizeof(T));
        if (!bytes.empty())
            std::memcpy(bytes.data(), this->Data(), bytes.size());
        Detail::SwapWordsUnlessLittle(bytes.data(), bytes.size());
        return Value(Blob(std::move(bytes)));
    }

    void FromValue(const Value& value) {
        if (value.GetKind() != Value::Kind::Bytes) {
            List<T> items;
            Quorbel::FromValue(items, value);
            *this = std::move(items);
            return;
        }
        const Blob& bytes = value.AsBytes();
        Detail::CheckPacking(bytes.Size(), sizeof(T));
        this->Clear();
        this->Resize(static_cast<int>(bytes.Size() / sizeof(T)));
        if (!bytes.Empty()) {
            std::memcpy(static_cast<void*>(this->Data()), bytes.Data(), bytes.Size());
            Detail::SwapWordsUnlessLittle(this->Data(), bytes.Size());
        }
    }
};

}
