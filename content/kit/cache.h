#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbel::Kit {

/// The bytes that `make` gave for this key before, from the disk; failing that, calls `make` and keeps its result.
///
/// `kind` is a plain folder name such as "sounds". `key` is any text, and must hold everything that the bytes depend
/// on. The cache lies in $QUORBEL_KIT_CACHE, else in build/kit-cache. Threads and processes may share it: an entry
/// appears whole or not at all, a damaged one is made again, and a cache that can't be written only costs time.
std::vector<std::uint8_t> Cached(std::string_view kind, std::string_view key,
                                 const std::function<std::vector<std::uint8_t>()>& make);

}
