/*
 * Builds the toy car wash scene: a toy room with five muddy cars, a wash of four booths in a row,
 * an ending podium, a tutorial hand and a covering screen of bubbles. The recipe at the end makes
 * the game manager first, because the builders below it store their nodes and animators in its
 * fields. Movement is written as named animator states, and the state names, tags and node paths
 * are what join the pieces, so they must agree across functions. The car, its foam, the lift and
 * the wash camera share the booth positions and timings kept as constants.
 */
#include "content/kit/kit.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/light.h"
#include "framework/effects/contact_switch.h"
#include "framework/props/camera_props.h"
#include "games/rescue/toycar_wash/toycar_wash_stations.h"
#include "games/rescue/toycar_wash/toycar_wash_tools.h"

namespace Quorbel::Kit {
namespace {

using namespace ToycarWash;
using Names = ToycarWashGameNames;

// The toy room stands apart from the car wash, to the right of it.
constexpr float HOME_X = 40;
/// The car wash: four booths in a row along x, the car's way through them along z = CAR_Z, its front towards +x.
constexpr float STATION_X[] = {-10.5f, -2.5f, 5.5f, 13.5f};
// Eight units before the first booth, the same gap as between one booth and the next, so the four
// drives cover equal distances in DRIVE seconds. The car is placed here, and its X keys are
// offsets from it.
constexpr float START_X = -18.5f;    ///< Where the car comes from, outside the first booth.
constexpr float ENTRANCE_VIEW = -14; ///< Where the camera looks first.
constexpr float CAR_Z = 2;
constexpr float BOOTH_HALF = 3; ///< Of a booth's width along x.
// Shared by the carrier, the wash camera, the big brush, its hint and the car's way down again.
// The brush and the hint do not hang from the carrier, so they add this height themselves.
constexpr float LIFT = 0.7f;    ///< How high the polishing lift raises the car.
constexpr float DRIVE = 2.4f;   ///< Seconds from one booth to the next.
/// The wash camera stands in front of a booth and a little above it.
constexpr Vec3 VIEW_FROM{0, 2.6f, -6.5f}, VIEW_AT{0, 1.4f, 2};
/// The ending: the clean car on a podium in the toy room, seen by the ending camera.
constexpr Vec3 ENDING_CAR{46.3f, 0, 9.6f}, ENDING_EYE{46.3f, 0.85f, 4.6f};

constexpr Ink MUD = 0x7a5230, MUD_DARK = 0x5b3a1e, MUD_WET = 0x94683f;
constexpr Ink GLASS = 0x9fdcff, FOAM_EDGE = 0x9cc9ea, WATER = 0x7fd0ff;

// The word in said goes both into the name of the car's node in the toy room and into the sentence
// spoken at the ending.
struct ToyCar {
    const char* said;
    Ink body, pin;
};
// A car's place in this list is its index everywhere: in the muddy texture's name and seed, the
// ending voice, the clean materials and the spot on the rug. AddChoice holds exactly five spots,
// so a sixth car needs a sixth spot there.
constexpr ToyCar CARS[] = {
    {"red", 0xff5a5f, Inks::YELLOW}, {"blue", 0x4f8ff7, Inks::WHITE}, {"yellow", 0xffcf3f, 0xff5a5f},
    {"green", 0x5fcf6a, 0xffa53f},   {"purple", 0xb57ff0, 0xff9ed2},
};
constexpr int CAR_COUNT = int(std::size(CARS));

// The name becomes part of the booth's and the station's node names, the ink colours the walls,
// roof and lever, and sign is the picture that hangs on the roof.
struct Station {
    const char* name;
    Ink ink;
    const char* sign;
};
// Same order as STATION_X. AddWash picks the station builders by these indices, AddBooth gives
// index 2 its higher roof, and the two lever stations read their colour from indices 0 and 3.
constexpr Station STATIONS[] = {
    {"bubble", 0xff8fc8, "bubbles"},
    {"rinse", 0x4fb7f5, "droplet"},
    {"polish", 0xb58ae8, "sparkles"},
    {"dry", 0xffc93f, "dashing-away"},
};

// Sets position, rotation and scale together, so leaving out the last two puts them back to no
// turn and full size. Calling it on a node that was turned or scaled before undoes that.
void Place(const Node& node, Vec3 at, Vec3 euler = {}, float scale = 1) {
    node->SetLocalPosition(at);
    node->SetLocalEuler(euler);
    node->SetLocalScale({scale, scale, scale});
}

/// Seconds and a value, for a track of keys.
List<CurveKey> Ramp(float seconds, float from, float to) {
    // The ease belongs to the second key and shapes the way to it: Ramp(0.8f, 0, 3.1f) starts at
    // 0, is at 1.55 after 0.4 s and ends at 3.1.
    return {{0, from}, {seconds, to, Ease::InOutQuad}};
}

// One key at time zero, so the value does not change while the state plays. It pins the car or the
// camera to a booth in states that do not drive.
List<CurveKey> Still(float value) {
    return {{0, value}};
}

// Scale has a curve for each axis, so the same keys are laid on X, Y and Z to keep the object's
// proportions.
Motion Scale3(const List<CurveKey>& keys, const std::string& path) {
    return Keys(Property::ScaleX, keys).On(path) + Keys(Property::ScaleY, keys).On(path) +
           Keys(Property::ScaleZ, keys).On(path);
}

// The box is measured in the node's own units and grows with its scale. Boxes that take touches
// stay solid; the brush's bristles and the water's jets pass true, so that they report contact
// without blocking.
void AddBox(const Node& node, Vec3 size, Vec3 center = {}, bool trigger = false) {
    const auto box = node.Add<BoxCollider3D>();
    box->size = size;
    box->center = center;
    box->isTrigger = trigger;
}

// The cars.

/// Splashes of mud on a car's paint, thickest low down where the wheels throw it.
Art MuddyPaint(Ink paint, Ink mud, int seed) {
    // The splashes come from remainders of multiplied numbers instead of a random source, so a
    // seed gives the same picture at each build. With seed 0, i = 1 gives k = 37: x is 42 / 100 -
    // 0.5 = -0.08, low is 0.73, y is about 0.03 and size about 0.11.
    Sketch art(1, 1);
    // A little larger than the unit sketch, so the paint reaches past the edges and leaves no bare
    // rim in the texture.
    art.Box(0, 0, 1.02f, 1.02f, paint);
    for (int i = 0; i < 26; ++i) {
        const int k = i * 37 + seed * 11;
        const float x = float(k * 53 % 101) / 100 - 0.5f;
        const float low = float(k * 29 % 100) / 100;
        // Squaring low crowds the splashes towards the bottom: low = 0.5 lands at -0.25, so half
        // of the range of low falls in the lowest quarter of the picture.
        const float y = low * low - 0.5f;
        // Between 0.08 and 0.24, with the factor 1.2 - low letting the splashes near the bottom
        // grow largest.
        const float size = 0.08f + float(k * 13 % 9) / 60 * (1.2f - low);
        const Ink ink = i % 3 == 0 ? MUD_DARK : i % 3 == 1 ? mud : MUD_WET;
        art.Oval(x, y, size * 1.4f, size, ink);
        // The dark splashes, one in three, also get a narrow drip: a box as tall as the splash's
        // size, centred 0.6 of that size below its middle.
        if (i % 3 == 0)
            art.Box(x, y - size * 0.6f, size * 0.3f, size, ink, size * 0.15f);
    }
    return art;
}

// The surface is white so that the colours painted into the texture show as they are. The name
// serves both material and texture, so a different paint or seed needs a different name; the
// bodies put the car's index in theirs.
Ref<Material> Muddy(Pack& pack, const std::string& name, Ink paint, int seed) {
    const Ref<Material> material = ModelSurface(name, Inks::WHITE);
    material->SetMainTexture(pack.Texture(MuddyPaint(paint, MUD, seed), 128, 128, name));
    return material;
}

/// The car's parts, each on its own object, as the game swaps their looks: the wheels and the body's lamps, the
/// windows that all cars share, the stars on the doors and the body. `dirty` gives the muddy looks.
void AddCarModel(Pack& pack, const Node& root, int index, bool dirty) {
    const ToyCar& car = CARS[index];
    const Model whole = Vehicles::Make("toy_car");
    root.Child("shadow").Model3D(Model::Cylinder(3.0f, 0.02f, 0x000000, "shadow").Scaled({0.75f, 1, 1.15f}),
                                 Inks::NONE);
    root.Find("shadow").Get<MeshRenderer>()->materials = {ModelSurface("shadow", Ink(0x5a5470))};
    // The shadow stays outside this node. Hops, bobs and wobbles are aimed at the path "toycar",
    // so the car moves while its shadow keeps to the floor.
    const Node toy = root.Child("toycar");
    toy.Child("wheels").Model3D(whole.Only({"wheels", "hub"}));
    const Node glass = toy.Child("windows").Child("glass").Model3D(whole.Only({"windows"}));
    // The nested names form the path toycar/badge/door/left/stars. Windows and stars get nodes of
    // their own so that a material can be changed on one without touching the others.
    const Node stars =
        toy.Child("badge").Child("door").Child("left").Child("stars").Model3D(whole.Only({"badge"}).Painted(car.pin));
    // Painted colours the lamps along with the body, which is why slot 1 is set again afterwards.
    // Slot 0 is the body's paint, the one that the muddy look replaces.
    const Node body = toy.Child("body").Model3D(whole.Only({"body", "lights"}).Painted(car.body));
    // The lamps keep their own colours.
    body.Get<MeshRenderer>()->materials[1] = ModelSurface("lights", Ink(0xfff3b0));
    // A clean car is finished here with its plain paint; the podium's car is built this way.
    if (!dirty)
        return;
    body.Get<MeshRenderer>()->materials[0] = Muddy(pack, Format("muddy_body_{}", index), car.body, index);
    stars.Get<MeshRenderer>()->materials[0] = ModelSurface("muddy_stars", car.pin.Mixed(MUD, 0.45f));
    // The windows take one name, paint and seed for whichever car is built, unlike the body, whose
    // texture depends on the index.
    glass.Get<MeshRenderer>()->materials[0] = Muddy(pack, "muddy_glass", GLASS, 7);
}

// The foam.

/// Lumps of a sphere's first coarser form, which they show as round at the sizes that they are seen at: foam all
/// over the car sent 30,000 triangles a picture as it drove, and the driver held them for two pictures at once.
Model FoamBlob(float size, int seed) {
    // One large lump with three smaller ones around it, each size varied by the remainder of seed
    // + i. With seed 1 the middle lump is 0.62 + 0.05 = 0.67 of size and the next one 0.42 + 0.10
    // = 0.52. Seeds that differ by three give the same shape.
    Model blob;
    const Vec3 lumps[] = {{0, 0, 0}, {0.42f, -0.1f, 0.1f}, {-0.38f, -0.08f, -0.05f}, {0.05f, 0.34f, 0.05f}};
    for (int i = 0; i < 4; ++i) {
        const float scale = (i == 0 ? 0.62f : 0.42f) + 0.05f * float((seed + i) % 3);
        blob = blob.With(Model::Sphere(size * scale, Inks::WHITE, "foam").Levels()[0].At(lumps[i] * size * 0.55f));
    }
    return blob;
}

/// A lump of foam where the brush rubs, which the water washes off.
void AddFoamSpot(const Node& spots, int index, Vec3 at) {
    // The trigger sits on the spot and the foam on its child "blob", so a hidden or shrunken blob
    // leaves the trigger at its full radius.
    const Node spot = spots.Child(Format("spot_{}", index)).Layer(2);
    Place(spot, at);
    const auto trigger = spot.Add<SphereCollider3D>();
    trigger->isTrigger = true;
    trigger->radius = 0.32f;
    spot.Child("blob").Model3D(FoamBlob(0.55f, index), FOAM_EDGE).Hidden();
    // The state "off" shows the blob again before shrinking it, so that the shrinking can be seen,
    // and hides it once that is done.
    spot.State("on", Show("blob") + Pop(0.35f).On("blob"))
        .State("off", Show("blob") + Shrink(0.35f).On("blob").Then(Hide("blob")));
    // The two tags must match those set on the bristles in AddBubbleStation and on the jets in
    // AddRinseStation. The states above are named "on" and "off" to go with them. Spots, bristles
    // and jets are all put on layer 2.
    const auto contact = spot.Add<ContactSwitch3D>();
    contact->onTag = "brush";
    contact->offTag = "water";
}

/// Foam on the playable car, which faces +x: a coat that falls on it from the foam shower, and the spots that the
/// brush raises on its near side, its roof and its ends.
void AddFoam(const Node& car) {
    // Coat and spots hang under this one node, so scaling "foam" swells or shrinks them together,
    // and hiding it hides both. It sits 1.1 above the wheels, so the foam grows around the middle
    // of the car and not up from the floor.
    const Node foam = car.Child("foam").Hidden();
    Place(foam, {0, 1.1f, 0});
    const Node coat = foam.Child("coat").Hidden();
    const Vec3 coatAt[] = {{-0.5f, 0.95f, 0}, {0.4f, 0.9f, 0.2f}, {1.25f, 0.42f, -0.1f}, {-1.3f, 0.4f, 0.1f}};
    for (int i = 0; i < 4; ++i)
        Place(coat.Child(Format("lump_{}", i)).Model3D(FoamBlob(0.8f, i), FOAM_EDGE), coatAt[i]);
    const Node spots = foam.Child("spots");
    // Runs on through the loops so that the names stay unique: 0 to 9 on the near side, 10 to 15
    // on the roof, 16 to 19 on the lower front and back, 20 and 21 at the two ends. Near means
    // negative z, where the wash camera stands.
    int index = 0;
    for (const float x : {-1.25f, -0.62f, 0.0f, 0.62f, 1.25f})
        for (const float y : {-0.45f, 0.1f})
            AddFoamSpot(spots, index++, {x, y, -1.0f});
    for (const float x : {-0.6f, 0.05f, 0.6f})
        for (const float z : {-0.45f, 0.3f})
            AddFoamSpot(spots, index++, {x, 0.92f, z});
    for (const float x : {-1.35f, 1.35f})
        for (const float z : {-0.55f, 0.35f})
            AddFoamSpot(spots, index++, {x, 0.38f, z});
    for (const float x : {-1.62f, 1.62f})
        AddFoamSpot(spots, index++, {x, -0.1f, -0.3f});
}

// The car's way through the wash.

/// Keys of position count from where the recipe leaves the object: the car stands at START_X.
Motion AtX(float x) {
    // For the first booth this gives -10.5 + 18.5 = 8, for the second 16. Passing a booth's x
    // straight to the keys would put the car 18.5 units too far back.
    return Keys(Property::X, Still(x - START_X));
}

/// The foam at one of its sizes, with the coat on.
Motion FoamAt(float from, float to, float seconds = 0.5f) {
    // With equal from and to the foam just keeps its size. Foam and coat are shown here too, so a
    // state that uses this does not depend on the state before it for them.
    return Show("foam") + Show("foam/coat") + Scale3(Ramp(seconds, from, to), "foam");
}

// Six bobs of 0.4 s fill the 2.4 s of DRIVE; if DRIVE changes, the repeats must change with it.
// The bob goes on "toycar", so it does not fight the X keys on the car itself or lift the shadow.
Motion Drive(float from, float to) {
    return Keys(Property::X, Ramp(DRIVE, from - START_X, to - START_X)) + Bob(0.4f, 0.06f).Repeat(6).On("toycar");
}

// Each state after the waiting one sets the car's X itself, and a drive starts where the states
// before it stood, so playing them in the wash's order shows no jumps. The foam sizes follow on
// from one state to the next in the same way.
void AddCarStates(const Node& car) {
    car.StartState("car_wait", Breathe(2, 0.02f).Loop().On("toycar"));
    car.State(Names::Numbered(Names::TOYCAR_MOVE_FORMAT, 0), Drive(START_X, STATION_X[0]))
        .State(Names::CH_CAR_BUBBLE_IN,
               AtX(STATION_X[0]) + FoamAt(1, 1) + Pop(0.5f).On("foam/coat") + Squash(0.5f, 0.15f).On("toycar"));
    // Stage n grows from entry n - 1 to entry n: stage 1 goes from 1 to 1.15, stage 3 from 1.3 to
    // 1.45. The last size is held during the drive to the rinse.
    const float grown[] = {1, 1.15f, 1.3f, 1.45f};
    for (int stage = 1; stage <= 3; ++stage)
        car.State(Names::Numbered(Names::BUBBLE_BIGGER, stage),
                  AtX(STATION_X[0]) + FoamAt(grown[stage - 1], grown[stage]) + Wobble(0.6f, 4).On("toycar"));
    car.State(Names::Numbered(Names::TOYCAR_MOVE_FORMAT, 1),
              Drive(STATION_X[0], STATION_X[1]) + FoamAt(grown[3], grown[3]));
    // Must begin with the last size of grown, or the foam jumps when the rinse starts.
    const float rinsed[] = {1.45f, 1.15f, 0.85f, 0.55f, 0.1f};
    for (int stage = 1; stage <= 4; ++stage) {
        Motion rinse = AtX(STATION_X[1]) + Shake(0.4f, 0.05f).On("toycar");
        // The first three stages shrink the foam and leave it on the car. The fourth takes it from
        // 0.55 down to 0.1 and then hides the whole foam node, spots included, so no small
        // remainder is left.
        rinse = rinse + (stage < 4 ? FoamAt(rinsed[stage - 1], rinsed[stage])
                                   : FoamAt(rinsed[3], rinsed[4], 0.4f).Then(Hide("foam")));
        car.State(Names::Numbered(Names::CH_CAR_BUBBLE_OUT_FORMAT, stage), rinse);
    }
    // CH_CAR_DRY and DRY_COMPLETE keep the car at the third booth, where it is polished; the booth
    // with the dryers plays CH_CAR_FLOAT. These states set no height, because the carrier above
    // the car in the tree does the lifting.
    car.State(Names::Numbered(Names::TOYCAR_MOVE_FORMAT, 2), Drive(STATION_X[1], STATION_X[2]))
        .State(Names::CH_CAR_DRY, AtX(STATION_X[2]) + Wobble(0.5f, 5).Loop().On("toycar") + Show("shine"))
        .State(Names::CH_CAR_IDLE_3, AtX(STATION_X[2]) + Breathe(2, 0.02f).Loop().On("toycar"))
        .State(Names::DRY_COMPLETE, AtX(STATION_X[2]) + Show("shine") + Show("sparkles") +
                                        Hop(0.6f, 0.35f).Then(Breathe(2, 0.02f).Loop()).On("toycar"));
    // Off the lift and down to the floor, on to the dryers.
    car.State(Names::Numbered(Names::TOYCAR_MOVE_FORMAT, 3),
              Drive(STATION_X[2], STATION_X[3]) + Show("shine") +
                  Keys(Property::Y, {{0, 0}, {0.9f, 0}, {1.3f, -LIFT, Ease::InQuad}}));
    // Heights count from the carrier, which has no state that lowers it again: -0.7 is the floor
    // and -0.2 is half a unit above it. The drive before this keeps y at 0 for 0.9 s; by then the
    // car has gone about 2.25 units, past the deck's half length of 1.8, and so it drops clear of
    // the platform.
    car.State(Names::CH_CAR_FLOAT, AtX(STATION_X[3]) + Show("shine") +
                                       Keys(Property::Y, Ramp(0.8f, -LIFT, -LIFT + 0.5f)) +
                                       Bob(1.2f, 0.12f).Loop().On("toycar") + Sway(0.8f, 4).Loop().On("toycar"));
}

/// The car that drives through the wash, on the lift's carrier, which is its parent.
Ref<SceneObject> AddPlayableCar(Pack& pack, const Node& wash, ToycarWashGameManager& game) {
    // Stands at the wash's origin, so positions inside it are wash positions. Car and platform
    // both hang from it, and one Y curve raises the two together.
    const Node carrier = wash.Child("car_carrier").Hidden();
    // The state "ground" does nothing but give the animator somewhere to rest, so the lift stays
    // down until LIFT_UP is played.
    carrier.StartState("ground", Hold(0.1f)).State(Names::LIFT_UP, Keys(Property::Y, Ramp(1.6f, 0, LIFT)));
    const Node platform = carrier.Child("lift_platform");
    Place(platform, {STATION_X[2], 0, CAR_Z});
    platform.Child("deck").Model3D(Model::RoundedBox({3.6f, 0.24f, 2.3f}, Inks::YELLOW, "deck", 0.08f));
    // The deck is 0.24 thick, so its top ends at -0.01, just under the wheels, and does not
    // flicker against a surface at the same height.
    Place(platform.Find("deck"), {0, -0.13f, 0});
    platform.Child("column").Model3D(Model::RoundedBox({0.7f, 3, 0.7f}, 0x8a8f9c, "column", 0.1f));
    // Reaches from -3.2 to -0.2. Raised by LIFT, its foot is still at -2.5, well under the floor,
    // so the column never shows a lower end.
    Place(platform.Find("column"), {0, -1.7f, 0});

    const Node car = carrier.Child("playable_car");
    Place(car, {START_X, 0, CAR_Z});
    // Index 0 gives the car the red one's muddy look, whichever car is chosen in the room.
    AddCarModel(pack, car, 0, true);
    // The model's length lies along z. Model and shadow are turned, not the car node, so the car's
    // own axes stay in line with the wash and the foam, the glints and the X keys can be given
    // along the road.
    Place(car.Find("toycar"), {}, {0, 90, 0});
    Place(car.Find("shadow"), {}, {0, 90, 0});
    AddFoam(car);
    const Node shine = car.Child("shine").Hidden();
    for (int i = 0; i < 4; ++i) {
        const Node glint = shine.Child(Format("glint_{}", i))
                               .Model3D(Model::Extrusion("star", 0.35f, 0.06f, Inks::WHITE, "glint"), Inks::NONE);
        // Spaced 0.8 apart from -1.2 to 1.2, every second one 0.35 higher, and at z = -1.1, on the
        // side that the camera sees.
        Place(glint, {-1.2f + 0.8f * float(i), 1.3f + 0.35f * float(i % 2), -1.1f});
        glint.Idle(Twinkle(0.9f, 0.1f) + Spin(2.4f, 1), 0.25f * float(i));
    }
    Place(car.Child("sparkles").Hidden(), {0, 1.4f, -1.2f});
    car.Find("sparkles").Sparkles(2.4f);
    AddCarStates(car);
    game.playableCar = car;
    return carrier.Object();
}

// The car wash.

/// A booth's walls, roof, sign and door. They stand outside the station objects, so that they are seen before the
/// station's step and after it.
Node AddBooth(const Node& wash, int index) {
    const Station& station = STATIONS[index];
    const float x = STATION_X[index];
    const Node booth = wash.Child(Format("booth_{}", station.name));
    Place(booth, {x, 0, 0});
    // The third booth is higher because the car is lifted inside it.
    const float roof = index == 2 ? 3.7f : 3.3f;
    booth.Child("back").Model3D(Model::RoundedBox({6, roof, 0.3f}, Ink(station.ink).Lighter(0.55f), "wall", 0.1f));
    Place(booth.Find("back"), {0, roof / 2, 3.7f});
    booth.Child("roof").Model3D(Model::RoundedBox({6.6f, 0.5f, 4.6f}, station.ink, "roof", 0.2f));
    Place(booth.Find("roof"), {0, roof + 0.2f, 1.75f});
    for (const float side : {-1.0f, 1.0f})
        for (const float z : {-0.35f, 3.55f}) {
            const Node pillar = booth.Child("pillar").Model3D(
                Model::RoundedBox({0.4f, roof, 0.4f}, Ink(station.ink).Darker(0.1f), "pillar", 0.12f));
            // The node that Child returned is placed directly, since the four pillars share one
            // name and Find could not tell them apart.
            Place(pillar, {side * BOOTH_HALF, roof / 2, z});
        }
    // The sign on the front of the roof: what this booth does, in a picture. It hangs no lower than the roof's own
    // depth below it, clear of the car's roof and its foam.
    const Node sign = booth.Child("sign");
    Place(sign, {0, roof + 0.05f, -0.55f});
    sign.Child("plate").Model3D(Model::Cylinder(1.0f, 0.16f, Inks::WHITE, "plate").Turned({90, 0, 0}));
    sign.Child("picture").Picture(station.sign, 0.8f);
    // Half of the plate's thickness is 0.08, so 0.12 towards the camera keeps the picture in front
    // of it.
    Place(sign.Find("picture"), {0, 0, -0.12f});
    sign.Idle(Sway(3, 3), 0.7f * float(index));
    // The rail that the car rolls in on, with arrows that run while it does.
    const Node door = booth.Child("door");
    // On the side with the smaller x, where the car drives in.
    Place(door, {-BOOTH_HALF, 0, 0});
    const Node shutter = door.Child("shutter");
    Model slats;
    // Slats of 0.46 at steps of 0.48 leave gaps of 0.02. Six of them reach from 0.02 to 2.88 above
    // the floor.
    for (int slat = 0; slat < 6; ++slat)
        slats = slats.With(Model::RoundedBox({0.24f, 0.46f, 3.3f}, slat % 2 ? Inks::WHITE : Ink(station.ink),
                                             slat % 2 ? "slat_light" : "slat", 0.08f)
                               .At({0, 0.25f + 0.48f * float(slat), 1.75f}));
    shutter.Model3D(slats);
    // 3.1 in an ordinary booth and 3.5 in the polishing booth. Closing starts from this height, so
    // it fits only a shutter that has been opened; played on a closed one, it would jump up first.
    const float up = roof - 0.2f;
    door.State(Names::ENTRANCE_OPEN, Keys(Property::Y, Ramp(0.8f, 0, up)).On("shutter"))
        .State(Names::ENTRANCE_CLOSE, Keys(Property::Y, Ramp(0.8f, up, 0)).On("shutter"));
    return booth;
}

Node AddRail(const Node& station) {
    const Node rail = station.Child("rail");
    Place(rail, {0, 0.02f, CAR_Z});
    const Node arrows = rail.Child("arrows");
    for (int i = 0; i < 5; ++i)
        Place(arrows.Child(Format("arrow_{}", i))
                  .Model3D(Model::Extrusion("arrow", 0.6f, 0.04f, Inks::WHITE, "arrow").Turned({90, 0, 0}), Inks::NONE),
              {-2.2f + 1.1f * float(i), 0.03f, -1.25f});
    // The arrows stand 1.1 apart and move 1.1 in a cycle, so at the restart each is where its
    // neighbour was and the row seems to run on without end. Spacing and distance must change
    // together.
    rail.StartState("run", Keys(Property::X, {{0, 0}, {0.6f, 1.1f}}).On("arrows").Loop());
    return rail;
}

/// A console with a big lever that rises out of it and is pulled down.
Node AddLever(const Node& station, Ink ink) {
    // Returns the lever and not the console, because the lever carries the animator, the touch box
    // and the receiver that the stations need.
    const Node console = station.Child("console");
    Place(console, {2.15f, 0, 0.2f});
    console.Child("box").Model3D(Model::RoundedBox({0.8f, 0.9f, 0.7f}, ink, "console", 0.15f));
    Place(console.Find("box"), {0, 0.45f, 0});
    const Node lever = console.Child("lever");
    Place(lever, {0, 0.9f, 0});
    const Node arm = lever.Child("arm");
    arm.Child("stick").Model3D(Model::Capsule(0.16f, 1.0f, 0x8a8f9c, "stick"));
    Place(arm.Find("stick"), {0, 0.45f, 0});
    arm.Child("knob").Model3D(Model::Sphere(0.5f, Inks::RED, "knob"));
    Place(arm.Find("knob"), {0, 1.0f, 0});
    // The arm starts 0.9 down, inside the box, and rises in 1.2 s; after that the knob pulses to
    // draw the eye. The second state tips the arm by 55 degrees and shows the spark, which is
    // hidden until then.
    lever
        .StartState("ani_controller_up", Keys(Property::Y, {{0, -0.9f}, {1.2f, 0, Ease::OutBack}})
                                             .On("arm")
                                             .Then(Pulse(0.7f, 1.12f).Loop().On("arm/knob")))
        .State("ani_controller_on", Keys(Property::Angle, Ramp(0.45f, 0, -55)).On("arm") + Show("spark"));
    lever.Child("spark").Hidden().Sparkles(1.2f);
    // On the lever, not on the arm, so the area that takes the touch stays put while the arm rises
    // and tilts.
    AddBox(lever, {1.3f, 2.2f, 1.1f}, {0, 0.7f, 0});
    lever.Add<TouchReciever3D>();
    return lever;
}

void AddBubbleStation(const Node& station, ToycarWashGameManager& game) {
    const auto bubble = station.Add<ToycarWashBubbleStation>();
    bubble->_railAnimator = AddRail(station).Get<Animator>();
    const Node lever = AddLever(station, Ink(STATIONS[0].ink).Darker(0.15f));
    bubble->controller = lever.Get<Animator>();
    // The foam shower over the car, and the puff of foam that lands on it.
    const Node shower = station.Child("shower");
    Place(shower, {0, 3.0f, CAR_Z - 0.2f});
    shower.Child("pipe").Model3D(Model::Capsule(0.3f, 3.6f, 0xff5fa8, "pipe").Turned({0, 0, 90}));
    const Node falling = shower.Child("foam_shower");
    Place(falling, {0, -0.2f, -1.0f});
    falling.Falling({SoapBubble(), SoapBubble().Scaled(0.7f)}, {3.2f, 0.2f}, 0.5f).Hidden();
    // Keeps the foam falling for as long as the shower is shown, where the puff is left as its own
    // effect makes it.
    falling.Get<ParticleEmitter>()->loop = true;
    const Node puff = station.Child("foam_puff").Hidden();
    Place(puff, {0, 2.0f, 0.6f});
    puff.Puff(Inks::WHITE, 2.2f);
    bubble->paticles = {falling.Object(), puff.Object()};
    // A position in the wash's space, not the station's, so the booth's x is added. It lies close
    // to the lever, which stands 2.15 to the right of the booth's middle.
    bubble->tutoPos = Vec3{STATION_X[0] + 2.05f, 1.9f, -0.3f};
    // Must be the name of a state that AddHint makes; the same holds for the other three stations.
    bubble->tutoAnimName = "tuto_lever_then_rub";

    // The small brush comes out by the car's side; the child takes it and scrubs, and foam comes up where it goes.
    const Node brush = station.Child("small_brush").Hidden();
    Place(brush, {0.6f, 1.2f, 0.6f});
    AddBox(brush, {1.4f, 1.2f, 0.7f});
    // The brush cannot take a touch until this box is switched on. The bristles have a separate
    // trigger that this does not affect.
    brush.Get<BoxCollider3D>()->SetEnabled(false);
    brush.Add<TouchReciever3D>();
    const Node model = brush.Child("model");
    model.Model3D(Model::RoundedBox({0.9f, 0.45f, 0.5f}, 0xffd23f, "block", 0.15f)
                      .With(Model::RoundedBox({0.95f, 0.14f, 0.55f}, 0x6fcf5b, "scrub", 0.05f).At({0, -0.26f, 0}))
                      .With(Model::Capsule(0.18f, 0.9f, 0x4f8ff7, "handle").Turned({0, 0, 70}).At({0.3f, 0.45f, 0})));
    Place(model, {}, {0, 0, -15});
    brush.Child("sparkles").Sparkles(1);
    const Node bristles = brush.Child("bristles").Tag("brush").Layer(2);
    // Reaches from 0.3 in front of the brush to 2.7 behind it. With the brush at z = 0.6 that
    // covers 0.3 to 3.3, and the foam spots lie between 1.0 and 2.35, so moving the brush across
    // and up is enough to reach the near side as well as the roof.
    AddBox(bristles, {0.9f, 0.9f, 3.0f}, {0, 0, 1.2f}, true);
    brush.StartState(Names::TOYCAR_BRUSH_IDLE, Bob(1.2f, 0.05f).Loop().On("model"))
        .State(Names::TOYCAR_BRUSH_WIPE, Wobble(0.35f, 14).Loop().On("model"))
        .State(Names::BRUSH_OUT, (Scale3(Ramp(1, 1, 0), "model") + Spin(1, 1).On("model")).Loop());
    brush.Add<ToycarWashBrush>()->paticle = brush;
}

void AddRinseStation(const Node& station) {
    // This booth needs no more than the general station; the work of the swipe is in
    // ToycarWashWaterBar below.
    const auto rinse = station.Add<ToycarWashStation>();
    rinse->_railAnimator = AddRail(station).Get<Animator>();
    rinse->tutoPos = ToycarWashWaterBar::START + Vec3{0, 0.4f, -1.3f};
    rinse->tutoAnimName = "tuto_swipe";

    // The water bar stands in the world, over the band where it is swiped.
    const Node bar = station.Child("water_bar");
    // SetPosition is in world space, where Place would count from the station. START is shared
    // with the hint's position above, so the hand appears at the bar.
    bar->SetPosition(ToycarWashWaterBar::START);
    // A tall pipe with a shower head on top, and the water that pours from it down the car's side.
    bar.Child("pipe").Model3D(
        Model::Capsule(0.36f, 2.9f, 0x2f7fd6, "pipe")
            .At({0, 0.75f, 0})
            .With(Model::Cylinder(0.9f, 0.22f, 0x8a8f9c, "head").At({0, 2.1f, 0.15f}))
            .With(Model::Sphere(0.5f, Inks::YELLOW, "grip").At({0, 0.5f, -0.25f}))
            .With(Model::RoundedBox({0.7f, 0.2f, 0.7f}, 0x8a8f9c, "foot", 0.06f).At({0, -0.7f, 0})));
    const Node streams = bar.Child("streams");
    for (int i = 0; i < 4; ++i) {
        const Node stream =
            streams.Child(Format("stream_{}", i)).Model3D(Model::Capsule(0.12f, 1.2f, WATER, "water"), Ink(0x3f9fe0));
        // Four streams 0.28 apart, centred on the bar, with every second one a little deeper so
        // that they do not lie in one flat row.
        Place(stream, {-0.42f + 0.28f * float(i), 1.35f, 0.3f + 0.04f * float(i % 2)});
        stream.Idle(Bob(0.25f, 0.06f), 0.07f * float(i));
    }
    const Node drops = bar.Child("drops");
    Place(drops, {0, 0.9f, 0.3f});
    drops.Splash(WATER, 0.55f);
    drops.Get<ParticleEmitter>()->loop = true;
    const Node jets = bar.Child("jets").Tag("water").Layer(2);
    // Starts at the bar and reaches 2.8 away from the camera, through the car's depth, so foam on
    // the far part of the roof is washed off too. The solid box after it belongs to the finger and
    // stays close around the pipe.
    AddBox(jets, {0.8f, 2.8f, 2.8f}, {0, 0.7f, 1.4f}, true);
    AddBox(bar, {1.3f, 3.0f, 0.9f}, {0, 0.65f, 0});
    bar.Add<TouchReciever3D>();
    // Behind the bar, what a swipe's ray meets when it misses the bar.
    const Node pad = station.Child("swipe_pad");
    // World x of -2.5 is the second booth's STATION_X; if the booths move, this and the sparkles
    // below must follow. The pad is far wider than the bar, so a fast finger that leaves the bar
    // still meets something.
    pad->SetPosition({-2.5f, 1.5f, 0.95f});
    AddBox(pad, {12, 7, 0.05f});
    const Node clear = station.Child("rinse_clear").Hidden();
    clear->SetPosition({-2.5f, 1.6f, 0.6f});
    clear.Sparkles(3);
    bar.Add<ToycarWashWaterBar>()->clear = clear;
}

void AddPolishStation(const Node& station, const Ref<SceneObject>& carrier) {
    const auto polish = station.Add<ToycarWashPolishStation>();
    polish->_railAnimator = AddRail(station).Get<Animator>();
    // The animator with the state LIFT_UP, which raises the car and the platform under it. The
    // carrier must therefore exist before this station is filled.
    polish->_liftAnimator = carrier->Get<Animator>();
    const Node gear = station.Child("gear");
    Place(gear, {-2.2f, 0.8f, 0.4f});
    gear.Model3D(Model::Extrusion("star", 0.9f, 0.2f, 0x8a8f9c, "gear")
                     .With(Model::Cylinder(0.35f, 0.26f, Inks::YELLOW, "axle").Turned({90, 0, 0})));
    gear.StartState("turn", Spin(2, 1).Loop());
    polish->_wheelAnimator = gear.Get<Animator>();
    polish->tutoPos = {STATION_X[2] + 1.9f, 1.6f + LIFT, -1.0f};
    polish->tutoAnimName = "tuto_rub";

    // The big brush hangs at the front of the lifted car; rubbing on it sends it scrubbing along the car.
    const Node tool = station.Child("big_brush");
    // The tool stands in the station and does not ride on the carrier, so LIFT is added to meet
    // the car at its raised height.
    Place(tool, {2.0f, 1.2f + LIFT, 0.45f});
    AddBox(tool, {1.6f, 2.6f, 1.2f});
    // Off at first, as with the small brush; the tool takes no rubbing until it is switched on.
    tool.Get<BoxCollider3D>()->SetEnabled(false);
    tool.Add<TouchReciever3D>();
    const Node head = tool.Child("head");
    Model roller = Model::Cylinder(0.22f, 2.6f, 0x8a8f9c, "axle");
    // Seven rings at steps of 0.33 from -1.0 to 0.98 cover most of the 2.6 axle, in two colours by
    // turns.
    for (int ring = 0; ring < 7; ++ring)
        roller = roller.With(Model::Cylinder(1.05f, 0.26f, ring % 2 ? 0x4fb7f5 : 0xff8fc8, "bristles")
                                 .At({0, -1.0f + 0.33f * float(ring), 0}));
    head.Child("roller").Model3D(roller);
    const Node mount = tool.Child("mount");
    mount.Model3D(Model::RoundedBox({0.5f, 0.9f, 0.5f}, 0x8a8f9c, "mount", 0.1f));
    Place(mount, {0, 1.6f, 0});
    const Node water = tool.Child("water").Hidden();
    Place(water, {-0.4f, 1.3f, -0.2f});
    water.Spray(225, WATER, 1.4f);
    const Node clear = tool.Child("clear").Hidden();
    clear.Sparkles(2);
    // Both states move "head" alone. While wiping it runs 1.6 along the car and back in 1.2 s, and
    // the touch box on the tool stays where the finger is rubbing.
    tool.StartState(Names::BIG_BRUSH_IDLE, Sway(1.6f, 3).Loop().On("head"))
        .State(
            Names::BIG_BRUSH_WIPE,
            (Keys(Property::X, {{0, 0}, {0.6f, -1.6f, Ease::InOutQuad}, {1.2f, 0, Ease::InOutQuad}}) + Wobble(0.3f, 8))
                .Loop()
                .On("head"));
    const auto brush = tool.Add<ToycarWashBigBrush>();
    brush->water = water;
    brush->clear = clear;
}

void AddDryStation(const Node& station) {
    const auto dry = station.Add<ToycarWashDryStation>();
    dry->_railAnimator = AddRail(station).Get<Animator>();
    const Node lever = AddLever(station, Ink(STATIONS[3].ink).Darker(0.2f));
    dry->controller = lever.Get<Animator>();
    // The sign places the dryer and mirrors its fan's spin, its gusts' tilt and their path, so one
    // body serves for left and right.
    for (const float side : {-1.0f, 1.0f}) {
        const Node dryer = station.Child(side < 0 ? "dryer_left" : "dryer_right");
        Place(dryer, {side * 1.4f, 2.35f, 3.35f});
        dryer.Child("ring").Model3D(Model::Torus(1.5f, 0.2f, 0xff9f3f, "ring").Turned({90, 0, 0}));
        Model blades;
        for (int blade = 0; blade < 4; ++blade)
            blades = blades.With(Model::RoundedBox({0.26f, 0.6f, 0.06f}, Inks::WHITE, "blades", 0.08f)
                                     .At({0, 0.32f, 0})
                                     .Turned({0, 0, 90.0f * float(blade)}));
        dryer.Child("blades").Model3D(blades.With(Model::Sphere(0.26f, Inks::RED, "hub")));
        // Gusts of warm air that stream from the fan down onto the car once the dryers blow.
        const Node gusts = dryer.Child("gusts").Hidden();
        // The gusts stay hidden until the state has run for 0.05 s; the fan turns from its start.
        Motion blow = Spin(0.5f, side).Loop().On("blades") + Hold(0.05f).Then(Show("gusts"));
        for (int gust = 0; gust < 3; ++gust) {
            const std::string name = Format("gust_{}", gust);
            gusts.Child(name).Model3D(Model::Capsule(0.2f, 0.95f, 0xc9ecff, "gust").Turned({0, 0, side * 40}),
                                      Ink(0x5fb3e8));
            // The minus in front of side sends a gust towards the other dryer, and so over the
            // car: on the left, gust 0 goes from x = -0.2 to 0.6 while it falls 1.4.
            const Vec2 from{side * (0.2f - 0.3f * float(gust)), -0.2f}, to{-side * (0.6f + 0.3f * float(gust)), -1.6f};
            // The hold of 0.55 s and the fade of 0.35 s add up to the slide's 0.9 s, so a gust is
            // gone just as it starts over. Delays of 0.3 s spread the three evenly over that time.
            blow = blow + (Slide(0.9f, from, to) + Hold(0.55f).Then(FadeOut(0.35f)))
                              .Loop()
                              .Delay(0.3f * float(gust))
                              .On("gusts/" + name);
        }
        Place(gusts, {0, 0, -0.9f});
        dryer.StartState("blow", blow);
        // Collected so that the station can reach both fans; the left one comes first.
        dry->ainms.Add(dryer.Get<Animator>());
    }
    const Node wind = station.Child("wind").Hidden();
    Place(wind, {0, 2.2f, 1.2f});
    wind.Smoke(Inks::WHITE, 1.3f);
    const Node shine = station.Child("warm_sparkles").Hidden();
    Place(shine, {0, 1.6f, 0.8f});
    shine.Glitter({3.4f, 1.6f}, 1);
    dry->paticles = {wind.Object(), shine.Object()};
    dry->tutoPos = Vec3{STATION_X[3] + 2.05f, 1.9f, -0.3f};
    dry->tutoAnimName = "tuto_tap";
}

void AddWash(Pack& pack, const Node& root, ToycarWashGameManager& game) {
    const Node wash = root.Child("car_wash").Hidden();
    // Built hidden and handed to the manager, so the toy room is what shows at the start.
    game._carWashStation = wash;
    const Node camera = wash.Child("wash_camera")
                            .PerspectiveCamera(VIEW_FROM + Vec3{ENTRANCE_VIEW, 0, 0},
                                               VIEW_AT + Vec3{ENTRANCE_VIEW, 0, 0}, 38, 0x9fdcff);
    camera.With<CameraKeepsWidth>([](CameraKeepsWidth& keep) {
        // Half of the width and height that should stay in view on screens of different shapes.
        keep.halfWidth = 3.9f;
        keep.halfHeight = 2.9f;
    });
    // The camera stands at the entrance view, which its keys count from.
    const auto view = [](float from, float to) {
        return Keys(Property::X, Ramp(DRIVE, from - ENTRANCE_VIEW, to - ENTRANCE_VIEW));
    };
    // CAM_WASH_MOVE, the state without a number, holds x at the third booth and rises by LIFT in
    // 1.6 s, just as the carrier does, so the car keeps its place in the picture. The last move
    // brings the height back to 0 on the way to the dryers.
    camera.State(Names::Numbered(Names::CAM_WASH_MOVE_FORMAT, 0), view(ENTRANCE_VIEW, STATION_X[0]))
        .State(Names::Numbered(Names::CAM_WASH_MOVE_FORMAT, 1), view(STATION_X[0], STATION_X[1]))
        .State(Names::Numbered(Names::CAM_WASH_MOVE_FORMAT, 2), view(STATION_X[1], STATION_X[2]))
        .State(Names::CAM_WASH_MOVE,
               Keys(Property::X, Still(STATION_X[2] - ENTRANCE_VIEW)) + Keys(Property::Y, Ramp(1.6f, 0, LIFT)))
        .State(Names::Numbered(Names::CAM_WASH_MOVE_FORMAT, 3),
               view(STATION_X[2], STATION_X[3]) + Keys(Property::Y, Ramp(DRIVE, LIFT, 0)));

    // The floor of the whole wash, and its rail.
    wash.Child("floor").Model3D(Model::RoundedBox({52, 0.4f, 14}, 0xcfd8e6, "floor", 0.1f), Inks::NONE);
    // The slab is 0.4 thick, so its top lies at y = 0, the height that cars and booths stand on.
    // The road's top comes 0.025 above it and is seen over the floor.
    Place(wash.Find("floor"), {-2, -0.2f, 3});
    wash.Child("road").Model3D(Model::RoundedBox({52, 0.05f, 2.4f}, 0x9aa6ba, "road", 0.02f), Inks::NONE);
    Place(wash.Find("road"), {-2, 0.0f, CAR_Z});
    wash.Child("wall").Model3D(Model::RoundedBox({60, 2.2f, 0.3f}, 0xfff4dc, "wall", 0.1f), Inks::NONE);
    Place(wash.Find("wall"), {-2, 1.1f, 7.5f});
    List<Node> booths;
    for (int index = 0; index < 4; ++index)
        booths.Add(AddBooth(wash, index));

    // Made before the stations, because the polishing station needs the carrier's animator.
    const Ref<SceneObject> carrier = AddPlayableCar(pack, wash, game);
    const Node stations = wash.Child("stations");
    game.washStationParent = stations;
    // An empty first child, so the four stations follow it as children 1 to 4.
    stations.Child("entrance");
    List<Node> made;
    // The stations are put in place before anything is added to them. The rinse station's parts
    // are set in world space and would be carried off if their station were moved afterwards.
    for (int index = 0; index < 4; ++index) {
        const Node station = stations.Child(Format("station_{}", STATIONS[index].name)).Hidden();
        Place(station, {STATION_X[index], 0, 0});
        made.Add(station);
    }
    AddBubbleStation(made[0], game);
    AddRinseStation(made[1]);
    AddPolishStation(made[2], carrier);
    AddDryStation(made[3]);
    for (int index = 0; index < 4; ++index) {
        // Asks for the general station type, which has to find the special stations of the other
        // three booths as well. It joins each station to the door of the booth with the same
        // index.
        const auto station = made[index].Get<ToycarWashStation>();
        station->_entranceAnimator = booths[index].Find("door").Get<Animator>();
    }
}

// The toy room.

void AddRoom(const Node& room) {
    room.Child("floor").Model3D(Model::RoundedBox({34, 0.3f, 26}, 0xe8b07a, "floor", 0.1f), Inks::NONE);
    // Neither home nor the room is moved, so HOME_X is added to positions one by one here, in
    // AddChoice and for the room's camera.
    Place(room.Find("floor"), {HOME_X, -0.15f, 4});
    room.Child("back_wall").Model3D(Model::RoundedBox({34, 12, 0.4f}, 0xbfe3ff, "wall", 0.1f), Inks::NONE);
    Place(room.Find("back_wall"), {HOME_X, 6, 13});
    for (const float side : {-1.0f, 1.0f}) {
        const Node wall =
            room.Child("side_wall").Model3D(Model::RoundedBox({0.4f, 12, 26}, 0xffd9c2, "wall", 0.1f), Inks::NONE);
        Place(wall, {HOME_X + side * 15, 6, 4});
    }
    room.Child("rug").Model3D(Model::Cylinder(11, 0.06f, 0x7fc8a9, "rug").Scaled({1, 1, 0.62f}), Inks::NONE);
    Place(room.Find("rug"), {HOME_X, 0.03f, 3});
    room.Child("rug_ring").Model3D(Model::Torus(9.4f, 0.1f, Inks::CREAM, "ring").Scaled({1, 1, 0.62f}), Inks::NONE);
    // The rug's top is at 0.06, so the ring's middle lies just above it and the upper part of the
    // ring shows.
    Place(room.Find("rug_ring"), {HOME_X, 0.07f, 3});
    // A shelf of toys on the back wall, a window, blocks and a ball on the floor.
    // Its outline as wide as the blocks' on it: the kit's share of its length would be half as thick as the board.
    room.Child("shelf").Model3D(Model::RoundedBox({8, 0.25f, 1}, 0xc98a52, "shelf", 0.06f), Node::MODEL_OUTLINE,
                                0.015f * 0.8f / 8);
    Place(room.Find("shelf"), {HOME_X - 5, 3.2f, 12.4f});
    // The shelf's top is at 3.325 and the blocks' undersides at 3.35, so they rest on it without
    // sinking in.
    for (int block = 0; block < 4; ++block)
        Place(room.Child("shelf_block")
                  .Model3D(Model::RoundedBox({0.8f, 0.8f, 0.8f}, Inks::Rainbow(block * 2), "block", 0.12f)),
              {HOME_X - 7.5f + 1.4f * float(block), 3.75f, 12.3f}, {0, 15.0f * float(block), 0});
    room.Child("window").Model3D(
        Model::RoundedBox({4, 3, 0.2f}, 0xe8f7ff, "glass", 0.2f)
            .With(Model::RoundedBox({4.4f, 0.25f, 0.3f}, Inks::WHITE, "frame").At({0, 0, -0.05f}))
            .With(Model::RoundedBox({0.25f, 3.4f, 0.3f}, Inks::WHITE, "frame").At({0, 0, -0.05f})));
    Place(room.Find("window"), {HOME_X + 5, 5, 12.75f});
    room.Child("sun").Picture(Scenery::Sun(), 1.6f);
    Place(room.Find("sun"), {HOME_X + 5.9f, 5.7f, 12.6f});
    for (int block = 0; block < 3; ++block)
        Place(room.Child("floor_block")
                  .Model3D(Model::RoundedBox({0.9f, 0.9f, 0.9f}, Inks::Rainbow(block * 3 + 1), "block", 0.14f)),
              {HOME_X - 8.5f + 1.1f * float(block), 0.45f + (block == 2 ? 0.9f : 0), 8.5f - (block == 2 ? 0.55f : 0)},
              {0, 20.0f * float(block), 0});
    room.Child("ball").Model3D(Model::Sphere(1.3f, 0xff8fc8, "ball")
                                   .With(Model::Torus(1.32f, 0.08f, Inks::WHITE, "stripe").Turned({70, 0, 0})));
    Place(room.Find("ball"), {HOME_X + 8.4f, 0.65f, 1.2f});
}

/// The cars to choose, each hopping when its turn comes or when it is picked.
void AddChoice(Pack& pack, const Node& home) {
    const Node cars = home.Child("cars");
    // One spot for each entry of CARS, front and back by turns so that the cars do not hide each
    // other.
    const Vec3 at[] = {{-3.7f, 0, 5.2f}, {-1.9f, 0, 1.2f}, {0, 0, 5.2f}, {1.9f, 0, 1.2f}, {3.7f, 0, 5.2f}};
    constexpr float SCALE = 0.78f;
    for (int index = 0; index < CAR_COUNT; ++index) {
        const Node car = cars.Child(Format("toycar_{}", CARS[index].said));
        // The model's front is +z, so 180 turns it to the camera. The 28 degrees go one way for
        // even cars, giving 208, and the other way for odd ones, giving 152.
        Place(car, at[index] + Vec3{HOME_X, 0, 0}, {0, 180 + (index % 2 ? -28.0f : 28.0f), 0});
        const Node model = car.Child("model");
        // Scaling the model alone leaves the car node at full size, so its touch box is multiplied
        // by SCALE by hand. The hops inside the model are divided by it instead: 0.7 / 0.78 is
        // about 0.9 model units, which is 0.7 in the room.
        Place(model, {}, {}, SCALE);
        AddCarModel(pack, model, index, true);
        // About 1.6 wide, 1.9 high and 2.7 long, turned with the car. Its middle is raised so that
        // the box begins near the floor.
        AddBox(car, Vec3{2.1f, 2.4f, 3.4f} * SCALE, {0, 1.1f * SCALE, 0});
        car.Add<TouchReciever3D>();
        // A car hops off the rug and its shadow stays on it; the heights are in the model's smaller units.
        car.StartState("idle", Breathe(2.2f + 0.2f * float(index), 0.02f).Loop().On("model"))
            .Reaction(Names::JUMP0, Hop(0.6f, 0.7f / SCALE).On("model/toycar"));
        // The second, higher hop exists on the two odd cars, blue and green, and not on the
        // others.
        if (index % 2)
            car.Reaction(Names::JUMP1, (Hop(0.7f, 0.9f / SCALE) + Wobble(0.7f, 10)).On("model/toycar"));
    }
    cars.Child("opening").Plays(Say("These toy cars are so muddy! Which one shall we wash?"));
}

void AddEnding(Pack& pack, const Node& home, ToycarWashGameManager& game) {
    const Node stage = home.Child("ending").Hidden();
    const Node podium =
        stage.Child("podium").Model3D(Model::Cylinder(4.6f, 0.3f, Inks::GOLD, "podium")
                                          .With(Model::Torus(4.6f, 0.12f, Inks::WHITE, "rim").At({0, 0.15f, 0})));
    Place(podium, ENDING_CAR + Vec3{0, 0.15f, 0});
    const Node car = stage.Child("ending_car");
    // The podium is 0.3 high with its middle at 0.15, so the car stands on its top at 0.3.
    Place(car, ENDING_CAR + Vec3{0, 0.3f, 0}, {0, 155, 0});
    AddCarModel(pack, car, 0, false);
    // After 1.7 s come three rounds of a 0.55 s hop and a 0.7 s rest, and from 5.45 s on the car
    // breathes and sways without end. The ending camera shows itself after 1.5 s, so if both start
    // together the hops begin just after the picture appears.
    car.StartState("cheer", Hold(1.7f)
                                .Then((Hop(0.55f, 0.6f).Then(Hold(0.7f))).Repeat(3))
                                .Then((Breathe(2, 0.03f) + Sway(2.4f, 4)).Loop())
                                .On("toycar"));
    game.endingCar = car;
    for (int index = 0; index < 4; ++index) {
        // The balloons go left and right by turns, and index / 2 drops the remainder: 0 and 1 hang
        // 2.4 from the car, 2 and 3 hang 3.0 out and half a unit higher.
        const float side = index % 2 ? 1.0f : -1.0f;
        const Node balloon =
            stage.Child(Format("balloon_{}", index))
                .Model3D(Model::Sphere(0.8f, Inks::Rainbow(index * 2 + 1), "balloon")
                             .Scaled({1, 1.2f, 1})
                             .With(Model::Cylinder(0.03f, 1.6f, Inks::WHITE, "string").At({0, -1.3f, 0})));
        Place(balloon,
              ENDING_CAR + Vec3{side * (2.4f + 0.6f * float(index / 2)), 2.3f + 0.5f * float(index / 2), 0.6f});
        balloon.Idle(Bob(2 + 0.3f * float(index), 0.12f) + Sway(2.6f, 4), 0.4f * float(index));
    }
    const Node confetti = stage.Child("confetti");
    Place(confetti, ENDING_CAR + Vec3{0, 3.6f, -1.2f});
    confetti.ConfettiRain({7, 0.5f}, 0.8f);
    const Node sparkles = stage.Child("sparkles");
    Place(sparkles, ENDING_CAR + Vec3{0, 1.3f, -1.6f});
    sparkles.Glitter({3.6f, 1.8f}, 1);
}

/// The ending camera: still until the game wakes it, then it shows itself once the room is back and comes closer.
void AddEndingCamera(const Node& root, ToycarWashGameManager& game) {
    const Node rig = root.Child("ending_camera");
    rig->SetPosition(ENDING_EYE);
    const Node lens = rig.Child("lens").Hidden();
    lens.PerspectiveCamera(ENDING_EYE, ENDING_EYE + Vec3{0, 0.25f, 5}, 47.5f, 0xbfe3ff).Tag("Untagged");
    // The rig already stands at the eye point. Setting up the camera gave the lens a position too,
    // so it is put back to zero and its Z keys count from the rig.
    lens->SetLocalPosition({});
    // Draws after cameras of lower depth, so its picture covers theirs once the lens is shown.
    lens.Get<Camera>()->depth = 5;
    lens.With<CameraKeepsWidth>([](CameraKeepsWidth& keep) {
        keep.halfWidth = 3.4f;
        keep.halfHeight = 2.2f;
    });
    // The rig carries the animator and the lens is what gets shown, so the waiting can run while
    // the lens is still hidden. The approach moves 0.9 closer in 6 s.
    rig.StartState("wait", Hold(1.5f))
        .Transition("wait", "closer")
        .State("closer", Show("lens") + Keys(Property::Z, Ramp(6, 0, 0.9f)).On("lens"));
    const auto animator = rig.Get<Animator>();
    // With the animator off, the 1.5 s of waiting do not start to count until the game switches it
    // on.
    animator->SetEnabled(false);
    game.endCam = animator;
}

void AddHint(const Node& root, ToycarWashGameManager& game) {
    const Node hint = root.Child("hint").Hidden();
    hint.Child("hand").Picture(PointingHand(), 1.0f);
    const Motion tap = (Scale(0.25f, 1, 0.82f).Then(Scale(0.25f, 0.82f, 1)).Then(Hold(0.35f))).On("hand");
    // From the lever, where the bubble station puts the hint, to the left and down onto the car's
    // side.
    const Vec2 toCar{-2.2f, -0.6f};
    Motion rub = Slide(0.8f, {}, toCar).On("hand");
    // The strokes swap direction, each starting where the last one ended: from -0.7 to 0.7 around
    // the car's side, then back again.
    for (int i = 0; i < 4; ++i)
        rub = rub.Then(
            Slide(0.3f, toCar + Vec2(i % 2 ? 0.7f : -0.7f, 0), toCar + Vec2(i % 2 ? -0.7f : 0.7f, 0)).On("hand"));
    // Ends at the point where it began, so the loop goes on without a jump of the hand.
    Motion swipe = Slide(0.7f, {}, {-2.6f, 0})
                       .Then(Slide(0.7f, {-2.6f, 0}, {0.4f, 0}))
                       .Then(Slide(0.3f, {0.4f, 0}, {}))
                       .On("hand");
    Motion scrub;
    for (int i = 0; i < 4; ++i)
        scrub = scrub.Then(Slide(0.25f, {i % 2 ? 0.4f : -0.4f, -0.2f}, {i % 2 ? -0.4f : 0.4f, 0.2f}).On("hand"));
    // The names here are what the stations put into tutoAnimName; renaming one means changing it
    // in both places.
    hint.StartState("tuto_tap", tap.Repeat(2).Loop())
        .State("tuto_lever_then_rub", tap.Repeat(2).Then(rub).Then(Hold(0.4f)).Loop())
        .State("tuto_swipe", swipe.Then(Hold(0.3f)).Loop())
        .State("tuto_rub", scrub.Then(Hold(0.2f)).Loop());
    // The object, its transform and its animator are three ways to the same node: to show it, to
    // move it to a station's tutoPos and to choose its gesture.
    game.tutoObj = hint;
    game.tutoTran = hint;
    game.tutoAnim = hint.Get<Animator>();
}

/// A screen of bubbles that covers the change between the toy room and the car wash.
void AddTransition(const Node& root, ToycarWashGameManager& game) {
    const Node canvas = root.Child("transition").OverlayCanvas(90).Hidden();
    canvas.Child("wash").Stretch().Wash(0xbfe8ff);
    // One picture of the largest bubble, shown at each bubble's size: a picture for each size held sixteen of them
    // on the device at once.
    constexpr float LARGEST = 556;
    const Ref<Sprite> picture = root.GetPack().UiSprite(SoapBubble(), LARGEST, "soap_bubble");
    for (int i = 0; i < 16; ++i) {
        // Steps of 147 with a shift of 40 to either side by turns spread the bubbles from -1140 to
        // 1145, so they overlap across the screen's width.
        const float x = -1100 + 147 * float(i) + (i % 2 ? 40 : -40);
        const float y = -520 + float(i * 263 % 1040);
        // From 300 upwards; the largest remainder over the sixteen bubbles is 256, at i = 8, which
        // gives the 556 of LARGEST. If this formula or the count changes, LARGEST must follow, or
        // the biggest bubble is stretched beyond its picture.
        const float size = 300 + float(i * 97 % 260);
        const Node bubble = canvas.Child(Format("bubble_{}", i)).Picture(picture).Size(size, size);
        // Lets touches pass the bubbles.
        bubble.At(x, y).Untouchable();
        bubble.Idle(Bob(1.6f + 0.1f * float(i % 5), 20), 0.13f * float(i));
    }
    // The screen is fully covered from 0.4 s to 3.7 s, so a change of place has to happen between
    // those times to stay unseen. The whole state takes 4.4 s.
    canvas.StartState("cover", FadeIn(0.4f).Then(Hold(3.3f)).Then(FadeOut(0.7f)));
    game._transitionObject = canvas;
}

}

RECIPE("lb_toycar_wash") {
    const Node root = pack.Controller();
    root.Add<TouchEventSystem3D>();
    // Made before the rest of the scene, since the builders fill its fields as they go.
    const Ref<ToycarWashGameManager> game = root.Add<ToycarWashGameManager>();

    const Node home = root.Child("home");
    game->_home = home;
    AddChoice(pack, home);
    AddEnding(pack, home, *game);
    const Node room = home.Child("room");
    AddRoom(room);
    const Node roomCamera =
        home.Child("room_camera").PerspectiveCamera({HOME_X, 3.6f, -7}, {HOME_X, 0.9f, 3}, 40, 0xbfe3ff);
    roomCamera.With<CameraKeepsWidth>([](CameraKeepsWidth& keep) {
        keep.halfWidth = 5.2f;
        keep.halfHeight = 3.6f;
    });
    // Taken from the room camera, which must have been made by now.
    game->_skyboxMaterial = roomCamera.Get<Skybox>()->material;
    AddWash(pack, root, *game);
    AddEndingCamera(root, *game);
    root.Child("key_light").KeyLight();
    AddHint(root, *game);
    AddTransition(root, *game);

    const auto data = pack.Asset<ToycarWashGameData>("toycar_wash_1");
    SoundList voices;
    // Numbered in the order of CARS, so the chosen car's index also finds the sentence that names
    // its colour.
    for (int index = 0; index < CAR_COUNT; ++index)
        voices.push_back({Names::Numbered(Names::ENDING_VOICE, index),
                          Say(Format("Hooray! The {} car is all clean and shiny!", CARS[index].said), Voice::Child)});
    // Where an effect is followed by speech, the two are one sound: playing UP also tells the
    // child to pull the lever, and IRONDOOR to rub the big brush.
    SoundList effects = {
        {Names::SELECT, Sound(Effect::Chime).Then(Say("Let's go to the car wash!"))},
        {Names::LEVER, Effect::Clang},
        {Names::COVER, Sound(Effect::Splash).With(Sound(Effect::Bubble), 0.3f)},
        {Names::RUB, Sound(Effect::Scrub).Lasting(0.9f).Louder(-4)},
        {Names::SWIPE, Sound(Effect::Whoosh).Louder(-3)},
        {Names::IRONDOOR, Sound(Effect::Clang).Then(Say("Rub the big brush!"))},
        {Names::ENDING, Sound(Effect::Sparkle).Then(Say("Wow, so shiny!"))},
        {Names::TRANSITION1, Sound(Effect::Motor).Lasting(2.2f).Louder(-4)},
        {Names::CLOSE_DOOR, Sound(Effect::Shutter).Pitched(-2)},
        {Names::GOING_UP, Effect::Rise},
        {Names::WASHTAND, Sound(Effect::Spray).Lasting(1).Louder(-4)},
        {Names::START_VOICE, Say("Let's wash a toy car!")},
        {Names::BOING1, Effect::Boing},
        {Names::UP, Sound(Effect::Rise).Then(Say("Pull the lever!"))},
        {Names::DOWN, Effect::Thud},
        {Names::BRUSH, Sound(Effect::Pop).Then(Say("Scrub the car with the brush!"))},
        {Names::BUBBLE, Sound(Effect::Bubble).Louder(-3)},
        {Names::WATER, Effect::Splash},
        {Names::BBODEUDEUK, Effect::Squeak},
        {Names::DRY, Sound(Effect::Wind).Lasting(3)},
        {Names::OPEN_DOOR, Effect::Shutter},
        {Names::BUBBLE_TRANSITION, Sound(Effect::Magic).With(Sound(Effect::Bubbles).Lasting(1.5f), 0.2f)},
        {Names::YAY, Effect::Cheer},
    };
    // The voices join the effects before the sounds are handed over; added later, they would be
    // missing from m_soundData.
    effects.insert(effects.end(), voices.begin(), voices.end());
    data->m_soundData = pack.Sounds({{Names::BGM, Sound(Tune::Fair).Louder(-3)}}, effects);
    data->m_locSoundData = pack.Voices({{"start", "Let's wash a toy car!"}});
    // Body and star materials are added in step, so one car index serves for both lists.
    for (int index = 0; index < CAR_COUNT; ++index) {
        data->CleanMaterials.Add(ModelSurface(Format("clean_body_{}", index), CARS[index].body));
        data->CleanPinMaterials.Add(ModelSurface(Format("clean_stars_{}", index), CARS[index].pin));
    }
    // Added after the loop, so the glass that the cars share sits behind the bodies at index
    // CAR_COUNT, which is 5. Adding it earlier would shift the body colours.
    data->CleanMaterials.Add(ModelSurface("clean_glass", GLASS));
}

}
