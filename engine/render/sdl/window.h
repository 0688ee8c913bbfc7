#pragma once

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Quorbel::Drawing {

/// A second context that shares the window's buffers, textures, programs and fences, so that another thread can draw
/// beside the window's, or one that shares nothing with it. Its surface is a hidden window of one pixel, which the
/// window keeps, since a window's surface may be current on one thread at a time. Framebuffers and vertex arrays are
/// each context's own. It must not outlive the window.
class SharedContext {
public:
    /// Must be current on no thread.
    ~SharedContext();
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;

    /// Makes it current on the calling thread.
    void UseHere();
    /// Leaves it current on no thread, on the one that it was current on, which ends after.
    void LetGo();

private:
    friend class Window;
    SharedContext(SDL_Window* window, void* context) : m_window(window), m_context(context) {}

    SDL_Window* m_window;
    void* m_context;
};

/// An OpenGL ES 3 context and the window that it belongs to. Making them loads the graphics driver, which is slow, so
/// that is a step of its own, which may be taken on another thread while this one goes on with other work.
class Window {
public:
    /// Starts the video on the calling thread. Without a title nothing is shown, and no display is needed. Throws
    /// Error, in plain words.
    Window(const std::optional<std::string>& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Makes the window and its context, and leaves the context current on no thread, or with `here` on the calling
    /// thread, which draws and presents from then on. On another thread, nothing of SDL but pictures and fonts may be
    /// used meanwhile. Throws Error, in plain words.
    void Make(bool here = false);
    /// Sets what the window needs once it is made, on the thread that started the video.
    void Open();
    /// Makes the context current on the calling thread, which draws and presents from then on.
    void UseHere();
    /// Leaves the context current on no thread, on the one that it was current on, which ends after; not the thread
    /// that started the video.
    void LetGo();

    /// Makes a context that shares this one's objects, on the thread where this one is current, which it stays; one at
    /// a time. Throws Error, in plain words.
    std::unique_ptr<SharedContext> MakeShared();
    /// Makes a context that shares nothing with this one, on any thread once the window is made, and leaves it current
    /// there; one at a time, and not while a shared one is being made or is current. Throws Error, in plain words.
    std::unique_ptr<SharedContext> MakeApart();

    bool IsShown() const { return m_shown; }
    /// Once made.
    SDL_Window* Handle() const { return m_window; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// Brings the back buffer to the display, on the thread that the context is current on.
    void Present();

private:
    void Start();
    void Close();

    bool m_shown;
    std::string m_title;
    int m_width, m_height;
    bool m_videoStarted = false;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    /// For a second context, and why there is none.
    SDL_Window* m_hidden = nullptr;
    std::string m_noHidden;
};

}
