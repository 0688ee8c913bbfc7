/*
 * Builds the turtle patient's scenes and hands their parts to the TurtleGameManager on the root.
 * The first step has the turtle with a straw in its nose, and tweezers to pull it out; the second
 * is a close-up of the face with germs to spray and sore spots to cover with cream. Between them,
 * one scene zooms in on the nose and the next settles from a larger size. Each scene is a hidden
 * group with its motions registered as named states. The recipe at the end runs the builders and
 * fills the data asset with sounds and spoken lines.
 */
#include "content/body/hospital_shared.h"

namespace Quorbel::Kit {
namespace {

using namespace Hospital;
using namespace HospitalContent;
using Names = TurtleGameSoundName;

// Sets the size of three arrays in AddStepTwo, the germs' places, their inks and the sore spots,
// as well as both loops there. Raising it takes a new entry in each array.
constexpr int GERMS = 3;
constexpr Ink SKIN = 0x9ed86b, SKIN_DARK = 0x6fae4a, NOSTRIL = 0x3d5e36, STEEL = 0xc9d3e0, STEEL_DARK = 0x8a97ab;
constexpr Ink SORE = 0xf06a6a, CREAM = 0xfffdf4;
/// Where the turtle stands in the first step, and its size.
constexpr Vec2 TURTLE_AT{-1.9f, -1.2f};
constexpr float TURTLE_HEIGHT = 6.4f;
/// Its right nostril, in its head's units, where the straw is stuck.
constexpr Vec2 NOSTRIL_IN_HEAD{0.36f, 1.62f};
// TOOL_AT is shared by the spray and the swab, which both start hidden; the ointment tube appears
// a little up and to the left of it.
constexpr Vec2 TRAY_AT{3.3f, -3.55f}, TWEEZERS_AT{3.4f, -2.2f}, TOOL_AT{3.7f, -3.1f};

Art StrawArt() {
    Sketch straw(3.4f, 0.5f);
    straw.Pen(0xb8485a, 0.05f).Box(0, 0, 3.3f, 0.36f, Inks::WHITE, 0.12f).Pen(Inks::NONE, 0);
    // Each stripe is 0.2 wide and leans 0.14 to the right at its top. It reaches 0.17 up and down,
    // just inside the straw's half height of 0.18, so the outline stays visible.
    for (float x = -1.45f; x < 1.6f; x += 0.5f)
        straw.Polygon({{x, -0.17f}, {x + 0.2f, -0.17f}, {x + 0.34f, 0.17f}, {x + 0.14f, 0.17f}}, 0xf25a6e);
    return straw;
}

// The two arms mirror each other and end in points at y -1.6, close to the contact that AddStepOne
// puts at -1.5. If the points move, that contact has to follow.
Art TweezersArt() {
    return Sketch(1.2f, 3.4f)
        .Pen(STEEL_DARK, 0.06f)
        .Path("M-.12 1.6Q-.5 0-.42-1.55L-.3-1.6Q-.2 0 .02 1.5z", STEEL)
        .Path("M.12 1.6Q.5 0 .42-1.55L.3-1.6Q.2 0-.02 1.5z", STEEL)
        .Box(0, 1.55f, 0.44f, 0.32f, STEEL_DARK, 0.12f)
        .Pen(Inks::NONE, 0)
        .Line("M-.34 .3L-.26-.3M-.4 0L-.32-.6", STEEL_DARK, 0.05f)
        .Line("M.34 .3L.26-.3M.4 0L.32-.6", STEEL_DARK, 0.05f)
        .Done();
}

Art TrayArt() {
    return Sketch(3.2f, 1.2f)
        .Pen(STEEL_DARK, 0.07f)
        .Path("M-1.5 .1Q-1.5-.5-.8-.5Q0-.3 .8-.5Q1.5-.5 1.5 .1Q1.5 .45 .8 .45Q0 .25-.8 .45Q-1.5 .45-1.5 .1z", STEEL)
        .Pen(Inks::NONE, 0)
        .Path("M-1.2 .1Q-1.2-.25-.75-.25Q0-.1 .75-.25Q1.2-.25 1.2 .1Q1.2 .25 .75 .25Q0 .1-.75 .25Q-1.2 .25-1.2 .1z",
              STEEL.Lighter(0.4f))
        .Done();
}

// The nozzle faces left, with its mouth near x -0.85. AddStepTwo shows the drawing at its own
// height of 3, so these units can be used there to line up the water.
Art SprayArt() {
    return Sketch(2.2f, 3)
        .Pen(0x3f74b5, 0.07f)
        .Box(0.25f, -0.55f, 1.5f, 1.9f, 0x8fd0ff, 0.35f)
        .Box(0.25f, 0.55f, 0.8f, 0.45f, Inks::WHITE, 0.1f)
        .Path("M-.15 .75H.75V1.3Q.75 1.45 .6 1.45H-.6Q-.85 1.45-.85 1.2V1.05H-.15z", Inks::ORANGE)
        .Path("M.2 .75Q.05 .35-.25 .25L-.15 .12Q.3 .3.42 .75z", Inks::ORANGE.Darker(0.1f))
        .Pen(Inks::NONE, 0)
        .Box(0.25f, -0.7f, 1.1f, 0.8f, 0x5ab8f0, 0.2f)
        .Put(Art("droplet"), 0.25f, -0.7f, 0.6f)
        .Oval(-0.25f, -0.1f, 0.18f, 0.7f, {0xffffff, 0.6f})
        .Done();
}

/// A cone of fine water from the nozzle, widening to the left.
Art MistArt() {
    // The narrow end is at x 1.6, the right edge of the sketch, which is the end that has to meet
    // the nozzle.
    Sketch mist(3.2f, 1.8f);
    mist.Pen({0xffffff, 0.8f}, 0.05f).Path("M1.6 .05L-1.6.85Q-1.75 0-1.6-.85z", {0x9fdcff, 0.7f}).Pen(Inks::NONE, 0);
    const Vec2 drops[] = {{1.1f, 0.05f}, {0.6f, 0.25f}, {0.4f, -0.2f},   {-0.1f, 0.45f}, {-0.2f, 0},     {-0.4f, -0.4f},
                          {-0.9f, 0.6f}, {-1, 0.1f},    {-1.05f, -0.5f}, {-1.4f, 0.35f}, {-1.45f, -0.2f}};
    for (const Vec2 drop : drops)
        mist.Put(Art("droplet"), drop.x, drop.y, 0.34f);
    return mist;
}

Art OintmentArt() {
    return Sketch(2.6f, 1.2f)
        .Pen(0x8a97ab, 0.06f)
        .Path("M-1.2-.45L.6-.5L.95-.2V.2L.6.5L-1.2.45Q-1.3 0-1.2-.45z", Inks::WHITE)
        .Box(1.1f, 0, 0.35f, 0.3f, 0x5ab8f0, 0.08f)
        .Pen(Inks::NONE, 0)
        .Box(-0.35f, 0, 0.5f, 0.16f, Inks::RED)
        .Box(-0.35f, 0, 0.16f, 0.5f, Inks::RED)
        .Done();
}

Art SoreArt() {
    return Sketch(1.4f, 1.1f)
        .Path("M-.6 0Q-.55-.45 0-.45Q.62-.48 .62 0Q.6.45 0 .45Q-.62.48-.6 0z", Ink(SORE).Faded(0.85f))
        .Line("M-.38.18L.1.3M-.42-.02L.34.1M-.2-.22L.36-.12", 0xd04a55, 0.07f)
        .Done();
}

// The blob is slightly larger than the one in SoreArt and is shown at 1.5 against 1.4, so at full
// size it covers the sore beneath it.
Art CreamArt() {
    return Sketch(1.4f, 1.1f)
        .Pen(0xe5e0d0, 0.04f)
        .Path("M-.62 0Q-.55-.5 0-.48Q.64-.5.64 0Q.62.5 0 .5Q-.64.52-.62 0z", CREAM)
        .Pen(Inks::NONE, 0)
        .Oval(-0.2f, 0.18f, 0.3f, 0.16f, Inks::WHITE)
        .Done();
}

/// The turtle's face as the doctor sees it from close by: its nostrils are big enough for germs to live in.
Art CloseUpArt() {
    // Drawn 16 wide and shown at 16, so its units are those of the scene apart from the face's
    // small shift of 0.2 down. The germs and sore spots in AddStepTwo are placed by eye against
    // these shapes, and moving a nostril here means moving a germ there.
    Sketch face(16, 13);
    face.Pen(SKIN_DARK, 0.12f)
        .Oval(0, -0.2f, 15.6f, 12.4f, SKIN)
        .Pen(Inks::NONE, 0)
        .Oval(0, -1.1f, 9.6f, 5.6f, Ink(SKIN).Lighter(0.45f))
        .Dot(-5.2f, 3.6f, 1.1f, SKIN_DARK.Lighter(0.3f))
        .Dot(-4.2f, 4.6f, 0.7f, SKIN_DARK.Lighter(0.3f))
        .Dot(5, 3.9f, 0.9f, SKIN_DARK.Lighter(0.3f))
        .Oval(-1.75f, -0.3f, 2.8f, 2, NOSTRIL)
        .Oval(1.75f, -0.3f, 2.8f, 2, NOSTRIL)
        .Oval(-1.75f, -0.45f, 2.1f, 1.3f, NOSTRIL.Darker(0.35f))
        .Oval(1.75f, -0.45f, 2.1f, 1.3f, NOSTRIL.Darker(0.35f))
        .Oval(-5, -2.2f, 1.8f, 1.1f, {0xff8fa6, 0.6f})
        .Oval(5, -2.2f, 1.8f, 1.1f, {0xff8fa6, 0.6f})
        .Line("M-1.6-3.1Q0-4.3 1.6-3.1", 0x4d3339, 0.22f);
    // Eyes, looking down at the nose.
    for (const float x : {-3.2f, 3.2f}) {
        face.Pen(0x4d3339, 0.1f).Oval(x, 3.1f, 2.1f, 2.3f, Inks::WHITE).Pen(Inks::NONE, 0);
        // The pupils sit a little inward, at 3.2 * 0.94 = 3.008, and 0.4 below the middle of the
        // eye. The glint is shifted left in both eyes and not mirrored, as if lit from one side.
        face.Dot(x * 0.94f, 2.7f, 1.15f, 0x3a2c34).Dot(x * 0.94f - 0.2f, 3.0f, 0.36f, Inks::WHITE);
    }
    return face;
}

/// Grows the scene about its origin until `toward` is in the middle.
Motion Zoom(float seconds, Vec2 toward, float scale) {
    // Scaling about the origin moves a point p to p * scale, so sliding by -p * scale brings it
    // back to the middle. For the nose at {-1.85, -0.176} and a scale of 2.6, the slide is about
    // {4.81, 0.46}.
    return Scale(seconds, 1, scale) + Slide(seconds, {}, toward * -scale);
}

/// The turtle, with the straw stuck in its nose when `straw` is set.
Node AddTurtle(const Node& parent, const std::string& name, Vec2 at, bool straw) {
    const Node turtle = parent.Child(name).At(at).Character(Figure(Who::Turtle), TURTLE_HEIGHT);
    if (straw) {
        // The straw hangs on the head and so follows its movements. The outer node sits on the
        // nostril and carries the tilt. The picture is shifted 1.6 along it, nearly half the
        // straw's length of 3.3, so that one end and not the middle is in the nose.
        const Node stuck = turtle.Find(Limb::HEAD).Child("straw").At(NOSTRIL_IN_HEAD).Turned(-14);
        stuck.Child("look").At(1.6f, 0).Picture(StrawArt(), 3.4f).Order(8);
    }
    return turtle;
}

void AddIntro(const Node& root, TurtleGameManager& game) {
    const Node intro = root.Child("intro").Order(SCENE_ORDER).Hidden();
    const Node turtle = AddTurtle(intro, "ch_turtle_intro", TURTLE_AT, true);
    turtle.StartState("sad", (Looking(Mood::Sad) + Sway(2.2f, 5)).Loop());
    intro.Child("juice").At(2.6f, -2.6f).Picture("cup-with-straw", 1.8f).Order(3).Idle(Wobble(2.5f, 4));
    intro.Child("think")
        .At(1.4f, 2.6f)
        .Picture(Art::Bubble(2.6f, 2, -0.7f).With(Art("cup-with-straw"), {0, 0.1f}, 1.2f), 2.6f)
        .Order(4)
        .Idle(Bob(2, 0.15f));
    game.introAnimator = intro.StartState("ani_intro", Breathe(3, 0.01f).Loop());
}

// Builds the scene with the straw. The order matters at the end: the tray and the tweezers must
// exist before the straw's trigger is given them, and the guide comes last because its only target
// is the straw.
void AddStepOne(const Node& root, TurtleGameManager& game) {
    const Node step = root.Child("game_step1").Order(SCENE_ORDER).Hidden();
    // The nose is taken as 0.16 of the turtle's height above its position: -1.2 + 0.16 * 6.4 =
    // -0.176. It follows when TURTLE_AT or TURTLE_HEIGHT changes.
    const Vec2 nose = TURTLE_AT + Vec2{0.05f, 0.16f * TURTLE_HEIGHT};
    // The zoom is a state of the whole step, so whatever is in it grows together, the tools as
    // well as the turtle.
    game.game_step1Animator =
        step.StartState("ani_turtle_01_idle", Hold(1)).State("ani_turtle_01_zoom_in", Zoom(0.3f, nose, 2.6f));

    const Node turtle = AddTurtle(step, "ch_turtle", TURTLE_AT, true);
    const std::string straw = Limb::HEAD + "/straw";
    // The straw flies off and is hidden after 0.7 s. The acting runs alongside from the start: 1 s
    // of surprise, 1.6 s of laughter, then a joyful face from 2.6 s on. The last event, at 3 s,
    // therefore comes when the laughter is over. The events call methods of TurtleAnimationEvent
    // by name, so that component must be on this node.
    turtle.With<TurtleAnimationEvent>()
        .StartState("ch_turtle_idle", (Looking(Mood::Sad) + Breathe()).Loop())
        .State("ch_turtle_remove_straw",
               (Slide(0.7f, {}, {5, 4}).On(straw) + Spin(0.7f, -1).On(straw) + FadeOut(0.7f).On(straw))
                   .Then(Hide(straw))
                   .With(Acting(Act::Surprise, 1).Then(Acting(Act::Laugh, 1.6f)).Then(Looking(Mood::Joyful)))
                   .Event(0.1f, "PlayTurtleTouchSound")
                   .Event(1.1f, "PlayTurtleDoneSound")
                   .Event(3, "PlayStartSound"));
    game.ch_turtleAnim = turtle;

    // Two orders below the tools, which keeps it behind the tweezers and also behind their glow,
    // one order below them.
    game.trayObj = step.Child("tray").At(TRAY_AT).Picture(TrayArt(), 3.2f).Order(TOOL_ORDER - 2).Hidden();
    const Node tweezers = step.Child("tweezers").At(TWEEZERS_AT).Hidden();
    tweezers.Child("look").Picture(TweezersArt(), 3.4f).Order(TOOL_ORDER);
    tweezers.Trigger({1.6f, 3.6f}).TouchOnly();
    // A small contact at the points of the tweezers, apart from the large box that the finger
    // grabs.
    tweezers.Child("tweezersCenterNode").At(0, -1.5f).CircleTrigger(0.3f);
    const Ref<TurtleTweezersCtrl> control = tweezers.Add<TurtleTweezersCtrl>();
    control->selfCollider2D = tweezers.Get<BoxCollider2D>();
    control->resetPos = true;
    control->isHoldRotation = true;
    control->rotationAngle = -25;
    game.tweezersObj = tweezers;

    const Node strawLook = turtle.Find(straw + "/look");
    // The box is 1.6 high although the straw is only 0.36 thick, which makes it easy for a child
    // to hit. It is on the straw's picture, so it tilts and moves with the straw.
    strawLook.Trigger({3.4f, 1.6f}).With<TurtleStrawTrigger>([&](TurtleStrawTrigger& trigger) {
        trigger.tweezersCtrl = control;
        trigger.trayObj = game.trayObj;
    });
    control->glowGuide = AddGlowGuide(tweezers, step, TWEEZERS_AT, 3.8f, {strawLook.Object()});
}

// Adds one germ with a state for each thing that can happen to it. Unlike the monkey's germs, its
// puff is a child of the germ itself, so it spins and shrinks along with it in "ani_germ_death".
void AddGerm(const Node& germs, int index, Vec2 at, Ink ink) {
    const Node place = germs.Child(Format("germ_{}", index)).At(at);
    const Node germ = GermLook(place.Child("germ"), ink, 1.6f);
    germ.Child("pop").At(0, 0.2f).Puff(Inks::WHITE, 1.2f).Hidden();
    const std::string wet = "look";
    // `wet` is the path of the face, "look": the moods go there, while the movements act on the
    // whole germ and take its hit area along. Dying lasts 0.5 + 1.2 + 0.3 = 2 s, with the puff
    // shown after the first half second.
    germ.StartState("ani_germ_idle", (Wobble(1.3f, 9) + Breathe(1.3f, 0.06f)).Loop())
        .State("ani_germ_jump", Hop(1.2f, 1.7f).With(Looking(Mood::Joyful).On(wet)))
        .State("ani_germ_attacked_1", Shake(1.18f, 0.35f).With(Looking(Mood::Surprised).On(wet)))
        .State("ani_germ_attacked_2", Spin(1.14f, 1).With(Looking(Mood::Surprised).On(wet)))
        .State("ani_germ_attacked_3", Squash(0.45f, 0.35f).With(Looking(Mood::Surprised).On(wet)))
        .State("ani_germ_death", (Looking(Mood::Surprised).On(wet) + Hop(0.5f, 0.6f))
                                     .Then(Show("pop") + Spin(1.2f, 2) + Scale(1.2f, 1, 0.05f))
                                     .Then(Hold(0.3f)));
    const Ref<TurtleGerm> control = germ.Add<TurtleGerm>();
    control->animator = germ;
}

// Builds the close-up with everything for both of its tasks: the germs with the spray, and the
// sore spots with the ointment and the swab. The tools start hidden. The lists of targets are
// gathered first, because each tool's guide takes its list when it is made.
void AddStepTwo(const Node& root, TurtleGameManager& game) {
    Pack& pack = root.GetPack();
    const Node step = root.Child("game_step2").Order(SCENE_ORDER).Hidden();
    // Starts at 1.6 times the size and shrinks to normal in half a second, which carries on from
    // the zoom at the end of the first step.
    step.StartState("ani_turtle_02_zoom_in", Scale(0.5f, 1.6f, 1));
    step.Child("face").At(0, -0.2f).Picture(CloseUpArt(), 16).Order(1).Idle(Breathe(3, 0.012f));

    const Node germs = step.Child("germs");
    // The first two sit in the nostrils, whose middles are 1.75 to either side, and the third sits
    // above the nose.
    const Vec2 germPlaces[GERMS] = {{-1.75f, -0.2f}, {1.75f, -0.2f}, {0, 1.1f}};
    const Ink germInks[GERMS] = {Inks::PURPLE, Inks::ORANGE, Inks::PINK};
    List<Ref<SceneObject>> germTargets;
    for (int i = 0; i < GERMS; ++i) {
        AddGerm(germs, i, germPlaces[i], germInks[i]);
        // AddGerm returns nothing, so the germ's place is fetched by its index. This works as long
        // as "germs" has no other children.
        germTargets.Add(germs[i].Object());
    }

    // As many sore spots as germs: two on the cheeks and one on the forehead.
    const Node spots = step.Child("spots");
    const Vec2 spotPlaces[GERMS] = {{-3.75f, -1.5f}, {3.75f, -1.5f}, {0, 3.6f}};
    List<Ref<SceneObject>> soreTargets;
    for (int i = 0; i < GERMS; ++i) {
        const Node spot = spots.Child(Format("pain_{}", i)).At(spotPlaces[i]);
        spot.Child("sore").Picture(SoreArt(), 1.4f).Order(3);
        spot.Child("cream").Picture(CreamArt(), 1.5f).Order(4).Hidden();
        const Node fx = spot.Child("fx").Sparkles(1.2f).Hidden();
        spot.Child("shine").At(0.45f, 0.4f).Picture(Art::Star(Inks::YELLOW), 0.7f).Order(5).Hidden();
        // The contact is on the spot and not on the sore, so it stays there when the sore is
        // hidden.
        spot.CircleTrigger(0.8f);
        // Three stages of half a second: the cream spreads as the sore fades, and a star shows that it is better.
        const Motion ointment = (Show("cream") + Scale(1.2f, 0.3f, 1.1f).On("cream") + Alpha(1.2f, 1, 0).On("sore"))
                                    .Then(Hide("sore") + Show("shine") + Pulse(0.3f, 1.3f).On("shine"));
        // Added with State and not StartState, so the spot has no state to begin with. The same
        // string is given to `playStateName` below, and the two must match.
        spot.State("ani_pain_ointment", ointment);
        const Ref<TurtlePain> pain = spot.Add<TurtlePain>();
        pain->animator = spot;
        pain->playStateName = "ani_pain_ointment";
        pain->clipLength = ointment.Seconds();
        // The times come from the motion's own length, 1.2 + 0.3 = 1.5 s, which gives pauses at
        // 0.5, 1.0 and 1.5 s. The star appears at 1.2 s, so it falls in the last stage. A longer
        // motion moves the pauses with it.
        pain->pauseTimeList = {pain->clipLength / 3, pain->clipLength * 2 / 3, pain->clipLength};
        pain->fx_effect = fx;
        // The guide leads to the first target that is shown. The sore is hidden when its treatment
        // ends, while the spot stays, so listing the sores makes the finger move on to the next
        // one.
        soreTargets.Add(spot.Find("sore").Object());
    }

    // The spray bottle: holding it squeezes out water, which shows and hits the germs it meets.
    const Node spray = step.Child("spray").At(TOOL_AT).Hidden();
    spray.Child("look").Picture(SprayArt(), 3).Order(TOOL_ORDER);
    spray.Trigger({2, 3}).TouchOnly();
    // Puts the water at the nozzle: the mist is 3.2 wide, so its narrow end is at x -2.5 + 1.6 =
    // -0.9, next to the mouth at -0.85.
    const Node water = spray.Child("water").At(-2.5f, 0.85f).Hidden();
    water.Child("mist").Picture(MistArt(), 3.2f).Order(TOOL_ORDER - 1).Idle(Twinkle(0.3f, 0.75f));
    water.Child("drops").At(1.3f, 0).Spray(180, 0x8fd0ff, 0.7f);
    // The box belongs to "water" and is hidden and shown with it, and it is slightly wider than
    // the mist.
    water.Trigger({3.4f, 1.8f}).With<TurtleSprayWaterCtrl>();
    // The water is switched by events inside the states: squeezing shows it after 0.05 s, while
    // resting and disappearing hide it almost at once. A new state for the bottle needs its own
    // "Show" or "Hide", or the water stays as the previous state left it.
    spray.With<TurtleSprayAnimationEvent>([&](TurtleSprayAnimationEvent& events) { events.waterObj = water; })
        .StartState(TurtleSprayCtrl::ANI_IDLE, Hold(0.2f).Event(0.01f, "Hide"))
        .State(TurtleSprayCtrl::ANI_ON, Squash(0.25f, 0.12f).On("look").Event(0.05f, "Show"))
        .State(TurtleSprayCtrl::ANI_DISAPPEAR, (Shrink(0.6f) + Spin(0.6f, 0.5f)).Event(0.01f, "Hide"));
    const Ref<TurtleSprayCtrl> sprayCtrl = spray.Add<TurtleSprayCtrl>();
    sprayCtrl->animator = spray;
    sprayCtrl->selfCollider2D = spray.Get<BoxCollider2D>();
    sprayCtrl->resetPos = true;
    sprayCtrl->glowGuide = AddGlowGuide(spray, step, TOOL_AT, 3.6f, germTargets);
    game.sprayCtrl = sprayCtrl;

    game.ani_ointment = step.Child("ointment")
                            .At(TOOL_AT + Vec2{-1.1f, 0.6f})
                            .Picture(OintmentArt(), 2.6f)
                            .Order(TOOL_ORDER)
                            .Hidden()
                            .State("ani_ointment_appear",
                                   Pop(0.4f).Then(Squash(0.5f, 0.15f).Repeat(3)).Then(Wobble(0.6f)).Then(Hold(0.5f)));
    // The same swab as in the monkey game, here with cream on its tip. AddSwab returns the
    // component, so its owner is wrapped in a Node again to hang the guide on it.
    const Ref<TurtleSwabCtrl> swab = AddSwab(step, TOOL_AT, CREAM);
    swab->glowGuide = AddGlowGuide(Node(pack, swab->Owner()), step, TOOL_AT, 3.6f, soreTargets);
    game.swabCtrl = swab;
    game.game_step2Animator = step;
}

// The turtle is built without the straw this time, since it has been pulled out by now.
void AddEnding(const Node& root, TurtleGameManager& game) {
    const Node ending = root.Child("ending").Order(SCENE_ORDER).Hidden();
    const Node turtle = AddTurtle(ending, "ch_turtle_ending", {0, -1.2f}, false);
    turtle.With<TurtleAnimationEvent>().StartState("happy", Acting(Act::Celebrate));
    ending.Child("hearts").At(0, 2).Hearts(1.6f);
    ending.Child("balloon_left").At(-4.2f, 1.5f).Picture(Scenery::Balloon(Inks::PINK), 2.6f).Idle(Bob(2.4f, 0.3f));
    ending.Child("balloon_right").At(4.2f, 1.8f).Picture(Scenery::Balloon(Inks::SKY), 2.6f).Idle(Bob(2.8f, 0.3f));
    ending.Child("medal").At(2.6f, -2.4f).Picture("1st-place-medal", 1.8f).Idle(Wobble(2, 6));
    game.endingAnimator = ending.StartState("ani_ending", Pop(0.5f));
}

}

// The manager comes first, because each builder writes into it, and the intro comes before the
// skip button, which is hung on it.
RECIPE("lb_hospital_turtle") {
    const Node root = pack.Controller();
    root.Backdrop(Theme::Clinic);
    const Ref<TurtleGameManager> game = root.Add<TurtleGameManager>();
    AddIntro(root, *game);
    // On the intro, so that it goes with it.
    game->skinBtn = AddSkipButton(root.Find("intro"));
    AddStepOne(root, *game);
    AddStepTwo(root, *game);
    AddEnding(root, *game);
    // The confetti and sparkles hang on the root and not on the ending, so they can be shown
    // whichever scene is up. Hiding the parent holds both back until then.
    const Node fx = root.Child("fx_ending").At(0, 1);
    fx.Child("confetti").Confetti(1.6f);
    fx.Child("sparkles").Sparkles(2);
    game->fx_endingObj = fx.Hidden();
    const Figure turtle(Who::Turtle);
    game->stampCtrl =
        AddStamp(root, Badge(HeadOf(turtle, Mood::Sad).With("adhesive-bandage", {0.3f, 0.35f}, 0.4f), Inks::RED),
                 Badge(HeadOf(turtle, Mood::Joyful).With(Art::Star(Inks::YELLOW), {0.35f, 0.35f}, 0.35f), Inks::GREEN));

    auto data = pack.Asset<TurtleData>("hospital_turtle");
    data->m_soundData = pack.Sounds({{Names::BGM, Tune::Stroll}}, ToolEffects());
    // The English and the Spanish list hold the same eleven keys; a new line needs an entry in
    // both.
    data->m_locSoundData =
        pack.Voices({{Names::INTRO, "Oh no! Turtle has a straw stuck in his nose!"},
                     {Names::INTRO2, "Let's be the doctor, and help him feel better."},
                     {Names::TURTLE_STEP1, "Pick up the tweezers, and pull the straw out."},
                     {Names::TURTLE_DONE, Say("Ahh! Thank you!", Voice::Child)},
                     {Names::TURTLE_STEP2, "Now let's look inside Turtle's nose."},
                     {Names::TURTLE_INTO_NOSE, "Here we go!"},
                     {Names::TURTLE_GERM, "Germs! Spray them away with water!"},
                     {Names::TURTLE_DIE, "Hooray! The germs are all gone!"},
                     {Names::TURTLE_STEP3, "Let's put cream on the sore spots."},
                     {Names::TURTLE_NICE, "Well done! Turtle feels much better."},
                     {Names::TURTLE_ENDING, Say("Thank you, doctor! I feel all better!", Voice::Child)}},
                    {{Names::INTRO, "¡Oh, no! ¡Tortuga tiene una pajita en la nariz!"},
                     {Names::INTRO2, "Seamos doctores y ayudémosla a sentirse mejor."},
                     {Names::TURTLE_STEP1, "Toma las pinzas y saca la pajita."},
                     {Names::TURTLE_DONE, "¡Ah! ¡Gracias!"},
                     {Names::TURTLE_STEP2, "Ahora miremos dentro de la nariz de Tortuga."},
                     {Names::TURTLE_INTO_NOSE, "¡Allá vamos!"},
                     {Names::TURTLE_GERM, "¡Gérmenes! ¡Échalos con agua!"},
                     {Names::TURTLE_DIE, "¡Hurra! ¡Ya no hay gérmenes!"},
                     {Names::TURTLE_STEP3, "Pongamos crema en las heridas."},
                     {Names::TURTLE_NICE, "¡Muy bien! Tortuga se siente mucho mejor."},
                     {Names::TURTLE_ENDING, "¡Gracias, doctor! ¡Ya me siento bien!"}});
}

}
