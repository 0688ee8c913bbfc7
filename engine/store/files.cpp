/*
 * Wraps the file system so that failures come back as false, none or an empty result, with
 * std::filesystem reporting through error codes. Write goes through a Draft, which locks a
 * temporary file beside the target, fills it, syncs it and renames it over the target.
 * RemoveLeftoverDrafts finds such files by name and tries the same lock to tell abandoned ones
 * from those still being written.
 */
#include "engine/store/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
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
    // Without a separator rfind gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string FolderOf(std::string_view path) {
    const size_t last = path.rfind('/');
    // At least one character is kept, so the folder of "/a" is "/" and not empty.
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, std::max<size_t>(last, 1)));
}

std::string Absolute(const std::string& path) {
    std::error_code error;
    // Dots are resolved in the text alone: links are not followed, and the path need not exist.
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

Kind KindOf(const std::string& path) {
    std::error_code error;
    switch (fs::symlink_status(path, error).type()) {
    case fs::file_type::not_found:
    case fs::file_type::none:
        return Kind::None;
    case fs::file_type::regular:
        return Kind::File;
    case fs::file_type::directory:
        return Kind::Folder;
    default:
        return Kind::Other;
    }
}

std::optional<int64_t> SizeOf(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(static_cast<int64_t>(size));
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the walk, and the names found up to then are returned.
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
    // The size measured above bounds the result: a file that grows meanwhile is cut there, one
    // that shrinks gives fewer bytes.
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
    // Only a failed last read gives none. An empty file skips the loop, leaves the count at 0 and
    // gives an empty string.
    return count < 0 ? std::nullopt : std::optional(std::move(bytes));
}

bool Write(const std::string& path, std::string_view bytes) {
    Draft draft(path);
    return draft.Append(bytes) && draft.Commit();
}

bool MakeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Asked afresh, because create_directories also returns false for a folder that already
    // exists.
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
    // A missing file is no error to fs::remove, so removing it counts as success.
    return !error;
}

bool RemoveAll(const std::string& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    return !error;
}

namespace {

/// How deep below the data folder anything is written.
constexpr int DRAFT_DEPTH = 4;
/// Between making a draft and locking it, another process could take it for a leftover.
constexpr auto DRAFT_LOCK_MOMENT = std::chrono::seconds(2);

// The stem is what precedes the first X. For "a.part-x1Y2z3" the last 12 characters must be
// ".part-" and six letters or digits, with at least one character before them.
bool IsDraftName(std::string_view name, std::string_view suffix) {
    const std::string_view stem = suffix.substr(0, suffix.find('X'));
    if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size(), stem.size()) != stem)
        return false;
    return std::ranges::all_of(name.substr(name.size() - suffix.size() + stem.size()),
                               [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
}

/// Whether nobody holds the draft's lock, which its writer keeps for as long as it lives.
bool IsAbandoned(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0)
        return false;
    // The attempt doesn't wait, and fails while a writer holds the lock, even one in this process,
    // since flock belongs to each separate opening. Closing the file gives the lock up again.
    const bool free = flock(file, LOCK_EX | LOCK_NB) == 0;
    close(file);
    return free;
}

}

Draft::Draft(std::string path) : m_path(std::move(path)), m_draftPath(m_path + std::string(SUFFIX)) {
    if (const std::string folder = FolderOf(m_path); !folder.empty())
        MakeFolder(folder);
    // Replaces the X letters inside m_draftPath, which from then on names the real file. On
    // failure m_file stays negative, and Append and Commit return false.
    m_file = mkostemp(m_draftPath.data(), O_CLOEXEC);
    if (m_file >= 0) {
        flock(m_file, LOCK_EX);
        // A web server run by another user must be able to read built content.
        fchmod(m_file, 0644);
    }
}

int RemoveLeftoverDrafts(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    const auto lockMoment = fs::file_time_type::clock::now() - DRAFT_LOCK_MOMENT;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        // Entries at this depth are still examined, but folders among them are not entered.
        if (entry.depth() >= DRAFT_DEPTH)
            entry.disable_recursion_pending();
        // Kept apart from the walk's own error, so one unreadable entry doesn't end the search.
        std::error_code unreadable;
        if (!entry->is_regular_file(unreadable) || entry->is_symlink(unreadable) ||
            !IsDraftName(entry->path().filename().native(), Draft::SUFFIX) ||
            entry->last_write_time(unreadable) > lockMoment || !IsAbandoned(entry->path()))
            continue;
        removed += fs::remove(entry->path(), unreadable) ? 1 : 0;
    }
    return removed;
}

Draft::~Draft() {
    Discard();
}

// Loops because write may take only part of the bytes. A failure discards the draft, so each later
// Append and the Commit return false as well.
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
    // The data is synced before the rename, so the final name doesn't come to stand for content
    // that has not reached the disk.
    if (m_file < 0 || fdatasync(m_file) != 0 || !Rename(m_draftPath, m_path)) {
        Discard();
        return false;
    }
    close(m_file);
    // Marks the draft as finished, so the destructor has nothing to discard.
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
