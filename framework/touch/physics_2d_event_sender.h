#pragma once

#include "engine/core/event.h"
#include "framework/touch/contact_relay.h"

#include <functional>

namespace Quorbel {
namespace Dev {

using ZentroEventColider2D = Event<Ref<Collider2D>>;
using ZentroEventCollision2D = Event<Collision2D>;

/// The 2D contacts of its object, as events. Each `Set...` adds a listener and can be chained.
class Physics2DEventSender : public ContactRelay {
public:
    using CollisionListener = std::function<void(Collision2D)>;
    using TriggerListener = std::function<void(Ref<Collider2D>)>;

    ZentroEventCollision2D onCollisionEnter2D, onCollisionExit2D;
    ZentroEventColider2D onTriggerEnter2D, onTriggerExit2D, onTriggerStay2D;
    CONTENT_FIELDS(Physics2DEventSender, onCollisionEnter2D, onCollisionExit2D, onTriggerEnter2D, onTriggerExit2D,
                   onTriggerStay2D)

    Physics2DEventSender() : ContactRelay(Overlaps2D | Hits2D) {}

    Ref<Physics2DEventSender> SetOnCollisionEnter2D(CollisionListener listener);
    Ref<Physics2DEventSender> SetOnCollisionExit2D(CollisionListener listener);
    Ref<Physics2DEventSender> SetOnTriggerEnter2D(TriggerListener listener);
    Ref<Physics2DEventSender> SetOnTriggerExit2D(TriggerListener listener);
    Ref<Physics2DEventSender> SetOnTriggerStay2D(TriggerListener listener);
    /// Drops the listeners that were added at run time.
    void ResetEvents();

protected:
    /// A hit that goes on has no event.
    void OnContact(const Contact& contact) override;
};

}

using Dev::Physics2DEventSender;

}
