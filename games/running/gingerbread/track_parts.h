/*
 * Provides components for objects on the track: one carries the kind that RunningManGame reads on
 * contact, and two react to messages they register for in OnStart.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Gingerbread {

enum class GingerbreadItemEnum {
    GingerbreadManBlock,
    GingerbreadManItem,
    GingerbreadManEnd,
    GingerbreadManEndPos,
    KitchenTool,
    GuideJump,
    GuideSlide,
    AddBlockPoint,
    RangePoint,
    // Stands in RunningManGame for an object that has no ItemTag.
    None,
};

/// Says what happens when the runner touches its object.
class ItemTag : public Component {
public:
    // A tag left at its default makes the man stumble.
    GingerbreadItemEnum itemTag = GingerbreadItemEnum::GingerbreadManBlock;
    CONTENT_FIELDS(ItemTag, itemTag)
};

/// Drifts to the left, except while the runner is hurt or after his end.
class BackgroundController : public Component {
public:
    float speed = 1;
    CONTENT_FIELDS(BackgroundController, speed)

protected:
    void OnStart() override {
        Msg::Add("GingerbreadManEnd", [this] { m_ended = true; }, this);
        Msg::Add("PlayHurtSound", [this] { m_hurt = true; }, this);
        Msg::Add("PlayHurtEnd", [this] { m_hurt = false; }, this);
    }
    void OnFrame() override {
        // World space keeps the drift leftward even if the owner is rotated. At speed 2, a quarter
        // of a second moves it 0.5 units.
        if (!m_hurt && !m_ended)
            Owner()->Translate({-speed * Time::Delta(), 0, 0}, Space::World);
    }

private:
    bool m_hurt = false;
    bool m_ended = false;
};

class OpenNewBlock : public Component {
public:
    CONTENT_FIELDS(OpenNewBlock)

protected:
    void OnStart() override {
        // Needs a first child to switch on.
        Msg::Add("ShowNewBlock", [this] { Child(0)->SetActive(true); }, this);
    }
};

}
