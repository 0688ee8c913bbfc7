#pragma once

#include <string>
#include <string_view>

namespace Quorbel {

/// Small saved state: integers, floats and texts by key, in "settings.db" of the data folder (in memory only when
/// there is no data folder).
///
/// A key holds one value of one type; asking for another type gives the default. Changes are visible at once and
/// reach the disk together at `Save`, on pause and when the engine unloads, so a kill leaves the old or the new values.
/// A damaged file is renamed to the first of "settings.db.damaged", ".damaged2" ... that nothing has, and play goes on
/// with defaults; when even that fails, it says so once, and the settings live in memory for the rest of the run.
class Store {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the changes. When that fails it logs a warning, gives false and keeps them for the next try.
    static bool Save();
};

}
