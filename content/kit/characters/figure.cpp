/*
 * Turns a described character into a still picture by layering cutout parts. The dressing methods
 * each return an altered copy, so calls chain and the original stays unchanged. Portrait and
 * HeadOf both put the mood's eyes and mouth on through HeadWithFace.
 */
#include "content/kit/characters/cutout.h"

namespace Quorbel::Kit {
namespace {

template <class Field, class Value>
Figure Changed(Figure figure, Field Figure::* field, const Value& value) {
    figure.*field = value;
    return figure;
}

Art HeadWithFace(const Cutout& cutout, Mood mood) {
    return cutout.head->With(EyesArt(EyesFor(mood)), cutout.eyes, cutout.faceWidth)
        .With(MouthArt(MouthFor(mood)), cutout.mouth, cutout.faceWidth);
}

}

Figure Figure::Wearing(Ink ink) const {
    return Changed(*this, &Figure::clothes, ink);
}
Figure Figure::Colored(Ink ink) const {
    return Changed(*this, &Figure::fur, ink);
}
Figure Figure::Hat(const Art& art) const {
    return Changed(*this, &Figure::hat, art);
}
Figure Figure::Holding(const Art& art) const {
    return Changed(*this, &Figure::held, art);
}
Figure Figure::Masked(Ink ink) const {
    return Changed(*this, &Figure::mask, ink);
}

Art Portrait(const Figure& figure, Mood mood) {
    Cutout cutout = CutoutOf(figure);
    Art whole = Art::Blank(Cutout::HEIGHT, Cutout::HEIGHT);
    auto put = [&](const std::optional<Art>& part, Vec2 joint, float degrees = 0) {
        if (part)
            whole = whole.With(*part, joint, 0, degrees);
    };
    // The twin is mirrored about x = 0, so its angle changes sign too: a Joyful arm turns by 75
    // and its twin by -75.
    auto putPair = [&](const std::optional<Art>& part, Vec2 joint, float degrees) {
        put(part, joint, degrees);
        if (part)
            put(part->FlippedX(), {-joint.x, joint.y}, -degrees);
    };
    float raised = mood == Mood::Joyful ? 75 : mood == Mood::Surprised ? 35 : 0;
    // Later parts cover earlier ones, so the tail goes first and the head last.
    put(cutout.tail, cutout.tailJoint);
    putPair(cutout.leg, cutout.hip, 0);
    putPair(cutout.arm, cutout.shoulder, raised);
    // Takes the unmirrored arm's joint and angle, so the object follows that arm.
    put(cutout.held, cutout.shoulder, raised);
    put(cutout.body, {});
    put(HeadWithFace(cutout, mood), cutout.neck);

    return whole.Tight().Sized(1);
}

Art HeadOf(const Figure& figure, Mood mood) {
    return Art::Blank(1, 1).With(HeadWithFace(CutoutOf(figure), mood).Trimmed(), {}, 1);
}

}
