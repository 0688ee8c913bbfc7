// The plain functions start in microseconds; the provider interface that supersedes them first loads a configuration.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "engine/packages/backend/sha256.h"

#include <openssl/sha.h>

#include <fstream>
#include <vector>

namespace Quorbel {
namespace {

constexpr std::string_view DIGITS = "0123456789abcdef";

// One hash in progress: `Add` as often as needed, then `Finish` once, which ends the context.
class Hasher {
public:
    Hasher() { SHA256_Init(&m_context); }

    void Add(const char* data, size_t size) { SHA256_Update(&m_context, data, size); }

    std::string Finish() {
        unsigned char digest[SHA256_DIGEST_LENGTH];
        SHA256_Final(digest, &m_context);
        std::string text;
        for (unsigned char byte : digest) {
            // The high half comes first: 0xAF gives "af".
            text += DIGITS[byte >> 4];
            text += DIGITS[byte & 15];
        }
        return text;
    }

private:
    SHA256_CTX m_context;
};

}

std::string Sha256(std::string_view bytes) {
    Hasher hasher;
    hasher.Add(bytes.data(), bytes.size());
    return hasher.Finish();
}

std::string Sha256OfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> piece(64 << 10);
    Hasher hasher;
    while (file) {
        file.read(piece.data(), std::ssize(piece));
        // The last read usually falls short and sets the stream's fail bit, yet what it did get,
        // `gcount` bytes, still counts.
        hasher.Add(piece.data(), file.gcount());
    }
    // Only a loop that ended at the end of the file gives a hash. A file that didn't open never
    // enters the loop and has no such mark.
    return file.eof() ? hasher.Finish() : "";
}

bool IsSha256(std::string_view text) {
    // Capital digits are refused, so a hash has just one accepted spelling.
    return text.size() == 2 * SHA256_DIGEST_LENGTH && text.find_first_not_of(DIGITS) == std::string_view::npos;
}

}
