/*
 * Keeps the saved values in memory and collects the changes to be written. The first read or
 * change loads the file through `Loaded`; after that, reads look in `values`, and changes go both
 * there and into `unsaved`, which `Store::Save` hands to `SettingsFile::Apply`. Typed reads meet
 * in `Find`. Frame hooks save on pause and on unload.
 */
#include "engine/store/store.h"

#include "engine/core/background.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/settings.h"
#include "engine/store/files.h"
#include "engine/store/sqlite/settings_file.h"
#include "engine/store/store_within.h"

#include <memory>
#include <set>

namespace Quorbel {
namespace {

struct State {
    bool loaded = false;
    std::string path;
    StoredValues values;
    StoreChanges unsaved;
    /// The keys whose value has been told to be unusable.
    std::set<std::string, std::less<>> told;
};

PerRun<State> state;

State& Loaded() {
    if (!state->loaded) {
        // Set before the load, so that a file that fails is not tried again at each read.
        state->loaded = true;
        if (const std::string& folder = Engine::Settings().dataDir; !folder.empty()) {
            state->path = Files::Join(folder, "settings.db");
            state->values = SettingsFile::Load(state->path);
        }
    }
    return *state;
}

// Indexed by the `index()` of a `StoredValue`, so the order must be that of the variant's types.
constexpr const char* TYPE_NAMES[] = {"whole number", "number", "text"};

/// Once for each key in a run, however often it is read.
void TellUnusable(std::string_view key, std::string_view why) {
    if (state->told.insert(std::string(key)).second)
        Log::Warning("The saved \"{}\" {}, and reads as its default", key, why);
}

// Null for a missing key, without a word, and for a value of another type, after a warning. The
// pointer leads into `values`, so use it before the key is changed or deleted.
template <class T>
const T* Find(std::string_view key) {
    const StoredValues& values = Loaded().values;
    const auto found = values.find(key);
    if (found == values.end())
        return nullptr;
    if (const T* value = std::get_if<T>(&found->second))
        return value;
    TellUnusable(key, Format("is a {} where a {} belongs", TYPE_NAMES[found->second.index()],
                             TYPE_NAMES[StoredValue(T()).index()]));
    return nullptr;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = Find<T>(key);
    return value ? *value : fallback;
}

void Set(std::string_view key, const StoredValue& value) {
    const auto [place, isNew] = Loaded().values.try_emplace(std::string(key), value);
    // An equal value leaves nothing to save. The type counts too: a whole number 1 set over a
    // float 1 is a change.
    if (!isNew && place->second == value)
        return;
    place->second = value;
    state->unsaved.keys[place->first] = value;
}

// A killed run leaves its half-written files behind.
const FrameHook removeLeftovers(Phase::Startup, [] {
    if (const std::string& folder = Engine::Settings().dataDir; !folder.empty()) {
        const auto removed = std::make_shared<int>();
        Background::Run([folder, removed] { *removed = Files::RemoveLeftoverDrafts(folder); },
                        [removed] {
                            if (*removed > 0)
                                Log::Info("{} files that a killed run had left half written were removed", *removed);
                        });
    }
});

const FrameHook saveOnPause(Phase::Pause, [] { Store::Save(); });
const FrameHook saveOnUnload(Phase::Unload, [] { Store::Save(); });

}

int Store::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

int SavedIntWithin(std::string_view key, int fallback, int lowest, int highest) {
    const int* value = Find<int>(key);
    if (!value)
        return fallback;
    // Both ends are inside: with 0 to 5, a saved 5 is returned and a saved 6 gives the fallback.
    // The saved value itself stays as it is.
    if (*value >= lowest && *value <= highest)
        return *value;
    TellUnusable(key, Format("holds {}, outside {} to {}", *value, lowest, highest));
    return fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Store::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Store::HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

void Store::DeleteKey(std::string_view key) {
    // Deleting a key that isn't there records nothing and so causes no write.
    if (Loaded().values.erase(std::string(key)) > 0)
        state->unsaved.keys[std::string(key)] = std::nullopt;
}

void Store::DeleteAll() {
    Loaded().values.clear();
    // Drops the changes collected so far, since the clearing covers them. Keys set later are added
    // beside `cleared`.
    state->unsaved = {.cleared = true, .keys = {}};
}

bool Store::Save() {
    const bool changed = state->unsaved.cleared || !state->unsaved.keys.empty();
    // Without a data folder the path is empty: the changes then count as saved and live on in
    // `values` alone.
    if (changed && !state->path.empty() && !SettingsFile::Apply(state->path, state->unsaved)) {
        // The file may have been set aside, so the next try writes all that is known.
        for (const auto& [key, value] : state->values)
            state->unsaved.keys[key] = value;
        // Deleted keys are not in `values`, so the loop above leaves their entries as deletions
        // for the next try.
        return false;
    }
    state->unsaved = {};
    return true;
}

}
