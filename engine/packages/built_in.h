#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/routine/task.h"

#include <string>

namespace Quorbel {

/// The resources installed with the library, by path: "Activity/Ending/Ending_01".
class BuiltIn {
public:
    /// A built-in scene is the template with this in front of the scene's name; its children are the scene's roots.
    static constexpr const char* SCENE_PREFIX = "scene:";

    /// The asset, or for `SceneObject` the template. Absent when there is no `T` at that path; a damaged package is
    /// logged as an error besides.
    template <class T>
    static Ref<T> Load(const std::string& path) {
        return LoadObject(path).template As<T>();
    }
    static Ref<Object> LoadObject(const std::string& path);

    /// The same, a frame later.
    template <class T>
    static Task<Ref<T>> LoadAsync(std::string path) {
        co_return (co_await LoadObjectAsync(path)).template As<T>();
    }
    static Task<Ref<Object>> LoadObjectAsync(std::string path);

    static bool Has(const std::string& path);
    /// The paths that begin with `prefix`, sorted.
    static List<std::string> PathsUnder(const std::string& prefix);
};

}
