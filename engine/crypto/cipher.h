#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// AES with a 256-bit key in CBC mode with PKCS#7 padding, its key and initialisation vector derived from key material
/// by PBKDF2 (RFC 2898) with HMAC-SHA-256. Safe on any thread.
namespace Quorbel::Cipher {

struct Key {
    std::array<std::uint8_t, 32> key{};
    std::array<std::uint8_t, 16> iv{};
};

/// Key material is three runs of hexadecimal digits joined by ':': 32 for the key's secret, 32 for the initialisation
/// vector's, and 16 for the salt of both. None for anything else.
std::optional<Key> Derive(std::string_view material);

std::vector<std::uint8_t> Encipher(std::span<const std::uint8_t> plain, const Key& key);
/// None when the bytes are not whole blocks or their padding is wrong, as a wrong key or a cut file mostly leaves it.
std::optional<std::vector<std::uint8_t>> Decipher(std::span<const std::uint8_t> enciphered, const Key& key);

}
