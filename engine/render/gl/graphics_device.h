#pragma once

#include "engine/render/display.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/kept_vertex_cache.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/texture_cache.h"

namespace Quorbel::Drawing {

/// Draws plans with OpenGL ES 3. It lives inside one context, which must be current, and whose end frees its objects.
/// What it is handed is drawn by the driver while the caller goes on: one hand-over at a time is in flight, and the
/// next use of the device first waits until that is drawn. Everything handed over is the driver's own copy once the
/// call returns, so what the caller changes or frees meanwhile is not seen by the frame in flight.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();

    /// Redraws `areas` of the screen's picture, which is kept from one drawing to the next.
    void DrawScreen(const Plan& plan, std::span<const PixelRect> areas, DrawStats& stats);
    void DrawInto(const Texture& target, const Plan& plan, DrawStats& stats);

    /// Copies the screen's picture to the window's back buffer.
    void CopyScreenToWindow();
    /// The finished picture.
    Bitmap ReadScreen();
    /// Lets the driver draw what it was handed since the last wait, and returns at once.
    void Send();
    /// Waits until all that was handed over is drawn.
    void Finish();
    /// Waits for the hand-over in flight, if there is one. Every drawing and reading does this first.
    void Settle();
    /// Whether nothing handed over is still being drawn. Waits for nothing.
    bool IsDone();

private:
    void Draw(Framebuffer& target, const Plan& plan, std::span<const PixelRect> areas, DrawStats& stats);
    void LetGoOfDeletedTextures();

    PixelTransfer m_transfer;
    TextureCache m_textures{m_transfer};
    Programs m_programs;
    PixelRect m_screenArea;
    unsigned m_screenTexture = 0;
    /// The pieces' vertices, and the four corners of the copy to the window.
    unsigned m_layout = 0, m_copyLayout = 0;
    unsigned m_vertices = 0, m_indices = 0;
    size_t m_vertexRoom = 0, m_indexRoom = 0; ///< In bytes, of `m_vertices` and `m_indices`.
    std::optional<KeptVertexCache> m_kept;
    /// Those of the last drawing, whose memory the next takes again.
    Batches m_batches;
    std::optional<Framebuffer> m_screen;
    bool m_inFlight = false;
    void* m_done = nullptr; ///< Signalled once the hand-over in flight is drawn.
};

}
