/*
 * Turns the phases of a frame into component callbacks and keeps the object trees, their active
 * flags and their memory. Linking only changes a tree; Refresh then works out the flags and
 * enables or disables components, which fills m_running and m_starting for RunAll and RunStarts to
 * walk. Destroy makes the last callbacks and buries what it took out, and RunDestruction deletes
 * it later, so raw pointers held by a loop outlast the callbacks it makes. Callbacks can change
 * the shared lists, so loops around them go by index or over a local list.
 */
#include "engine/scene/world.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"

#include <unordered_map>
#include <unordered_set>

namespace Quorbel {
namespace {

constexpr int FIRST = -100;

PerRun<World> world;

const FrameHook starts(Phase::Start, [] { world->RunStarts(); }, FIRST);
const FrameHook steps(Phase::Physics, [] { world->RunStep(); }, FIRST);
const FrameHook frames(Phase::Frame, [] { world->RunFrame(); }, FIRST);
// What was made during this frame starts before it is drawn for the first time.
const FrameHook lateStarts(Phase::Late, [] { world->RunStarts(); }, FIRST - 1);
const FrameHook lateFrames(Phase::Late, [] { world->RunLateFrame(); }, FIRST);
const FrameHook destruction(Phase::Destruction, [] { world->RunDestruction(); }, FIRST);
const FrameHook pause(Phase::Pause, [] { world->TellPause(true); }, FIRST);
const FrameHook resume(Phase::Resume, [] { world->TellPause(false); }, FIRST);
const FrameHook focus(Phase::Focus, [] { world->TellFocus(Engine::HasFocus()); }, FIRST);
const FrameHook quit(Phase::Quit, [] { world->TellQuit(); }, FIRST);
// The order of 100 puts this after the quit hook at -100, so components hear OnQuit before they
// are destroyed.
const FrameHook closeAtQuit(Phase::Quit, [] { world->CloseScene(true); }, 100);

}

World& World::Get() {
    return *world;
}

World::~World() {
    std::vector<SceneObject*> objects;
    for (const auto* tops : {&roots, &inertRoots}) {
        for (SceneObject* top : *tops)
            Gather(*top, objects);
    }
    for (SceneObject* object : objects) {
        m_buried.insert(m_buried.end(), object->m_components.begin(), object->m_components.end());
        m_buried.push_back(object);
    }
    m_buried.insert(m_buried.end(), m_lingering.begin(), m_lingering.end());
    // Every anchor is marked dead before the first delete, so a destructor can't find one still
    // marked alive whose object is already gone. No OnDestroy is called here.
    for (Object* object : m_buried)
        object->GetAnchor()->alive = false;
    for (Object* object : m_buried)
        delete object;
}

// Stops an exception at the component that threw it, so the loop around the call goes on to the
// next one. The log line needs the owner, which still exists even if the callback destroyed it,
// since deletion waits for FreeBuried.
void World::Call(Component& component, auto&& callback) {
    try {
        callback();
    } catch (...) {
        Log::Caught(Format("{} on \"{}\"", Types::NameOf(component), component.m_owner->Path()));
    }
}

// Appends a parent before its children. Destroy relies on that order when it walks the list
// backwards.
void World::Gather(SceneObject& object, std::vector<SceneObject*>& tree) {
    tree.push_back(&object);
    for (SceneObject* child : object.m_children)
        Gather(*child, tree);
}

SceneObject* World::Create(std::string name, SceneObject* parent, bool inert) {
    auto* object = new SceneObject;
    object->name = std::move(name);
    Link(*object, parent, inert);
    return object;
}

void World::Link(SceneObject& object, SceneObject* parent, bool inert) {
    ++version;
    object.m_parent = parent;
    // The argument counts for a top object only; a child takes the flag of its parent. Descendants
    // of the object are not updated.
    object.m_inert = parent ? parent->m_inert : inert;
    object.Siblings().push_back(&object);
    object.MarkMoved();
}

void World::Unlink(SceneObject& object) {
    ++version;
    // This comes before the parent is cleared, because Siblings() takes no argument and has to
    // find the list from the object's own fields.
    std::erase(object.Siblings(), &object);
    object.m_parent = nullptr;
}

void World::TellParentChanged(SceneObject& object, Keep keep) {
    for (Component* component : std::vector(object.m_components))
        Call(*component, [&] { component->OnParentChanged(keep); });
}

void World::TellChildrenChanged(SceneObject* parent) {
    // A dying parent is not told, so when a whole tree goes, only a surviving parent hears of it.
    if (!parent || parent->m_dying)
        return;
    for (Component* component : std::vector(parent->m_components))
        Call(*component, [&] { component->OnChildrenChanged(); });
}

SceneObject* World::DuplicateTree(const SceneObject& original, SceneObject* parent,
                                  std::vector<std::pair<const Object*, Object*>>& pairs) {
    SceneObject* copy = Create(original.name, parent, false);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->m_activeSelf = original.m_activeSelf;
    copy->m_position = original.m_position;
    copy->m_rotation = original.m_rotation;
    copy->m_scale = original.m_scale;
    pairs.emplace_back(&original, copy);
    for (const Component* component : original.m_components)
        pairs.emplace_back(component, copy->Add(Types::Of(*component)).Get());
    for (const SceneObject* child : original.m_children)
        DuplicateTree(*child, copy, pairs);
    return copy;
}

// Works in three steps: copy all trees as top objects, move them under the parent, then remap
// references. If copies of A were linked under A at once, DuplicateTree would change the child
// list it is walking and meet its own copy there.
std::vector<SceneObject*> World::Duplicate(const std::vector<const SceneObject*>& originals, SceneObject* parent) {
    std::vector<std::pair<const Object*, Object*>> pairs;
    std::vector<SceneObject*> copies;
    for (const SceneObject* original : originals)
        copies.push_back(DuplicateTree(*original, nullptr, pairs));
    // Only now, since the parent may lie inside an original.
    for (SceneObject* copy : parent ? copies : std::vector<SceneObject*>()) {
        Unlink(*copy);
        Link(*copy, parent, false);
        // Link sets the inert flag of the copied root only, so the rest of its tree is brought
        // into line here.
        std::vector<SceneObject*> tree;
        Gather(*copy, tree);
        for (SceneObject* object : tree)
            object->m_inert = parent->m_inert;
    }

    // Built after all trees are copied, so references between them can be remapped. If A and B are
    // duplicated, a reference from A to B becomes one from the copy of A to the copy of B, while
    // one to an object outside stays as it is.
    const std::unordered_map<const Object*, Object*> copyOf(pairs.begin(), pairs.end());
    for (const auto& [original, copy] : pairs) {
        // DuplicateTree has already copied the fields of scene objects; only components go on to
        // Types::Copy.
        if (typeid(*copy) == typeid(SceneObject))
            continue;
        Types::Copy(*original, *copy, [&](Ref<Object>& reference) {
            if (const auto found = copyOf.find(reference.Get()); found != copyOf.end())
                reference = found->second;
        });
    }
    return copies;
}

void World::SetActiveFlags(SceneObject& object, std::vector<Component*>& affected) {
    const bool active =
        object.m_activeSelf && !object.m_inert && !object.m_dying && (!object.m_parent || object.m_parent->m_active);
    // An unchanged flag ends the walk, since children depend on it alone. The object whose own
    // state changed must therefore be passed itself: starting from an unchanged ancestor would not
    // reach it.
    if (std::exchange(object.m_active, active) == active)
        return;
    affected.insert(affected.end(), object.m_components.begin(), object.m_components.end());
    for (SceneObject* child : object.m_children)
        SetActiveFlags(*child, affected);
}

// All flags are settled before the first callback, so callbacks see the final state of every tree
// passed. The partition puts a component in front when m_isEngine equals the new active flag: an
// engine component being enabled (true, true) or another being disabled (false, false).
void World::Refresh(const std::vector<SceneObject*>& objects) {
    ++version;
    std::vector<Component*> affected;
    for (SceneObject* object : objects)
        SetActiveFlags(*object, affected);
    // The engine's components are the first to be enabled and the last to be disabled.
    std::ranges::stable_partition(
        affected, [](Component* component) { return component->m_isEngine == component->m_owner->m_active; });
    for (Component* component : affected) {
        if (!component->m_owner->m_active)
            component->StopAllRoutines();
    }
    // An earlier callback may already have refreshed or destroyed a later component; the call
    // below reads its state afresh and then does nothing twice.
    for (Component* component : affected)
        Refresh(*component);
}

// Brings one component into the state its flags ask for, and may be called again at any time.
// OnCreate runs once, when the owner is first active, even if the component itself is not enabled.
void World::Refresh(Component& component) {
    ++version;
    // A lambda, because OnCreate may deactivate the owner or destroy the component, and the second
    // use must see that.
    const auto present = [&] { return component.m_owner->m_active && !component.m_dying; };
    if (present() && !std::exchange(component.m_created, true))
        Call(component, [&] { component.OnCreate(); });

    const bool wanted = present() && component.m_enabled;
    if (wanted == component.IsActiveAndEnabled())
        return;
    Rest::Busy(); // Perhaps from outside the frames: its first frames follow.
    if (wanted) {
        // Slot and list are set before OnEnable, so a callback that disables the component again
        // finds its place.
        component.m_slot = static_cast<int>(m_running.size());
        m_running.push_back(&component);
        if (!component.m_started)
            m_starting.emplace_back(&component);
        Call(component, [&] { component.OnEnable(); });
    } else {
        // The place is nulled, not erased, so the indices of a RunAll under way stay valid.
        // RunDestruction closes the gaps.
        m_running[std::exchange(component.m_slot, -1)] = nullptr;
        Call(component, [&] { component.OnDisable(); });
    }
}

void World::RunStarts() {
    if (!m_starting.empty())
        Rest::Busy();
    // The size is read each time, so components enabled by an OnStart start in this same pass. One
    // that was disabled meanwhile is dropped with its m_started still false, and the next enabling
    // queues it again.
    for (std::size_t i = 0; i < m_starting.size(); ++i) {
        Component* component = m_starting[i].Get();
        if (component && component->IsActiveAndEnabled() && !std::exchange(component->m_started, true))
            Call(*component, [&] { component->OnStart(); });
    }
    m_starting.clear();
}

void World::RunAll(void (Component::*callback)()) {
    // The count is fixed at the start, so what is enabled during the pass waits for the next one.
    // A component enabled in OnFrame is started by the lateStarts hook and gets OnLateFrame before
    // its first OnFrame.
    for (std::size_t i = 0, count = m_running.size(); i < count; ++i) {
        if (Component* component = m_running[i]; component && component->m_started)
            Call(*component, [&] { (component->*callback)(); });
    }
}

void World::TellActive(auto&& callback) {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : roots)
        Gather(*root, objects);
    for (SceneObject* object : objects) {
        for (Component* component : std::vector(object->m_components)) {
            // Checked before each call, since an earlier callback may have changed it. The
            // component's own m_enabled is not asked, so disabled components are told too.
            if (object->m_active && component->IsAlive())
                Call(*component, [&] { callback(*component); });
        }
    }
}

