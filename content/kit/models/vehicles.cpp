#include "content/kit/models/vehicles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace Quorbel::Kit {
namespace {

constexpr Ink TYRE = 0x3b3946, HUB = 0xd9dce3, STEEL = 0x8a8f9c, DARK = 0x4a4d5c, HEADLIGHT = 0xfff3b0;

/// Four or more wheels in pairs, their axles along x at the given lengths, front first: each a piece that turns about
/// its axle, "wheel_front_left" (on -x) to "wheel_back_right", with "wheel_middle_..." between on three axles; its tyre
/// is the part "wheels", its middle "hub". The tyres' and hubs' rims are turned in `rimSteps`: the town's vehicles
/// take one, a bevel, which at the sizes that the games show them moves a pixel or two of their tones' edges and spares
/// a third of a tyre's triangles at each level; the toys, held close and meant to look soft, keep two. Tyre and hub are
/// inlaid (see Model::Inlaid): the tyre goes into the body and the hub into the tyre, where their outlines showed as
/// dark claws on the body and crescents on the tyre, and the tyre, as dark as an outline, needs none on the ground.
Model Wheels(float diameter, float width, float track, const std::vector<float>& lengths, Ink hub = HUB,
             int rimSteps = 1) {
    // The hub stands out of the tyre's face by its rounded rim (a cylinder's, as long as it is wide) and a little more.
    const float out = 0.15f * diameter * 0.25f + 0.015f;
    const Model wheel = Model::Cylinder(diameter, width, TYRE, "wheels", rimSteps)
                            .With(Model::Cylinder(diameter * 0.5f, width + 2 * out, hub, "hub", rimSteps))
                            .Turned({0, 0, 90})
                            .Inlaid();
    Model all;
    for (size_t axle = 0; axle < lengths.size(); ++axle) {
        const char* where = axle == 0 ? "front" : axle + 1 == lengths.size() ? "back" : "middle";
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 place{side * track / 2, diameter / 2, lengths[axle]};
            all = all.With(
                wheel.At(place).AsPiece(std::string("wheel_") + where + (side < 0 ? "_left" : "_right"), place));
        }
    }
    return all;
}

/// A pair of lamps at each end: cream in front, red behind, inlaid: an outline showed as a dark crescent beside a lamp,
/// where the face it stands on curves away under its hull. The toys, seen large, stand theirs on the flat of the face
/// with their middles a little out of it.
Model Lights(float width, float height, float front, float back, float size = 0.3f) {
    Model all;
    for (const float side : {-1.0f, 1.0f})
        all = all.With(Model::Sphere(size, HEADLIGHT, "lights").At({side * (width / 2 - size), height, front}))
                  .With(Model::Sphere(size * 0.8f, Inks::RED, "lights").At({side * (width / 2 - size), height, back}));
    return all.Inlaid();
}

Model Bumpers(float width, float height, float front, float back, Ink ink = STEEL) {
    return Model::RoundedBox({width + 0.04f, 0.22f, 0.24f}, ink, "bumper")
        .At({0, height, front})
        .With(Model::RoundedBox({width + 0.04f, 0.22f, 0.24f}, ink, "bumper").At({0, height, back}));
}

/// A red lamp and a blue one side by side on a roof, and what they stand on: the piece "light_bar", standing on the
/// roof at its middle.
Model LightBar(float height, float z, float width = 1.0f, const Model& base = {}) {
    return Model::RoundedBox({width * 0.48f, 0.24f, 0.4f}, Inks::RED, "light_bar")
        .At({-width * 0.25f, height, z})
        .With(Model::RoundedBox({width * 0.48f, 0.24f, 0.4f}, Inks::BLUE, "light_bar").At({width * 0.25f, height, z}))
        .With(base)
        .AsPiece("light_bar", {0, height - 0.12f, z});
}

/// A flat shape on both sides of a body `width` across, inlaid: on a rounded side, an outline round it showed as a
/// crescent where the side curves away under it, and on its inner corners in strokes across it.
Model OnBothSides(const Model& flat, float width, Vec3 place) {
    return flat.Turned({0, 90, 0})
        .At({width / 2 + 0.02f, place.y, place.z})
        .With(flat.Turned({0, -90, 0}).At({-width / 2 - 0.02f, place.y, place.z}))
        .Inlaid();
}

/// The car's shape, which the police car and the toy car share: a low body, a cab with windows all round.
Model Car(Ink body, Ink cab) {
    return Model::RoundedBox({1.8f, 0.75f, 3.6f}, body, "body")
        .At({0, 0.7f, 0})
        .With(Model::RoundedBox({1.6f, 0.72f, 2.0f}, cab, "body").At({0, 1.38f, -0.25f}))
        .With(Model::RoundedBox({1.64f, 0.4f, 2.04f}, Inks::SKY, "windows").At({0, 1.4f, -0.25f}).Inlaid())
        .With(Wheels(0.8f, 0.34f, 1.66f, {1.15f, -1.15f}))
        .With(Lights(1.8f, 0.85f, 1.72f, -1.72f, 0.28f))
        .With(Bumpers(1.8f, 0.42f, 1.78f, -1.78f));
}

