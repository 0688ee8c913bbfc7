/*
 * Ends the lives of objects and of the anchors that handles point at. An object goes when its last
 * owning ref is dropped or when it is deleted directly. The anchor is freed once the object, refs
 * and weak refs are all gone.
 */
#include "engine/core/object.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace Quorbel {
namespace {

PerRun<int> lastId;

void FreeIfUnused(Detail::Anchor* anchor) {
    if (!anchor->object && anchor->refs == 0 && anchor->weakRefs == 0)
        delete anchor;
}

}

Object::Object() : m_anchor(new Detail::Anchor{this}), m_id(++*lastId) {}

Object::~Object() {
    m_anchor->alive = false;
    m_anchor->object = nullptr;
    FreeIfUnused(m_anchor);
}

void Detail::DropRef(Anchor* anchor) {
    if (--anchor->refs > 0)
        return;
    if (anchor->ownedByRefs) {
        // Cleared before the delete, so a handle taken and dropped by a destructor cannot delete
        // the object again. The delete may free the anchor too, so nothing touches it afterwards.
        anchor->ownedByRefs = false;
        anchor->alive = false;
        delete anchor->object;
    } else {
        FreeIfUnused(anchor);
    }
}

void Detail::DropWeakRef(Anchor* anchor) {
    --anchor->weakRefs;
    FreeIfUnused(anchor);
}

void Detail::ThrowAbsent(const Anchor* anchor, std::string_view type) {
    const char* problem = !anchor ? "is empty" : anchor->alive ? "holds something else" : "was destroyed";
    throw Error(Format("a handle to {} {}", type, problem));
}

}
