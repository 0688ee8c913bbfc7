/*
 * Derives keys and runs AES-256-CBC through OpenSSL's EVP functions. Derive splits and checks the
 * key material, then Stretch turns each secret into the bytes of the key or the vector. Encipher
 * and Decipher share Run, where a flag picks the direction. Failures come back as an empty
 * optional, except from Encipher, which gives an empty vector.
 */
#include "engine/crypto/cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

namespace Quorbel::Cipher {
namespace {

/// Enough to make trying keys slow, and to derive once in about a millisecond.
constexpr int ITERATIONS = 10000;
constexpr std::size_t SECRET_DIGITS = 32;
// Counted in digits, two to a byte, so the salt is 8 bytes once decoded.
constexpr std::size_t SALT_DIGITS = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Both counts in use are even, so after the length check each pair below is complete. "3f" becomes
// 3 * 16 + 15 = 63.
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view digits, std::size_t count) {
    if (digits.size() != count)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        int value = 0;
        for (const char digit : digits.substr(at, 2)) {
            const int half = digit >= '0' && digit <= '9'   ? digit - '0'
                             : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                             : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                            : -1;
            if (half < 0)
                return std::nullopt;
            value = value * 16 + half;
        }
        bytes.push_back(std::uint8_t(value));
    }
    return bytes;
}

// The size of out sets how many bytes are derived: 32 for the key, 16 for the vector. The secret
// goes in as its characters, not as decoded bytes, so "AB" and "ab" give different results.
template <std::size_t N>
bool Stretch(std::string_view secret, const std::vector<std::uint8_t>& salt, std::array<std::uint8_t, N>& out) {
    return PKCS5_PBKDF2_HMAC(secret.data(), int(secret.size()), salt.data(), int(salt.size()), ITERATIONS, EVP_sha256(),
                             int(N), out.data()) == 1;
}

std::optional<std::vector<std::uint8_t>> Run(std::span<const std::uint8_t> input, const Key& key, bool enciphers) {
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.key.data(), key.iv.data(),
                                      enciphers ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes when enciphering, so 16 plain bytes come out as 32; the extra
    // block leaves room for that.
    std::vector<std::uint8_t> output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int written = 0, finished = 0;
    // The final call writes behind what the update wrote, and when deciphering it fails on wrong
    // padding.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), int(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finished) != 1)
        return std::nullopt;
    output.resize(std::size_t(written + finished));
    return output;
}

}

std::optional<Key> Derive(std::string_view material) {
    const std::size_t first = material.find(':');
    // Without a first ':' npos is passed on as it is, since npos + 1 would wrap to 0 and search
    // from the start.
    const std::size_t second = first == std::string_view::npos ? first : material.find(':', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::string_view keySecret = material.substr(0, first);
    // With first = 32 and second = 65 the length is 65 - 32 - 1 = 32.
    const std::string_view ivSecret = material.substr(first + 1, second - first - 1);
    const std::optional<std::vector<std::uint8_t>> salt = FromHex(material.substr(second + 1), SALT_DIGITS);
    // The secrets are decoded only to check their length and digits. A third ':' would be part of
    // the salt's text and fail there.
    if (!salt || !FromHex(keySecret, SECRET_DIGITS) || !FromHex(ivSecret, SECRET_DIGITS))
        return std::nullopt;
    Key derived;
    if (!Stretch(keySecret, *salt, derived.key) || !Stretch(ivSecret, *salt, derived.iv))
        return std::nullopt;
    return derived;
}

std::vector<std::uint8_t> Encipher(std::span<const std::uint8_t> plain, const Key& key) {
    std::optional<std::vector<std::uint8_t>> enciphered = Run(plain, key, true);
    // An empty result can only mean failure, because padding makes even an empty plain text 16
    // bytes long.
    return enciphered ? std::move(*enciphered) : std::vector<std::uint8_t>();
}

std::optional<std::vector<std::uint8_t>> Decipher(std::span<const std::uint8_t> enciphered, const Key& key) {
    // Padding makes at least one block of any text, so no bytes at all is refused too.
    if (enciphered.empty() || enciphered.size() % 16 != 0)
        return std::nullopt;
    return Run(enciphered, key, false);
}

}