void World::TellPause(bool paused) {
    TellActive([&](Component& component) { component.OnPause(paused); });
}

void World::TellFocus(bool focused) {
    TellActive([&](Component& component) { component.OnFocus(focused); });
}

void World::TellQuit() {
    TellActive([](Component& component) { component.OnQuit(); });
}

void World::DestroyLater(Ref<Object> objectOrComponent, float seconds) {
    Rest::Busy(); // Perhaps from outside the frames: the next frame tells how long it waits.
    // The small subtraction means that a wait of 0 seconds is already due when RunDestruction next
    // compares, even if Exact() still gives the same value.
    m_doomed.push_back({std::move(objectOrComponent), Rest::Exact() + seconds - 1e-5});
}

void World::Destroy(const std::vector<SceneObject*>& objects) {
    std::vector<SceneObject*> tree;
    for (SceneObject* object : objects)
        Gather(*object, tree);
    // Drops what is already dying, and duplicates too: for A and its child B passed together, the
    // list A, B, B becomes A, B.
    std::erase_if(tree, [](SceneObject* object) { return std::exchange(object->m_dying, true); });
    Refresh(objects);

    for (SceneObject* object : tree) {
        for (Component* component : std::vector(object->m_components)) {
            if (!std::exchange(component->m_dying, true) && component->m_created)
                Call(*component, [&] { component->OnDestroy(); });
        }
    }
    for (SceneObject* object : tree) {
        for (Component* component : std::exchange(object->m_components, {}))
            Bury(*component);
        object->GetAnchor()->alive = false;
        m_buried.push_back(object);
    }
    // Children leave before their parents. With B under A under P, B goes first and the dying A
    // hears nothing; then A goes and P is told.
    for (auto object = tree.rbegin(); object != tree.rend(); ++object) {
        SceneObject* parent = (*object)->m_parent;
        Unlink(**object);
        TellChildrenChanged(parent);
    }
}

