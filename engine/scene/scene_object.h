#pragma once

#include "engine/core/fields.h"
#include "engine/core/list.h"
#include "engine/core/math.h"

#include <functional>

namespace Quorbel {

class Component;

enum class Space { Local, World };
/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks into hidden objects.
enum class Hidden { Skip, Include };

/// A node of the scene: a name, a pose, ordered children and components.
///
/// An *inert* tree is a template, or a recipe's work: it is in no scene, is never active, and its components get no
/// callbacks. Children are inert exactly when their parent is.
class SceneObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0; ///< 0 to 31, for culling masks and queries.
    /// The whole state but for components and children: what a package saves.
    CONTENT_FIELDS(SceneObject, name, tag, layer, m_activeSelf, m_position, m_rotation, m_scale)

    /// At its parent's origin; without a parent, at the top of the scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    static Ref<SceneObject> CreateInert(std::string name);

    /// A live copy of this tree named with "(Clone)". It keeps the local pose; its creation and enable callbacks have
    /// run when this returns. Under an inert parent the copy is inert too.
    Ref<SceneObject> Copy(Ref<SceneObject> parent = {}, Keep keep = Keep::LocalPose) const;
    /// The same, at a place in the world.
    Ref<SceneObject> CopyAt(Vec3 position, Quat rotation = {}, Ref<SceneObject> parent = {}) const;
    /// With its children, at the end of the frame or of the one that many seconds later.
    void Destroy(float delaySeconds = 0);
    void DestroyNow();

    void SetActive(bool active);
    /// Its own flag, whatever its parents'.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// In a scene, and not hidden by itself or a parent.
    bool IsActive() const { return m_active; }
    bool IsInert() const { return m_inert; }
    /// True during its last disable and destroy callbacks.
    bool IsBeingDestroyed() const { return m_dying; }

    // The tree.

    Ref<SceneObject> Parent() const { return m_parent; }
    /// It becomes the last child, even of the parent it had; with no parent, the last at the top of the scene.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    Ref<SceneObject> Root() const;
    /// True for the object itself too.
    bool IsWithin(const Ref<SceneObject>& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws on a bad index.
    Ref<SceneObject> Child(int index) const;
    List<Ref<SceneObject>> Children() const;
    /// The child at a path such as "body/tail", hidden or not; absent when there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first of that name at any depth below, hidden or not.
    Ref<SceneObject> FindDeep(std::string_view name) const;
    int SiblingIndex() const;
    /// Too high an index, or a negative one, means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    /// The names from the root down, for messages.
    std::string Path() const;

    // The pose. Angles are degrees, and read from 0 up to 360.

    Vec3 LocalPosition() const { return m_position; }
    Quat LocalRotation() const { return m_rotation; }
    Vec3 LocalScale() const { return m_scale; }
    Vec3 LocalEuler() const { return m_rotation.ToEuler(); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::ONE * scale); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

    Vec3 Position() const { return LocalToWorld().Column(3); }
    Quat Rotation() const;
    Vec3 Euler() const { return Rotation().ToEuler(); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Vec3::RIGHT; }
    Vec3 Up() const { return Rotation() * Vec3::UP; }
    Vec3 Forward() const { return Rotation() * Vec3::FORWARD; }
    /// By world units, along its own axes or the world's.
    void Translate(Vec3 offset, Space axes = Space::Local);
    void Rotate(Vec3 degrees, Space axes = Space::Local);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = Vec3::UP);

    const Mat4& LocalToWorld() const {
        if (m_worldStale)
            UpdateWorld();
        return m_world;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld().TransformPoint(localPoint); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs whenever the world pose may have changed.
    std::uint32_t PoseVersion() const { return LocalToWorld(), m_poseVersion; }

    // Components. T may be a base class or an interface; a search that finds none gives an absent handle.

    /// On an active object, its creation and enable callbacks have run when this returns.
    template <class T>
    Ref<T> Add() {
        if constexpr (!std::is_same_v<typename T::ContentSelf, T>)
            (void)Detail::Registration<T>::done;
        Ref<T> component = new T();
        Attach(component.Get());
        return component;
    }
    /// For loaders; throws `Error` when the type is abstract or no component.
    Ref<Component> Add(const TypeInfo& type);
    template <class T>
    Ref<T> Get() const {
        return FindComponent(&Is<T>, Reach::Self, Hidden::Include).template As<T>();
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    List<Ref<T>> GetAll() const {
        return Typed<T>(FindComponents(&Is<T>, Reach::Self, Hidden::Include));
    }
    /// On this object, hidden or not, and then below it in hierarchy order.
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
        return FindComponent(&Is<T>, Reach::Down, hidden).template As<T>();
    }
    template <class T>
    List<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
        return Typed<T>(FindComponents(&Is<T>, Reach::Down, hidden));
    }
    /// On this object and then above it, hidden or not.
    template <class T>
    Ref<T> GetInParents() const {
        return FindComponent(&Is<T>, Reach::Up, Hidden::Include).template As<T>();
    }

    /// Calls that content method on each component that has it, each under a Guard. False when none has.
    bool Send(std::string_view method, const Value& argument = {});

    // For services that walk the scene every frame. Nothing may be added, moved or destroyed during such a loop.
    const std::vector<SceneObject*>& RawChildren() const { return m_children; }
    const std::vector<Component*>& RawComponents() const { return m_components; }
    SceneObject* RawParent() const { return m_parent; }

    void OnFieldsLoaded() override;

private:
    friend class World;
    enum class Reach { Self, Down, Up };
    using Test = bool (*)(Component*);
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    SceneObject() = default;

    template <class T>
    static bool Is(std::conditional_t<true, Component, T>* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static List<Ref<T>> Typed(const List<Ref<Object>>& found) {
        List<Ref<T>> typed;
        for (const Ref<Object>& component : found)
            typed.Add(Ref<T>::Unchecked(component));
        return typed;
    }
    Ref<Object> FindComponent(Test test, Reach reach, Hidden hidden) const;
    List<Ref<Object>> FindComponents(Test test, Reach reach, Hidden hidden) const;
    Ref<SceneObject> MakeCopy(const Ref<SceneObject>& parent, Keep keep, const Pose* worldPose) const;
    void Attach(Component* component);
    void SetWorldPose(const Pose& pose);
    std::vector<SceneObject*>& Siblings() const;
    void MarkMoved();
    void UpdateWorld() const;

    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<Component*> m_components;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_inert = false;
    bool m_dying = false;
    bool m_persistent = false;

    Vec3 m_position;
    Quat m_rotation;
    Vec3 m_scale = Vec3::ONE;
    mutable Mat4 m_world;
    mutable bool m_worldStale = true; ///< If set, it is set in every descendant too.
    mutable std::uint32_t m_poseVersion = 0;
};

/// A parameter that takes an object, or a component for the object it is on: by handle, or `this`.
class AnyObject : public Ref<SceneObject> {
public:
    AnyObject() = default;
    AnyObject(std::nullptr_t) {}
    AnyObject(Ref<SceneObject> object) : Ref(std::move(object)) {}
    AnyObject(SceneObject* object) : Ref(object) {}
    AnyObject(const Component* component);
    template <class T>
        requires std::is_base_of_v<Component, T>
    AnyObject(const Ref<T>& component) : AnyObject(component.Get()) {}
};

}
