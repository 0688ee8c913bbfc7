/*
 * Builds two rescue stories, one with a fire truck and one with a helicopter, out of hidden scene
 * templates. Small functions draw the art, larger ones assemble a scene or a playable stage and
 * hand its nodes to that stage's manager, and the two recipes put the results into a data asset's
 * opening and game lists. Both stories share the intro, the dress-up stage and the walk to the
 * vehicle. Many lists run in parallel, so the order in which parts, items, friends and hills are
 * added matters, and animations reach their nodes by name, so those names must stay in step.
 */
#include "content/kit/art/vehicle_pictures.h"
#include "content/kit/kit.h"
#include "framework/props/camera_props.h"
#include "games/rescue/fire_rescue/rescue_stages.h"

namespace Quorbel::Kit {
namespace {

using namespace Rescue;
using Dev::GameFireTruck;
using TruckNames = FireTruckRescueSoundNames;
using HeliNames = FireHeliRescueSoundNames;

constexpr Ink COAT = 0xd8352a, COAT_DARK = 0x9e2219, BAND = 0xffe14d, FUR = 0xe9c48f, FUR_DARK = 0xc99d62;
constexpr Ink SHIRT = 0x3f8fe0, GLOVE = 0xf2b134, BOOT = 0x3a3550, WATER = 0x5cc8ff;

const Figure TOLLO = Figure(Who::Dog);

// Tollo, drawn in parts so that each garment lies exactly on him. His middle is the node; he stands 6.2 high.

struct Part {
    const char* name;
    Art art;
    Vec2 at;
    // Layer within the figure, higher in front. From back to front: body 1, shirt 2, trousers 3,
    // suspenders and boots 4, coat and sleeves 5, collar 6, head 7, gloves 8, helmet 9, badge 10.
    // A new garment has to fit into this ladder, or it disappears behind the one over it.
    int order;
};

// The corner radius is 0.45 of the width, just short of half, so a narrow limb ends almost in a
// semicircle: a leg 0.62 wide gets corners of about 0.28.
Art Limb(float width, float height, Ink ink) {
    return Art::Box(width, height, ink, width * 0.45f, Finish::Matte).Outlined(Ink(ink).Darker(0.35f), 0.05f);
}

Art Band(float width, float height, Ink ink) {
    return Art::Box(width, height, ink, height * 0.4f, Finish::Flat);
}

Art Coat() {
    // The sketch is a little larger than the coat's box to leave room for the outline: half of 2.2
    // plus half of the 0.06 pen is 1.13, within 1.15. The pen is switched off before the bands so
    // that they get no edges of their own.
    return Sketch(2.3f, 2.0f)
        .Pen(COAT_DARK, 0.06f)
        .Box(0, 0, 2.2f, 1.9f, COAT, 0.35f)
        .Pen(Inks::NONE, 0)
        .Box(0, -0.35f, 2.2f, 0.22f, BAND)
        .Box(0, -0.35f, 2.2f, 0.07f, 0xd9dde6)
        .Line("M0 .9V-.95", COAT_DARK, 0.06f)
        .Dot(-0.25f, 0.35f, 0.14f, BAND)
        .Dot(-0.25f, 0.0f, 0.14f, BAND)
        .Done();
}

Art Sleeve() {
    return Sketch(0.7f, 1.4f)
        .Pen(COAT_DARK, 0.05f)
        .Box(0, 0, 0.62f, 1.35f, COAT, 0.28f)
        .Pen(Inks::NONE, 0)
        .Box(0, -0.3f, 0.62f, 0.18f, BAND)
        .Done();
}

// The thumb is the small oval on the right. Unflipped, this glove therefore suits the hand at the
// left of the picture, with the thumb towards the body; the other hand takes FlippedX.
Art Glove() {
    return Sketch(0.8f, 0.8f)
        .Pen(Ink(GLOVE).Darker(0.35f), 0.05f)
        .Oval(0, -0.05f, 0.68f, 0.62f, GLOVE)
        .Oval(0.3f, 0.08f, 0.22f, 0.34f, GLOVE)
        .Box(0, 0.3f, 0.6f, 0.18f, Ink(GLOVE).Darker(0.15f), 0.06f)
        .Done();
}

Art TrouserLeg() {
    return Sketch(0.8f, 1.3f).Pen(COAT_DARK, 0.05f).Box(0, 0, 0.74f, 1.22f, COAT, 0.2f).Done();
}

// The toe points right, so here it is the right boot that goes unflipped and the left one that is
// mirrored, the reverse of the gloves. Both toes then turn outwards.
Art Boot() {
    return Sketch(1.0f, 0.7f)
        .Pen(0x1f1c2b, 0.05f)
        .Path("M-.42.3H.12V-.05Q.46-.05.46-.22V-.32H-.42Z", BOOT)
        .Pen(Inks::NONE, 0)
        .Box(-0.15f, 0.05f, 0.55f, 0.12f, BAND)
        .Done();
}

Art Helmet() {
    return Hats::Helmet(Inks::RED);
}

Art Badge() {
    return Art::Star(Inks::GOLD).Outlined(0xb8860b, 0.05f);
}

/// Tollo's own body, under whatever he wears.
std::vector<Part> Body() {
    return {
        {"leg_l", Limb(0.62f, 1.15f, FUR), {-0.42f, -2.15f}, 1},
        {"leg_r", Limb(0.62f, 1.15f, FUR), {0.42f, -2.15f}, 1},
        {"foot_l", Art::Oval(0.85f, 0.45f, FUR_DARK, Finish::Matte), {-0.5f, -2.78f}, 1},
        {"foot_r", Art::Oval(0.85f, 0.45f, FUR_DARK, Finish::Matte), {0.5f, -2.78f}, 1},
        {"arm_l", Limb(0.5f, 1.3f, FUR), {-1.15f, -0.9f}, 1},
        {"arm_r", Limb(0.5f, 1.3f, FUR), {1.15f, -0.9f}, 1},
        {"paw_l", Art::Circle(FUR_DARK, Finish::Matte), {-1.22f, -1.58f}, 1},
        {"paw_r", Art::Circle(FUR_DARK, Finish::Matte), {1.22f, -1.58f}, 1},
        {"torso", Limb(1.9f, 1.75f, FUR), {0, -0.95f}, 1},
    };
}

/// The outfit on Tollo, in the order the dress-up stage counts its parts; 16 and 17 are his own shirt.
std::vector<Part> Outfit() {
    // A row's position is its index in PART_SIZES and in the dress-up manager's tolloDressItems,
    // so inserting or moving a row shifts both. The shirt and its sleeves have to stay last,
    // because DressedTollo stops just before them.
    return {
        {"coat", Coat(), {0, -1.0f}, 5},
        {"sleeve_l", Sleeve(), {-1.18f, -0.85f}, 5},
        {"sleeve_r", Sleeve(), {1.18f, -0.85f}, 5},
        {"collar", Band(1.3f, 0.3f, COAT_DARK), {0, -0.12f}, 6},
        {"coat_stripe", Band(2.2f, 0.12f, 0xd9dde6), {0, -0.7f}, 6},
        {"glove_l", Glove(), {-1.22f, -1.6f}, 8},
        {"glove_r", Glove().FlippedX(), {1.22f, -1.6f}, 8},
        {"trouser_l", TrouserLeg(), {-0.44f, -2.1f}, 3},
        {"trouser_r", TrouserLeg(), {0.44f, -2.1f}, 3},
        {"trouser_waist", Band(1.75f, 0.42f, COAT), {0, -1.6f}, 3},
        {"trouser_stripes", Band(1.6f, 0.16f, BAND), {0, -2.35f}, 4},
        {"boot_l", Boot().FlippedX(), {-0.52f, -2.72f}, 4},
        {"boot_r", Boot(), {0.52f, -2.72f}, 4},
        {"helmet", Helmet(), {0, 2.75f}, 9},
        {"helmet_badge", Badge(), {0, 2.55f}, 10},
        {"suspenders", Sketch(1.6f, 1.6f).Line("M-.45-.8V.8M.45-.8V.8", BAND, 0.14f).Done(), {0, -0.9f}, 4},
        {"shirt", Limb(2.0f, 1.6f, SHIRT), {0, -0.9f}, 2},
        {"shirt_sleeves",
         Sketch(2.9f, 0.7f).Box(-1.15f, 0, 0.62f, 0.6f, SHIRT, 0.2f).Box(1.15f, 0, 0.62f, 0.6f, SHIRT, 0.2f).Done(),
         {0, -0.45f},
         2},
    };
}

/// Finer parts that show for some garments together.
std::vector<Part> OutfitDetails() {
    // Paired by index with DETAIL_SIZES, and handed to motionDressItems in this order. The left
    // and right pieces don't stand side by side: cuff_l is 0 and cuff_r is 6.
    return {
        {"cuff_l", Band(0.62f, 0.16f, BAND), {-1.2f, -1.3f}, 9},
        {"coat_hem", Band(2.2f, 0.2f, COAT_DARK), {0, -1.9f}, 6},
        {"clip_l", Art::Circle(Inks::GREY, Finish::Flat), {-0.72f, -1.6f}, 6},
        {"pocket_l", Band(0.5f, 0.36f, COAT_DARK), {-0.55f, -1.3f}, 6},
        {"clip_r", Art::Circle(Inks::GREY, Finish::Flat), {0.72f, -1.6f}, 6},
        {"pocket_r", Band(0.5f, 0.36f, COAT_DARK), {0.55f, -1.3f}, 6},
        {"cuff_r", Band(0.62f, 0.16f, BAND), {1.2f, -1.3f}, 9},
        {"strap", Band(0.5f, 0.1f, Ink(GLOVE).Darker(0.3f)), {-1.22f, -1.45f}, 9},
        {"buckle", Art::Box(0.34f, 0.26f, Inks::GOLD, 0.06f), {0, -1.6f}, 7},
        {"radio",
         Sketch(0.4f, 0.6f).Box(0, -0.05f, 0.34f, 0.46f, 0x3a3550, 0.06f).Line("M.1.2V.3", 0x3a3550, 0.06f).Done(),
         {0.55f, -0.55f},
         7},
    };
}

// One size for each row of Outfit(), in the same order. For the parts sketched here it is the
// longer side of the art: the coat is 2.3 by 2.0 and gets 2.3, a sleeve is 0.7 by 1.4 and gets
// 1.4. Resizing a sketch without its entry changes the garment's scale on Tollo. There are
// eighteen entries, and the loops that read them don't check, so a new part needs one too.
constexpr float PART_SIZES[] = {2.3f,  1.4f, 1.4f, 1.3f, 2.2f, 0.8f, 0.8f, 1.3f, 1.3f,
                                1.75f, 1.6f, 1.0f, 1.0f, 2.6f, 0.6f, 1.6f, 2.0f, 2.9f};
constexpr float DETAIL_SIZES[] = {0.62f, 2.2f, 0.22f, 0.5f, 0.22f, 0.5f, 0.62f, 0.5f, 0.34f, 0.6f};

Node Place(const Node& parent, const Part& part, float size) {
    return parent.Child(part.name).Picture(part.art, size).At(part.at).Order(part.order);
}

/// Tollo's body and head under `figure`.
void TolloBody(const Node& figure) {
    for (const Part& part : Body())
        figure.Child(part.name).Picture(part.art, 0).At(part.at).Order(part.order);
    figure.Child("head").Picture(HeadOf(TOLLO), 3.4f).At(0, 1.35f).Order(7);
}

/// Tollo ready for work, as one figure.
Node DressedTollo(const Node& parent, const std::string& name, float scale) {
    const Node tollo = parent.Child(name).Scaled(scale);
    const Node figure = tollo.Child("figure");
    TolloBody(figure);
    const auto outfit = Outfit();
    // Stops before 16 and 17, the shirt and its sleeves: Tollo in full gear is built without them,
    // while the dress-up stage places all eighteen parts.
    for (std::size_t i = 0; i < 16; ++i)
        Place(figure, outfit[i], PART_SIZES[i]);
    const auto details = OutfitDetails();
    for (std::size_t i = 0; i < details.size(); ++i)
        Place(figure, details[i], DETAIL_SIZES[i]);
    return tollo;
}

Node Stars(const Node& parent, const std::string& name) {
    // Order 30 puts the stars over the loose garments at 20. The star pops, spins and fades in
    // turn, 0.3 + 0.3 + 0.2 = 0.8 seconds in all.
    const Node stars = parent.Child(name).Order(30);
    stars.Child("burst").Sparkles(1.3f);
    stars.Child("star")
        .Picture(Art::Star(Inks::YELLOW).Outlined(), 1.4f)
        .StartState("shine", Pop(0.3f).Then(Spin(0.3f, 0.25f)).Then(FadeOut(0.2f)));
    return stars;
}

/// The follower that carries the detector where the dragged thing goes, unseen and untouchable.
template <class Detector>
Ref<Detector> Follower(const Node& stage) {
    // Starts at y = -20, far below the camera's half height of 5. It shares layer 2 with the
    // things it is meant to meet: the boxes made by Target, the outlines on the truck and the
    // blanks on the helicopter.
    const Node player = stage.Child("Player").Tag("Player").Layer(2).At(0, -20).CircleTrigger(0.35f);
    return player.Add<Detector>();
}

Node Garment(const Node& stage, const std::string& name, const Art& art, float size, Vec2 at) {
    // Order 20 keeps the loose thing in front of Tollo at 10 and the vehicles at 5 while it is
    // dragged over them.
    const Node garment = stage.Child(name).Picture(art, size).At(at).Order(20).Trigger();
    garment.Idle(Bob(2.2f, 0.06f));
    return garment;
}

Node Target(const Node& parent, const std::string& name, Vec2 size, Vec2 at) {
    return parent.Child(name).At(at).Layer(2).Trigger(size);
}

// The dress-up stage, shared by both stories.

Node DressUpStage(Pack& pack, Theme theme) {
    const Node stage = pack.Template("02_TolloDress").Hidden();
    const Ref<WearingGameManager> game = stage.Add<WearingGameManager>();
    stage.Backdrop(theme);
    stage.Child("locker").Picture(Art::Box(3.2f, 7.2f, 0xb5bccb, 0.3f, Finish::Matte), 0).At(-3.7f, -0.3f).Order(1);
    stage.Child("locker_2").Picture(Art::Box(3.2f, 7.2f, 0xb5bccb, 0.3f, Finish::Matte), 0).At(3.7f, -0.3f).Order(1);

    const Node tollo = stage.Child("ch_tollo").At(0, -0.55f).Order(10);
    const Node figure = tollo.Child("figure");
    TolloBody(figure);
    const auto outfit = Outfit();
    // All eighteen parts are placed, the shirt included, and their renderers are handed over in
    // index order, so the manager can address a garment by its row in Outfit().
    for (std::size_t i = 0; i < outfit.size(); ++i)
        game->tolloDressItems.Add(Place(figure, outfit[i], PART_SIZES[i]).Get<SpriteRenderer>());
    const auto details = OutfitDetails();
    for (std::size_t i = 0; i < details.size(); ++i)
        game->motionDressItems.Add(Place(figure, details[i], DETAIL_SIZES[i]).Get<SpriteRenderer>());
    tollo.StartState("ch_tollo_front_idle", Breathe(2.4f, 0.02f).Loop())
        .State("ch_tollo_front_idle", Breathe(2.4f, 0.02f).Loop())
        .State("ch_tollo_idle_dressed", Hop(0.5f, 0.4f).Then(Breathe(2.4f, 0.02f).Loop()))
        .States({"ch_tollo_wearing_clothes", "ch_tollo_wearing_pants"}, Squash(0.5f, 0.12f).Then(Wobble(0.4f, 6)))
        .States({"ch_tollo_wearing_gloves", "ch_tollo_wearing_shoes"}, Hop(0.5f, 0.25f))
        .State("ch_tollo_wearing_hat", Wobble(0.6f, 8));
    // The targets move with him as he moves.
    Target(tollo, "HatTarget", {2.4f, 1.4f}, {0, 2.5f});
    // Down the middle the boxes keep apart: cloth spans y -1.55 to -0.05, pants -2.45 to -1.65 and
    // shoes -3.025 to -2.475. Just 0.025 lies between pants and shoes, so growing either soon
    // makes them overlap. The glove boxes already reach a little into the sides of the cloth box.
    Target(tollo, "ClothTarget", {2.0f, 1.5f}, {0, -0.8f});
    Target(tollo, "GlovesTarget_L", {1.0f, 1.0f}, {-1.25f, -1.55f});
    Target(tollo, "GlovesTarget_R", {1.0f, 1.0f}, {1.25f, -1.55f});
    Target(tollo, "PantsTarget", {1.7f, 0.8f}, {0, -2.05f});
    Target(tollo, "ShoesTarget", {2.2f, 0.55f}, {0, -2.75f});

    Garment(stage, "img_hat", Helmet(), 2.0f, {-3.7f, 2.3f});
    // The coat and both sleeves are pasted into one picture, so they are dragged as a single
    // garment, although on Tollo they are three separate parts.
    Garment(stage, "img_shirth", Coat().With(Sleeve(), {-1.2f, 0.1f}).With(Sleeve(), {1.2f, 0.1f}), 2.3f,
            {-3.7f, -0.4f});
    Garment(stage, "img_gloves", Glove().With(Glove().FlippedX(), {0.55f, 0}), 1.8f, {-3.7f, -3.0f});
    Garment(stage, "img_pants",
            Sketch(1.8f, 1.9f)
                .Pen(COAT_DARK, 0.06f)
                .Path("M-.8.8H.8L.75-.9H.12L0 .2L-.12-.9H-.75Z", COAT)
                .Pen(Inks::NONE, 0)
                .Box(0, 0.7f, 1.6f, 0.18f, COAT_DARK)
                .Box(-0.44f, -0.5f, 0.6f, 0.16f, BAND)
                .Box(0.44f, -0.5f, 0.6f, 0.16f, BAND)
                .Line("M-.45.6V.85M.45.6V.85", BAND, 0.1f)
                .Done(),
            2.3f, {3.7f, 1.3f});
    Garment(stage, "img_shoes", Boot().FlippedX().With(Boot(), {0.95f, 0}), 2.2f, {3.7f, -2.5f});

    const Ref<CollisionDetect> detect = Follower<CollisionDetect>(stage);
    detect->starParticleObj = Stars(stage, "stars");
    detect->starParticleObj_2 = Stars(stage, "stars_2");
    stage.Child("task").Plays(Sound("Help Tollo put on his fire gear!"));
    game->arrowObj = stage.Child("arrow").Picture(IconArt(Icon::Play, Inks::GREEN), 1.6f).At(5.2f, -3.8f).Order(25);
    return stage;
}

/// Tollo walks in, ready, to his vehicle; the first animator in the scene hands over.
Node WalkScene(Pack& pack, Theme theme, const Art& vehicle, Vec2 vehicleAt, float vehicleSize) {
    const Node scene = pack.Template("03_TolloMove").Hidden();
    scene.Backdrop(theme);
    scene.Child("vehicle").Picture(vehicle, vehicleSize).At(vehicleAt).Order(4);
    DressedTollo(scene, "tollo", 0.7f).At(-2.2f, -1.6f).Order(8);
    // The animator sits on the scene and reaches Tollo by path. He starts 9 units left of his
    // place, at x = -2.2 - 9 = -11.2, outside the 6.6 that the camera keeps on each side. Six bobs
    // of 0.4 seconds fill 2.4 of the slide's 2.6, and the hop comes after both.
    scene.StartState(
        "03_tollo_move",
        (SlideIn(2.6f, {-9, 0}) + Bob(0.4f, 0.15f).Repeat(6)).On("tollo").Then(Hop(0.5f, 0.5f).On("tollo")));
    return scene;
}

// `far` is the place in trouble, a house or a hill. The smoke and the call for help are placed
// relative to it, so moving farAt moves them too: with (4.0, -0.2) the smoke rises from (4.0, 1.6)
// and the bubble sits at (2.4, 3.0).
Node Intro(Pack& pack, Theme theme, const Art& far, Vec2 farAt) {
    const Node scene = pack.Template("01_IntroHelp").Hidden();
    scene.Backdrop(theme);
    scene.Child("far").Picture(far, 4.5f).At(farAt).Order(2);
    scene.Child("smoke").At(farAt + Vec2{0, 1.8f}).Order(3).Smoke(0x8a8a96, 1.4f);
    const Node tollo = scene.Child("tollo").At(-2.6f, -1.6f).Order(6);
    tollo.Child("figure").Character(TOLLO, 4.6f);
    // The bell lights up as it rings.
    const Ref<Sprite> bell = pack.Sprite(Art("bell"), 1.8f, "bell");
    const Ref<Sprite> ringing = pack.Sprite(Art::Glow(Inks::YELLOW).With(Art("bell"), {}, 0.7f), 1.8f, "bell_ringing");
    scene.Child("bell")
        .Picture(bell)
        .At(-4.6f, 2.6f)
        .Order(7)
        .With<SpriteRendererManager>([&](SpriteRendererManager& blink) {
            blink.originSprite = bell;
            blink.willChangedSprite = ringing;
        });
    scene.Child("call").Picture(Art::Bubble(2.6f, 1.8f, -0.6f), 2.6f).At(farAt + Vec2{-1.6f, 3.2f}).Order(8);
    scene.Find("call").Child("sos").Picture(Art("fire"), 1.0f).At(0, 0.1f).Order(9);
    // Four shakes of 0.4 seconds take 1.6, and Tollo's hop is delayed by just that, so he jumps as
    // the bell falls still. The moves are over after about 2.1 seconds; Lasting stretches the
    // state to 3.2.
    scene.StartState("01_intro", (Shake(0.4f, 0.12f).Repeat(4).On("bell") + Pop(0.5f).Delay(0.4f).On("call") +
                                  Looking(Mood::Surprised).On("tollo/figure") + Hop(0.5f, 0.4f).Delay(1.6f).On("tollo"))
                                     .Lasting(3.2f));
    return scene;
}

// The fire truck story.

Art Truck() {
    return VehiclePictures::Side("fire_truck");
}

Art Hose() {
    // Drawn in a unit square, like the shovel, so that the caller sets the size: 1.8 for the loose
    // one below the truck, 1.6 for the one on it.
    return Sketch(1, 1)
        .Pen(0x8a1c12, 0.03f)
        .Oval(0, -0.02f, 0.86f, 0.86f, 0xe8402f)
        .Oval(0, -0.02f, 0.56f, 0.56f, 0xb72d20)
        .Oval(0, -0.02f, 0.3f, 0.3f, 0xf2f2f2)
        .Pen(Inks::NONE, 0)
        .Box(0.36f, 0.3f, 0.24f, 0.16f, 0xc9ccd6, 0.04f)
        .Box(0.5f, 0.3f, 0.12f, 0.1f, 0x8a8f9e, 0.02f)
        .Done();
}

Art Shovel() {
    return Sketch(1, 1)
        .Line("M-.25.4L.12-.12", 0xa0703c, 0.1f)
        .Box(-0.3f, 0.44f, 0.26f, 0.08f, 0x6b4f1d, 0.03f)
        .Pen(0x5c6170, 0.03f)
        .Path("M.05-.05L.38.05L.44-.3Q.32-.5.1-.4Z", 0xaab2c2)
        .Done();
}

struct Item {
    // Name of the loose thing to drag; with "_loaded" added, it also names the copy on the truck.
    const char* name;
    // Name of the white outline on the truck that marks where the thing belongs.
    const char* guide;
    Art art;
};

std::vector<Item> Items() {
    return {{"img_fire_extinguisher", "guide_fire_extinguisher", Art("fire-extinguisher")},
            {"img_hose", "guide_hose", Hose()},
            {"img_ladder", "guide_ladder", Art("ladder")},
            {"img_shovel", "guide_shovel", Shovel()}};
}

Node LoadingStage(Pack& pack) {
    // The stage's own object is the truck's animator: the truck, its outlines and its load move as one.
    const Node stage = pack.Template("04_FiretruckLoadItem").Hidden();
    const Ref<FTLIGameManager> game = stage.Add<FTLIGameManager>();
    stage.Backdrop(Theme::Garage);
    const Node truck = stage.Child("truck").At(0, 0.7f).Order(5);
    truck.Child("body").Picture(Truck(), 10.5f).Order(5);
    static constexpr Vec2 SPOTS[] = {{-2.7f, 0.2f}, {-0.9f, 0.2f}, {0.9f, 0.2f}, {2.7f, 0.2f}};
    const auto items = Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // Each item makes three nodes: an outline on the truck with a trigger on layer 2, a hidden
        // loaded copy at the same spot just over it, and the loose one in the row below. Outlines
        // and copies are added in the same order, so index i means the same item in both lists.
        game->guideRescueItems.Add(
            truck.Child(item.guide)
                .Picture(item.art.Silhouette(Ink(Inks::WHITE).Faded(0.75f)).Outlined(Inks::WHITE, 0.05f), 1.6f)
                .At(SPOTS[i])
                .Order(7)
                .Layer(2)
                .Trigger());
        truck.Find(item.guide).Idle(Twinkle(1.2f, 0.55f));
        game->rescueItems.Add(
            truck.Child(std::string(item.name) + "_loaded").Picture(item.art, 1.6f).At(SPOTS[i]).Order(8).Hidden());
        // The row is centred, 2.2 apart: x = -3.3, -1.1, 1.1 and 3.3. A fifth item would need a
        // new spacing as well as a fifth entry in SPOTS.
        Garment(stage, item.name, item.art, 1.8f, {-3.3f + 2.2f * float(i), -3.6f});
    }
    // The states act on the child "truck", so the outlines and loaded copies under it move along.
    // To drive off, the truck goes 22 units left; 10.5 wide around x = 0, it needs more than 5.25
    // + 6.6 = 11.85 to clear the width the camera keeps.
    stage.StartState("ch_firetruck_idle", Breathe(2, 0.01f).On("truck").Loop())
        .State("ch_firetruck_idle", Breathe(2, 0.01f).On("truck").Loop())
        .State("ch_firetruck_load_item", Squash(0.5f, 0.06f).On("truck").Then(Hop(0.4f, 0.2f).On("truck")))
        .State("ch_firetruck_out",
               Hop(0.3f, 0.15f).On("truck").Then(SlideTo(1.4f, {-22, 0}).Eased(Ease::InQuad).On("truck")));
    const Ref<CollisionDetect> detect = Follower<CollisionDetect>(stage);
    detect->starParticleObj = Stars(stage, "stars");
    stage.Child("task").Plays(Sound("Put the tools on the fire truck!"));
    game->finishArrowObj =
        stage.Child("arrow").Picture(IconArt(Icon::Play, Inks::GREEN), 1.6f).At(5.2f, -3.8f).Order(25);
    return stage;
}

Node DriveScene(Pack& pack) {
    const Node scene = pack.Template("05_FireTruckMove").Hidden();
    scene.Backdrop(Theme::Town);
    const Node truck = scene.Child("truck").At(0, -2.0f).Order(5);
    truck.Child("body").Picture(Truck(), 9).Order(5);
    truck.Child("light").Picture(Art::Glow(Inks::RED), 1.6f).At(0.2f, 1.9f).Order(6).Idle(Twinkle(0.4f, 0.1f));
    // The truck is 9 wide, so at an offset of 14 its front edge is at x = 9.5, and at -14 its rear
    // edge is at -9.5. It enters and leaves beyond the kept half width of 6.6, with no sudden
    // appearance at either side.
    scene.StartState("05_firetruck_move",
                     (Slide(3.2f, {14, 0}, {-14, 0}).Eased(Ease::Linear) + Bob(0.3f, 0.06f).Repeat(10)).On("truck"));
    return scene;
}

struct Friend {
    const char* name;
    Figure figure;
    // Name of the child that carries the touch box around the friend.
    const char* area;
    // Name of the animator state with the joyful cheer, registered on the figure beside its
    // waiting state.
    const char* saved;
};

const Friend TRUCK_FRIENDS[] = {
    {"nuvadel", Who::Cat, "nuvadel_pos", "ch_nuvadel_saved_2"},
    {"tamsel", Who::Rabbit, "tamsel_pos", "ch_tamsel_saved_2"},
    {"gvt", Who::Panda, "gvt_pos", "ch_ gvt_saved_2"},
};

Art House() {
    Sketch s(5.6f, 9.2f);
    s.Pen(0x8a4b2e, 0.08f).Box(0, -0.2f, 5.2f, 8.6f, 0xe7a46a, 0.2f).Pen(Inks::NONE, 0);
    // Faint lines every 0.7 from y = -4.2 up to 3.5, which stays within the wall's -4.5 to 4.1. A
    // taller wall needs more rows.
    for (int row = 0; row < 12; ++row)
        s.Line(Format("M-2.55 {:.2f}H2.55", -4.2f + 0.7f * float(row)), Ink(0xb86f42).Faded(0.35f), 0.05f);
    s.Box(0, 4.35f, 5.6f, 0.5f, 0x8a4b2e, 0.1f);
    s.Box(0, -3.85f, 1.2f, 1.5f, 0x6b3a24, 0.2f);
    return s.Done();
}

Art Window() {
    return Sketch(1.6f, 1.7f)
        .Pen(0x5b3222, 0.08f)
        .Box(0, 0, 1.5f, 1.6f, 0x3b3350, 0.12f)
        .Pen(Inks::NONE, 0)
        .Box(0, -0.78f, 1.7f, 0.18f, 0xf4f0e8, 0.06f)
        .Done();
}

Node Fire(const Node& parent, const std::string& name, float size) {
    const Node fire = parent.Child(name).Order(12);
    fire.Child("flame").Picture(Art("fire"), size).Idle(Pulse(0.5f, 1.08f).Loop() + Sway(0.7f, 6).Loop());
    // Additive and one order below the fire's 12, so the glow brightens what lies behind the flame
    // instead of covering the flame itself.
    fire.Child("glow").Picture(Art::Glow(Inks::ORANGE), size * 1.6f).Order(11).Blend(BlendMode::Additive);
    return fire;
}

Node Hand(const Node& parent, Vec2 at) {
    const Node hand = parent.Child("tutorial").At(at).Order(40);
    hand.Child("finger").Picture(PointingHand(), 1.8f).At(0.3f, -0.5f);
    hand.StartState("press", Scale(0.6f, 1.0f, 0.85f).On("finger").Then(Scale(0.3f, 0.85f, 1).On("finger")));
    return hand;
}

/// Where the rescue panel hangs from: the panel itself stands 7.045 to the right of it, so that its last badge shows
/// whole on a 4:3 screen too.
constexpr Vec2 PANEL_ANCHOR{-3.0f, -3.1f};

// Builds the card with a ring, a head and an empty target for each friend, and appends heads and
// targets to the caller's lists in the order of the friends. The array is taken by reference with
// its length, so one of another length won't compile; the loop and the 1.5 spacing count on three.
Node Badges(const Node& parent, const Friend (&friends)[3], List<Ref<SceneObject>>& badges,
            List<Ref<SceneObject>>& targets) {
    const Node panel = parent.Child("rescueUI").Order(30);
    // With the 7.045 noted above, the panel's middle comes to x = -3.0 + 7.045 = 4.045. Half the
    // card's 4.8 more makes 6.445, still inside the kept half width of 6.6, so there is little
    // room to widen it.
    panel.Child("card").Picture(Art::Box(4.8f, 1.8f, Inks::CREAM, 0.6f, Finish::Flat).Outlined(0xe0a868, 0.05f), 0);
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{-1.5f + 1.5f * float(i), 0};
        panel.Child(Format("ring_{}", i)).Picture(Art::Circle(0xe8dcc4, Finish::Flat), 1.3f).At(at).Order(31);
        badges.Add(
            panel.Child(Format("badge_{}", i)).Picture(HeadOf(friends[i].figure, Mood::Joyful), 1.3f).At(at).Order(32));
        targets.Add(panel.Child(Format("target_{}", i)).At(at));
    }
    return panel;
}