void World::Destroy(Component& component) {
    if (std::exchange(component.m_dying, true))
        return;
    component.StopAllRoutines();
    Refresh(component);
    if (component.m_created)
        Call(component, [&] { component.OnDestroy(); });
    // Nothing is erased if a callback has meanwhile destroyed the owner, which buried this
    // component. Burying it twice would delete it twice.
    if (std::erase(component.m_owner->m_components, &component))
        Bury(component);
}

// A component added during the OnDestroy calls arrives here without having been marked dying, so
// the mark and the refresh are repeated. Engine and inert components go to m_buried, the others
// wait in m_lingering until a scene closes.
void World::Bury(Component& component) {
    component.m_dying = true;
    Refresh(component);
    component.StopAllRoutines();
    component.GetAnchor()->alive = false;
    (component.m_isEngine || component.m_owner->m_inert ? m_buried : m_lingering).push_back(&component);
}

void World::CloseScene(bool everything) {
    closing = true;
    // A destroy callback may make an object. Another round or two take those; one that always does so is left.
    for (int round = 0; round < 4; ++round) {
        std::vector<SceneObject*> leaving = roots;
        std::erase_if(leaving, [&](SceneObject* root) { return root->m_persistent && !everything; });
        Destroy(leaving);
    }
    // After a partial close the flag falls back to false; after a full one it stays set.
    closing = everything;
    m_buried.insert(m_buried.end(), m_lingering.begin(), m_lingering.end());
    m_lingering.clear();
    m_sweepTemplates = true;
}

