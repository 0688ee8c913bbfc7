#pragma once

#include "engine/scene/component.h"

namespace Quorbel {

/// A spot that comes and goes by touch in a perspective scene, such as foam that a brush leaves where it rubs and
/// water rinses off: the first contact of a collider tagged `onTag` plays `onState` on the spot's animator, and once
/// on, the first contact of one tagged `offTag` plays `offState`. The spot needs a trigger of its own.
class ContactSwitch3D : public Component {
public:
    std::string onTag, offTag;
    std::string onState = "on", offState = "off";
    CONTENT_FIELDS(ContactSwitch3D, onTag, offTag, onState, offState)

    bool IsOn() const { return m_on; }
    void OnOverlapBegin3D(Ref<Collider3D> other) override;

private:
    bool m_on = false;
};

}