constexpr float WINDOW_RAISE = 0.75f;

Node TruckRescueStage(Pack& pack) {
    const Node stage = pack.Template("06_FiretruckRescue").Hidden();
    const Ref<RescueGameManager> game = stage.Add<RescueGameManager>();
    stage.Backdrop(Theme::Town);
    const Node house = stage.Child("house").At(-2.9f, 0.3f).Order(2);
    house.Child("walls").Picture(House(), 0);
    static constexpr Vec2 WINDOWS[] = {{-1.35f, 2.6f}, {1.35f, 2.6f},   {-1.35f, 0.3f},
                                       {1.35f, 0.3f},  {-1.35f, -2.0f}, {1.35f, -2.0f}};
    // A window's place is where a friend stands, at its upper part: a fire burns 0.75 below, in the window's middle.
    for (int i = 0; i < 6; ++i) {
        // Window 0, listed at y = 2.6, gets its node at 3.35, and the frame is drawn 0.75 lower,
        // back at 2.6. The manager receives the raised node, not the middle of the frame.
        const Node window = house.Child(Format("window_{}", i)).At(WINDOWS[i] + Vec2{0, WINDOW_RAISE});
        window.Child("frame").Picture(Window(), 0).At(0, -WINDOW_RAISE).Order(3);
        game->windowPosition.Add(window);
    }

    // The truck drives up, puts the big fire out by itself, and waits.
    const Node truckStage = stage.Child("firetruck").Order(5);
    const Node truck = truckStage.Child("truck").At(3.2f, -2.6f).Order(5);
    truck.Child("body").Picture(Truck(), 7).Order(5);
    // Burns just over the roof: the house stands at y = 0.3 and its top slab is 4.35 higher, at
    // 4.65 in the stage.
    Fire(truckStage, "bigfire", 2.4f).At(-2.9f, 5.0f);
    const Node water = truckStage.Child("water").At(0.4f, 1.6f).Order(13).Hidden();
    // 135 degrees points up and to the left. From (0.4, 1.6) the big fire at (-2.9, 5.0) lies
    // almost exactly in that direction, so moving either one means turning the spray.
    water.Child("jet").Spray(135, WATER, 1.6f);
    // The two transitions lead from the intro through the fire's end to the idle state. Putting
    // the fire out takes 0.4 seconds of waiting and 2.6 of shrinking, 3 in all, the same as six
    // bobs of 0.5. The idle state hides the big fire again, so it is gone even when that state is
    // entered directly.
    truckStage.StartState("firetruck_intro", SlideIn(1.8f, {9, 0}).On("truck"))
        .State("firetruck_put_out_fire", Show("water") +
                                             Hold(0.4f).Then(ScaleTo(2.6f, 0.05f).On("bigfire")).Then(Hide("bigfire")) +
                                             Bob(0.5f, 0.05f).Repeat(6).On("truck"))
        .State("firetruck_idle", Hide("bigfire") + Breathe(2, 0.01f).On("truck").Loop())
        .Transition("firetruck_intro", "firetruck_put_out_fire")
        .Transition("firetruck_put_out_fire", "firetruck_idle");
    game->firetruckAnimator = truckStage.Get<Animator>();

    // The two small fires are parked at x = -20, well outside the picture, and handed to the
    // manager, which has them ready without creating any during play.
    for (int i = 0; i < 2; ++i)
        game->smallFireSceneObject.Add(Fire(stage, Format("smallfire_{}", i), 1.1f).At(-20, 0));
    for (const Friend& each : TRUCK_FRIENDS) {
        // The node is the point to set on a window's place. Figure and touch box hang 0.75 lower,
        // just as the frame does, so a friend set there stands in the middle of the opening. The
        // order of TRUCK_FRIENDS gives the index here and in the badge lists.
        const Node friendNode = stage.Child(each.name).Order(8);
        friendNode.Child("figure")
            .At(0, -WINDOW_RAISE)
            .Character(each.figure, 1.8f)
            .StartState("help", Acting(Act::Wave))
            .State(each.saved, Looking(Mood::Joyful) + Acting(Act::Cheer));
        friendNode.Child(each.area).At(0, -WINDOW_RAISE).Trigger({1.5f, 1.7f});
        game->needHelpSceneObject.Add(friendNode);
    }
    const Node panelAnchor = stage.Child("panel_anchor").At(PANEL_ANCHOR);
    game->rescueUITransform = Badges(panelAnchor, TRUCK_FRIENDS, game->uiCircleCharacterObject, game->endingTargetObj);

    const Node button = stage.Child("rescue_button").At(0.8f, -3.6f).Order(20);
    // The detector sits on the ladder itself, the piece that is dragged. The pad is its sibling
    // and not its child, so moving the ladder leaves the pad where it is.
    button.Child("Ladder").Picture(Art("ladder"), 2.2f).Order(22).Trigger().With<CollisionDetectRescue>();
    game->collisionDetect = button.Find("Ladder").Get<CollisionDetectRescue>();
    button.Child("pad").Picture(Art::Circle(Inks::YELLOW).Outlined(Inks::WHITE, 0.06f), 2.5f).Order(20);
    game->rescueButtonObj = button;
    game->tutorialGameObj = Hand(stage, {0.8f, -3.6f});
    game->savePointObj = stage.Child("save_point").At(0.6f, -2.6f);
    game->sunshineParticleSystem =
        stage.Child("sunshine").At(0.6f, -2.4f).Order(35).Sparkles(1.6f).OnCue().Get<ParticleEmitter>();
    return stage;
}

