#include "engine/store/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Quorbel::Files {

namespace fs = std::filesystem;

std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/') && !name.starts_with('/'))
        path += '/';
    return path.append(name);
}

std::string NameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string FolderOf(std::string_view path) {
    const size_t last = path.rfind('/');
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, std::max<size_t>(last, 1)));
}

std::string Absolute(const std::string& path) {
    std::error_code error;
    return fs::absolute(path, error).lexically_normal().string();
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<int64_t> SizeOf(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(static_cast<int64_t>(size));
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> Read(const std::string& path, int64_t maxBytes) {
    const std::optional<int64_t> size = SizeOf(path);
    if (!size || *size > maxBytes)
        return std::nullopt;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(*size), '\0');
    size_t filled = 0;
    ssize_t count = 0;
    while (filled < bytes.size()) {
        count = read(file, bytes.data() + filled, bytes.size() - filled);
        if (count > 0)
            filled += static_cast<size_t>(count);
        else if (count == 0 || errno != EINTR)
            break;
    }
    close(file);
    bytes.resize(filled);
    return count < 0 ? std::nullopt : std::optional(std::move(bytes));
}

bool Write(const std::string& path, std::string_view bytes) {
    Draft draft(path);
    return draft.Append(bytes) && draft.Commit();
}

bool MakeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return IsFolder(folder);
}

bool Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool Remove(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    return !error;
}

bool RemoveAll(const std::string& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    return !error;
}

Draft::Draft(std::string path) : m_path(std::move(path)), m_draftPath(m_path + ".part-XXXXXX") {
    if (const std::string folder = FolderOf(m_path); !folder.empty())
        MakeFolder(folder);
    m_file = mkostemp(m_draftPath.data(), O_CLOEXEC);
    // A web server run by another user must be able to read built content.
    if (m_file >= 0)
        fchmod(m_file, 0644);
}

Draft::~Draft() {
    Discard();
}

bool Draft::Append(std::string_view bytes) {
    while (m_file >= 0 && !bytes.empty()) {
        const ssize_t count = write(m_file, bytes.data(), bytes.size());
        if (count > 0)
            bytes.remove_prefix(static_cast<size_t>(count));
        else if (errno != EINTR)
            Discard();
    }
    return m_file >= 0;
}

bool Draft::Commit() {
    if (m_file < 0 || fdatasync(m_file) != 0 || !Rename(m_draftPath, m_path)) {
        Discard();
        return false;
    }
    close(m_file);
    m_file = -1;
    return true;
}

void Draft::Discard() {
    if (m_file < 0)
        return;
    close(m_file);
    m_file = -1;
    unlink(m_draftPath.c_str());
}

}
