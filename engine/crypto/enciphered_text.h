#pragma once

#include "engine/packages/text_asset.h"

#include <string>

namespace Quorbel {

/// Texts that content stores enciphered (see engine/crypto/cipher.h) with the key material of the settings,
/// `EngineSettings::tableKey`, such as the party's item tables. The key is never logged.
class EncipheredText {
public:
    /// The deciphered UTF-8 text of `asset`, for which `what` names it in the log. Empty, after one log line, when it
    /// can't be had: without key material (said once a run), or for a wrong key or a cut or altered text.
    static std::string Read(const TextAsset& asset, std::string_view what);
};

}
