#pragma once

#include "framework/touch/finger_dispatcher.h"

namespace Quorbel {

/// Reads the first touch only, and calls the touchable on the foremost 2D collider where it began. Any other collider
/// in front shields it, and an object that a finger holds already is not taken again.
class FirstTouchDispatcher : public FingerDispatcher {
public:
    CONTENT_FIELDS(FirstTouchDispatcher)

    Hit2D hit; ///< Of the latest begin.

    void OnTouchBegin(const Touch& touch) override;

protected:
    void OnFrame() override;
};

}
