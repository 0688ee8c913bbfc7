#pragma once

#include "engine/core/worker_thread.h"
#include "engine/render/display.h"
#include "engine/render/plan/plan.h"

#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <thread>

namespace Quorbel::Drawing {

class Window;

/// Has the driver make its compiler of shaders on a thread of its own, in a context of its own, while the window's is
/// handed to the device and the device makes the first frame's pictures: the first program that a process links waits
/// some 10 ms for that compiler, which its contexts share, and the frame waits for the program. The compiler is kept
/// until the device and this both let go of it.
class CompilerAhead {
public:
    /// Once the window is made, on any thread.
    explicit CompilerAhead(Window& window);
    /// Lets go and waits for the thread, which frees its context.
    ~CompilerAhead();
    CompilerAhead(const CompilerAhead&) = delete;
    CompilerAhead& operator=(const CompilerAhead&) = delete;

    /// Once the device has linked its first programs: the thread lets go of the compiler and frees its context, as it
    /// does by itself after a while. Returns at once.
    void LetGo();
    bool IsLetGo() const { return m_letGoOf; }

private:
    std::promise<void> m_letGo;
    bool m_letGoOf = false;
    std::thread m_thread;
};

/// Draws plans with OpenGL ES 3, on a thread of its own where the window's context is current: the caller hands a plan
/// over and goes on while the driver sets up and fills what it was handed. A hand-over waits until the device has set
/// up the one before, and the driver has filled the one before that, and then only while the device takes in what the
/// plan points to (its textures' pixels, its kept vertices), so what the caller changes or frees after the call returns
/// is not seen by the frame in flight; everything that reads the device reads what was handed over before it,
/// finished.
class GraphicsDevice {
public:
    /// The window's context must be current on no thread; it is current on the device's until it closes. The compiler
    /// made ahead, if any, is let go of once the first frame is sent.
    explicit GraphicsDevice(Window& window, std::unique_ptr<CompilerAhead> compiler = nullptr);
    struct MakeWindow {};
    /// Makes the window on the device's thread, where its context is then current, with the driver's compiler made
    /// beside it and the screen's picture for the window's size, while the caller goes on: nothing is handed from one
    /// thread to another before the device can begin. Every call waits for it; `TakeMade` tells when it is done, or
    /// what it threw.
    GraphicsDevice(Window& window, MakeWindow);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// Redraws `areas` of the screen's picture, which is kept from one drawing to the next. The pictures are placed
    /// as for drawing `seen`, which holds them, where that is more: what opaque pictures drawn later cover is left out
    /// of `areas`, and where the pictures lie on the device stays the same as when all of it is drawn. With
    /// `goesOnAhead`, the plan's pieces were handed to DrawAhead as they were planned: where one of `areas` is the area
    /// drawn ahead and its pass begins as it was drawn, the pass goes on from there, and otherwise is drawn whole.
    void DrawScreen(const Plan& plan, std::span<const PixelRect> areas, std::span<const PixelRect> seen,
                    DrawStats& stats, bool goesOnAhead = false);
    /// Of the screen's next frame, pieces that its plan begins with, handed over as they are planned, in their order,
    /// with what they need of the plan: each counts its vertices, indices and boxes from the first of those handed with
    /// it, and its kept draw and view among all those handed since the first run of the frame.
    struct AheadRun {
        PixelRect surface, area;
        std::vector<Piece> pieces;
        std::vector<PlanVertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<TriangleBox> boxes;
        std::vector<KeptDraw> kept; ///< Those planned since the run before.
        std::vector<Mat4> views;
        bool first = false; ///< The frame's first.
        /// Whether the driver is let fill all that was drawn ahead so far once this run is set up.
        bool fill = false;
    };
    /// Draws into the screen's picture, scissored to `run.area`, the pass over that area as far as the pieces handed so
    /// far take it, and returns at once: the driver sets them up while the rest of the frame is planned, and after a
    /// run that asks for it fills them too. Pieces must be plain colours or of kept vertices, as a view's solid parts
    /// are. A frame that may be drawn in two parts, each drawn whole by a thread of its own, or into a picture of
    /// another size than the plan's, declines it at its first run. What fails is not told: the area is then drawn
    /// whole.
    void DrawAhead(AheadRun run);
    void DrawInto(const Texture& target, const Plan& plan, DrawStats& stats);
    /// Hands over, ahead of the screen's next frame, kept vertices that its plan draws, and returns at once: the device
    /// places them while the rest of the frame is planned, and DrawScreen then finds them placed. Nothing is drawn, so
    /// a frame that is not drawn after all, or whose planning fails, leaves only copies that go once idle.
    /// `oneAtATime` as the frame will be drawn: the device waits for the driver's frames in flight first, as DrawScreen
    /// would.
    void PlaceKeptAhead(std::span<const KeptDraw> draws, bool oneAtATime);
    /// Draws `plan` whole into a picture of its own, as one thread draws it, and reads that back finished: the screen's
    /// picture, drawn in part over the one before, is left as it is, to be set against it.
    Bitmap DrawWhole(const Plan& plan);

    /// The finished picture.
    Bitmap ReadScreen();
    /// Lets the driver fill what it was handed, and returns at once. With `show`, the screen's picture then goes to
    /// the window as soon as it is drawn.
    void Send(bool show);
    /// What a finish has the driver let go of once all is drawn.
    enum class LetGo { Nothing, EarlierFrames };
    /// Waits until all that was handed over is drawn, and shown where it was to be. With `EarlierFrames`, then has the
    /// driver take up again the frames that it set up the screen's in while the one before filled, so that it lets go
    /// of what they held: as a run ends, since it costs two frames more.
    void Finish(LetGo letGo = LetGo::Nothing);
    /// Whether every picture sent to the window is shown there. Waits for nothing.
    bool IsShown();
    /// Ready once the device that makes its window has, or holding what that threw; once.
    std::future<void> TakeMade() { return std::move(m_made); }

    /// Whether a frame in perspective, too, is set up only once the one before it is filled, as a flat one always is.
    bool oneAtATime = false;

private:
    struct Gl;

    /// Runs `job` on the device's thread once all that was handed over before has run, and waits for it; throws what
    /// it threw, or before that what a job handed over with Post threw. On the device's thread, runs it at once.
    void Run(const std::function<void()>& job);
    /// Hands `job` to the device's thread, and returns at once.
    void Post(std::function<void()> job);
    /// On the device's thread, where the window's context is current.
    void Start(std::unique_ptr<CompilerAhead> compiler);

    Window& m_window;
    /// The device's thread, which makes every call of the driver.
    WorkerThread m_thread;
    /// Set by the device's first job, which may still run as the caller hands over the next.
    std::atomic<std::thread::id> m_threadId;
    std::future<void> m_made;
    std::uint64_t m_lastJob = 0;
    /// What a job handed over with Post threw, read once a later one has run.
    std::exception_ptr m_failure;
    std::unique_ptr<Gl> m_gl; ///< Used on the device's thread alone.
};

}
