#include "host/library.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/loop/real_time_loop.h"
#include "engine/packages/built_in.h"
#include "engine/packages/packages.h"
#include "engine/scene/scenes.h"
#include "host/download/addressable_wrapper.h"
#include "host/download/game_downloader.h"
#include "host/launch/sdk_manager.h"
#include "host/launcher/game_start_mgr.h"

#include <deque>
#include <mutex>

namespace Quorbel {
namespace {

bool IsClosing() {
    return SDKManager::Instance && SDKManager::Instance->IsClosing();
}

void Deliver(const std::string& object, const std::string& operation, const std::string& argument) {
    const Ref<SceneObject> receiver = Scenes::Find(object);
    if (!receiver)
        Log::Warning("There is no object \"{}\" to take the message \"{}\"", object, operation);
    else if (!receiver->Send(operation, argument))
        Log::Warning("The object \"{}\" has no operation \"{}\"", object, operation);
}

}

struct Library::Run {
    Run(EngineSettings settings, HostCallbacks callbacks)
        : engine(std::move(settings)), callbacks(std::move(callbacks)) {}

    void OpenScene(const std::string& name) {
        if (!BuiltIn::Has(BuiltIn::SCENE_PREFIX + name))
            throw Error(Format("the built-in package \"{}\" is missing or has no scene \"{}\"",
                               Engine::Settings().builtinPath, name));
        Scenes::Load(name);
        awaitsScene = true;
    }

    void DownloadAndOpen() {
        downloader = Make<GameDownloader>();
        downloader->SetCallback([](int) { Scenes::LoadAsync(KapoGameSceneManager::SCENENAME); },
                                callbacks.occurredErrorGame, {}, {});
        downloader->StartDownload();
    }

    void Queue(std::function<void()> order) {
        const std::lock_guard lock(mutex);
        orders.push_back(std::move(order));
    }

    /// Orders given meanwhile, by the host's callbacks, wait for the next call.
    void CarryOutOrders() {
        if (busy || (awaitsScene && Scenes::ActiveName().empty()))
            return;
        std::deque<std::function<void()>> due;
        {
            const std::lock_guard lock(mutex);
            due.swap(orders);
        }
        if (!due.empty())
            loop.Wake();
        busy = true;
        for (const auto& order : due) {
            if (!Engine::HasUnloaded())
                Guard(order);
        }
        // The last record needs frames.
        if (IsClosing())
            Engine::SetPaused(false);
        busy = false;
    }

    template <class Frames>
    bool Advance(Frames frames) {
        if (busy)
            throw Error("frames can't be run from inside a frame");
        CarryOutOrders();
        busy = true;
        Guard(frames);
        busy = false;
        return !Engine::HasUnloaded();
    }

    Engine engine;
    HostCallbacks callbacks;
    RealTimeLoop loop;
    Ref<GameDownloader> downloader;
    bool awaitsScene = false;
    bool busy = false;

    std::mutex mutex;
    std::deque<std::function<void()>> orders;
};

Library::Library(LibrarySettings settings, HostCallbacks callbacks)
    : m_run(std::make_unique<Run>(std::move(settings.engine), std::move(callbacks))) {
    OfferHostActivity(m_run->callbacks, settings.host.packageName);
    HostSettings::Current = std::move(settings.host);
    Packages::SetAddressSource(AddressableWrapper::remotePath);
    m_run->loop.onHidden = [this](bool hidden) { hidden ? Pause() : Resume(); };
    m_run->loop.onCloseRequest = [this] { onCloseRequest ? onCloseRequest() : Close(); };
}

Library::~Library() = default;

void Library::OpenEntryScene() {
    m_run->OpenScene(KapoGameSceneManager::ENTRY_SCENENAME);
}

void Library::Launch(std::string requestJson) {
    OpenEntryScene();
    Send(HOST_OBJECT, "SetupForZentroLibrary", std::move(requestJson));
}

void Library::OpenLauncher() {
    m_run->OpenScene(SceneNames::START);
}

void Library::LaunchEntry(std::string_view name) {
    const std::optional<GameInfos> game = FindGameInfo(name);
    if (!game)
        throw Error(Format("the launcher has no entry \"{}\"", name));
    if (*game == GameInfos::Lettering)
        return m_run->OpenScene(SceneNames::TEST_LETTERING);
    GameStartMgr::SettingGame(*game);
    m_run->DownloadAndOpen();
}

void Library::LaunchLabel(const RunSettings& settings) {
    settings.Apply();
    m_run->DownloadAndOpen();
}

void Library::Send(std::string object, std::string operation, std::string argument) {
    m_run->Queue([=] { Deliver(object, operation, argument); });
}

void Library::Close() {
    m_run->Queue([] {
        if (SDKManager::Instance)
            SDKManager::Instance->UnloadWithSendLog();
        else
            Engine::RequestUnload();
    });
}

// A host may run no more frames after it has paused, so these two do not wait for one.

void Library::Pause() {
    m_run->Queue([] { Engine::SetPaused(!IsClosing()); });
    m_run->CarryOutOrders();
}

void Library::Resume() {
    m_run->Queue([] { Engine::SetPaused(false); });
    m_run->CarryOutOrders();
}

bool Library::Step() {
    return m_run->Advance([] { Engine::Step(); });
}

bool Library::Turn() {
    return m_run->Advance([this] { m_run->loop.Turn(); });
}

bool Library::HasUnloaded() const {
    return Engine::HasUnloaded();
}

}