/// A tall box on wheels with a short cab in front, which the ambulance and the mail truck share.
Model Van(Ink body) {
    return Model::RoundedBox({2.1f, 2.1f, 4.0f}, body, "body")
        .At({0, 1.45f, -0.5f})
        .With(Model::RoundedBox({2.0f, 0.85f, 1.2f}, body, "body").At({0, 0.82f, 1.85f}))
        .With(Model::RoundedBox({2.14f, 0.62f, 1.3f}, Inks::SKY, "windows").At({0, 1.85f, 0.93f}).Inlaid())
        .With(Wheels(0.9f, 0.36f, 1.9f, {1.55f, -1.6f}))
        .With(Lights(2.0f, 0.85f, 2.42f, -2.48f))
        .With(Bumpers(2.0f, 0.45f, 2.45f, -2.5f));
}

/// Two crawler tracks, for the excavator and the bulldozer.
Model Tracks(float track, float length) {
    Model all;
    for (const float side : {-1.0f, 1.0f}) {
        all = all.With(Model::RoundedBox({0.62f, 0.7f, length}, DARK, "tracks", 0.3f).At({side * track / 2, 0.35f, 0}));
        for (const float z : {-length / 2 + 0.4f, 0.0f, length / 2 - 0.4f})
            all = all.With(
                Model::Cylinder(0.42f, 0.66f, STEEL, "hub").Turned({0, 0, 90}).At({side * track / 2, 0.35f, z}));
    }
    return all;
}

Model SchoolBus() {
    Model bus = Model::RoundedBox({2.4f, 2.1f, 8.0f}, Inks::YELLOW, "body")
                    .At({0, 1.5f, 0})
                    .With(Model::RoundedBox({2.44f, 0.72f, 7.0f}, Inks::SKY, "windows").At({0, 2.0f, -0.3f}).Inlaid())
                    .With(Model::RoundedBox({2.0f, 0.8f, 0.2f}, Inks::SKY, "windows").At({0, 1.95f, 3.96f}).Inlaid())
                    .With(Model::RoundedBox({2.44f, 0.14f, 8.04f}, Inks::BLACK, "stripe").At({0, 1.3f, 0}))
                    .With(Wheels(1.0f, 0.4f, 2.3f, {2.6f, -2.5f}))
                    .With(Lights(2.4f, 0.95f, 3.96f, -3.96f, 0.32f))
                    .With(Bumpers(2.4f, 0.5f, 4.02f, -4.02f, Inks::BLACK));
    // Yellow pillars between the windows, so that the band reads as a row of windows.
    for (int pillar = 0; pillar < 7; ++pillar)
        bus = bus.With(Model::RoundedBox({2.5f, 0.74f, 0.16f}, Inks::YELLOW, "body", 0.04f)
                           .At({0, 2.0f, -3.8f + 1.15f * float(pillar)}));
    return bus;
}

Model FireTruck() {
    Model ladder = Model::RoundedBox({0.12f, 0.12f, 5.6f}, Inks::WHITE, "ladder", 0.04f)
                       .At({-0.42f, 0, 0})
                       .With(Model::RoundedBox({0.12f, 0.12f, 5.6f}, Inks::WHITE, "ladder", 0.04f).At({0.42f, 0, 0}));
    for (int rung = 0; rung < 11; ++rung)
        ladder = ladder.With(Model::RoundedBox({0.84f, 0.08f, 0.1f}, Inks::WHITE, "ladder", 0.03f)
                                 .At({0, 0, -2.5f + 0.5f * float(rung)}));
    // It rises and swings on the turntable, where it crosses it.
    return Model::RoundedBox({2.4f, 2.0f, 2.0f}, Inks::RED, "body")
        .At({0, 1.45f, 2.4f})
        .With(Model::RoundedBox({2.44f, 0.7f, 1.5f}, Inks::SKY, "windows").At({0, 1.85f, 2.68f}).Inlaid())
        .With(Model::RoundedBox({2.4f, 1.55f, 4.7f}, Inks::RED, "body").At({0, 1.22f, -1.05f}))
        .With(Model::RoundedBox({2.44f, 0.18f, 6.9f}, Inks::WHITE, "stripe").At({0, 0.95f, -0.02f}))
        .With(Model::Cylinder(0.9f, 0.3f, STEEL, "turntable").At({0, 2.1f, -2.4f}))
        .With(ladder.Turned({-7, 0, 0}).At({0, 2.55f, -0.2f}).AsPiece("ladder", {0, 2.28f, -2.4f}))
        .With(LightBar(2.55f, 2.3f, 1.4f))
        .With(Wheels(1.0f, 0.4f, 2.3f, {2.4f, -1.1f, -2.4f}))
        .With(Lights(2.4f, 0.95f, 3.38f, -3.38f, 0.32f))
        .With(Bumpers(2.4f, 0.5f, 3.45f, -3.42f));
}

