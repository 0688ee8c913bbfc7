// The libraries that are loaded late, where first needed, are loaded beside the game once a scene has been open a
// while: the first picture that a game decodes without drawing, as a canvas's, the first text that it lays out, or the
// first setting that it saves, then waits for no loading of a library in its frame. The launcher's start is over by
// then.
#include "engine/scene/libraries_ahead.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/picture_library.h"
#include "engine/scene/scenes.h"
#include "engine/store/sqlite/settings_file.h"
#include "engine/ui/fonts/typeface.h"

#include <pthread.h>

#include <mutex>
#include <thread>

namespace Quorbel {
namespace {

/// Half a second of a scene's frames.
constexpr int FRAMES_BEFORE = Time::FRAMES_PER_SECOND / 2;

/// Held while the libraries load ahead, and by a fork: a process forked meanwhile would keep the loader's lock and a
/// library's table half made, and wait for them forever.
std::mutex loadingAhead;

[[maybe_unused]] const int forkWaits =
    pthread_atfork([] { loadingAhead.lock(); }, [] { loadingAhead.unlock(); }, [] { loadingAhead.unlock(); });

void LoadAhead() {
    const std::lock_guard lock(loadingAhead);
    // One that can't be loaded is told by its first use, which tries again.
    try {
        LoadPictureLibrary();
    } catch (const Error&) {
    }
    try {
        SettingsFile::LoadFileLibrary();
    } catch (const Error&) {
    }
    try {
        Typeface::LoadLibrary();
    } catch (const Error&) {
    }
}

const FrameHook loadLibrariesAhead(Phase::EndOfFrame, [] {
    static int sceneFrames = 0;
    if (!Scenes::ActiveName().empty() && ++sceneFrames == FRAMES_BEFORE)
        LoadLibrariesAhead();
});

}

void LoadLibrariesAhead() {
    // The libraries stay loaded.
    static std::once_flag started;
    std::call_once(started, [] { std::thread(LoadAhead).detach(); });
}

}
