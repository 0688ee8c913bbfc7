#pragma once

#include "engine/core/per_run.h"
#include "framework/singleton/singleton_support.h"

namespace Quorbel::Util {

/// One `T`, made on first use and kept across scene loads: `class SoundPlayer : public
/// PersistentSingleton<SoundPlayer>`. A `T` placed in a scene does not become the instance.
template <class T>
class PersistentSingleton : public Component {
public:
    static constexpr int FRAME_RATE = 60;

    static Ref<T> Instance() {
        if (!s_instance) {
            const std::lock_guard lock(s_syncobj);
            if (!s_instance)
                Singletons::AddAsInstance(Singletons::CreateLasting(Singletons::FullName(TypeName<T>())), *s_instance);
        }
        return *s_instance;
    }

protected:
    void OnCreate() override { Singletons::SetUnsyncedFrameRate(FRAME_RATE); }

private:
    static inline Singletons::Lock s_syncobj;
    static inline PerRun<Ref<T>> s_instance;
};

}

namespace Quorbel {

using Util::PersistentSingleton;

}
