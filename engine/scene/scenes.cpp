/*
 * Queues scene loads and opens them from a frame hook, and searches the roots that World holds.
 * Load and LoadAsync only add to the queue; AdvanceLoads later calls Open, which swaps the scenes
 * and raises the loaded event. The searches share one depth-first walk, Collect, and so answer in
 * hierarchy order.
 */
#include "engine/scene/scenes.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"
#include "engine/scene/world.h"

namespace Quorbel {
namespace {

Scenes::Source sceneSource = nullptr;
PerRun<std::string> activeName;
PerRun<Event<std::string>> loaded;
PerRun<List<Ref<SceneLoad>>> loads;

void Open(const std::string& name) {
    const Ref<SceneObject> scene = sceneSource ? sceneSource(name) : nullptr;
    if (!scene)
        throw Error(Format("there is no scene \"{}\"", name));

    World& world = World::Get();
    // The source has been asked by now, so an unknown name throws while the old scene is still
    // whole. The new name is set before Refresh, so that creation callbacks already read it from
    // ActiveName.
    world.CloseScene(false);
    activeName = name;
    world.Refresh(world.Duplicate({scene->RawChildren().begin(), scene->RawChildren().end()}, nullptr));
    loaded->Invoke(name);
}

void AdvanceLoads() {
    if (!loads->Empty())
        Rest::Busy();
    // Loops over a copy, since opening a scene may run code that queues another load. That one
    // waits for the next call.
    for (const Ref<SceneLoad>& load : List(*loads)) {
        // A load from LoadAsync starts at 0, so its first pass only raises it to READY and the
        // next may open it. Load sets READY at once and so opens on the first pass. A load that
        // isn't allowed yet is passed over each time until it is.
        if (std::exchange(load->progress, SceneLoad::READY) < SceneLoad::READY || !load->allowActivation)
            continue;
        loads->Remove(load);
        // Guarded apart from the completed event, so a failed load is still marked done and its
        // listeners are still told.
        Guard([&] { Open(load->scene); });
        load->progress = 1;
        load->isDone = true;
        Guard([&] { load->completed(); });
    }
}

// After the host's messages and the finished loads.
const FrameHook advanceLoads(Phase::Messages, AdvanceLoads, 100);

void Collect(SceneObject& object, const std::function<bool(SceneObject&)>& test, Hidden hidden,
             List<Ref<SceneObject>>& found) {
    // An object under a hidden parent is not active either, so the whole branch can be skipped.
    if (!object.IsActive() && hidden == Hidden::Skip)
        return;
    if (test(object))
        found.Add(&object);
    for (SceneObject* child : object.RawChildren())
        Collect(*child, test, hidden, found);
}

/// The object's name and those above it end in `path`.
bool EndsIn(const SceneObject* object, std::string_view path) {
    if (!object || !path.ends_with(object->name))
        return false;
    path.remove_suffix(object->name.size());
    if (path.empty())
        return true;
    return path == "/" ? !object->RawParent()
                       : path.ends_with('/') && EndsIn(object->RawParent(), path.substr(0, path.size() - 1));
}

}

Scenes::Source Scenes::SetSource(Source source) {
    return std::exchange(sceneSource, source);
}
void Scenes::Load(std::string name) {
    LoadAsync(std::move(name))->progress = SceneLoad::READY;
}

Ref<SceneLoad> Scenes::LoadAsync(std::string name) {
    const Ref<SceneLoad> load = loads->Add(Make<SceneLoad>());
    load->scene = std::move(name);
    return load;
}

const std::string& Scenes::ActiveName() {
    return *activeName;
}
Event<std::string>& Scenes::Loaded() {
    return *loaded;
}

void Scenes::KeepAcrossLoads(const AnyObject& object) {
    if (!object->RawParent())
        World::Persist(*object);
}

List<Ref<SceneObject>> Scenes::Roots() {
    return Searched(Hidden::Include);
}

List<Ref<SceneObject>> Scenes::Searched(Hidden hidden) {
    List<Ref<SceneObject>> roots;
    for (SceneObject* root : RawRoots()) {
        if (root->IsActive() || hidden == Hidden::Include)
            roots.Add(root);
    }
    return roots;
}

List<Ref<SceneObject>> Scenes::FindAllWhere(const std::function<bool(SceneObject&)>& test, Hidden hidden) {
    List<Ref<SceneObject>> found;
    for (SceneObject* root : RawRoots())
        Collect(*root, test, hidden, found);
    return found;
}

Ref<SceneObject> Scenes::Find(std::string_view path) {
    // Walks the whole active scene even when the first object matches, so the result is better
    // kept than searched for every frame. FindWithTag costs the same.
    const auto found = FindAllWhere([&](SceneObject& object) { return EndsIn(&object, path); });
    return found.Empty() ? nullptr : found.First();
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
    const auto found = FindAllWithTag(tag);
    return found.Empty() ? nullptr : found.First();
}

List<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) {
    return FindAllWhere([&](SceneObject& object) { return object.tag == tag; });
}

const std::vector<SceneObject*>& Scenes::RawRoots() {
    return World::Get().roots;
}
std::uint64_t Scenes::Version() {
    return World::Get().version;
}
bool Scenes::IsClosing() {
    return World::Get().closing;
}

int Layers::Named(std::string_view name) {
    static constexpr std::pair<std::string_view, int> LAYERS[] = {
        {"Default", DEFAULT},
        {"Ignore Raycast", IGNORE_RAYCAST},
        {"UI", UI},
        {"Playable", 8},
        {"Point", 9},
        {"Resin_Parts_Alphabet", 10},
        {"Resin_Parts_Deco", 11},
        {"Costume", 12},
        {"Ending", 13},
    };
    const auto found = std::ranges::find(LAYERS, name, &std::pair<std::string_view, int>::first);
    return found == std::end(LAYERS) ? -1 : found->second;
}

int Layers::Mask(std::string_view name) {
    // "UI" is layer 5 and gives 32. Layer 0 gives 1, so 0 can only mean an unknown name.
    return Named(name) < 0 ? 0 : 1 << Named(name);
}

}
