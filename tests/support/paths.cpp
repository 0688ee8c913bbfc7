/*
 * Gives tests the build and source paths fixed at compile time, the build's table key, and
 * temporary folders.
 */
#include "tests/support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Quorbel::Testing {

std::string BuildDir() {
    return QUORBEL_BUILD_DIR;
}
std::string SourceDir() {
    return QUORBEL_SOURCE_DIR;
}

std::string BuildTableKey() {
    std::ifstream file(BuildDir() + "/table.key");
    std::string key;
    std::getline(file, key);
    return key;
}

TempDir::TempDir() : m_path(std::filesystem::temp_directory_path() / "quorbel-XXXXXX") {
    // mkdtemp replaces the X's in place, so m_path then holds the real name.
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("can't make " + m_path);
}

TempDir::~TempDir() {
    // Keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}
