/*
 * Serves objects and scenes from one package, whose path comes from the settings. Loading goes
 * through `Has`, which is false without a package, so a run that has none gets empty references
 * and lists.
 */
#include "engine/packages/built_in.h"

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/packages/package.h"
#include "engine/scene/scenes.h"

namespace Quorbel {
namespace {

/// Opened on first use. A run without a path has no built-in resources.
struct BuiltInPackage {
    std::unique_ptr<Package> package;

    BuiltInPackage() {
        // If opening throws, the assignment never happens and `package` stays null.
        if (const std::string& path = Engine::Settings().builtinPath; !path.empty())
            Guard([&] { package = Package::OpenFile(path, path); });
    }
};

PerRun<BuiltInPackage> builtIn;

Ref<SceneObject> LoadScene(const std::string& name) {
    return BuiltIn::Load<SceneObject>(BuiltIn::SCENE_PREFIX + name);
}

// Exists for its initializer, which registers `LoadScene` before anything asks for a scene by
// name.
[[maybe_unused]] const Scenes::Source replacedSource = Scenes::SetSource(LoadScene);

}

Ref<Object> BuiltIn::LoadObject(const std::string& path) {
    Ref<Object> object;
    if (Has(path))
        Guard([&] { object = builtIn->package->Load(path); });
    return object;
}

// Takes the path by value, since the coroutine outlives the call across the wait.
Task<Ref<Object>> BuiltIn::LoadObjectAsync(std::string path) {
    co_await NextFrame();
    co_return LoadObject(path);
}

bool BuiltIn::Has(const std::string& path) {
    return builtIn->package && builtIn->package->Has(path);
}

List<std::string> BuiltIn::PathsUnder(const std::string& prefix) {
    List<std::string> paths;
    if (!builtIn->package)
        return paths;
    for (const std::string& key : builtIn->package->Keys()) {
        // An empty prefix matches every key.
        if (key.starts_with(prefix))
            paths.Add(key);
    }
    return paths;
}

}
