/*
 * Makes one car game in two versions, shapes and colours, each with its own data asset. The recipe
 * sets up the scene that both share, then calls Version for each to add the car, the targets, the
 * quiz pictures, the sounds and the roadside. An item's index ties its target, quiz picture,
 * sticker, popup and voice together, so one loop fills them all. The car's states reach its parts
 * by paths of child names, so a child can't be renamed in one place alone.
 */
#include "content/running/car/roadside.h"

namespace Quorbel::Kit::CarRun {
namespace {

using namespace RunB;
using Names = RunBSoundNames;

constexpr float ITEM_SIZE = 2.9f;
constexpr const char* DRIVER = "body/driver";

struct Wanted {
    Art picture;
    std::string spoken;
};

/// In the order of the game's own paints.
const Map<std::string, Ink> PAINTS = {
    {"Blue", 0x1da7ff}, {"Green", 0x07e32b}, {"Orange", 0xff7e00}, {"Pink", 0xfa3aba}, {"Purple", 0xaf4aff}};

// Painted from back to front: the handle comes first so that the pot covers its ends, and the pen
// is switched off before the paint's surface, which gets no outline.
Art PaintPot(Ink ink) {
    return Sketch(10, 10)
        .Line("M-3.6 2Q0 7.4 3.6 2", 0x6b7288, 0.4f)
        .Pen(ink.Darker(0.3f), 0.25f)
        .Path("M-4 2.4L-3.5-3.8Q0-5.6 3.5-3.8L4 2.4z", ink)
        .Oval(0, 2.4f, 8, 2.4f, Inks::WHITE)
        .Pen(Inks::NONE, 0)
        .Oval(0, 2.4f, 6.6f, 1.6f, ink.Darker(0.1f))
        .Put(Face(), 0, -1.5f, 4.4f);
}

// The place in this list becomes the item's index in Version.
List<Wanted> WantedItems(bool shapes) {
    List<Wanted> items;
    if (!shapes) {
        for (const auto& [name, ink] : PAINTS)
            items.Add({PaintPot(ink).Outlined(), name + "!"});
        return items;
    }
    // A triangle is narrow at the top, so its face sits 0.16 lower than the others.
    for (const auto& [name, ink] : Map<std::string, Ink>{{"circle", Inks::BLUE},
                                                         {"square", Inks::GREEN},
                                                         {"star", Inks::YELLOW},
                                                         {"triangle", Inks::PURPLE},
                                                         {"heart", Inks::PINK}})
        items.Add({Art::Shape(name, ink).With(Face(), {0, name == "triangle" ? -0.16f : 0}, 0.4f).Outlined(),
                   "A " + name + "!"});
    return items;
}

/// An open car that faces right, 6 by 3.
Art Bodywork(Ink ink) {
    return Sketch(6, 3)
        .Pen(ink.Darker(0.3f), 0.07f)
        .Path("M-2.4-1Q-2.9-1-2.9-.4Q-2.9 .9-1.9 .9H-1.4Q-1.2 .55-.8 .55H.6Q.9 .55 1 .85Q2.9 .75 2.9-.4Q2.9-1 2.4-1z",
              ink.Lighter(0.15f), ink)
        .Pen(Inks::NONE, 0)
        .Oval(2.55f, 0.05f, 0.45f, 0.55f, 0xfff3a8)
        .Box(2.65f, -0.75f, 0.7f, 0.35f, 0xdfe4ee, 0.17f)
        .Box(-2.65f, -0.75f, 0.7f, 0.35f, 0xdfe4ee, 0.17f);
}

// The flag flies to the left of its pole, behind a car that faces right. The signature is the same
// as Bodywork's, so PaintGroup can draw either.
Art Pennant(Ink ink) {
    return Sketch(1.6f, 2)
        .Line({{0.6f, -0.9f}, {0.6f, 0.9f}}, 0x6b7288, 0.08f)
        .Pen(ink.Darker(0.3f), 0.05f)
        .Polygon({{0.6f, 0.9f}, {-0.7f, 0.5f}, {0.6f, 0.1f}}, ink);
}

/// A coat for each paint, hidden, over a white one.
void PaintGroup(const Node& group, Art (*draw)(Ink), int order) {
    // Coats are named after the paints and lie one order above the white, so a coat that is shown
    // covers it and the white needn't be hidden.
    for (const auto& [name, ink] : PAINTS)
        group.Child(name).Picture(draw(ink)).Order(order + 1).Hidden();
    group.Child("white").Picture(draw(0xf4f6fb)).Order(order);
}

// Paths are relative to the car. The streaks and "dizzy" start hidden, and the states with a Show
// bring them out: the streaks in run and boost, "dizzy" in bump.
void AddCarStates(const Node& car) {
    // Takes the seconds of one turn: at 0.25 instead of 0.4, the wheels make 4 turns a second
    // rather than 2.5.
    const auto wheels = [](float seconds) {
        return (Spin(seconds).On("body/front wheel") + Spin(seconds).On("body/back wheel")).Loop();
    };
    const Motion driving = Show("body/streaks") + Bob(0.3f, 0.07f).On("body").Loop();
    // In "car_start" the shake, squash and hop take 0.5 + 0.5 + 0.6 = 1.6 s, the length of the
    // driver's wave, so both end together.
    car.StartState("car_idle", Breathe(0.8f, 0.015f).On("body").Loop() + Acting(Act::Idle).On(DRIVER))
        .State("car_run", driving + wheels(0.4f))
        .State("car_boost", driving + wheels(0.25f) + TurnTo(0.3f, 9).On("body") + Looking(Mood::Joyful).On(DRIVER))
        .State("car_start", Shake(0.5f, 0.15f).Then(Squash(0.5f)).Then(Hop(0.6f, 0.6f)).On("body") +
                                Acting(Act::Wave, 1.6f).On(DRIVER))
        .State("car_jump", Hop(0.8f, 1.6f).On("body") + Looking(Mood::Joyful).On(DRIVER))
        .State("car_bump",
               (Wobble(1.3f, 14) + Squash()).On("body") + Looking(Mood::Surprised).On(DRIVER) + Show("body/dizzy"));
}

Node Car(Pack& pack, bool shapes) {
    // The trigger runs from 0.5 - 2.4 = -1.9 to 2.9, the tip of the nose. It sits on the car and
    // not on "body", so the hops and wobbles of the body don't move it.
    const Node car = pack.Template("Car").Tag("Player").Group(2).Trigger({4.8f, 1.4f}, {0.5f, 0});
    const Node bubble = car.Child("bubble").At(1.6f, 5.2f).Picture(Art::Bubble(4, 3.6f, -0.9f)).Order(20).Hidden();
    bubble.StartState("pop", Pop()).Child("item").Picture(Art::Star(Inks::YELLOW), 1).Order(21).Idle(Pulse(1, 1.08f));

    const Node body = car.Child("body"), paintwork = body.Child("chassis").Child("paintwork");
    if (shapes) {
        paintwork.Picture(Bodywork(Inks::RED)).Order(5);
        body.Child("plate").At(0, -0.2f).Picture(Art::Circle(Inks::WHITE, Finish::Matte), 1.35f).Order(7);
        // Starts without a sprite. The stickers that Version makes have size 1.3, which fits the
        // plate of 1.35.
        body.Child("sticker").At(0, -0.2f).Add<SpriteRenderer>()->sortingOrder = 8;
    } else {
        PaintGroup(paintwork.Child("color_group_01"), Bodywork, 5);
        PaintGroup(paintwork.Child("color_group_02").At(-2.9f, 1.6f), Pennant, 1);
    }
    // Orders 3 and 4 lie between the pennant, at 1 and 2, and the bodywork, from 5 up, so the
    // driver sits inside the car.
    body.Child("driver").Character(shapes ? Who::Dog : Who::Cat, 3.6f).At(-0.3f, 1.25f).Order(3);
    body.Child("windscreen").At(1.15f, 1.25f).Turned(18).Picture(Art::Box(0.3f, 1.2f, 0xc9efff, 0.15f)).Order(4);
    const Art wheel = Sketch(1.4f, 1.4f)
                          .Dot(0, 0, 1.4f, 0x3d3a4e)
                          .Dot(0, 0, 0.85f, 0xdfe4ee)
                          .Put(Art::Star(Inks::GOLD, Finish::Flat), 0, 0, 0.6f);
    body.Child("front wheel").At(1.6f, -0.95f).Picture(wheel).Order(9);
    body.Child("back wheel").At(-1.6f, -0.95f).Picture(wheel).Order(9);
    body.Child("dizzy").At(-0.3f, 3.1f).Picture("dizzy", 1.5f).Order(10).Idle(Sway(0.5f, 25)).Hidden();

    const Art streaks = Sketch(2, 1.6f).Line("M-.4 .6H.9M-.9 0H.8M-.2-.6H.9", Inks::WHITE, 0.16f);
    car.Add<RunB_CarController>()->listFxSR = {
        body.Child("streaks").At(-4, -0.2f).Picture(streaks).Idle(Drift(0.3f, 0.2f)).Hidden()};
    // A child of the car and not of the body, so it stays on the road while the body hops.
    car.Child("shadow").At(0, -1.6f).Picture(GroundShadow(), 6).Order(-1);
    AddCarStates(car);
    return car;
}

// The trigger is the same whatever the picture. It is 1.4 high, as the car's is, so the two meet
// only when less than 1.4 apart in height; lanes lie 3.5 apart, which keeps neighbours out of
// reach. The index counts for items alone: the other kinds keep 0, which is also the first item's,
// so the type has to be read first.
Node Target(Pack& pack, const std::string& name, const Art& art, float size, ENUM_TARGET_TYPE type, int index = 0) {
    const Node target = pack.Template(name).Group().Trigger({2.6f, 1.4f});
    const auto controller = target.Add<RunB_TargetController>();
    controller->targetType = type;
    controller->targetIndex = index;

    const Node picture = target.Child("picture").Picture(art, size);
    if (type == ENUM_TARGET_TYPE::item || type == ENUM_TARGET_TYPE::rainbow) {
        picture.Idle(Sway(0.9f, 7));
        return target;
    }
    // Puddle and thunder both get here, so both can splash; the state squashes the picture and
    // fades it out in 1.2 s.
    picture.Child("splash").Splash(Inks::SKY, 2.5f).Hidden();
    picture.State("fx_water_splash", Show("splash") + Squash() + Alpha(1.2f, 1, 0));
    return target;
}

Art Puddle() {
    const Art water = Art::Path(
        10, 5, "M-4.8 0Q-5 1.6-2.6 1.5Q-1.4 2.8 1 1.9Q4.8 2.2 4.8 .2Q4.8-1.4 2.4-1.3Q1-2.8-1.6-1.8Q-4.6-1.9-4.8 0z",
        0x55bdf5, Finish::Matte);
    return Sketch(10, 5)
        .Put(water, 0, 0)
        .Line("M-2.6 .4Q-1.2 1 .2 .6M.6-.6Q1.8-.2 3-.2", {0xffffff, 0.8f}, 0.3f)
        .Done()
        .Moved({0, -1.2f});
}

/// A bank of clouds that crosses the screen, and covers it from about 1.1 s to 1.7 s.
Node CloudWipe(Pack& pack) {
    // The middle is 70 wide, so at x 4 it covers -31 to 39 and at x -4 it covers -39 to 31.
    // Between those two keys, 31 units on both sides of the view's centre stay white.
    const Node wipe = pack.Template("Cloud").At(VIEW_CENTER).With<RunB_AnimObjSound>();
    const Node bank = wipe.Child("bank").Group(50, "FX");
    bank.Child("middle").Picture(Art::Box(1, 1, Inks::WHITE, 0, Finish::Flat)).Scaled({70, 24});
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 5; ++i)
            bank.Child("puff")
                .At(side * (34 + float(i % 2) * 1.5f), -10 + 5 * float(i))
                .Picture(Art::Circle(Inks::WHITE, Finish::Flat), 8);
    }
    bank.Child("rainbow").Picture(Scenery::Rainbow(), 12).Order(1);
    const Motion cross = Keys(Property::X, {{0, 66}, {1.1f, 4}, {1.7f, -4}, {2.65f, -66}}).On("bank");
    // The event finds its method by name, on the sound component that sits on this same node.
    return wipe.StartState("cross", cross.Event(0.1f, "PlayMapSound"));
}

