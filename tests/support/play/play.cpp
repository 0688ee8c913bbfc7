/*
 * Drives one game through the library as a host would and judges what comes of it. The constructor
 * fills in the settings and callbacks once, then `Open` launches by the kind of name and steps
 * until the game has begun. After that `Frame` steps the library, times the step, decides whether
 * it was loading and looks for an ending; the waits are built on it. `Reopen` runs `Close` and
 * `Open` again with what `Run` has kept.
 */
#include "tests/support/play/play.h"

#include "engine/audio/playback.h"
#include "engine/core/background.h"
#include "engine/packages/packages.h"
#include "framework/game/game_player.h"
#include "host/library.h"
#include "tests/support/ears.h"
#include "tests/support/paths.h"

#include <chrono>
#include <ctime>

namespace Quorbel::Testing {
namespace {

constexpr int OPENING_FRAMES = 60 * Time::FRAMES_PER_SECOND;
/// The first frames of a game still belong to its loading.
constexpr int SETTLING_FRAMES = 2;

/// What this thread has spent of the processor.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

List<std::string> Split(std::string_view text, char separator) {
    // Starts with one empty part so that `Last` has something to append to: "a//b" gives "a", ""
    // and "b", and an empty text gives one empty part.
    List<std::string> parts{""};
    for (const char letter : text) {
        if (letter == separator)
            parts.Add("");
        else
            parts.Last() += letter;
    }
    return parts;
}

}

// Members are destroyed from the last to the first, so the library goes while the log, the ears
// and the folder still stand: keep it last. It is optional because `Close` empties it and `Reopen`
// fills it again.
struct Play::Run {
    TempDir folder;
    LogCapture log;
    List<std::string> hostCalls;
    std::shared_ptr<Ears> ears = std::make_shared<Ears>();
    std::uint64_t sceneVersion = 0;
    std::string name; ///< As on the runner's command line.
    LibrarySettings settings;
    HostCallbacks host;
    std::optional<Library> library;
};

Play::Play(const std::string& name, PlayOptions options)
    : m_run(std::make_unique<Run>()), m_options(std::move(options)) {
    const PlaySetup& setup = PlaySetup::Named(name);
    m_player = setup.player;
    m_run->name = name;

    LibrarySettings& settings = m_run->settings;
    settings.engine = {.seed = m_options.seed,
                       .width = m_options.width,
                       .height = m_options.height,
                       .lockstep = true,
                       .verbose = m_options.verbose,
                       .dataDir = m_options.dataDir.empty() ? m_run->folder.Path() : m_options.dataDir,
                       .contentUrl = "file://" + BuildDir() + "/content",
                       .builtinPath = BuildDir() + "/builtin.zip",
                       .language = m_options.language,
                       .tableKey = BuildTableKey()};
    HostCallbacks& host = m_run->host;
    // The callbacks hold `this`, which stays valid because a Play can be neither copied nor moved:
    // it has a unique_ptr and declares its destructor.
    host.notifyZentroDownloadStatus = [this](bool next) {
        m_run->hostCalls.Add(Format("notifyZentroDownloadStatus {}", next));
    };
    host.notifyZentroPopupStatus = [this](int status) {
        m_run->hostCalls.Add(Format("notifyZentroPopupStatus {}", status));
    };
    host.clickedReplayAction = [this](int action) { m_run->hostCalls.Add(Format("clickedReplayAction {}", action)); };
    host.occurredErrorGame = [](const std::string& message, int code) {
        Log::Error("the host was told of error {}: {}", code, message);
    };
    m_run->library.emplace(settings, host);
    AttachSoundOutput(m_run->ears);
    Open(setup);
}

Play::~Play() = default;

void Play::Open(const PlaySetup& setup) {
    Library& library = *m_run->library;
    // The part after the first colon, or the whole name when there is none, since npos + 1 wraps
    // to 0. "host:2/5/abc" gives "2/5/abc", which splits into the three codes below.
    const std::string rest = setup.name.substr(setup.name.find(':') + 1);
    const bool byHost = setup.name.starts_with("host:");
    if (byHost) {
        const List<std::string> codes = Split(rest, '/');
        library.Launch(LaunchRequestFor(codes[0], codes[1], codes[2]));
    } else if (setup.name.starts_with("entry:")) {
        library.LaunchEntry(rest);
    } else {
        library.LaunchLabel(m_player->notes.launch);
    }

    std::string scene = Scenes::ActiveName();
    for (int frame = 0; frame < OPENING_FRAMES; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        if (!library.Step())
            break;
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The opening counts from the frame that brought the last scene in; what came before is the download.
        m_openingMilliseconds = scene == Scenes::ActiveName() ? m_openingMilliseconds + milliseconds : milliseconds;
        scene = Scenes::ActiveName();
        // With a player in the scene, `HasBegun` alone decides. Without one, a host request goes
        // on waiting, while another way in counts as open once a scene is active and no game label
        // is set.
        const auto player = Scenes::FindComponent<GamePlayer>();
        // A launcher entry may open a scene of its own, with no game player in it.
        if (player ? player->HasBegun()
                   : !byHost && !Scenes::ActiveName().empty() && RunGameSetting::GameLabel->empty()) {
            m_settling = SETTLING_FRAMES;
            return;
        }
    }
    const std::vector<std::string> errors = Errors();
    throw Error("the game did not open" + (errors.empty() ? "" : ": " + errors.front()));
}

void Play::Require(bool holds, const std::string& problem) {
    if (!holds)
        throw Error(problem);
}

Ref<SceneObject> Play::Find(std::string_view path) const {
    const Ref<SceneObject> found = Scenes::Find(path);
    Require(bool(found), Format("there is no \"{}\" to be seen", path));
    return found;
}

int Play::Heard(std::string_view clip) const {
    return m_run->ears->heard.GetOr(std::string(clip));
}
const List<std::string>& Play::HostCalls() const {
    return m_run->hostCalls;
}

void Play::Frame() {
    // Counted before the check, so a stuck play reports one frame more than the limit, and that
    // last one is not stepped. The frames that `Open` and `Close` step are not counted.
    if (++m_frames > FRAME_LIMIT)
        throw Stuck("no end in ten game minutes");
    const std::string scene = Scenes::ActiveName();
    const bool downloading = Packages::IsDownloading();
    const double waited = Background::LockstepWaitMilliseconds();
    const double worked = ThreadMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    Require(m_run->library->Step(), "the library has unloaded");
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    m_workMilliseconds = ThreadMilliseconds() - worked;
    m_waitMilliseconds = Background::LockstepWaitMilliseconds() - waited;
    m_stepMilliseconds = milliseconds - m_waitMilliseconds;
    // Another game chosen on a launcher's page, or the same one played again, opens as the first did.
    const auto player = Scenes::FindComponent<GamePlayer>();
    // The download is asked about on both sides of the step, so the frame in which it ends still
    // counts as opening.
    const bool opening =
        downloading || Packages::IsDownloading() || scene != Scenes::ActiveName() || (player && !player->HasBegun());
    // A later opening counts like the first, from the frame that brought its scene in.
    if (scene != Scenes::ActiveName())
        m_reopeningMilliseconds = milliseconds;
    else if (player && !player->HasBegun())
        m_reopeningMilliseconds += milliseconds;
    // A scene that comes in with 30 ms, then two frames of 10 ms before the player has begun,
    // makes 50 ms, which replaces the opening figure only if it is longer.
    if (player && player->HasBegun() && m_reopeningMilliseconds > 0)
        m_openingMilliseconds = std::max(m_openingMilliseconds, std::exchange(m_reopeningMilliseconds, 0));
    // Read before it is counted down: with 2 left, this frame and the next are loading and the
    // third is not.
    m_loading = opening || m_settling > 0;
    m_settling = opening ? SETTLING_FRAMES : Math::Max(m_settling - 1, 0);
    // Comes before the callback, so that `afterFrame` already sees an ending that this frame
    // brought.
    LookForEnding();
    if (m_options.afterFrame)
        m_options.afterFrame(*this);
}

void Play::LookForEnding() {
    // Keeps the first ending it finds, and otherwise searches only when the scene version has
    // moved since the last look.
    if (m_outcome || std::exchange(m_run->sceneVersion, Scenes::Version()) == Scenes::Version())
        return;
    Scenes::FindAllWhere([this](const SceneObject& object) {
        if (object.name == "Ending_01(Clone)" || object.name == "Ending_02(Clone)")
            m_outcome = Outcome::Success;
        else if (object.name == "Ending_fail(Clone)")
            m_outcome = Outcome::Failure;
        return false;
    });
}

void Play::Wait(float seconds) {
    for (int i = Math::Max(1, Math::RoundToInt(seconds * Time::FRAMES_PER_SECOND)); i > 0; --i)
        Frame();
}

bool Play::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tried before the first frame and after each one: time for two frames gives
    // three tries, and 0 seconds one try with no frame.
    for (int left = Math::RoundToInt(seconds * Time::FRAMES_PER_SECOND); !condition(); --left) {
        if (left <= 0)
            return false;
        Frame();
    }
    return true;
}

