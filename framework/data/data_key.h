#pragma once

#include "engine/packages/packages.h"

#include <optional>
#include <string>

namespace Quorbel {

/// The content key of a game's data asset, made from the run settings, and how its load is logged and held.
///
///     LoadGameData<ColorData>(DataKey::ByResKey().LoggedAs("data address key : ").Released())
class DataKey {
public:
    /// Type, topic and index: "talking_shark_3".
    static DataKey ByIndex();
    /// Type, topic and the host's resource key.
    static DataKey ByResKey();
    /// Type and topic.
    static DataKey ByTopic();
    /// The type and a fixed last part: "puzzle_9pieces".
    static DataKey ByType(const std::string& lastPart);
    /// A fixed beginning, with its separator, and the topic: `Prefixed("taco_")`.
    static DataKey Prefixed(const std::string& prefix);
    static DataKey Fixed(std::string key);

    /// What goes before the key in the log, in place of "Data Key: ".
    DataKey LoggedAs(std::string prefix) const;
    DataKey Unlogged() const;
    /// The game's `gameDataHandle` is left alone: the asset lives only as long as the game refers to it.
    DataKey Released() const;

    const std::string& Text() const { return m_text; }
    bool IsKept() const { return m_kept; }
    void WriteToLog() const;

private:
    explicit DataKey(std::string text) : m_text(std::move(text)) {}

    std::string m_text;
    std::optional<std::string> m_logPrefix = "Data Key: ";
    bool m_kept = true;
};

/// Logs the key and loads its asset, for a loader that is not the game component itself.
template <class T>
Task<Ref<T>> LoadDataAsset(const DataKey& key) {
    key.WriteToLog();
    return Packages::Load<T>(key.Text());
}

}
