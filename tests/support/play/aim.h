#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace Quorbel::Testing {

/// Where a finger goes: an object, a component's object, or a point.
class Aim {
public:
    template <class T>
    Aim(const Ref<T>& target) : m_object(AnyObject(target)), m_isObject(true) {}

    /// Pixels from the lower left corner.
    static Aim Pixel(Vec2 point);
    /// 0 to 1 across the screen, from the lower left corner.
    static Aim Share(Vec2 share);
    /// A world point, through the camera that shows `near`, or else the main one.
    static Aim World(Vec3 point, const AnyObject& near = {});

    /// A point of it that a finger can reach. Throws `Error` when it is hidden, covered or off the screen.
    Vec2 TouchPoint() const;
    /// Its middle on the screen, covered or not. Throws `Error` when it is hidden or off the screen.
    Vec2 Place() const;
    /// The same; nothing in place of the error.
    std::optional<Vec2> PlaceIfSeen() const;

private:
    Aim() = default;

    Ref<SceneObject> m_object;
    bool m_isObject = false;
    Vec2 m_point;
};

/// Whether `Aim::TouchPoint` would succeed, and no receiver, dispatcher or control of it is switched off.
bool IsTouchable(const AnyObject& object);

}
