/*
 * Hands the 2D contacts that ContactRelay reports to listeners, through one of five events.
 * OnContact picks the event by the contact's kind and phase, and the setters only add to the lists
 * it invokes.
 */
#include "framework/touch/physics_2d_event_sender.h"

namespace Quorbel::Dev {

Ref<Physics2DEventSender> Physics2DEventSender::SetOnCollisionEnter2D(CollisionListener listener) {
    onCollisionEnter2D.Add(std::move(listener));
    return this;
}

Ref<Physics2DEventSender> Physics2DEventSender::SetOnCollisionExit2D(CollisionListener listener) {
    onCollisionExit2D.Add(std::move(listener));
    return this;
}

Ref<Physics2DEventSender> Physics2DEventSender::SetOnTriggerEnter2D(TriggerListener listener) {
    onTriggerEnter2D.Add(std::move(listener));
    return this;
}

Ref<Physics2DEventSender> Physics2DEventSender::SetOnTriggerExit2D(TriggerListener listener) {
    onTriggerExit2D.Add(std::move(listener));
    return this;
}

Ref<Physics2DEventSender> Physics2DEventSender::SetOnTriggerStay2D(TriggerListener listener) {
    onTriggerStay2D.Add(std::move(listener));
    return this;
}

void Physics2DEventSender::OnContact(const Contact& contact) {
    // Only a 2D hit carries a collision, so this pointer tells hits from overlaps. A hit with
    // phase End reaches onCollisionExit2D; an overlap with phase Stay falls through to
    // onTriggerStay2D.
    if (contact.collision) {
        if (contact.phase != ContactPhase::Stay)
            (contact.phase == ContactPhase::Begin ? onCollisionEnter2D : onCollisionExit2D).Invoke(*contact.collision);
        return;
    }
    // A reference, so that Invoke runs on the member event itself.
    ZentroEventColider2D& event = contact.phase == ContactPhase::Begin  ? onTriggerEnter2D
                                  : contact.phase == ContactPhase::Stay ? onTriggerStay2D
                                                                        : onTriggerExit2D;
    event.Invoke(contact.collider);
}

// Clears the listeners of all callers, not just those of the one that asks.
void Physics2DEventSender::ResetEvents() {
    onCollisionEnter2D.Clear();
    onCollisionExit2D.Clear();
    onTriggerEnter2D.Clear();
    onTriggerExit2D.Clear();
    onTriggerStay2D.Clear();
}

}