Model PoliceCar() {
    const Model star = Model::Extrusion("star", 0.55f, 0.05f, Inks::GOLD, "badge");
    return Car(Inks::WHITE, Inks::WHITE)
        .With(Model::RoundedBox({1.84f, 0.34f, 3.64f}, Inks::NAVY, "stripe").At({0, 0.62f, 0}))
        .With(OnBothSides(star, 1.8f, {0, 0.92f, 0.2f}))
        .With(LightBar(1.9f, -0.1f, 1.2f,
                       Model::RoundedBox({1.1f, 0.1f, 0.3f}, STEEL, "light_bar").At({0, 1.77f, -0.1f})));
}

Model Ambulance() {
    const Model cross = Model::Extrusion("cross", 1.0f, 0.05f, Inks::RED, "cross");
    return Van(Inks::WHITE)
        .With(Model::RoundedBox({2.14f, 0.24f, 5.0f}, Inks::RED, "stripe").At({0, 0.98f, 0}))
        .With(OnBothSides(cross, 2.1f, {0, 1.8f, -0.8f}))
        .With(cross.Turned({90, 0, 0}).Scaled(0.9f).At({0, 2.42f, -0.9f}))
        .With(LightBar(2.5f, 0.7f, 1.3f));
}

Model MailTruck() {
    // An envelope: a white card with its flap folded down over it. It keeps to the flat of the side, between the
    // stripe and where the roof begins to round, so that no edge of the body hides any of it.
    const Model letter = Model::RoundedBox({1.36f, 0.86f, 0.05f}, Inks::WHITE, "letter", 0.02f)
                             .With(Model::Extrusion("triangle", 1.28f, 0.05f, Inks::SKY, "letter")
                                       .Turned({0, 0, 180})
                                       .Scaled({1, 0.6f, 1})
                                       .At({0, 0.16f, -0.03f}));
    return Van(Inks::BLUE)
        .With(Model::RoundedBox({2.14f, 0.22f, 5.0f}, Inks::WHITE, "stripe").At({0, 0.98f, 0}))
        .With(OnBothSides(letter.Turned({0, 180, 0}), 2.1f, {0, 1.57f, -0.95f}));
}

Model GarbageTruck() {
    return Model::RoundedBox({2.4f, 1.9f, 1.8f}, Inks::WHITE, "body")
        .At({0, 1.4f, 2.6f})
        .With(Model::RoundedBox({2.44f, 0.65f, 1.3f}, Inks::SKY, "windows").At({0, 1.8f, 2.86f}).Inlaid())
        .With(
            Model::RoundedBox({2.4f, 2.3f, 4.4f}, Inks::GREEN, "bin")
                .At({0, 1.62f, -0.85f})
                .With(Model::RoundedBox({2.3f, 1.9f, 0.8f}, 0x3a9a3e, "bin").Turned({-12, 0, 0}).At({0, 1.55f, -3.25f}))
                .With(Model::RoundedBox({2.46f, 0.16f, 4.2f}, Inks::YELLOW, "stripe").At({0, 2.2f, -0.85f}))
                .With(Model::RoundedBox({2.46f, 0.16f, 4.2f}, Inks::YELLOW, "stripe").At({0, 1.0f, -0.85f}))
                .AsPiece("bin", {0, 0.5f, -3.1f}))
        .With(Wheels(1.0f, 0.4f, 2.3f, {2.5f, -1.0f, -2.3f}))
        .With(Lights(2.4f, 0.9f, 3.48f, -3.6f, 0.32f))
        .With(Bumpers(2.4f, 0.48f, 3.52f, -3.6f));
}

