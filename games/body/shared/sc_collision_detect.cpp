#include "games/body/shared/sc_collision_detect.h"

namespace Quorbel::MyBody {

bool Sc_CollisionDetect::Counts(const Ref<SceneObject>& other, bool& flag) const {
    if (lstCollisonTag.Empty() || !other)
        return false;
    if (lstCollisonTag.Contains(other->tag))
        return true;
    flag = false;
    return false;
}

void Sc_CollisionDetect::DetectedEnterTrigger(const Ref<SceneObject>& other) {
    if (Counts(other, isEnter)) {
        collObj = other;
        isEnter = true;
    }
}

void Sc_CollisionDetect::DetectedStayTrigger(const Ref<SceneObject>& other) {
    if (Counts(other, isStay)) {
        collObj = other;
        isStay = true;
    }
}

void Sc_CollisionDetect::DetectedExitTrigger(const Ref<SceneObject>& other) {
    if (Counts(other, isOut)) {
        outObj = other;
        isOut = true;
    }
}

void Sc_CollisionDetect::OnOverlapBegin(Ref<Collider2D> other) {
    DetectedEnterTrigger(other->Owner());
}
void Sc_CollisionDetect::OnOverlapStay(Ref<Collider2D> other) {
    DetectedStayTrigger(other->Owner());
}
void Sc_CollisionDetect::OnOverlapEnd(Ref<Collider2D> other) {
    DetectedExitTrigger(other->Owner());
}
void Sc_CollisionDetect::OnHitBegin(const Collision2D& collision) {
    DetectedEnterTrigger(collision.collider->Owner());
}
void Sc_CollisionDetect::OnHitStay(const Collision2D& collision) {
    DetectedStayTrigger(collision.collider->Owner());
}
void Sc_CollisionDetect::OnHitEnd(const Collision2D& collision) {
    DetectedExitTrigger(collision.collider->Owner());
}
void Sc_CollisionDetect::OnOverlapBegin3D(Ref<Collider3D> other) {
    DetectedEnterTrigger(other->Owner());
}
void Sc_CollisionDetect::OnOverlapStay3D(Ref<Collider3D> other) {
    DetectedStayTrigger(other->Owner());
}
void Sc_CollisionDetect::OnOverlapEnd3D(Ref<Collider3D> other) {
    DetectedExitTrigger(other->Owner());
}

}
