#pragma once

#include "content/kit/kit.h"

/// The toy capsule of the claw machine and the capsule machine. Every part is 1 across, around the capsule's middle.
namespace Quorbel::Kit::ToyCapsule {

/// The clear upper half.
inline Art Lid() {
    return Sketch(1.04f, 1.04f)
        .Pen(Ink(0x8fb8dc), 0.02f)
        .Path("M-.5 0A.5 .5 0 0 0 .5 0Z", 0xeefaff)
        .Line("M-.38 .14A.4 .4 0 0 0 -.14 .38", Inks::WHITE, 0.06f);
}

inline Art Bowl(Ink ink) {
    return Sketch(1.04f, 1.04f)
        .Pen(ink.Darker(), 0.02f)
        .Path("M-.5 0A.5 .5 0 0 1 .5 0Z", ink.Lighter(0.15f), ink)
        .Box(0, 0, 1.02f, 0.08f, ink.Lighter(), 0.04f);
}

inline Art Closed(Ink ink) {
    return Lid().With(Bowl(ink));
}

/// Pale all over, for a picture to be seen in.
inline Art SeeThrough(Ink ink) {
    return Sketch(1.04f, 1.04f)
        .Dot(0, 0, 1, 0xf6fcff)
        .Path("M-.5 0A.5 .5 0 0 1 .5 0Z", ink.Lighter(0.55f))
        .Pen(ink, 0.04f)
        .Dot(0, 0, 0.98f, Inks::NONE)
        .Line("M-.38 .14A.4 .4 0 0 0 -.14 .38", Inks::SKY.Lighter(), 0.04f);
}

/// For a node with the children "lid" and "bowl": they fly apart, that far, and are gone.
inline Motion Bursting(float distance) {
    const auto half = [&](float side) {
        return SlideTo(0.45f, Vec2{0.8f, 0.7f} * (side * distance)) + TurnTo(0.45f, -50) + FadeOut(0.25f).Delay(0.2f);
    };
    return half(1).On("lid") + half(-1).On("bowl");
}

}