Node TruckEnding(Pack& pack) {
    const Node scene = pack.Template("07_FireTruckEnding").Hidden();
    const Ref<FireTruckEndingManager> ending = scene.Add<FireTruckEndingManager>();
    scene.Backdrop(Theme::Town);
    const Node truck = scene.Child("truck").At(2.4f, -2.3f).Order(4);
    truck.Child("body").Picture(Truck(), 8).Order(4);
    ending->firetruckAnimator = truck.State("07_firetruck_ending", Bob(0.8f, 0.08f).Loop()).Get<Animator>();
    const Node tollo = DressedTollo(scene, "tollo", 0.65f).At(-3.2f, -1.6f).Order(8);
    ending->tolloAnimator =
        tollo.State("07_ch_tollo_ending", Hop(0.6f, 0.5f).Repeat(3).Then(Breathe().Loop())).Get<Animator>();
    // Badges has to have two lists to fill; the ending keeps just the panel and lets these go.
    List<Ref<SceneObject>> badges, targets;
    const Node anchor = scene.Child("panel_anchor").At(PANEL_ANCHOR);
    ending->rescueUITransform = Badges(anchor, TRUCK_FRIENDS, badges, targets);
    scene.Child("confetti").At(0, 5).ConfettiRain({14, 1});
    return scene;
}

