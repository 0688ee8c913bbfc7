#include "content/builder/code_digests.h"

#include "content/kit/pack.h"
#include "engine/core/log.h"
#include "engine/packages/backend/sha256.h"
#include "engine/store/files.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Quorbel::Builder {
namespace {

/// Each library by its path, size and time, which a new version of it changes. The program itself is left out: its
/// code is in the objects.
std::string LoadedLibraries() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
    std::set<std::string> paths;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (size_t slash = line.find('/'); slash != std::string::npos)
            paths.insert(line.substr(slash));
    }
    std::string text;
    for (const std::string& path : paths) {
        if (path == self.string())
            continue;
        auto size = std::filesystem::file_size(path, error);
        auto time = std::filesystem::last_write_time(path, error).time_since_epoch().count();
        text += Format("{} {} {}\n", path, error ? 0 : size, error ? 0 : time);
    }
    return text;
}

std::string TableKey() {
    try {
        return Kit::Pack::TableKey();
    } catch (const Error&) {
        return "";
    }
}

}

CodeDigests::CodeDigests(const std::string& listPath, std::filesystem::file_time_type programTime) {
    std::optional<std::string> list = Files::Read(listPath);
    if (!list)
        throw Error(Format("{} can't be read", listPath));

    std::map<std::string, std::string> objects; // the digests of each family's objects, one after another
    std::istringstream lines(*list);
    for (std::string family, path; lines >> family >> path;) {
        std::string digest = Sha256OfFile(path);
        std::error_code error;
        if (digest.empty())
            throw Error(Format("{} can't be read", path));
        if (std::filesystem::last_write_time(path, error) > programTime)
            throw Error(Format("{} is newer than the program, which has to be linked again", path));
        objects[family] += digest;
        m_familyOfObject.emplace_back(family, path);
    }

    const std::string around = Sha256(LoadedLibraries() + TableKey());
    m_shared = Sha256(objects["-"] + around);
    std::string all = m_shared;
    for (const auto& [family, digests] : objects) {
        if (family != "-") {
            m_families[family] = Sha256(m_shared + Sha256(digests));
            all += family + Sha256(digests);
        }
    }
    m_all = Sha256(all);
}

std::string CodeDigests::Of(std::string_view recipeFile) const {
    const std::string object = Format("/{}.o", recipeFile);
    for (const auto& [family, path] : m_familyOfObject) {
        if (path.ends_with(object))
            return family == "-" ? m_shared : m_families.at(family);
    }
    return m_all;
}

}