Model Excavator() {
    // The arm lifts from its foot on the cab, and the bucket curls at the tip of the arm.
    const Model bucket =
        Model::RoundedBox({0.85f, 0.6f, 0.7f}, STEEL, "bucket").Turned({35, 0, 0}).At({0.45f, 1.3f, 3.05f});
    const Model arm = Model::RoundedBox({0.38f, 0.38f, 2.3f}, Inks::YELLOW, "arm")
                          .Turned({-40, 0, 0})
                          .At({0.45f, 2.6f, 1.1f})
                          .With(Model::RoundedBox({0.32f, 0.32f, 2.0f}, Inks::YELLOW, "arm")
                                    .Turned({62, 0, 0})
                                    .At({0.45f, 2.45f, 2.45f}))
                          .With(bucket.AsPiece("bucket", {0.45f, 1.57f, 2.92f}));
    return Tracks(1.7f, 3.2f)
        .With(Model::Cylinder(1.4f, 0.3f, DARK, "body").At({0, 0.85f, 0}))
        .With(Model::RoundedBox({2.2f, 0.95f, 2.5f}, Inks::YELLOW, "body").At({0, 1.45f, -0.3f}))
        .With(Model::RoundedBox({2.1f, 0.6f, 0.6f}, DARK, "body").At({0, 1.5f, -1.55f}))
        .With(Model::RoundedBox({1.0f, 1.25f, 1.2f}, Inks::YELLOW, "body").At({-0.55f, 2.5f, 0.2f}))
        .With(Model::RoundedBox({1.04f, 0.6f, 1.24f}, Inks::SKY, "windows").At({-0.55f, 2.6f, 0.2f}).Inlaid())
        .With(arm.AsPiece("arm", {0.45f, 1.86f, 0.22f}))
        .With(Model::Sphere(0.2f, HEADLIGHT, "lights").At({-0.8f, 2.05f, 0.82f}))
        .With(Model::Sphere(0.2f, HEADLIGHT, "lights").At({-0.3f, 2.05f, 0.82f}));
}

Model Bulldozer() {
    return Tracks(1.9f, 3.0f)
        .With(Model::RoundedBox({1.7f, 0.95f, 2.6f}, Inks::ORANGE, "body").At({0, 1.2f, 0.15f}))
        .With(Model::RoundedBox({1.5f, 1.3f, 1.3f}, Inks::ORANGE, "body").At({0, 2.3f, -0.65f}))
        .With(Model::RoundedBox({1.54f, 0.65f, 1.34f}, Inks::SKY, "windows").At({0, 2.4f, -0.65f}).Inlaid())
        .With(Model::Cylinder(0.18f, 0.9f, Inks::BLACK, "body").At({0.5f, 2.0f, 0.9f}))
        // The blade rises on its two arms, from where they meet the body.
        .With(Model::RoundedBox({3.0f, 1.15f, 0.26f}, STEEL, "blade", 0.1f)
                  .Turned({-12, 0, 0})
                  .At({0, 0.62f, 2.15f})
                  .With(Model::RoundedBox({0.18f, 0.18f, 1.2f}, STEEL, "blade").At({-1.05f, 0.7f, 1.5f}))
                  .With(Model::RoundedBox({0.18f, 0.18f, 1.2f}, STEEL, "blade").At({1.05f, 0.7f, 1.5f}))
                  .AsPiece("blade", {0, 0.7f, 0.9f}))
        .With(Lights(1.7f, 1.55f, 1.46f, -1.16f, 0.22f));
}

Model Helicopter() {
    Model skids;
    for (const float side : {-1.0f, 1.0f})
        skids =
            skids.With(Model::Capsule(0.16f, 3.2f, DARK, "skids").Turned({90, 0, 0}).At({side * 0.95f, 0.09f, 0.3f}))
                .With(Model::RoundedBox({0.12f, 0.5f, 0.14f}, DARK, "skids").At({side * 0.85f, 0.3f, 1.0f}))
                .With(Model::RoundedBox({0.12f, 0.5f, 0.14f}, DARK, "skids").At({side * 0.85f, 0.3f, -0.5f}));
    return Model::Sphere(1.0f, Inks::BLUE, "body")
        .Scaled({2.2f, 2.0f, 3.3f})
        .At({0, 1.35f, 0.3f})
        .With(Model::Sphere(1.0f, Inks::SKY, "windows").Scaled({1.9f, 1.25f, 1.9f}).At({0, 1.68f, 1.05f}))
        .With(Model::RoundedBox({2.24f, 0.2f, 1.6f}, Inks::YELLOW, "stripe").At({0, 0.95f, -0.4f}))
        .With(Model::Capsule(0.7f, 3.4f, Inks::BLUE, "tail").Turned({90, 0, 0}).At({0, 1.65f, -2.4f}))
        .With(Model::RoundedBox({0.16f, 1.1f, 0.8f}, Inks::BLUE, "tail").Turned({-20, 0, 0}).At({0, 2.15f, -3.9f}))
        .With(Model::RoundedBox({1.1f, 0.14f, 0.55f}, Inks::YELLOW, "tail").At({0, 1.65f, -3.6f}))
        .With(Model::RoundedBox({0.1f, 1.4f, 0.22f}, DARK, "rotor")
                  .At({0.2f, 2.15f, -3.95f})
                  .AsPiece("tail_rotor", {0.2f, 2.15f, -3.95f}))
        .With(Model::Cylinder(0.34f, 0.5f, DARK, "body").At({0, 2.5f, 0.3f}))
        .With(Model::RoundedBox({0.4f, 0.08f, 5.6f}, DARK, "rotor", 0.03f)
                  .Turned({0, 30, 0})
                  .With(Model::RoundedBox({0.4f, 0.08f, 5.6f}, DARK, "rotor", 0.03f).Turned({0, -60, 0}))
                  .At({0, 2.76f, 0.3f})
                  .AsPiece("rotor", {0, 2.76f, 0.3f}))
        .With(Model::Sphere(0.26f, Inks::RED, "lights").At({0, 0.4f, -0.9f}))
        .With(skids);
}