SoundList TruckEffects() {
    // An effect joined by Then to a spoken line is still one entry, so both are played under a
    // single key. The lines of the friends in need use the child's voice, the others the default
    // one.
    return {
        {TruckNames::SFX_SIREN, Sound(Effect::Siren).Then("Oh no, a fire! Tollo, we need you!")},
        {TruckNames::SFX_TRANS, Effect::Whoosh},
        {TruckNames::SFX_MISSION, Effect::Magic},
        {TruckNames::SFX_CORRECT, Sound(Effect::Chime)},
        {TruckNames::SFX_ARROW, Sound(Effect::Fanfare).Then("All ready!")},
        {TruckNames::SFX_DOWN, Effect::Step},
        {TruckNames::SFX_OPEN, Effect::Clang},
        {TruckNames::SFX_ACCELERATE, Effect::Zoom},
        {TruckNames::SFX_MOBILIZE, Sound(Effect::Siren).Then("To the rescue!")},
        {TruckNames::SFX_WATERHOSE, Effect::Spray},
        {TruckNames::SFX_POP, Sound(Effect::Pop).Then(Say("Help! Help!", Voice::Child))},
        {TruckNames::SFX_TUTORIAL, "Drag the ladder up to the window!"},
        {TruckNames::SFX_SAVE, Sound(Effect::Cheer).Then(Say("Thank you!", Voice::Child))},
        {TruckNames::SFX_ENDING, Sound(Effect::Applause).Then("Everyone is safe. Well done!")},
    };
}

