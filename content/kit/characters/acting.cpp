/*
 * Builds what a character does out of small motions: `+` plays them together, `Then` one after
 * another, and `On` aims them at a part of the body. `Round` gives one pass of an act. The two
 * forms of `Acting` turn that pass into an endless loop, a single performance or one of a given
 * length. Both compare acts by their place in the enumeration, so a new act must go into the right
 * group there.
 */
#include "content/kit/characters/acting.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Quorbel::Kit {
namespace {

using namespace Limb;

// Sets every shape and not just the new one, so it works whatever face showed before. `shown` is
// the index in `shapes`, so the names must keep the order of their enumeration.
Motion ShowOnly(const std::string& parent, std::span<const char* const> shapes, int shown) {
    Motion motion;
    for (int i = 0; i < int(shapes.size()); ++i)
        motion = motion + Set(Property::Active, i == shown).On(parent + "/" + shapes[i]);
    return motion;
}

// The hold gives the change a length, so that a `Then` after it waits that long.
Motion Lips(Mouth mouth, float seconds = 0) {
    return ShowOnly(MOUTH, MOUTH_SHAPES, int(mouth)) + Hold(seconds);
}
Motion Lids(Eyes eyes) {
    return ShowOnly(EYES, EYE_SHAPES, int(eyes));
}

/// Goes to `value`, stays, and comes back.
Motion Pose(float seconds, Property property, float value) {
    // For 1.2 seconds and a value of 55 it arrives at 0.216, stays until 0.96 and is back at 0 at
    // 1.2.
    return Keys(property, {{0, 0}, {0.18f * seconds, value}, {0.8f * seconds, value}, {seconds, 0}});
}

Motion Held(float seconds, Property property, float value) {
    return Keys(property, {{0, value}, {seconds, value}});
}

/// `arm(side)` is the motion for each arm, where `side` is 1 on the right and -1 on the left.
template <class Maker>
Motion Arms(Maker arm) {
    return arm(1.0f).On(RIGHT_ARM) + arm(-1.0f).On(LEFT_ARM);
}

Motion Raise(float seconds, float degrees) {
    return Arms([&](float side) { return Pose(seconds, Property::Angle, side * degrees); });
}

// Swings about a raised position: with `around` 40 the right arm moves about 40 degrees and the
// left about -40. With `degrees` 0 the arms are just held there.
Motion Flap(float seconds, float around, float degrees) {
    return Arms(
        [&](float side) { return Held(seconds, Property::Angle, side * around) + Sway(seconds, side * degrees); });
}

// Slows towards the top and speeds up on the way down, as a thrown thing does. A negative height
// dips instead, which the nod uses.
Motion Bounce(float seconds, float height) {
    return Keys(Property::Y, {{0, 0}, {seconds / 2, height, Ease::OutQuad}, {seconds, 0, Ease::InQuad}});
}

Motion Stride(float seconds, float effort) {
    // A step takes half the stride, and the left leg's waits for the other half, so the feet lift
    // in turn. The arms share one sign: as they mirror each other, one swings out while the other
    // swings in. The figure bounces twice, once for each step.
    Motion step = Bounce(seconds / 2, 0.7f * effort);
    return (Sway(seconds, 28 * effort) + step).On(RIGHT_LEG) +
           (Sway(seconds, -28 * effort) + step.Delay(seconds / 2)).On(LEFT_LEG) +
           Sway(seconds, -35 * effort).On(RIGHT_ARM) + Sway(seconds, -35 * effort).On(LEFT_ARM) +
           Sway(seconds, 14).On(TAIL) + (Bounce(seconds / 2, 0.45f * effort).Repeat(2) + Sway(seconds, 3)).On(FIGURE);
}

Motion Round(Act act) {
    // In the looping acts the moving parts all fill the same time, so that the loop closes without
    // a wait: idling takes 3 seconds, and its tail sways twice for 1.5. Keep that when changing a
    // length.
    switch (act) {
    case Act::Idle:
        return Sway(3, 2.5f).On(HEAD) + Flap(3, 0, 5) + Sway(1.5f, 8).Repeat(2).On(TAIL);
    case Act::Talk:
        // The four mouths take 0.16 + 0.1 + 0.14 + 0.1 = 0.5 seconds, and twice that matches the
        // one second of head, arms and body.
        return Lips(Mouth::Laugh, 0.16f)
                   .Then(Lips(Mouth::Smile, 0.1f))
                   .Then(Lips(Mouth::Round, 0.14f))
                   .Then(Lips(Mouth::Smile, 0.1f))
                   .Repeat(2) +
               Sway(1, 3).On(HEAD) + Flap(1, 14, 12) + Pulse(0.25f, 1.015f).Repeat(4).On(FIGURE);
    case Act::Walk:
        return Stride(0.7f, 0.55f);
    case Act::Run:
        return Stride(0.4f, 1.1f) + Lips(Mouth::Laugh);
    case Act::Swim:
        return (Bob(1.2f, 0.3f) + Sway(1.2f, 3)).On(FIGURE) + Sway(0.6f, 18).Repeat(2).On(TAIL) +
               Flap(0.6f, 40, 30).Repeat(2);
    case Act::Dance:
        return Looking(Mood::Joyful) + Stride(0.9f, 0.8f) + Flap(0.9f, 55, 0) + Sway(0.9f, 8).On(HEAD) +
               (Drift(0.9f, 0.5f) + Sway(0.9f, -6)).On(FIGURE);
    case Act::Celebrate:
        return Looking(Mood::Joyful) + Hop(0.6f, 1.3f).On(FIGURE) + Flap(0.3f, 68, 14).Repeat(2) +
               Sway(0.6f, 16).On(TAIL);
    case Act::Wave:
        return Lips(Mouth::Laugh) + (Held(0.5f, Property::Angle, 65) + Sway(0.5f, 20)).Repeat(2).On(RIGHT_ARM) +
               Sway(1, 4).On(HEAD);
    case Act::OpenMouth:
        return Looking(Mood::Hungry) + Pulse(0.8f, 1.15f).On(MOUTH) + Flap(0.8f, 25, 8) + Breathe(0.8f).On(FIGURE);
    case Act::Cry:
        return Looking(Mood::Sad) + (Held(1.2f, Property::Y, -0.2f) + Sway(1.2f, 5)).On(HEAD) +
               Bounce(0.3f, 0.1f).Repeat(4).On(FIGURE);
    case Act::Shiver:
        return Lids(Eyes::Sad) + Lips(Mouth::Round) + Drift(0.12f, 0.1f).Repeat(5).On(FIGURE) + Flap(0.6f, -12, 0);
    case Act::Sleep:
        return Looking(Mood::Asleep) + (Held(3, Property::Angle, 8) + Bob(3, 0.1f)).On(HEAD) + Pulse(3, 1.3f).On(MOUTH);
    case Act::Cheer:
        return Looking(Mood::Joyful) + Hop(0.55f, 1.5f).Repeat(2).On(FIGURE) + Raise(1.1f, 78) +
               Wobble(1.1f, 25).On(TAIL);
    case Act::Laugh:
        return Looking(Mood::Joyful) + Bounce(0.2f, 0.25f).Repeat(5).On(FIGURE) + Wobble(1, 7).On(HEAD) + Raise(1, 25);
    case Act::Nod:
        return Lids(Eyes::Laughing) + Bounce(0.4f, -0.45f).Repeat(2).On(HEAD) + Squash(0.8f, 0.04f).On(FIGURE);
    case Act::No:
        return Lids(Eyes::Closed) + Lips(Mouth::Frown) + (Shake(1, 0.45f) + Wobble(1, -8)).On(HEAD) +
               Wobble(1, 3).On(FIGURE);
    case Act::Sad:
        return Looking(Mood::Sad) + (Pose(1.2f, Property::Y, -0.35f) + Pose(1.2f, Property::Angle, 8)).On(HEAD) +
               Raise(1.2f, -12) + Squash(1.2f, 0.05f).On(FIGURE);
    case Act::Surprise:
        return Looking(Mood::Surprised) + Pulse(0.9f, 1.15f).On(EYES) + Hop(0.4f, 0.8f).On(FIGURE) + Raise(0.9f, 50);
    case Act::Eat:
        // The mouth opens for 0.25 seconds, then chews three times; a chew of 0.16 + 0.14 lasts as
        // long as one squash, 0.3.
        return Lips(Mouth::Wide, 0.25f)
            .Then(Lids(Eyes::Laughing) + Lips(Mouth::Smile, 0.16f).Then(Lips(Mouth::Round, 0.14f)).Repeat(3) +
                  Squash(0.3f, 0.05f).Repeat(3).On(FIGURE));
    case Act::Jump:
        return Lips(Mouth::Laugh) + Hop(0.7f, 3).On(FIGURE) + Raise(0.7f, 70) +
               Pose(0.7f, Property::Angle, 25).On(RIGHT_LEG) + Pose(0.7f, Property::Angle, -25).On(LEFT_LEG);
    case Act::Hit:
        return Lids(Eyes::Closed) + Lips(Mouth::Round) + (Wobble(0.8f, 18) + Squash(0.5f)).On(FIGURE) + Raise(0.8f, 55);
    case Act::Point:
        return Lips(Mouth::Laugh) + Pose(1.2f, Property::Angle, 55).On(RIGHT_ARM) +
               Pose(1.2f, Property::Angle, -4).On(FIGURE);
    case Act::Appear:
        return Looking(Mood::Joyful) + Pop(0.5f).On(FIGURE) + Raise(0.9f, 70);
    default:
        // `Vanish` comes here.
        return Shrink(0.4f).On(FIGURE);
    }
}

}

bool Loops(Act act) {
    // Holds as long as the looping acts all stand before `Cheer` in the enumeration.
    return act < Act::Cheer;
}

Motion Looking(Mood mood) {
    return Lids(EyesFor(mood)) + Lips(MouthFor(mood));
}

Motion Acting(Act act) {
    // The poses return to rest by themselves, but a face stays as it was set, so the happy one is
    // put back at the end.
    return Loops(act) ? Round(act).Loop() : Round(act).Then(Looking(Mood::Happy));
}

Motion Acting(Act act, float seconds) {
    Motion round = Round(act);
    // Takes the whole number of rounds nearest to the time, and at least one: walking, at 0.7 a
    // round, goes 4 times in 3 seconds. `Appear` and `Vanish` play once, as a repeat would bring
    // the figure in or send it off again.
    int times = act < Act::Appear ? std::max(1, int(std::lround(seconds / round.Seconds()))) : 1;
    return round.Repeat(times).Then(Looking(Mood::Happy)).Lasting(seconds);
}

}
