#pragma once

#include "engine/core/bitmap.h"
#include "engine/render/pixel_rect.h"

#include <string>

namespace Quorbel {

/// Of two pictures: the pixels that differ, round where they lie, and the most that a channel of one differs by.
struct PixelDifference {
    int pixels = 0;
    PixelRect bounds;
    int most = 0;
};

/// What the last Display::Draw did.
struct DrawStats {
    bool drawn = false; ///< False when the picture was unchanged, so nothing was drawn.
    /// Real time on the calling thread: planning, waiting for the frame before to be drawn, and handing this one over.
    double milliseconds = 0;
    double planningMilliseconds = 0; ///< Of those, the planning of the screen's picture.
    int drawCalls = 0;
    int triangles = 0;
    /// Of those, the triangles drawn ahead as the picture was planned, and whether the picture went on from them rather
    /// than draw their area again whole.
    int trianglesAhead = 0;
    bool wentOnAhead = false;
    /// Of those drawn ahead, the triangles that the driver was let fill while the rest of the picture was planned.
    int trianglesFilledAhead = 0;
    int redrawnPixels = 0;  ///< The area of the screen that was drawn again.
    int uploadedPixels = 0; ///< Texture pixels sent to the device.
    /// While Display::CompareWithWhole holds: where the screen's picture, drawn in part over the one before, differs
    /// from the same frame drawn whole, in what was drawn again and in what was kept.
    PixelDifference differingDrawn, differingKept;
};

/// The graphics device and what it draws on: a window, or memory. The picture always has the size of Screen.
/// Until one is opened the engine is headless, and drawing costs nothing.
class Display {
public:
    /// Opens a resizable window of the size of Screen. Throws Error, in plain words, without a display. The window is
    /// made meanwhile, and the first drawing waits for it; that throws, and closes the display, without OpenGL ES 3.
    static void OpenWindow(const std::string& title);
    /// Needs no display. When already open, it only waits for a window that is still being made. Throws Error without
    /// OpenGL ES 3.
    static void OpenOffscreen();
    /// Textures and scenes stay usable. The display outlives the engine's runs until this is called.
    static void Close();
    static bool IsOpen();
    static bool HasWindow();
    /// While the window is still being made, its events can't be taken.
    static bool IsMakingWindow();
    /// The window's own handle, for taking what happens to it: its size, and whether it is minimised. None until the
    /// first drawing has waited for it to be made, and none off screen. The window's context is current on the
    /// device's thread alone, so this thread can't ask the driver for it.
    static void* WindowHandle();

    /// Draws the scene as it stands, and shows it when there is a window. Only what has changed since the last call is
    /// drawn again. Opens off screen when nothing is open. The device draws the frame, and shows it, while the caller
    /// goes on: what the scene's textures and meshes become meanwhile is not seen in it, and the next call first waits
    /// until the device has set up the one before.
    static DrawStats Draw();
    /// Draws, and returns the opaque picture, finished.
    static Bitmap Capture();
    /// Waits until the device has drawn all that it was handed, and shows it when there is a window.
    static void Finish();
    /// Finishes, and then has the driver let go of what it still holds of frames that were set up while the one before
    /// filled: as a run ends, never between frames, since it has the driver fill two frames more.
    static void FinishRun();
    /// Tells whether the frame last sent to the window is shown there, once for each frame. The device shows a frame
    /// as soon as it is drawn. Waits for nothing.
    static bool ShowIfDrawn();
    /// Makes the next Draw draw everything, for measuring.
    static void Invalidate();
    /// While set, the device sets up a frame only once the one before it is filled, where a frame in perspective is
    /// otherwise set up while the one before it fills: slower, but the driver then holds the triangles of one frame and
    /// not two. For a screen whose speed matters less than its memory, such as an ending over a game's scene.
    static void DrawOneFrameAtATime(bool oneAtATime);
    static bool DrawsOneFrameAtATime();
    /// While set, each Draw also draws the frame whole into a picture of its own, reads both back and sets the one
    /// against the other, in its DrawStats: to check what is drawn again. Slow, and for tests and measuring alone.
    static void CompareWithWhole(bool compare);
};

}
