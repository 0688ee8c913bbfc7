#pragma once

#include "tests/support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>

namespace Quorbel::Testing {

/// While it lasts, the kit keeps what it makes in an empty folder of the test's own.
class OwnKitCache {
public:
    OwnKitCache() {
        if (const char* cache = std::getenv("QUORBEL_KIT_CACHE"))
            m_before = cache;
        setenv("QUORBEL_KIT_CACHE", m_folder.Path().c_str(), 1);
    }
    ~OwnKitCache() {
        if (m_before)
            setenv("QUORBEL_KIT_CACHE", m_before->c_str(), 1);
        else
            unsetenv("QUORBEL_KIT_CACHE");
    }
    OwnKitCache(const OwnKitCache&) = delete;

    std::string operator/(const std::string& name) const { return m_folder / name; }
    /// The entries kept of that kind.
    long Count(const std::string& kind) const {
        std::error_code error;
        return std::distance(std::filesystem::directory_iterator(m_folder / kind, error), {});
    }

private:
    TempDir m_folder;
    std::optional<std::string> m_before;
};

}
