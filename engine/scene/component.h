#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"

namespace Quorbel {

class Collider2D;
class Collider3D;
struct Collision2D;
struct Collision3D;

/// A behaviour of a scene object. Make one with `SceneObject::Add`; its constructor does nothing but set fields.
///
/// What a callback throws is logged, and ends only that callback. A destroyed component's memory is kept until its
/// scene is gone, so a listener within one scene may capture `this`.
class Component : public Object {
public:
    CONTENT_FIELDS(Component, m_enabled)

    /// The object it is on.
    Ref<SceneObject> Owner() const { return IsAlive() ? m_owner : nullptr; }
    /// The same for services, without the handle; throws once destroyed.
    SceneObject& OwnerObject() const;

    /// Its own flag. Disabling ends the frame callbacks, but neither routines nor delayed calls.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_slot >= 0; }
    /// Removes this component alone, at the end of the frame. For the object, `Owner()->Destroy()`.
    void DestroyComponent();
    void DestroyComponentNow();

    // Short for the same on Owner().
    const std::string& Name() const { return OwnerObject().name; }
    const std::string& Tag() const { return OwnerObject().tag; }
    void SetActive(bool active) { OwnerObject().SetActive(active); }
    bool IsActiveSelf() const { return OwnerObject().IsActiveSelf(); }
    bool IsActive() const { return OwnerObject().IsActive(); }
    Ref<SceneObject> Parent() const { return OwnerObject().Parent(); }
    Ref<SceneObject> Child(int index) const { return OwnerObject().Child(index); }
    Vec3 Position() const { return OwnerObject().Position(); }
    Vec3 LocalPosition() const { return OwnerObject().LocalPosition(); }
    Vec3 LocalScale() const { return OwnerObject().LocalScale(); }
    void SetPosition(Vec3 position) { OwnerObject().SetPosition(position); }
    void SetLocalPosition(Vec3 position) { OwnerObject().SetLocalPosition(position); }
    void SetLocalScale(Vec3 scale) { OwnerObject().SetLocalScale(scale); }
    void SetLocalScale(float scale) { OwnerObject().SetLocalScale(scale); }
    template <class T>
    Ref<T> Get() const {
        return OwnerObject().Get<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
        return OwnerObject().GetInChildren<T>(hidden);
    }
    template <class T>
    List<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
        return OwnerObject().GetAllInChildren<T>(hidden);
    }
    template <class T>
    Ref<T> GetInParents() const {
        return OwnerObject().GetInParents<T>();
    }

    /// Runs the routine to its first wait. It stops when this component's object is hidden or destroyed; on an object
    /// that is hidden already it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    /// Calls later, in a later frame at the least, even if the object is hidden by then. `name` is for cancelling.
    void CallAfter(float seconds, std::function<void()> call, std::string name = {});
    void CallRepeating(float firstSeconds, float everySeconds, std::function<void()> call, std::string name = {});
    /// Those of that name; without one, all.
    void CancelCalls(std::string_view name = {});
    bool IsCallPending(std::string_view name = {}) const;

    // Contacts, told to every component on the objects of both colliders, enabled or not.
    virtual void OnOverlapBegin(Ref<Collider2D> other) {}
    virtual void OnOverlapStay(Ref<Collider2D> other) {}
    virtual void OnOverlapEnd(Ref<Collider2D> other) {}
    virtual void OnHitBegin(const Collision2D& collision) {}
    virtual void OnHitStay(const Collision2D& collision) {}
    virtual void OnHitEnd(const Collision2D& collision) {}
    virtual void OnOverlapBegin3D(Ref<Collider3D> other) {}
    virtual void OnOverlapStay3D(Ref<Collider3D> other) {}
    virtual void OnOverlapEnd3D(Ref<Collider3D> other) {}
    virtual void OnHitBegin3D(const Collision3D& collision) {}
    virtual void OnHitStay3D(const Collision3D& collision) {}
    virtual void OnHitEnd3D(const Collision3D& collision) {}

protected:
    /// Once, when its object is first active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnStep or OnFrame.
    virtual void OnStart() {}
    /// Every frame, just before the physics step.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// Every frame, after routines, tweens and animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. Handles to it still work here.
    virtual void OnDestroy() {}

    virtual void OnPause(bool paused) {}
    virtual void OnFocus(bool focused) {}
    virtual void OnQuit() {}

    // These three come on hidden and inert objects too.
    /// It has been put on its object. Fields from content are not set yet.
    virtual void OnAttached() {}
    /// Its object has another parent, or is the top of a new copy (whose fields are set, and which is not yet active).
    virtual void OnParentChanged(Keep keep) {}
    /// A child has come, gone or changed places.
    virtual void OnChildrenChanged() {}

private:
    friend class EngineComponent;
    friend class SceneObject;
    friend class World;

    SceneObject* m_owner = nullptr;
    int m_slot = -1; ///< Its place among the running components.
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_dying = false;
    bool m_hasRoutines = false;
    bool m_isEngine = false;
};

/// Base of the engine's own components. When a tree becomes active they are all created and enabled before any other,
/// so that a game's OnCreate finds them working. Their memory goes at the end of the frame that destroys them.
class EngineComponent : public Component {
protected:
    EngineComponent() { m_isEngine = true; }
};

/// Copies the object that a component is on, as SceneObject::Copy does, and gives the copy's component.
template <class T>
Ref<T> CopyOf(const Ref<T>& component, Ref<SceneObject> parent = {}) {
    const int index = component->Owner()->template GetAll<T>().IndexOf(component);
    return component->Owner()->Copy(std::move(parent))->template GetAll<T>()[index];
}

}
