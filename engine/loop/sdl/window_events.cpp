/*
 * Turns SDL's event queue into calls on the input service, the screen and the engine. Take first
 * reads the window's size and minimised state from the window itself, then empties the queue and
 * sorts each event: closing is reported to the caller, exposure and focus are handled on the spot,
 * and the rest goes to FeedInput unless the engine is paused. Positions are flipped and clamped on
 * the way, as SDL counts down from the top and the engine up from the bottom. Accelerometer
 * readings come through the same queue, once the constructor has opened the sensor.
 */
#include "engine/loop/sdl/window_events.h"

#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/render/display.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace Quorbel {
namespace {

// None for a key that the engine doesn't know, which FeedInput then drops. Letters and digits are
// computed, since both ranges run without gaps: SDLK_c is 2 past SDLK_a and becomes Key('A' + 2),
// the value of 'C'.
std::optional<Key> KeyOf(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
        {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_SPACE, Key::Space},   {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},     {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift}, {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control}, {SDLK_LALT, Key::Alt},     {SDLK_RALT, Key::Alt}};
    if (code >= SDLK_a && code <= SDLK_z)
        return Key('A' + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return Key('0' + (code - SDLK_0));
    for (const auto& [known, key] : KEYS)
        if (known == code)
            return key;
    return std::nullopt;
}

std::optional<MouseButton> ButtonOf(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

/// From pixels below the upper left corner. A drag may leave the window, but the games know only fingers, which can't.
Vec2 OnScreen(Vec2 point) {
    // The limit is the last pixel, not the size. In a window 480 high last.y is 479: SDL's y of 0
    // becomes 479, and a drag down to 500 gives -21, which is clamped to 0.
    const Vec2 last = Screen::Size() - Vec2(1, 1);
    return Vec2::Max({0, 0}, Vec2::Min({point.x, last.y - point.y}, last));
}

void FeedFinger(const SDL_TouchFingerEvent& finger) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // A touch pad moves the mouse.
    // SDL gives a finger's place as a fraction of the window. At 1.0 the product lies one past the
    // last pixel, and OnScreen pulls it back in.
    const Vec2 position = OnScreen(Vec2(finger.x, finger.y) * Screen::Size());
    if (finger.type == SDL_FINGERDOWN)
        InputFeed::FingerDown(finger.fingerId, position);
    else if (finger.type == SDL_FINGERMOTION)
        InputFeed::FingerMove(finger.fingerId, position);
    else
        InputFeed::FingerUp(finger.fingerId, position);
}

void FeedInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        InputFeed::MouseMove(OnScreen({event.motion.x, event.motion.y}));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The click brings its own position, so the pointer is moved there before the button
        // changes.
        InputFeed::MouseMove(OnScreen({event.button.x, event.button.y}));
        if (const auto button = ButtonOf(event.button.button))
            InputFeed::SetMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL:
        InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key sends repeated key-down events; only the first is a change.
        if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat)
            InputFeed::SetKey(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        FeedFinger(event.tfinger);
        break;
    case SDL_SENSORUPDATE:
        // The sensor reports the push that holds the device up; the games want the pull of gravity.
        InputFeed::SetAcceleration(Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                   -SDL_STANDARD_GRAVITY);
        break;
    }
}

}

WindowEvents::WindowEvents() : m_sensorsStarted(SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    // Stops at the first accelerometer that opens. Without sensors the loop doesn't run, and the
    // pointer stays null.
    for (int index = 0; m_sensorsStarted && !m_accelerometer && index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            m_accelerometer = SDL_SensorOpen(index);
}

WindowEvents::~WindowEvents() {
    if (m_accelerometer)
        SDL_SensorClose(static_cast<SDL_Sensor*>(m_accelerometer));
    if (m_sensorsStarted)
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

WindowEvents::Requests WindowEvents::Take() {
    // SDL_PeepEvents only looks at the queue; this is what fills it from the system.
    SDL_PumpEvents();
    // Asked for each time, not followed by events: a new run of the engine may find the window resized already.
    // Not the thread's current window: the context is current on the device's thread.
    auto* const window = static_cast<SDL_Window*>(Display::WindowHandle());
    int width = 0, height = 0;
    if (window)
        SDL_GetWindowSize(window, &width, &height);
    // A size of 0, as when there is no window, never reaches the screen.
    if (width > 0 && height > 0 && (width != Screen::Width() || height != Screen::Height()))
        Screen::Resize(width, height);

    Requests requests{.minimised = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0};
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        requests.any = true;
        // The event is a union: its window part may be read only when the type says so.
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : SDL_WINDOWEVENT_NONE;
        if (event.type == SDL_QUIT || change == SDL_WINDOWEVENT_CLOSE) {
            requests.close = true;
        } else if (change == SDL_WINDOWEVENT_EXPOSED) {
            Display::Invalidate();
        } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED) {
            Engine::SetFocus(true);
        } else if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Releases that happen while another window has the focus are not sent here, so held
            // keys and buttons would stay down.
            InputFeed::CancelAll();
            Engine::SetFocus(false);
        } else if (!Engine::IsPaused()) {
            FeedInput(event);
        }
    }
    return requests;
}

void WindowEvents::Wait(double seconds) {
    // The null pointer leaves the event in the queue for Take. 1/60 s becomes 16 ms; a wait under
    // 1 ms would be cut to 0, which doesn't sleep, so it is raised to 1.
    SDL_WaitEventTimeout(nullptr, std::max(1, int(seconds * 1000)));
}

}
