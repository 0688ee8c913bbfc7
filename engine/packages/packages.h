#pragma once

#include "engine/core/list.h"
#include "engine/packages/loaded.h"
#include "engine/packages/package_download.h"
#include "engine/routine/task.h"
#include "engine/scene/scene_object.h"

#include <functional>

namespace Quorbel {

/// The content server and its copy on the device. A *label* names a package, and a *key* one asset or template in it.
///
///     auto data = co_await Packages::Load<AcornData>("acorn_forest_1");
///
/// No operation completes in the frame that asked. One that fails throws, where it is awaited, an `Error` that names
/// the thing at fault. Each initialises first when that has not been done.
class Packages {
public:
    /// Says where the content is; asked whenever an address is built. Without one, the engine's settings say.
    static void SetAddressSource(std::function<std::string()> source);

    /// Fetches the catalogue, once a run, and falls back on the last good one. Fails when there is neither.
    static Task<> Initialize();
    static bool IsInitialized();

    /// The labels that a label or a key needs; none when the catalogue does not know it.
    static Task<List<std::string>> Locate(std::string labelOrKey);
    /// The keys of a label; none when the catalogue does not know it.
    static Task<List<std::string>> KeysOf(std::string label);

    /// Whether the server has another catalogue than the one in use. A server that can't be reached has none, so what
    /// is cached plays offline; a malformed catalogue is an error.
    static Task<bool> CheckForUpdate();
    /// Puts the server's catalogue in use, as the last check found it or, without one, as it is now.
    static Task<> UpdateCatalog();

    /// Drops the cached archives. What is loaded from them stays usable.
    static Task<> ClearCache(std::string labelOrKey);

    /// Bytes still to download; 0 when it is all on the device.
    static Task<int64_t> DownloadSize(std::string labelOrKey);
    /// The same at once. Throws before initialisation has completed.
    static int64_t DownloadSizeNow(const std::string& labelOrKey);
    /// Brings what is missing into the cache. It never throws: see `PackageDownload::Succeeded`. An archive that can't
    /// be fetched while the one it supersedes is still cached is no failure: loads use the last good one.
    static PackageDownload Download(std::string labelOrKey);
    /// Whether the catalogue or some package is still on its way.
    static bool IsDownloading();

    /// The asset, or for `SceneObject` the template, of that key, downloaded first if need be. Loads of one key give
    /// the same object for as long as anything refers to it. Of several packages with the key, the one most lately
    /// downloaded by label is used.
    template <class T>
    static Task<Ref<T>> Load(std::string key) {
        co_return LoadedAs<T>(co_await LoadObject(key), key);
    }
    static Task<Ref<Object>> LoadObject(std::string key);

    /// Loads a template and puts a copy of it in the scene.
    static Task<Ref<SceneObject>> Instantiate(std::string key, Ref<SceneObject> parent = {});
    /// Destroys an object that was made from a package; an absent one is ignored.
    static void ReleaseInstance(const Ref<SceneObject>& instance);
};

}
