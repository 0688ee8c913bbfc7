/*
 * Offers one way to read touches, whether the device reports them or the mouse has to make one.
 * Where touches are reported, calls go straight to the engine's input. Elsewhere they go to a
 * shared simulation that works out its touch on the first request of a frame and keeps it for
 * later ones. Buttons and keys are read by name through one lookup, which takes the engine
 * functions for held, pressed or released.
 */
#include "framework/touch/touch_input.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/device/device.h"

namespace Quorbel::InteractiveCore::Utils {
namespace {

using EngineInput = Quorbel::Input;

// Compared with a squared length, so the limit is a movement of 0.1 pixels in a frame.
constexpr float RESTING_SQUARED_PIXELS = 0.01f;
constexpr std::pair<std::string_view, MouseButton> MOUSE_BUTTONS[] = {
    {"Left", MouseButton::Left}, {"Right", MouseButton::Right}, {"Middle", MouseButton::Middle}};
constexpr std::pair<std::string_view, Key> KEYS[] = {{"Back", Key::Back}, {"Enter", Key::Enter}, {"Space", Key::Space}};

PerRun<SimulateTouchWithMouse> instance;

// Mouse names are tried before key names, and an unknown name reads as not pressed.
bool ReadButton(std::string_view name, bool (*readMouse)(MouseButton), bool (*readKey)(Key)) {
    for (const auto& [known, button] : MOUSE_BUTTONS)
        if (known == name)
            return readMouse(button);
    for (const auto& [known, key] : KEYS)
        if (known == name)
            return readKey(key);
    return false;
}

}

SimulateTouchWithMouse& SimulateTouchWithMouse::Instance() {
    return *instance;
}

const std::optional<SimulatedTouch>& SimulateTouchWithMouse::FakeTouch() {
    // The exchange stores the current time and gives back the previous one, so a second call at
    // the same time skips `Refresh`. A repeated refresh would find a delta of zero and turn a move
    // into a rest.
    if (std::exchange(lastUpdateTime, Time::Now()) != Time::Now())
        Refresh();
    return fakeTouch;
}

void SimulateTouchWithMouse::Refresh() {
    SimulatedTouch touch;
    touch.position = touch.rawPosition = EngineInput::MousePosition();
    // Going from x 100 to x 103 gives a delta of 3. The previous position is updated even with no
    // button down, so a press does not measure from the end of the last drag.
    touch.delta = touch.position - std::exchange(preMousePosition, touch.position);
    touch.deltaTime = Time::Delta();
    fakeTouch.reset();
    // The press is tested before the hold, so a frame that counts as both still yields `Began`.
    if (EngineInput::MousePressed())
        touch.phase = TouchPhase::Began;
    else if (EngineInput::MouseHeld())
        touch.phase = touch.delta.SqrLength() < RESTING_SQUARED_PIXELS ? TouchPhase::Stationary : TouchPhase::Moved;
    else if (EngineInput::MouseReleased())
        touch.phase = TouchPhase::Ended;
    else
        return;
    fakeTouch = touch;
}

int Input::touchCount() {
    // For the mouse the count is 0 or 1.
    return Device::Facts().reportsTouches ? EngineInput::TouchCount() : instance->FakeTouch().has_value();
}

List<Touch> Input::touches() {
    List<Touch> all;
    for (int index = 0; index < touchCount(); ++index)
        all.Add(GetTouch(index));
    return all;
}

Touch Input::GetTouch(int index) {
    // The index is ignored for the mouse. Asking while there is no simulated touch throws, and the
    // conversion to `Touch` drops the fields that only the simulation adds.
    return Device::Facts().reportsTouches ? EngineInput::GetTouch(index) : Touch(instance->FakeTouch().value());
}

bool Input::GetButton(std::string_view name) {
    return ReadButton(name, EngineInput::MouseHeld, EngineInput::KeyHeld);
}

bool Input::GetButtonDown(std::string_view name) {
    return ReadButton(name, EngineInput::MousePressed, EngineInput::KeyPressed);
}

bool Input::GetButtonUp(std::string_view name) {
    return ReadButton(name, EngineInput::MouseReleased, EngineInput::KeyReleased);
}

bool Input::GetMouseButton(int button) {
    // The number is cast unchanged, so the enumerators of `MouseButton` must keep the order that
    // callers use.
    return EngineInput::MouseHeld(MouseButton(button));
}

bool Input::GetMouseButtonDown(int button) {
    return EngineInput::MousePressed(MouseButton(button));
}

bool Input::GetMouseButtonUp(int button) {
    return EngineInput::MouseReleased(MouseButton(button));
}

}
