#pragma once

#include "engine/scene/component.h"

#include <mutex>

/// What the singleton bases share.
namespace Quorbel::Singletons {

/// Guards the making of one type's instance. The making may ask for the instance again, from the same thread.
using Lock = std::recursive_mutex;

/// As objects and logs write it: "Quorbel.Kapo.BubbleTap.SoundManager". A class directly in `Quorbel` has no prefix.
std::string FullName(std::string_view typeName);
/// "SoundManager".
std::string ShortName(std::string_view typeName);

/// A new top object that survives scene loads.
Ref<SceneObject> CreateLasting(std::string name);

/// Adds a `T` to a new object and stores it in `instance`. Its creation callback, which may well ask for the instance,
/// runs only after that.
template <class T>
void AddAsInstance(const Ref<SceneObject>& object, Ref<T>& instance) {
    object->SetActive(false);
    instance = object->Add<T>();
    object->SetActive(true);
}

void SetUnsyncedFrameRate(int framesPerSecond);
/// Logs an error that names the object, and ends the run.
void QuitBecauseDestroyed(const std::string& objectName);

}
