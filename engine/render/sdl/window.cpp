#include "engine/render/sdl/window.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <string_view>

namespace Quorbel::Drawing {
namespace {

constexpr int LEAST_WIDTH = 320, LEAST_HEIGHT = 240;
constexpr const char* NO_DISPLAY = "There is no display to open a window on.";

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Finding no display, SDL settles for a driver that shows nothing. That is wanted only when it was asked for.
bool FellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !IsSet("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

}

Window::Window(const std::optional<std::string>& title, int width, int height)
    : m_shown(title.has_value()), m_title(title.value_or("")), m_width(width), m_height(height) {
    try {
        Start();
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Start() {
    if (m_shown && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER"))
        throw Error(NO_DISPLAY);

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Signals are the host's.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS,
                "0"); // The input service makes touches and the mouse stand for each other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!m_shown)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!IsSet("SDL_VIDEODRIVER"))
        // Only the kind of display that is named: a library of another kind would complain of its own on the console.
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    IsSet("WAYLAND_DISPLAY") ? (IsSet("DISPLAY") ? "x11,wayland" : "wayland") : "x11");
    m_videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (m_shown && (!m_videoStarted || FellBackOnNothing()))
        throw Error(NO_DISPLAY);
}

void Window::Make(bool here) {
    if (m_videoStarted) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        m_window = SDL_CreateWindow(m_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_width, m_height,
                                    SDL_WINDOW_OPENGL | (m_shown ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
    }
    if (m_window)
        m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
        throw Error(Format("This machine offers no OpenGL ES 3 to draw with ({}).", SDL_GetError()));
    if (here && m_shown)
        SDL_GL_SetSwapInterval(1);
    if (!here)
        SDL_GL_MakeCurrent(m_window, nullptr);
    // The surface of a second context, should one be wanted: made now, since a window may be made or destroyed only
    // while no other thread uses SDL, and the device makes that context while the loop takes the window's events.
    m_hidden = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_hidden)
        m_noHidden = SDL_GetError();
}

void Window::Open() {
    if (m_shown) {
        SDL_SetWindowMinimumSize(m_window, LEAST_WIDTH, LEAST_HEIGHT);
        SDL_StopTextInput();
    }
}

void Window::UseHere() {
    SDL_GL_MakeCurrent(m_window, m_context);
    if (m_shown)
        SDL_GL_SetSwapInterval(1);
}

void Window::LetGo() {
    SDL_GL_MakeCurrent(m_window, nullptr);
    // What SDL kept for the thread, which is not one that it started, is freed only when asked.
    SDL_TLSCleanup();
}

std::unique_ptr<SharedContext> Window::MakeShared() {
    // Of the same kind as the window's, which the attributes still describe.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    void* context = m_hidden ? SDL_GL_CreateContext(m_hidden) : nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making it made it current here.
    SDL_GL_MakeCurrent(m_window, m_context);
    if (!context)
        throw Error(Format("This machine offers no second OpenGL ES 3 context to draw with ({}).",
                           m_hidden ? std::string(SDL_GetError()) : m_noHidden));
    return std::unique_ptr<SharedContext>(new SharedContext(m_hidden, context));
}

std::unique_ptr<SharedContext> Window::MakeApart() {
    // Of the same kind as the window's, which the attributes still describe.
    void* context = m_hidden ? SDL_GL_CreateContext(m_hidden) : nullptr;
    if (!context)
        throw Error(Format("This machine offers no second OpenGL ES 3 context to draw with ({}).",
                           m_hidden ? std::string(SDL_GetError()) : m_noHidden));
    return std::unique_ptr<SharedContext>(new SharedContext(m_hidden, context));
}

SharedContext::~SharedContext() {
    SDL_GL_DeleteContext(m_context);
}

void SharedContext::UseHere() {
    SDL_GL_MakeCurrent(m_window, m_context);
}

void SharedContext::LetGo() {
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_TLSCleanup();
}

void Window::Close() {
    if (m_hidden)
        SDL_DestroyWindow(m_hidden);
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    if (m_videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window);
}

}
