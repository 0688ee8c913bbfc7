#pragma once

#include <string>
#include <string_view>

namespace Quorbel {

/// The SHA-256 of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

/// The same for a file, which is read a piece at a time. Empty when it can't be read.
std::string Sha256OfFile(const std::string& path);

/// Whether `text` has the form of such a hash, and so is safe in a file name or an address.
bool IsSha256(std::string_view text);

}