// The helicopter story.

constexpr Ink HELI_RED = 0xe8402f, HELI_DARK = 0xa82a1e, GLASS = 0x9fe0ff, ROTOR = 0x55596b;

/// The helicopter from its left side, nose to the left, without its two propellers: 6 by 3.6, its middle at (0, 0).
Art HelicopterBody(bool withFace) {
    // Some places here are shared with HeliParts: the mast at x = -0.3 carries the big propeller,
    // and the box on the tail at (2.95, 0.62) is where the small one goes. Move a mount and its
    // part together.
    Sketch s(6.4f, 3.6f);
    s.Pen(HELI_DARK, 0.07f)
        .Path("M.9.35L3.0.62V.18L.9-.35Z", HELI_RED)
        .Box(2.95f, 0.62f, 0.34f, 0.8f, HELI_RED, 0.12f)
        .Box(-0.3f, 1.15f, 0.36f, 0.6f, ROTOR, 0.08f)
        .Oval(-0.45f, 0, 3.6f, 2.3f, HELI_RED)
        .Pen(0x2a3a66, 0.05f)
        .Path("M-2.1.15Q-2.05.85-1.2.95H-.9V-.1H-2.1Z", GLASS)
        .Box(0.15f, 0.3f, 0.55f, 0.6f, GLASS, 0.14f)
        .Box(0.85f, 0.3f, 0.55f, 0.6f, GLASS, 0.14f)
        .Pen(Inks::NONE, 0)
        .Box(-0.4f, -0.55f, 3.2f, 0.22f, Inks::WHITE, 0.1f)
        .Line("M-1.7-1.55H.9M-1.2-1.55L-1-.95M.4-1.55L.2-.95", 0x3a3550, 0.12f);
    // The eyes are at x = -1.75 and -1.25, y = 0.45, inside the front window. The glasses in
    // HeliParts are placed midway between them, at (-1.5, 0.45), so the two must move together.
    if (withFace)
        s.Dot(-1.75f, 0.45f, 0.2f, 0x2b2b3a)
            .Dot(-1.25f, 0.45f, 0.2f, 0x2b2b3a)
            .Line("M-1.75.12Q-1.5-.05-1.25.12", 0x2b2b3a, 0.07f);
    return s.Done();
}

