#include "engine/store/sqlite/settings_file.h"

#include "engine/core/late_library.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/store/files.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <memory>
#include <utility>

namespace Quorbel::SettingsFile {
namespace {

constexpr int BUSY_WAIT_MS = 250;

/// The functions of SQLite that the file uses, loaded when settings are first read or written, which a launch that
/// only shows the list of games does not do.
struct Sqlite {
    decltype(&sqlite3_bind_double) bind_double;
    decltype(&sqlite3_bind_int) bind_int;
    decltype(&sqlite3_bind_text64) bind_text64;
    decltype(&sqlite3_busy_timeout) busy_timeout;
    decltype(&sqlite3_close_v2) close_v2;
    decltype(&sqlite3_column_bytes) column_bytes;
    decltype(&sqlite3_column_double) column_double;
    decltype(&sqlite3_column_int64) column_int64;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_type) column_type;
    decltype(&sqlite3_errstr) errstr;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_open) open;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_step) step;
};

const Sqlite& Loaded() {
    // The file name is the one the build linked against.
    return LateLibrary::Once<Sqlite>(QUORBEL_LATE_LIBRARY, [](const LateLibrary& library, Sqlite& functions) {
        library.Find(functions.bind_double, "sqlite3_bind_double");
        library.Find(functions.bind_int, "sqlite3_bind_int");
        library.Find(functions.bind_text64, "sqlite3_bind_text64");
        library.Find(functions.busy_timeout, "sqlite3_busy_timeout");
        library.Find(functions.close_v2, "sqlite3_close_v2");
        library.Find(functions.column_bytes, "sqlite3_column_bytes");
        library.Find(functions.column_double, "sqlite3_column_double");
        library.Find(functions.column_int64, "sqlite3_column_int64");
        library.Find(functions.column_text, "sqlite3_column_text");
        library.Find(functions.column_type, "sqlite3_column_type");
        library.Find(functions.errstr, "sqlite3_errstr");
        library.Find(functions.finalize, "sqlite3_finalize");
        library.Find(functions.open, "sqlite3_open");
        library.Find(functions.prepare_v2, "sqlite3_prepare_v2");
        library.Find(functions.step, "sqlite3_step");
    });
}

struct Failure {
    int code;

    /// A plain error means that the file is a database, but not ours. A locked or unreadable file is not damaged.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
};

void Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw Failure{code & 0xff};
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        sqlite3_stmt* prepared = nullptr;
        Check(Loaded().prepare_v2(database, sql, -1, &prepared, nullptr));
        m_handle.reset(prepared);
    }

    bool Step() {
        const int code = Loaded().step(Handle());
        Check(code);
        return code == SQLITE_ROW;
    }

    Statement& Bind(int index, const StoredValue& value) {
        if (const auto* text = std::get_if<std::string>(&value))
            Check(Loaded().bind_text64(Handle(), index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        else if (const auto* integer = std::get_if<int>(&value))
            Check(Loaded().bind_int(Handle(), index, *integer));
        else
            Check(Loaded().bind_double(Handle(), index, std::get<float>(value)));
        return *this;
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(Loaded().column_text(Handle(), column));
        return text ? std::string(text, static_cast<size_t>(Loaded().column_bytes(Handle(), column))) : std::string();
    }

    StoredValue Value(int column) {
        switch (Loaded().column_type(Handle(), column)) {
        case SQLITE_INTEGER: {
            // A whole number beyond ours, written by another program, is no whole number here, and reads as another
            // type rather than as what is left of it.
            const sqlite3_int64 whole = Loaded().column_int64(Handle(), column);
            if (whole < INT_MIN || whole > INT_MAX)
                return static_cast<float>(whole);
            return static_cast<int>(whole);
        }
        case SQLITE_FLOAT:
            return static_cast<float>(Loaded().column_double(Handle(), column));
        case SQLITE_NULL: // How the database keeps a float that is not a number.
            return NAN;
        default:
            return Text(column);
        }
    }

private:
    sqlite3_stmt* Handle() { return m_handle.get(); }

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle{nullptr, Loaded().finalize};
};

class Database {
public:
    explicit Database(const std::string& path) {
        sqlite3* opened = nullptr;
        const int code = Loaded().open(Files::Absolute(path).c_str(), &opened);
        m_handle.reset(opened);
        Check(code);
        Loaded().busy_timeout(opened, BUSY_WAIT_MS);
        // The journal alone keeps a save whole through a kill; waiting for the disk as well would stall the frame.
        Run("PRAGMA synchronous = OFF");
        Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }

    Statement Prepare(const char* sql) { return {m_handle.get(), sql}; }
    void Run(const char* sql) { Prepare(sql).Step(); }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle{nullptr, Loaded().close_v2};
};

/// Set when a damaged file could not be set aside: the settings then live in memory for the rest of the run.
PerRun<bool> stuck;

void SetAside(const std::string& path) {
    // Whatever has the name, a file, a folder or a link, keeps it.
    const auto isFree = [](const std::string& name) {
        return Files::KindOf(name) == Files::Kind::None && Files::KindOf(name + "-journal") == Files::Kind::None;
    };
    std::string aside = path + ".damaged";
    for (int number = 2; !isFree(aside); ++number)
        aside = path + ".damaged" + std::to_string(number);
    if (!Files::Rename(path, aside)) {
        *stuck = true;
        return Log::Warning(Format("The settings file {} is damaged and can't be set aside; the settings are kept in "
                                   "memory only",
                                   path));
    }
    Files::Rename(path + "-journal", aside + "-journal");
    Log::Warning(Format("The settings file is damaged and was set aside as {}", aside));
}

/// Without SQLite the settings live in memory only, as with a file that can't be used; that is told once.
void ReportMissingLibrary(const std::string& path, const Error& error) {
    static PerRun<bool> told;
    if (!std::exchange(*told, true))
        Log::Warning(Format("The settings file {} can't be used: {}", path, error.what()));
}

void Report(const std::string& path, Failure failure) {
    if (failure.IsDamage())
        SetAside(path);
    else
        Log::Warning(Format("The settings file {} can't be used: {}", path, Loaded().errstr(failure.code)));
}

StoredValues ReadAll(const std::string& path) {
    Database database(path);
    if (Statement check = database.Prepare("PRAGMA quick_check(1)"); !check.Step() || check.Text(0) != "ok")
        throw Failure{SQLITE_CORRUPT};
    StoredValues values;
    for (Statement rows = database.Prepare("SELECT key, value FROM settings"); rows.Step();)
        values[rows.Text(0)] = rows.Value(1);
    return values;
}

void WriteAll(const std::string& path, const StoreChanges& changes) {
    Database database(path);
    database.Run("BEGIN IMMEDIATE");
    if (changes.cleared)
        database.Run("DELETE FROM settings");
    for (const auto& [key, value] : changes.keys) {
        if (value)
            database.Prepare("INSERT OR REPLACE INTO settings VALUES (?, ?)").Bind(1, key).Bind(2, *value).Step();
        else
            database.Prepare("DELETE FROM settings WHERE key = ?").Bind(1, key).Step();
    }
    database.Run("COMMIT");
}

}

void LoadFileLibrary() {
    Loaded();
}

StoredValues Load(const std::string& path) {
    try {
        if (Files::IsFile(path))
            return ReadAll(path);
    } catch (const Failure& failure) {
        Report(path, failure);
    } catch (const Error& error) {
        ReportMissingLibrary(path, error);
    }
    return {};
}

bool Apply(const std::string& path, const StoreChanges& changes) {
    if (*stuck)
        return false;
    Files::MakeFolder(Files::FolderOf(path));
    try {
        WriteAll(path, changes);
        return true;
    } catch (const Failure& failure) {
        Report(path, failure);
        return false;
    } catch (const Error& error) {
        ReportMissingLibrary(path, error);
        return false;
    }
}

}
