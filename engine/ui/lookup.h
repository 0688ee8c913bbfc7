#pragma once

#include "engine/scene/component_kinds.h"

// Searches without handles, for the UI's work of every frame. What they give is not for keeping.
namespace Quorbel {

template <class T>
T* FindOn(const SceneObject& object) {
    for (Component* component : object.RawComponents())
        if (KindsOf<T>(*component))
            return dynamic_cast<T*>(component);
    return nullptr;
}

template <class T>
T* EnabledOn(const SceneObject& object) {
    T* found = FindOn<T>(object);
    return found && found->IsEnabled() ? found : nullptr;
}

/// On `object` or the nearest one above it.
template <class T>
T* FindAbove(const SceneObject* object) {
    for (; object; object = object->RawParent())
        if (T* found = FindOn<T>(*object))
            return found;
    return nullptr;
}

}
