#pragma once

#include "engine/core/list.h"
#include "engine/input/input.h"

#include <optional>
#include <string_view>

namespace Quorbel::InteractiveCore::Utils {

enum class TouchType { Direct, Indirect };

/// A touch, with what only the mouse simulation knows.
struct SimulatedTouch : Touch {
    Vec2 rawPosition;
    int tapCount = 1;
    float deltaTime = 0;
    TouchType type = TouchType::Indirect;
};

/// Makes a touch of the left mouse button.
class SimulateTouchWithMouse {
public:
    static SimulateTouchWithMouse& Instance();

    /// Present from the press to the release. Worked out once a frame.
    const std::optional<SimulatedTouch>& FakeTouch();

private:
    void Refresh();

    std::optional<SimulatedTouch> fakeTouch;
    float lastUpdateTime = -1;
    Vec2 preMousePosition;
};

/// The device's touches where it reports touches, and elsewhere the one touch that the mouse makes.
class Input {
public:
    static int touchCount();
    static List<Touch> touches();
    /// `index` must be below `touchCount`.
    static Touch GetTouch(int index);

    /// The names are "Left", "Right" and "Middle" of the mouse, and the keys "Back", "Enter" and "Space".
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    /// 0 is the left button, 1 the right and 2 the middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
};

}
