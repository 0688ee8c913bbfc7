#include "engine/render/gl/graphics_device.h"

#include "engine/core/log.h"
#include "engine/loop/real_time_loop.h"
#include "engine/render/gl/fence_trail.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/kept_vertex_cache.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/sdl/window.h"

#include <GLES3/gl3.h>

#ifdef __GLIBC__
#include <malloc.h>
#include <pthread.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace Quorbel::Drawing {
namespace {

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void Scissor(PixelRect area) {
    glScissor(area.x, area.y, area.width, area.height);
}

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Hands `bytes` to the buffer bound to `target`, whose storage of `room` bytes is made anew only when they don't fit.
/// A software driver makes a buffer's storage anew at each `glBufferData`, and storage made and freed at every
/// drawing, some megabytes of a 3D game's, leaves the allocator's heap holes among what lives longer, which stay.
void Stream(GLenum target, std::span<const std::byte> bytes, size_t& room) {
    if (bytes.size() > room) {
        room = std::max<size_t>(bytes.size() + bytes.size() / 2, 1 << 16);
        glBufferData(target, GLsizeiptr(room), nullptr, GL_STREAM_DRAW);
    }
    if (!bytes.empty())
        glBufferSubData(target, 0, GLsizeiptr(bytes.size()), bytes.data());
}

/// Lets go of the pixels in memory of the textures sent alone that the device now has: they are read back from it,
/// by `run` on the device's thread, if they are asked for.
void LetGoOfSent(TextureCache& textures, const std::function<void(const std::function<void()>&)>& run) {
    for (const TextureCache::Sent& sent : textures.TakeSent()) {
        const std::shared_ptr<TextureStore> store = sent.store.lock();
        if (!store)
            continue;
        if (store->takesBack)
            store->takesBack(std::exchange(store->pixels, {}));
        store->pixels = {};
        store->inMemory = false;
        store->readBack = [run, sent] {
            Bitmap pixels;
            run([&] {
                Framebuffer source(sent.handle, sent.width, sent.height);
                pixels = PixelTransfer::Download(sent.width, sent.height);
            });
            return pixels;
        };
    }
}

void Apply(const PieceState& state) {
    const bool seen = state.mix != Mix::Unseen;
    glColorMask(seen, seen, seen, seen);
    Switch(GL_BLEND, state.mix == Mix::Over || state.mix == Mix::Multiply);
    glBlendFunc(state.mix == Mix::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Switch(GL_DEPTH_TEST, state.depth != DepthUse::None);
    glDepthFunc(state.depth == DepthUse::Overwrite ? GL_ALWAYS : GL_LEQUAL);
    glDepthMask(state.depth == DepthUse::TestAndWrite || state.depth == DepthUse::Overwrite);

    Switch(GL_STENCIL_TEST, state.stencilTested || state.stencilWritten);
    glStencilFunc(GL_EQUAL, state.stencilValue, state.stencilTested);
    glStencilMask(state.stencilWritten);
}

void ClearDepthAndStencil(PixelRect area) {
    Scissor(area);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// How many times as wide and as high as the target the view of its perspective draws is. The driver clips by runs of
/// some 340 triangles, and one vertex beyond an edge of the view sends its whole run down a slower path, where one
/// that lies beyond only the target's edge is cut to its pixels as it is filled. So those draws see through a viewport
/// this much larger about the target's middle, their clip space shrunk to match, and only what comes near the eye or
/// lies far out is clipped. A power of two changes no position on the target by a bit; a side of an odd number of
/// pixels, about whose middle no viewport of whole pixels lies, keeps 1.
struct Widening {
    int x = 1, y = 1;
};

Widening WideningFor(PixelRect surface) {
    GLint most[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, most);
    const auto factor = [](int side, int most) {
        for (int factor = 4; factor > 1; factor /= 2)
            if (side % 2 == 0 && side * factor <= most)
                return factor;
        return 1;
    };
    return {factor(surface.width, most[0]), factor(surface.height, most[1])};
}

void SeeThrough(Widening widening, PixelRect surface) {
    glViewport(-(widening.x - 1) * surface.width / 2, -(widening.y - 1) * surface.height / 2,
               widening.x * surface.width, widening.y * surface.height);
}

Mat4 Shrunk(Mat4 toClip, Widening widening) {
    for (int column = 0; column < 4; ++column) {
        toClip.At(0, column) /= float(widening.x);
        toClip.At(1, column) /= float(widening.y);
    }
    return toClip;
}

bool NeedsDepthOrStencil(const Pass& pass) {
    return std::ranges::any_of(pass.batches, [](const Batch& batch) { return batch.state.NeedsDepthOrStencil(); });
}

/// The pixels of `area` that the pass's draws test or write depth or the stencil in.
PixelRect DepthOrStencilUsed(const Pass& pass, PixelRect area) {
    PixelRect used;
    for (const Batch& batch : pass.batches)
        if (batch.state.NeedsDepthOrStencil() && (batch.clear || batch.indexCount > 0))
            used = used.Union(batch.state.scissor.Intersection(area));
    return used;
}

/// The software driver clears only the whole of a surface by itself. Part of one it fills with a program of its own,
/// of which it compiles a way of drawing for each state and surface that it meets, each some hundreds of kilobytes
/// that it keeps. So where only part of the surface is cleared, as in a pass over part of the screen or in either part
/// of a frame drawn by two threads, the device draws two triangles over the whole surface instead, scissored to the
/// part, through the program of plain colours in the states that pieces are drawn in: the same pixels. Their vertices
/// follow the plan's.
constexpr uint32_t CLEAR_VERTICES = 6;

void PlaceClearVertices(Batches& batches) {
    const auto place = [&](float depth, Pixel colour) {
        const auto first = uint32_t(batches.vertices.size());
        constexpr float CORNERS[CLEAR_VERTICES][2] = {{-1, -1}, {1, -1}, {-1, 1}, {-1, 1}, {1, -1}, {1, 1}};
        for (const auto& corner : CORNERS)
            batches.vertices.push_back({corner[0], corner[1], depth, 1, 0, 0, colour.r, colour.g, colour.b, colour.a});
        return first;
    };
    // At the far end of depth, which a clear of depth leaves.
    if (std::ranges::any_of(batches.passes, NeedsDepthOrStencil))
        batches.farVertices = place(1, {0, 0, 0, 0});
    for (Pass& pass : batches.passes)
        for (Batch& batch : pass.batches)
            if (batch.clear)
                batch.clearVertices = place(0, *batch.clear);
}

/// What clears the depth, and the stencil where `stencil`, of part of the surface: the far end of depth written
/// everywhere, and 0 into every bit of the stencil.
Batch ClearingDepth(bool stencil) {
    return {.state = {.mix = Mix::Unseen,
                      .depth = DepthUse::Overwrite,
                      .stencilWritten = uint8_t(stencil ? 0xFF : 0),
                      .stencilValue = 0},
            .tinted = false,
            .untextured = true};
}

/// What fills part of the surface with the colour of its vertices, as a clear would: unblended, which fills faster.
Batch Clearing() {
    return {.state = {.mix = Mix::Replace}, .tinted = false, .untextured = true};
}

bool UsesStencil(const Pass& pass) {
    return std::ranges::any_of(
        pass.batches, [](const Batch& batch) { return batch.state.stencilTested || batch.state.stencilWritten; });
}

/// A thread that sleeps while the driver's filling threads hold every core waits for one, once woken, until the
/// scheduler ends another's turn: some 3.5 ms here, most of a frame. So the caller's wait for the device, and the
/// device's for the driver, first look for the end on their own core, for about the device's set-up of a frame at most.
constexpr std::chrono::microseconds LOOKING{4000};

/// Looks whether `done` holds until it does or `LOOKING` has passed, and tells whether it does.
template <typename Done>
bool LookFor(Done done) {
    const auto end = std::chrono::steady_clock::now() + LOOKING;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    return true;
}

bool IsSignalled(GLsync fence) {
    return glClientWaitSync(fence, 0, 0) != GL_TIMEOUT_EXPIRED;
}

/// Waits until the driver has done what came before `fence`, looking first.
void AwaitFence(GLsync fence) {
    if (!LookFor([fence] { return IsSignalled(fence); }))
        glClientWaitSync(fence, 0, GL_TIMEOUT_IGNORED);
}

/// How often the device hands the driver the two frames that fill nothing, at most, for the second to be begun while
/// the first still fills.
constexpr int LETTING_GO_ATTEMPTS = 4;

/// A frame of the screen whose perspective draws hand the driver more triangles than this may be drawn by two threads
/// at once, each its own part of the screen, since the driver sets up each triangle on the thread that calls it. Fewer
/// are not worth the second thread's hand-over.
constexpr int SPLIT_TRIANGLES = 4000;
/// The driver bins triangles in tiles of this many pixels a side: the parts meet on a tile's edge, so that no tile is
/// filled by both.
constexpr int TILE = 64;

/// How many threads draw a large frame in perspective, from `QUORBEL_DRAWING_THREADS`: "1" for one, as where the
/// driver gives no second context, and "2" for two always but where frames are drawn one at a time, the device waiting
/// for the second where it is not looking for the frame yet, which measures and tests them one beside the other;
/// otherwise two where the second is ready.
enum class Threads { One, Two, AsReady };

Threads DrawingThreads() {
    const char* value = std::getenv("QUORBEL_DRAWING_THREADS");
    const std::string_view chosen = value ? value : "";
    return chosen == "1" ? Threads::One : chosen == "2" ? Threads::Two : Threads::AsReady;
}

/// A second thread draws part of a large frame where the device's set-up of it takes this share of the time that a
/// frame has or more, so that the frames wait for it. A frame has the loop's frame time, or the time between frames
/// where that is longer: frames drawn as fast as they can be, as where they are measured, come sooner than the loop
/// asks for them, and a set-up that is most of their own time keeps no frame of the loop waiting.
constexpr double WAITED_FOR = 0.75;

/// Whether a set-up of `seconds` keeps frames that come `interval` seconds apart waiting.
bool Waited(double seconds, double interval) {
    return seconds > 0 && seconds >= WAITED_FOR * std::max(FramePacer::FRAME_SECONDS, interval);
}

/// An average of the last few: `sample` counts for a quarter.
double Averaged(double average, double sample) {
    return average > 0 ? average * 0.75 + sample * 0.25 : sample;
}

/// The second context is made once this many large frames in a row have waited for the set-up, each by the average and
/// by the set-up of the large frame before it alone, and freed once this many frames of the screen in a row have not
/// been worth drawing in two parts: it costs some megabytes, which pay only where the frames wait for a while, not for
/// a frame or two, nor where one long set-up, such as that of a game's first large frame, which includes the driver
/// compiling its ways of drawing, holds the average up.
constexpr uint64_t WANTED_FRAMES = 4, UNWANTED_FRAMES = 300;

/// The processor time that the calling thread has taken, in seconds.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// The driver clears all of a surface's depth and stencil for about what a clear of a part drawn as two triangles costs
/// it over a third of the surface: depth and stencil last no longer than a pass, so a pass over at least this share of
/// the surface clears all of them.
constexpr int WHOLE_CLEAR_SHARE = 2;

/// Where a pass over `area` clears depth and stencil. Both are each context's own, and last no longer than a pass: of a
/// pass over the whole surface, or much of it, all of them is cleared, which the driver does at a fraction of the cost
/// of clearing a part; otherwise only where the pass tests or writes them, since the rest of it never reads them.
PixelRect DepthCleared(const Pass& pass, PixelRect area, PixelRect surface) {
    const bool much = int64_t(area.Area()) * WHOLE_CLEAR_SHARE >= int64_t(surface.Area());
    return pass.area.Contains(surface) || much ? surface : DepthOrStencilUsed(pass, area);
}

/// What a context draws the batches with: its programs, and its vertex arrays over the device's buffers.
struct Drawer {
    Programs& programs;
    unsigned layout, keptLayout;
};

/// Draws the batches of `part` of the surface, the rest of each scissored out.
void DrawPart(const Batches& batches, std::span<const Mat4> views, PixelRect surface, Widening widening, PixelRect part,
              const Drawer& drawer) {
    bool keptBound = false;
    // Draws the six vertices from `first` on in the way of `batch`.
    const auto fill = [&](const Batch& batch, uint32_t first) {
        if (keptBound) {
            glBindVertexArray(drawer.layout);
            SeeThrough({}, surface);
            keptBound = false;
        }
        Apply(batch.state);
        drawer.programs.Use(batch);
        glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(CLEAR_VERTICES));
    };
    for (const Pass& pass : batches.passes) {
        const PixelRect area = pass.area.Intersection(part);
        if (area.Empty())
            continue;
        if (NeedsDepthOrStencil(pass) && !pass.begun) {
            const PixelRect cleared = DepthCleared(pass, area, surface);
            if (cleared == surface || (!cleared.Empty() && !batches.farVertices))
                ClearDepthAndStencil(cleared);
            else if (!cleared.Empty()) {
                Scissor(cleared);
                fill(ClearingDepth(UsesStencil(pass)), *batches.farVertices);
            }
        }
        for (const Batch& batch : pass.batches) {
            const PixelRect scissor = batch.state.scissor.Intersection(area);
            if (scissor.Empty() || (!batch.clear && batch.indexCount == 0))
                continue;
            Scissor(scissor);
            if (batch.clear && scissor != surface && batch.clearVertices) {
                fill(Clearing(), *batch.clearVertices);
                continue;
            }
            if (batch.clear) {
                const Pixel colour = *batch.clear;
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glClearColor(float(colour.r) / 255, float(colour.g) / 255, float(colour.b) / 255,
                             float(colour.a) / 255);
                glClear(GL_COLOR_BUFFER_BIT);
                continue;
            }
            Apply(batch.state);
            if (batch.view >= 0 && !keptBound) {
                glBindVertexArray(drawer.keptLayout);
                SeeThrough(widening, surface);
            } else if (batch.view < 0 && keptBound) {
                glBindVertexArray(drawer.layout);
                SeeThrough({}, surface);
            }
            keptBound = batch.view >= 0;
            if (batch.view >= 0) {
                const Mat4 toClip = Shrunk(views[size_t(batch.view)], widening);
                drawer.programs.Use(batch, &toClip);
            } else
                drawer.programs.Use(batch);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, batch.alphaMap);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                           Offset(batch.firstIndex * sizeof(uint32_t)));
        }
    }
    if (keptBound) {
        glBindVertexArray(drawer.layout);
        SeeThrough({}, surface);
    }
}