/// Toys are chunkier: big wheels with yellow middles, soft corners.
Model ToyCar() {
    const Model star = Model::Extrusion("star", 0.6f, 0.05f, Inks::YELLOW, "badge");
    return Model::RoundedBox({1.9f, 0.95f, 3.1f}, Inks::PINK, "body", 0.4f)
        .At({0, 0.95f, 0})
        .With(Model::Sphere(1.0f, Inks::SKY, "windows").Scaled({1.5f, 1.05f, 1.7f}).At({0, 1.45f, -0.2f}))
        .With(Model::Sphere(1.0f, Inks::PINK, "body").Scaled({1.3f, 0.5f, 1.3f}).At({0, 1.92f, -0.25f}))
        .With(OnBothSides(star, 1.9f, {0, 1.0f, 0}))
        .With(Wheels(1.15f, 0.46f, 1.86f, {1.0f, -1.0f}, Inks::YELLOW, 2))
        .With(Lights(1.74f, 0.95f, 1.57f, -1.57f, 0.32f));
}

Model ToyTruck() {
    Model truck = Model::RoundedBox({2.0f, 1.6f, 1.5f}, Inks::MINT, "body", 0.4f)
                      .At({0, 1.3f, 1.15f})
                      .With(Model::RoundedBox({2.04f, 0.6f, 1.22f}, Inks::SKY, "windows").At({0, 1.6f, 1.31f}).Inlaid())
                      .With(Model::RoundedBox({2.0f, 0.35f, 2.5f}, Inks::ORANGE, "bed", 0.12f).At({0, 0.75f, -0.95f}))
                      .With(Wheels(1.15f, 0.46f, 1.96f, {1.05f, -1.2f}, Inks::YELLOW, 2))
                      .With(Lights(1.8f, 1.0f, 1.92f, -2.22f, 0.3f));
    for (const float side : {-1.0f, 1.0f})
        truck = truck.With(
            Model::RoundedBox({0.2f, 0.6f, 2.5f}, Inks::ORANGE, "bed", 0.08f).At({side * 0.9f, 1.15f, -0.95f}));
    return truck.With(Model::RoundedBox({2.0f, 0.6f, 0.2f}, Inks::ORANGE, "bed", 0.08f).At({0, 1.15f, -2.1f}));
}

const std::map<std::string, std::function<Model()>>& Makers() {
    static const std::map<std::string, std::function<Model()>> MAKERS = {
        {"car", [] { return Car(Inks::RED, Inks::RED); }},
        {"school_bus", SchoolBus},
        {"fire_truck", FireTruck},
        {"police_car", PoliceCar},
        {"ambulance", Ambulance},
        {"excavator", Excavator},
        {"bulldozer", Bulldozer},
        {"mail_truck", MailTruck},
        {"garbage_truck", GarbageTruck},
        {"helicopter", Helicopter},
        {"toy_car", ToyCar},
        {"toy_truck", ToyTruck},
    };
    return MAKERS;
}

}

const std::vector<std::string>& Vehicles::Names() {
    static const std::vector<std::string> NAMES = {"car",           "school_bus", "fire_truck", "police_car",
                                                   "ambulance",     "excavator",  "bulldozer",  "mail_truck",
                                                   "garbage_truck", "helicopter", "toy_car",    "toy_truck"};
    return NAMES;
}

Model Vehicles::Make(const std::string& name) {
    const auto found = Makers().find(name);
    if (found == Makers().end())
        throw std::invalid_argument("no vehicle \"" + name + "\" in the kit");
    return found->second();
}

