/*
 * Settles, property by property, between what clips want and what the game writes. A channel
 * remembers the value last written; a reading that differs from it is taken as the game's and
 * becomes the new rest value. Apply first looks for such writes, then blends the influences over
 * the rest values, reads back what the object stored and drops channels without influences, which
 * by then are back at rest. ApplyActive handles showing and hiding alone.
 */
#include "engine/animation/pose.h"

#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

/// A finger at rest writes the same place again, which cannot be noticed. Clips therefore come back gradually: the next
/// write is noticed before they have visibly moved anything.
constexpr float FRAMES_TO_EASE_BACK = 20;

bool IsAngle(Property property) {
    return property >= Property::TiltX && property <= Property::Angle;
}

/// Angles and anchored positions are worked out from other values, so they read back only roughly.
bool Differs(Property property, float a, float b) {
    // The remainder makes 180 and -180 the same angle.
    if (IsAngle(property))
        return std::abs(std::remainder(a - b, 360.0f)) > 0.01f;
    // The tolerance grows with the value: 0.01 at 1000, but no less than 0.00001.
    return std::abs(a - b) > 1e-5f * std::max(1.0f, std::abs(a));
}

template <class Visit>
void ForEachInEffect(const PoseChannel& channel, Visit visit) {
    for (const auto& kept : channel.influences)
        if (const auto influence = kept.lock(); influence && influence->weight > 0 && !influence->overruled)
            visit(*influence);
}

// Rest 2, a Set of 4 at weight 0.5, and a Multiply by 2 and an offset of 1 at full weight give 3 *
// 2 + 1 = 7. Influences come by rising priority, so the last Set has the strongest say.
float Wanted(const PoseChannel& channel) {
    const bool stepped = IsStepped(channel.property);
    float base = channel.rest;
    float factor = 1;
    float offset = 0;
    ForEachInEffect(channel, [&](const Influence& influence) {
        const float weight = stepped ? std::round(influence.weight) : influence.weight;
        if (influence.mode == TrackMode::Set)
            base = std::lerp(base, influence.value, weight);
        else if (influence.mode == TrackMode::Multiply)
            factor *= std::lerp(1.0f, influence.value, weight);
        else
            offset += influence.value * weight;
    });
    if (stepped)
        return base * factor + offset;
    // Five frames after the game last drove the property the share is 0.25. While the game drives
    // it, the share is 0 and the game's own value stays.
    const float share =
        std::min(static_cast<float>(Rest::FrameCount() - channel.gameDroveInFrame) / FRAMES_TO_EASE_BACK, 1.0f);
    if (share < 1)
        Rest::Busy(); // Still easing back from what the game set.
    return std::lerp(channel.rest, base * factor + offset, share);
}

Ref<Sprite> WantedSprite(const PoseChannel& channel) {
    Ref<Sprite> sprite = channel.restSprite;
    ForEachInEffect(channel, [&](const Influence& influence) {
        // Pictures cannot blend: the last influence with at least half the weight wins, whatever
        // its mode.
        if (influence.weight >= 0.5f)
            sprite = influence.sprite;
    });
    return sprite;
}

}

Ref<Pose> Pose::Of(SceneObject& object) {
    return object.GetOrAdd<Pose>();
}

void Pose::Attach(Property property, const PropertySlot& slot, const std::shared_ptr<Influence>& influence) {
    auto channel = std::find_if(channels.begin(), channels.end(), [&](const PoseChannel& each) {
        return each.property == property && each.slot == slot;
    });
    if (channel == channels.end()) {
        const float value = ReadProperty(OwnerObject(), property, slot);
        const Ref<Sprite> sprite = property == Property::Picture ? PictureOf(OwnerObject()) : Ref<Sprite>();
        channels.Add({property, slot, value, value, sprite, sprite});
        channel = std::prev(channels.end());
    }
    NoticeGameWrite(*channel);
    // Back to the initial -100, so a newly attached clip takes effect in full instead of easing
    // in.
    channel->gameWroteInFrame = channel->gameDroveInFrame = PoseChannel().gameWroteInFrame;

    auto& influences = channel->influences;
    // Goes in after influences of equal priority, so the clip bound later is applied over the
    // earlier one.
    const auto higher = std::ranges::find_if(
        influences, [&](const auto& kept) { return !kept.expired() && kept.lock()->priority > influence->priority; });
    influences.insert(higher, influence);
}

void Pose::Apply() {
    SceneObject& object = OwnerObject();
    // Three passes, because writing one angle can change how the others read.
    for (PoseChannel& channel : channels)
        if (channel.property != Property::Active)
            NoticeGameWrite(channel);
    for (PoseChannel& channel : channels) {
        if (channel.property == Property::Picture) {
            channel.writtenSprite = WantedSprite(channel);
            SetPictureOf(object, channel.writtenSprite);
        } else if (channel.property != Property::Active) {
            if (const float value = Wanted(channel); value != channel.written)
                WriteProperty(object, channel.property, value, channel.slot);
        }
    }
    // Keeps what was really stored. Order turns 2.4 into 2, and comparing with 2.4 next time would
    // look like a write by the game.
    for (PoseChannel& channel : channels)
        if (channel.property != Property::Active)
            channel.written = ReadProperty(object, channel.property, channel.slot);
    DropIdleChannels(false);
}

void Pose::ApplyActive() {
    for (PoseChannel& channel : channels) {
        if (channel.property != Property::Active)
            continue;
        NoticeGameWrite(channel);
        // The value is copied and written last: the channel may be dropped before the write, and
        // the write may run game code that changes `channels`.
        const float value = channel.written = std::round(Wanted(channel));
        DropIdleChannels(true);
        WriteProperty(OwnerObject(), Property::Active, value);
        return;
    }
}

void Pose::OnCreate() {
    // `influences` is not a declared field, so a copy has channels but no influences, and this
    // puts it at rest, apart from Active.
    Apply();
}

void Pose::NoticeGameWrite(PoseChannel& channel) {
    if (channel.property == Property::Picture) {
        const Ref<Sprite> sprite = PictureOf(OwnerObject());
        if (sprite == channel.writtenSprite)
            return;
        channel.restSprite = channel.writtenSprite = sprite;
    } else {
        const float value = ReadProperty(OwnerObject(), channel.property, channel.slot);
        if (!Differs(channel.property, value, channel.written))
            return;
        channel.rest = channel.written = value;
    }

    const int frame = Rest::FrameCount();
    // One write on its own is only a new rest value. Writes in frames 50 and 51 count as driving,
    // and after that a single write less than 20 frames later is enough to go on counting.
    if (frame - channel.gameWroteInFrame == 1 ||
        static_cast<float>(frame - channel.gameDroveInFrame) < FRAMES_TO_EASE_BACK)
        channel.gameDroveInFrame = frame;
    channel.gameWroteInFrame = frame;
    for (const auto& kept : channel.influences)
        if (const auto influence = kept.lock(); influence && influence->finished)
            influence->overruled = true;
}

void Pose::DropIdleChannels(bool active) {
    // Backwards, so that RemoveAt does not shift channels that are still to be visited.
    for (int index = channels.Count() - 1; index >= 0; --index) {
        PoseChannel& channel = channels[index];
        if ((channel.property == Property::Active) != active)
            continue;
        std::erase_if(channel.influences, [](const auto& kept) { return kept.expired(); });
        if (channel.influences.empty())
            channels.RemoveAt(index);
    }
}

}
