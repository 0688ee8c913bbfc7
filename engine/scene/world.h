#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace Quorbel {

/// Owns every scene object and component, and gives them their callbacks. Only for the sources of this folder.
class World {
public:
    static World& Get();
    ~World();

    SceneObject* Create(std::string name, SceneObject* parent, bool inert);
    /// Makes it the last child of `parent`, or the last top object.
    void Link(SceneObject& object, SceneObject* parent, bool inert);
    void Unlink(SceneObject& object);
    void TellParentChanged(SceneObject& object, Keep keep);
    void TellChildrenChanged(SceneObject* parent);

    /// Copies that are not yet active; references among all the originals are remapped.
    std::vector<SceneObject*> Duplicate(const std::vector<const SceneObject*>& originals, SceneObject* parent);
    /// Brings these trees into line with their active flags, with the callbacks that follow.
    void Refresh(const std::vector<SceneObject*>& objects);
    void Refresh(Component& component);

    void DestroyLater(Ref<Object> objectOrComponent, float seconds);
    void Destroy(const std::vector<SceneObject*>& objects);
    void Destroy(Component& component);
    /// Destroys the top objects, all or only those that do not survive loads.
    void CloseScene(bool everything);
    static void Persist(SceneObject& object) { object.m_persistent = true; }

    // The frame's phases.
    void RunStarts();
    void RunStep() { RunAll(&Component::OnStep); }
    void RunFrame() { RunAll(&Component::OnFrame); }
    void RunLateFrame() { RunAll(&Component::OnLateFrame); }
    void RunDestruction();
    void TellPause(bool paused);
    void TellFocus(bool focused);
    void TellQuit();

    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> inertRoots;
    std::uint64_t version = 0;
    bool closing = false;

private:
    struct Doomed {
        Ref<Object> target;
        double time;
    };

    static void Call(Component& component, auto&& callback);
    static void Gather(SceneObject& object, std::vector<SceneObject*>& tree);
    static void SetActiveFlags(SceneObject& object, std::vector<Component*>& affected);
    SceneObject* DuplicateTree(const SceneObject& original, SceneObject* parent,
                               std::vector<std::pair<const Object*, Object*>>& pairs);
    void RunAll(void (Component::*callback)());
    void TellActive(auto&& callback);
    void Bury(Component& component);
    void FreeBuried();
    static bool IsReferencedFromOutside(SceneObject& root);

    std::vector<Component*> m_running; ///< In the order they were enabled; null where one has left.
    std::vector<Ref<Component>> m_starting;
    std::vector<Doomed> m_doomed;
    std::vector<Object*> m_buried;    ///< Freed at the end of the frame.
    std::vector<Object*> m_lingering; ///< Freed with the scene.
    bool m_sweepTemplates = false;
};

}