Model Pets::Cat(Ink fur, Ink light) {
    constexpr Ink PINK_NOSE = 0xff8fa8;
    // The eyes, the muzzle and the nose are laid into the face: outlined, each showed a thin ring apart from it, where
    // the head curves away under its hull.
    const Model face =
        Model::Sphere(0.1f, Inks::BLACK, "eyes")
            .Scaled({1, 1.3f, 0.7f})
            .At({-0.13f, 0.96f, -0.31f})
            .With(Model::Sphere(0.1f, Inks::BLACK, "eyes").Scaled({1, 1.3f, 0.7f}).At({0.13f, 0.96f, -0.31f}))
            .With(Model::Sphere(0.17f, light, "muzzle").At({-0.065f, 0.81f, -0.29f}))
            .With(Model::Sphere(0.17f, light, "muzzle").At({0.065f, 0.81f, -0.29f}))
            .With(Model::Sphere(0.08f, PINK_NOSE, "nose").At({0, 0.87f, -0.36f}))
            .Inlaid();
    Model cat = Model::Sphere(0.72f, fur, "body")
                    .Scaled({1, 1.08f, 1})
                    .At({0, 0.38f, 0.05f})
                    .With(Model::Sphere(0.5f, light, "belly").Scaled({0.9f, 1.05f, 0.5f}).At({0, 0.36f, -0.19f}))
                    .With(Model::Sphere(0.62f, fur, "head").Scaled({1.1f, 0.92f, 0.95f}).At({0, 0.9f, -0.04f}))
                    .With(face);
    for (const float side : {-1.0f, 1.0f})
        cat = cat.With(Model::Cone(0.26f, 0.3f, fur, "ears").Turned({0, 0, -side * 18}).At({side * 0.19f, 1.2f, 0}))
                  .With(Model::Cone(0.15f, 0.18f, PINK_NOSE, "inner_ears")
                            .Turned({0, 0, -side * 18})
                            .At({side * 0.185f, 1.18f, -0.07f}))
                  .With(Model::Capsule(0.17f, 0.42f, fur, "legs").At({side * 0.12f, 0.2f, -0.2f}))
                  .With(Model::Sphere(0.15f, light, "legs").Scaled({1, 0.6f, 1.2f}).At({side * 0.12f, 0.04f, -0.25f}))
                  .With(Model::Sphere(0.36f, fur, "legs").Scaled({0.9f, 0.8f, 1.2f}).At({side * 0.26f, 0.15f, 0.1f}));
    // The tail curls round from behind and up at the side.
    return cat.With(Model::Capsule(0.15f, 0.62f, fur, "tail").Turned({0, 0, 72}).At({0.3f, 0.13f, 0.32f}))
        .With(Model::Capsule(0.15f, 0.46f, fur, "tail").Turned({0, 0, -12}).At({0.56f, 0.3f, 0.3f}))
        .With(Model::Sphere(0.16f, light, "tail").At({0.6f, 0.52f, 0.3f}));
}

namespace {

/// A stroke with round ends along y, of few vertices.
Model Stroke(float diameter, float length, Ink ink, const std::string& part) {
    const float radius = diameter / 2, reach = std::max(length / 2 - radius, 0.0f);
    std::vector<Vec2> profile{{0, -reach - radius}};
    for (const float angle : {-0.8f, 0.0f})
        profile.push_back({std::cos(angle) * radius, -reach + std::sin(angle) * radius});
    for (const float angle : {0.0f, 0.8f})
        profile.push_back({std::cos(angle) * radius, reach + std::sin(angle) * radius});
    profile.push_back({0, reach + radius});
    return Model::Lathe(profile, ink, part, false, 8);
}

/// One eye's lid and lashes, for a cat of `size`: `shut` lowers the lid over the eye, `smile` bends the lashes into a
/// happy arc, `worry` lifts their inner ends and half lowers the lid. `side` is -1 for the eye on the left of the
/// screen.
Model Eyelid(float side, float shut, float smile, float worry, Ink fur, Ink lash, float size) {
    const Vec3 eye = Vec3{side * 0.13f, 0.96f, -0.31f} * size;
    const float closed = std::clamp(shut + worry * 0.35f + smile, 0.0f, 1.0f);
    const float height = (0.01f + 0.15f * closed) * size, across = 0.12f * size;
    Model lid = Model::Bead(across, fur, "lid")
                    .Scaled({1, height / across, 0.85f})
                    .At(eye + Vec3{0, 0.065f * size - height / 2, -0.015f * size});
    // Two strokes that meet over the eye: a soft brow at rest, the lower rim of the lid when it shuts.
    const float y = (0.085f - 0.1f * closed) * size;
    for (const float half : {-1.0f, 1.0f}) {
        const float tilt = half * (-8 - smile * 22) - side * worry * 22;
        lid = lid.With(Stroke(0.0175f * size, 0.075f * size, lash, "lash")
                           .Turned({0, 0, 90 + tilt})
                           .At(eye + Vec3{half * 0.03f * size, y + smile * 0.015f * size, -0.05f * size}));
    }
    return lid;
}

/// How far each of the cat's eyes is shut, smiling and worried; left and right as the screen shows them.
struct EyeLook {
    const char* name;
    float shutLeft, shutRight, smileLeft, smileRight, worryLeft, worryRight;
};

Model Eyelids(const EyeLook& look, Ink fur, Ink lash, float size) {
    return Eyelid(-1, look.shutLeft, look.smileLeft, look.worryLeft, fur, lash, size)
        .With(Eyelid(1, look.shutRight, look.smileRight, look.worryRight, fur, lash, size));
}

}

