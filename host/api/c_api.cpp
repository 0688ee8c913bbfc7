/*
 * Wraps a Library in a plain C interface. quorbel_start turns the C settings into LibrarySettings
 * and builds a run that owns the library and a copy of the host's callbacks. The host then calls
 * quorbel_run_frame until it returns false, and quorbel_stop deletes the run. Library events come
 * back through Tell, which puts the run and the host's context before the event's own arguments.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "host/api/default_places.h"
#include "host/library.h"

#include <quorbel.h>

using namespace Quorbel;

namespace {

std::string s_startFailure;

// Null and empty both count as not given. The fallback is computed before the call, even when the
// text makes it unneeded.
std::string TextOr(const char* text, std::string fallback = {}) {
    return text && *text ? text : fallback;
}

LibrarySettings SettingsFrom(const quorbel_settings& given) {
    LibrarySettings settings;
    EngineSettings& engine = settings.engine;
    // A separate flag, so that 0 can be asked for as a seed.
    if (given.use_seed)
        engine.seed = given.seed;
    // The size is taken as a pair: 800 by 0 leaves both of the engine's own values in place.
    if (given.width > 0 && given.height > 0) {
        engine.width = given.width;
        engine.height = given.height;
    }
    engine.headless = given.headless;
    // `fast` has an effect only without a window.
    engine.lockstep = given.headless && given.fast;
    engine.verbose = given.verbose;
    engine.dataDir = TextOr(given.data_dir, DefaultPlaces::DataFolder());
    engine.contentUrl = TextOr(given.content_url, DefaultPlaces::ContentUrl());
    engine.builtinPath = TextOr(given.builtin_package, DefaultPlaces::BuiltinPackage());
    engine.language = TextOr(given.language);
    engine.tableKey = TextOr(given.table_key, DefaultPlaces::TableKey());
    settings.host = {
        .testContentUrl = TextOr(given.test_content_url),
        .logUrl = TextOr(given.log_url),
        .testLogUrl = TextOr(given.test_log_url),
        .playlistUrl = TextOr(given.playlist_url),
        .packageName = TextOr(given.package_name),
        .googleAppId = TextOr(given.google_app_id),
        .googleCmsId = TextOr(given.google_cms_id),
        .amazonAppId = TextOr(given.amazon_app_id),
        .amazonCmsId = TextOr(given.amazon_cms_id),
    };
    return settings;
}

}

struct quorbel {
    // The callbacks capture this pointer, so a run must stay at the address where it was built.
    quorbel(const quorbel_settings& settings, const quorbel_host& host)
        : host(host), keepWindow(settings.keep_window), library(SettingsFrom(settings), Callbacks()) {
        // `this->host` is the run's own copy. The parameter of the same name refers to the
        // caller's struct, which may be gone when the request comes.
        if (host.close_requested)
            library.onCloseRequest = [this] { Tell(this->host.close_requested); };
        // The window is made while the rest starts.
        const bool opensWindow = !settings.headless && !Display::HasWindow();
        if (!settings.headless)
            Display::OpenWindow("Quorbel");
        try {
            if (settings.developer_launcher)
                library.OpenLauncher();
            else
                library.OpenEntryScene();
        } catch (...) {
            // A window that was already there, such as one kept from an earlier run, stays open
            // when the start fails.
            if (opensWindow)
                Display::Close();
            throw;
        }
    }

    // With popup_status set, Tell(host.popup_status, 1) becomes popup_status(this, host.context,
    // 1); a null callback is skipped. A callback can come before quorbel_start has returned the
    // run.
    void Tell(auto callback, auto... arguments) {
        if (callback)
            callback(this, host.context, arguments...);
    }

    // The error text points into the library's string, so a host that needs it after the call must
    // copy it.
    HostCallbacks Callbacks() {
        return {
            .startedZentro = [this] { Tell(host.started); },
            .notifyZentroDownloadStatus = [this](bool needNextButton) { Tell(host.game_loaded, needNextButton); },
            .notifyZentroPopupStatus = [this](int status) { Tell(host.popup_status, status); },
            .clickedReplayAction = [this](int action) { Tell(host.replay_clicked, action); },
            .occurredErrorGame = [this](const std::string& message,
                                        int code) { Tell(host.error, message.c_str(), code); },
        };
    }

    // Declared before `library`, so it is ready when the library starts and still there while the
    // library is destroyed.
    quorbel_host host;
    bool keepWindow;
    Library library;
};

// Nothing may be thrown into C, hence the guards.

quorbel* quorbel_start(const quorbel_settings* settings, const quorbel_host* host) {
    // Null settings or a null host are replaced by zeroed structs, which select the defaults and
    // no callbacks.
    try {
        return new quorbel(settings ? *settings : quorbel_settings{}, host ? *host : quorbel_host{});
    } catch (const std::exception& failure) {
        s_startFailure = failure.what();
        return nullptr;
    }
}

const char* quorbel_start_failure() {
    // Points into a shared string that the next failed start overwrites. A successful start does
    // not clear it.
    return s_startFailure.c_str();
}

void quorbel_send(quorbel* run, const char* object, const char* operation, const char* argument) {
    Guard([&] { run->library.Send(TextOr(object), TextOr(operation), TextOr(argument)); });
}

void quorbel_pause(quorbel* run) {
    Guard([&] { run->library.Pause(); });
}

void quorbel_resume(quorbel* run) {
    Guard([&] { run->library.Resume(); });
}

void quorbel_close(quorbel* run) {
    Guard([&] { run->library.Close(); });
}

bool quorbel_run_frame(quorbel* run) {
    Guard([&] { Engine::Settings().lockstep ? run->library.Step() : run->library.Turn(); });
    return !run->library.HasUnloaded();
}

void quorbel_stop(quorbel* run) {
    if (!run)
        return;
    // Copied out first, because the delete frees the run. The window closes after the library is
    // gone.
    const bool keepWindow = run->keepWindow;
    delete run;
    if (!keepWindow)
        Display::Close();
}
