/*
 * Builds the taco game's scene: its canvases, the holders of its nine steps, and the nodes,
 * animations and components that stand on them. The recipe at the end runs the builders, which
 * pass the game, its data and the canvases to one another through a TacoScene kept in the pack's
 * state. That makes the order matter: the game and the data are stored first, then the canvases
 * and step holders, and the page builders come last because they look their holders up by name.
 * Names tie the parts together, since motions, colliders and clips are found by them, so a rename
 * has to be made on both sides.
 */
#include "content/cooking/taco_art.h"
#include "content/cooking/taco_pages.h"
#include "games/cooking/taco/taco_chopper.h"
#include "games/cooking/taco/taco_dough.h"
#include "games/cooking/taco/taco_fold.h"

namespace Quorbel::Kit {
namespace TacoKit {
namespace {

using namespace Cooking;
using namespace CookingKit;

// The number of the last step. Step 1 is made by itself on the overlay, and the loop in the recipe
// makes steps 2 to 9.
constexpr int STEPS = 9;
constexpr int ENDING_LAYER = 20;
constexpr Ink GLOW = 0xfff3a0;

// The tortilla page, around the place where the stirring finger circles.
constexpr Vec2 DOUGH_AT{100, -50};
// The board (1.15 of it, 920), the red glow (1.2, 960), the tortilla (0.95, 760) and the pin's
// picture (1.05, 840) follow this size. The pin's counting part and the dough's strip are plain
// numbers and do not: PIN_TO, 390, lies just inside the dough's radius of 400, so a new size means
// choosing them anew.
constexpr float DOUGH_SIZE = 800;
/// The pin is drawn a hundred times smaller than its pictures, so that the collider that climbs along it at each
/// drag event goes a hundredth as far: it still meets the dough's strip after hours of rolling.
constexpr float PIN_SCALE = 0.01f;
/// The part of the pin that counts a pass, from this far from the middle to that far.
constexpr float PIN_FROM = 130, PIN_TO = 390, PIN_WIDTH = 40;
/// The dough counts what crosses a strip up and down through its middle, so a pass is counted twice a turn.
constexpr Vec2 DOUGH_STRIP{200, 20000};

// The chopper pages.
constexpr Vec2 CHOPPER_AT{-300, -26};
// Measured on the page and not on the chopper. The lid, 680 wide about x = -300, ends at x = 40,
// so the cord starts just beside it; when CHOPPER_AT moves, this has to move by the same amount.
constexpr Vec2 CORD_AT{44, 123};
// The first place is level with the chopper. The second is 306 lower, just more than
// VEGETABLE_SIZE, so the two pictures do not overlap.
constexpr Vec2 FIRST_VEGETABLE_AT{610, -24}, SECOND_VEGETABLE_AT{610, -330};
constexpr float VEGETABLE_SIZE = 300;
constexpr float LID_RISE = 260;

constexpr Vec2 FACE_AT{-590, 150};

// Step 2 gives "Step2". The holders are both made and found through this function, so the two
// cannot drift apart.
std::string StepName(int step) {
    return Format("Step{}", step);
}

// The tortilla that the last pages share, with the folding halves, the sauce, the fillings and the finished taco.

void Tortilla(TacoScene& scene, const Node& canvas) {
    Pack& pack = canvas.GetPack();
    // Stands on the camera's canvas, apart from the step holders, so that several pages can work
    // on the same tortilla. It starts hidden.
    const Node tortilla = canvas.Child("Tortilla").At(TORTILLA_AT).Hidden();
    tortilla.Child("plate")
        .At(TORTILLA_MIDDLE + Vec2(0, -30))
        .Picture(Sketch(10, 10)
                     .Pen(Inks::NONE, 0)
                     .Oval(0.15f, -0.2f, 9.9f, 9.7f, {0x3a3550, 0.18f})
                     .Pen(0xd9e2ec, 0.1f)
                     .Dot(0, 0, 9.7f, 0xfdfbf6)
                     .Dot(0, 0, 7.6f, 0xf3f5f8),
                 TORTILLA_SIZE * 1.2f)
        .Untouchable();

    // The halves fold along the middle: the upper one turns over onto the lower.
    const Node fold = tortilla.Child("taco").At(TORTILLA_MIDDLE).Size(TORTILLA_SIZE, TORTILLA_SIZE);
    // The lower half hangs from its top edge and the upper half stands on its bottom edge, both at
    // the same point. The two edges meet in the crease, and scaling the upper half leaves that
    // line where it is.
    fold.Child("bottom").Pivot({0.5f, 1}).At(0, 0).Picture(TacoHalf(false), TORTILLA_SIZE).Untouchable();
    fold.Child("top").Pivot({0.5f, 0}).At(0, 0).Picture(TacoHalf(true), TORTILLA_SIZE).Untouchable();
    // The height runs from 1 through 0 to -0.6, which turns the upper half over the crease. A
    // point 100 above the crease ends 60 below it, so the lower half still peeps out.
    fold.Animation("bing2", Scale(0.1f, {1, 1}, {1, -0.6f}).On("top"));

    const Node sauce = tortilla.Child("sauce").At(TORTILLA_MIDDLE).Size(TORTILLA_SIZE, TORTILLA_SIZE);
    // The sauce layer starts as a blank texture of 512 by 512 pixels, stretched over the
    // tortilla's size. A larger tortilla makes the sauce coarser unless the texture grows with it.
    sauce.Add<RawImage>()->texture = pack.Texture(Art::Blank(10, 10), 512, 512, "taco_sauce");

    const auto maker = tortilla.Add<PizzaMaker>();
    maker->myCanvas = canvas.Get<Canvas>();
    const Node fillings = tortilla.Child("fillings").At(TORTILLA_MIDDLE);
    // Runs parallel to FILLINGS: the first three lie in the middle, and the last two are shifted
    // up and down so that they do not cover each other fully. A sixth filling needs a place here
    // and a higher limit in the loop.
    const Vec2 places[] = {{0, 0}, {0, 0}, {0, 0}, {10, 60}, {-10, -55}};
    for (int index = 0; index < 5; ++index) {
        const Node filling = fillings.Child(FILLINGS[index]).At(places[index]);
        // The order of pizzaObjs is that of FILLINGS, so an index means the same filling in both
        // lists.
        maker->pizzaObjs.Add(filling.Picture(FillingArt(FILLINGS[index]), 600).Untouchable().Hidden());
    }
    maker->sourceParent = tortilla.Child("source").At(TORTILLA_MIDDLE).Untouchable();
    const Node complete = tortilla.Child("complete").At(TORTILLA_MIDDLE + Vec2(0, 40)).Hidden();
    complete.Untouchable().StartState("done", Pop(0.5f));
    // Children are drawn in the order they are made: the back, then the cooked fillings, then the
    // front. That puts the filling inside the shell; a front made any earlier would be covered by
    // it.
    complete.Child("back").Picture(FinishedTacoBack(), TORTILLA_SIZE).Untouchable();
    const auto folding = tortilla.Add<TacoToppingDough>();
    // The cooked fillings in the order of the stir-fry's food, of which the fold shows the one cooked.
    for (const char* food : {"meat", "bean", "egg"})
        folding->cookedFillings.Add(
            complete.Child(food).Picture(FinishedTacoFilling(food), TORTILLA_SIZE).Untouchable().Hidden());
    complete.Child("front").Picture(FinishedTacoFront(), TORTILLA_SIZE).Untouchable();
    maker->particle_glitter = tortilla.Child("glitter").Sparkles(3).Hidden();

    folding->tacoSkeleton = fold;
    folding->tacoCompleteObj = complete;
    folding->colorObj = sauce;

    // The later builders reach these nodes through the scene. The game gets its references here
    // too, so scene.game must be set before this function is called.
    scene.tortilla = tortilla;
    scene.maker = maker;
    scene.sauce = sauce;
    scene.fillings = fillings;
    scene.game->pizzaObj = tortilla;
    scene.game->pizzaMaker = maker;
}

/// An effect that plays on the trigger "circle": stars around the thing just finished.
Ref<Animator> Stars(const Node& page, Vec2 at, float size) {
    // The start state and the reaction come before the Animator is fetched, as nothing else here
    // gives the node one.
    const Node particle = page.Child("Particle").At(at).StartState("idle", Hold(0.1f));
    particle.Child("stars").Sparkles(size).Hidden();
    // The hold gives the stars 1.5 seconds on show before the reaction is over.
    particle.Reaction("circle", Show("stars").Then(Hold(1.5f)));
    return particle.Get<Animator>();
}

// Page 2: the dough.

void DoughPage(const Node& page) {
    Pack& pack = page.GetPack();
    const auto manager = page.Add<DoughManager>();
    manager->step2_roller = pack.Clip("step2_roller", Sound(Effect::Whoosh).Louder(-4));
    manager->step2_doughbigger = pack.Clip("step2_doughbigger", Effect::Squish);

    page.Child("board").At(DOUGH_AT).Picture(Board(), DOUGH_SIZE * 1.15f).Untouchable();
    const Node lump = page.Child("dough").At(DOUGH_AT).Size(DOUGH_SIZE, DOUGH_SIZE);
    const auto dough = lump.Add<Cooking::dough>();
    // The stages of the dough are children 0 to 4: ball, flour1, flat, flour2, tortilla. The ball
    // alone shows at first, and the two flour nodes have no picture of their own.
    lump.Child("ball").Picture(DoughBall(0), DOUGH_SIZE).Untouchable();
    lump.Child("flour1").Hidden();
    lump.Child("flat").Picture(DoughBall(0.45f), DOUGH_SIZE).Untouchable().Hidden();
    lump.Child("flour2").Hidden();
    const Node raw = lump.Child("tortilla").Picture(TortillaArt(false), DOUGH_SIZE * 0.95f).Untouchable().Hidden();
    // A child of the raw tortilla, so it appears and disappears together with it and lies exactly
    // on top.
    const Node cooked = raw.Child("cooked").Picture(TortillaArt(true), DOUGH_SIZE * 0.95f).Untouchable();
    const Ref<Image> cookedImage = cooked.Get<Image>();
    // Clear at first. Raising this alpha browns the tortilla little by little, as the raw picture
    // stays visible beneath.
    cookedImage->SetAlpha(0);
    dough->doughCompleteImg = cookedImage;
    // The strip reaches 100 to either side of the middle, while the pin's counting part begins 130
    // out. With the pin level, that part is clear of the strip by 30; upright, it lies inside.
    // Without this gap it would never leave the strip, and passes could not be told apart.
    lump.Trigger(DOUGH_STRIP);

    const Node red = page.Child("red").At(DOUGH_AT).Picture(Art::Glow(0xff6a3d), DOUGH_SIZE * 1.2f).Untouchable();
    // The glow is both hidden and clear, so it takes two steps to see it: showing the node and
    // raising its alpha.
    red.Get<Image>()->SetAlpha(0);
    dough->redObj = red.Hidden();
    dough->smokeObj = page.Child("smoke").At(DOUGH_AT + Vec2(0, 200)).Smoke(Inks::WHITE, 2.5f).Hidden();
    dough->particleAnim = Stars(page, DOUGH_AT, 3);

    // The pin lies across the dough and turns about its middle; pressing anywhere on the dough takes it.
    const Node pin = page.Child("pin").At(DOUGH_AT).Scaled(PIN_SCALE);
    const Node roller = pin.Child("roller");
    // Undoes the pin's scale: 1 / 0.01 is 100.
    const float unit = 1 / PIN_SCALE;
    // The collider is 260 by 40 with its centre 260 from the middle. In the pin's shrunken units
    // that is 26000 by 4000 at 26000, which the scale brings back to the size meant.
    roller.Trigger(Vec2(PIN_TO - PIN_FROM, PIN_WIDTH) * unit, Vec2((PIN_FROM + PIN_TO) / 2, 0) * unit);
    // The picture is scaled up on a node of its own beside the roller. Scaling the pin itself back
    // would undo the small drift that PIN_SCALE is there for.
    const Node picture = pin.Child("picture").Scaled(unit);
    picture.Child("grip").Size(DOUGH_SIZE, DOUGH_SIZE).TouchArea();
    picture.Child("rolling pin").Picture(RollingPin(), DOUGH_SIZE * 1.05f);
    // The pin and the lump both stand at DOUGH_AT. If one moved without the other, the pin would
    // no longer turn about its own middle.
    pin.Add<Stick>()->centerPoint = lump;
}

// Pages 3 and 4: the chopper.

/// A vegetable falls into the open chopper, and the lid comes down.
Motion DropIn(const std::string& part, const std::string& lying = {}) {
    // The lid's three motions follow one another: 0.3 seconds up, 0.9 open and 0.3 down, 1.5 in
    // all. Offsets are from the lid's resting place, so it ends where it began.
    const Motion lid = (Slide(0.3f, {}, {0, LID_RISE}) + Turn(0.3f, 0, 14)).On("lid");
    // Start and end are the same, so this just holds the lid up and tilted while the vegetable
    // falls.
    const Motion open = Slide(0.9f, {0, LID_RISE}, {0, LID_RISE}).On("lid") + Turn(0.9f, 14, 14).On("lid");
    const Motion close = (Slide(0.3f, {0, LID_RISE}, {}) + Turn(0.3f, 14, 0)).On("lid");
    // Runs beside the lid's motions. The vegetable waits 600 above for 0.3 seconds while the lid
    // opens, lands at 0.75 and is done squashing at 1.05, before the lid starts down at 1.2. Keep
    // that margin when changing a duration, or the lid closes on a falling vegetable.
    const Motion fall = (Slide(0.3f, {0, 600}, {0, 600}).Then(Slide(0.45f, {0, 600}, {})).Then(Squash(0.3f))).On(part);
    Motion drop = Show(part) + lid.Then(open).Then(close) + fall;
    // For the second of two vegetables: the one that went in before has to be seen in this motion
    // too.
    if (!lying.empty())
        drop = drop + Show(lying);
    return drop;
}

/// The blades whirl and what is inside becomes smaller pieces.
Motion Chop(const std::string& pieces) {
    // The blades turn about the spindle, seen from the side.
    return Flip(0.2f).Repeat(7).On("blades") + Shake(0.6f, 14).On("lid") + Show(pieces) +
           (Hop(0.35f, 50).Then(Hop(0.35f, 30)).Then(Squash(0.3f))).On(pieces);
}

// Builds the chopper from back to front: bowl back, contents, blades, bowl front, lid. The
// contents thus look as if they were behind the glass and the blades; a new part must be added at
// its depth. The positions are relative to the chopper, so the whole moves with CHOPPER_AT.
Ref<Skeleton> Chopper(const Node& page, bool lettuce) {
    const Node chopper = page.Child("chopper").At(CHOPPER_AT).Size(680, 760);
    chopper.Child("shadow").At(0, -370).Picture(Art::Oval(6, 1, {0x3a3550, 0.2f}, Finish::Flat), 560).Untouchable();
    chopper.Child("bowl_back").At(0, -120).Picture(ChopperBowl(false), 640).Untouchable();
    if (lettuce) {
        chopper.Child("lettuce_in").At(0, -200).Picture("leafy-green", 330).Untouchable().Hidden();
        chopper.Child("lettuce1").At(0, -250).Picture(Chunks(false, true), 430).Untouchable().Hidden();
        chopper.Child("lettuce2").At(0, -262).Picture(Chunks(true, true), 440).Untouchable().Hidden();
    } else {
        chopper.Child("tomato_in").At(-85, -225).Picture("tomato", 230).Untouchable().Hidden();
        chopper.Child("onion_in").At(95, -215).Picture("onion", 230).Untouchable().Hidden();
        chopper.Child("chunks1").At(0, -250).Picture(Chunks(false, false), 440).Untouchable().Hidden();
        chopper.Child("chunks2").At(0, -262).Picture(Chunks(true, false), 450).Untouchable().Hidden();
    }
    chopper.Child("blades").At(0, -235).Picture(ChopperBlades(), 470).Untouchable();
    chopper.Child("bowl_front").At(0, -120).Picture(ChopperBowl(true), 640).Untouchable();
    chopper.Child("lid").At(0, 170).Picture(ChopperLid(), 680).Untouchable();
    if (lettuce) {
        chopper.Animation("shengcai", DropIn("lettuce_in"));
        // The two chopping motions have the same names in both kinds of chopper, with other pieces
        // under them.
        chopper.Animation("jiaosui1", Chop("lettuce1"));
        chopper.Animation("jiaosui2", Chop("lettuce2"));
    } else {
        // Four motions cover both orders of dropping. Tomato first is fanqie#1 and then fanqie#2,
        // which drops the onion beside it. Onion first is yangcong#2 and then yangcong#1, so the
        // number does not tell the order in that pair.
        chopper.Animation("fanqie#1", DropIn("tomato_in"));
        chopper.Animation("fanqie#2", DropIn("onion_in", "tomato_in"));
        chopper.Animation("yangcong#2", DropIn("onion_in"));
        chopper.Animation("yangcong#1", DropIn("tomato_in", "onion_in"));
        chopper.Animation("jiaosui1", Chop("chunks1"));
        chopper.Animation("jiaosui2", Chop("chunks2"));
    }
    // The target for the dragged vegetables, which know it by this name. It is about as large as
    // the whole chopper, so a child need not aim at the opening.
    page.Child("chopper_mouth").At(CHOPPER_AT + Vec2(0, -60)).Size(620, 700).Trigger();
    // The Skeleton is fetched last because it is the Animation calls above that give the node its
    // motions.
    return chopper.Get<Skeleton>();
}

void Vegetable(const Node& page, const std::string& name, const Art& art, Vec2 at) {
    const Node vegetable = page.Child(name).At(at).Picture(art, VEGETABLE_SIZE).Trigger(0.7f);
    vegetable.Add<VegetableDragOrBack>()->collisionName = "chopper_mouth";
}

// Builds page 3 with the onion and the tomato, or page 4 with the lettuce alone. The flag has to
// reach Chopper as well, so that the motions fit the vegetables on the page.
void ChopperPage(const Node& page, bool lettuce) {
    const auto manager = page.Add<StirVegetablesMgr>();
    page.Add<PullLinkFun>();
    manager->agitator = Chopper(page, lettuce);
    if (lettuce) {
        Vegetable(page, "vegetablesObj", "leafy-green", FIRST_VEGETABLE_AT);
    } else {
        Vegetable(page, "onionsObj", "onion", FIRST_VEGETABLE_AT);
        Vegetable(page, "tomatoObj", "tomato", SECOND_VEGETABLE_AT);
    }

    // The cord: it comes out of the lid's side and stretches towards the finger.
    const Node link = page.Child("pullLink").Hidden();
    const auto cord = link.Add<Dzcontroller>();
    // A small fixed mark at the same point as the line's left end, so the place where the cord
    // begins is known however the line is stretched.
    cord->start = UiRect::Of(link.Child("start").At(CORD_AT).Size(10, 10).Object());
    // The pivot is in the middle of the left edge, so a wider or turned line keeps that end at the
    // lid. Widened from 100 to 300, it reaches from x = 44 to 344.
    const Node line = link.Child("line").At(CORD_AT).Pivot({0, 0.5f}).Picture(Cord(), 100).Size(100, 44);
    cord->fingerLine = UiRect::Of(line.Object());
    // Anchored to the line's right edge, so the handle travels with the free end as the line
    // grows.
    const Node handle = line.Child("handle").Anchor(Align::RIGHT).Picture(CordHandle(), 110).Untouchable();
    manager->pulllinkLight =
        handle.Child("light").Picture(Art::Glow(GLOW), 260).Untouchable().Idle(Twinkle(0.8f, 0.3f)).Hidden();
    manager->pullLink = link;
    manager->particleAnim = Stars(page, CHOPPER_AT + Vec2(0, -100), 3);
}

// Page 9: the fold.

void FoldPage(const Node& page) {
    // Its finger shows the swipe; the page itself lies over the tortilla, so it draws nothing.
    page.Add<CuttingManager>();
}

// The ending: a face tastes the taco.

struct Face {
    // Names the node under "faces"; "face_nothing" is also compared with below.
    const char* name;
    // The emoji's picture.
    const char* face;
    // The small picture beside the face that tells what was tasted.
    Art cue;
};

void Ending(TacoScene& scene, const Node& root) {
    // A canvas of its own, hidden until the ending, so the step pages need not be touched to show
    // it.
    const Node canvas = root.Child("Canvas_Ending").OverlayCanvas(ENDING_LAYER).Hidden();
    const auto ending = canvas.Add<EndingCanvas>();
    scene.game->canvas_Ending = canvas;
    // The face sits beside the finished taco, which stays in view.
    canvas.Child("light").At(FACE_AT).Picture(Art::Glow(0xfff6c8), 760).Untouchable().Idle(Twinkle(2, 0.7f));
    // The reactions all stand at this one point and start hidden, so showing two at once would lay
    // them over each other.
    const Node faces = canvas.Child("faces").At(FACE_AT);
    ending->animPos = faces;
    // The first eight follow the numbering of SauceArt, 0 to 7, and the last is for a taco without
    // sauce, with the bare flatbread as its cue.
    const Face FACES[] = {
        {"face_cheese", "face-savoring-food", SauceArt(0)},
        {"face_chili", "hot-face", SauceArt(1)},
        {"face_yogurt", "smiling-face-with-heart-eyes", SauceArt(2)},
        {"face_pepper", "grinning-squinting-face", SauceArt(3)},
        {"face_tomato", "winking-face-with-tongue", SauceArt(4)},
        {"face_mustard", "star-struck", SauceArt(5)},
        {"face_avocado", "grinning-face-with-smiling-eyes", SauceArt(6)},
        {"face_salt", "confounded-face", SauceArt(7)},
        {"face_nothing", "neutral-face", Art("flatbread")},
    };
    for (const Face& face : FACES) {
        // Turned into a std::string because comparing two const char pointers would compare
        // addresses and not letters. Without sauce the face just pops up; the others wobble for
        // 0.8 seconds after the pop.
        const Node reaction = face.name == std::string("face_nothing")
                                  ? faces.Child(face.name).Hidden().StartState("show", Pop(0.4f))
                                  : faces.Child(face.name).Hidden().StartState("show", Pop(0.4f).Then(Wobble(0.8f)));
        // The idle bobbing is on a child and the entrance on its parent, so the two motions add up
        // instead of overwriting one another.
        reaction.Child("face").Picture(face.face, 400).Untouchable().Idle(Bob(1.8f, 18));
        reaction.Child("cue").At(-190, -250).Picture(face.cue, 210).Untouchable().Idle(Sway(1.4f, 8));
    }
    const Node bursts = canvas.Child("bursts").Stretch();
    const auto spawn = bursts.Add<EndingParticleSpawn>();
    spawn->endingParticle = bursts.Child("burst").Sparkles(2).Hidden();
}

// The taco's data.

const SoundList EFFECTS = {
    {"ok", Effect::Click},
    {"progress done", Effect::Chime},
    {"try to touch", Effect::Magic},
    {"bake tortilla", Sound(Effect::Sizzle).Louder(-6)},
    {"last star", Effect::Sparkle},
    {"put tomato", Sound(Effect::Drop).Then(Effect::Squish)},
    {"put onion", Sound(Effect::Drop).Then(Effect::Thud)},
    {"put lettuce", Sound(Effect::Drop).Then(Effect::Puff)},
    {"cover", Effect::Snap},
    {"string pull", Sound(Effect::Twang).Then(Effect::Whoosh)},
    {"done cutting", Effect::Fanfare},
    {"fold taco", Sound(Effect::Flip).Then(Effect::Squish)},
    {"cheese ending", Effect::Yum},
    {"jalapeno ending", Sound(Effect::Sizzle).Lasting(0.8f)},
    {"sour cream ending", Effect::Chime},
    {"pepper ending", Sound(Effect::Puff).Then(Effect::Boing)},
    {"Taco_ketchup ending", Effect::Yum},
    {"Taco_mustard ending", Effect::PowerUp},
    {"guacamole ending", Effect::Sparkle},
    {"salt ending", Effect::Oops},
    {"no sauce", Effect::Munch},
};

// Clip names with the English line that is spoken for them. The names are keys, so changing a line
// is free but changing a name is not.
const SoundList VOICES = {
    {"02.taco_make tortilla", "Let's make a taco! First, the tortilla."},
    {"02.taco_mix mix", "Mix, mix, mix!"},
    {"02.taco_press button if done", "Press the green button when you are done."},
    {"02.taco_lets toss", "Let's put the vegetables in the chopper."},
    {"02.taco_again grab", "Grab the string again!"},
    {"02.taco_give it try", "Give it a try! Pull the string."},
    {"02.taco_pull once more", "Pull once more!"},
    {"02.taco_pull string", "Pull the string!"},
    {"02.taco_have you finished", "Have you finished?"},
    {"02.taco_press green btn", "Then press the green button."},
    {"02.taco_put ingredients", "Put the ingredients in the bowl."},
    {"02.taco_any missing", "Is anything missing?"},
    {"02.taco_no more", "Put them all in the bowl!"},
    {"02.taco_shape into circle", "Roll the dough into a circle."},
    {"02.taco_getting warm", "The tortilla is getting warm."},
    {"02.taco_such well made", "Such a well made tortilla!"},
    {"03.sandwich_press green when done", "Press the green button when you are done."},
    {"02.taco_lets chop", "Let's chop the vegetables!"},
    {"02.taco_grab string", "Grab the string and pull!"},
    {"02.taco_lettuce ready", "The lettuce is ready!"},
    {"02.taco_onion tomato ready", "The onion and the tomato are ready!"},
    {"02.taco_onion", "Onion!"},
    {"02.taco_tomato", "Tomato!"},
    {"02.taco_lettuce", "Lettuce!"},
    {"02.taco_lets fold", "Let's fold the taco!"},
    {"02.taco_gently fold", "Swipe up to fold it gently."},
    {"02.taco_excited for taco", "I can't wait to eat my taco!"},
    {"02.taco_i wonder tasty", "I wonder how tasty it is!"},
    {"02.taco_wonder perfect", "What a perfect taco!"},
    {"02.taco_cheese heaven", "Mmm, cheese heaven!"},
    {"02.taco_so spicy", "Whoa, so spicy!"},
    {"02.taco_delightful", "Delightful!"},
    {"02.taco_spicy punch", "What a spicy punch!"},
    {"02.taco_sweet ketchup", "Sweet ketchup, yummy!"},
    {"02.taco_incredible", "Incredible!"},
    {"02.taco_fresh taste", "What a fresh taste!"},
    {"02.taco_oh no too salty", "Oh no, too salty!"},
};

// Keyed by the same clip names as VOICES, so a new line there needs its entry here under exactly
// the same name.
const Map<std::string, std::string> SPANISH = {
    {"02.taco_make tortilla", "¡Hagamos un taco! Primero, la tortilla."},
    {"02.taco_mix mix", "¡Mezcla, mezcla, mezcla!"},
    {"02.taco_press button if done", "Pulsa el botón verde cuando termines."},
    {"02.taco_lets toss", "Pongamos las verduras en la picadora."},
    {"02.taco_again grab", "¡Agarra la cuerda otra vez!"},
    {"02.taco_give it try", "¡Inténtalo! Tira de la cuerda."},
    {"02.taco_pull once more", "¡Tira una vez más!"},
    {"02.taco_pull string", "¡Tira de la cuerda!"},
    {"02.taco_have you finished", "¿Has terminado?"},
    {"02.taco_press green btn", "Entonces pulsa el botón verde."},
    {"02.taco_put ingredients", "Pon los ingredientes en el bol."},
    {"02.taco_any missing", "¿Falta algo?"},
    {"02.taco_no more", "¡Ponlos todos en el bol!"},
    {"02.taco_shape into circle", "Estira la masa en un círculo."},
    {"02.taco_getting warm", "La tortilla se está calentando."},
    {"02.taco_such well made", "¡Qué tortilla tan bien hecha!"},
    {"03.sandwich_press green when done", "Pulsa el botón verde cuando termines."},
    {"02.taco_lets chop", "¡Vamos a picar las verduras!"},
    {"02.taco_grab string", "¡Agarra la cuerda y tira!"},
    {"02.taco_lettuce ready", "¡La lechuga está lista!"},
    {"02.taco_onion tomato ready", "¡La cebolla y el tomate están listos!"},
    {"02.taco_onion", "¡Cebolla!"},
    {"02.taco_tomato", "¡Tomate!"},
    {"02.taco_lettuce", "¡Lechuga!"},
    {"02.taco_lets fold", "¡Vamos a doblar el taco!"},
    {"02.taco_gently fold", "Desliza hacia arriba para doblarlo."},
    {"02.taco_excited for taco", "¡Qué ganas de comer mi taco!"},
    {"02.taco_i wonder tasty", "¿Qué tan rico estará?"},
    {"02.taco_wonder perfect", "¡Qué taco tan perfecto!"},
    {"02.taco_cheese heaven", "¡Mmm, cuánto queso!"},
    {"02.taco_so spicy", "¡Uy, qué picante!"},
    {"02.taco_delightful", "¡Delicioso!"},
    {"02.taco_spicy punch", "¡Qué picante!"},
    {"02.taco_sweet ketchup", "¡Kétchup dulce, qué rico!"},
    {"02.taco_incredible", "¡Increíble!"},
    {"02.taco_fresh taste", "¡Qué sabor tan fresco!"},
    {"02.taco_oh no too salty", "¡Oh no, muy salado!"},
};

// Must run before AddSounds and AddVoices, which add to the lists made here through scene.data.
void AddData(TacoScene& scene, Pack& pack) {
    const auto data = pack.Asset<TacoGameData>("taco_taco");
    data->m_soundData = pack.Sounds({{"taco bgm", Sound(Tune::Kitchen).Louder(-2)}}, EFFECTS);
    data->m_locSoundData = pack.Voices(VOICES, SPANISH);
    // Starts out empty, so that code which adds titles finds an object to add them to.
    data->m_locSpriteData = Make<LocSpriteData>();
    scene.data = data;
}

// Passes over null entries and compares whole names, capitals included.
bool HasClip(const List<Ref<SoundClip>>& clips, const std::string& name) {
    return clips.Any([&](const Ref<SoundClip>& clip) { return clip && clip->name == name; });
}

}

// Gives the pack's one shared scene. Keep the result as a reference: what is written to a copy
// would not reach the other builders.
TacoScene& Scene(Pack& pack) {
    return pack.State<TacoScene>();
}

// Step 1 lies directly on the overlay and the others under the "Steps" holder, so step 5 is sought
// as "Step5" there. The overlay, the game and its canvasTrs must be set before the first call.
Node Page(Pack& pack, int step) {
    const TacoScene& scene = Scene(pack);
    const Ref<SceneObject> page =
        step == 1 ? scene.overlay->Find(StepName(1)) : scene.game->canvasTrs->Find(StepName(step));
    return {pack, page};
}

void AddSounds(Pack& pack, const SoundList& effects) {
    const Ref<SoundData> sounds = Scene(pack).data->m_soundData;
    for (const auto& [name, sound] : effects) {
        // The first clip of a name wins, so pages that share an effect can each list it. A repeat
        // within the same list is skipped too, since the check sees what was just added.
        if (!HasClip(sounds->m_lstSFX, name))
            sounds->m_lstSFX.Add(pack.Clip(name, sound));
    }
}

// Adds one clip to each language's list per new name, which keeps the added entries in step. Just
// the English list is checked for repeats.
void AddVoices(Pack& pack, const SoundList& english, const Map<std::string, std::string>& spanish) {
    const Ref<LocSoundData> voices = Scene(pack).data->m_locSoundData;
    for (const auto& [name, line] : english) {
        if (HasClip(voices->m_lstEN, name))
            continue;
        const Ref<SoundClip> clip = pack.Clip(name, line);
        voices->m_lstEN.Add(clip);
        const std::string* translated = spanish.Find(name);
        // Find gives null for a name without a translation. The English clip then goes into the
        // Spanish list as well, so that the prompt is heard in English and not missed.
        voices->m_lstES.Add(translated ? pack.Clip(name, Say(*translated, Voice::Spanish)) : clip);
    }
}

}

RECIPE("lb_taco_taco") {
    using namespace Cooking;
    using namespace TacoKit;
    TacoScene& scene = Scene(pack);
    const Node root = pack.Controller();
    root.Child("camera").MainCamera();
    const auto game = root.Add<TacoSceneManager>();
    game->isFreeTime = true;
    // Stored before Tortilla and Ending run, because both write into the game through the scene.
    scene.game = game;
    AddData(scene, pack);

    // The kitchen lies on the camera's canvas, under pages 8 and 9; the overlay with pages 1 to 7 is clear.
    const Node world = root.Child("CameraCanvas").CameraCanvas(CookingKit::PAGES);
    world.Backdrop(Theme::Kitchen);
    game->cameraCanvas = world;
    scene.cameraCanvas = world;
    const Node overlay = root.Child("Canvas").OverlayCanvas(CookingKit::PAGES);
    game->noCameraCanvas = overlay;
    scene.overlay = overlay;
    // Left visible, unlike steps 2 to 9, as the game opens on it.
    overlay.Child(StepName(1)).Stretch();
    const Node holder = overlay.Child("Steps").Stretch();
    // Page looks steps 2 to 9 up under this node, so it must be set before the first page is
    // filled.
    game->canvasTrs = holder;
    for (int step = 2; step <= STEPS; ++step)
        holder.Child(StepName(step)).Stretch().Hidden();

    Tortilla(scene, world);
    Ending(scene, root);
    CookingKit::CheckButton(root, game);
    CookingKit::NextPrompt(root);
    CookingKit::Finger(root);

    // From here on the pages are filled, which needs the holders made above.
    DoughPage(Page(pack, 2));
    ChopperPage(Page(pack, 3), false);
    ChopperPage(Page(pack, 4), true);
    FoldPage(Page(pack, 9));
    // These builders are given nothing but the pack, so whatever they use of the scene has to be
    // stored in its state by now.
    MixPage(pack);
    FillingPage(pack);
    StirPage(pack);
    PlatePage(pack);
    SaucePage(pack);
}

}
