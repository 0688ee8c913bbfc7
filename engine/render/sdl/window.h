#pragma once

#include <future>
#include <optional>
#include <string>

struct SDL_Window;

namespace Quorbel::Drawing {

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

    /// Makes the window and its context, and leaves the context current on no thread. On another thread, nothing of
    /// SDL but pictures and fonts may be used meanwhile. Throws Error, in plain words.
    void Make();
    /// Does `Make` on a thread of its own, which gives back what SDL kept for it when it ends.
    std::future<void> MakeAside();
    /// Sets what the window needs once it is made, on the thread that started the video.
    void Open();
    /// Makes the context current on the calling thread, which draws and presents from then on.
    void UseHere();
    /// Leaves the context current on no thread, on the one that it was current on, which ends after; not the thread
    /// that started the video.
    void LetGo();

    bool IsShown() const { return m_shown; }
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
};

}
