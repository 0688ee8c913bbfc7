/*
 * Turns type names into object and log names, makes objects that outlast scene loads, and ends the
 * run when a singleton's object is lost.
 */
#include "framework/singleton/singleton_support.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"

namespace Quorbel::Singletons {

std::string FullName(std::string_view typeName) {
    // Holds only for a type directly in the namespace; Quorbel::Util::QBSoundManager fails it and
    // becomes Quorbel.Util.QBSoundManager.
    if (typeName == "Quorbel::" + ShortName(typeName))
        return ShortName(typeName);
    std::string name(typeName);
    for (size_t place; (place = name.find("::")) != std::string::npos;)
        name.replace(place, 2, ".");
    return name;
}

std::string ShortName(std::string_view typeName) {
    // Without a colon, rfind gives npos, which wraps to 0 when 1 is added, so the whole name comes
    // back.
    return std::string(typeName.substr(typeName.rfind(':') + 1));
}

Ref<SceneObject> CreateLasting(std::string name) {
    Ref<SceneObject> object = SceneObject::Create(std::move(name));
    Scenes::KeepAcrossLoads(object);
    return object;
}

void SetUnsyncedFrameRate(int framesPerSecond) {
    Device::Display().verticalSyncCount = 0;
    Device::Display().targetFrameRate = framesPerSecond;
}

void QuitBecauseDestroyed(const std::string& objectName) {
    if (Engine::HasUnloaded())
        return;
    Log::Error("The singleton {} was destroyed, so the application quits", objectName);
    Engine::RequestUnload();
}

}
