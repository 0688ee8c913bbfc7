/*
 * Builds the radish game from code: its drawings, animations, touch areas, sounds and the
 * controller that runs it. The recipe at the end makes the scene and hands the finished nodes to
 * the controller's fields, while the helpers above it supply art or motions. Sizes start from one
 * drawing scale, 58 canvas units times the radish's size, so pictures, rises and touch areas grow
 * together. Variants count from 1 in node and animation names but from 0 in the tables, hence the
 * many `variant - 1`. Nodes and motions are tied only by names such as "radish2/body", so a
 * renamed node needs its motions renamed too.
 */
#include "content/kit/kit.h"
#include "games/words_and_toys/pulling/pulling_radish_ctrl.h"

#include <cmath>

namespace Quorbel::Kit {
namespace {

using Dev::PullingRadishCtrl;
using Names = Pulling::PullingSoundNames;

/// Where the story's canvas lies in the world; the game's cameras look along the line of helpers to its left.
constexpr float STAGE_X = 10.5f;
constexpr Ink SKY = 0x9fd8f7, SOIL = 0x9a6a42, LEAF = 0x4fb548, LEAF_DARK = 0x2f7f3a;
/// Helpers set off from here, out of sight on every screen, in the stage's units.
constexpr float START_X = -2700;

// The two inks shade the body from `top` to `body`, and `round` picks the plump outline instead of
// the long one.
struct Radish {
    Ink body, top;
    float size; ///< Of the usual one.
    bool round;
};

// In the order of the variants: a long white radish, a little red one, a turnip, a great long one, a pink one and a
// golden turnip.
constexpr Radish RADISHES[PullingRadishCtrl::VARIANTS] = {
    {0xfbf8f0, 0xd6efc2, 1, false},     {0xe8475c, 0xff8a97, 0.8f, true},  {0xf8f2ff, 0xa062d6, 1, true},
    {0xfbf8f0, 0xbfe8a8, 1.15f, false}, {0xff9ebd, 0xffd0de, 0.85f, true}, {0xffd76a, 0xffeeb0, 1, true},
};

/// Canvas units to one unit of the usual radish's drawing.
constexpr float UNIT = 58;
/// How far the whole radish rises out of the ground, in units of its drawing.
constexpr float RISE = 3.7f;

// Canvas units to one unit of this radish's own drawing. The little red one gets 58 * 0.8 = 46.4,
// so its frame of 17 comes out 788.8 high.
float UnitOf(const Radish& radish) {
    return UNIT * radish.size;
}

// `name` is both the node's name and what motions are aimed at. `x` is where the helper ends up
// standing, and `walkSeconds` is how long the way there takes, with `walk` played meanwhile.
struct Helper {
    const char* name;
    Figure figure;
    float height, x, walkSeconds;
    Act walk;
};

// The order is that of arrival: a count of helpers elsewhere means the first so many rows. It must
// match the rows of `steps` in Story, and Arriving picks the footsteps by the index here. Each
// stands further left than the one before.
const Helper HELPERS[] = {
    {"grandpa", Who::Grandpa, 560, -400, 4, Act::Walk},
    {"grandma", Who::Grandma, 530, -700, 4, Act::Walk},
    {"cat", Figure(Who::Cat).Wearing(0x4f94f0), 380, -950, 3, Act::Run},
    {"mouse", Who::Mouse, 280, -1140, 3, Act::Run},
};

// Drawn 6 high, so dividing the wanted length by 6 gives the scale.
Art Leaf(float length) {
    return Sketch(3, 6)
        .Pen(LEAF_DARK, 0.14f)
        .Path("M0-3C-1.5-1.6-1.3 1.6 0 3C1.3 1.6 1.5-1.6 0-3z", 0x7fd86a, LEAF)
        .Line("M0-2.6V2.2", LEAF_DARK, 0.12f)
        .Done()
        .Scaled(length / 6);
}

/// A planted radish in a frame of 10 by 17; the ground meets it at -4.5.
Art RadishArt(const Radish& radish) {
    Sketch s(10, 17);
    // The upright leaf comes last, so that it lies over the four that lean.
    for (const float degrees : {-48.0f, 48.0f, -24.0f, 24.0f, 0.0f}) {
        const float length = degrees == 0 ? 6.4f : 5.6f, radians = degrees * 3.14159265f / 180;
        // A leaf is placed by its middle, so it is moved half its length along its own direction,
        // which brings all the lower ends together at (0, 0.6). At 48 degrees and a length of 5.6
        // the middle goes to about (-2.08, 2.47). The upright one reaches 0.6 + 6.4 = 7, still
        // inside the frame's top at 8.5.
        s.Put(Leaf(length), -std::sin(radians) * length / 2, 0.6f + std::cos(radians) * length / 2, 0, degrees);
    }
    // Both outlines have their crown at 1.6 and their tip below the ground line, at -7.6 or -8.
    // RISE is measured against these tips, so a longer root needs a greater rise.
    const char* body = radish.round
                           ? "M0-7.6C-.6-6.6-3.6-4.4-3.6-1.4C-3.6 .9-1.9 1.6 0 1.6C1.9 1.6 3.6 .9 3.6-1.4C3.6-4.4 "
                             ".6-6.6 0-7.6z"
                           : "M0-8C-.9-6-2.8-3-2.8-.6C-2.8 1-1.5 1.6 0 1.6C1.5 1.6 2.8 1 2.8-.6C2.8-3 .9-6 0-8z";
    s.Pen(radish.body.Darker(0.3f), 0.16f).Path(body, radish.top, radish.body);
    s.Pen(Inks::NONE, 0).Oval(-1.3f, -0.4f, 0.7f, 1.8f, {0xffffff, 0.5f});
    s.Line("M-1.4-4.6Q-2.1-4.9-2.4-4.6M1.5-5.4Q2.1-5.6 2.3-5.3M-.6-6.3Q-1.1-6.6-1.3-6.4", radish.body.Darker(0.35f),
           0.1f);
    // At -1.6 and 3.2 across, the face stays above the ground line at -4.5 and so shows while the
    // radish is still planted.
    return s.Put(Face(Mood::Happy), 0, -1.6f, 3.2f);
}

// Cuts off what is under the ground line at -4.5. The other three edges are those of the 10 by 17
// frame, so nothing else is lost.
Art Buried(const Art& whole) {
    return whole.Clipped("M-5-4.5H5V8.5H-5z");
}

// Drawn 8 wide and shown at 8 units in Story, which keeps it to the radish's scale.
Art Mound() {
    return Sketch(8, 2)
        .Pen(SOIL.Darker(0.25f), 0.1f)
        .Path("M-3.8-.6Q-3.6.9 0 .95Q3.6.9 3.8-.6Q0-1 -3.8-.6z", 0xb07d4f, SOIL);
}

/// A ring of sun rays to spin behind the radish when it floats up.
Art RingArt() {
    Sketch s(10, 10);
    s.Put(Art::Glow(Inks::YELLOW), 0, 0, 10);
    for (int ray = 0; ray < 12; ++ray) {
        const float radians = ray * 3.14159265f / 6;
        // A ray is drawn with its tip upwards, so the turn is its angle less 90 degrees to point
        // it outwards: ray 0 sits at (3, 0) and is turned by -90, its tip to the right. Being 4
        // long around a radius of 3, the rays run from 1 to 5, the edge of the frame.
        s.Put(Sketch(1, 4).Path("M-.5-2L.5-2L0 2z", {0xfff0a0, 0.85f}).Done(), std::cos(radians) * 3,
              std::sin(radians) * 3, 0, ray * 30.0f - 90);
    }
    return s.Put(Art::Ring({0xffe066, 0.9f}, 0.06f), 0, 0, 5.2f);
}

// The number goes first: variant 3 with "-mao-in" gives "3-mao-in".
std::string AnimationName(int variant, const char* name) {
    return Format("{}{}", variant, name);
}

/// Shows the variant's radish and the helpers who have come so far.
Motion Cast(int variant, int helpers) {
    // Story hides the radishes and helpers at first, so an animation has to begin with this to be
    // seen at all. `helpers` is a count, and 0 shows the radish alone.
    Motion cast = Show(Format("radish{}", variant));
    for (int helper = 0; helper < helpers; ++helper)
        cast = cast + Show(HELPERS[helper].name);
    return cast;
}

Motion Waiting(int helpers, float seconds) {
    // The hold gives the motion its length even when there is nobody to wait, as when grandpa
    // arrives.
    Motion waiting = Hold(seconds);
    for (int helper = 0; helper < helpers; ++helper)
        waiting = waiting + Acting(Act::Idle, seconds).On(HELPERS[helper].name);
    return waiting;
}

/// Everyone leans back, and the radish gives a little and sinks again.
Motion Pulling(int variant, int helpers) {
    // The body moves within its parent while the parent wobbles, so the two motions do not fight
    // over one node and the mound shakes along. Rise, hold and fall take 0.35 + 0.5 + 0.45 = 1.3
    // seconds, the same as the wobble and the helpers' lean below; change them together.
    Motion pull = Cast(variant, helpers) +
                  Slide(0.35f, {}, {0, 22})
                      .Then(Hold(0.5f))
                      .Then(Slide(0.45f, {0, 22}, {}))
                      .On(Format("radish{}/body", variant)) +
                  Wobble(1.3f, 4).On(Format("radish{}", variant));
    for (int helper = 0; helper < helpers; ++helper) {
        const std::string who = HELPERS[helper].name;
        pull = pull + (Turn(0.35f, 0, 11) + Slide(0.35f, {}, {-22, -6}))
                          .Then(Hold(0.5f))
                          .Then(Turn(0.45f, 11, 0) + Slide(0.45f, {-22, -6}, {}))
                          .On(who);
    }
    // 0.7 seconds falls within the hold, which lasts from 0.35 to 0.85, when everyone is leaning
    // back.
    return pull.Event(0.7f, Names::SFX_TRY_TO_PULL_CONTINUE);
}

/// The next helper walks up from the left to the end of the line.
Motion Arriving(int variant, int helper) {
    // Here `helper` is an index and not a count, so the cast is one more than it, while those
    // waiting are exactly `helper`.
    const Helper& who = HELPERS[helper];
    const float seconds = who.walkSeconds;
    // The slide is relative to the helper's own place, so START_X - x makes them all set off from
    // the same spot: grandpa's is -2700 + 400 = -2300. Those already there idle through the walk
    // and the 1.5 seconds of waving after it.
    Motion in = Cast(variant, helper + 1) + Waiting(helper, seconds + 1.5f) +
                (Slide(seconds, {START_X - who.x, 0}, {}).Eased(Ease::Linear) + Acting(who.walk, seconds))
                    .Then(Acting(Act::Wave, 1.5f))
                    .On(who.name);
    // Only the grandparents get footsteps from the animation. With 4 seconds to walk, theirs fall
    // at 0.2, 0.6 and so on up to 3.8, ten in all.
    const char* step = helper == 0 ? Names::SFX_GRANDPA_WAKING : helper == 1 ? Names::SFX_GRANDMA_WAKING : nullptr;
    if (step) {
        for (float at = 0.2f; at < seconds; at += 0.4f)
            in = in.Event(at, step);
    }
    // Just after he stops, as he begins to wave.
    if (helper == 0)
        in = in.Event(seconds + 0.1f, Names::SFX_TURNIP_GRADPA_VOICE2);
    return in;
}

/// Out it comes: everyone tumbles back, and the whole radish rises clear of the ground.
Motion PulledOut(int variant, const Ref<Sprite>& whole) {
    const Radish& radish = RADISHES[variant - 1];
    const std::string body = Format("radish{}/body", variant);
    // The whole picture replaces the cut one at the same size and place, so nothing jumps. The
    // body's middle starts 4.5 units above the ground and rises 3.7, to 8.2, which leaves the long
    // root's tip at -8 just 0.2 clear. The wobble waits 0.7 seconds for the rise to end, and the
    // mound goes almost at once.
    Motion out = Cast(variant, 4) + Swap(whole).On(body) +
                 Slide(0.7f, {}, {0, RISE * UnitOf(radish)}).Eased(Ease::OutBack).On(body) +
                 Wobble(0.8f, 10).Delay(0.7f).On(body) + Hide(Format("radish{}/mound", variant)).Delay(0.05f);
    // They fall back further than in Pulling, and are upright in their places again after 0.3 +
    // 0.6 + 0.4 = 1.3 seconds, before the cheering starts.
    for (const Helper& helper : HELPERS) {
        out = out + (Turn(0.3f, 0, 24) + Slide(0.3f, {}, {-70, -20}))
                        .Then(Hold(0.6f))
                        .Then(Turn(0.4f, 24, 0) + Slide(0.4f, {-70, -20}, {}))
                        .Then(Acting(Act::Cheer, 1.2f))
                        .On(helper.name);
    }
    return out;
}

/// The radish, its mound and the four helpers, with every animation of every variant.
Node Story(const Node& stage, Pack& pack) {
    const Node story = stage.Child("story").At(0, PullingRadishCtrl::SKELETON_Y);
    for (int variant = 1; variant <= PullingRadishCtrl::VARIANTS; ++variant) {
        const Radish& radish = RADISHES[variant - 1];
        const float unit = UnitOf(radish);
        const Node place = story.Child(Format("radish{}", variant)).Hidden();
        // Raised by 4.5 units, so that the cut edge of the drawing lies at the story's height 0,
        // where the mound is.
        place.Child("body").Picture(Buried(RadishArt(radish)), 17 * unit).At(0, 4.5f * unit);
        place.Child("mound").Picture(Mound(), 8 * unit).At(0, 0);
    }
    // Half the height up, so that the feet are on the ground whatever the helper's size.
    for (const Helper& helper : HELPERS)
        story.Child(helper.name).Character(helper.figure, helper.height).At(helper.x, helper.height / 2).Hidden();

    for (int variant = 1; variant <= PullingRadishCtrl::VARIANTS; ++variant) {
        // Must have the same size as the buried picture above, because PulledOut swaps one for the
        // other in place.
        const Ref<Sprite> whole = pack.UiSprite(RadishArt(RADISHES[variant - 1]), 17 * UnitOf(RADISHES[variant - 1]));
        story.Animation(
            AnimationName(variant, "-luobo"),
            (Cast(variant, 0) + Wobble(1.2f, 6).On(Format("radish{}", variant))).Event(0.2f, Names::SFX_UNDOREDO));
        // A row for each helper, in the order of HELPERS: coming in, idling, pulling.
        const char* steps[][3] = {{"-yeye-in", "-yeye-idle", "-yeye-ba"},
                                  {"-nainai-in", "-nainai-idle", "-nainai-ba"},
                                  {"-mao-in", "-mao-idle", "-mao-ba"},
                                  {"-shu-in", "-shu-idle", "-shu-ba"}};
        for (int helper = 0; helper < 4; ++helper) {
            story.Animation(AnimationName(variant, steps[helper][0]), Arriving(variant, helper));
            // The idle and pulling animations take the number of helpers present, hence `helper +
            // 1`; Arriving takes the newcomer's index.
            story.Animation(AnimationName(variant, steps[helper][1]),
                            Cast(variant, helper + 1) + Waiting(helper + 1, 2.4f) +
                                Sway(2.4f, 2).On(Format("radish{}/body", variant)));
            story.Animation(AnimationName(variant, steps[helper][2]), Pulling(variant, helper + 1));
        }
        story.Animation(AnimationName(variant, "-piaozou"), PulledOut(variant, whole));
    }
    return story;
}

/// Where the radish floats once it is out: the ring and the puff are there.
Vec2 FloatingPlace() {
    // The last term is how high above the ground the middle of the usual radish ends in PulledOut:
    // (4.5 + 3.7) * 58 = 475.6. It uses UNIT and not UnitOf, so the place is the same for all
    // variants.
    return {0, PullingRadishCtrl::SKELETON_Y + 4 * 108 + 108 + (4.5f + RISE) * UNIT};
}

Node ExplosionCloud(const Node& stage) {
    const Node cloud = stage.Child("ExplosionCloud").At(FloatingPlace()).Hidden();
    Motion puff = Hold(0.5f);
    int index = 0;
    for (const Vec2 at : Around(7, {}, {250, 200})) {
        // The index goes up here, before the delay below is worked out, so the seven puffs start
        // 0.02 to 0.14 seconds in, one after another round the oval.
        const std::string name = Format("puff{}", index++);
        cloud.Child(name).Picture(Art::Circle(Inks::WHITE, Finish::Matte), 260).At(at);
        puff = puff + (Scale(0.25f, 0.2f, 1.2f).Then(Scale(0.25f, 1.2f, 0.9f))).Delay(0.02f * index).On(name);
    }
    cloud.Child("middle").Picture(Art::Circle(Inks::WHITE, Finish::Matte), 420);
    cloud.Child("present").Picture("wrapped-gift", 380);
    cloud.Child("confetti").Confetti(2);
    return cloud
        .Animation("animation2", puff + Scale(0.2f, 0.3f, 1.1f).On("middle") + Pop(0.35f).Delay(0.15f).On("present"))
        .Untouchable();
}

// Makes one hidden touch area per variant and adds them to the controller's list in the order of
// the variants, so the list's index is the variant less one.
Node ClickAreas(const Node& stage, const Ref<PullingRadishCtrl>& game) {
    const Node areas = stage.Child("ClickAreas");
    for (int variant = 1; variant <= PullingRadishCtrl::VARIANTS; ++variant) {
        const float unit = UnitOf(RADISHES[variant - 1]);
        const Node area = areas.Child(Format("area{}", variant)).Hidden();
        // One variant keeps its button a level down, as some of the areas were laid out.
        const Node holder = variant == PullingRadishCtrl::VARIANTS ? area.Child("yezichild") : area;
        // The area reaches from 4 to 13 units above the ground. In a planted radish the leaves
        // start at 4.5 + 0.6 = 5.1 and end at 11.5, so they are covered with some room to spare
        // for small fingers.
        holder.Child("leaves")
            .At(PullingRadishCtrl::radishPosX[variant - 1], PullingRadishCtrl::SKELETON_Y + 8.5f * unit)
            .Size(9.5f * unit, 9 * unit)
            .TouchArea()
            .With<Button>();
        // The outer node goes in the list even where the button is a level down, so that showing
        // it brings the button along.
        game->radishClickAre.Add(area);
    }
    return areas;
}

// Puts a run of steps into one sound, every second one 2 lower. The cat's six ticks, 0.18 apart,
// end at 0.9, before its meow at 1.1. A count of 1 or less still gives one step.
Sound Steps(Effect step, int count, float gap, float pitch) {
    Sound steps = Sound(step).Pitched(pitch);
    for (int beat = 1; beat < count; ++beat)
        steps = steps.With(Sound(step).Pitched(pitch + (beat % 2 ? -2 : 0)), beat * gap);
    return steps;
}

RECIPE("lb_pulling") {
    const Node root = pack.Controller();
    const auto game = root.Add<PullingRadishCtrl>();
    game->speed = 1.6f;
    const Node eye = root.Child("Main Camera").MainCamera(5, SKY).At(STAGE_X + 0.3f, 1.2f);
    game->camera = eye;
    root.Backdrop(Theme::Farm).Scaled(2).At(5.5f, 0);

    const Node stage = root.Child("Stage").At(STAGE_X, 0).WorldCanvas(6000, 2400, 10);
    // Made before the story so that it lies behind the radish; the puff and the hand come after
    // and lie over it.
    const Node ring = stage.Child("ring place").At(FloatingPlace());
    game->quan = ring.Child("quan").Picture(RingArt(), 900).Hidden().Untouchable();
    game->gameSkeleton = Story(stage, pack).Untouchable();
    game->ExplosionCloudSkeleton = ExplosionCloud(stage);
    // Both idle motions last 0.8 seconds, so they stay in step.
    game->handTip = stage.Child("handTip")
                        .Picture(PointingHand().Rotated(30), 230)
                        .At(230, PullingRadishCtrl::SKELETON_Y + 300)
                        .Idle(Bob(0.8f, 30) + Pulse(0.8f, 1.1f))
                        .Hidden()
                        .Untouchable();
    ClickAreas(stage, game);

    game->handClick = root.Child("handClick").Picture(PointingHand(), 4).Order(100).Hidden();

    const Node ui = root.Child("Canvas").OverlayCanvas(20);
    const Node bar = ui.Child("processSlider").Anchor(Align::TOP).At(0, -100).FillBar(900, 70, Inks::GREEN).Hidden();
    // The bar is 900 wide, so the icon at 500 sits just past its right end. It is the first radish
    // whichever variant is being pulled.
    bar.Child("radish").Picture(RadishArt(RADISHES[0]), 190).At(500, 10);
    game->processSlider = bar;
    // Covers the whole screen but starts fully clear, and lets touches through to what is below.
    game->mask = ui.Child("mask").Stretch().Wash(Inks::WHITE).Untouchable();
    game->mask->SetAlpha(0);

    auto data = pack.Asset<Pulling::PullingRadishData>("pulling_vegetable_1");
    data->m_pullingradishdataName = "pulling radish";
    // The grandparents' steps are single ones, which Arriving repeats as events. The cat's and the
    // mouse's hold their whole run and the cry at its end, and Arriving adds no steps for these
    // two.
    data->m_soundData =
        pack.Sounds({{Names::BGM, Sound(Tune::Stroll).Louder(3)}},
                    {{Names::SFX_SCROLL_AND_SEE_READISH, Effect::Whoosh},
                     {Names::SFX_GRANDPA_WAKING, Sound(Effect::Step).Louder(-4)},
                     {Names::SFX_TRY_TO_PULL_CONTINUE, Sound(Effect::Rise).Louder(-5)},
                     {Names::SFX_TRY_TO_PULL, Effect::Pop},
                     {Names::SFX_GRANDMA_WAKING, Sound(Effect::Step).Pitched(3).Louder(-4)},
                     {Names::SFX_CAT_WAKING, Steps(Effect::Tick, 6, 0.18f, 0).With(Effect::Meow, 1.1f)},
                     {Names::SFX_MOUSE_WAKING, Steps(Effect::Tick, 8, 0.12f, 7).With(Effect::Squeak, 1)},
                     {Names::SFX_WHEN_PULLED_OUT_COMPLETE, Sound(Effect::Pop).With(Effect::Cheer, 0.15f)},
                     {Names::SFX_APPEAR1, Effect::Fanfare},
                     {Names::SFX_APPEAR2, Effect::Cheer},
                     {Names::SFX_APPEAR3, Effect::Applause},
                     {Names::SFX_APPEAR4, Sound(Effect::Magic).With(Effect::Chime, 0.4f)},
                     {Names::SFX_UNDOREDO, Sound(Effect::Boing).Louder(-6)},
                     {Names::SFX_TRAINEND, Melody(Instrument::Xylophone, "C5 E5 G5 C6")},
                     {Names::SFX_PRESENT, Effect::Magic}});
    // The first line is set off by the animation of grandpa's arrival, at its event.
    data->m_locSoundData = pack.Voices({
        {Names::SFX_TURNIP_GRADPA_VOICE2, Say("What a giant radish! I will pull it out.", Voice::Deep)},
        {Names::SFX_TURNIP_HELP_THEM_PULL_OUT_RADISH2, "The radish is stuck! Let's help them pull it out."},
        {Names::SFX_GRANDMA_APPEAR, "Here comes Grandma to help!"},
        {Names::SFX_GRANDMA_SCENE, "Tap the leaves, and pull together!"},
        {Names::SFX_CAT_APPEAR, "Here comes the cat!"},
        {Names::SFX_CAT_SCENE, "Meow! The cat pulls too. Tap the leaves!"},
        {Names::SFX_MOUSE_APPEAR, "And here comes a little mouse!"},
        {Names::SFX_MOUSE_SCENE, "Squeak! All together now. Tap, tap!"},
        {Names::SFX_TURNIP_LETS_HELP_RADISH2, "Let's help! Tap the radish leaves."},
    });
}

}
}