Art BigPropeller() {
    return Sketch(4.8f, 0.6f)
        .Path("M-2.35.04Q-1.2.2 0 .1Q1.2.2 2.35.04V-.08Q1.2-.16 0-.1Q-1.2-.16-2.35-.08Z", ROTOR)
        .Box(0, 0, 0.55f, 0.4f, 0x3a3550, 0.12f)
        .Done();
}

Art SmallPropeller() {
    return Sketch(1, 1)
        .Box(0, 0, 0.95f, 0.14f, ROTOR, 0.07f)
        .Box(0, 0, 0.14f, 0.95f, ROTOR, 0.07f)
        .Dot(0, 0, 0.26f, 0x3a3550)
        .Done();
}

Art Lifebuoy() {
    Sketch s(1, 1);
    s.Pen(0x9e2219, 0.03f).Oval(0, 0, 0.94f, 0.94f, HELI_RED).Pen(Inks::NONE, 0);
    // Four white patches on a circle of radius 0.34. The 0.785 turns them by an eighth of a circle
    // onto the diagonals, so the first is at about (0.24, 0.24).
    for (int i = 0; i < 4; ++i) {
        const float a = 3.14159f * 0.5f * float(i) + 0.785f;
        s.Dot(0.34f * std::cos(a), 0.34f * std::sin(a), 0.26f, Inks::WHITE);
    }
    s.Pen(0x9e2219, 0.03f).Dot(0, 0, 0.44f, 0xffffff00);
    return s.Done();
}

struct HeliPart {
    // Names the loose part to drag; with "_on" and "_lit" added, also its plain and its glowing
    // copy on the helicopter.
    const char* item;
    const char* blank;
    Art art;
    // Measured from the middle of the body as HelicopterBody draws it, before a scene scales the
    // helicopter.
    Vec2 at;
    float size;
};

std::vector<HeliPart> HeliParts() {
    // The big propeller has to stay last: HeliItemStage picks it out as index 3 for a larger
    // picture and a wider touch box, and PART_HOMES gives places by the same index. Later parts
    // are also laid over earlier ones in WholeHelicopter.
    return {{"item_glasses", "glasses_blank", Art("sunglasses"), {-1.5f, 0.45f}, 1.1f},
            {"item_hat", "hat_blank", Hats::Helmet(Inks::RED), {-1.35f, 1.1f}, 1.2f},
            {"item_propeller_small", "propeller_small_blank", SmallPropeller(), {2.95f, 0.62f}, 1.1f},
            {"item_propeller_big", "propeller_blank", BigPropeller(), {-0.3f, 1.62f}, 4.8f}};
}

// Used both as the tag on the blanks and as the tag the detector is told to look for; one constant
// keeps the two from drifting apart.
constexpr const char* HELI_TARGET_TAG = "blank";

Node HeliItemStage(Pack& pack) {
    const Node stage = pack.Template("01_helicopterItem").Hidden();
    const Ref<HelicopterItemGameManager> game = stage.Add<HelicopterItemGameManager>();
    stage.Backdrop(Theme::Garage);
    const Node heli = stage.Child("helicopter").At(0, 0.6f).Scaled(1.2f).Order(5);
    heli.Child("body").Picture(HelicopterBody(true), 0).Order(5);
    const auto parts = HeliParts();
    for (const HeliPart& part : parts) {
        // A part's blank, plain and glowing pictures lie on one spot at orders 7, 8 and 9, and go
        // into three lists under the same index.
        game->blankItems.Add(
            heli.Child(part.blank)
                .Picture(part.art.Silhouette(Ink(Inks::WHITE).Faded(0.7f)).Outlined(Inks::WHITE, 0.05f), part.size)
                .At(part.at)
                .Order(7)
                .Tag(HELI_TARGET_TAG)
                .Layer(2)
                .Trigger()
                .Get<SpriteRenderer>());
        game->originalItems.Add(heli.Child(std::string(part.item) + "_on")
                                    .Picture(part.art, part.size)
                                    .At(part.at)
                                    .Order(8)
                                    .Get<SpriteRenderer>());
        // The glowing picture is 1.3 times as large to make room for the glow, with the part
        // inside it at 0.75; 1.3 × 0.75 = 0.975, so the part hardly changes size when it lights
        // up. The glow is flattened for wide parts: 2.4 / 4.8 = 0.5 for the big propeller, while
        // for a part of 1.1 the ratio of about 2.18 is capped at 1.
        game->lightItems.Add(
            heli.Child(std::string(part.item) + "_lit")
                .Picture(
                    Art::Glow(Inks::YELLOW).Stretched(1, std::min(1.0f, 2.4f / part.size)).With(part.art, {}, 0.75f),
                    part.size * 1.3f)
                .At(part.at)
                .Order(9)
                .Get<SpriteRenderer>());
    }
    game->propellerSpeedLine =
        heli.Child("speed_lines")
            .Picture(Sketch(5.4f, 0.9f)
                         .Line("M-2.6.3Q0 .55 2.6.3M-2.4-.1Q0 .1 2.4-.1", Ink(Inks::WHITE).Faded(0.8f), 0.08f, 0.3f)
                         .Done(),
                     0)
            .At(-0.3f, 1.75f)
            .Order(10)
            .Get<SpriteRenderer>();
    // The propeller stands still until the helicopter takes off.
    game->propellerSpeedLine->SetEnabled(false);
    // In flight the big propeller seems to turn because its picture is squeezed to 0.4 of its
    // width, twelve times in 1.44 seconds, during the slide of 1.6. Its path is the "_on" name
    // built from HeliParts, so renaming that item there means changing it here.
    heli.StartState("ch_firehelicopter_idle", Breathe(2, 0.015f).Loop())
        .State("ch_firehelicopter_happy", Hop(0.6f, 0.35f).Then(Wobble(0.5f, 6)))
        .State("ch_firehelicopter_fly", Scale(0.12f, {1, 1}, {0.4f, 1}).Repeat(12).On("item_propeller_big_on") +
                                            SlideTo(1.6f, {-6, 9}).Eased(Ease::InQuad));
    game->animator = heli.Get<Animator>();
    // The first three parts are 2.0 apart and 1.7 in size. The propeller, at 3.0, needs a wider
    // step: centred on 2.7 it reaches from 1.2 to 4.2, clear of its neighbour's edge at 0.95.
    static constexpr float PART_HOMES[] = {-3.9f, -1.9f, 0.1f, 2.7f};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Node part =
            Garment(stage, parts[i].item, parts[i].art, i == 3 ? 3.0f : 1.7f, {PART_HOMES[i], -3.6f}).Tag("sticky");
        // The long propeller is thin: a finger finds it anywhere around it.
        if (i == 3)
            part.Trigger({3.0f, 1.4f});
    }
    const Ref<HeliCollisionDetect> detect = Follower<HeliCollisionDetect>(stage);
    detect->collisionTag = HELI_TARGET_TAG;
    detect->starParticleObj = Stars(stage, "stars");
    stage.Child("task").Plays(Sound("Help fix the helicopter!"));
    game->finishArrowObj =
        stage.Child("arrow").Picture(IconArt(Icon::Play, Inks::GREEN), 1.6f).At(5.2f, -3.8f).Order(25);
    return stage;
}