int PerspectiveTriangles(const Batches& batches) {
    int triangles = 0;
    for (const Pass& pass : batches.passes)
        for (const Batch& batch : pass.batches)
            if (batch.view >= 0)
                triangles += int(batch.indexCount / 3);
    return triangles;
}

/// One part of a frame that the device prepared, to be drawn into the screen's picture once the driver has filled what
/// `before` marks in the device's context.
struct PartOrder {
    const Batches* batches = nullptr;
    std::span<const Mat4> views;
    PixelRect surface, part;
    Widening widening;
    unsigned screenTexture = 0;
    const KeptVertexCache* kept = nullptr;
    unsigned vertices = 0;
    GLsync before = nullptr;
};

/// The batches of `all` that reach `part`, each with only the pieces that touch it, into `out`, whose memory is taken
/// again: the driver sets up every triangle that it is handed, and drops one that lies outside the scissor only after
/// its corners. The order of what is left stays.
void TakeTouching(const Batches& all, PixelRect part, Batches& out) {
    out.indices.clear();
    out.passes.clear();
    out.farVertices = all.farVertices;
    for (const Pass& pass : all.passes) {
        const PixelRect area = pass.area.Intersection(part);
        if (area.Empty())
            continue;
        Pass& taken = out.passes.emplace_back(pass.area);
        for (const Batch& batch : pass.batches) {
            const PixelRect scissor = batch.state.scissor.Intersection(area);
            if (scissor.Empty())
                continue;
            Batch& copy = taken.batches.emplace_back(batch);
            copy.firstIndex = uint32_t(out.indices.size());
            const uint32_t end = batch.firstIndex + batch.indexCount;
            for (auto piece = std::ranges::lower_bound(all.pieces, batch.firstIndex, {}, &PieceIndices::firstIndex);
                 piece != all.pieces.end() && piece->firstIndex < end; ++piece)
                if (piece->bounds.Overlaps(scissor))
                    out.indices.insert(out.indices.end(), all.indices.begin() + piece->firstIndex,
                                       all.indices.begin() + piece->firstIndex + piece->indexCount);
            copy.indexCount = uint32_t(out.indices.size()) - copy.firstIndex;
        }
    }
}

