/*
 * Builds the clothes, shoes, hats and animal suits a child can wear, each as a ChildPart coloured
 * from one ink. Each garment takes the same path: it opens a Builder, adds shapes whose weights
 * tie them to bones, and passes the builder to Made, which finishes it under a Wear slot. Trunk,
 * Arms, Legs and Star supply the cuts that garments share, while hats and hoods follow the head
 * bone alone. Small differences in radius decide which layer shows where two overlap, so weigh
 * those numbers against each other before changing one.
 */
#include "content/kit/characters/child_making.h"

namespace Quorbel::Kit {

using namespace ChildMaking;

namespace {

ChildPart Made(Wear wear, const std::string& name, Builder& builder) {
    return {wear, name, builder.Done(RIM)};
}

}

namespace Outfits {

ChildPart TShirt(Ink ink) {
    Builder b("tshirt");
    // A low of 0.3 leaves the hem open, since Trunk closes the bottom only up to 0.25. Star below
    // takes the same 0.026 as the trunk, so that it lies on the cloth.
    Trunk(b, ink, 0.3f, 0.58f, 0.026f);
    Arms(b, ink, 0.058f, 0.55f);
    Star(b, 0.44f, 0.026f);
    return Made(Wear::Top, "tshirt", b);
}

ChildPart Jumper(Ink ink) {
    Builder b("jumper");
    Trunk(b, ink, 0.26f, 0.58f, 0.028f);
    Arms(b, ink, 0.056f, 1.75f);
    b.Tube({{0, 0.285f, 0}, {0, 0.255f, 0}}, {0.192f, 0.18f}, ink.Darker(0.12f), TORSO, 0.9f, 20);
    Star(b, 0.44f, 0.028f);
    return Made(Wear::Top, "jumper", b);
}

ChildPart Dress(Ink ink) {
    Builder b("dress");
    Trunk(b, ink, 0.4f, 0.58f, 0.026f);
    // The skirt starts at radius 0.18 inside the trunk, which is about 0.196 there, so its upper
    // edge is hidden. The last ring, almost 0 wide, closes the underside.
    b.Tube({{0, 0.42f, 0}, {0, 0.3f, 0}, {0, 0.18f, 0}, {0, 0.17f, 0}}, {0.18f, 0.22f, 0.27f, 0.0001f}, ink, TORSO,
           0.9f, 24);
    Arms(b, ink, 0.058f, 0.4f);
    b.Tube({{0, 0.205f, 0}, {0, 0.19f, 0}}, {0.257f, 0.268f}, WHITE, TORSO, 0.9f, 24);
    return Made(Wear::Top, "dress", b);
}

ChildPart Shorts(Ink ink) {
    Builder b("shorts");
    // Tops grow by 0.026 or more, this by 0.014: at height 0.4 the radius is 0.186 against a
    // T-shirt's 0.198, so the top hangs outside the waist.
    Trunk(b, ink, 0.2f, 0.4f, 0.014f);
    Legs(b, ink, 0.072f, 0.55f);
    return Made(Wear::Bottom, "shorts", b);
}

ChildPart Trousers(Ink ink) {
    Builder b("trousers");
    Trunk(b, ink, 0.2f, 0.4f, 0.016f);
    Legs(b, ink, 0.07f, 1.8f);
    return Made(Wear::Bottom, "trousers", b);
}

ChildPart Skirt(Ink ink) {
    Builder b("skirt");
    b.Tube({{0, 0.37f, 0}, {0, 0.28f, 0}, {0, 0.2f, 0}, {0, 0.19f, 0}}, {0.18f, 0.22f, 0.26f, 0.0001f}, ink, TORSO,
           0.9f, 24);
    return Made(Wear::Bottom, "skirt", b);
}

ChildPart Trainers(Ink ink) {
    Builder b("trainers");
    for (int side : {FOOT_L, FOOT_R}) {
        const Weigh foot = [side](Vec3) { return Only(side); };
        b.Ellipsoid(JOINTS[side] + Vec3{0, -0.005f, -0.028f}, {0.07f, 0.05f, 0.1f}, ink, foot, {}, 8, 14);
        // The sole is 0.005 wider and longer than the shoe and sits lower, so it shows as a rim.
        b.Ellipsoid(JOINTS[side] + Vec3{0, -0.035f, -0.028f}, {0.075f, 0.02f, 0.105f}, WHITE, foot, {}, 6, 14);
    }
    return Made(Wear::Shoes, "trainers", b);
}

ChildPart Boots(Ink ink) {
    Builder b("boots");
    for (const auto& bones : {std::vector<int>{KNEE_L, FOOT_L}, {KNEE_R, FOOT_R}}) {
        const int side = bones[1];
        const Weigh foot = [side](Vec3) { return Only(side); };
        b.Ellipsoid(JOINTS[side] + Vec3{0, -0.005f, -0.028f}, {0.072f, 0.052f, 0.1f}, ink, foot, {}, 8, 14);
        // The shaft covers 0.55 of the way from foot to knee. Chain gets the knee first: the upper
        // end lies at 0.45 along that bone and follows the knee alone, while the ankle, at 1, is
        // shared half and half with the foot.
        b.Capsule(JOINTS[side], Vec3::Lerp(JOINTS[side], JOINTS[bones[0]], 0.55f), 0.07f, 0.07f, ink, Chain(bones));
        b.Ellipsoid(JOINTS[side] + Vec3{0, -0.037f, -0.028f}, {0.077f, 0.02f, 0.105f}, ink.Darker(0.3f), foot, {}, 6,
                    14);
    }
    return Made(Wear::Shoes, "boots", b);
}

namespace {

const Weigh ON_HEAD = [](Vec3) { return Only(HEAD); };

/// A dome over the top of the head, down to `down` of the way from the top.
void Dome(Builder& b, Ink ink, float grow, float down) {
    // The limit is an angle from the top: a `down` of 0.42 gives 0.42 PI, short of the widest line
    // at 0.5 PI.
    b.Ellipsoid(
        HEAD_CENTER + Vec3{0, 0.015f, 0.005f}, HEAD_RADII * grow, ink, ON_HEAD, [down](float) { return PI * down; }, 8,
        26);
}

}

ChildPart Cap(Ink ink) {
    Builder b("cap");
    Dome(b, ink, 1.09f, 0.42f);
    b.Ellipsoid(HEAD_CENTER + Vec3{0, 0.095f, -0.24f}, {0.2f, 0.018f, 0.13f}, ink.Darker(0.1f), ON_HEAD, {}, 6, 18);
    b.Ellipsoid(HEAD_CENTER + Vec3{0, 0.285f, 0}, {0.03f, 0.02f, 0.03f}, ink.Darker(0.2f), ON_HEAD, {}, 4, 8);
    return Made(Wear::Hat, "cap", b);
}

ChildPart PartyHat(Ink ink) {
    Builder b("party_hat");
    const Vec3 base = HEAD_CENTER + Vec3{0.04f, 0.2f, 0.02f};
    // Each ring shifts further in x, so the cone leans to one side. The ball, centred 0.01 above
    // the last ring, covers the tip.
    b.Tube({base, base + Vec3{0.02f, 0.12f, 0}, base + Vec3{0.04f, 0.24f, 0}, base + Vec3{0.045f, 0.25f, 0}},
           {0.13f, 0.07f, 0.012f, 0.0001f}, ink, ON_HEAD, 1, 18);
    b.Ellipsoid(base + Vec3{0.045f, 0.26f, 0}, {0.04f, 0.04f, 0.04f}, 0xffcf45, ON_HEAD, {}, 6, 10);
    b.Tube({base + Vec3{0, 0.005f, 0}, base + Vec3{0.002f, 0.02f, 0}}, {0.136f, 0.128f}, WHITE, ON_HEAD, 1, 18);
    return Made(Wear::Hat, "party_hat", b);
}

ChildPart Beanie(Ink ink) {
    Builder b("beanie");
    Dome(b, ink, 1.1f, 0.36f);
    b.Tube({HEAD_CENTER + Vec3{0, 0.17f, 0.005f}, HEAD_CENTER + Vec3{0, 0.12f, 0.005f}}, {0.257f, 0.285f},
           ink.Darker(0.15f), ON_HEAD, 0.93f, 26);
    b.Ellipsoid(HEAD_CENTER + Vec3{0, 0.3f, 0}, {0.065f, 0.06f, 0.065f}, WHITE, ON_HEAD, {}, 6, 12);
    return Made(Wear::Hat, "beanie", b);
}

namespace {

/// A suit with a hood: long sleeves and legs, and whatever the animal has on top.
Builder Suit(const std::string& name, Ink ink, Ink belly) {
    // The builder is returned unfinished, so that callers can add ears or spikes before Made.
    Builder b(name);
    Trunk(b, ink, 0.2f, 0.58f, 0.02f);
    Arms(b, ink, 0.058f, 1.8f);
    Legs(b, ink, 0.072f, 1.8f);
    // Reaches z -0.18, just past the trunk's front at about -0.173 (0.192 * 0.9), so a shallow
    // patch shows.
    b.Ellipsoid({0, 0.4f, -0.13f}, {0.11f, 0.13f, 0.05f}, belly, TORSO, {}, 8, 14);
    // The hood: over the hair, open in front.
    b.Ellipsoid(
        HEAD_CENTER + Vec3{0, 0.005f, 0.01f}, HEAD_RADII * 1.12f, ink, ON_HEAD,
        [](float turn) {
            // `front` is 1 at the face and 0 behind. The hood's edge lies at 0.28 PI over the
            // face, 0.655 PI at the sides and 0.78 PI at the back; squaring keeps the opening
            // narrow.
            const float front = (1 + std::cos(turn)) / 2;
            return PI * (0.78f - 0.5f * front * front);
        },
        10, 28);
    return b;
}

}

ChildPart BunnySuit(Ink ink) {
    Builder b = Suit("bunny_suit", ink, 0xffd1dc);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 root = HEAD_CENTER + Vec3{side * 0.1f, 0.25f, 0.02f};
        b.Capsule(root, root + Vec3{side * 0.05f, 0.22f, 0}, 0.05f, 0.055f, ink, ON_HEAD);
        // Half as thick but 0.03 further forward, the inner ear stands 0.005 out of the outer one.
        b.Capsule(root + Vec3{side * 0.004f, 0.03f, -0.03f}, root + Vec3{side * 0.048f, 0.2f, -0.03f}, 0.025f, 0.03f,
                  0xffb0bd, ON_HEAD);
    }
    return Made(Wear::Set, "bunny_suit", b);
}

ChildPart DinoSuit(Ink ink) {
    Builder b = Suit("dino_suit", ink, 0xfff6c4);
    for (int spike = 0; spike < 5; ++spike) {
        // The row runs from -0.08 PI, a little in front of the crown, to 0.52 PI, just below level
        // at the back.
        const float turn = PI * (-0.08f + 0.15f * float(spike));
        const Vec3 out{0, std::cos(turn), std::sin(turn)};
        const Vec3 at = HEAD_CENTER + out * 0.27f;
        b.Tube({at, at + out * 0.06f, at + out * 0.13f}, {0.055f, 0.03f, 0.0001f}, 0xffd35c, ON_HEAD, 0.45f, 10);
    }
    return Made(Wear::Set, "dino_suit", b);
}

}

}
