#include "engine/render/gl/graphics_device.h"

#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/kept_vertex_cache.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/sdl/window.h"

#include <GLES3/gl3.h>

#ifdef __GLIBC__
#include <pthread.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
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

}

/// The device's own state, on its thread.
struct GraphicsDevice::Gl {
    Gl();
    ~Gl();

    /// Waits for the driver's answers only, never for what it draws, and brings what the plan points to into the
    /// device's memory. Binds `target`.
    void Prepare(Framebuffer& target, const Plan& plan, std::span<const PixelRect> areas, DrawStats& stats);
    /// Draws what was prepared last.
    void Submit();
    void CopyScreenToWindow();
    void LetGoOfDeletedTextures();
    /// Lets the driver fill what it has set up, and marks where that ends.
    void Flush();
    /// Waits until the driver has no more than the last flush to fill.
    void CatchUp(bool perspective);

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
    /// That of the render texture drawn into last, kept until its drawing is handed to the driver: its end calls the
    /// driver, so it must not come on the caller's thread.
    std::optional<Framebuffer> drawnInto;
    /// Signalled once what was flushed before the last flush, and then the last, is drawn.
    GLsync beforeLast = nullptr, last = nullptr;
};

GraphicsDevice::Gl::Gl() {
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
    glEnable(GL_SCISSOR_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

GraphicsDevice::Gl::~Gl() {
    textures.ReadEverythingBack();
    glDeleteSync(beforeLast);
    glDeleteSync(last);
}

void GraphicsDevice::Gl::Flush() {
    glDeleteSync(beforeLast);
    beforeLast = std::exchange(last, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
}

void GraphicsDevice::Gl::CatchUp(bool perspective) {
    // The driver would take frame after frame while it fills, each with its own bins, which it keeps: a 2D game whose
    // filling is slower than its set-up held 60 MiB more, and its frames came later and later. A frame in perspective
    // is set up while the one before it fills, since its set-up takes as long; a flat one's set-up is short, and
    // waits until the one before it is filled, so that the driver holds the bins of one frame, not two.
    for (GLsync* fence : {&beforeLast, perspective ? nullptr : &last}) {
        if (!fence || !*fence)
            continue;
        if (!LookFor([fence] { return glClientWaitSync(*fence, 0, 0) != GL_TIMEOUT_EXPIRED; }))
            glClientWaitSync(*fence, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(std::exchange(*fence, nullptr));
    }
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
}

void GraphicsDevice::Gl::Prepare(Framebuffer& target, const Plan& plan, std::span<const PixelRect> areas,
                                 DrawStats& stats) {
    CatchUp(!plan.views.empty());
    if (textures.Tidy(plan))
        LetGoOfDeletedTextures();
    textures.GiveMemoryBack();
    const std::vector<uint32_t> keptAt = kept->Prepare(plan);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    MakeBatches(
        batches, plan, areas,
        [this](const Texture* texture, int level, Placing placing) { return textures.Place(texture, level, placing); },
        keptAt);
    Stream(GL_ARRAY_BUFFER, std::as_bytes(std::span(batches.vertices)), vertexRoom);
    Stream(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(batches.indices)), indexRoom);
    views = plan.views;
    surface = plan.surface;
    target.Bind(std::ranges::any_of(batches.passes, NeedsDepthOrStencil));
    widening = WideningFor(surface);

    for (const Pass& pass : batches.passes)
        stats.redrawnPixels += pass.area.Area();
    stats.drawn = true;
    stats.drawCalls += batches.DrawCalls();
    stats.triangles += int(batches.indices.size() / 3);
    stats.uploadedPixels += transfer.TakeUploadCount();
}

void GraphicsDevice::Gl::Submit() {
    bool keptBound = false;
    for (const Pass& pass : batches.passes) {
        if (NeedsDepthOrStencil(pass))
            ClearDepthAndStencil(pass.area);
        for (const Batch& batch : pass.batches) {
            Scissor(batch.state.scissor.Intersection(pass.area));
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
                kept->Bind();
                SeeThrough(widening, surface);
            } else if (batch.view < 0 && keptBound) {
                glBindVertexArray(layout);
                SeeThrough({}, surface);
            }
            keptBound = batch.view >= 0;
            if (batch.view >= 0) {
                const Mat4 toClip = Shrunk(views[size_t(batch.view)], widening);
                programs.Use(batch, &toClip);
            } else
                programs.Use(batch);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, batch.alphaMap);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                           Offset(batch.firstIndex * sizeof(uint32_t)));
        }
    }
    if (keptBound) {
        glBindVertexArray(layout);
        SeeThrough({}, surface);
    }
}

void GraphicsDevice::Gl::CopyScreenToWindow() {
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
    glBindVertexArray(layout);
    glEnable(GL_SCISSOR_TEST);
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

GraphicsDevice::GraphicsDevice(Window& window) : m_window(window) {
    Run([this] {
        m_threadId = std::this_thread::get_id();
#ifdef __GLIBC__
        // So that a profile tells it from the driver's own threads.
        pthread_setname_np(pthread_self(), "quorbel-device");
#endif
        m_window.UseHere();
        m_gl = std::make_unique<Gl>();
    });
}

GraphicsDevice::~GraphicsDevice() {
    try {
        Run([this] {
            m_gl.reset();
            m_window.LetGo();
        });
    } catch (...) {
        // What a frame threw is of no use now.
    }
    m_thread.Stop();
}

void GraphicsDevice::DrawScreen(const Plan& plan, std::span<const PixelRect> areas, DrawStats& stats) {
    Run([&] {
        Gl& gl = *m_gl;
        if (gl.screenArea != plan.surface) {
            gl.screen.reset();
            glDeleteTextures(1, &gl.screenTexture);
            gl.screenArea = plan.surface;
            gl.screenTexture = gl.transfer.CreateTexture(gl.screenArea.width, gl.screenArea.height);
            // Each pixel of the window takes the one at its place.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            gl.screen.emplace(gl.screenTexture, gl.screenArea.width, gl.screenArea.height);
        }
        gl.Prepare(*gl.screen, plan, areas, stats);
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
        gl.drawnInto.emplace(handle, area.width, area.height);
        gl.Prepare(*gl.drawnInto, plan, {&area, 1}, stats);
    });
    Post([this] {
        m_gl->Submit();
        m_gl->drawnInto.reset();
    });
}

Bitmap GraphicsDevice::ReadScreen() {
    Bitmap picture;
    Run([&] {
        m_gl->screen->Bind();
        picture = PixelTransfer::Download(m_gl->screenArea.width, m_gl->screenArea.height);
    });
    return picture;
}

void GraphicsDevice::Send(bool show) {
    Post([this, show] {
        // The driver's filling threads start on what it has set up, while it sets up what comes next.
        m_gl->Flush();
        if (show) {
            // The copy reads the picture once it is drawn, and the present waits for the copy: only the device's
            // thread waits for them.
            m_gl->CopyScreenToWindow();
            m_window.Present();
        }
    });
}

void GraphicsDevice::Finish() {
    Run([] { glFinish(); });
}

bool GraphicsDevice::IsShown() {
    return m_thread.HasEnded(m_lastJob);
}

}