/// What a context keeps to draw its part of a frame: the part's batches, and a buffer of this context for their
/// indices.
struct PartDrawing {
    PartDrawing() = default;
    PartDrawing(const PartDrawing&) = delete;
    /// In the context that made it.
    ~PartDrawing() { glDeleteBuffers(1, &indices); }

    /// Draws the part; gives the processor time that handing it to the driver took, in seconds.
    double Draw(const PartOrder& order, Programs& programs);

    Batches batches;
    unsigned indices = 0;
    size_t indexRoom = 0;
};

double PartDrawing::Draw(const PartOrder& order, Programs& programs) {
    const double start = ThreadSeconds();
    TakeTouching(*order.batches, order.part, batches);
    if (!indices)
        glGenBuffers(1, &indices);
    // The buffers may have been made anew since the last part: vertex arrays made now read them as they stand.
    GLuint layouts[2];
    glGenVertexArrays(2, layouts);
    // Nothing of the device's textures or buffers is held here until the next part, nor are the vertex arrays left
    // behind, where the part throws as well.
    struct LetGo {
        GLuint* layouts;
        ~LetGo() {
            glBindVertexArray(0);
            glDeleteVertexArrays(2, layouts);
            for (GLenum unit : {GL_TEXTURE1, GL_TEXTURE0}) {
                glActiveTexture(unit);
                glBindTexture(GL_TEXTURE_2D, 0);
            }
        }
    } const letGo{layouts};
    glBindVertexArray(layouts[0]);
    glBindBuffer(GL_ARRAY_BUFFER, order.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    DescribePlanVertices();
    Stream(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(batches.indices)), indexRoom);
    order.kept->Describe(layouts[1], indices);
    glBindVertexArray(layouts[0]);
    SeeThrough({}, order.surface);
    DrawPart(batches, order.views, order.surface, order.widening, order.part, {programs, layouts[0], layouts[1]});
    return ThreadSeconds() - start;
}

/// The left part of the screen in a large frame in perspective, drawn beside the rest by a second context on a thread
/// of its own, straight into the screen's picture: its framebuffer, its depth and stencil and its vertex arrays are its
/// own, the picture, the buffers and the textures shared, since the parts fill tiles apart; and it compiles programs of
/// its own, whose uniforms are theirs. The device's thread draws the right part meanwhile, and waits until this thread
/// has handed its part to the driver, so that the batches and buffers can be made anew.
///
/// No renderbuffer is shared: the software driver keeps one surface for a renderbuffer, made by the context that drew
/// with it, and a context that draws with it after another makes the surface anew and frees the other's, unguarded.
/// Where both did so at once, as in the first frame in two parts into a framebuffer just made, one drew with a surface
/// that the other had freed, and the heap was corrupted.
///
/// A thread woken once the machine's cores are all taken may wait for one a millisecond or more, longer than the
/// device takes to set a frame up. So the thread is woken as a frame is handed over, and looks for it on its core
/// until the device offers it; where it is not looking by then, the device draws the frame whole.
class LeftPart {
public:
    /// Makes the context, on the device's thread, where the window's is current. Throws Error.
    explicit LeftPart(Window& window);
    /// Frees the context, on the device's thread, once this thread has let go of it; its hidden window stays the
    /// window's.
    ~LeftPart();

    /// Wakes the thread, which looks for frame `frame` from then on, for a while or, `patient`, until it is offered.
    void Expect(uint64_t frame, bool patient);
    /// Hands the thread the part of frame `frame`, if it is looking for it or, `always`, whenever it comes to it; if
    /// not, it won't take it later either.
    bool Offer(uint64_t frame, const PartOrder& order, bool always);
    /// Tells the thread that frame `frame` is drawn whole, so that it stops looking for it.
    void Decline(uint64_t frame);
    /// Lets go of the screen's picture, on the thread, and waits until it has: the picture is made anew, and the new
    /// one may have the old one's name.
    void LetGoOfScreen();
    /// After Offer: takes the part back and gives true if the thread has not begun it, unless `always`, or waits until
    /// the thread has handed it to the driver, or has stopped looking without it.
    bool TakeBackOrAwait(uint64_t frame, bool always);

    /// Of the part handed to the driver last, read on the device's thread after TakeBackOrAwait: what it threw, the
    /// processor time that it took, and where it ends, signalled once it is filled, which the device takes over.
    std::exception_ptr failure;
    double seconds = 0;
    GLsync drawn = nullptr;

private:
    static constexpr uint64_t OFFERED = 1, TAKEN = 2, KEPT = 3;
    static uint64_t Slot(uint64_t frame, uint64_t state) { return frame * 4 + state; }

    void Look(uint64_t frame, bool patient);
    void Draw(const PartOrder& order);

    std::unique_ptr<SharedContext> m_context;
    /// Its frames come one by one, soon after each other while it draws, and their parts are short.
    WorkerThread m_thread{WorkerThread::AtStop::Finish, LOOKING};
    /// The last look and the frame that it is for, on the device's thread.
    std::uint64_t m_job = 0, m_expected = 0;
    /// The frame that the thread looks for, or 0; and the frame offered with what became of the offer.
    std::atomic<uint64_t> m_looking = 0, m_slot = 0;
    PartOrder m_order; ///< Written before the offer, read after it is taken.
    /// On the thread alone.
    std::optional<Programs> m_programs;
    std::optional<PartDrawing> m_drawing;
    std::optional<Framebuffer> m_target;
    unsigned m_targetTexture = 0;
    PixelRect m_targetSize;
};

LeftPart::LeftPart(Window& window) : m_context(window.MakeShared()) {
    m_thread.Add([this] {
#ifdef __GLIBC__
        pthread_setname_np(pthread_self(), "quorbel-device2");
#endif
        m_context->UseHere();
        glDisable(GL_DITHER);
        glEnable(GL_SCISSOR_TEST);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        m_programs.emplace();
        m_drawing.emplace();
    });
}

LeftPart::~LeftPart() {
    // A look for a frame that never came ends.
    m_slot.store(UINT64_MAX);
    m_thread.Add([this] {
        m_target.reset();
        m_drawing.reset();
        m_programs.reset();
        m_context->LetGo();
    });
    m_thread.Stop();
}

void LeftPart::Decline(uint64_t frame) {
    m_slot.store(Slot(frame, KEPT));
}

void LeftPart::LetGoOfScreen() {
    const uint64_t job = m_thread.Add([this] { m_target.reset(); });
    m_thread.Wait(job);
}

void LeftPart::Expect(uint64_t frame, bool patient) {
    m_expected = frame;
    m_job = m_thread.Add([this, frame, patient] { Look(frame, patient); });
}

bool LeftPart::Offer(uint64_t frame, const PartOrder& order, bool always) {
    if (always && m_expected != frame)
        Expect(frame, true);
    if (!always && m_looking.load() != frame) {
        m_slot.store(Slot(frame, KEPT));
        return false;
    }
    m_order = order;
    m_slot.store(Slot(frame, OFFERED), std::memory_order_release);
    return true;
}

bool LeftPart::TakeBackOrAwait(uint64_t frame, bool always) {
    uint64_t offered = Slot(frame, OFFERED);
    if (!always && m_slot.compare_exchange_strong(offered, Slot(frame, KEPT)))
        return true;
    if (!LookFor([this] { return m_thread.HasEnded(m_job); }))
        m_thread.Wait(m_job);
    // A look that ended before the offer came leaves it to the device.
    offered = Slot(frame, OFFERED);
    return m_slot.compare_exchange_strong(offered, Slot(frame, KEPT));
}

