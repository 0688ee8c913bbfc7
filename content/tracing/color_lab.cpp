/*
 * Builds the game of mixing two colours: a room with a flask, four tubes on a rack and a girl, and
 * a second, larger girl for the dance at the end. The recipe sets up the camera and the
 * controller, and gives the game the template from Laboratory along with the voices and sounds in
 * one ColorLaboratoryData asset. The game drives the nodes through the names and states in
 * GameColorLaboratory's constants. PAINTS is used twice, for the tubes and for the sentences, and
 * its letters link the two.
 */
#include "content/kit/kit.h"
#include "framework/props/camera_props.h"
#include "games/tracing/color_lab/game_color_laboratory.h"

namespace Quorbel::Kit {
namespace {

using namespace ColorLab;
using Lab = GameColorLaboratory;
using Names = ColorLaboratorySoundNames;

constexpr Vec2 FLASK_AT{-1.3f, -1.9f};
// The tubes stand at x = 1.5, 2.92, 4.34 and 5.76. Rack, pour and hint are worked out from these,
// so they follow when a value changes.
constexpr float FLASK_TOP = 3, FIRST_TUBE_X = 1.5f, TUBE_SPACING = 1.42f, TUBE_Y = -2;
constexpr Ink GLASS = 0x6f86c9;

struct Paint {
    std::string letter, name;
};
// The letters name the tube nodes, ask ColorPreset for the ink and, in pairs such as "RY", form
// the keys of the voices.
const Paint PAINTS[] = {{"R", "red"}, {"Y", "yellow"}, {"B", "blue"}, {"W", "white"}};

/// A girl with a child "hair" of white locks to tint.
Node Scientist(const Node& node, float height, Ink hairInk) {
    node.Character(Figure(Who::Girl).Wearing(Inks::MINT), height);
    const Node head = node.Find(Limb::HEAD), hair = head.Child("hair").At(0, 2.15f);
    // A fresh sketch with the same pen each time, so the hair behind the head and the hair in
    // front have matching outlines.
    const auto lock = [] { return Sketch(10, 8).Pen(0xa8a8b4, 0.1f); };
    hair.Child("back").Picture(lock().Oval(0, 0.3f, 7, 5.8f, Inks::WHITE).Done().Tight()).Order(-1).Tint(hairInk);
    const Art front =
        lock()
            .Oval(-3.5f, 0.9f, 2.7f, 2.9f, Inks::WHITE)
            .Oval(3.5f, 0.9f, 2.7f, 2.9f, Inks::WHITE)
            .Path("M-3-.4C-3.6 4 3.6 4 3-.4Q1.2 .4 .3 1.6Q-1 .4-3-.4z", Inks::WHITE)
            .Line("M-4.2 1.3Q-4.4 .3-3.6 0M4.2 1.3Q4.4 .3 3.6 0M-1.9 1.6Q-1.4 2.3-.6 2.4", 0xd0d0d8, 0.14f);
    hair.Child("front").Picture(front.Tight()).Tint(hairInk);
    const Art clip = Art::Star(Inks::GOLD).Outlined();
    head.Child("clips").At(0, 2.15f).Picture(
        Sketch(8, 6).Put(clip, -2.6f, 1.8f, 1.2f).Put(clip, 2.6f, 1.8f, 1.2f).Done().Tight());
    return node;
}

void Tube(const Node& group, const Paint& paint, float x) {
    // A paint mixed with itself gives its own colour, so the tube agrees with the preset the mixes
    // come from.
    const Ink ink = ColorPreset().GetMixColor(paint.letter, paint.letter);
    const Art art = Sketch(1.3f, 3.2f)
                        .Pen(GLASS, 0.07f)
                        .Path("M-.52 1.4V-1A.52 .52 0 0 1 .52-1V1.4z", 0xd3e4fa)
                        .Box(0, 1.42f, 1.26f, 0.24f, 0xd3e4fa, 0.12f)
                        .Pen(Inks::NONE, 0)
                        .Path("M-.47 .85V-1A.47 .47 0 0 1 .47-1V.85z", ink)
                        .Line("M-.3 1.1V.5", {0xffffff, 0.7f}, 0.1f)
                        .Put(Face(), 0, 0.15f, 0.8f);
    const Node node = group.Child(paint.letter).At(x, TUBE_Y).Trigger({TUBE_SPACING, 3.6f}).TouchOnly().Touchable();
    node.Child("tube").Picture(art).Order(8);

    // Tilted over the flask, with its lip above the neck.
    constexpr float TILT = 110;
    // The pouring point, 0.7 above the top of the flask, as seen from the tube's node. For the
    // first tube that is (-1.3, 1.8) - (1.5, -2) = (-2.8, 3.8).
    const Vec2 lip = FLASK_AT + Vec2(0, FLASK_TOP + 0.7f) - Vec2(x, TUBE_Y);
    // The picture is moved down by half its length, so the top of the stream is at its origin and
    // scaling in y makes it grow downwards.
    node.Child("stream")
        .At(lip - Vec2(0, 0.2f))
        .Hidden()
        .Order(4)
        .Picture(Art::Box(0.3f, 4.9f, ink, 0.15f, Finish::Flat).Moved({0, -2.45f}));
    // The lip is about 1.45 above the middle of the tube, and turns with it. Taking off the turned
    // offset puts the lip, not the middle, on the pouring point.
    const Motion there = SlideTo(0.4f, lip - Vec2(0, 1.45f).Rotated(TILT)) + TurnTo(0.4f, TILT);
    const Motion stream =
        Show("stream") +
        Scale(0.2f, Vec2(1, 0), Vec2(1, 1)).Then(Hold(0.5f)).Then(ScaleTo(0.15f, Vec2(0, 1))).On("stream");
    // The stream starts when the tube has tilted for 0.4 seconds. The silence at the head of the
    // tap sound and the delay of the rising liquid in Flask are matched to that, so change them
    // together.
    const Motion pour = there.On("tube").Then(stream).Then((SlideTo(0.45f, {}) + TurnTo(0.45f, 0)).On("tube"));
    node.State("intro", (Hop(0.6f, 0.9f) + Wobble(0.9f)).On("tube"))
        .States({Lab::ANI_FIRST_TAP, Lab::ANI_SECOND_TAP}, pour);
}

void Rack(const Node& table) {
    // Halfway between the first and the last tube: 1.5 + 2.13 = 3.63. The widest board ends at
    // 3.63 + 2.95 = 6.58, just inside the 6.6 that a 4:3 screen shows.
    const float middle = FIRST_TUBE_X + 1.5f * TUBE_SPACING;
    const Art rack = Sketch(6, 2)
                         .Pen(Inks::WOOD.Darker(), 0.05f)
                         .Box(-2.78f, 0, 0.2f, 1, Inks::WOOD, 0.06f)
                         .Box(2.78f, 0, 0.2f, 1, Inks::WOOD, 0.06f)
                         .Box(0, 0.4f, 5.8f, 0.26f, Inks::WOOD, 0.1f)
                         .Box(0, -0.55f, 5.9f, 0.3f, Inks::WOOD, 0.1f);
    table.Child("rack").At(middle, TUBE_Y - 1.1f).Picture(rack).Order(9);
    const Node group = table.Child(Lab::FLASK_GROUP_NAME);
    for (int i = 0; i < std::ssize(PAINTS); ++i)
        Tube(group, PAINTS[i], FIRST_TUBE_X + i * TUBE_SPACING);
}

void Flask(const Node& flask) {
    const char* outline = "M-.55 2.8V1.72A1.8 1.8 0 1 1 .55 1.72V2.8z";
    // The chain ends on "body", so the trigger is on the flask itself. Shaking and squashing move
    // only the body; the trigger, the light and the hints stay still.
    const Node body = flask.At(FLASK_AT).Trigger({3.7f, 5}, {0, 0.6f}).TouchOnly().Touchable().Child("body");
    body.Child("glass").Picture(Sketch(4, 6.4f).Path(outline, 0xc9dbf5)).Order(3);

    // The flask is layered by draw order: foam 2, glass 3, the pouring stream 4, liquid 5, and the
    // outline with the face 6. The stream therefore falls inside the glass and dips behind the
    // liquid.
    const Node liquid = body.Child("liquid").Group(5);
    // The bulb has a radius of 1.8, so a circle 3.56 across keeps the liquid just within the
    // outline.
    liquid.Child("inside").MaskShape(flask.GetPack().Sprite(Art::Circle(Inks::WHITE, Finish::Flat), 3.56f));
    // The wave is 6 wide and the mask 3.56, so there is 1.22 to spare on either side, more than
    // the drift of 0.5 uses up.
    const Art wave = Sketch(6, 7).Path("M-3 0q.5 .25 1 0t1 0t1 0t1 0t1 0t1 0V-3.3H-3z", Inks::WHITE).Done().Tight();
    liquid.Child(Lab::FLASK_FULL).Picture(wave).At(0, 1.2f).Masked().Idle(Drift(2.6f, 0.5f));
    liquid.Child(Lab::FLASK_HALF).Picture(wave).At(0, -0.15f).Masked().Idle(Drift(2, 0.5f));
    const Art front = Sketch(4, 6.4f)
                          .Line(outline, GLASS, 0.1f)
                          .Line("M-1.4 .3Q-1.3 1-.75 1.25", {0xffffff, 0.75f}, 0.16f)
                          .Pen(GLASS, 0.09f)
                          .Box(0, FLASK_TOP - 0.15f, 1.5f, 0.32f, 0xe2edfc, 0.16f)
                          .Put(Face(), 0, -0.4f, 1.5f);
    body.Child("front").Picture(front).Order(6);

    Sketch foam(2.4f, 2.4f);
    foam.Dot(-0.45f, 0.2f, 0.8f, Inks::WHITE).Dot(0.45f, 0.25f, 0.9f, Inks::WHITE).Dot(0, 0.65f, 0.95f, Inks::WHITE);
    body.Child(Lab::FX_FLASK).At(0, FLASK_TOP - 0.2f).Picture(foam.Dot(0.95f, 1, 0.3f, Inks::WHITE)).Order(2);
    const Node light = flask.Child(Lab::FX_LIGHT);
    light.Child("glow").Picture(Art::Glow(0xfff6a8), 7).Order(1).StartState("glow", Pop(0.5f));
    light.Child("glitter").Glitter({4.5f, 4.5f}).Order(10);

    const auto hint = [&](const std::string& name, Vec2 at) {
        flask.Child(name).At(at).Picture(PointingHand(), 1.5f).Order(12).Hidden().Idle(Bob(0.8f, 0.15f));
    };
    // The hints are children of the flask, so a place on the table has its position taken off.
    // This one comes to (4.22, -0.7), at the second tube.
    hint("tube_hint", Vec2(FIRST_TUBE_X + TUBE_SPACING, TUBE_Y - 0.6f) - FLASK_AT);
    hint("flask_hint", {0.9f, -0.4f});

    // The liquids rest at their full height, and the game must always find them: so states sink them out of sight.
    const std::string lower = Format("body/liquid/{}", Lab::FLASK_HALF),
                      upper = Format("body/liquid/{}", Lab::FLASK_FULL);
    const std::string foamPath = Format("body/{}", Lab::FX_FLASK);
    // Start and end are the same, so the liquid is held down rather than moved. Sunk by 3.5, the
    // upper surface goes from 1.2 to -2.3, below the lowest point of the mask at -1.78.
    const auto sunk = [](const std::string& path) { return Slide(0.1f, {0, -3.5f}, {0, -3.5f}).On(path); };
    const auto rise = [](const std::string& path) { return SlideIn(0.8f, {0, -1.85f}).Delay(0.5f).On(path); };
    const Motion noFoam = Scale(0.1f, 0, 0).On(foamPath), gulp = Squash(0.6f, 0.06f).Delay(0.6f).On("body");
    // A liquid that a state doesn't mention is at its full height. The first tap must therefore
    // still sink the upper one, while the second tap and the shake leave the lower one out. The
    // foam is scaled away in the first three states and pops up in the shake. If the child does
    // nothing, a hint appears after 7 seconds, or 3 after a tap.
    flask.StartState("empty", noFoam + sunk(lower) + sunk(upper) + Show("tube_hint").Delay(7))
        .State(Lab::ANI_FIRST_TAP, noFoam + rise(lower) + sunk(upper) + gulp + Show("tube_hint").Delay(3))
        .State(Lab::ANI_SECOND_TAP, noFoam + rise(upper) + gulp + Show("flask_hint").Delay(3))
        .State(Lab::ANI_FLASK_SHAKE,
               (Sway(0.3f, 14).Repeat(4) + Hop(0.6f, 0.3f).Repeat(2)).On("body") + Pop(0.5f).Delay(0.7f).On(foamPath));
}

Node Laboratory(Pack& pack) {
    const Node lab = pack.Template("ColorLaboratory");

    // The zoom enlarges the room about the flask, a little right of the middle and low enough that the board on the
    // wall goes out at the top: so that even a 4:3 screen still shows all of the girl beside it.
    constexpr float ZOOM = 1.4f;
    const Node room = lab.Child(Lab::CAMERA_ROOT);
    // Scaling by 1.4 moves the flask to (-1.82, -2.66), and the slide of (2.42, 1.06) then brings
    // it to (0.6, -1.6). With another ZOOM it still ends there.
    room.State(Lab::ANI_CAMERA_INTRO, ScaleTo(1, ZOOM) + SlideTo(1, Vec2(0.6f, -1.6f) - FLASK_AT * ZOOM));
    room.Backdrop(Theme::Laboratory);
    const Node table = room.Child(Lab::TUBE_TABLE);
    // Her buns too within the 6.6 either side that a 4:3 screen shows.
    Scientist(table.Child(Lab::INTRO_GROUP).At(-4.4f, -0.4f), 3.9f, 0xb09078)
        .Order(0)
        .StartState("hello", Acting(Act::Wave, 2).Then(Acting(Act::Idle, 4)).Then(Acting(Act::Talk, 3)))
        .State("idle", Acting(Act::Idle))
        .Transition("hello", "idle");
    Flask(table.Child(Lab::FLASK_NAME));
    Rack(table);

    // This girl, the smoke and the burst are children of the lab and not of the room, so the zoom
    // leaves their size alone. The burst at 14 flies behind her, the smoke at 20 covers her.
    Scientist(lab.Child(Lab::GAME_GROUP).At(0, -0.5f), 7.4f, Inks::WHITE).Order(15).Acts({{"dance", Act::Dance}});
    lab.Child(Lab::FX_SMOKE).Puff(Inks::WHITE, 4).Order(20);
    const List<Art> drops = {Art::Star(Inks::WHITE), Art::Heart(Inks::WHITE), Art::Circle(Inks::WHITE)};
    lab.Child(Lab::END_PARTICLE).At(0, 1.5f).Burst(drops, 1.8f, 40).Order(14).OnCue();
    return lab;
}

std::string MixSentence(const Paint& first, const Paint& second) {
    static const Map<std::string, std::string> MIXES = {{"RY", "orange"}, {"RB", "purple"},       {"YB", "green"},
                                                        {"RW", "pink"},   {"YW", "light yellow"}, {"BW", "sky blue"}};
    // The mixes are listed in one order only, so both are tried: blue and red miss "BR" and find
    // "RB", purple. The same paint twice is in neither and keeps its name, "red and red make
    // red!". A new paint needs a mix with each of the others, or its sentences name the first
    // colour.
    const std::string mix =
        MIXES.GetOr(first.letter + second.letter, MIXES.GetOr(second.letter + first.letter, first.name));
    return Format("{} and {} make {}!", first.name, second.name, mix);
}

RECIPE("lb_colorlaboratory") {
    const Node root = pack.Controller().Touches();
    root.Add<GameColorLaboratory>()->m_playableRoot = root.Child("Playable");
    // Laid out for 4:3: a narrower screen sees more height instead of less of the girl and the tubes.
    root.Child("Main Camera").MainCamera().Add<CameraKeepsWidth>();

    const auto data = pack.Asset<ColorLaboratoryData>("colorlaboratory_tollivex_default");
    data->m_colorLaboratoryName = "colorlaboratory_tollivex";
    data->m_colorLaboratoryRoot = Laboratory(pack);

    SoundList voices = {{Names::SFX_OPENING, "Pick two colors, and let's mix them!"}};
    // Both orders and the doubles get a voice, 16 in all, so there is one for whatever two tubes
    // are tapped.
    for (const Paint& first : PAINTS) {
        for (const Paint& second : PAINTS)
            voices.push_back({first.letter + second.letter, MixSentence(first, second)});
    }
    data->m_locSoundData = pack.Voices(voices);
    data->m_soundData = pack.Sounds({{Names::BGM, Tune::Sneak}},
                                    {{Names::SFX_TAP, Silence(0.4f).Then(Sound(Effect::Pour).Lasting(0.9f))},
                                     {Names::SFX_TAP02, Effect::Bubble},
                                     {Names::SFX_ZOOMIN, Effect::Rise},
                                     {Names::SFX_COLOR_MIX, Sound(Effect::Bubbles).Lasting(1.5f)},
                                     {Names::SFX_FX, Effect::Magic}});
}

}
}