void Version(Pack& pack, bool shapes) {
    const auto data = pack.Asset<RunBData>(shapes ? GameRunB::GAME_TYPE_SHAPE : GameRunB::GAME_TYPE_COLOR);
    SoundList voices = {{shapes ? Names::DRIVE_OPENING__SHAPE_GUIDE : Names::DRIVE_OPENING__COLOR_GUIDE,
                         Format("Drive to the {} in the bubble! Swipe up and down.", shapes ? "shape" : "color")}};
    for (const Wanted& item : WantedItems(shapes)) {
        // Taken before the Add, so the first item gets 0 and matches its place in the quiz,
        // sticker and popup lists.
        const int index = data->m_listTarget.Count();
        data->m_listTarget.Add(
            Target(pack, Format("item_{}", index), item.picture, ITEM_SIZE, ENUM_TARGET_TYPE::item, index));
        data->m_listQuizItem.Add(pack.Sprite(item.picture, ITEM_SIZE));
        data->m_listCarSticker.Add(pack.Sprite(item.picture, 1.3f));

        const Node popup = pack.Template("Popup").At(VIEW_CENTER).Group(10, "FX");
        popup.Child("glow").Picture(Art::Glow(0xfff6c2), 6).Scaled(2.6f);
        popup.Child("item").Picture(item.picture, 8).Order(1);
        data->m_listQuizItemPopup.Add(
            popup.StartState("show", Pop().Then(Wobble(1)).Then(Hold(0.1f)).Then(ScaleTo(0.5f, 0.15f))));
        // Both versions use the shape keys, so a colour's name is filed under the key of the shape
        // sound with its index.
        voices.push_back({Names::GetShapeSound(index), Sound(item.spoken).Louder(shapes ? -7.5f : 0)});
    }
    // These follow the items, which must keep the first places: after five items the rainbow is at
    // 5, the puddle at 6 and the thunder at 7.
    data->m_listTarget.Add(Target(pack, "rainbow", Scenery::Rainbow().Outlined(), 3.4f, ENUM_TARGET_TYPE::rainbow));
    data->m_listTarget.Add(Target(pack, "fx_puddle", Puddle(), 4.2f, ENUM_TARGET_TYPE::puddle));
    data->m_listTarget.Add(
        Target(pack, "thunder", Art("cloud-with-lightning").Outlined(), ITEM_SIZE, ENUM_TARGET_TYPE::thunder));

    data->m_carObj = Car(pack, shapes);
    data->m_cloud = CloudWipe(pack);
    FillRoadside(pack, *data, shapes);
    data->m_locSoundData = pack.Voices(voices);
    data->m_soundData = pack.Sounds({{Names::BGM, Tune::Race}}, {{Names::CORRECT, Effect::Chime},
                                                                 {Names::WRONG, Effect::Boing},
                                                                 {Names::WATER, Sound(Effect::Splash).Louder(-5)},
                                                                 {Names::BEEP, Effect::Horn},
                                                                 {Names::POP, Effect::Pop},
                                                                 {Names::STICKER, Effect::Magic},
                                                                 {Names::END, Effect::Cheer},
                                                                 {Names::MAP, Effect::Whoosh},
                                                                 {Names::TUTORIAL, Sound(Effect::Rise).Louder(-8)}});
}

