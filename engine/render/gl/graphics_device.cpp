#include "engine/render/gl/graphics_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <utility>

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

}

GraphicsDevice::GraphicsDevice() {
    // The copy to the window is drawn as a picture that fills it, by the program of plain pictures, whose vertex stage
    // the driver has then compiled already.
    constexpr PlanVertex WHOLE[] = {{-1, -1, 0, 1, 0, 0, 255, 255, 255, 255},
                                    {1, -1, 0, 1, 1, 0, 255, 255, 255, 255},
                                    {-1, 1, 0, 1, 0, 1, 255, 255, 255, 255},
                                    {1, 1, 0, 1, 1, 1, 255, 255, 255, 255}};
    GLuint buffers[3];
    glGenBuffers(3, buffers);
    glGenVertexArrays(1, &m_copyLayout);
    glBindVertexArray(m_copyLayout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ARRAY_BUFFER, sizeof WHOLE, WHOLE, GL_STATIC_DRAW);
    DescribePlanVertices();

    glGenVertexArrays(1, &m_layout);
    glBindVertexArray(m_layout);
    m_vertices = buffers[0];
    m_indices = buffers[1];
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    DescribePlanVertices();
    m_kept.emplace(m_indices);
    glBindVertexArray(m_layout);

    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

GraphicsDevice::~GraphicsDevice() {
    m_textures.ReadEverythingBack();
    glDeleteSync(static_cast<GLsync>(m_done));
}

void GraphicsDevice::DrawScreen(const Plan& plan, std::span<const PixelRect> areas, DrawStats& stats) {
    if (m_screenArea != plan.surface) {
        m_screen.reset();
        glDeleteTextures(1, &m_screenTexture);
        m_screenArea = plan.surface;
        m_screenTexture = m_transfer.CreateTexture(m_screenArea.width, m_screenArea.height);
        // Each pixel of the window takes the one at its place.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        m_screen.emplace(m_screenTexture, m_screenArea.width, m_screenArea.height);
    }
    Draw(*m_screen, plan, areas, stats);
}

void GraphicsDevice::DrawInto(const Texture& target, const Plan& plan, DrawStats& stats) {
    const PixelRect area = plan.surface;
    const unsigned handle = m_textures.Place(&target, 0, Placing::Whole).handle;
    m_textures.MarkDrawnInto(target, [handle, area] {
        Framebuffer source(handle, area.width, area.height);
        return PixelTransfer::Download(area.width, area.height);
    });
    Framebuffer framebuffer(handle, area.width, area.height);
    Draw(framebuffer, plan, {&area, 1}, stats);
}

void GraphicsDevice::LetGoOfDeletedTextures() {
    // A software driver frees a deleted texture only at its next draw call. One that fills nothing does it before the
    // next textures are made, so that the old and the new are not held at once.
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    if (!program)
        return;
    glScissor(0, 0, 0, 0);
    glBindVertexArray(m_copyLayout);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(m_layout);
}

void GraphicsDevice::Draw(Framebuffer& target, const Plan& plan, std::span<const PixelRect> areas, DrawStats& stats) {
    Settle();
    if (m_textures.Tidy(plan))
        LetGoOfDeletedTextures();
    m_textures.GiveMemoryBack();
    const std::vector<uint32_t> keptAt = m_kept->Prepare(plan);
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    Batches& batches = m_batches;
    MakeBatches(
        batches, plan, areas,
        [this](const Texture* texture, int level, Placing placing) {
            return m_textures.Place(texture, level, placing);
        },
        keptAt);
    const auto vertices = std::as_bytes(std::span(batches.vertices)),
               indices = std::as_bytes(std::span(batches.indices));
    Stream(GL_ARRAY_BUFFER, vertices, m_vertexRoom);
    Stream(GL_ELEMENT_ARRAY_BUFFER, indices, m_indexRoom);

    target.Bind(std::ranges::any_of(batches.passes, NeedsDepthOrStencil));
    const Widening widening = WideningFor(plan.surface);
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
                m_kept->Bind();
                SeeThrough(widening, plan.surface);
            } else if (batch.view < 0 && keptBound) {
                glBindVertexArray(m_layout);
                SeeThrough({}, plan.surface);
            }
            keptBound = batch.view >= 0;
            if (batch.view >= 0) {
                const Mat4 toClip = Shrunk(plan.views[size_t(batch.view)], widening);
                m_programs.Use(batch, &toClip);
            } else
                m_programs.Use(batch);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, batch.alphaMap);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                           Offset(batch.firstIndex * sizeof(uint32_t)));
        }
        stats.redrawnPixels += pass.area.Area();
    }
    if (keptBound) {
        glBindVertexArray(m_layout);
        SeeThrough({}, plan.surface);
    }
    stats.drawn = true;
    stats.drawCalls += batches.DrawCalls();
    stats.triangles += int(batches.indices.size() / 3);
    stats.uploadedPixels += m_transfer.TakeUploadCount();
}

void GraphicsDevice::CopyScreenToWindow() {
    Settle();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_screenArea.width, m_screenArea.height);
    glDisable(GL_SCISSOR_TEST);
    const Batch copy{.state = {.mix = Mix::Replace}, .texture = m_screenTexture, .tinted = false};
    Apply(copy.state);
    m_programs.Use(copy);
    glBindVertexArray(m_copyLayout);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_screenTexture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(m_layout);
    glEnable(GL_SCISSOR_TEST);
}

Bitmap GraphicsDevice::ReadScreen() {
    Settle();
    m_screen->Bind();
    return PixelTransfer::Download(m_screenArea.width, m_screenArea.height);
}

void GraphicsDevice::Send() {
    glDeleteSync(static_cast<GLsync>(m_done));
    m_done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The driver's filling threads start on what it has set up, while the caller plans the next frame.
    glFlush();
    m_inFlight = true;
}

void GraphicsDevice::Finish() {
    glFinish();
    glDeleteSync(static_cast<GLsync>(std::exchange(m_done, nullptr)));
    m_inFlight = false;
}

bool GraphicsDevice::IsDone() {
    if (m_inFlight && glClientWaitSync(static_cast<GLsync>(m_done), 0, 0) == GL_TIMEOUT_EXPIRED)
        return false;
    Settle();
    return true;
}

void GraphicsDevice::Settle() {
    if (m_inFlight)
        Finish();
}

}
