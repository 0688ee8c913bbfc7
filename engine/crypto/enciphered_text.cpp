/*
 * Turns an enciphered asset into text, or into an empty string when that fails. Read gets the key
 * through TheKey, deciphers the bytes and then checks with IsUtf8 that the outcome looks like
 * text. The key, or the lack of one, stays in derived, so later reads skip the derivation.
 */
#include "engine/crypto/enciphered_text.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/crypto/cipher.h"

#include <optional>

namespace Quorbel {
namespace {

/// Derived once a run, when first needed.
struct Derived {
    bool tried = false;
    std::optional<Cipher::Key> key;
};

PerRun<Derived> derived;

const std::optional<Cipher::Key>& TheKey() {
    // Marked as tried before the work, so a missing or malformed key is also settled by the first
    // call and logged once.
    if (std::exchange(derived->tried, true))
        return derived->key;
    const std::string& material = Engine::Settings().tableKey;
    if (material.empty())
        Log::Warning("[Cipher] No key for the enciphered tables is set, so they read as empty");
    else if (!(derived->key = Cipher::Derive(material)))
        Log::Error("[Cipher] The key for the enciphered tables is not three runs of 32, 32 and 16 hexadecimal digits "
                   "joined by ':', so the tables read as empty");
    return derived->key;
}

/// Whether the bytes are well-formed UTF-8: what a wrong key or an altered block leaves seldom is.
bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = std::uint8_t(text[at]);
        // The lead byte's top bits tell how many bytes follow: 0xC3 >> 5 is 6, so one. -1 marks a
        // byte that can't start a character.
        const int more = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        // Control characters below 0x20 are refused too, though UTF-8 allows them, except tab,
        // line feed and carriage return.
        if (more < 0 || (lead < 0x80 && lead != '\t' && lead != '\n' && lead != '\r' && lead < 0x20))
            return false;
        // A character cut off by the end of the text fails here, before the loop below would read
        // past it.
        if (at + std::size_t(more) >= text.size())
            return false;
        for (int next = 1; next <= more; ++next) {
            if ((std::uint8_t(text[at + std::size_t(next)]) >> 6) != 2)
                return false;
        }
        at += std::size_t(more) + 1;
    }
    return true;
}

}

std::string EncipheredText::Read(const TextAsset& asset, std::string_view what) {
    const std::optional<Cipher::Key>& key = TheKey();
    if (!key)
        return {};
    const std::optional<std::vector<std::uint8_t>> plain = Cipher::Decipher(asset.bytes.Bytes(), *key);
    // Only a view into plain, so the text has to be copied into a string before plain goes.
    const std::string_view text =
        plain ? std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()) : std::string_view();
    // A wrong key can by chance leave valid padding, so the text is checked as well. An empty text
    // passes.
    if (!plain || !IsUtf8(text)) {
        Log::Error("[Cipher] {} ({} bytes) does not decipher with the key that is set: it is cut or altered, or was "
                   "enciphered with another key",
                   what, asset.bytes.Size());
        return {};
    }
    return std::string(text);
}

}
