/*
 * Edits the tree of scene objects and searches it. Most changes go through World, which creates,
 * copies, links and destroys nodes, and are then reported to it with Refresh and the Tell calls.
 * Searches read the parent pointers and child lists directly and mostly recurse, so they rely on
 * the tree having no cycle, which SetParent checks before it links. A dying parent, a bad index or
 * a wrong type is thrown as an Error.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace Quorbel {
namespace {

/// Counts the copies that are being made inside one another's creation callbacks. A tree that copies itself there would
/// never end: past the limit, every copy is refused until the outermost has returned.
class NestedCopy {
public:
    explicit NestedCopy(const std::string& name) {
        // With twelve copies under way, the next is refused. The flag then holds while any copy is
        // still open, so a callback that catches the error at depth 12 can't go on copying at
        // depth 11. The first copy made at depth 0 clears it.
        s_runaway = s_depth >= MAX_DEPTH || (s_runaway && s_depth > 0);
        if (s_runaway)
            throw Error(Format("copies of \"{}\" make more copies without end", name));
        // Reached only when nothing was thrown. A refused copy never runs the destructor, so it
        // must not be counted.
        s_depth += 1;
    }
    ~NestedCopy() { s_depth -= 1; }

private:
    static constexpr int MAX_DEPTH = 12;
    static inline PerRun<int> s_depth;
    static inline PerRun<bool> s_runaway;
};

// An absent parent gives null, which stands for the top of the scene.
SceneObject* LivingOrNone(const Ref<SceneObject>& parent) {
    if (parent && parent->IsBeingDestroyed())
        throw Error(Format("\"{}\" is being destroyed, and takes no children", parent->name));
    return parent.Get();
}

void RequireAlive(const SceneObject& object) {
    if (!object.IsAlive())
        throw Error(Format("\"{}\" was destroyed", object.name));
}

}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    World& world = World::Get();
    SceneObject* object = world.Create(std::move(name), LivingOrNone(parent), false);
    world.Refresh({object});
    world.TellChildrenChanged(object->m_parent);
    return object;
}

Ref<SceneObject> SceneObject::CreateInert(std::string name) {
    return World::Get().Create(std::move(name), nullptr, true);
}

// Refresh comes last, when name, parent and pose are final, so that callbacks find the copy where
// it will stay. The pose for Keep::WorldPose is read from the source, not from the copy.
Ref<SceneObject> SceneObject::MakeCopy(const Ref<SceneObject>& parent, Keep keep, const Pose* worldPose) const {
    const NestedCopy nested(name);
    World& world = World::Get();
    SceneObject* copy = world.Duplicate({this}, LivingOrNone(parent)).front();
    copy->name += "(Clone)";
    if (keep == Keep::WorldPose)
        copy->SetWorldPose({Position(), Rotation(), WorldScale()});
    world.TellParentChanged(*copy, keep);
    if (worldPose) {
        copy->SetPosition(worldPose->position);
        copy->SetRotation(worldPose->rotation);
    }
    world.TellChildrenChanged(copy->m_parent);
    world.Refresh({copy});
    return copy;
}

Ref<SceneObject> SceneObject::Copy(Ref<SceneObject> parent, Keep keep) const {
    return MakeCopy(parent, keep, nullptr);
}

Ref<SceneObject> SceneObject::CopyAt(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    // The scale is left out because MakeCopy reads only position and rotation from this pose. The
    // copy keeps its local scale, so under a parent scaled by 2 it appears twice as large.
    const Pose pose{position, rotation};
    return MakeCopy(parent, Keep::LocalPose, &pose);
}

void SceneObject::Destroy(float delaySeconds) {
    World::Get().DestroyLater(this, delaySeconds);
}
void SceneObject::DestroyNow() {
    World::Get().Destroy({this});
}

void SceneObject::SetActive(bool active) {
    // The exchange gives the old flag, so setting the same value again costs no Refresh.
    if (std::exchange(m_activeSelf, active) != active)
        World::Get().Refresh({this});
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    RequireAlive(*this);
    SceneObject* newParent = LivingOrNone(parent);
    // A dying object ignores the move without an error, whereas a dying new parent has already
    // thrown above.
    if (m_dying)
        return;
    // The same parent again still moves it to the end, as games that deal items round a ring of piles expect.
    if (newParent == m_parent)
        return SetAsLastSibling();
    // A parent from within this object's own tree, or the object itself, would close a cycle, and
    // Root, Path and IsWithin would never end. The second test keeps live and inert objects out of
    // one tree.
    if (newParent && (newParent->IsWithin(this) || newParent->m_inert != m_inert))
        throw Error(Format("\"{}\" can't become a child of \"{}\"", Path(), newParent->Path()));

    World& world = World::Get();
    // Pose and root must be read before Unlink and Link, since both depend on the old parent. An
    // object that leaves a persistent tree for the top stays persistent; one that gets a parent
    // drops its own flag, as its root's counts.
    const Pose pose{Position(), Rotation(), WorldScale()};
    SceneObject* oldParent = m_parent;
    m_persistent = !newParent && Root()->m_persistent;
    world.Unlink(*this);
    world.Link(*this, newParent, m_inert);
    if (keep == Keep::WorldPose)
        SetWorldPose(pose);
    world.TellParentChanged(*this, keep);
    world.TellChildrenChanged(oldParent);
    world.TellChildrenChanged(newParent);
    world.Refresh({this});
}

Ref<SceneObject> SceneObject::Root() const {
    return m_parent ? m_parent->Root() : const_cast<SceneObject*>(this);
}

bool SceneObject::IsWithin(const Ref<SceneObject>& ancestor) const {
    return ancestor == this || (m_parent && m_parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw Error(Format("\"{}\" has no child {}, only {}", Path(), index, ChildCount()));
    return m_children[index];
}

List<Ref<SceneObject>> SceneObject::Children() const {
    List<Ref<SceneObject>> children;
    for (SceneObject* child : m_children)
        children.Add(child);
    return children;
}

// For "body/tail", each child named "body" is asked for "tail". If the first "body" has none, the
// next of that name is tried. An empty path gives the object itself, so "body/" finds the same as
// "body".
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.empty())
        return const_cast<SceneObject*>(this);
    const std::size_t slash = path.find('/');
    for (SceneObject* child : m_children) {
        if (child->name != path.substr(0, slash))
            continue;
        if (Ref<SceneObject> found = slash == path.npos ? child : child->Find(path.substr(slash + 1)))
            return found;
    }
    return {};
}

// Goes depth first: a match deep inside the first child wins over a direct child that comes later.
// The object's own name is not tested.
Ref<SceneObject> SceneObject::FindDeep(std::string_view wanted) const {
    for (SceneObject* child : m_children) {
        if (Ref<SceneObject> found = child->name == wanted ? child : child->FindDeep(wanted))
            return found;
    }
    return {};
}

// Gives the list itself, not a copy, so SetSiblingIndex can reorder through it. Objects without a
// parent are kept in one of World's two root lists, by whether they are inert.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : m_inert ? World::Get().inertRoots : World::Get().roots;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    RequireAlive(*this);
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the object was taken out: moving A to 2 in A, B, C, D gives B,
    // C, A, D. A negative index becomes a huge unsigned number, which the minimum cuts down to the
    // end of the list.
    siblings.insert(siblings.begin() + std::min(static_cast<std::size_t>(index), siblings.size()), this);
    ++World::Get().version;
    World::Get().TellChildrenChanged(m_parent);
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + name : name;
}

Ref<Component> SceneObject::Add(const TypeInfo& type) {
    if (!type.create || !type.isComponent)
        throw Error(Format("{} can't be added as a component", type.name));
    const Ref<Component> component = static_cast<Component*>(type.create());
    Attach(component.Get());
    return component;
}

// Takes ownership of the component, even on failure: a dying object deletes it before throwing.
// The owner is set and the component listed before OnAttached, which may therefore use both.
void SceneObject::Attach(Component* component) {
    if (m_dying) {
        delete component;
        throw Error(Format("\"{}\" is being destroyed, and takes no components", name));
    }
    component->m_owner = this;
    m_components.push_back(component);
    component->OnAttached();
    World::Get().Refresh(*component);
}

Ref<Object> SceneObject::FindComponent(Test test, Reach reach, Hidden hidden) const {
    if (const auto found = std::ranges::find_if(m_components, test); found != m_components.end())
        return *found;
    if (reach == Reach::Up && m_parent)
        return m_parent->FindComponent(test, reach, hidden);
    if (reach == Reach::Down) {
        for (const SceneObject* child : m_children) {
            // Tests the child's own flag rather than IsActive, so a search that starts in a hidden
            // or inert tree still finds what is not itself hidden. The starting object is never
            // tested for this.
            if (!child->m_activeSelf && hidden == Hidden::Skip)
                continue;
            if (Ref<Object> found = child->FindComponent(test, reach, hidden))
                return found;
        }
    }
    return {};
}

List<Ref<Object>> SceneObject::FindComponents(Test test, Reach reach, Hidden hidden) const {
    List<Ref<Object>> found;
    // The lambda takes itself as a parameter because it can't name itself to recurse. Each
    // object's components come before its children's, which gives hierarchy order.
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        for (Component* component : object.m_components) {
            if (test(component))
                found.Add(component);
        }
        for (const SceneObject* child : object.m_children) {
            if (reach == Reach::Down && (child->m_activeSelf || hidden == Hidden::Include))
                self(self, *child);
        }
    };
    visit(visit, *this);
    return found;
}

bool SceneObject::Send(std::string_view method, const Value& argument) {
    bool received = false;
    // Loops over a copy, because a called method may add or remove components and so change the
    // list. One that is added meanwhile is not called.
    for (Component* component : std::vector(m_components)) {
        if (component->IsAlive() && component->CallContentMethod(method, nullptr)) {
            // Set before the call, so a method that throws still counts as received.
            received = true;
            Guard([&] { component->CallContentMethod(method, &argument); });
        }
    }
    return received;
}

void SceneObject::OnFieldsLoaded() {
    if (layer < 0 || layer > 31)
        throw Error(Format("there is no layer {}", layer));
    // Loading writes the pose fields directly, past the setters that would mark the world matrix
    // stale.
    MarkMoved();
}

AnyObject::AnyObject(const Component* component) : Ref(component ? component->Owner() : nullptr) {}

}
