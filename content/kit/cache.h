#pragma once

#include <chrono>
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
/// appears whole or not at all, a damaged one is made again, and a cache that can't be written only costs time. An
/// entry's time is when it was last given out, so that `Prune` knows which have gone unused longest.
std::vector<std::uint8_t> Cached(std::string_view kind, std::string_view key,
                                 const std::function<std::vector<std::uint8_t>()>& make);

/// Removes the entries of `kind` that went unused longest, until they hold `bytes` at most, sparing those used within
/// `spared` of now, which a build running beside this one may be about to read again. Another process may prune the
/// same kind at once, and one that reads an entry as it goes only makes it again.
void Prune(std::string_view kind, std::uintmax_t bytes, std::chrono::seconds spared = std::chrono::hours(1));

/// The libraries that the program stands on, as text: each that it has loaded by path, size and time, and, for those
/// that it loads later, on first use, the system's record of its installed packages and the loader's cache and path.
std::string LibrariesInUse();

/// A digest of the code that is running and the libraries that it stands on, for the caches whose bytes hang on what
/// the code does with their input and not on that input alone (a film is the engine's drawing of its stage): the one
/// that the program gave with `SetCodeDigest`, else its own file by its path, size and time, with `LibrariesInUse` as
/// they were when it was first asked for. Not the libraries loaded when it is asked, which depend on what the process
/// did before: the records of the packages stand for those loaded later.
std::string CodeDigest();

/// What the program's objects and its libraries come to, so that `CodeDigest` gives that.
void SetCodeDigest(std::string digest);

}