void World::RunDestruction() {
    for (std::size_t i = 0; i < m_doomed.size(); ++i) {
        if (m_doomed[i].time > Rest::Exact())
            continue;
        // Taken out before Destroy, whose callbacks may call DestroyLater and move the vector's
        // storage. The emptied target also marks the entry for removal below.
        const Ref<Object> target = std::exchange(m_doomed[i].target, nullptr);
        if (const auto object = target.As<SceneObject>())
            Destroy({object.Get()});
        else if (const auto component = target.As<Component>())
            Destroy(*component);
    }
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.target; });
    for (const Doomed& doomed : m_doomed)
        Rest::IdleFor(doomed.time - Rest::Exact());

    // Closes the gaps and renumbers: a, null, c becomes a, c, and the slot of c goes from 2 to 1.
    // This must not happen while RunAll is walking the list.
    if (std::erase(m_running, nullptr) > 0) {
        for (std::size_t i = 0; i < m_running.size(); ++i)
            m_running[i]->m_slot = static_cast<int>(i);
    }
    FreeBuried();

    // A template that goes may have held the last reference to another.
    while (std::exchange(m_sweepTemplates, false)) {
        // If template A holds the only reference to B, the first round frees A and the second
        // finds B unused. A round that finds none ends the loop.
        std::vector<SceneObject*> unused = inertRoots;
        std::erase_if(unused, [](SceneObject* root) { return IsReferencedFromOutside(*root); });
        Destroy(unused);
        FreeBuried();
        m_sweepTemplates = !unused.empty();
    }
}

void World::FreeBuried() {
    // The list is taken first, so pinned objects can be put back for the next call without
    // touching the list being walked.
    for (Object* object : std::exchange(m_buried, {})) {
        if (object->GetAnchor()->pins > 0)
            m_buried.push_back(object);
        else
            delete object;
    }
}

// Adds up the references to all members of the tree and takes away those that members hold
// themselves. With 3 references, 2 of them from inside, 1 is left and the template stays. Without
// the subtraction, a template that refers to itself would never go.
bool World::IsReferencedFromOutside(SceneObject& root) {
    std::vector<SceneObject*> tree;
    Gather(root, tree);
    std::unordered_set<const Object*> members(tree.begin(), tree.end());
    for (SceneObject* object : tree)
        members.insert(object->m_components.begin(), object->m_components.end());

    std::int64_t references = 0;
    for (const Object* member : members)
        references += member->GetAnchor()->refs;
    for (const Object* member : members)
        Types::SaveReferring(*member).ForEachReference(
            [&](Ref<Object>& reference) { references -= members.contains(reference.Get()); });
    return references > 0;
}

}