void Play::Expect(bool holds, const std::string& what) {
    ++m_expectations;
    Require(holds, "expected: " + what);
}

void Play::ExpectSoon(const std::function<bool()>& condition, const std::string& what, float seconds) {
    Expect(WaitUntil(condition, seconds), what);
}

void Play::Shot(const std::string& name) {
    if (m_options.onShot)
        m_options.onShot(name);
}

void Play::SetPaused(bool paused) {
    paused ? m_run->library->Pause() : m_run->library->Resume();
}

Outcome Play::Finish() {
    if (!Ended())
        m_player->act(*this);
    if (m_player->expected == Outcome::FreePlay && !Ended()) {
        Require(m_expectations > 0, "a free-play player must show that its touches had their effect");
        return Outcome::FreePlay;
    }
    // Cannot run for ever: `Frame` throws `Stuck` at the limit.
    while (!Ended())
        Frame();
    return *m_outcome;
}

// The new library gets the same settings, callbacks and ears. The frame count, the expectations
// and an ending already seen carry over; fingers still down belonged to the old library and are
// forgotten.
void Play::Reopen() {
    const PlaySetup& setup = PlaySetup::Named(m_run->name);
    Close();
    m_run->library.emplace(m_run->settings, m_run->host);
    AttachSoundOutput(m_run->ears);
    m_fingers.Clear();
    Open(setup);
}

// `Step` returning false means that the library has unloaded. The optional is empty afterwards, so
// `Reopen` must come before another `Frame`.
void Play::Close() {
    m_run->library->Close();
    for (int frame = 0; m_run->library->Step(); ++frame)
        Require(frame < OPENING_FRAMES, "the library did not unload");
    m_run->library.reset();
}

std::vector<std::string> Play::Errors() const {
    std::vector<std::string> errors;
    for (const std::string& line : m_run->log.Errors()) {
        const auto declares = [&](const DeclaredError& error) { return line.find(error.text) != std::string::npos; };
        // A line is left out when it contains a declared text or is already listed, so a repeated
        // error shows once.
        if (std::ranges::none_of(m_player->notes.errors, declares) && std::ranges::find(errors, line) == errors.end())
            errors.push_back(line);
    }
    return errors;
}

const LogCapture& Play::Logged() const {
    return m_run->log;
}

}
