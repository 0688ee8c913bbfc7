/*
 * Builds the ready-made motions from short lists of keys. Most makers write their keys over a time
 * from 0 to 1, which PartOf stretches to the seconds asked for, and pick a role that decides how
 * the track meets others on the same property. Movements along or about several axes are made as
 * one track each and added with +. Nothing is played or joined here; that is left to Motion and
 * its clip.
 */
#include "content/kit/motion.h"

namespace Quorbel::Kit {
namespace {

using Role = Motion::Role;

// The comparisons rest on the order of the Property enumerators: those up to Angle are added to
// the pose, those after it up to ScaleZ multiply it. Reordering them changes what the makers do.
TrackMode RelativeMode(Property property) {
    if (property <= Property::Angle)
        return TrackMode::Add;
    if (property <= Property::ScaleZ || property == Property::Opacity)
        return TrackMode::Multiply;
    return TrackMode::Set;
}

/// The keys' times run from 0 to 1.
Motion::Part PartOf(float seconds, Property property, Role role, List<CurveKey> keys) {
    for (CurveKey& key : keys)
        key.time *= seconds;
    return {{.property = property, .mode = RelativeMode(property), .curve = {keys}}, role};
}

Motion Track(float seconds, Property property, Role role, const List<CurveKey>& keys) {
    return Motion(seconds, {PartOf(seconds, property, role, keys)});
}

/// An accent whose keys are shares of `distance`, or of `usual` where the recipe leaves the distance to the kit.
Motion Offsets(float seconds, Property property, float distance, float usual, List<CurveKey> keys) {
    // The keys are shares, so a key of 1 is the full distance. Bob(2) gets 0.12 and is marked for
    // ToClip to scale by its unit; Bob(2, 0.5) gets 0.5 and is left alone. The comparison is
    // exact, so -1 itself always means the usual distance.
    for (CurveKey& key : keys)
        key.value *= distance == USUAL ? usual : distance;
    Motion::Part part = PartOf(seconds, property, Role::Accent, keys);
    part.defaultDistance = distance == USUAL;
    return Motion(seconds, {part});
}

// OutSine sets off at full speed and InSine arrives at full speed, so the end of one round runs
// into the next without a halt.
List<CurveKey> Wave(float size) {
    return {{0, 0}, {0.25f, size, Ease::OutSine}, {0.75f, -size}, {1, 0, Ease::InSine}};
}

// Each swing is smaller than the last: a size of 12 gives 12, -9.6, 6, -2.4 and then rest.
List<CurveKey> DyingWave(float size) {
    return {{0, 0}, {0.15f, size, Ease::OutSine}, {0.4f, -0.8f * size}, {0.62f, 0.5f * size}, {0.82f, -0.2f * size},
            {1, 0}};
}

/// The keys say how much taller the object gets; it gets as much narrower.
Motion Stretch(float seconds, const List<CurveKey>& keys) {
    List<CurveKey> wide;
    List<CurveKey> tall;
    for (const CurveKey& key : keys) {
        wide.Add({key.time, 1 - key.value, key.ease});
        tall.Add({key.time, 1 + key.value, key.ease});
    }
    return Track(seconds, Property::ScaleX, Role::Accent, wide) + Track(seconds, Property::ScaleY, Role::Accent, tall);
}

Motion ThereAndBack(float seconds, Property property, float factor) {
    return Track(seconds, property, Role::Accent, {{0, 1}, {0.5f, factor}, {1, 1}});
}

Motion Change(float seconds, Property property, float from, float to) {
    return Track(seconds, property, Role::FromTo, {{0, from}, {1, to}});
}

// The first value counts only when no earlier part is there to take over from; then the motion
// starts at the rest pose, which is 0 for what is added and 1 for a factor.
Motion Onwards(float seconds, Property property, float to) {
    const float unchanged = RelativeMode(property) == TrackMode::Add ? 0 : 1;
    return Track(seconds, property, Role::Onwards, {{0, unchanged}, {1, to}});
}

Motion Tinting(float seconds, Role role, Color color) {
    std::vector<Motion::Part> parts;
    for (auto [property, factor] :
         {std::pair{Property::Red, color.r}, {Property::Green, color.g}, {Property::Blue, color.b}}) {
        const List<CurveKey> passing = {{0, 1}, {0.5f, factor}, {1, 1}};
        const List<CurveKey> lasting = {{0, 1}, {1, factor}};
        parts.push_back(PartOf(seconds, property, role, role == Role::Accent ? passing : lasting));
        // The keys are factors with 1 for unchanged, which is true only of a track that
        // multiplies, whatever RelativeMode answers for a colour.
        parts.back().track.mode = TrackMode::Multiply;
    }
    return Motion(seconds, parts);
}

}

Motion Bob(float seconds, float height) {
    return Offsets(seconds, Property::Y, height, 0.12f, Wave(1));
}

Motion Drift(float seconds, float width) {
    return Offsets(seconds, Property::X, width, 0.3f, Wave(1));
}

Motion Sway(float seconds, float degrees) {
    return Track(seconds, Property::Angle, Role::Accent, Wave(degrees));
}

Motion Wobble(float seconds, float degrees) {
    return Track(seconds, Property::Angle, Role::Accent, DyingWave(degrees));
}

Motion Shake(float seconds, float width) {
    return Offsets(seconds, Property::X, width, 0.2f, DyingWave(1));
}

// The two halves share one timing. The body squashes to 0.88 of its height at 0.12, before it
// leaves the ground at 0.15, is back in shape at the top at 0.5, and squashes again at 0.9, just
// after landing at 0.85. OutQuad up and InQuad down slow it towards the top as gravity would.
Motion Hop(float seconds, float height) {
    return Offsets(seconds, Property::Y, height, 0.6f,
                   {{0.15f, 0}, {0.5f, 1, Ease::OutQuad}, {0.85f, 0, Ease::InQuad}}) +
           Stretch(seconds,
                   {{0, 0}, {0.12f, -0.12f}, {0.28f, 0.08f}, {0.5f, 0}, {0.82f, 0.04f}, {0.9f, -0.1f}, {1, 0}});
}

Motion Pulse(float seconds, float scale) {
    return ThereAndBack(seconds, Property::ScaleX, scale) + ThereAndBack(seconds, Property::ScaleY, scale);
}

// The minus makes it flatten first: an amount of 0.2 starts with 1.2 of the width and 0.8 of the
// height.
Motion Squash(float seconds, float amount) {
    return Stretch(seconds, DyingWave(-amount));
}

Motion Breathe(float seconds, float amount) {
    return ThereAndBack(seconds, Property::ScaleX, 1 + amount / 3) +
           ThereAndBack(seconds, Property::ScaleY, 1 + amount);
}

Motion Spin(float seconds, float turns) {
    // Angles grow anticlockwise, hence the minus. Only whole turns end where they began, so half a
    // turn would jump back when looped.
    return Track(seconds, Property::Angle, Role::Accent, {{0, 0}, {1, -360 * turns, Ease::Linear}});
}

// The width is 0 at half time, when a change of picture goes unseen: Flip(0.4f) +
// Swap(back).Delay(0.2f).
Motion Flip(float seconds) {
    return Track(seconds, Property::ScaleX, Role::Accent, {{0, 1}, {0.5f, 0, Ease::InSine}, {1, 1, Ease::OutSine}});
}

Motion Twinkle(float seconds, float lowest) {
    return ThereAndBack(seconds, Property::Opacity, lowest);
}

Motion Flash(float seconds, Color color) {
    return Tinting(seconds, Role::Accent, color);
}

Motion Pop(float seconds) {
    return Scale(seconds, 0, 1).Eased(Ease::OutBack);
}

// InBack first swells a little beyond the size reached, then shrinks.
Motion Shrink(float seconds) {
    return ScaleTo(seconds, 0).Eased(Ease::InBack);
}

Motion Scale(float seconds, float from, float to) {
    return Scale(seconds, Vec2{from, from}, Vec2{to, to});
}

Motion Scale(float seconds, Vec2 from, Vec2 to) {
    return Change(seconds, Property::ScaleX, from.x, to.x) + Change(seconds, Property::ScaleY, from.y, to.y);
}

Motion ScaleTo(float seconds, float to) {
    return ScaleTo(seconds, Vec2{to, to});
}

Motion ScaleTo(float seconds, Vec2 to) {
    return Onwards(seconds, Property::ScaleX, to.x) + Onwards(seconds, Property::ScaleY, to.y);
}

Motion Slide(float seconds, Vec2 from, Vec2 to) {
    return Change(seconds, Property::X, from.x, to.x) + Change(seconds, Property::Y, from.y, to.y);
}

Motion SlideIn(float seconds, Vec2 from) {
    return Slide(seconds, from, {}).Eased(Ease::OutCubic);
}

Motion SlideTo(float seconds, Vec2 to) {
    return Onwards(seconds, Property::X, to.x) + Onwards(seconds, Property::Y, to.y);
}

Motion Turn(float seconds, float fromDegrees, float toDegrees) {
    return Change(seconds, Property::Angle, fromDegrees, toDegrees);
}

Motion TurnTo(float seconds, float degrees) {
    return Onwards(seconds, Property::Angle, degrees);
}

Motion Fade(float seconds, float from, float to) {
    return Change(seconds, Property::Opacity, from, to);
}

Motion FadeIn(float seconds) {
    return Fade(seconds, 0, 1);
}

// Unlike FadeIn, this takes over from the opacity reached, so a half-faded object does not flash
// up first.
Motion FadeOut(float seconds) {
    return Onwards(seconds, Property::Opacity, 0);
}

Motion Alpha(float seconds, float from, float to) {
    return Change(seconds, Property::Alpha, from, to);
}

Motion TintTo(float seconds, Color color) {
    return Tinting(seconds, Role::Onwards, color);
}

Motion Fill(float seconds, float from, float to) {
    // Linear, so that a bar moves evenly: from 0 to 1 in 2 s, it is at 0.5 after 1 s.
    return Change(seconds, Property::Fill, from, to).Eased(Ease::Linear);
}

Motion Resize(float seconds, Vec2 from, Vec2 to) {
    return Change(seconds, Property::Width, from.x, to.x) + Change(seconds, Property::Height, from.y, to.y);
}

Motion Show(const std::string& path) {
    return Set(Property::Active, 1).On(path);
}

Motion Hide(const std::string& path) {
    return Set(Property::Active, 0).On(path);
}

Motion Swap(const Ref<Sprite>& sprite) {
    return Frames(0, {sprite});
}

Motion Set(Property property, float value) {
    // The Switch role leaves the property alone until the key's time, so Show().Delay(1) does
    // nothing in the first second.
    Motion::Part part = PartOf(0, property, Role::Switch, {{0, value, Ease::Step}});
    // The value replaces the pose even where RelativeMode would add or multiply. Joined compares
    // modes too, so such a track is not spliced with a SlideTo on the same property.
    part.track.mode = TrackMode::Set;
    return Motion(0, {part});
}

Motion Frames(float seconds, const List<Ref<Sprite>>& sprites) {
    List<CurveKey> keys;
    // Each picture gets an equal share: four in 1 s change at 0, 0.25, 0.5 and 0.75, and the last
    // stays until the full second is over.
    for (float index = 0; index < sprites.Count(); ++index)
        keys.Add({index / sprites.Count(), index, Ease::Step});
    Motion::Part part = PartOf(seconds, Property::Picture, Role::Switch, keys);
    part.track.sprites = sprites;
    return Motion(seconds, {part});
}

Motion Hold(float seconds) {
    return Motion(seconds);
}

Motion Keys(Property property, const List<CurveKey>& keys) {
    return Keys(property, {}, keys);
}

Motion Keys(Property property, const PropertySlot& slot, const List<CurveKey>& keys) {
    // The caller's times are already in seconds, so they are multiplied by 1.
    Motion::Part part = PartOf(1, property, Role::FromTo, keys);
    part.track.slot = slot;
    if (IsStepped(property))
        for (CurveKey& key : part.track.curve.keys)
            key.ease = Ease::Step;
    return Motion(part.track.curve.EndTime(), {part});
}

}