void LeftPart::Look(uint64_t frame, bool patient) {
    m_looking.store(frame);
    // The device decides soon after the hand-over; a frame whose hand-over failed is never decided.
    const auto end = std::chrono::steady_clock::now() + 2 * LOOKING;
    for (;;) {
        uint64_t slot = m_slot.load(std::memory_order_acquire);
        if (slot == Slot(frame, OFFERED)) {
            if (m_slot.compare_exchange_strong(slot, Slot(frame, TAKEN), std::memory_order_acquire))
                Draw(m_order);
            break;
        }
        if (slot >= Slot(frame, KEPT) || (!patient && std::chrono::steady_clock::now() >= end))
            break;
        if (patient && std::chrono::steady_clock::now() >= end)
            std::this_thread::yield();
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    m_looking.store(0);
}

void LeftPart::Draw(const PartOrder& order) {
    try {
        if (order.before)
            AwaitFence(order.before);
        // The framebuffer is as wide as its depth and stencil, which reach a little beyond the part, so that they
        // are made anew only where the column moves far; the scissor leaves out what lies beyond it.
        const int least = order.part.Right();
        if (!m_target || m_targetTexture != order.screenTexture || m_targetSize.height != order.surface.height ||
            m_targetSize.width < least || m_targetSize.width > least + 4 * TILE) {
            m_target.reset();
            m_targetSize = {0, 0, std::min(least + 2 * TILE, order.surface.width), order.surface.height};
            m_target.emplace(order.screenTexture, m_targetSize.width, m_targetSize.height);
            m_targetTexture = order.screenTexture;
        }
        m_target->Bind(order.batches->depthAndStencil);
        seconds = m_drawing->Draw(order, *m_programs);
    } catch (...) {
        failure = std::current_exception();
    }
    // What a part that threw handed over before it is filled all the same, and the device waits for it as for the rest
    // before it draws there.
    drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    // While the driver's threads fill what was handed over.
    if (m_programs)
        m_programs->LetCompilerGo();
}

}

/// How long the compiler made ahead is kept for the device at most.
constexpr std::chrono::seconds COMPILER_KEPT{2};

/// The device's own state, on its thread.
struct GraphicsDevice::Gl {
    Gl(Window& window, std::unique_ptr<CompilerAhead> compiler);
    ~Gl();

    /// Waits for the driver's answers only, never for what it draws, and brings what the plan points to into the
    /// device's memory. Binds `target`. With `ahead`, goes on from what was drawn ahead of the screen's frame.
    void Prepare(Framebuffer& target, const Plan& plan, std::span<const PixelRect> areas,
                 std::span<const PixelRect> seen, DrawStats& stats, bool oneAtATime, bool goesOnAhead = false);
    /// Takes in a run of the screen's next frame handed ahead, and draws it.
    void DrawAhead(GraphicsDevice::AheadRun& run);
    /// Draws what was prepared last.
    void Submit();
    /// Draws it in two parts at once, the left by the second context, `always` or where the second thread is ready;
    /// false when it isn't.
    bool SubmitSplit(bool always);
    /// Makes the second context once a frame has wanted it, and frees it once none has for a while.
    void MakeOrFreeLeftPart();
    /// Moves the column between the parts towards where each takes as long to hand over as the other.
    void Balance(double leftSeconds, double rightSeconds);
    /// Waits until the left parts handed over are filled: before this context fills what they may have filled, or
    /// writes into a texture that they may read.
    void AwaitLeftPart();
    void CopyScreenToWindow();
    /// Makes the screen's picture anew where it is not of that size.
    void MakeScreen(PixelRect area);
    void LetGoOfDeletedTextures();
    /// Has the driver take up again the frames that it set up the screen's in, once it has filled them all, so that it
    /// lets go of what they held.
    void LetGoOfEarlierFrames();
    /// Lets the driver fill what it has set up, and marks where that ends.
    void Flush();
    /// Waits until the driver has no more than the last flush to fill, or with `overlap` nothing.
    void CatchUp(bool overlap);
    /// Waits until the driver has filled what came before `fence`, one of the trail's, and lets go of it.
    static void Spend(FenceTrail& trail, GLsync& fence);

    PixelTransfer transfer;
    TextureCache textures{transfer};
    Programs programs;
    PixelRect screenArea;
    unsigned screenTexture = 0;
    /// The pieces' vertices, and the four corners of the copy to the window.
    unsigned layout = 0, copyLayout = 0;
    unsigned vertices = 0, indices = 0;
    size_t vertexRoom = 0, indexRoom = 0; ///< In bytes, of `vertices` and `indices`.
    std::optional<KeptVertexCache> kept;
    /// Those of the last drawing, whose memory the next takes again, and the views of its plan, which the caller plans
    /// anew meanwhile.
    Batches batches;
    std::vector<Mat4> views;
    PixelRect surface;
    Widening widening;
    std::optional<Framebuffer> screen;
    /// What DrawWhole draws into, made when first needed.
    PixelRect wholeArea;
    unsigned wholeTexture = 0;
    std::optional<Framebuffer> whole;
    /// That of the render texture drawn into last, kept until its drawing is handed to the driver: its end calls the
    /// driver, so it must not come on the caller's thread.
    std::optional<Framebuffer> drawnInto;
    /// Every fence that this context made, and that the second made, deleted only once it is safe to.
    FenceTrail fences, leftFences;
    /// Signalled once what was flushed before the last flush, and then the last, is drawn.
    GLsync beforeLast = nullptr, last = nullptr;
    /// Signalled once what this context did since the last frame of the screen is done, which the next left part must
    /// not overtake, though the driver may fill the second context's part first otherwise: the render textures drawn
    /// into, which it may show, and the copy of the screen's picture to the window, which reads what it draws into.
    /// Made after the last frame of the screen in this context, it stands for `last` as well.
    GLsync beforeLeftPart = nullptr;

    Window& window;
    /// Let go of once the first frame is sent, and freed with the next, or before the second context is made.
    std::unique_ptr<CompilerAhead> compilerAhead;
    /// Whether what was prepared last is a frame of the screen whose perspective draws are large, and whether two
    /// threads would draw it sooner than one.
    bool large = false, splitWorthy = false;
    /// Whether the frames are drawn one at a time, as over a game's ending: then by one thread, where speed matters
    /// least, and without the second context's memory.
    bool oneAtATime = false;
    /// Whether the last frame of the screen is set up while the one before it is filled, as one in perspective is
    /// where frames are not drawn one at a time. Then the filling threads hold every core as the device's jobs for the
    /// next come: a device's thread that slept would wait for a core once woken, most of a frame where the set-up is
    /// shorter than the planning of the next. So after the hand-over of such a frame, and once it is sent, the thread
    /// looks for its next job on its core first, where they have come back to back lately; where they come far apart,
    /// as in a loop that waits for the clock, it sleeps at once.
    bool inFlight = false;
    /// Whether such a frame was handed over since the driver last let go of its earlier frames.
    bool overlapped = false;
    Threads threads = Threads::AsReady; ///< As asked when it was prepared.
    /// The real time between hand-overs of the screen, and the processor time of the device's set-up of a large frame
    /// (of both parts where it was drawn in two), each averaged over the last few, in seconds: a second thread is worth
    /// its memory and its looking only where the frames wait for the set-up.
    std::optional<std::chrono::steady_clock::time_point> lastScreenAt;
    double screenInterval = 0, setUpSeconds = 0;
    /// That of the last large frame alone, and of what of the frame prepared last was drawn ahead.
    double lastSetUpSeconds = 0, setUpAhead = 0;
    /// Made when first needed; none where the driver gives no second context.
    std::unique_ptr<LeftPart> left;
    bool noSecondContext = false, wantLeft = false;
    /// Frames of the screen handed over, and whether the last was worth drawing in two parts.
    uint64_t screenFrames = 0;
    bool lastScreenWorthy = false;
    /// The last of them that was, and how many large frames in a row have waited for the set-up.
    uint64_t lastWorthyFrame = 0, waitedInARow = 0;
    std::optional<PartDrawing> rightDrawing;
    /// Signalled once the left part before the last, and then the last, is filled.
    GLsync leftBeforeLast = nullptr, leftLast = nullptr;
    /// Where the screen's parts meet in the next frame drawn in two, and where they met in the last frame of the
    /// screen, or 0 if it was drawn whole.
    int nextColumn = 0, column = 0;
    /// What of the screen's next frame is drawn ahead of its hand-over: its plan as far as it was handed, where each of
    /// its kept draws lies among the copies, what the pass over the area holds so far, and the draws of the last run.
    struct Ahead {
        Plan plan;
        std::vector<uint32_t> keptAt;
        DrawnAhead drawn;
        Batches batches;
        int drawCalls = 0, triangles = 0;
        /// Of those triangles, the ones that the driver was let fill before the frame was handed over.
        int filled = 0;
        /// The processor time of its set-up, which counts in the frame's.
        double setUpSeconds = 0;
        /// Whether this frame is drawn ahead, and whether that failed, after it may have drawn some.
        bool drawing = false, failed = false;
    } ahead;
};

