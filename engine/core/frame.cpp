/*
 * Holds the state of the one run and drives it through phases, whose hooks do the actual work.
 * Hooks are registered by phase and order, and stay registered from one Engine to the next.
 * Creating an Engine replaces the state and runs Startup; Step then runs the frame phases from
 * Messages to Destruction, and unloading runs Quit and Unload once. The clocks and the screen size
 * are read from that same state.
 */
#include "engine/core/frame.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"

#include <chrono>
#include <map>

namespace Quorbel {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct RunState {
    EngineSettings settings;
    bool exists = false;
    bool paused = false;
    bool focused = true;
    bool unloadRequested = false;
    bool unloaded = false;
    Phase phase = Phase::Startup;

    int frame = 0;
    std::int64_t steps = 0; ///< Paused ones too.
    double now = 0;
    float scale = 1;
    float delta = Time::FRAME_SECONDS;
    SteadyClock::time_point started = SteadyClock::now();

    // This and the height copy `settings`, so they must stay declared after it.
    int width = settings.width;
    int height = settings.height;
    Rect safeArea{0, 0, width, height};
};

// Not a PerRun: those may still ask for the settings or the time while they are being reset.
RunState& Run() {
    // Never freed, so destructors that run as the process exits can still read it.
    static auto* state = new RunState;
    return *state;
}

std::multimap<int, void (*)()>& HooksOf(Phase phase) {
    // Indexed by phase, so Unload must stay the last enumerator. Created on first use, because
    // hooks are built as statics of other source files, possibly before those of this one.
    static auto* hooks = new std::multimap<int, void (*)()>[int(Phase::Unload) + 1];
    return hooks[int(phase)];
}

void RunPhase(Phase phase) {
    Run().phase = phase;
    // Hooks of equal order run as they were registered, an order that is not fixed between source
    // files.
    for (const auto& [order, work] : HooksOf(phase))
        Guard(work);
}

void RunFrame() {
    RunState& run = Run();
    ++run.frame;
    // Taken once, at the start of the frame: a scale set during it changes delta from the next
    // frame on. At scale 0 frames still count, while `now` stands still.
    run.delta = Time::FRAME_SECONDS * run.scale;
    run.now += double(run.scale) / Time::FRAMES_PER_SECOND;
    for (int phase = int(Phase::Messages); phase <= int(Phase::Destruction); ++phase)
        RunPhase(Phase(phase));
}

void Unload() {
    // The flag is set before the phases run, so a hook that leads back here does nothing.
    if (std::exchange(Run().unloaded, true))
        return;
    RunPhase(Phase::Quit);
    RunPhase(Phase::Unload);
}

}

FrameHook::FrameHook(Phase phase, void (*work)(), int order) {
    HooksOf(phase).emplace(order, work);
}

Engine::Engine(EngineSettings settings) {
    if (Exists())
        throw Error("the engine is running already");
    Detail::ResetPerRunValues();
    // Fields not named here return to their defaults, which restarts the counters and clears the
    // flags.
    Run() = {.settings = std::move(settings), .exists = true};
    Log::SetVerbose(Settings().verbose);
    // Must follow the new settings, which the clock reads. In lockstep without a seed it gives
    // 1'700'000'000'000 here, so such runs all start alike.
    Random::Seed(Settings().seed.value_or(PlayClock::UnixMilliseconds()));
    RunPhase(Phase::Startup);
}

Engine::~Engine() {
    // The hooks of Quit and Unload still need the settings and PerRun values, so this precedes
    // both resets. It does nothing when Step has already unloaded.
    Unload();
    Detail::ResetPerRunValues();
    Run() = {};
    Log::SetVerbose(false);
}

bool Engine::Exists() {
    return Run().exists;
}
const EngineSettings& Engine::Settings() {
    return Run().settings;
}

void Engine::Step(int frames) {
    RunState& run = Run();
    for (int i = 0; i < frames; ++i) {
        ++run.steps;
        if (!run.paused && !run.unloadRequested && !run.unloaded)
            RunFrame();
        if (run.unloadRequested)
            Unload();
    }
}

void Engine::StepSeconds(float seconds) {
    Step(Math::RoundToInt(seconds * Time::FRAMES_PER_SECOND));
}
Phase Engine::CurrentPhase() {
    return Run().phase;
}

void Engine::SetPaused(bool paused) {
    // Setting the same value again runs no phase. Hooks already see the new value.
    if (std::exchange(Run().paused, paused) != paused && !HasUnloaded())
        RunPhase(paused ? Phase::Pause : Phase::Resume);
}

bool Engine::IsPaused() {
    return Run().paused;
}

void Engine::SetFocus(bool focused) {
    if (std::exchange(Run().focused, focused) != focused && !HasUnloaded())
        RunPhase(Phase::Focus);
}

bool Engine::HasFocus() {
    return Run().focused;
}
void Engine::RequestUnload() {
    Run().unloadRequested = true;
}
bool Engine::HasUnloaded() {
    return Run().unloaded;
}

// What reads the clock counts time, and so keeps a window's frames going.
float Time::Delta() {
    Rest::Busy();
    return Run().delta;
}
double Time::Exact() {
    Rest::Busy();
    return Run().now;
}
int Time::FrameCount() {
    Rest::Busy();
    return Run().frame;
}

double Rest::Exact() {
    return Run().now;
}
int Rest::FrameCount() {
    return Run().frame;
}
float Rest::Delta() {
    return Run().delta;
}
void Rest::PassFrames(int frames) {
    RunState& run = Run();
    // Added before the check, so the lockstep clock moves on through a pause, as it does in Step.
    run.steps += frames;
    if (run.paused || run.unloaded || frames <= 0)
        return;
    run.frame += frames;
    run.now += double(run.scale) * frames / Time::FRAMES_PER_SECOND;
}
float Time::Scale() {
    return Run().scale;
}
void Time::SetScale(float scale) {
    Run().scale = Math::Max(scale, 0);
}

std::int64_t PlayClock::UnixMilliseconds() {
    using namespace std::chrono;
    Rest::Busy();
    if (!Engine::Settings().lockstep)
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Games that re-seed from the clock must still differ from seed to seed.
    constexpr std::int64_t SOME_MORNING = 1'700'000'000;
    // Seed 7 shifts the start by 7 * 1009 = 7063 seconds. The remainder bounds the shift, so seeds
    // 7 and 100'007 share a start.
    const auto offset = static_cast<std::int64_t>(Engine::Settings().seed.value_or(0) % 100'000) * 1009;
    return (SOME_MORNING + offset) * 1000 + Run().steps * 1000 / Time::FRAMES_PER_SECOND;
}

double PlayClock::Seconds() {
    Rest::Busy();
    if (Engine::Settings().lockstep)
        return double(Run().steps) / Time::FRAMES_PER_SECOND;
    return std::chrono::duration<double>(SteadyClock::now() - Run().started).count();
}

int Screen::Width() {
    return Run().width;
}
int Screen::Height() {
    return Run().height;
}
Rect Screen::SafeArea() {
    return Run().safeArea;
}

void Screen::Resize(int width, int height) {
    Run().width = Math::Max(width, 1);
    Run().height = Math::Max(height, 1);
    // Replaces any safe area set earlier, so a narrower one must be set again after each resize.
    SetSafeArea({{}, Size()});
}

void Screen::SetSafeArea(Rect area) {
    Run().safeArea = area;
}

}