Model Pets::CatEyelids(Ink fur, Ink lash, float size) {
    return Eyelids({"open", 0, 0, 0, 0, 0, 0}, fur, lash, size);
}

std::vector<std::pair<std::string, Model>> Pets::CatEyelidShapes(Ink fur, Ink lash, float size) {
    static constexpr EyeLook LOOKS[] = {
        {"blink_l", 1, 0, 0, 0, 0, 0},      {"blink_r", 0, 1, 0, 0, 0, 0},          {"blink", 1, 1, 0, 0, 0, 0},
        {"sleepy_l", 0.5f, 0, 0, 0, 0, 0},  {"sleepy_r", 0, 0.5f, 0, 0, 0, 0},      {"sleepy", 0.5f, 0.5f, 0, 0, 0, 0},
        {"wink_l", 1, 0, 0.6f, 0, 0, 0},    {"wink_r", 0, 1, 0, 0.6f, 0, 0},        {"squint_l", 0.3f, 0, 0, 0, 0, 0},
        {"squint_r", 0, 0.3f, 0, 0, 0, 0},  {"squint", 0.3f, 0.3f, 0, 0, 0, 0},     {"peek_l", 0.7f, 0, 0, 0, 0, 0},
        {"peek_r", 0, 0.7f, 0, 0, 0, 0},    {"peek", 0.7f, 0.7f, 0, 0, 0, 0},       {"calm_l", 0.2f, 0, 0.2f, 0, 0, 0},
        {"calm_r", 0, 0.2f, 0, 0.2f, 0, 0}, {"calm", 0.2f, 0.2f, 0.2f, 0.2f, 0, 0}, {"sad_l", 0.2f, 0, 0, 0, 0.5f, 0},
        {"sad_r", 0, 0.2f, 0, 0, 0, 0.5f},  {"sad", 0.2f, 0.2f, 0, 0, 0.5f, 0.5f},  {"glad_l", 0, 0, 0.4f, 0, 0, 0},
        {"glad_r", 0, 0, 0, 0.4f, 0, 0},    {"glad", 0, 0, 0.4f, 0.4f, 0, 0},       {"doze_l", 0.8f, 0, 0, 0, 0.2f, 0},
        {"doze_r", 0, 0.8f, 0, 0, 0, 0.2f}, {"happy_l", 0, 0, 1, 0, 0, 0},          {"happy_r", 0, 0, 0, 1, 0, 0},
        {"happy", 0, 0, 1, 1, 0, 0},        {"doze", 0.8f, 0.8f, 0, 0, 0.2f, 0.2f}, {"worried_l", 0, 0, 0, 0, 1, 0},
        {"worried_r", 0, 0, 0, 0, 0, 1},
    };
    std::vector<std::pair<std::string, Model>> shapes;
    for (const EyeLook& look : LOOKS)
        shapes.emplace_back(look.name, Eyelids(look, fur, lash, size));
    return shapes;
}

Model Street::Road(float length, int lanes, float laneWidth) {
    constexpr Ink ASPHALT = 0x5d6070, PAVEMENT = 0xd8d2c4;
    const float carriage = float(lanes) * laneWidth;
    // The asphalt and the kerbs are rounded along the road alone: their ends meet the next tile's face to face, where
    // rounded ones left a notch across the road and sent the faces round it, which the next tile's hid but for that.
    Model road = Model::RoundedBar({carriage + 0.6f, 0.2f, length}, ASPHALT, "road", 0.02f).At({0, -0.1f, 0});
    // Dashes are centred in equal stretches of the tile, so that tiles of one length keep the rhythm end to end.
    const int dashes = std::max(1, int(std::lround(length / 4)));
    const float stretch = length / float(dashes);
    for (int gap = 1; gap < lanes; ++gap)
        for (int dash = 0; dash < dashes; ++dash)
            road = road.With(Model::RoundedBox({0.16f, 0.03f, stretch / 2}, Inks::WHITE, "lane_marks", 0.01f)
                                 .At({(float(gap) - float(lanes) / 2) * laneWidth, 0.005f,
                                      -length / 2 + stretch * (float(dash) + 0.5f)}));
    for (const float side : {-1.0f, 1.0f})
        road = road.With(Model::RoundedBox({0.16f, 0.03f, length}, Inks::WHITE, "edges", 0.01f)
                             .At({side * (carriage / 2 + 0.05f), 0.005f, 0}))
                   .With(Model::RoundedBar({1.5f, 0.34f, length}, PAVEMENT, "kerb", 0.04f)
                             .At({side * (carriage / 2 + 0.3f + 0.75f), -0.05f, 0}));
    return road;
}

