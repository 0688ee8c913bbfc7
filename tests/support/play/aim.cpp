/*
 * Turns a target into a screen pixel that a finger can use. Objects are sampled at several world
 * points, each projected through a camera; for a touch, points that something else would take are
 * passed over, while a mere place needs only to be on the screen. Objects are looked up anew at
 * each call, so an aim follows a moving one, whereas point aims are fixed when made.
 */
#include "tests/support/play/aim.h"

#include "framework/framework.h"

namespace Quorbel::Testing {
namespace {

bool IsOnScreen(Vec2 point) {
    return Rect({}, Screen::Size()).Contains(point);
}

// Without a camera the world coordinates are taken as pixels unchanged.
Vec2 ToScreen(Vec3 world, const Ref<SceneObject>& near) {
    const Ref<Camera> camera = near ? Camera::Showing(near) : Camera::Main();
    return camera ? camera->WorldToScreen(world) : world;
}

Ref<Collider> ColliderOf(const Ref<SceneObject>& object) {
    return object->GetAll<Collider>().Find([](const Ref<Collider>& collider) { return collider->IsEnabled(); });
}

/// World points of the object, its middle first: of its collider, its rectangle or its picture.
List<Vec3> PointsOf(const Ref<SceneObject>& object) {
    const Ref<Collider> collider = ColliderOf(object);
    // A box without size: if no branch below finds a shape, all the samples fall on the object's
    // position.
    Bounds box{object->Position()};
    if (collider) {
        box = collider->WorldBounds();
    } else if (const auto rect = object->Get<UiRect>()) {
        const auto corners = rect->WorldCorners();
        box = Bounds::MinMax(corners[0], corners[2]);
    } else if (const auto picture = object->Get<SpriteRenderer>()) {
        box = picture->WorldBounds();
    } else if (const auto inner = object->GetInChildren<Collider>(); inner && inner->IsEnabled()) {
        // This goes only one level deeper, since the inner object has an enabled collider and
        // takes the first branch.
        return PointsOf(inner->Owner());
    }

    // A collider's box may have its centre outside the shape, so the collider supplies its own
    // inner point.
    List<Vec3> points{collider ? collider->InnerPoint() : box.center};
    // Three rings of eight points, at most 25 with the middle. In a box 10 wide they reach 1.5, 3
    // and 4.4 sideways, short of the edge at 5; points outside the collider are dropped.
    for (const float reach : {0.15f, 0.3f, 0.44f}) {
        for (int degrees = 0; degrees < 360; degrees += 45) {
            const Vec3 point = box.center + Vec2(reach, 0).Rotated(float(degrees)) * Vec2(box.size);
            if (!collider || collider->Contains(point))
                points.Add(point);
        }
    }
    return points;
}

bool AreRelated(const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
    return a->IsWithin(b) || b->IsWithin(a);
}

// Null when the scene has no such dispatcher, which callers must check.
Ref<TouchEventSystemBase> DispatcherOf(const Ref<TouchRecieverBase>& receiver) {
    if (receiver.As<TouchReciever3D>())
        return Scenes::FindComponent<TouchEventSystem3D>();
    return Scenes::FindComponent<TouchEventSystem>();
}

/// What would take a touch meant for the object at that point.
Ref<SceneObject> CoverAt(const Ref<SceneObject>& object, Vec2 point) {
    // An object with a rectangle and no enabled collider is judged by what lies on top there; its
    // own parents and children do not count as cover.
    if (object->Get<UiRect>() && !ColliderOf(object)) {
        const Ref<SceneObject> top = Pointers::Top(point);
        return top && !AreRelated(top, object) ? top : nullptr;
    }
    if (const auto pressed = Pointers::PressTarget(point);
        pressed && pressed->Get<Control>() && !AreRelated(pressed, object))
        return pressed;
    const auto receiver = object->Get<TouchRecieverBase>();
    const auto dispatcher = receiver ? DispatcherOf(receiver) : nullptr;
    const auto taker = dispatcher ? dispatcher->RecieverAt(point) : nullptr;
    // Unlike the checks above, this one is strict: even a child or parent that takes the touch
    // counts as cover.
    return taker && taker->Owner() != object ? taker->Owner() : nullptr;
}

/// Gives the reason when there is no such point.
std::optional<Vec2> FindTouchPoint(const Ref<SceneObject>& object, std::string& reason) {
    // Set in advance for the case that no point is on the screen; a covered point replaces it with
    // the name of the cover.
    reason = !object ? "the target is absent"
                     : Format("\"{}\" is {}", object->Path(), object->IsActive() ? "off the screen" : "hidden");
    if (!object || !object->IsActive())
        return {};

    // Another collider in front may or may not take the touch, so a point without one is better.
    std::optional<Vec2> second;
    for (const Vec3 world : PointsOf(object)) {
        const Vec2 point = ToScreen(world, object);
        if (!IsOnScreen(point))
            continue;
        if (const Ref<SceneObject> cover = CoverAt(object, point)) {
            reason = Format("\"{}\" is covered by \"{}\"", object->Path(), cover->Path());
            continue;
        }
        const auto front = object->Get<Collider2D>() ? Physics2D::OverlapPoint(world) : nullptr;
        if (!front || front->Owner() == object)
            return point;
        // Keeps the first such point, the one nearest the head of the list, and goes on looking
        // for a clear one.
        second = second.value_or(point);
    }
    return second;
}

}

Aim Aim::Pixel(Vec2 point) {
    Aim aim;
    aim.m_point = point;
    return aim;
}

Aim Aim::Share(Vec2 share) {
    return Pixel(share * Screen::Size());
}
// Projected once, here, so later camera movement does not shift the aim.
Aim Aim::World(Vec3 point, const AnyObject& near) {
    return Pixel(ToScreen(point, near));
}

// A point aim is checked only for being on the screen, not for what covers it.
Vec2 Aim::TouchPoint() const {
    if (!m_isObject)
        return Place();
    std::string reason;
    const std::optional<Vec2> point = FindTouchPoint(m_object, reason);
    return point ? *point : throw Error("can't touch: " + reason);
}

std::optional<Vec2> Aim::PlaceIfSeen() const {
    if (!m_isObject)
        return IsOnScreen(m_point) ? std::optional(m_point) : std::nullopt;
    if (!m_object || !m_object->IsActive())
        return {};
    for (const Vec3 world : PointsOf(m_object)) {
        if (const Vec2 point = ToScreen(world, m_object); IsOnScreen(point))
            return point;
    }
    return {};
}

Vec2 Aim::Place() const {
    if (const std::optional<Vec2> place = PlaceIfSeen())
        return *place;
    if (!m_isObject)
        throw Error(Format("can't reach: ({}, {}) is off the screen", m_point.x, m_point.y));
    throw Error(
        Format("can't reach: \"{}\" is hidden or off the screen", m_object ? m_object->Path() : "an absent target"));
}

// Having colliders that are all disabled counts as switched off, though a rectangle or picture
// could still yield points.
bool IsTouchable(const AnyObject& object) {
    if (!object || (object->Get<Collider>() && !ColliderOf(object)))
        return false;
    if (const auto control = object->Get<Control>(); control && !(control->IsEnabled() && control->IsInteractable()))
        return false;
    // A missing dispatcher does not rule the object out; only an inactive one does.
    if (const auto receiver = object->Get<TouchRecieverBase>()) {
        const auto dispatcher = DispatcherOf(receiver);
        if (!receiver->isActive || (dispatcher && !dispatcher->isActive))
            return false;
    }
    std::string reason;
    return FindTouchPoint(object, reason).has_value();
}

}
