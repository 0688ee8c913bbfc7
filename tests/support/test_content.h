#pragma once

#include "engine/core/frame.h"
#include "engine/packages/backend/sha256.h"
#include "engine/packages/catalog.h"
#include "engine/packages/package_writer.h"
#include "engine/routine/task.h"
#include "engine/store/files.h"

#include <thread>

namespace Quorbel::Testing {

using Keyed = std::map<std::string, Ref<Object>>;

inline std::string ArchiveOf(const Keyed& objects) {
    return WritePackage({PackagePart::Save(objects)});
}

/// The same with a second entry named "documents/0/0" after the first, which a reader that took the first would
/// never notice.
inline std::string ArchiveWithTwinOf(const Keyed& objects) {
    std::string archive = WritePackage({PackagePart::Save(objects), PackagePart{.documents = {"a twin"}}});
    for (size_t at = 0; (at = archive.find("documents/1/0", at)) != std::string::npos; ++at)
        archive[at + 10] = '0';
    return archive;
}

/// A content server's folder, filled by a test.
class ContentFolder {
public:
    explicit ContentFolder(std::string path) : m_path(std::move(path)) {}

    /// Adds the label, or replaces its archive.
    CatalogEntry Publish(const std::string& label, const Keyed& objects) {
        std::string archive = ArchiveOf(objects);
        CatalogEntry entry{label, Sha256(archive), std::ssize(archive)};
        for (const auto& [key, object] : objects)
            entry.keys.push_back(key);
        std::erase_if(m_catalog.entries, [&](const CatalogEntry& other) { return other.label == label; });
        m_catalog.entries.push_back(entry);
        Files::Write(PathOf(entry.Path()), archive);
        Files::Write(PathOf(Catalog::FILE_NAME), m_catalog.Dump());
        return entry;
    }

    std::string PathOf(const std::string& name) const { return Files::Join(m_path, name); }

private:
    std::string m_path;
    Catalog m_catalog;
};

/// Runs frames until the task is done, and gives its result or throws its error.
template <class T>
T Finish(const Task<T>& task) {
    for (int frame = 0; frame < 20'000 && !task.IsDone(); frame++) {
        Engine::Step();
        if (!Engine::Settings().lockstep)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!task.IsDone())
        throw std::logic_error("the task never ends");
    return task.Result();
}

/// The message of the `Error` that `work` throws.
inline std::string ErrorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

}
