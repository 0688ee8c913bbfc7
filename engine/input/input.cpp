/*
 * Turns input reported at any moment into a state that changes once a frame. `InputFeed` queues
 * finger events and counts button and key changes; `InputState::Advance`, hooked to the input
 * phase, takes from them what one frame can show and leaves the rest for later frames. `Input`
 * reads the result. The left mouse button is fed as a finger, and the mouse in turn follows a
 * touch, so both kinds of input reach both views.
 */
#include "engine/input/input.h"

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Quorbel {
namespace {

/// The finger that the mouse's left button stands for.
constexpr std::int64_t MOUSE_FINGER = std::numeric_limits<std::int64_t>::min();

struct FingerEvent {
    std::int64_t finger;
    TouchPhase phase;
    Vec2 position;
};

/// A key or button, which changes at most once a frame.
struct Switch {
    bool held = false;
    bool changed = false;
    // Changes fed but not yet shown. They alternate between down and up, so the count alone tells
    // the order.
    int pendingChanges = 0;

    // The state last fed is `held`, flipped if the count is odd; only a report that differs from
    // it counts. With `held` false and one change pending, another down adds nothing and an up
    // makes it two.
    void Feed(bool down) { pendingChanges += down != (held != (pendingChanges % 2 == 1)); }
    // Shows one change. A press and release fed together leave two pending: this frame turns
    // `held` on, the next turns it off, and `changed` is true in both.
    void Advance() {
        changed = pendingChanges > 0;
        held ^= changed;
        pendingChanges -= changed;
    }
};

struct InputState {
    // Events in the order they were fed, including those held back from an earlier frame.
    List<FingerEvent> pending;
    List<Touch> touches;
    List<std::int64_t> fingers; ///< Beside `touches`.
    bool multiTouch = true;

    Vec2 fedMouse;
    bool mouseMoved = false;
    // The left button as last fed, which filters out repeated reports.
    bool leftFed = false;
    Vec2 mouse;
    int mouseFingerId = -1; ///< The touch that the left button follows.
    Switch buttons[3];
    Vec2 fedWheel, wheel;
    std::map<Key, Switch> keys;

    bool hasAccelerometer = false;
    Vec3 acceleration;

    void Advance();
    void AgeTouches();
    bool Apply(const FingerEvent& event);
    void FollowWithMouse();
};

PerRun<InputState> state;

// Runs before new events are applied, so a touch that was over last frame frees its finger and id.
// It goes backwards because removal shifts the later items, and removes from both lists to keep
// their indices matched.
void InputState::AgeTouches() {
    for (int i = touches.Count() - 1; i >= 0; --i) {
        if (touches[i].IsOver()) {
            touches.RemoveAt(i);
            fingers.RemoveAt(i);
        } else {
            touches[i].phase = TouchPhase::Stationary;
            touches[i].delta = {};
        }
    }
}

/// False when the event has to wait for the next frame.
bool InputState::Apply(const FingerEvent& event) {
    const int index = fingers.IndexOf(event.finger);
    // An unknown finger matters only when it begins and there is room. Anything else counts as
    // handled and is dropped, so the moves and the end of an ignored finger vanish too.
    if (index < 0) {
        if (event.phase == TouchPhase::Began && touches.Count() < (multiTouch ? Input::MAX_TOUCHES : 1)) {
            // With ids 0 and 2 in use, the new touch gets 1.
            int id = 0;
            while (touches.Any([&](const Touch& touch) { return touch.fingerId == id; }))
                ++id;
            touches.Add({id, event.position});
            fingers.Add(event.finger);
        }
        return true;
    }

    Touch& touch = touches[index];
    // `Began` here means begun in this very frame, since older touches have been aged. The wait
    // gives it a whole frame, and lets a finger that ended come down again only after its old
    // touch is removed.
    if (touch.phase == TouchPhase::Began || touch.IsOver())
        return false;
    // A cancel carries no real position, so the touch stays where it was.
    if (event.phase != TouchPhase::Canceled) {
        // Several moves in one frame add up to one delta.
        touch.delta += event.position - touch.position;
        touch.position = event.position;
    }
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled)
        touch.phase = event.phase;
    else if (touch.delta != Vec2::ZERO)
        touch.phase = TouchPhase::Moved;
    return true;
}

void InputState::FollowWithMouse() {
    if (std::exchange(mouseMoved, false))
        mouse = fedMouse;
    // Only a touch beginning now can be followed. When the followed finger lifts, another one
    // already down does not take over the mouse.
    if (mouseFingerId < 0) {
        const int first = touches.FindIndex([](const Touch& touch) { return touch.phase == TouchPhase::Began; });
        if (first >= 0)
            mouseFingerId = touches[first].fingerId;
    }
    for (const Touch& touch : touches) {
        if (touch.fingerId != mouseFingerId)
            continue;
        // Overrides the fed mouse position while a touch is followed.
        mouse = touch.position;
        buttons[0].Feed(!touch.IsOver());
        if (touch.IsOver())
            mouseFingerId = -1;
    }
}

void InputState::Advance() {
    AgeTouches();
    // The queue is emptied first, so that `pending` collects only what this pass holds back.
    for (const FingerEvent& event : std::exchange(pending, {})) {
        // Once one event of a finger waits, its later ones wait behind it. Down, move and up fed
        // together show as `Began` in this frame; the next applies the move and the up, ending
        // with `Ended` and the move's delta.
        const bool behindAnother = pending.Any([&](const FingerEvent& held) { return held.finger == event.finger; });
        if (behindAnother || !Apply(event))
            pending.Add(event);
    }
    // Has to come before the buttons advance, so that the left button is pressed in the same frame
    // in which its touch begins.
    FollowWithMouse();
    for (Switch& button : buttons)
        button.Advance();
    for (auto& [key, position] : keys)
        position.Advance();
    wheel = std::exchange(fedWheel, {});
    // Whatever is held may be counted in time, and a change is answered in the frames after.
    const auto moves = [](const Switch& button) { return button.held || button.changed || button.pendingChanges; };
    if (!pending.Empty() || !touches.Empty() || wheel != Vec2() || std::ranges::any_of(buttons, moves) ||
        std::ranges::any_of(keys, [&](const auto& key) { return moves(key.second); }))
        Rest::Busy();
}

const FrameHook advanceInput(Phase::Input, [] { state->Advance(); }, -100);
// Queues the cancels while pausing; they show when the state next advances.
const FrameHook cancelOnPause(Phase::Pause, InputFeed::CancelAll);

// A pause drops finger events except cancels, which `CancelAll` has to get through.
void Feed(std::int64_t finger, TouchPhase phase, Vec2 position) {
    if (!Engine::IsPaused() || phase == TouchPhase::Canceled)
        state->pending.Add({finger, phase, position});
}

}

