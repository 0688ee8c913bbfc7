#include "content/builder/code_digests.h"

#include "content/kit/cache.h"
#include "content/kit/pack.h"
#include "engine/core/log.h"
#include "engine/packages/backend/sha256.h"
#include "engine/store/files.h"

#include <filesystem>
#include <sstream>

namespace Quorbel::Builder {
namespace {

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

    const std::string around = Sha256(Kit::LibrariesInUse() + TableKey());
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
