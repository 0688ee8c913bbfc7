#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Quorbel {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// What happened to the store since its last save.
struct StoreChanges {
    bool cleared = false;
    /// No value: the key was deleted.
    std::map<std::string, std::optional<StoredValue>, std::less<>> keys;
};

/// The store on disk. The file is open only during a call, so several processes can share it. Neither call throws: a
/// file that can't be used, or the missing library of the files, is told in a warning.
namespace SettingsFile {

/// Every value; none when there is no file. A damaged file is set aside.
StoredValues Load(const std::string& path);
/// Applies all the changes or, giving false, none.
bool Apply(const std::string& path, const StoreChanges& changes);
/// Loads the library of the files now, where it is not loaded yet, so that the first read or write waits for none.
/// Throws Error, in plain words, when it can't; the first use then tells it.
void LoadFileLibrary();

}

}