const List<Touch>& Input::Touches() {
    return state->touches;
}
void Input::SetMultiTouch(bool enabled) {
    state->multiTouch = enabled;
}
bool Input::IsMultiTouch() {
    return state->multiTouch;
}

Vec2 Input::MousePosition() {
    return state->mouse;
}
bool Input::MouseHeld(MouseButton button) {
    return state->buttons[int(button)].held;
}
bool Input::MousePressed(MouseButton button) {
    // A switch changes at most once a frame, so a button is never both pressed and released in the
    // same one.
    return state->buttons[int(button)].changed && MouseHeld(button);
}
bool Input::MouseReleased(MouseButton button) {
    return state->buttons[int(button)].changed && !MouseHeld(button);
}
Vec2 Input::Wheel() {
    return state->wheel;
}

bool Input::KeyHeld(Key key) {
    // Asking about a key that was never fed adds an idle entry, which reads as not held.
    return state->keys[key].held;
}
bool Input::KeyPressed(Key key) {
    return state->keys[key].changed && KeyHeld(key);
}
bool Input::KeyReleased(Key key) {
    return state->keys[key].changed && !KeyHeld(key);
}

bool Input::HasAccelerometer() {
    return state->hasAccelerometer;
}
Vec3 Input::Acceleration() {
    return state->acceleration;
}

void InputFeed::FingerDown(std::int64_t finger, Vec2 position) {
    Feed(finger, TouchPhase::Began, position);
}
void InputFeed::FingerMove(std::int64_t finger, Vec2 position) {
    Feed(finger, TouchPhase::Moved, position);
}
void InputFeed::FingerUp(std::int64_t finger, Vec2 position) {
    Feed(finger, TouchPhase::Ended, position);
}
void InputFeed::FingerCancel(std::int64_t finger) {
    Feed(finger, TouchPhase::Canceled, {});
}

void InputFeed::CancelAll() {
    // Cleared first, so a finger whose down was still waiting never appears, and an end still
    // waiting gives way to the cancel.
    state->pending.Clear();
    for (const std::int64_t finger : state->fingers)
        FingerCancel(finger);
    // The left button lets go through its cancelled touch. With this reset, the button's real
    // release later is no change and feeds nothing.
    state->leftFed = false;
    state->buttons[int(MouseButton::Right)].Feed(false);
    state->buttons[int(MouseButton::Middle)].Feed(false);
    for (auto& [key, position] : state->keys)
        position.Feed(false);
}

void InputFeed::MouseMove(Vec2 position) {
    state->fedMouse = position;
    state->mouseMoved = true;
    if (state->leftFed)
        FingerMove(MOUSE_FINGER, position);
}

// Right and middle are plain switches. During a pause their presses are ignored, but releases
// still count.
void InputFeed::SetMouseButton(MouseButton button, bool down) {
    if (button != MouseButton::Left)
        state->buttons[int(button)].Feed(down && !Engine::IsPaused());
    else if (std::exchange(state->leftFed, down) != down)
        Feed(MOUSE_FINGER, down ? TouchPhase::Began : TouchPhase::Ended, state->fedMouse);
}

void InputFeed::TurnWheel(Vec2 notches) {
    // Adds up until the next frame takes the sum.
    state->fedWheel += notches;
}
void InputFeed::SetKey(Key key, bool down) {
    state->keys[key].Feed(down && !Engine::IsPaused());
}

void InputFeed::SetAcceleration(Vec3 acceleration) {
    state->hasAccelerometer = true;
    state->acceleration = acceleration;
}

}
