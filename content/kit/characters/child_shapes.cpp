/*
 * Measures distances to sides and triangles, and builds the weighted body shapes that clothes are
 * cut from. Chain turns a list of joints into a function that splits a point between neighbouring
 * bones; Arms, Legs, Trunk and Star hand such functions to a Builder together with their geometry.
 * Limbs and weights both read JOINTS, so moving a joint shifts the cloth and its bending together.
 */
#include "content/kit/characters/child_making.h"

namespace Quorbel::Kit::ChildMaking {

float DistanceToSide(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 along = b - a;
    const float length = along.SqrLength();
    // The clamp keeps the nearest point between the two ends. A side of no length takes share 0
    // and measures to `a`, which avoids dividing by zero.
    const float share = length > 0 ? std::clamp(Vec3::Dot(point - a, along) / length, 0.0f, 1.0f) : 0.0f;
    return Vec3::Distance(point, a + along * share);
}

float DistanceToTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    // The nearest point: a corner, a point along a side, or one inside the face.
    const Vec3 ab = b - a, ac = c - a, ap = point - a;
    // Each pair of products places the point along ab and ac as seen from one corner; their signs
    // tell which region it is in.
    const float d1 = Vec3::Dot(ab, ap), d2 = Vec3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return Vec3::Distance(point, a);
    const Vec3 bp = point - b;
    const float d3 = Vec3::Dot(ab, bp), d4 = Vec3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return Vec3::Distance(point, b);
    const Vec3 cp = point - c;
    const float d5 = Vec3::Dot(ab, cp), d6 = Vec3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return Vec3::Distance(point, c);
    // These weigh the corners c, b and a. With a (0,0,0), b (1,0,0), c (0,1,0) and point
    // (0.25,0.25,1) they are 0.25, 0.25 and 0.5, so the nearest point is (0.25,0.25,0) at distance
    // 1.
    const float vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return Vec3::Distance(point, a + ab * (d1 / (d1 - d3)));
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return Vec3::Distance(point, a + ac * (d2 / (d2 - d6)));
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return Vec3::Distance(point, b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
    // A degenerate face, whose corners lie on one line, is as far as its sides.
    const float sum = va + vb + vc;
    // Written as a negation so that a NaN sum takes this branch too.
    if (!(std::abs(sum) > 0))
        return std::min({DistanceToSide(point, a, b), DistanceToSide(point, b, c), DistanceToSide(point, c, a)});
    return Vec3::Distance(point, a + ab * (vb / sum) + ac * (vc / sum));
}

BoneWeight Only(int bone) {
    return {bone, 0, 0, 0, 1, 0, 0, 0};
}

Weigh Chain(std::vector<int> bones) {
    // The list is captured by copy, as the function outlives the call. It must hold at least one
    // bone; a single one takes the full weight everywhere.
    return [bones](Vec3 point) {
        float best = 1e9f;
        BoneWeight weight = Only(bones.back());
        for (size_t index = 0; index + 1 < bones.size(); ++index) {
            const Vec3 a = JOINTS[bones[index]], b = JOINTS[bones[index + 1]];
            const Vec3 along = b - a;
            // Going past 1 lets the blend below run on beyond a joint. The 1.2 cap keeps both
            // weights positive: it gives 0.1 and 0.9, while anything over 1.25 would turn the
            // first negative.
            const float s = std::clamp(Vec3::Dot(point - a, along) / along.SqrLength(), 0.0f, 1.2f);
            const float distance = Vec3::Distance(point, a + along * std::min(s, 1.0f));
            // On a near tie the earlier bone wins, so rounding cannot flip the choice at a shared
            // joint.
            if (distance >= best - 1e-6f)
                continue;
            best = distance;
            // Weights blend in the quarter of a bone next to a joint: s 0.9 gives 0.7 and 0.3.
            // Both bones reach half and half at the joint itself, so cloth bends there without a
            // step.
            const bool last = index + 2 == bones.size();
            if (s > 1 && last)
                weight = Only(bones.back());
            else if (s > 0.75f)
                weight = {bones[index], bones[index + 1], 0, 0, 1 - (s - 0.75f) * 2, (s - 0.75f) * 2, 0, 0};
            else if (s < 0.25f && index > 0)
                weight = {bones[index], bones[index - 1], 0, 0, 0.5f + s * 2, 0.5f - s * 2, 0, 0};
            else
                weight = Only(bones[index]);
        }
        return weight;
    };
}

// Only bone numbers are stored here; JOINTS is not read until a point is weighed.
const Weigh TORSO = Chain({HIPS, SPINE, CHEST, NECK});

void Arms(Builder& builder, Ink ink, float radius, float reach) {
    for (const auto& bones : {std::vector<int>{SHOULDER_L, ELBOW_L, HAND_L}, {SHOULDER_R, ELBOW_R, HAND_R}}) {
        const Vec3 shoulder = JOINTS[bones[0]], elbow = JOINTS[bones[1]], hand = JOINTS[bones[2]];
        // Reach counts bones: 0.55 ends on the upper arm, 1.75 three quarters of the way from
        // elbow to hand.
        const Vec3 end = reach <= 1 ? Vec3::Lerp(shoulder, elbow, reach) : Vec3::Lerp(elbow, hand, reach - 1);
        builder.Capsule(shoulder + Vec3{0, 0.015f, 0}, end, radius, radius * 0.95f, ink, Chain(bones));
    }
}

void Legs(Builder& builder, Ink ink, float radius, float reach) {
    for (const auto& bones : {std::vector<int>{THIGH_L, KNEE_L, FOOT_L}, {THIGH_R, KNEE_R, FOOT_R}}) {
        const Vec3 hip = JOINTS[bones[0]], knee = JOINTS[bones[1]], foot = JOINTS[bones[2]];
        const Vec3 end = reach <= 1 ? Vec3::Lerp(hip, knee, reach) : Vec3::Lerp(knee, foot, reach - 1);
        builder.Capsule(hip + Vec3{0, 0.03f, 0}, end, radius, radius * 0.92f, ink, Chain(bones));
    }
}

void Trunk(Builder& builder, Ink ink, float low, float high, float grow, bool closeTop) {
    std::vector<Vec3> centres;
    std::vector<float> radii;
    // A low hem gets a closing ring of almost no width; a higher one stays open. Each centre needs
    // its radius pushed with it.
    if (low <= 0.25f)
        centres.push_back({0, low - 0.005f, 0}), radii.push_back(0.0001f);
    const float heights[] = {0.22f, 0.26f, 0.32f, 0.4f, 0.48f, 0.54f, 0.58f};
    const float widths[] = {0.1f, 0.14f, 0.165f, 0.172f, 0.162f, 0.13f, 0.07f};
    for (size_t index = 0; index < std::size(heights); ++index) {
        const float y = heights[index];
        // The slack keeps a ring whose height equals a bound despite rounding. Bounds add no ring
        // of their own: a low of 0.3 starts at 0.32.
        if (y < low - 1e-3f || y > high + 1e-3f)
            continue;
        centres.push_back({0, y, 0});
        radii.push_back(widths[index] + grow);
    }
    if (closeTop)
        centres.push_back({0, high + 0.01f, 0}), radii.push_back(0.0001f);
    builder.Tube(centres, radii, ink, TORSO, 0.9f, 20);
}

void Star(Builder& builder, float y, float radius) {
    const float r = 0.172f + radius;
    // The 0.9 matches the trunk's flattening, and 0.006 lifts the star clear of the cloth.
    const Vec3 middle{0, y, -r * 0.9f - 0.006f};
    const int centre = builder.Vertex(middle, WHITE, TORSO(middle));
    std::vector<int> tips;
    for (int point = 0; point < 10; ++point) {
        // Starts straight up and alternates long tips with short notches, which makes five points.
        const float angle = PI / 2 + PI * float(point) / 5, size = point % 2 ? 0.018f : 0.045f;
        const float x = std::cos(angle) * size;
        const Vec3 place{x, y + std::sin(angle) * size, -std::sqrt(std::max(r * r - x * x, 0.0f)) * 0.9f - 0.006f};
        tips.push_back(builder.Vertex(place, WHITE, TORSO(place)));
    }
    for (int point = 0; point < 10; ++point)
        builder.Triangle(centre, tips[size_t(point)], tips[size_t((point + 1) % 10)], {0, y, 0});
}

}