// Lays the parts on the body at the same places and sizes as the item stage, so the helicopter in
// the later scenes looks like the one that was put together. The result is one flat picture, in
// which the propellers can't move on their own.
Art WholeHelicopter() {
    Art heli = HelicopterBody(true);
    for (const HeliPart& part : HeliParts())
        heli = heli.With(part.art, part.at, part.size);
    return heli;
}

Node FlightScene(Pack& pack) {
    const Node scene = pack.Template("02_helicopterMove").Hidden();
    scene.Backdrop(Theme::Sky);
    const Node heli = scene.Child("helicopter").At(0, 1.2f).Order(5);
    heli.Child("body").Picture(WholeHelicopter(), 0).Order(5);
    heli.Child("water").At(-0.4f, -1.6f).Order(4).Hidden().Spray(-90, WATER, 1.4f);
    scene.Child("forest").Picture(Scenery::Fir(), 3).At(-1, -3.4f).Order(2);
    Fire(scene, "fire", 1.6f).At(-1, -3.2f);
    // The helicopter covers 26 units in 4 seconds, 6.5 a second. The water shows at 1.6 seconds,
    // with the helicopter at x = 13 - 10.4 = 2.6, and the fire begins to shrink at 2.2, when it is
    // at -1.3, about over the fire at -1. A change of speed or distance means new delays for both.
    scene.StartState("02_helicopter_fly",
                     (Slide(4.0f, {13, 0}, {-13, 0}).Eased(Ease::Linear) + Bob(0.5f, 0.1f).Repeat(8)).On("helicopter") +
                         Show("helicopter/water").Delay(1.6f) + ScaleTo(0.6f, 0.05f).Delay(2.2f).On("fire"));
    return scene;
}

const Friend HELI_FRIENDS[] = {
    {"gvt", Who::Panda, "TouchArea_GVT", "ch_gvt_happy"},
    {"tamsel", Who::Rabbit, "TouchArea_Tamsel", "ch_tamsel_happy"},
    {"molvane", Who::Bear, "TouchArea_Molvane", "ch_molvane_happy"},
};
// The sad waiting states, by the same index as HELI_FRIENDS; the two arrays must keep the same
// order and length.
constexpr const char* HELI_WAITING[] = {"ch_gvt_front_sad", "ch_tamsel_sad", "ch_molvane_sad"};

Art Hill() {
    return Sketch(3.8f, 2.4f)
        .Pen(0x6b5030, 0.06f)
        .Path("M-1.85-1.15Q-1.4 1.1 0 1.15Q1.4 1.1 1.85-1.15Z", 0xb08a5a, 0x7a5a38)
        .Pen(Inks::NONE, 0)
        .Path("M-1.2.55Q-.6 1.05 0 1.1Q.6 1.05 1.2.55Q.6.75 0 .7Q-.6.75-1.2.55Z", 0x6aa84f)
        .Dot(-0.8f, -0.3f, 0.35f, 0x5c4127)
        .Dot(0.7f, -0.6f, 0.28f, 0x5c4127)
        .Done();
}

Node Puff(const Node& parent, const std::string& name, Vec2 at, float size) {
    const Node puff = parent.Child(name).At(at).Order(14);
    puff.Child("cloud").Picture(Scenery::Cloud(0x8d8d99), size).Idle(Drift(2.5f, 0.15f));
    puff.Child("flame")
        .Picture(Art("fire"), size * 0.35f)
        .At(0, -size * 0.25f)
        .Order(13)
        .Idle(Pulse(0.5f, 1.1f).Loop());
    // The puff fades and grows together for 0.8 seconds and then hides. HeliRescueStage writes
    // this state's name into its smoke records, so the two spellings must match.
    puff.State("vanish", (FadeOut(0.8f) + ScaleTo(0.8f, 1.5f)).Then(Hide()));
    return puff;
}

Node HeliRescueStage(Pack& pack) {
    const Node stage = pack.Template("03_helicopterRescue").Hidden();
    const Ref<HelicopterRescueGameManager> game = stage.Add<HelicopterRescueGameManager>();
    stage.Backdrop(Theme::Forest);
    static constexpr Vec2 HILLS[] = {{-3.6f, -1.7f}, {0, -2.2f}, {3.6f, -1.7f}};
    for (int i = 0; i < 3; ++i) {
        // The hill's node marks its top: the drawn peak, 1.15 above the middle of the art, is
        // lowered by 1.1 and ends at 0.05. Things set on the node therefore stand on the hill,
        // whatever its shape below.
        const Node hill = stage.Child(Format("hill_{}", i)).At(HILLS[i]).Group(3);
        hill.Child("ground").Picture(Hill(), 0).At(0, -1.1f);
        game->hillPositionObjects.Add(hill);
        const Node smoke = hill.Child("smoke").Hidden();
        // One record for each hill, at the hill's index: the hidden node that holds the puffs, the
        // animator of each puff, and the name of the state that clears it.
        FireSmoke record;
        record.rootObject = smoke;
        const Node a = Puff(smoke, "puff_1", {-1.1f, 0.4f}, 1.8f), b = Puff(smoke, "puff_2", {1.1f, 0.9f}, 1.6f),
                   c = Puff(smoke, "puff_3", {-0.2f, 2.6f}, 2.0f);
        record.ani01 = a.Get<Animator>();
        record.ani02 = b.Get<Animator>();
        record.ani03 = c.Get<Animator>();
        record.ani01DispName = record.ani02DispName = record.ani03DispName = "vanish";
        game->fireSmokeObjects.Add(record);
    }

    const Node heli = stage.Child("helicopter").At(2.4f, 2.9f).Order(20);
    heli.Child("body").Picture(WholeHelicopter(), 0).Scaled(0.75f).Order(20);
    heli.StartState("ch_firehelicopter_arrive", SlideIn(2.2f, {10, 2}).Eased(Ease::OutQuad))
        .State("ch_firehelicopter_upper_idle", Bob(1.6f, 0.12f).Loop())
        .Transition("ch_firehelicopter_arrive", "ch_firehelicopter_upper_idle");
    game->fireheliPlayingObject = heli;
    game->fireheliPlayingAnimator = heli.Get<Animator>();
    static constexpr Vec2 SEATS[] = {{-0.55f, 0.2f}, {0.1f, 0.2f}, {0.7f, 0.2f}};
    // The seats are empty points under the helicopter, so they fly along with it. At each one, 0.1
    // higher and in front of the body, is the joyful head of the friend with the same index in
    // HELI_FRIENDS.
    for (int i = 0; i < 3; ++i) {
        game->endingTargetObj.Add(heli.Child(Format("seat_{}", i)).At(SEATS[i]));
        game->ch_innerObjs.Add(heli.Child(Format("inner_{}", i))
                                   .Picture(HeadOf(HELI_FRIENDS[i].figure, Mood::Joyful), 0.75f)
                                   .At(SEATS[i] + Vec2{0, 0.1f})
                                   .Order(22));
    }

    for (int i = 0; i < 3; ++i) {
        const Friend& each = HELI_FRIENDS[i];
        // The third friend's node is scaled a hundred times, and its picture as much smaller: it flies to a seat at 50.
        const float scale = i == 2 ? 100 : 1;
        const Node friendNode = stage.Child(each.name).Scaled(scale).Order(8);
        // Undoes the node's scale, 100 × 1/100 = 1, so figure and touch box have their normal
        // sizes for all three friends. Anything added straight to the third friend's node would
        // come out a hundred times too large.
        const Node holder = friendNode.Child("holder").Scaled(1 / scale);
        holder.Child("figure")
            .At(0, 0.95f)
            .Character(each.figure, 1.9f)
            .StartState(HELI_WAITING[i], Looking(Mood::Sad) + Acting(Act::Shiver))
            .State(HELI_WAITING[i], Looking(Mood::Sad) + Acting(Act::Shiver))
            .State(each.saved, Looking(Mood::Joyful) + Acting(Act::Cheer));
        holder.Child(each.area).At(0, 0.95f).Trigger({1.6f, 1.9f});
        game->needHelpSceneObjects.Add(friendNode);
    }

    // The panel counts in the units of a canvas, 108 to a world unit; what it shows is drawn in world units.
    const Node anchor = stage.Child("panel_anchor").At(-9.9f, -1.6f).Scaled(1 / 108.0f);
    const Node panel = anchor.Child("rescueUI");
    // Scaled up by the same 108 that the anchor scales down, so the card is drawn in world units
    // while the panel moves in canvas units: 1080 on the panel is 10 units in the world. At rest
    // the card's right edge is at x = -9.9 + 2.3 = -7.6, beyond the kept half width.
    const Node card = panel.Child("card").Scaled(108).Order(30);
    card.Child("back").Picture(Art::Box(4.6f, 1.6f, Inks::CREAM, 0.6f, Finish::Flat).Outlined(0xe0a868, 0.05f), 0);
    for (int i = 0; i < 3; ++i)
        card.Child(Format("face_{}", i))
            .Picture(HeadOf(HELI_FRIENDS[i].figure, Mood::Sad), 1.2f)
            .At(-1.45f + 1.45f * float(i), 0)
            .Order(31);
    game->rescueUITransform = panel;

    const Node button = stage.Child("rescue_button").At(0.6f, 0.9f).Order(24);
    button.Child("Tube").Picture(Lifebuoy(), 1.8f).Order(26).Trigger().With<CollisionDetectRescue>();
    button.Child("hook").Picture(Sketch(0.4f, 1.6f).Line("M0 .8V-.6", 0x6b5a45, 0.08f).Done(), 0).At(0, 1.4f).Order(25);
    game->collisionDetect = button.Find("Tube").Get<CollisionDetectRescue>();
    game->rescueBtnObj = button;
    game->tutorialObj = Hand(stage, {0.6f, 0.9f});
    game->savePointObj = stage.Child("save_point").At(0.1f, 1.5f);
    game->sunshineParticleSystem =
        stage.Child("sunshine").At(0.1f, 1.5f).Order(35).Sparkles(1.6f).OnCue().Get<ParticleEmitter>();

    // A second, larger helicopter for the finish, hidden at first and separate from the one in
    // play, with the friends' heads already in it. The manager gets it apart from the confetti and
    // rainbow, which hang under a hidden node of their own.
    const Node ending = stage.Child("ending_helicopter").At(0, 0.9f).Order(20).Hidden();
    ending.Child("body").Picture(WholeHelicopter(), 0).Scaled(1.1f);
    // SEATS fits the playing helicopter, whose body is scaled by 0.75; this one is at 1.1, about
    // 1.47 times as large, so the seats are spread by 1.45. With the lift of 0.4, the first goes
    // from (-0.55, 0.2) to about (-0.80, 0.69).
    for (int i = 0; i < 3; ++i)
        ending.Child(Format("friend_{}", i))
            .Picture(HeadOf(HELI_FRIENDS[i].figure, Mood::Joyful), 0.95f)
            .At(SEATS[i] * 1.45f + Vec2{0, 0.4f})
            .Order(22);
    ending.Idle(Bob(1.4f, 0.15f));
    game->fireheliEndingObject = ending;
    const Node closing = stage.Child("ending").Hidden();
    closing.Child("confetti").At(0, 5).ConfettiRain({14, 1});
    closing.Child("rainbow").Picture(Scenery::Rainbow(), 8).At(0, 1).Order(1);
    game->endingObjs = closing;
    return stage;
}

