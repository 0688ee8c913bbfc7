/*
 * Supplies the paths used when the host gives none. The content, the built-in package and the
 * table key are all found from ShippedFolder, and the data folder from the user's environment.
 */
#include "host/api/default_places.h"

#include "engine/net/net.h"
#include "engine/store/files.h"

#include <cctype>
#include <cstdlib>
#include <dlfcn.h>

namespace Quorbel::DefaultPlaces {
namespace {

constexpr const char* BUILTIN_NAME = "builtin.zip";
constexpr const char* TABLE_KEY_NAME = "table.key";
constexpr std::int64_t MAX_TABLE_KEY = 1024;

/// The folder that holds the built-in package and "content/".
std::string ShippedFolder() {
    Dl_info library = {};
    // Asking for the address of a function in this library yields the file it was loaded from,
    // whatever program loaded it.
    dladdr(reinterpret_cast<void*>(&ShippedFolder), &library);
    const std::string beside = Files::FolderOf(Files::Absolute(library.dli_fname ? library.dli_fname : ""));
    // The package lies next to the library only in a build tree; otherwise the relative path set
    // at build time leads to it.
    const bool inBuildTree = Files::IsFile(Files::Join(beside, BUILTIN_NAME));
    return inBuildTree ? beside : Files::Join(beside, QUORBEL_DATA_FROM_LIBDIR);
}

}

std::string ContentUrl() {
    return Net::FileUrl(Files::Join(ShippedFolder(), "content"));
}

std::string BuiltinPackage() {
    return Files::Join(ShippedFolder(), BUILTIN_NAME);
}

std::string TableKey() {
    std::string key = Files::Read(Files::Join(ShippedFolder(), TABLE_KEY_NAME), MAX_TABLE_KEY).value_or("");
    // Drops a final newline, so "abc\n" gives "abc". The cast is needed because isspace is
    // undefined for negative characters.
    while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back())))
        key.pop_back();
    return key;
}

std::string DataFolder() {
    // A relative XDG_DATA_HOME is ignored and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return Files::Join(data, "quorbel");
    if (const char* home = std::getenv("HOME"); home && *home)
        return Files::Join(home, ".local/share/quorbel");
    return {};
}

}
