#pragma once

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "framework/singleton/singleton_support.h"

namespace Quorbel {

/// One `T` that lives with its scene. The first to be created is the instance; another destroys its object at once.
template <class T>
class SceneSingleton : public Component {
public:
    /// Without an instance, takes the first `T` of the scene, hidden or not, or else makes one.
    static Ref<T> I() {
        if (!m_instance)
            m_instance = FindInstanceSceneObject();
        if (!m_instance)
            m_instance = CreateInstanceSceneObject();
        return *m_instance;
    }
    static bool Exist() { return static_cast<bool>(m_instance); }
    /// False only when there was an instance and it has been destroyed.
    static bool Usable() { return Exist() || !isCreated(); }
    static bool isCreated() { return *m_created; }

    virtual void Init() { Log::Info("Init {} Singleton", Name()); }
    /// With true, destroying the instance quits the application.
    void SetImmediatelyQuit(bool apply) { m_immediatelyQuit = apply; }

protected:
    void OnCreate() override {
        if (Exist() && !IsTheInstance())
            AwakeIncomplete();
        else
            AwakeComplete();
    }
    virtual void AwakeComplete() {
        m_instance = Get<T>();
        m_created = true;
    }
    virtual void AwakeIncomplete() { Owner()->DestroyNow(); }

    void OnDestroy() override {
        if (m_immediatelyQuit && IsTheInstance())
            Singletons::QuitBecauseDestroyed(Name());
    }

private:
    static Ref<T> FindInstanceSceneObject() { return Scenes::FindComponent<T>(Hidden::Include); }
    static Ref<T> CreateInstanceSceneObject() {
        return SceneObject::Create(Singletons::ShortName(TypeName<T>()))->template Add<T>();
    }
    bool IsTheInstance() const { return m_instance.Get().GetObject() == this; }

    static inline PerRun<Ref<T>> m_instance;
    static inline PerRun<bool> m_created;
    bool m_immediatelyQuit = false;
};

}