GraphicsDevice::Gl::Gl(Window& window, std::unique_ptr<CompilerAhead> compiler)
    : window(window), compilerAhead(std::move(compiler)) {
    // The copy to the window is drawn as a picture that fills it, by the program of plain pictures, whose vertex stage
    // the driver has then compiled already.
    constexpr PlanVertex WHOLE[] = {{-1, -1, 0, 1, 0, 0, 255, 255, 255, 255},
                                    {1, -1, 0, 1, 1, 0, 255, 255, 255, 255},
                                    {-1, 1, 0, 1, 0, 1, 255, 255, 255, 255},
                                    {1, 1, 0, 1, 1, 1, 255, 255, 255, 255}};
    GLuint buffers[3];
    glGenBuffers(3, buffers);
    glGenVertexArrays(1, &copyLayout);
    glBindVertexArray(copyLayout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ARRAY_BUFFER, sizeof WHOLE, WHOLE, GL_STATIC_DRAW);
    DescribePlanVertices();

    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    vertices = buffers[0];
    indices = buffers[1];
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    DescribePlanVertices();
    kept.emplace(indices);
    glBindVertexArray(layout);

    glDisable(GL_DITHER);
    if (window.IsShown()) {
        // A software driver gives the window's pixels their memory only as they are first written, by the copy of the
        // first frame, whose filling threads then wait for each other in the kernel page after page, some 8 ms, as
        // the start waits for them. Cleared now, the window is written while those threads have nothing else to do,
        // as this one makes the first frame's pictures and programs; the copy draws over every pixel of it.
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glEnable(GL_SCISSOR_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The second context's filling may read the texture still.
    transfer.BeforeWriting([this] { AwaitLeftPart(); });
}

GraphicsDevice::Gl::~Gl() {
    AwaitLeftPart();
    left.reset();
    fences.TakeOver(leftFences);
    rightDrawing.reset();
    textures.ReadEverythingBack();
    // What was flushed last is filled, so that every fence before it is safe; the driver still holds that one's.
    CatchUp(false);
    fences.LetGo(beforeLeftPart);
}

void GraphicsDevice::Gl::Flush() {
    fences.LetGo(beforeLast);
    beforeLast = std::exchange(last, fences.Make());
    glFlush();
    // The compiler that a frame's programs brought is let go of while the driver's threads fill the frame, rather than
    // before they have been handed it.
    programs.LetCompilerGo();
    if (compilerAhead)
        compilerAhead->LetGo();
}

void GraphicsDevice::Gl::Spend(FenceTrail& trail, GLsync& fence) {
    AwaitFence(fence);
    trail.Signalled(fence);
    trail.LetGo(std::exchange(fence, nullptr));
}

void GraphicsDevice::Gl::CatchUp(bool overlap) {
    // The driver would take frame after frame while it fills, each with its own bins, which it keeps: a 2D game whose
    // filling is slower than its set-up held 60 MiB more, and its frames came later and later. A frame in perspective
    // is set up while the one before it fills, since its set-up takes as long; a flat one's set-up is short, and
    // waits until the one before it is filled, so that the driver holds the bins of one frame, not two.
    for (GLsync* fence : {&beforeLast, overlap ? nullptr : &last})
        if (fence && *fence)
            Spend(fences, *fence);
    // The second context holds no more frames than this one.
    for (GLsync* fence : {&leftBeforeLast, overlap ? nullptr : &leftLast})
        if (fence && *fence)
            Spend(leftFences, *fence);
}

void GraphicsDevice::Gl::AwaitLeftPart() {
    for (GLsync* fence : {&leftBeforeLast, &leftLast})
        if (*fence)
            Spend(leftFences, *fence);
}

void GraphicsDevice::Gl::LetGoOfDeletedTextures() {
    // A software driver frees a deleted texture only at its next draw call. One that fills nothing does it before the
    // next textures are made, so that the old and the new are not held at once.
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    if (!program)
        return;
    glScissor(0, 0, 0, 0);
    glBindVertexArray(copyLayout);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(layout);
    // The draw begins a frame of the driver's own, which binding the frame's target or writing a texture would hand to
    // the filling threads with a fence that nothing of the device holds: handed over now, its fence is kept as well.
    // It is filled before anything more is handed over. The software driver sets up each of its frames in the memory
    // of the first of its earlier frames that is filled, and lets go of what that one held, its bins and the textures
    // that it read, only as it takes it again: a frame begun while this draw still fills goes into another one, which
    // may then stand unused, with all it held, while the first is taken frame after frame. So the textures deleted
    // here stayed with the driver now and then, 7 MiB in one game, for hundreds of frames.
    GLsync drawn = fences.Make();
    glFlush();
    Spend(fences, drawn);
}

void GraphicsDevice::Gl::LetGoOfEarlierFrames() {
    // A frame of the screen set up while the one before it fills goes into another of the driver's frames, and so
    // they take turns. Once frames stop coming that way, as a game in perspective ends, one of them is taken frame
    // after frame, and the other stands with the bins of its last frame, a drive's 1.7 MiB, and the textures that it
    // read, which may be the ended game's, until frames overlap again. A frame that fills nothing takes the first that
    // is filled; a second, begun while the first still fills, takes the other. Where the first is filled by then, the
    // second took the same one again, and they are handed over anew.
    if (!std::exchange(overlapped, false))
        return;
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    if (!program)
        return;
    // Each draw binds its own textures: these two hold none.
    for (GLenum unit : {GL_TEXTURE1, GL_TEXTURE0}) {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glScissor(0, 0, 0, 0);
    glBindVertexArray(copyLayout);
    for (int attempt = 0; attempt < LETTING_GO_ATTEMPTS; ++attempt) {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        GLsync first = fences.Make();
        glFlush();
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        GLsync second = fences.Make();
        glFlush();
        const bool apart = !IsSignalled(first);
        fences.LetGo(first);
        Spend(fences, second);
        if (apart)
            break;
    }
    glBindVertexArray(layout);
}

void GraphicsDevice::Gl::Prepare(Framebuffer& target, const Plan& plan, std::span<const PixelRect> areas,
                                 std::span<const PixelRect> seen, DrawStats& stats, bool oneAtATime, bool goesOnAhead) {
    // What a drawing that threw sent keeps its pixels in memory: by now the game may have given others, which the
    // device does not have, or the copy may be gone.
    textures.TakeSent();
    // Once let go of, its thread has freed its context by now, while the frame before was filled.
    if (compilerAhead && compilerAhead->IsLetGo())
        compilerAhead.reset();
    CatchUp(!plan.views.empty() && !oneAtATime);
    if (textures.Tidy(plan))
        LetGoOfDeletedTextures();
    textures.GiveMemoryBack();
    const std::vector<uint32_t> keptAt = kept->Prepare(plan);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    const auto place = [this](const Texture* texture, int level, Placing placing) {
        return textures.Place(texture, level, placing);
    };
    // Where a picture lands on a shared page moves how the device rounds its coordinates: they are placed as for all
    // that is seen, in the same order, before what is drawn of it.
    // Each is placed once: what is drawn finds it where all that is seen put it.
    PiecePlaces places(plan, place);
    if (!std::ranges::equal(seen, areas))
        PlaceTextures(plan, seen, places, keptAt, target.HasDepthAndStencil());
    const bool goesOn = goesOnAhead && ahead.drawing && !ahead.failed;
    MakeBatches(batches, plan, areas, places, keptAt, target.HasDepthAndStencil(), goesOn ? &ahead.drawn : nullptr);
    // The pass that goes on from what was drawn ahead comes first, before another may clear depth where it lies.
    const auto begun = std::ranges::find_if(batches.passes, &Pass::begun);
    if (begun != batches.passes.end())
        std::rotate(batches.passes.begin(), begun, std::next(begun));
    if (goesOn) {
        stats.drawCalls += ahead.drawCalls;
        stats.triangles += ahead.triangles;
        stats.trianglesAhead += ahead.triangles;
        stats.trianglesFilledAhead += ahead.filled;
        stats.wentOnAhead = begun != batches.passes.end();
    }
    PlaceClearVertices(batches);
    Stream(GL_ARRAY_BUFFER, std::as_bytes(std::span(batches.vertices)), vertexRoom);
    Stream(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(batches.indices)), indexRoom);
    views = plan.views;
    surface = plan.surface;
    target.Bind(batches.depthAndStencil);
    widening = WideningFor(surface);

    for (const Pass& pass : batches.passes)
        stats.redrawnPixels += pass.area.Area();
    stats.drawn |= !areas.empty();
    stats.drawCalls += batches.DrawCalls();
    stats.triangles += int(batches.indices.size() / 3);
    stats.uploadedPixels += transfer.TakeUploadCount();
}

void GraphicsDevice::Gl::DrawAhead(GraphicsDevice::AheadRun& run) {
    Plan& plan = ahead.plan;
    if (run.first) {
        plan.Restart(run.surface.width, run.surface.height);
        ahead.keptAt.clear();
        ahead.drawn = {run.area};
        ahead.drawCalls = ahead.triangles = ahead.filled = 0;
        ahead.setUpSeconds = 0;
        ahead.failed = false;
        // Not where the frame may be drawn in two parts, each whole on a thread of its own: where two are asked for,
        // where the last was, or where the frames have waited for the set-up long enough to want them.
        ahead.drawing = DrawingThreads() != Threads::Two && !(left && lastScreenWorthy) &&
                        waitedInARow < WANTED_FRAMES && screen && screenArea == run.surface && textures.IsWhitePlaced();
        if (!ahead.drawing)
            return;
        // As the hand-over waits: the driver fills no more than the frame before as this one is set up.
        CatchUp(true);
        AwaitLeftPart();
    }
    if (!ahead.drawing || ahead.failed)
        return;
    try {
        const auto from = uint32_t(plan.pieces.size());
        const auto vertexBase = uint32_t(plan.vertices.size()), indexBase = uint32_t(plan.indices.size()),
                   boxBase = uint32_t(plan.keptBoxes.size());
        plan.vertices.insert(plan.vertices.end(), run.vertices.begin(), run.vertices.end());
        plan.indices.insert(plan.indices.end(), run.indices.begin(), run.indices.end());
        plan.keptBoxes.insert(plan.keptBoxes.end(), run.boxes.begin(), run.boxes.end());
        plan.kept.insert(plan.kept.end(), run.kept.begin(), run.kept.end());
        plan.views = std::move(run.views);
        for (Piece piece : run.pieces) {
            piece.firstVertex += vertexBase;
            piece.firstIndex += indexBase;
            if (piece.firstBox != Piece::NO_BOXES)
                piece.firstBox += boxBase;
            plan.pieces.push_back(piece);
        }
        // Where each copy lies once the new ones are placed, which may move the others.
        const uint64_t moves = kept->Moves();
        const std::vector<uint32_t> placed = kept->PlaceAhead(std::span(plan.kept).subspan(ahead.keptAt.size()));
        if (kept->Moves() == moves)
            ahead.keptAt.insert(ahead.keptAt.end(), placed.begin(), placed.end());
        else
            ahead.keptAt = kept->PlaceAhead(plan.kept);
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        PiecePlaces places(plan, [this](const Texture* texture, int level, Placing placing) {
            return textures.Place(texture, level, placing);
        });
        MakeBatchesAhead(ahead.batches, plan, ahead.drawn, from, places, ahead.keptAt);
        // The driver reads vertices and indices as each draw is made, so the next run, or the frame, writes them
        // again from the start.
        if (run.first)
            PlaceClearVertices(ahead.batches);
        if (!ahead.batches.vertices.empty())
            Stream(GL_ARRAY_BUFFER, std::as_bytes(std::span(ahead.batches.vertices)), vertexRoom);
        // At each run: what the device did between them, as reading back a picture that the planning asks for,
        // may have bound another framebuffer.
        screen->Bind(true);
        widening = WideningFor(run.surface);
        if (run.first) {
            const Pass& pass = ahead.batches.passes.front();
            if (NeedsDepthOrStencil(pass))
                ahead.drawn.depthCleared = DepthCleared(pass, pass.area.Intersection(run.surface), run.surface);
        }
        Stream(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(ahead.batches.indices)), indexRoom);
        const double start = ThreadSeconds();
        DrawPart(ahead.batches, plan.views, plan.surface, widening, plan.surface, {programs, layout, kept->Layout()});
        ahead.setUpSeconds += ThreadSeconds() - start;
        ahead.drawCalls += ahead.batches.DrawCalls();
        ahead.triangles += int(ahead.batches.indices.size() / 3);
        // The filling threads fill what was set up so far beside the planning, and the rest of the frame after it;
        // not where they still fill the frame before, behind which it would wait, as frames handed over back to back
        // may be.
        if (run.fill && (!last || IsSignalled(last))) {
            glFlush();
            ahead.filled = ahead.triangles;
        }
    } catch (...) {
        // The frame draws the area whole.
        ahead.failed = true;
    }
}

void GraphicsDevice::Gl::Submit() {
    // The next left part needs it no more: this one waited for it, or where the frame was drawn whole the next waits
    // for `last`, which comes after it; a render texture drawn next marks its end anew. Also where drawing throws,
    // since it was made before what this frame drew and stands no longer for `last`.
    struct Spent {
        FenceTrail& fences;
        GLsync& fence;
        ~Spent() { fences.LetGo(std::exchange(fence, nullptr)); }
    } const spent{fences, beforeLeftPart};
    if (!splitWorthy || !SubmitSplit(threads == Threads::Two)) {
        // Whatever this context fills must come after what the second filled.
        AwaitLeftPart();
        // Also where drawing throws, after it may have filled some of the left part.
        column = 0;
        const double start = ThreadSeconds();
        DrawPart(batches, views, surface, widening, surface, {programs, layout, kept->Layout()});
        if (large)
            setUpSeconds = Averaged(setUpSeconds, lastSetUpSeconds = ThreadSeconds() - start + setUpAhead);
    }
}

bool GraphicsDevice::Gl::SubmitSplit(bool always) {
    if (!left) {
        // Made once this frame is sent, so that no frame waits for it.
        wantLeft = !noSecondContext && (always || waitedInARow >= WANTED_FRAMES);
        if (always)
            MakeOrFreeLeftPart();
        if (!left)
            return false;
    }
    if (surface.width < 2 * TILE) {
        left->Decline(screenFrames);
        return false;
    }
    if (nextColumn <= 0 || nextColumn >= surface.width)
        nextColumn = std::max(TILE, surface.width / 2 / TILE * TILE);
    // Where the column moves, the part that grows waits until the other context has filled what it filled there last:
    // so the column stays where it was until that is done.
    int at = nextColumn;
    if (column && ((at > column && last && !IsSignalled(last)) || (at < column && leftLast && !IsSignalled(leftLast))))
        at = column;
    const PixelRect leftPart{0, 0, at, surface.height}, rightPart{at, 0, surface.width - at, surface.height};
    const PartOrder order{.batches = &batches,
                          .views = views,
                          .surface = surface,
                          .part = leftPart,
                          .widening = widening,
                          .screenTexture = screenTexture,
                          .kept = &*kept,
                          .vertices = vertices,
                          .before = beforeLeftPart ? beforeLeftPart
                                    : at > column  ? last
                                                   : nullptr};
    if (!left->Offer(screenFrames, order, always))
        return false;
    if (at < column)
        AwaitLeftPart();
    // Where the parts meet from now on, also where drawing throws: each context has handed over, or may have handed
    // over, what lies on its side.
    column = at;
    if (!rightDrawing)
        rightDrawing.emplace();
    PartOrder right = order;
    right.part = rightPart;
    // What this context fills from now on comes after what the second filled.
    const auto takeLeftPart = [&] {
        leftFences.LetGo(leftBeforeLast);
        leftBeforeLast = std::exchange(leftLast, leftFences.Add(std::exchange(left->drawn, nullptr)));
    };
    double rightSeconds = 0;
    try {
        rightSeconds = rightDrawing->Draw(right, programs);
    } catch (...) {
        // The second thread may be reading the batches and the buffers still, which the next frame makes anew.
        if (!left->TakeBackOrAwait(screenFrames, always))
            takeLeftPart();
        else {
            // The frame counts as drawn whole by this context: nothing of the second's is left to fill before the next.
            AwaitLeftPart();
            column = 0;
        }
        left->failure = nullptr;
        glBindVertexArray(layout);
        throw;
    }
    if (left->TakeBackOrAwait(screenFrames, always)) {
        // The thread was not there to take it after all.
        AwaitLeftPart();
        column = 0;
        rightDrawing->Draw(order, programs);
        glBindVertexArray(layout);
        return true;
    }
    glBindVertexArray(layout);
    takeLeftPart();
    if (left->failure)
        std::rethrow_exception(std::exchange(left->failure, nullptr));
    setUpSeconds = Averaged(setUpSeconds, lastSetUpSeconds = left->seconds + rightSeconds);
    Balance(left->seconds, rightSeconds);
    return true;
}

void GraphicsDevice::Gl::MakeOrFreeLeftPart() {
    if (left && (oneAtATime || screenFrames - lastWorthyFrame > UNWANTED_FRAMES)) {
        // Its programs and the driver's ways of drawing for them take memory that the rest of the game, or a game
        // after the one in perspective, may need.
        AwaitLeftPart();
        left.reset();
        // Its context is gone: its fences are safe once one of this context made after them reads as signalled,
        // since the driver's filling threads take the frames of both in the order in which they were handed over.
        fences.TakeOver(leftFences);
        rightDrawing.reset();
#ifdef __GLIBC__
        // Most of it was the driver's, among blocks that live longer, and is kept by the allocator unless asked.
        malloc_trim(0);
#endif
        Log::Info("Frames are drawn by one thread again");
    }
    if (!std::exchange(wantLeft, false) || left || noSecondContext)
        return;
    // The compiler's own context takes the surface that the second context is made on, which may be current on one
    // thread at a time: a first frame drawn in two parts would otherwise find it taken, and draw by one thread for
    // good.
    compilerAhead.reset();
    try {
        left = std::make_unique<LeftPart>(window);
        Log::Info("Large frames in perspective are drawn by two threads from now on");
    } catch (const Error& error) {
        noSecondContext = true;
        Log::Warning("The screen is drawn by one thread: {}", error.what());
    }
}

void GraphicsDevice::Gl::Balance(double leftSeconds, double rightSeconds) {
    const double total = leftSeconds + rightSeconds;
    if (total <= 0)
        return;
    // Taking each part's cost as spread evenly over its columns, where half of the whole would fall; half way there,
    // so that a frame that differs does not throw it about.
    const double half = total / 2;
    if (std::abs(leftSeconds - rightSeconds) < total / 10)
        return;
    const double balanced = leftSeconds > half
                                ? column * half / leftSeconds
                                : column + (surface.width - column) * (half - leftSeconds) / rightSeconds;
    const int moved = column + int(std::lround((balanced - column) / 2 / TILE)) * TILE;
    nextColumn = std::clamp(moved, TILE, (surface.width - 1) / TILE * TILE);
}

void GraphicsDevice::Gl::MakeScreen(PixelRect area) {
    if (screenArea == area)
        return;
    // The second context's framebuffer would keep the old picture, and draw into it.
    if (left)
        left->LetGoOfScreen();
    screen.reset();
    glDeleteTextures(1, &screenTexture);
    screenArea = area;
    screenTexture = transfer.CreateTexture(screenArea.width, screenArea.height);
    // Each pixel of the window takes the one at its place.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    screen.emplace(screenTexture, screenArea.width, screenArea.height);
}

void GraphicsDevice::Gl::CopyScreenToWindow() {
    AwaitLeftPart();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenArea.width, screenArea.height);
    glDisable(GL_SCISSOR_TEST);
    const Batch copy{.state = {.mix = Mix::Replace}, .texture = screenTexture, .tinted = false};
    Apply(copy.state);
    programs.Use(copy);
    glBindVertexArray(copyLayout);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, screenTexture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    programs.LetCompilerGo();
    glBindVertexArray(layout);
    glEnable(GL_SCISSOR_TEST);
    // The next left part draws into the picture only once the copy has read it: presenting waits for the copy with
    // some drivers, but nothing in GL says that it must.
    fences.LetGo(beforeLeftPart);
    beforeLeftPart = fences.Make();
    glFlush();
}

