#pragma once

#include <string>

namespace Quorbel::Testing {

/// Where the programs, content/ and builtin.zip were built.
std::string BuildDir();
/// The key material that the build enciphered its tables with.
std::string BuildTableKey();
std::string SourceDir();

/// A new empty folder that goes with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

}
