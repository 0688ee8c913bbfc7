#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Quorbel {

/// A scene on its way in.
class SceneLoad : public Object {
public:
    static constexpr float READY = 0.9f;

    std::string scene;
    /// While false, the scene waits with its progress at READY.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false; ///< Also after a failure.
    Event<> completed;
};

/// The one scene that is open, and searches in it.
class Scenes {
public:
    /// Gives an inert object whose children are the scene's top objects; absent when there is no scene of that name.
    using Source = Ref<SceneObject> (*)(const std::string& name);
    /// For the package service, once when the program starts. Returns the one it replaces.
    static Source SetSource(Source source);

    /// At the start of the next frame, destroys all that does not survive loads and opens the scene. An unknown one is
    /// a logged error, and the open scene stays.
    static void Load(std::string name);
    /// The same a frame later, and no sooner than it is allowed.
    static Ref<SceneLoad> LoadAsync(std::string name);
    /// Empty before the first load.
    static const std::string& ActiveName();
    /// With the scene's name, after its creation and enable callbacks and before its starts.
    static Event<std::string>& Loaded();
    /// Lets a top object survive loads. It has no effect on a child.
    static void KeepAcrossLoads(const AnyObject& object);

    static List<Ref<SceneObject>> Roots();

    // Searches answer in hierarchy order.

    /// An active object by its name, or by a path whose first name may lie at any depth.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static List<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    static List<Ref<SceneObject>> FindAllWhere(const std::function<bool(SceneObject&)>& test,
                                               Hidden hidden = Hidden::Skip);
    template <class T>
    static Ref<T> FindComponent(Hidden hidden = Hidden::Skip) {
        for (const Ref<SceneObject>& root : Searched(hidden)) {
            if (Ref<T> found = root->GetInChildren<T>(hidden))
                return found;
        }
        return {};
    }
    template <class T>
    static List<Ref<T>> FindComponents(Hidden hidden = Hidden::Skip) {
        List<Ref<T>> found;
        for (const Ref<SceneObject>& root : Searched(hidden))
            found.AddAll(root->GetAllInChildren<T>(hidden));
        return found;
    }

    /// For services: see SceneObject::RawChildren.
    static const std::vector<SceneObject*>& RawRoots();
    /// Rises whenever an object or component comes, goes, changes places, is shown, hidden, enabled or disabled.
    static std::uint64_t Version();
    /// True while a scene is being destroyed, for a load or because the engine unloads.
    static bool IsClosing();

private:
    static List<Ref<SceneObject>> Searched(Hidden hidden);
};

/// The layers that have a name.
class Layers {
public:
    static constexpr int DEFAULT = 0;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int UI = 5;

    /// -1 for an unknown name.
    static int Named(std::string_view name);
    /// The layer's bit; 0 for an unknown name.
    static int Mask(std::string_view name);
};

}
