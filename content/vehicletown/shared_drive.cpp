/*
 * Makes the parts shared by the driving games of ten vehicles: dashboard, road tiles, people and
 * trees, destination, stars, hints and voices. What differs between vehicles comes from the table
 * in Looks, whose entries the builders read and branch on. Repeated models go through Shared,
 * which keeps one model for each look name in the package's state, and Repaint then colours single
 * copies; people are kept in a map of their own there. Roadside models hang SIDE_Y below their
 * node, so the node has to stand that far above the ground.
 */
#include "content/vehicletown/shared_drive.h"

#include "content/kit/art/vehicle_pictures.h"
#include "content/kit/shared_models.h"

#include <cmath>
#include <functional>
#include <map>

#include "games/vehicletown/driving/drive_panels.h"
#include "games/vehicletown/driving/driving_road.h"

namespace Quorbel::Kit::Drive {
namespace {

using VehicleTown::DrivePannelObj;
using VehicleTown::DriveSwitch;

// DASH is also the trim of the excavator, the bulldozer and the school bus in Looks. The dash's
// rim and the arch's beam compare the trim with it to choose another ink, so those three entries
// must change along with it.
constexpr Ink DASH = 0x3a3550, DASH_LIGHT = 0x5a5470, GLASS = 0xbfe8ff, GRASS = 0x8ed46b, GOLD = 0xffc93c;
/// The share of the bonnet's oval, from its top, that is made: what shows over the dash, and a little behind its
/// top.
constexpr float BONNET_SHOWN = 0.34f;

// Sets the whole local transform, so arguments left out are reset and not kept: a later call
// without a scale brings the node back to 1.
void Pose(const Node& node, Vec3 at, Vec3 euler = {}, float scale = 1) {
    node->SetLocalPosition(at);
    node->SetLocalEuler(euler);
    node->SetLocalScale({scale, scale, scale});
}

/// Shows on `node` the very mesh and materials of the first node shown with `look` in this package, so that a thing
/// shown many times is stored and loaded once.
Node Shared(Pack& pack, const Node& node, const std::string& look, const std::function<Model()>& make,
            Ink outline = Node::MODEL_OUTLINE) {
    // The look name is the whole key, and `make` matters only for the first node shown under it.
    // Two calls with one name must describe the same model, and whatever varies belongs in the
    // name, as the size does in MakeStar.
    return pack.State<SharedModels>().Show(node, look, make, outline);
}

/// Gives the node's own renderer part `index` in another ink, leaving the shared mesh as it is.
void Repaint(const Node& node, int index, Ink ink) {
    auto& materials = node.Get<MeshRenderer>()->materials;
    // Puts a new material into this renderer's list in place of the shared one, keeping its name.
    // `index` follows the order in which the model's parts were joined and must lie inside the
    // list, so the model has to be on the node already.
    materials[index] = ModelSurface(materials[index]->name, ink);
}

/// A dashboard toy that answers a tap with a motion and its sound.
Node Toy(const Node& node, const Art& art, float size, const Motion& tap) {
    node.Picture(art, size);
    // No clip is set here. A caller that wants one reaches the panel through the returned node, as
    // MakeDashboard does for the toy of a vehicle without a siren.
    const auto panel = node.Add<DrivePannelObj>();
    node.StartState("idle", Hold(1)).Reaction("tap", tap).OnClick(panel, "Tap");
    return node;
}

// Layers the wheel from back to front in a frame of 1 by 1, so each part hides the ends of the
// parts put before it.
Art WheelArt(const std::string& vehicle, Ink trim) {
    Sketch wheel(1, 1);
    wheel.Put(Art::Ring(DASH, 0.16f), 0, 0, 1);
    // Spokes at 0, 180 and 270 degrees leave the top free for the mark. The bar is drawn upright,
    // so the spoke at 0 degrees is turned by -90 to lie flat. With its middle at 0.24 and a length
    // of 0.4 it runs from 0.04 to 0.44, its inner end under the hub. The factor 0.01745 turns
    // degrees into radians.
    for (const float degrees : {0.0f, 180.0f, 270.0f})
        wheel.Put(Art::Box(0.1f, 0.4f, DASH_LIGHT, 0.04f, Finish::Matte).Rotated(degrees - 90),
                  0.24f * std::cos(degrees * 0.01745f), 0.24f * std::sin(degrees * 0.01745f), 0.4f);
    wheel.Put(Art::Circle(trim, Finish::Glossy), 0, 0, 0.42f);
    wheel.Put(VehiclePictures::Side(vehicle), 0, 0, 0.34f);
    // A bright mark on top, so that the child sees which way the wheel is turned.
    wheel.Put(Art::Box(0.1f, 0.12f, GOLD, 0.03f), 0, 0.43f, 0.12f);
    return wheel;
}

// The arrow shape points right as drawn, so the left signal mirrors it.
Art SignalArt(bool left) {
    const Art arrow = Art::Shape("arrow", 0x5ad17a, Finish::Glossy);
    return Art::Circle(DASH_LIGHT, Finish::Matte).With(left ? arrow.FlippedX() : arrow, {}, 0.7f);
}

Art SpeedometerArt() {
    Sketch gauge(1, 1);
    gauge.Put(Art::Circle(Inks::CREAM, Finish::Matte), 0, 0, 1);
    gauge.Put(Art::Ring(DASH, 0.08f), 0, 0, 1);
    // Five marks, 55 degrees apart, run over the top from left to right: 200, 145, 90, 35 and -20
    // degrees. The first three are green and the last two red.
    for (int tick = 0; tick < 5; ++tick) {
        const float angle = (200.0f - 55.0f * float(tick)) * 0.01745f;
        gauge.Put(Art::Circle(tick < 3 ? Inks::GREEN : Inks::RED, Finish::Flat), 0.34f * std::cos(angle),
                  0.34f * std::sin(angle), 0.1f);
    }
    gauge.Put(Art::Box(0.05f, 0.36f, Inks::RED, 0.02f, Finish::Flat).Rotated(35), 0.08f, 0.1f, 0.36f);
    gauge.Put(Art::Circle(DASH, Finish::Flat), 0, 0, 0.12f);
    return gauge;
}

Art PedalArt() {
    Sketch pedal(0.7f, 1);
    pedal.Box(0, 0, 0.6f, 0.95f, DASH_LIGHT, 0.12f);
    for (const float y : {-0.25f, 0.0f, 0.25f})
        pedal.Box(0, y, 0.44f, 0.08f, DASH, 0.04f);
    return pedal;
}

Art StopSignArt() {
    return Art::Polygon(8, Inks::RED).With(Art::Box(0.6f, 0.14f, Inks::WHITE, 0.05f, Finish::Flat), {}, 0.6f);
}

/// The helicopter's rotor seen from below, as it turns over the cockpit, `size` across: two crossed blades and a
/// shaded hub. Each blade is the same picture, of one colour, which the device keeps as its coverage alone, and the hub
/// a small picture of its own over them: as one picture, shaded in the middle, the rotor took 8.6 MiB on the device
/// for the whole drive.
Node Rotor(const Node& node, float size) {
    constexpr Ink ROTOR = 0x4a4d5c;
    constexpr float BLADE = 0.045f, HUB = 0.08f;
    // Drawn in the rotor's units, each in a frame a whole number of pixels smaller than the rotor's at each side, with
    // a clear margin of two pixels at least, so that its pixels are those of the rotor drawn whole.
    const float blade = 1 - 2 * (std::floor((1 - BLADE) * size / 2) - 2) / size, hub = HUB + 4 / size;
    // For a size of 1500 the floor above gives 716, so the blade's frame is 1 - 2 * 714 / 1500 =
    // 0.048, or 72 pixels round a blade of 67.5, which leaves 2.25 at each side. The hub's frame
    // is 120 + 4 = 124 pixels. Both divide by `size`, so it must not be zero.
    node.Size(size, size);
    for (const float degrees : {0.0f, 90.0f})
        node.Child("blade")
            .Picture(Sketch(1, blade).Put(Art::Box(1, BLADE, ROTOR.Faded(0.75f), 0.02f, Finish::Flat), 0, 0, 1), size)
            .Turned(degrees);
    // Added last, to lie over the crossing, where the two faded blades overlap and would look
    // darker. That square measures about 95 pixels from corner to corner at size 1500, and the
    // hub's 120 cover it.
    node.Child("hub").Picture(Sketch(hub, hub).Put(Art::Circle(ROTOR, Finish::Matte), 0, 0, HUB), hub * size);
    return node.Untouchable();
}

/// The excavator's arm, coming down beside the windscreen to its bucket.
Art DiggerArmArt(Ink ink) {
    Sketch arm(0.6f, 1);
    arm.Put(Art::Box(0.16f, 0.85f, ink, 0.05f).Rotated(-8), 0.05f, 0.12f, 0.85f);
    arm.Put(Art::Circle(0x4a4d5c, Finish::Matte), 0.0f, -0.28f, 0.1f);
    arm.Path("M-0.05 -0.3 L0.22 -0.3 L0.22 -0.46 L-0.2 -0.46 Z", Ink(0x8a8f9c));
    // The teeth's tips at -0.5 touch the lower edge of the frame, which is 1 high, so longer teeth
    // would need a taller sketch.
    for (const float x : {-0.16f, -0.06f, 0.04f, 0.14f})
        arm.Path(Format("M{} -0.46 L{} -0.5 L{} -0.46 Z", x - 0.03f, x, x + 0.03f), Ink(0x5d6070));
    return arm;
}

/// The bulldozer's blade, across the bottom of the view.
Art BladeArt(Ink ink) {
    Sketch blade(9, 1);
    blade.Path("M-4.4 -0.5 L4.4 -0.5 L4.5 0.45 Q0 0.2 -4.5 0.45 Z", ink.Darker(0.1f));
    // The light strip follows the upper edge with a curve of its own, so a change to the blade's
    // outline must be made here too.
    blade.Path("M-4.3 0.3 Q0 0.08 4.3 0.3 L4.35 0.42 Q0 0.18 -4.35 0.42 Z", ink.Lighter(0.3f));
    blade.Box(0, -0.4f, 8.8f, 0.2f, Ink(0x8a8f9c), 0.06f);
    return blade;
}

// Compares the picture's name, such as school_bus, and not the topic, schoolbus. A vehicle in
// neither group, such as the helicopter, gets the horn at its own pitch.
Sound Honk(const Look& look) {
    if (look.vehicle == "school_bus" || look.vehicle == "garbage_truck" || look.vehicle == "fire_truck")
        return Sound(Effect::Horn).Pitched(-4);
    if (look.vehicle == "car" || look.vehicle == "police_car")
        return Sound(Effect::Horn).Pitched(3);
    return Effect::Horn;
}

/// A box of the kit's look, in drive units.
Model Block(Vec3 size, Ink ink, const std::string& part, Vec3 at) {
    // The corners are rounded by 12% of the smallest side, so thin parts keep their shape: a door
    // 0.3 deep gets 0.036, and walls of 14 by 9 by 10 get 1.08. `at` is the block's middle, so one
    // that stands on the ground is raised by half its height.
    return Model::RoundedBox(size, ink, part, std::min({size.x, size.y, size.z}) * 0.12f).At(at);
}

// Gives the place's emblem, which MakeDestination shows on the arch and again on the building. The
// hospital and the helipad share the red cross, and a place without a case gets the gold star at
// the end.
Model Sign(Place place) {
    switch (place) {
    case Place::FireStation:
        return Model::Extrusion("drop", 3.2f, 0.5f, 0xff7a2e, "sign").Turned({0, 0, 180});
    case Place::PoliceStation:
        return Model::Extrusion("star", 3.4f, 0.5f, GOLD, "sign");
    case Place::Hospital:
    case Place::Helipad:
        return Model::Extrusion("cross", 3.2f, 0.5f, Inks::RED, "sign");
    case Place::Home:
        return Model::Extrusion("heart", 3.2f, 0.5f, 0xff6f91, "sign");
    case Place::Recycling:
        return Model::Extrusion("triangle", 3.2f, 0.5f, 0x3fae5a, "sign");
    case Place::PostOffice:
        // The triangle is turned point down and moved towards negative z, the side from which the
        // vehicle comes, so that it shows on the white block's front.
        return Block({3.6f, 2.4f, 0.4f}, Inks::WHITE, "sign", {})
            .With(Model::Extrusion("triangle", 2.4f, 0.5f, 0x4f94f0, "sign_mark")
                      .Turned({0, 0, 180})
                      .At({0, 0.3f, -0.1f}));
    case Place::School:
        return Model::Cone(1.6f, 1.8f, GOLD, "sign").With(Model::Sphere(0.5f, 0xb88a2e, "sign_mark").At({0, -1.0f, 0}));
    case Place::BuildingSite:
        return Model::Cone(1.8f, 3.0f, 0xff8c1a, "sign")
            .With(Model::Cylinder(1.4f, 0.4f, Inks::WHITE, "sign_mark").At({0, -0.3f, 0}));
    }
    return Model::Extrusion("star", 3, 0.5f, GOLD, "sign");
}

// The colour that MakeDestination puts on the shared building's white walls; a place without a
// case gets cream.
Ink WallsOf(Place place) {
    switch (place) {
    case Place::FireStation:
        return 0xe8433a;
    case Place::PoliceStation:
        return 0x4f7fd9;
    case Place::Hospital:
    case Place::Helipad:
        return Inks::WHITE;
    case Place::Home:
        return 0xffd59a;
    case Place::Recycling:
        return 0x7fd38c;
    case Place::PostOffice:
        return 0xff9a45;
    case Place::School:
        return 0xffe066;
    case Place::BuildingSite:
        return 0xd9c7a0;
    }
    return Inks::CREAM;
}

}

// The list is made at the first call and then stays, so references to its entries remain good.
// Entries are filled by position: first the topic, which goes into node and asset names, then the
// picture's name, which is spelled differently for some vehicles. The three with a siren leave the
// toy empty, because the dashboard reads the toy and its sound only when there is no siren.
const std::vector<Look>& Looks() {
    static const std::vector<Look> LOOKS = {
        {"firetruck", "fire_truck", 0xe8433a, 0xffffff, true, "", Effect::Siren, "fire", "Help! Help!",
         "Fire! Fire! Please put it out!", "8ed46b", Place::FireStation, "Back at the fire station!"},
        {"policecar", "police_car", 0x3f6fd1, 0xffffff, true, "", Effect::Siren, "bicycle",
         "Help! Someone took my bike!", "Police, police! Over here!", "8ed46b", Place::PoliceStation,
         "Back at the police station!"},
        {"ambulance", "ambulance", 0xf4f1ea, 0xe8433a, true, "", Effect::Siren, "adhesive-bandage",
         "Ouch! My knee hurts!", "Help! I fell down!", "9ad86f", Place::Hospital, "We made it to the hospital!"},
        {"excavator", "excavator", 0xffa51f, 0x3a3550, false, "hole", Effect::Thud, "seedling",
         "Please dig a hole for my tree!", "Can you dig here, please?", "d9c27a", Place::BuildingSite,
         "Here is the building site!"},
        {"bulldozer", "bulldozer", 0xffc02e, 0x3a3550, false, "rock", Effect::Crash, "rock",
         "Please push these rocks away!", "The rocks are in my way!", "d9c27a", Place::BuildingSite,
         "Here is the building site!"},
        {"car", "car", 0xf25c54, 0xffffff, false, "musical-notes", Sound(Effect::Chime), "balloon",
         "Hello! Can I come along?", "Beep beep! Hello, car!", "8ed46b", Place::Home, "We are home!"},
        {"mailtruck", "mail_truck", 0x4f94f0, 0xff9a45, false, "envelope", Effect::Whoosh, "envelope",
         "Is there a letter for me?", "I have a parcel to send!", "8ed46b", Place::PostOffice,
         "Back at the post office!"},
        {"garbagetruck", "garbage_truck", 0x3fae5a, 0xffc93c, false, "wastebasket", Effect::Clang, "wastebasket",
         "Here is my rubbish!", "Please take my bag!", "a8d86b", Place::Recycling, "All the rubbish is collected!"},
        {"helicopter", "helicopter", 0xff7a2e, 0x4f94f0, false, "helicopter", Effect::Helicopter, "waving-hand",
         "Help! Up here!", "Over here, helicopter!", "8ed46b", Place::Helipad, "We landed on the helipad!"},
        {"schoolbus", "school_bus", 0xffc93c, 0x3a3550, false, "stop", Effect::Beep, "backpack",
         "Wait for me! I'm going to school!", "Good morning, school bus!", "8ed46b", Place::School,
         "Here is the school!"},
    };
    return LOOKS;
}

// Builds the view from the driver's seat, adding each part after those it covers: the cab and
// bonnet, what only this vehicle shows, then the dash and its controls. `game` may be null, and
// then no press is bound to Start here.
Dashboard MakeDashboard(Pack& pack, const Node& root, const Look& look, const Ref<Object>& game) {
    const Node ui = root.Child("DriveUI").OverlayCanvas(10);

    // The cab round the windscreen, in the vehicle's colour, and the bonnet below it.
    ui.Child("roof").Panel(3200, 120, look.body).Anchor(Align::TOP).At(0, -30).Untouchable();
    // The minus moves each pillar inward from its screen edge: of its width of 110, 85 show and 25
    // lie outside.
    for (const float side : {-1.0f, 1.0f})
        ui.Child(side < 0 ? "pillar_left" : "pillar_right")
            .Panel(110, 2400, look.body)
            .Anchor(side < 0 ? Align::LEFT : Align::RIGHT)
            .At(-side * 30, 0)
            .Untouchable();
    // Of the bonnet, only the top shows over the dash, so only that is made: the whole oval took three times the
    // memory, most of it hidden.
    ui.Child("bonnet")
        .Picture(Art::Oval(6, 1, look.body, Finish::Glossy).Cropped({0, 0.5f - BONNET_SHOWN / 2}, 6, BONNET_SHOWN),
                 3000)
        .Anchor(Align::BOTTOM)
        .At(0, 480 - 250 * BONNET_SHOWN)
        .Untouchable();
    // What only this vehicle shows from its seat.
    if (look.vehicle == "helicopter")
        Rotor(ui.Child("rotor"), 1500).Anchor(Align::TOP).At(0, -40).Idle(Spin(0.6f, 1));
    // The excavator's arm hangs from the roof by the right pillar, and swings from there: on a square screen, which
    // shows more above and below, it stays joined to the cab and clear of the friends by the road.
    if (look.vehicle == "excavator")
        ui.Child("arm")
            .Picture(DiggerArmArt(look.body), 760)
            .Anchor(Align::TOP_RIGHT)
            .Pivot(Align::TOP)
            .At(-230, -60)
            .Untouchable()
            .Idle(Sway(3, 4));
    // At 1700 wide the blade is about 189 high and spans 266 to 454, and the dash, added after it,
    // covers what lies below 330.
    if (look.vehicle == "bulldozer")
        ui.Child("blade").Picture(BladeArt(look.body), 1700).Anchor(Align::BOTTOM).At(0, 360).Untouchable();
    // The dash spans -70 to 330. The bonnet behind it is 500 * 0.34 = 170 high with its middle at
    // 480 - 250 * 0.34 = 395, so its top stays at 480 whatever share is shown. Its lower edge, now
    // at 310, must stay below the dash's top, or a gap would open between them.
    ui.Child("dash").Panel(3400, 400, DASH).Anchor(Align::BOTTOM).At(0, 130).Untouchable();
    // A trim of the dash's own ink would not stand out against it, so such vehicles get the
    // lighter one.
    ui.Child("dash_rim")
        .Panel(3400, 36, look.trim.rgb == DASH.rgb ? DASH_LIGHT : look.trim)
        .Anchor(Align::BOTTOM)
        .At(0, 335)
        .Untouchable();

    // The wheel: its press, drag and release are the drive's to bind.
    const Node wheel =
        ui.Child("Handle").Picture(WheelArt(look.vehicle, look.body), 430).Anchor(Align::BOTTOM).At(-100, 230);

    const Node pedal = ui.Child("Pedal").Picture(PedalArt(), 240).Anchor(Align::BOTTOM_RIGHT).At(-330, 160);

    const Node start =
        ui.Child("Start").Picture(RoundButton(Icon::Play, 0x5ad17a), 220).Anchor(Align::BOTTOM).At(330, 190);
    // Added whether or not there is a game, so that a caller who passes none still has a button to
    // bind.
    start->GetOrAdd<Button>();
    if (game)
        start.OnClick(game, "DoGameStart");
    start.Idle(Pulse(1.2f, 1.06f).Loop());
    const Node arrow =
        start.Child("img_arrow").Picture(Art::Shape("arrow", GOLD, Finish::Glossy).Rotated(-135), 200).Untouchable();
    // The arrow points down and left once turned, and slides along that same line. The second
    // slide ends where the first began, so the loop does not jump.
    arrow.Idle(Slide(0.8f, {}, {-30, -30}).Then(Slide(0.8f, {-30, -30}, {})).Loop());

    // The klaxon sounds through its panel beside it.
    const Node klaxon = ui.Child("Klaxon")
                            .Picture(Art::Circle(DASH_LIGHT, Finish::Matte).With(Art("postal-horn"), {}, 0.7f), 190)
                            .Anchor(Align::BOTTOM)
                            .At(-440, 170);
    klaxon.Add<Button>();
    // Untouchable, because its frame starts at 255 and the klaxon's reaches up to 265: where they
    // overlap, the press belongs to the klaxon.
    const Node waves = ui.Child("img_klaxon_right").Anchor(Align::BOTTOM).At(-380, 310).Size(110, 110).Untouchable();
    const Node wave = waves.Child("waves").Picture(Art("speaker-high-volume"), 110);
    // The panel is on the picture and not on its holder, so the pulse scales the picture and
    // leaves the holder's place alone. The topic in the clip's name keeps the horns of different
    // vehicles apart.
    wave.Add<DrivePannelObj>()->audioClip = pack.Clip("klaxon_" + look.topic, Honk(look));
    wave.StartState("idle", Hold(1)).Reaction("tap", Pulse(0.3f, 1.4f).Repeat(2));

    Toy(ui.Child("img_signal_left").Anchor(Align::BOTTOM_LEFT).At(110, 90), SignalArt(true), 150,
        Twinkle(0.4f, 0.2f).Repeat(3));
    Toy(ui.Child("img_signal_right").Anchor(Align::BOTTOM_RIGHT).At(-110, 90), SignalArt(false), 150,
        Twinkle(0.4f, 0.2f).Repeat(3));
    Toy(ui.Child("img_speedometer").Anchor(Align::BOTTOM_LEFT).At(310, 170), SpeedometerArt(), 230, Wobble(0.6f, 15));
    Toy(ui.Child("img_phone").Anchor(Align::BOTTOM_LEFT).At(110, 250),
        Art::Circle(DASH_LIGHT, Finish::Matte).With(Art("radio"), {}, 0.7f), 150, Wobble(0.5f, 10));
    // The siren and the toy take the same place at (-110, 255), so a vehicle has one or the other.
    if (look.siren) {
        const bool blue = look.vehicle == "police_car";
        // Draws the lamp dark or lit in the same frame, with the same dome and foot, so that
        // nothing but the light changes when one picture takes the other's place. The glow goes in
        // first, to lie behind the dome.
        const auto lamp = [&](Ink ink, bool on) {
            Sketch art(1, 1);
            if (on)
                art.Put(Art::Glow(ink.Lighter(0.4f)), 0, 0.08f, 1);
            art.Put(Art::Path(0.7f, 0.6f, "M-0.35 -0.3 L-0.35 0 A0.35 0.35 0 0 0 0.35 0 L0.35 -0.3 Z", ink,
                              on ? Finish::Glossy : Finish::Matte),
                    0, 0.02f, 0.7f);
            art.Put(Art::Box(0.86f, 0.2f, DASH_LIGHT, 0.05f, Finish::Matte), 0, -0.34f, 0.86f);
            return Art(art);
        };
        const Art dark = lamp(blue ? Ink(0x2a4a9a) : Ink(0x9a2a2a), false);
        const Art lit = lamp(blue ? Ink(0x5ab0ff) : Ink(0xff4a3a), true);
        const Node siren = ui.Child("Siren").Picture(dark, 170).Anchor(Align::BOTTOM_RIGHT).At(-110, 255);
        const auto panel = siren.Add<DrivePannelObj>();
        // The node itself shows the dark lamp, and the panel holds the lit one at the same size of
        // 170.
        panel->animSprite = pack.UiSprite(lit, 170, "siren_lit_" + look.topic);
        panel->audioClip = pack.Clip("siren_" + look.topic, Sound(Effect::Siren).Lasting(2));
    } else {
        // The name `stop` stands for the sign drawn above; another name is taken as that of a
        // picture.
        const Art toy = look.toy == "stop" ? StopSignArt() : Art(look.toy);
        const Node node = Toy(ui.Child("img_toy").Anchor(Align::BOTTOM_RIGHT).At(-110, 255),
                              Art::Circle(DASH_LIGHT, Finish::Matte).With(toy, {}, 0.72f), 160, Hop(0.5f, 20));
        node.Get<DrivePannelObj>()->audioClip = pack.Clip("toy_" + look.topic, look.toySound);
    }

    // The music switch: its own picture when off, its child's when on.
    const Node music = ui.Child("music")
                           .Picture(Art::Circle(DASH_LIGHT, Finish::Matte).With(Art("muted-speaker"), {}, 0.65f), 150)
                           .Anchor(Align::TOP_RIGHT)
                           .At(-120, -210);
    music.Child("on")
        .Picture(Art::Circle(DASH_LIGHT, Finish::Matte).With(Art("musical-note"), {}, 0.65f), 150)
        .Hidden();
    const auto toggle = music.Add<Toggle>();
    // The starting value is set before DoToggle is bound below, so it cannot call it.
    toggle->SetOnQuietly(true);
    const auto musicSwitch = music.Add<DriveSwitch>();
    toggle->onValueChanged.Bind(musicSwitch, "DoToggle");

    // The stamp board, on the sun visor.
    const Node stamps =
        ui.Child("stamps").Panel(1020, 160, Ink(Inks::CREAM)).Anchor(Align::TOP).At(0, -150).Untouchable();
    List<Node> slots;
    // Slots 130 wide stand 145 apart, so their middles run from -435 to 435 and their edges from
    // -500 to 500, just inside the visor's 1020. Another number of slots needs a new start and
    // step.
    for (int slot = 0; slot < 7; ++slot) {
        const Node holder = stamps.Child(Format("slot_{}", slot)).At(-435 + 145 * float(slot), 0).Size(130, 130);
        holder.Child("empty").Picture(Art::Ring(Ink(0xd8cfb8), 0.08f), 120);
        const Node stamp = holder.Child("stamp").Picture(Art::Circle(Inks::WHITE), 130).Hidden();
        // The stamp stays hidden until In shows it over the empty ring. Each trigger below leads
        // to the state of its own name, so a state renamed here must be renamed there.
        holder.StartState("Idle", Hold(1)).State("In", Show("stamp") + Pop(0.5f).On("stamp")).State("Stop", Hold(1));
        holder.OnTrigger("In", "In").OnTrigger("Idle", "Idle").OnTrigger("Stop", "Stop");
        slots.Add(holder);
    }
    stamps.Untouchable();
    // Filled by position in the order of Dashboard's fields. Most of them are nodes, so two that
    // were swapped would still compile.
    return {ui, wheel, pedal, start, arrow, stamps, slots};
}

// Fills one tile of the road: an empty holder for stars, the two verges, the road, and two hidden
// layouts of the town.
void MakeRoadTile(Pack& pack, const Node& tile, const Look& look) {
    tile.Child("star_holder");
    // A verge is the grass's top alone, a box with no height: its inner edge lies in the kerb and its ends in the next
    // tiles' verges, which hid all that its sides and rounding sent, and its outer edge lies far off to the side.
    for (const float side : {-1.0f, 1.0f})
        Pose(tile.Child(side < 0 ? "verge_left" : "verge_right")
                 .Model3D(Model::RoundedBox({26, 0, 25.2f}, GRASS, "verge", 0).At({0, 0.2f, 0}), Inks::NONE),
             {side * 26, -0.2f, 0});
    // The verges' tops lie at 0.2 - 0.2 = 0, and the road is raised by 0.02 so that the two
    // surfaces do not flicker where they overlap.
    Pose(tile.Child("road").Model3D(Street::Road(10, 3, 2.5f).Scaled(SCALE), Inks::NONE), {0, 0.02f, 0});
    // A bit of town on each side, one of two ways at random.
    const Node town = tile.Child("town");
    town.Add<VehicleTown::EndingMotion>();
    const Ink walls[] = {0xffd59a, 0xcfe3ff, 0xffc7d1, 0xd9f2c4};
    const Ink roofs[] = {0xe8433a, 0x4f7fd9, 0xff9a45, 0x8a5fd1};
    // Way 0 has its house on the right and its tree on the left; way 1 swaps them and turns the
    // house by 180 degrees. Whether the topic's length is odd picks the walls: firetruck has 9
    // letters and takes walls 1 and 3, helicopter has 10 and takes 0 and 2.
    for (int way = 0; way < 2; ++way) {
        const Node layout = town.Child(Format("way_{}", way)).Hidden();
        const float side = way == 0 ? 1.0f : -1.0f;
        Pose(layout.Child("house").Model3D(Street::House(walls[way * 2 + (look.topic.size() % 2)], roofs[way * 2])),
             {side * 32, 0, -4}, {0, side > 0 ? 0.0f : 180.0f, 0}, SCALE);
        // MakeRoadsideTree uses the look name `tree` too, so both must ask for the same model in
        // the same green; otherwise the one built first would decide how both look.
        Pose(Shared(pack, layout.Child("tree"), "tree", [] { return Street::Tree(0x6fcf4f); }), {-side * 30, 0, 6}, {},
             SCALE);
    }
}

// Makes the two people who can stand at one roadside place, each with a bubble that holds a hidden
// picture for each entry of `looks`. Returns their stamps in the order of the variants, so index 0
// belongs to variant_0.
List<Ref<Sprite>> MakeCharacterVariants(Pack& pack, const Node& character, const std::vector<Look>& looks, int which) {
    List<Ref<Material>> bubbles;
    // Made once and shared by both variants. The order must stay that of `looks`, because the
    // quads below pick their material by the same index.
    for (const Look& look : looks) {
        const Ref<Texture> texture = pack.Texture(
            Art::Circle(Inks::WHITE, Finish::Matte).With(Art(look.need), {}, 0.66f), 256, 256, "bubble_" + look.topic);
        bubbles.Add(Material::Create(texture));
    }
    List<Ref<Sprite>> stamps;
    // A cat uses `top` alone, as the colour of its fur; `bottom`, `hair` and `bunches` matter only
    // for children.
    struct Person {
        Who who;
        Ink top, bottom, hair;
        bool bunches, cat;
    };
    const Person people[] = {
        {Who::Girl, 0xff6f91, 0x5a78c9, 0x7a4b2e, true, false}, {Who::Boy, 0x45b8a0, 0x3a3550, 0x2e2420, false, false},
        {Who::Cat, 0xffa94d, 0xffa94d, 0, false, true},         {Who::Girl, 0x8a5fd1, 0xffc93c, 0xe0a040, true, false},
        {Who::Boy, 0xffc93c, 0x5a78c9, 0x7a4b2e, false, false}, {Who::Cat, 0x9a9aa8, 0x9a9aa8, 0, false, true}};
    for (int variant = 0; variant < 2; ++variant) {
        // Each `which` takes two people in turn: 0 takes 0 and 1, 1 takes 2 and 3, 2 takes 4 and
        // 5, and 3 comes round to 0 and 1 again. It must not be negative, as the remainder would
        // be too.
        const Person& person = people[(which * 2 + variant) % 6];
        const Node shown = character.Child(Format("variant_{}", variant));
        const Node bubble = shown.Child("bubble");
        // Heights are counted from the ground, SIDE_Y below the node. The bubble has the same half
        // turn as the figure, and hangs lower over a cat.
        Pose(bubble, {0, -SIDE_Y + (person.cat ? 5.8f : 6.6f), 0}, {0, 180, 0});
        bubble.Add<TopicChoice>();
        for (int topic = 0; topic < int(looks.size()); ++topic)
            bubble.Child(looks[size_t(topic)].topic).Quad({3.0f, 3.0f}, bubbles[topic]).Hidden();
        bubble.Idle(Bob(1.6f, 0.25f));
        const std::string looksLike = Format("person {}", (which * 2 + variant) % 6);
        // Keyed by the person and not by `which`, so that a fourth character finds both figures
        // made for the first.
        auto& made = pack.State<std::map<std::string, Node>>();
        // `figure` is created only when no earlier one is found, so a copied person gets no
        // second, empty child of that name. It stays in scope for both branches below, the cat's
        // and the child's.
        if (const auto found = made.find(looksLike); found != made.end()) {
            // The same figure as before: its copy shares its meshes.
            shown.CopyIn(found->second);
        } else if (const Node figure = shown.Child("figure"); person.cat) {
            figure.Model3D(Pets::Cat(person.top, Inks::CREAM));
            Pose(figure, {0, -SIDE_Y, 0}, {0, 180, 0}, SCALE * 1.5f);
            figure.Idle(Sway(1.6f, 6));
            made.emplace(looksLike, figure);
        } else {
            // The size goes into the rig itself, so the Pose below leaves the scale at 1, while
            // the cat's Pose carries SCALE * 1.5f.
            figure.RiggedChild({.hair = person.hair, .bunches = person.bunches}, 1.05f * SCALE * 1.5f)
                .Dress(Outfits::Jumper(person.top))
                .Dress(Outfits::Trousers(person.bottom))
                .Dress(Outfits::Trainers())
                .Looking(Mood::Happy);
            figure.Idle(Wobble(1.2f, 35).On(ChildRig::ARM_R) + Sway(2.4f, 5).On(ChildRig::HEAD));
            Pose(figure, {0, -SIDE_Y, 0}, {0, 180, 0});
            made.emplace(looksLike, figure);
        }
        // The portrait takes the same colour as the model, so that the stamp matches the person by
        // the road: a child wears it, a cat is coloured with it.
        Figure flat(person.who);
        if (!person.cat)
            flat = flat.Wearing(person.top);
        else
            flat = flat.Colored(person.top);
        stamps.Add(pack.UiSprite(Art::Circle(Inks::WHITE, Finish::Matte).With(Portrait(flat, Mood::Joyful), {}, 0.86f),
                                 130, Format("stamp_{}_{}", which, variant)));
    }
    return stamps;
}

// Odd numbers give a fir, multiples of 4 the green tree and the other even numbers the light one,
// so 0 to 3 give tree, fir, light tree, fir.
void MakeRoadsideTree(Pack& pack, const Node& node, int which) {
    const Node tree = node.Child("tree");
    if (which % 2 != 0)
        Shared(pack, tree, "fir", [] { return Street::Fir(); });
    else if (which % 4 == 0)
        Shared(pack, tree, "tree", [] { return Street::Tree(0x6fcf4f); });
    else
        Shared(pack, tree, "light tree", [] { return Street::Tree(0x8bdc5a); });
    Pose(tree, {0, -SIDE_Y, 0}, {}, SCALE);
}

// Builds the arch, the building and the cheer for the look's destination. All but the cheer hang
// under `ground`, which lies `groundBelow` under the node, so their heights are counted from the
// ground; the cheer takes off the same drop in its own position.
void MakeDestination(Pack& pack, const Node& node, const Look& look, float groundBelow) {
    const Node ground = node.Child("ground");
    Pose(ground, {0, -groundBelow, 0});
    // The arch over the road, with the place's sign on it.
    for (const float side : {-1.0f, 1.0f})
        ground.Child(side < 0 ? "pillar_left" : "pillar_right")
            .Model3D(Block({1.4f, 9, 1.4f}, look.body, "pillar", {side * 9, 4.5f, 0}));
    // The beam spans 8.6 to 10.2, so it overlaps the pillars' tops at 9, and its ends at 10 pass
    // their outer faces at 9.7.
    ground.Child("beam").Model3D(
        Block({20, 1.6f, 1.4f}, look.trim.rgb == DASH.rgb ? GOLD : look.trim, "beam", {0, 9.4f, 0}));
    Pose(ground.Child("sign").Model3D(Sign(look.destination)), {0, 12.2f, 0});
    // Pose returns nothing, so the sign is fetched by name. The building's sign, which has the
    // same name, is added only later, so this can find no other than the arch's.
    ground.Find("sign").Idle(Sway(2, 6));
    // The building beyond it, on the left.
    const Ink walls = WallsOf(look.destination);
    const Node building = ground.Child("building");
    Pose(building, {-22, 0, 12});
    // One model serves all destinations, so walls and roof are made white and coloured afterwards.
    // The walls must be joined first and the roof second, because the Repaint calls below know
    // them as 0 and 1. The door and windows lie at -5, on the face of the walls, 10 deep, that
    // looks towards the coming vehicle.
    Shared(pack, building, "building", [] {
        return Block({14, 9, 10}, Inks::WHITE, "walls", {0, 4.5f, 0})
            .With(Block({15, 1, 11}, Inks::WHITE, "roof", {0, 9.3f, 0}))
            .With(Block({6, 5.5f, 0.3f}, DASH_LIGHT, "door", {0, 2.75f, -5}))
            .With(Block({2.6f, 2.2f, 0.3f}, GLASS, "windows", {-4.8f, 6, -5}))
            .With(Block({2.6f, 2.2f, 0.3f}, GLASS, "windows", {4.8f, 6, -5}));
    });
    Repaint(building, 0, walls);
    Repaint(building, 1, look.body);
    Pose(building.Child("sign").Model3D(Sign(look.destination)), {0, 12, -2});
    if (look.destination == Place::Helipad) {
        // The three white blocks form an H: two uprights with their middles 3 apart, and a bar 3
        // wide that joins them.
        Pose(ground.Child("pad").Model3D(Model::Cylinder(12, 0.3f, 0x5d6070, "pad")
                                             .With(Block({1, 0.1f, 5}, Inks::WHITE, "h", {-1.5f, 0.2f, 0}))
                                             .With(Block({1, 0.1f, 5}, Inks::WHITE, "h", {1.5f, 0.2f, 0}))
                                             .With(Block({3, 0.1f, 1}, Inks::WHITE, "h", {0, 0.2f, 0})),
                                         Inks::NONE),
             {0, 0, 14});
    }
    // What cheers when the vehicle arrives.
    const Node fx = node.Child("fx_cheer");
    Pose(fx, {0, -groundBelow + 8, -4});
    // Ten pieces, 0.628 radians or 36 degrees apart, close a ring that reaches 7 to each side and
    // 3 up and down. Even pieces are stars and odd ones hearts.
    for (int index = 0; index < 10; ++index) {
        const float angle = float(index) * 0.628f;
        const char* shape = index % 2 ? "heart" : "star";
        // Two white models serve all ten pieces, so the shape must be part of the look's name;
        // Repaint then gives each piece its own colour.
        const Node piece = Shared(
            pack, fx.Child(Format("piece_{}", index)), Format("cheer {}", shape),
            [shape] { return Model::Extrusion(shape, 1.6f, 0.3f, Inks::WHITE, "piece"); }, Inks::NONE);
        Repaint(piece, 0, Inks::Rainbow(index));
        Pose(piece, {std::cos(angle) * 7, std::sin(angle) * 3 + 2, 0});
        piece.Idle(Pop(0.5f).Then((Bob(1.4f, 0.5f) + Sway(1.8f, 12)).Loop()), 0.08f * float(index));
    }
}

void MakeStar(Pack& pack, const Node& star, float size, bool returns) {
    const Node shown = star.Child("shape");
    // The size is built into the mesh, so it belongs in the name: under a common name, stars of
    // another size would show the first one's mesh.
    Shared(pack, shown, Format("star {}", size),
           [size] { return Model::Extrusion("star", 1.6f * size, 0.35f * size, GOLD, "star"); });
    // A star that returns hides only its shape, which its "idle" shows again.
    const Motion idle = (Spin(2.4f, 1).On("shape") + Bob(1.6f, 0.15f)).Loop();
    // The spin turns the shape while the bob moves the star itself, so the two motions do not work
    // on the same node. A pop grows the star to 1.8 as the shape turns, both in 0.35, and hides it
    // only after that.
    star.StartState("idle", returns ? Show("shape") + idle : idle)
        .State("pop", (Scale(0.35f, 1, 1.8f) + Spin(0.35f, 1).On("shape")).Then(Hide(returns ? "shape" : "")));
    star.OnTrigger("pop", "pop").OnTrigger("idle", "idle");
}

void MakeBurst(Pack& pack, const Node& burst) {
    const Node pieces = burst.Child("burst").Hidden();
    // Six sparks stand 1.047 radians, or 60 degrees, apart on a circle of 1.6. They never move by
    // themselves: the tap scales their parent from 0.3 to 1.8, which carries them from 0.48 out to
    // 2.88.
    for (int index = 0; index < 6; ++index) {
        const float angle = float(index) * 1.047f;
        Pose(pieces.Child(Format("star_{}", index))
                 .Model3D(Model::Extrusion("star", 0.9f, 0.2f, index % 2 ? GOLD : Inks::WHITE, "spark"), Inks::NONE),
             {std::cos(angle) * 1.6f, std::sin(angle) * 1.6f, 0});
    }
    burst.StartState("idle", Hold(1))
        .Reaction("tap", Show("burst") + (Scale(0.7f, 0.3f, 1.8f) + Spin(0.7f, 0.5f)).On("burst"))
        .OnTrigger("tap", "tap");
}

void MakeTutorialHands(Pack& pack, const Node& tutorial) {
    // The hand's pivot is its fingertip: a frame round it keeps the whole hand on the texture.
    const Art framed = Art::Blank(1.6f, 1.6f).With(PointingHand(), {-0.3f, 0.4f}, 1.1f);
    const auto hand = Material::Create(pack.Texture(framed, 256, 256, "drive_hint_hand"));
    const auto ring = Material::Create(pack.Texture(Art::Ring(Inks::WHITE, 0.12f), 256, 256, "drive_hint_ring"));
    // Both sides share the two materials made above and differ only in their place, 0.95 to the
    // left or right.
    for (const float side : {-1.0f, 1.0f}) {
        const Node place = tutorial.Child(side < 0 ? "left" : "right");
        Pose(place, {side * 0.95f, -2.1f, 0});
        place.Child("ring").Quad({0.7f, 0.7f}, ring).Idle(Scale(0.9f, 0.5f, 1.3f).Loop());
        const Node finger = place.Child("hand");
        // Set 0.01 nearer than the ring, so that the hand shows over it.
        Pose(finger, {0.28f, -0.36f, -0.01f});
        // Up and back take 0.45 + 0.45 = 0.9, the length of the ring's pulse, so the two keep
        // step; change one and the other must follow.
        finger.Quad({1.0f, 1.0f}, hand).Idle((Slide(0.45f, {}, {0, 0.15f}).Then(Slide(0.45f, {0, 0.15f}, {}))).Loop());
    }
}

// The keys are the same for all vehicles and only the words differ. `fire` holds the look's second
// call whatever the trouble is, so for the car it is a greeting.
Ref<LocSoundData> Voices(Pack& pack, const Look& look) {
    return pack.Voices({{"help", Say(look.help, Voice::Child)},
                        {"fire", Say(look.call, Voice::Child)},
                        {"great", "Great driving!"},
                        {"arrived", look.arrive},
                        {"welldone", "Well done! You helped everyone!"}});
}

// `characters` must hold at least four nodes: the right side takes the first two and the left side
// the next two. `tree` is called once for each of the other 16 - 4 = 12 places, with numbers from
// 0 to 11.
Rows LayRows(const List<Node>& characters, const std::function<Node(int which)>& tree) {
    // Of each row of eight roadside objects, these are characters; the rest are trees.
    constexpr int RIGHT_CHARACTERS[] = {0, 4}, LEFT_CHARACTERS[] = {2, 6};
    constexpr int ROW = 8;
    Rows rows;
    int trees = 0;
    for (int place = 0; place < ROW; ++place) {
        const bool right = std::ranges::find(RIGHT_CHARACTERS, place) != std::end(RIGHT_CHARACTERS);
        const bool left = std::ranges::find(LEFT_CHARACTERS, place) != std::end(LEFT_CHARACTERS);
        // At each place the right side comes before the left, and this order fixes the trees'
        // numbers: place 0 gives tree 0 to the left, place 1 gives 1 to the right and 2 to the
        // left. Swapping the two lines would change which kind of tree stands where. Dividing by 4
        // turns places 0 and 4, or 2 and 6, into 0 and 1.
        rows.right.Add(right ? characters[place / 4] : tree(trees++));
        rows.left.Add(left ? characters[2 + place / 4] : tree(trees++));
    }
    return rows;
}

}
