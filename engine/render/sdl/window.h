#pragma once

#include <optional>
#include <string>

struct SDL_Window;

namespace Quorbel::Drawing {

/// An OpenGL ES 3 context, current for as long as it lives, and the window that it belongs to.
class Window {
public:
    /// Without a title nothing is shown, and no display is needed. Throws Error, in plain words.
    Window(const std::optional<std::string>& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsShown() const { return m_shown; }
    /// Brings the back buffer to the display.
    void Present();

private:
    void Open(const std::string& title, int width, int height);
    void Close();

    bool m_shown;
    bool m_videoStarted = false;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}