Model Street::House(Ink walls, Ink roof) {
    // The roof is a prism along z: a triangle in the xy plane made deep.
    const std::vector<Vec2> gable = {{-1.85f, 0}, {1.85f, 0}, {0, 1.5f}};
    // The door and the windows stand off the walls a little farther than their outlines reach behind them (the
    // kit outlines a model by a share of its longest side, the eaves' 3.7): an outline that reached into the wall was
    // hidden there, and showed round them only in broken dashes.
    constexpr float OUTLINE = 0.015f * 3.7f, OFF = 1.5f + 0.05f + OUTLINE + 0.01f;
    Model house = Model::RoundedBox({3.0f, 2.2f, 3.0f}, walls, "walls", 0.15f)
                      .At({0, 1.1f, 0})
                      .With(Model::Extrusion(gable, 3.4f, roof, "roof").At({0, 2.15f, 0}))
                      .With(Model::RoundedBox({0.4f, 1.0f, 0.4f}, 0xb05a3c, "chimney", 0.08f).At({0.6f, 3.2f, 0.8f}))
                      .With(Model::RoundedBox({0.1f, 1.2f, 0.75f}, Inks::BROWN, "door", 0.05f).At({-OFF, 0.6f, 0}));
    for (const float z : {-0.95f, 0.95f})
        house = house.With(Model::RoundedBox({0.1f, 0.62f, 0.6f}, Inks::SKY, "windows", 0.05f).At({-OFF, 1.45f, z}));
    for (const float z : {-0.7f, 0.7f})
        for (const float side : {-1.0f, 1.0f})
            house = house.With(
                Model::RoundedBox({0.6f, 0.62f, 0.1f}, Inks::SKY, "windows", 0.05f).At({z, 1.45f, side * OFF}));
    return house.Holding("walls", {{0, 1.75f, 0}, 1.45f});
}

Model Street::Tree(Ink leaves) {
    return Model::Cylinder(0.35f, 1.4f, Inks::BROWN, "trunk")
        .At({0, 0.7f, 0})
        .With(Model::Sphere(1.7f, leaves, "leaves").At({0, 2.0f, 0}))
        .With(Model::Sphere(1.1f, leaves, "leaves").At({0.55f, 1.75f, 0.3f}))
        .With(Model::Sphere(1.0f, leaves, "leaves").At({-0.5f, 1.7f, -0.35f}));
}

Model Street::Fir(Ink leaves) {
    return Model::Cylinder(0.32f, 0.9f, Inks::BROWN, "trunk")
        .At({0, 0.45f, 0})
        .With(Model::Cone(2.0f, 1.6f, leaves, "leaves").At({0, 1.5f, 0}))
        .With(Model::Cone(1.5f, 1.4f, leaves, "leaves").At({0, 2.3f, 0}))
        .With(Model::Cone(1.0f, 1.1f, leaves, "leaves").At({0, 2.95f, 0}));
}

Model Street::LollipopTree(Ink leaves) {
    return Model::Cylinder(0.3f, 1.6f, 0xc48a4a, "trunk")
        .At({0, 0.8f, 0})
        .With(Model::Sphere(1.5f, leaves, "leaves").At({0, 2.1f, 0}));
}

Model Street::PalmTree() {
    Model palm = Model::Cylinder(0.4f, 3.2f, 0x9a6a3f, "trunk").Turned({0, 0, 8}).At({0.15f, 1.6f, 0});
    for (int leaf = 0; leaf < 5; ++leaf)
        palm = palm.With(Model::Sphere(1.4f, 0x3fae4a, "leaves")
                             .Scaled({1, 0.22f, 0.45f})
                             .At({0.65f, 0, 0})
                             .Turned({0, float(leaf) * 72, -18})
                             .At({0.3f, 3.2f, 0}));
    return palm;
}

Model Street::LampPost() {
    return Model::Cylinder(0.34f, 0.25f, 0x4a5a7a, "post")
        .At({0, 0.12f, 0})
        .With(Model::Cylinder(0.14f, 3.0f, 0x4a5a7a, "post").At({0, 1.5f, 0}))
        .With(Model::RoundedBox({0.7f, 0.1f, 0.1f}, 0x4a5a7a, "post", 0.04f).At({-0.3f, 3.0f, 0}))
        .With(Model::Sphere(0.42f, HEADLIGHT, "lamp").At({-0.6f, 2.85f, 0}));
}

}