SoundList HeliEffects() {
    return {
        {HeliNames::SFX_SIREN, Sound(Effect::Siren).Then("Oh no, smoke on the hills! Tollo, we need you!")},
        {HeliNames::SFX_TRANS, Effect::Whoosh},
        {HeliNames::SFX_MISSION, Effect::Magic},
        {HeliNames::SFX_CORRECT, Effect::Chime},
        {HeliNames::SFX_ARROW, Sound(Effect::Fanfare).Then("All ready!")},
        {HeliNames::SFX_DOWN, Effect::Step},
        {HeliNames::SFX_MOBILIZE, Effect::Helicopter},
        {HeliNames::SFX_WATER, Effect::Splash},
        {HeliNames::SFX_TUTORIAL, "Drag the ring down to your friend!"},
        {HeliNames::SFX_SAVE, Sound(Effect::Cheer).Then(Say("Thank you!", Voice::Child))},
        {HeliNames::SFX_ONEBYONE, Effect::Rise},
        {HeliNames::SFX_ENDING, Sound(Effect::Applause).Then("Everyone is safe. Well done!")},
        {HeliNames::SFX_POP, Effect::Pop},
        {HeliNames::SFX_SUCCESS, Effect::Fanfare},
        {HeliNames::SFX_WRONG, Effect::Boing},
    };
}

/// A story's controller, with a camera that keeps the sides of its scenes, laid out for 4:3, on a square screen.
Node StoryController(Pack& pack) {
    const Node root = pack.Controller();
    root.Child("MainCamera").MainCamera(5, Ink(0x8fd3ff)).With<CameraKeepsWidth>([](CameraKeepsWidth& keep) {
        // At 4:3 a half height of 5 gives a half width of about 6.67, so 6.6 just fits into it.
        keep.halfHeight = 5;
        keep.halfWidth = 6.6f;
    });
    return root;
}

}

RECIPE("lb_firetruck") {
    const Node root = StoryController(pack);
    const Node manager = root.Child("GameManager");
    const Ref<GameFireTruck> game = manager.Add<GameFireTruck>();
    game->m_openingObj = root.Child("Opening");
    game->m_gameObj = root.Child("Game");

    const Ref<FireRescue> data = pack.Asset<FireRescue>("fire_firetruck_1");
    // The order of these calls is the order in each list. The numbers in the template names show
    // how the two lists alternate: 01, 03, 05 and 07 are opening scenes, 02, 04 and 06 are game
    // stages.
    data->m_opening_objects.Add(Intro(pack, Theme::Town, House().Sized(4.5f), {4.0f, -0.2f}));
    data->m_opening_objects.Add(WalkScene(pack, Theme::Garage, Truck(), {2.6f, -1.0f}, 9));
    data->m_opening_objects.Add(DriveScene(pack));
    data->m_opening_objects.Add(TruckEnding(pack));
    data->m_game_objects.Add(DressUpStage(pack, Theme::Garage));
    data->m_game_objects.Add(LoadingStage(pack));
    data->m_game_objects.Add(TruckRescueStage(pack));
    data->m_soundData = pack.Sounds({{TruckNames::BGM, Tune::March}}, TruckEffects());
}

}

namespace Quorbel::Kit {

RECIPE("lb_firehelicopter") {
    const Node root = StoryController(pack);
    const Node manager = root.Child("GameManager");
    const Ref<GameHelicopter> game = manager.Add<GameHelicopter>();
    game->m_openingObj = root.Child("Opening");
    game->m_gameObj = root.Child("Game");

    const Ref<FireRescue> data = pack.Asset<FireRescue>("fire_helicopter_1");
    // Here the numbers in the template names don't give the order, since shared and helicopter
    // scenes count separately: the openings are 01, 03, 02 and the stages 02, 01, 03. Go by the
    // calls. The truck story adds an ending scene to this list; this one doesn't, as
    // HeliRescueStage carries its own finish.
    data->m_opening_objects.Add(
        Intro(pack, Theme::Forest, Hill().With(Scenery::Fir(), {0, 0.9f}, 1.8f), {4.0f, -1.0f}));
    data->m_opening_objects.Add(WalkScene(pack, Theme::Garage, WholeHelicopter(), {2.8f, -0.6f}, 7));
    data->m_opening_objects.Add(FlightScene(pack));
    data->m_game_objects.Add(DressUpStage(pack, Theme::Garage));
    data->m_game_objects.Add(HeliItemStage(pack));
    data->m_game_objects.Add(HeliRescueStage(pack));
    data->m_soundData = pack.Sounds({{HeliNames::BGM, Tune::Fair}}, HeliEffects());
}

}
