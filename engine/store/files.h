#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Files and folders. Nothing here throws; bytes travel in `std::string`. Safe on any thread.
namespace Quorbel::Files {

/// `folder` and `name` with one separator between them.
std::string Join(std::string_view folder, std::string_view name);
/// What follows the last separator.
std::string NameOf(std::string_view path);
/// What precedes the last separator; empty when there is none.
std::string FolderOf(std::string_view path);
std::string Absolute(const std::string& path);

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);

enum class Kind {
    None,   ///< nothing is there
    File,   ///< a regular file
    Folder, ///< a folder
    Other,  ///< a link, a device, a pipe or a socket
};
/// What is at the path itself: a link is not followed.
Kind KindOf(const std::string& path);
std::optional<int64_t> SizeOf(const std::string& path);
/// The names in a folder, sorted.
std::vector<std::string> NamesIn(const std::string& folder);

/// The whole of a regular file; none when it can't be read or holds more than `maxBytes`.
std::optional<std::string> Read(const std::string& path, int64_t maxBytes = int64_t{1} << 30);
/// Whole or nothing: after a failure or a kill the path holds what it held before. Makes missing folders.
bool Write(const std::string& path, std::string_view bytes);

/// Makes the folder and its parents; true when it exists afterwards.
bool MakeFolder(const std::string& folder);
/// Replaces `to` in one step.
bool Rename(const std::string& from, const std::string& to);
/// Removes a file or an empty folder; true when it is gone afterwards.
bool Remove(const std::string& path);
/// Removes a folder with all it holds.
bool RemoveAll(const std::string& folder);

/// A file written in pieces beside its place, and moved there by `Commit`. Without that it leaves nothing behind,
/// unless the process is killed: see `RemoveLeftoverDrafts`.
class Draft {
public:
    explicit Draft(std::string path);
    ~Draft();
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    bool Append(std::string_view bytes);
    /// False when this or any earlier step failed.
    bool Commit();

private:
    friend int RemoveLeftoverDrafts(const std::string& folder);
    static constexpr std::string_view SUFFIX = ".part-XXXXXX";

    void Discard();

    std::string m_path;
    std::string m_draftPath;
    int m_file = -1;
};

/// Removes the drafts that killed processes have left in the folder and the folders below it, and gives their number.
/// A draft that is still being written is left alone, in this process or another.
int RemoveLeftoverDrafts(const std::string& folder);

}
