#pragma once

#include "engine/core/settings.h"
#include "host/bridge/host_callbacks.h"
#include "host/game_listing.h"
#include "host/host_settings.h"
#include "host/run_settings.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Quorbel {

struct LibrarySettings {
    EngineSettings engine;
    HostSettings host;
};

/// One run of the library, from the engine's start to its unloading. There can be one at a time; the next starts fresh.
///
///     Library library(settings, callbacks);
///     library.Launch(LaunchRequestFor("FLIPCARD", "NUVADEL", "DEFAULT"));
///     while (library.Step()) {}
class Library {
public:
    /// The object of the entry scene that takes the host's messages.
    static constexpr const char* HOST_OBJECT = "SDKManager";

    /// Starts the engine with no scene: one of the five ways in follows. Throws `Error` when it can't start.
    explicit Library(LibrarySettings settings, HostCallbacks callbacks = {});
    /// Unloads the engine if it has not unloaded itself. No record is sent.
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// The host's way in: "startedZentro" follows, and the host answers with its request.
    void OpenEntryScene();
    /// Opens the entry scene and sends the launch request once it is up.
    void Launch(std::string requestJson);
    /// The developer's way in: the list of every game.
    void OpenLauncher();
    /// Does what the launcher's button of that `GameInfos` name does, without the list and the back button. A failed
    /// download is told to `occurredErrorGame`. Throws `Error` for an unknown name.
    void LaunchEntry(std::string_view name);
    /// The same for a game that no request or entry leads to: downloads the label and opens the game scene.
    void LaunchLabel(const RunSettings& settings);

    /// Queues a call of a method that the named object's components offer to content. Messages, pauses and resumes
    /// take effect in order, between frames, once the scene that was opened is up. May be called from any thread.
    void Send(std::string object, std::string operation, std::string argument = {});
    /// The orderly end: the entry scene's last record where there is one, then the unloading, paused or not. Keep
    /// stepping. May be called from any thread.
    void Close();

    /// While paused, no frame runs.
    void Pause();
    void Resume();

    /// Runs one frame of 1/60 s. False once the library has unloaded.
    bool Step();
    /// As `Step`, in real time and with the window, if one is open. Minimising the window pauses.
    bool Turn();
    bool HasUnloaded() const;

    /// The user asked to close the window. When empty, the library closes.
    std::function<void()> onCloseRequest;

private:
    struct Run;
    std::unique_ptr<Run> m_run;
};

}
