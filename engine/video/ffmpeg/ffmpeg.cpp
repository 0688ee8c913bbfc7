#include "engine/video/ffmpeg/ffmpeg.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"

#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace Quorbel::Ffmpeg {
namespace {

/// Lets the libraries go on a thread of its own: the finishing of the sixty or so that they brought takes several
/// milliseconds, which would hold up a frame.
class Unloading {
public:
    void Unload(const Library* library) {
        const std::lock_guard lock(m_mutex);
        if (m_thread.joinable())
            m_thread.join();
        m_thread = std::thread([library] { delete library; });
    }

    void Await() {
        const std::lock_guard lock(m_mutex);
        if (m_thread.joinable())
            m_thread.join();
    }

    ~Unloading() { Await(); }

private:
    std::mutex m_mutex;
    std::thread m_thread;
};

/// Made as the program starts, it ends at exit after everything that was made later, the readers and writers of clips
/// among them, and waits for the last unloading there, so that no thread is left unloading. What holds the libraries
/// must not be a static that is made as the program starts, in a file that may come before this one: it would end
/// after this.
Unloading unloading;

/// An engine ends once the libraries that it let go of have gone, since the process may end next. Their finishing goes
/// through the C library's list of what exit runs, and exit takes that list apart as it goes: the two side by side
/// crash. No frame waits for it.
const FrameHook awaitUnloading(Phase::Unload, [] { unloading.Await(); }, 1000);

}

#define QUORBEL_FFMPEG_FIND(name) library.Find(functions.name, #name);

Library::Library() {
    const auto load = [this](const char* file, auto& functions, auto find) {
        m_loaded.emplace_back(file);
        try {
            find(m_loaded.back(), functions);
        } catch (...) {
            m_loaded.back().Unload();
            m_loaded.pop_back();
            throw;
        }
    };
    try {
        // The others need avutil, and avformat needs avcodec: loading in this order finds each one's own.
        load(QUORBEL_LATE_AVUTIL, util,
             [](const LateLibrary& library, AvUtil& functions) { QUORBEL_AVUTIL(QUORBEL_FFMPEG_FIND) });
        load(QUORBEL_LATE_AVCODEC, codec,
             [](const LateLibrary& library, AvCodec& functions) { QUORBEL_AVCODEC(QUORBEL_FFMPEG_FIND) });
        load(QUORBEL_LATE_AVFORMAT, format,
             [](const LateLibrary& library, AvFormat& functions) { QUORBEL_AVFORMAT(QUORBEL_FFMPEG_FIND) });
        load(QUORBEL_LATE_SWSCALE, scale,
             [](const LateLibrary& library, SwScale& functions) { QUORBEL_SWSCALE(QUORBEL_FFMPEG_FIND) });
        load(QUORBEL_LATE_SWRESAMPLE, resample,
             [](const LateLibrary& library, SwResample& functions) { QUORBEL_SWRESAMPLE(QUORBEL_FFMPEG_FIND) });
    } catch (...) {
        UnloadAll();
        throw;
    }
    // Failures reach the log in our own words, once.
    util.av_log_set_level(AV_LOG_QUIET);
}

Library::~Library() {
    UnloadAll();
}

void Library::UnloadAll() {
    // Those loaded later need those before them.
    for (auto library = m_loaded.rbegin(); library != m_loaded.rend(); ++library)
        library->Unload();
    m_loaded.clear();
}

namespace {

/// Loads the libraries on a thread of its own, which has ended before this returns. As it loads, the transport library
/// that avformat brings keeps a value for the thread that loads it, with a clean-up that runs as that thread ends; it
/// drops that clean-up as it unloads, but one that has begun on a thread ending meanwhile goes on once its code has
/// gone. A thread that has been joined has run every clean-up of its own. Nothing that the libraries do later, on the
/// threads that read and write clips, leaves one.
const Library* LoadAside() {
    const Library* loaded = nullptr;
    std::exception_ptr failure;
    try {
        std::thread([&] {
            try {
                loaded = new Library;
            } catch (...) {
                failure = std::current_exception();
            }
        }).join();
    } catch (const std::system_error& error) {
        // Those who read clips take a failure to load as the engine's own, and a clip that can't be played.
        throw Error(Format("no thread to load the video libraries on: {}", error.what()));
    }
    if (failure)
        std::rethrow_exception(failure);
    return loaded;
}

}

std::shared_ptr<const Library> Load() {
    static std::mutex mutex;
    static std::weak_ptr<const Library> held;
    const std::lock_guard lock(mutex);
    std::shared_ptr<const Library> library = held.lock();
    if (!library) {
        library = std::shared_ptr<const Library>(LoadAside(), [](const Library* done) { unloading.Unload(done); });
        held = library;
    }
    return library;
}

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Load()->util.av_strerror(code, text, sizeof text);
    return text;
}

}
