#pragma once

#include "framework/framework.h"
#include "tests/support/play/aim.h"
#include "tests/support/play/player.h"

#include <memory>

namespace Quorbel::Testing {

struct PlayOptions {
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string language = "en";
    std::string dataDir; ///< Empty for a fresh one. Two plays with the same folder are a restart.
    bool verbose = false;
    /// Called after each frame of the game.
    std::function<void(Play&)> afterFrame;
    /// Called by `Play::Shot`.
    std::function<void(const std::string& name)> onShot;
};

/// Ten game minutes have passed.
class Stuck : public Error {
public:
    using Error::Error;
};

/// One game, started afresh and headless by the real launch road, and the hands that play it. Frames run only inside
/// the gestures and waits. Aiming at something hidden, covered or off the screen throws `Error`.
class Play {
public:
    static constexpr int FRAME_LIMIT = 10 * 60 * Time::FRAMES_PER_SECOND;

    /// `name` is as on the runner's command line. Returns once the game is set up; throws `Error` when it does not
    /// open.
    explicit Play(const std::string& name, PlayOptions options = {});
    ~Play();

    // Looking. Searches skip hidden objects.

    /// Whether an ending is on the screen, or has been.
    bool Ended() const { return m_outcome.has_value(); }
    std::optional<Outcome> Ending() const { return m_outcome; }
    /// Throws when there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The one component of its kind, such as the game; hidden or not. Throws when there is none.
    template <class T>
    Ref<T> The() const {
        const Ref<T> found = Scenes::FindComponent<T>(Hidden::Include);
        Require(bool(found), Format("there is no {}", TypeName<T>()));
        return found;
    }
    template <class T>
    List<Ref<T>> All() const {
        return Scenes::FindComponents<T>();
    }
    /// Whether a finger could reach it now and would be listened to, as far as receivers and buttons tell.
    bool CanTouch(const AnyObject& object) const { return IsTouchable(object); }
    /// Absent when there is none; `test` takes a Ref<T>.
    template <class T>
    Ref<T> FirstTouchable(auto test) const {
        return All<T>().Find([&](const Ref<T>& candidate) { return test(candidate) && CanTouch(candidate); });
    }
    template <class T>
    Ref<T> FirstTouchable() const {
        return FirstTouchable<T>([](const Ref<T>&) { return true; });
    }
    /// How often a clip of that name has begun to play.
    int Heard(std::string_view clip) const;
    /// What the library has told the host, such as "notifyZentroPopupStatus 0".
    const List<std::string>& HostCalls() const;

    // Waiting.

    void Frame();
    void Wait(float seconds);
    /// False when it did not come true in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 60);

    // Gestures. Screen distances are in heights of the screen.

    void Tap(const Aim& target);
    void Hold(const Aim& target, float seconds);
    /// Follows a destination that moves, and rests on it a moment before letting go.
    void Drag(const Aim& from, const Aim& to, float seconds = 0.4f);
    /// Lets go while moving.
    void Swipe(const Aim& from, Vec2 distance, float seconds = 0.15f);
    /// Zigzags over an area of that size around the target, from its top to its bottom.
    void Rub(const Aim& target, Vec2 size, float seconds = 2);
    /// One stroke through the places, at `speed` heights a second.
    void Trace(const List<Aim>& places, float speed = 0.6f);
    /// Two fingers, from one gap to another.
    void Pinch(const Aim& center, float fromGap, float toGap, float seconds = 0.5f);
    /// Shakes the device, which from then on has an accelerometer.
    void Shake(float seconds = 1);
    void PressKey(Key key);

    // The parts of a gesture, for what those don't cover. Each takes at least a frame.
    void Press(const Aim& target, int finger = 0);
    void MoveTo(const Aim& place, float seconds = 0, int finger = 0);
    void Release(int finger = 0);

    // Judging.

    /// Fails the play unless it holds. Free play must show with these that each kind of touch had its effect.
    void Expect(bool holds, const std::string& what);
    /// The same for something that may take a while.
    void ExpectSoon(const std::function<bool()>& condition, const std::string& what, float seconds = 10);
    /// One more picture for `--shots`, of a moment that the usual five might miss.
    void Shot(const std::string& name);

    // For tests and the runner.

    /// That long of a toddler's hands, or until an ending.
    void BeRough(float seconds);
    /// Lets the game's player take over, and returns how it ended.
    Outcome Finish();
    /// The host closes the library; the scene is gone afterwards.
    void Close();
    /// The host closes the library and opens the same game again in the same data folder, as when a child comes
    /// back to it. Handles into the old scene read as absent.
    void Reopen();
    /// What was logged as an error or exception, but for what the player declares.
    std::vector<std::string> Errors() const;
    const LogCapture& Logged() const;
    int Frames() const { return m_frames; }
    /// Whether the last frame belonged to opening a game: to its download, its scene coming in, its setting up, or
    /// one of the first frames after that.
    bool Loading() const { return m_loading; }
    /// Real time that the last frame took, but for the time that it waited for work beside the game, which only
    /// lockstep waits for.
    double StepMilliseconds() const { return m_stepMilliseconds; }
    double WaitMilliseconds() const { return m_waitMilliseconds; }
    /// What the frame cost the processor on this thread: less than its time where the machine ran something else.
    double WorkMilliseconds() const { return m_workMilliseconds; }
    /// Real time from the frame that opened the game's scene to the game's first frame, its content on the disk; the
    /// longest, when the play opens a game more than once.
    double OpeningMilliseconds() const { return m_openingMilliseconds; }

private:
    struct Run;

    static void Require(bool holds, const std::string& problem);
    void Open(const PlaySetup& setup);
    void LookForEnding();
    void SetPaused(bool paused);

    std::unique_ptr<Run> m_run;
    PlayOptions m_options;
    const Player* m_player = nullptr;
    std::optional<Outcome> m_outcome;
    Map<int, Vec2> m_fingers; ///< Those that are down.
    int m_frames = 0;
    int m_settling = 0; ///< Frames of the opening still to come.
    bool m_loading = false;
    int m_expectations = 0;
    double m_stepMilliseconds = 0;
    double m_waitMilliseconds = 0;
    double m_workMilliseconds = 0;
    double m_openingMilliseconds = 0;
    double m_reopeningMilliseconds = 0; ///< Of an opening under way.
};

}