void AddTip(const Node& root) {
    const Node tip = root.Child("Tip").Group(5, "FX").At(VIEW_CENTER.x - 1, 1.5f).With<RunB_AnimObjSound>().Hidden();
    tip.Child("arrow").Picture(Art::Shape("arrow", Inks::YELLOW).Rotated(90).Outlined(), 5);
    tip.Child("hand").At(0.5f, -3).Picture(PointingHand(), 3.6f).Order(1);
    // One round lasts 1.6 s: the hand fades in, slides from 0.3 to 1.0, waits, and fades out from
    // 1.3. The sound comes at 0.3, as the slide starts.
    const Motion swipe = (FadeIn(0.2f) + Slide(0.7f, {}, {0, 5}).Delay(0.3f) + FadeOut(0.3f).Delay(1.3f)).On("hand");
    tip.StartState("swipe", swipe.Event(0.3f, "PlayTutorialSound").Loop());
}

void AddGauge(const Node& root) {
    const Node frame = root.Child("GaugeBar").OverlayCanvas().Child("frame").Anchor(Align::TOP).At(200, -70).Hidden();
    frame.Picture(Art::Box(640, 76, Inks::CREAM, 38, Finish::Matte));
    frame.Child("fill").Picture(Art::Box(616, 54, Inks::GREEN, 27)).Get<Image>()->fillMethod = FillMethod::LeftToRight;
    frame.Child("heart").At(-340, 0).Picture(Art::Heart(Inks::RED).Outlined(), 110);
    frame.Untouchable();
}

RECIPE("lb_running_b") {
    pack.SetViewHeight(VIEW_HEIGHT);
    const Node root = pack.Controller().Touches();
    AddTip(root); // The game takes it for child 0.
    root.Child("Camera").MainCamera(VIEW_HEIGHT / 2, Ink(0x9fdfff)).At(VIEW_CENTER).Depth(-50);
    root.Child("TouchPad").At(VIEW_CENTER).Trigger({100, 30}).TouchOnly().Touchable();
    const Node spawner = root.Child("Spawner").With<RunB_Spawner>();
    // The top lane is child 0. The step of 3.5 matches the road's dashes, which lie 1.75 to each
    // side of its middle.
    for (const float y : {3.5f, 0.0f, -3.5f})
        spawner.Child("lane").At(0, y);
    AddBackgrounds(root);
    AddGauge(root);
    root.Add<GameRunB>()->fx_item = pack.Template("fx_item").Sparkles(2.5f);

    Version(pack, true);
    Version(pack, false);
}

}
}