void GraphicsDevice::Run(const std::function<void()>& job) {
    if (std::this_thread::get_id() == m_threadId) {
        job();
        return;
    }
    std::exception_ptr failure;
    const std::uint64_t number = m_lastJob = m_thread.Add([&] {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (!LookFor([&] { return m_thread.HasEnded(number); }))
        m_thread.Wait(number);
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    if (failure)
        std::rethrow_exception(failure);
}

void GraphicsDevice::Post(std::function<void()> job) {
    m_lastJob = m_thread.Add([this, job = std::move(job)] {
        try {
            job();
        } catch (...) {
            if (!m_failure)
                m_failure = std::current_exception();
        }
    });
}

CompilerAhead::CompilerAhead(Window& window) {
    m_thread = std::thread([&window, letGo = m_letGo.get_future()] {
#ifdef __GLIBC__
        pthread_setname_np(pthread_self(), "quorbel-compiler");
#endif
        try {
            const std::unique_ptr<SharedContext> context = window.MakeApart();
            // Let go of, on this thread, also where linking throws; freed after.
            struct Off {
                SharedContext& context;
                ~Off() {
                    glReleaseShaderCompiler();
                    context.LetGo();
                }
            } const off{*context};
            Programs::MakeCompiler();
            // Not for long where no frame comes: its memory is some megabytes.
            letGo.wait_for(COMPILER_KEPT);
        } catch (...) {
            // The device makes the compiler itself, as it links its first program.
        }
    });
}

CompilerAhead::~CompilerAhead() {
    LetGo();
    m_thread.join();
}

void CompilerAhead::LetGo() {
    if (!std::exchange(m_letGoOf, true))
        m_letGo.set_value();
}

GraphicsDevice::GraphicsDevice(Window& window, std::unique_ptr<CompilerAhead> compiler)
    : m_window(window), m_thread(WorkerThread::AtStop::Finish, LOOKING, WorkerThread::Looks::WhereAsked) {
    Run([this, &compiler] {
        m_window.UseHere();
        Start(std::move(compiler));
    });
}

GraphicsDevice::GraphicsDevice(Window& window, MakeWindow)
    : m_window(window), m_thread(WorkerThread::AtStop::Finish, LOOKING, WorkerThread::Looks::WhereAsked) {
    auto made = std::make_shared<std::promise<void>>();
    m_made = made->get_future();
    m_lastJob = m_thread.Add([this, made] {
        try {
            m_window.Make(true);
            std::unique_ptr<CompilerAhead> compiler;
            try {
                compiler = std::make_unique<CompilerAhead>(m_window);
            } catch (const std::system_error&) {
                // No thread to be had: the device makes the compiler as it links.
            }
            Start(std::move(compiler));
            // The first frame is of the window's size, unless it changed meanwhile; the driver fills the picture with
            // zeros as it makes it, while the caller may still be planning that frame.
            m_gl->MakeScreen({0, 0, m_window.Width(), m_window.Height()});
            made->set_value();
        } catch (...) {
            made->set_exception(std::current_exception());
        }
    });
}

void GraphicsDevice::Start(std::unique_ptr<CompilerAhead> compiler) {
    m_threadId = std::this_thread::get_id();
#ifdef __GLIBC__
    // So that a profile tells it from the driver's own threads.
    pthread_setname_np(pthread_self(), "quorbel-device");
#endif
    m_gl = std::make_unique<Gl>(m_window, std::move(compiler));
}

GraphicsDevice::~GraphicsDevice() {
    try {
        // Where making the window threw, what it made is let go of here.
        Run([this] {
            m_gl.reset();
            m_window.LetGo();
        });
    } catch (...) {
        // What a frame threw is of no use now.
    }
    m_thread.Stop();
}

void GraphicsDevice::DrawScreen(const Plan& plan, std::span<const PixelRect> areas, std::span<const PixelRect> seen,
                                DrawStats& stats, bool goesOnAhead) {
    Run([&] {
        Gl& gl = *m_gl;
        gl.MakeScreen(plan.surface);
        const auto now = std::chrono::steady_clock::now();
        if (gl.lastScreenAt)
            gl.screenInterval =
                Averaged(gl.screenInterval, std::chrono::duration<double>(now - *gl.lastScreenAt).count());
        gl.lastScreenAt = now;
        // Woken now, the second thread is likely to be looking for the frame once it is prepared.
        const Threads threads = gl.threads = DrawingThreads();
        ++gl.screenFrames;
        if (gl.left && gl.lastScreenWorthy)
            gl.left->Expect(gl.screenFrames, threads == Threads::Two);
        // What was drawn ahead is of this frame alone: its copy of the plan lets go of the kept vertices that it
        // holds, which a game that has ended would otherwise leave held until the next frame drawn ahead.
        struct Done {
            Gl::Ahead& ahead;
            ~Done() {
                ahead.drawing = false;
                ahead.plan.Restart(0, 0);
                ahead.keptAt.clear();
            }
        } const done{gl.ahead};
        const bool drawnAhead = goesOnAhead && gl.ahead.drawing;
        try {
            gl.Prepare(*gl.screen, plan, areas, seen, stats, oneAtATime, goesOnAhead);
            LetGoOfSent(gl.textures, [this](const std::function<void()>& job) { Run(job); });
        } catch (...) {
            if (gl.left)
                gl.left->Decline(gl.screenFrames);
            throw;
        }
        gl.large = PerspectiveTriangles(gl.batches) + (drawnAhead ? gl.ahead.triangles : 0) > SPLIT_TRIANGLES;
        gl.setUpAhead = drawnAhead ? gl.ahead.setUpSeconds : 0;
        const bool waited = gl.large && Waited(gl.setUpSeconds, gl.screenInterval);
        gl.waitedInARow = waited && Waited(gl.lastSetUpSeconds, gl.screenInterval) ? gl.waitedInARow + 1 : 0;
        gl.oneAtATime = oneAtATime;
        // Drawn into by this thread already, the frame is drawn by it whole.
        gl.splitWorthy = gl.lastScreenWorthy =
            gl.large && !drawnAhead && threads != Threads::One && !oneAtATime && (threads == Threads::Two || waited);
        if (gl.splitWorthy)
            gl.lastWorthyFrame = gl.screenFrames;
        // A look for it would go on until the next is offered, or for all of its time.
        if (gl.left && !gl.splitWorthy)
            gl.left->Decline(gl.screenFrames);
        gl.inFlight = !plan.views.empty() && !oneAtATime;
        gl.overlapped |= gl.inFlight;
        if (gl.inFlight)
            m_thread.LookAfterThis();
    });
    Post([this] { m_gl->Submit(); });
}

void GraphicsDevice::DrawInto(const Texture& target, const Plan& plan, DrawStats& stats) {
    Run([&] {
        Gl& gl = *m_gl;
        const PixelRect area = plan.surface;
        const unsigned handle = gl.textures.Place(&target, 0, Placing::Whole).handle;
        // The picture is read on the device's thread, once what was handed over before it is drawn.
        gl.textures.MarkDrawnInto(target, [this, handle, area] {
            Bitmap pixels;
            Run([&] {
                Framebuffer source(handle, area.width, area.height);
                pixels = PixelTransfer::Download(area.width, area.height);
            });
            return pixels;
        });
        // The second context's filling may read the texture still.
        gl.AwaitLeftPart();
        gl.drawnInto.emplace(handle, area.width, area.height);
        gl.Prepare(*gl.drawnInto, plan, {&area, 1}, {&area, 1}, stats, oneAtATime);
        LetGoOfSent(gl.textures, [this](const std::function<void()>& job) { Run(job); });
        gl.large = gl.splitWorthy = false;
    });
    Post([this] {
        Gl& gl = *m_gl;
        // Marks its end for the second context, which otherwise knows nothing of what this one draws, also where
        // drawing throws after it may have filled some of it.
        struct Mark {
            Gl& gl;
            ~Mark() {
                gl.drawnInto.reset();
                gl.fences.LetGo(gl.beforeLeftPart);
                gl.beforeLeftPart = gl.fences.Make();
                glFlush();
                gl.programs.LetCompilerGo();
            }
        } const mark{gl};
        gl.Submit();
    });
}

void GraphicsDevice::PlaceKeptAhead(std::span<const KeptDraw> draws, bool oneAtATime) {
    // The plan's own list grows as the rest is planned: the device takes a copy, which also keeps the vertices.
    Post([this, draws = std::vector<KeptDraw>(draws.begin(), draws.end()), oneAtATime] {
        Gl& gl = *m_gl;
        // A frame in perspective, which is all that draws kept vertices, waits for these before it is prepared.
        gl.CatchUp(!oneAtATime);
        try {
            gl.kept->PlaceAhead(draws);
        } catch (...) {
            // What was not placed ahead is placed as the frame is prepared, which tells of what fails then.
        }
        glBindVertexArray(gl.layout);
        glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
        // The frame comes next, soon.
        m_thread.LookAfterThis();
    });
}

void GraphicsDevice::DrawAhead(AheadRun run) {
    // Of the plan, which grows as the rest is planned, the device takes copies.
    Post([this, run = std::move(run)]() mutable {
        m_gl->DrawAhead(run);
        // The next run or the frame comes soon.
        m_thread.LookAfterThis();
    });
}

Bitmap GraphicsDevice::DrawWhole(const Plan& plan) {
    Bitmap picture;
    Run([&] {
        Gl& gl = *m_gl;
        const PixelRect area = plan.surface;
        if (gl.wholeArea != area) {
            gl.whole.reset();
            glDeleteTextures(1, &gl.wholeTexture);
            gl.wholeArea = area;
            gl.wholeTexture = gl.transfer.CreateTexture(area.width, area.height);
            gl.whole.emplace(gl.wholeTexture, area.width, area.height);
        }
        gl.AwaitLeftPart();
        DrawStats unused;
        gl.Prepare(*gl.whole, plan, {&area, 1}, {&area, 1}, unused, true);
        gl.large = gl.splitWorthy = false;
        gl.Submit();
        // As after a render texture: the next left part comes after it.
        gl.fences.LetGo(gl.beforeLeftPart);
        gl.beforeLeftPart = gl.fences.Make();
        glFlush();
        gl.whole->Bind();
        picture = PixelTransfer::Download(area.width, area.height);
    });
    return picture;
}

Bitmap GraphicsDevice::ReadScreen() {
    Bitmap picture;
    Run([&] {
        m_gl->AwaitLeftPart();
        m_gl->screen->Bind();
        picture = PixelTransfer::Download(m_gl->screenArea.width, m_gl->screenArea.height);
    });
    return picture;
}

void GraphicsDevice::Send(bool show) {
    Post([this, show] {
        // The driver's filling threads start on what it has set up, while it sets up what comes next.
        m_gl->Flush();
        m_gl->MakeOrFreeLeftPart();
        if (show) {
            // The copy reads the picture once it is drawn, and the present waits for the copy: only the device's
            // thread waits for them.
            m_gl->CopyScreenToWindow();
            m_window.Present();
        }
        if (m_gl->inFlight)
            m_thread.LookAfterThis();
    });
}

void GraphicsDevice::Finish(LetGo letGo) {
    Run([this, letGo] {
        // The second context's part too: GL's finish waits only for what this context handed over.
        m_gl->AwaitLeftPart();
        glFinish();
        if (letGo == LetGo::EarlierFrames)
            m_gl->LetGoOfEarlierFrames();
    });
}

bool GraphicsDevice::IsShown() {
    return m_thread.HasEnded(m_lastJob);
}

}
