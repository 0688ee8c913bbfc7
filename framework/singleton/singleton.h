#pragma once

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "framework/singleton/singleton_support.h"

namespace Quorbel {

/// One `T`: the first active one in the scene, which goes with its scene, or else a new one that survives scene loads.
template <class T>
class Singleton : public Component {
public:
    /// Absent once the instance has been told that the application quits.
    static Ref<T> Instance() {
        if (appIsClosing)
            return {};
        const std::lock_guard lock(_syncobj);
        if (!_instance)
            FindOrCreate();
        return *_instance;
    }

protected:
    void OnQuit() override { appIsClosing = true; }

private:
    static void FindOrCreate() {
        List<Ref<T>> found = Scenes::FindComponents<T>();
        if (found.Count() > 1)
            Log::Error("There is more than one {} in the scene.", Singletons::ShortName(TypeName<T>()));
        if (found.Count() > 0) {
            _instance = found[0];
            return;
        }

        std::string name = Singletons::FullName(TypeName<T>());
        if (Ref<SceneObject> object = Scenes::Find(name)) {
            _instance = object->Add<T>();
            Scenes::KeepAcrossLoads(object);
        } else {
            Singletons::AddAsInstance(Singletons::CreateLasting(name), *_instance);
        }
    }

    static inline PerRun<Ref<T>> _instance;
    static inline Singletons::Lock _syncobj;
    static inline PerRun<bool> appIsClosing;
};

}
