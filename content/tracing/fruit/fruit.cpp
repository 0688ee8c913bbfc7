/*
 * Builds the fruit slicing game: a table, an intro, a shelf of fruit to choose from, and one
 * template per fruit with its cut lines, falling pieces and juice. The recipe goes through
 * Fruits::All() and puts each template in the data asset and its material in the stamp manager.
 * The order of that list links these with the shelf's fruit types, so it must stay the same
 * everywhere. Motions find their targets by child name, so renaming a node means changing the
 * motions that mention it.
 */
#include "content/tracing/fruit/fruits.h"
#include "games/tracing/fruit/game_tracing_habit.h"

namespace Quorbel::Kit {
namespace {

using namespace FruitTracing;
using Fruits::Fruit;
using Names = TracingHabitSoundNames;

// Every stroke of a cut line is drawn on a sheet of this size, so the guide, the cut and the mask
// lie exactly over each other.
constexpr Vec2 SHEET{9, 8};

/// A blunt toy knife on a round grip.
Art Knife() {
    // The blade points down here, and the grip, reaching from 0.06 to 0.62, is drawn after it to
    // cover its upper end at 0.1. The tilt is added when the knife is put on its disc.
    const Art knife = Sketch(1.3f, 1.3f)
                          .Pen(0x6f7a94, 0.03f)
                          .Path("M-.14 .1V-.5Q-.14-.64-.02-.57Q.26-.35 .24 .1z", 0xe4ebf5)
                          .Pen(0x1f66c2, 0.03f)
                          .Box(-0.01f, 0.34f, 0.27f, 0.56f, Inks::BLUE, 0.12f);
    return Art::Circle(Inks::WHITE, Finish::Flat)
        .With(Art::Ring(Inks::SKY, 0.08f))
        .With(knife, {}, 0.85f, -35)
        .Shadowed();
}

// Builds one cut from a single list of points, which gives the drawn strokes, the touch path, the
// star at the last point and the knife at the first. The list needs at least five points, because
// the knife's hint reads points[4].
Node CutLine(const Node& lines, const Fruit& fruit, int index, Ref<TracingObjectController> controller) {
    const std::vector<Vec2> points = fruit.CutLine(index);
    const auto stroke = [&](Ink ink, float width, float dash = 0) {
        return Sketch(SHEET.x, SHEET.y).Line(points, ink, width, dash).Done();
    };
    // Names count from 1, so index 0 is Line_1. Only that line starts visible; the others stay
    // hidden until their turn.
    const Node node = lines.Child(Format("Line_{}", index + 1)).Hidden(index > 0);
    const auto line = node.Add<TracingLineController>();
    line->tracingObj = controller;

    const Art guide = stroke(Inks::NAVY.Faded(0.5f), 0.56f).With(stroke(Inks::WHITE, 0.14f, 0.3f));
    // The cut is clipped to the fruit's outline so that no flesh colour shows beyond the skin. The
    // guide is left whole and may run past it.
    const Art cut = stroke(fruit.flesh, 0.26f).With(stroke(fruit.flesh.Darker(0.45f), 0.06f)).Inside(fruit.whole);
    line->listTracingLineImage = {node.Child("Guide").Picture(guide.Tight()).Order(11),
                                  node.Child("Cut").Picture(cut.Tight()).Order(11).Hidden()};

    // The layer is the handle controller's own constant, which keeps the path and the controller
    // in agreement if it changes. Group 12 lies between the line pictures at 11 and the star at
    // 13.
    const Node path = node.Child("Path").Layer(TracingHandleController::PATH_LAYER).Group(12);
    path.EdgeTrigger(points, 0.65f).TouchOnly();
    // The recipe makes its round stamps masked and 1.5 wide, so what they paint shows only within
    // this strip, 0.44 wide.
    path.Child("Mask").MaskShape(node.GetPack().Sprite(stroke(Inks::WHITE, 0.44f).Tight()));
    line->lineCollider = path;

    const Node target = node.Child("Target").At(points.back());
    target.Child("star").Picture(Art::Star(Inks::YELLOW).Outlined(), 1.2f).Order(13);
    line->target = target.StartState("guide", Pulse(0.9f, 1.2f).On("star").Loop());
    line->targetAnim = target;

    const Node handle = node.Child("Handle").At(points.front()).CircleTrigger(0.95f).TouchOnly().Touchable();
    handle.Child("knife").Picture(Knife(), 1.55f).Order(15);
    // Measuring across the first five points gives a steadier heading than two close neighbours
    // would. Scaled to unit length first, the hint is 0.35 long for any spacing: a line that
    // starts straight down gives (0, -0.35).
    const Vec2 ahead = (points[4] - points[0]).Normalized() * 0.35f;
    // The sliding hint moves the knife picture, not the handle, so the trigger stays where the
    // line begins.
    line->handle = handle.StartState("guide", Slide(0.5f, {}, ahead).Then(SlideTo(0.5f, {})).On("knife").Loop());
    line->handleAnim = handle;
    handle.Add<TracingHandleController>()->tracingObject = controller;

    // The three motions run side by side, staggered by their delays: the guide from 0 to 0.5
    // seconds, the star from 0.4 to 0.8, the knife from 0.8 to 1.15.
    const Motion appear =
        FadeIn(0.5f).On("Guide") + Pop(0.4f).Delay(0.4f).On("Target") + Pop(0.35f).Delay(0.8f).On("Handle");
    line->lineAnim = node.StartState("Appear", appear).OnTrigger("Appear", "Appear");
    return node;
}

// Lays the hidden pieces over the whole fruit, then builds one motion that hides the whole, shows
// the pieces and moves them apart in the same moment.
void Body(const Node& body, const Fruit& fruit) {
    body.Child("whole").Picture(fruit.whole.Shadowed(0.02f)).Order(10);
    Motion fallApart = Hide("whole");
    const int cuts = fruit.cutsAt.Count();
    // The bound is inclusive because a number of cuts leaves one piece more than that.
    for (int index = 0; index <= cuts; ++index) {
        const std::string name = Format("piece_{}", index);
        // Counts from the middle: one cut gives -0.5 and 0.5, two cuts give -1, 0 and 1, so a
        // middle piece stays in place.
        const float side = index - cuts / 2.0f;
        body.Child(name).Picture(fruit.Piece(index)).Order(10).Hidden();
        // One cut uses the larger factor since its sides are only half a step out: 0.5 * 1.2 =
        // 0.6, the same distance as 1 * 0.6 for the outer pieces of two cuts. The turn by
        // cutDegrees keeps the movement in line with the slant of the cuts.
        const Vec2 away = Vec2(side * (cuts == 1 ? 1.2f : 0.6f), 0).Rotated(fruit.cutDegrees);
        fallApart =
            fallApart + Show(name) + (SlideTo(0.5f, away).Eased(Ease::OutBack) + TurnTo(0.5f, -4 * side)).On(name);
    }
    // The start state would play at once, so the animator stays off until the fruit is to fall
    // apart.
    body.StartState("fall_apart", fallApart).Get<Animator>()->SetEnabled(false);
}

/// Juice, and smiling slices: two big ones, or a row of coins.
void CutEffect(const Node& effect, const Fruit& fruit) {
    effect.Child("juice").Splash(fruit.flesh, 1.6f).Order(20);
    effect.Child("sparkles").Sparkles(2).Order(20);
    // The sprite is made once and shared by the two big slices and the four coins.
    const auto slice =
        effect.GetPack().Sprite(fruit.slice.With(Face(Mood::Joyful), {}, 0.55f).Outlined().Shadowed(), 2.4f, "slice");
    // Makes a hidden group and a state of the same name that shows it and pops its slices in one
    // by one. With four places the pops begin at 0.5, 0.65, 0.8 and 0.95 seconds.
    const auto serve = [&](const std::string& name, const List<Vec2>& places, float scale) {
        const Node group = effect.Child(name).Hidden();
        Motion motion = Show(name);
        for (int i = 0; i < places.Count(); ++i) {
            const std::string child = std::to_string(i);
            // The growing offset keeps the slices from swaying in step.
            group.Child(child).Picture(slice).At(places[i]).Scaled(scale).Order(16).Idle(Sway(1.2f, 8), 0.3f * i);
            motion = motion + Pop(0.4f).Delay(0.5f + 0.15f * i).On(name + "/" + child);
        }
        effect.State(name, motion);
    };
    serve("slices", {{-3.5f, 2.4f}, {3.6f, -2.4f}}, 1);
    serve("coins", Row(4, {-2.7f, -2.7f}, {2.7f, -2.7f}), 0.68f);
    // The two transitions cover both values of the flag, so waiting leads to the coins when it is
    // true and to the big slices when it is false.
    effect.StartState("wait", Hold()).OnBool("isCarrotCucumber", true, "coins", "wait");
    effect.OnBool("isCarrotCucumber", false, "slices", "wait").Hidden();
}

// The index is stored as the number of the fruit's material, so it must be the place that material
// takes in the stamp manager's list.
Node FruitTemplate(Pack& pack, const Fruit& fruit, int index) {
    const Node node = pack.Template("Tracing_" + fruit.name).State("tracing_end", Shrink(0.45f));
    const auto controller = node.Add<TracingObjectController>();
    controller->matIndex = index;
    Body(node.Child("Body"), fruit);
    CutEffect(node.Child("Effect"), fruit);
    const Node lines = node.Child("Lines");
    // Lines are added in the order of the cuts, and each one is given the controller that lists
    // it.
    for (int cut = 0; cut < fruit.cutsAt.Count(); ++cut)
        controller->listTracingLines.Add(CutLine(lines, fruit, cut, controller));
    return node;
}

void Table(const Node& table) {
    // The darker box sits 0.12 lower than the light one of the same size, so a thin strip of it
    // shows below as the board's edge.
    const Art board = Sketch(11, 9)
                          .Box(0, -0.12f, 10.2f, 8.4f, 0x86c9c0, 0.9f)
                          .Box(0, 0, 10.2f, 8.4f, 0xc9f0ea, 0.9f)
                          .Pen(0xa8dfd6, 0.09f)
                          .Box(0, 0, 9.4f, 7.6f, Inks::NONE, 0.6f);
    table.Backdrop(BackdropArt(Theme::Picnic)
                       .With(board)
                       .With("basket", {7.3f, 2.9f}, 2.8f, -8)
                       .With("fork-and-knife-with-plate", {7.2f, -2.7f}, 2.8f)
                       .With("beverage-box", {-7.4f, 2.9f}, 2.2f, 12));
    table.Child("cook")
        .Character(Figure(Who::Bear).Hat(Hats::Cook()), 3.2f)
        .At(-5.5f, -3.1f)
        .Order(-5)
        .Acts({{"idle", Act::Idle}});
}

void Intro(const Node& intro) {
    intro.Child("cook")
        .Character(Figure(Who::Bear).Hat(Hats::Cook()), 5.2f)
        .At(0, 0.6f)
        .Order(32)
        .StartState("hello", Acting(Act::Wave, 0.6f).Then(Acting(Act::Talk, 2.4f)).Then(Acting(Act::Cheer)));
    // Intro orders run from 30 to 33, above the fruit, knife and juice, which go no higher than
    // 20. The transition at 40 covers the intro too.
    intro.Backdrop(Theme::Kitchen).Order(30, "Default");
    const List<Vec2> places = Row(Fruits::All().Count(), {-5.6f, -3.3f}, {5.6f, -3.3f});
    for (int i = 0; i < places.Count(); ++i) {
        const Fruit& fruit = Fruits::All()[i];
        // Even places go up by 0.45 and odd ones down, so neighbours overlap less in the row.
        const Node node =
            intro.Child(fruit.name).Picture(fruit.whole, 1.6f).At(places[i] + Vec2(0, i % 2 ? -0.45f : 0.45f));
        // Each fruit hops 0.15 later than the one before, which sends a wave along the row.
        node.Order(33).Idle(Hop(0.5f, 0.3f).Delay(1), 0.15f * i);
    }
}

void Shelf(const Node& shelf) {
    Pack& pack = shelf.GetPack();
    const Node finger = pack.Template("Finger");
    finger.Child("hand").Picture(PointingHand(), 3.4f).At(-1, 0.6f).Order(2).Idle(Bob(0.8f, 0.3f));
    shelf.Add<TracingHabitSelectionObjContainer>()->fingerPrefab = finger;

    // At any speed, the apple comes to rest on the screen when the tutorial stops the fall.
    constexpr float HEIGHTS[] = {0, -2.2f, -1, 5.5f, 1.8f, 3.6f, 8, 10, 12};
    // HEIGHTS has nine entries, so a tenth fruit needs a height of its own before it is added.
    for (int i = 0; i < Fruits::All().Count(); ++i) {
        const Fruit& fruit = Fruits::All()[i];
        const Node node = shelf.Child(fruit.name).Picture(fruit.whole.Outlined(Inks::WHITE, 0.025f));
        // A kinematic body does not respond to forces, so the fall has to come from code that
        // moves it.
        node.At(0, HEIGHTS[i]).Scaled(0.5f).CircleTrigger(2.7f).TouchOnly().Touchable().Body(0, BodyType::Kinematic);
        // The index is cast straight to the enum, so the fruit list and FruitType must keep the
        // same order.
        node.Add<TracingHabitSelectionObj>()->fruitType = TracingHabitSelectionObj::FruitType(i);
    }
}

RECIPE("lb_lettering_habit") {
    const Node root = pack.Controller().Touches();
    const auto game = root.Add<GameTracingHabit>();
    const auto data = pack.Asset<TracingHabitFruitData>("lettering_habit_fruit");
    Table(root.Child("Table"));

    const Node drawing = root.Child("Drawing");
    const auto stamps = drawing.Add<TracingDrawManager>();
    // Stamps are plain white, so each fruit's material can give them the colour of its flesh.
    stamps->fillImage = pack.Template("Stamp").Picture(Art::Circle(Inks::WHITE, Finish::Flat), 1.5f).Masked();
    // It puts itself away unless a drag keeps showing it.
    const Node trail = drawing.Child("fx_trace").Trail().Order(14).Hidden();
    const auto emitter = trail.Get<ParticleEmitter>();
    emitter->loop = false;
    emitter->whenDone = WhenDone::Hide;
    game->fx_trace = trail;

    Intro(root.Child("Intro"));
    // Uses the slice of the eighth fruit, so the list must hold at least eight.
    const Node transition = root.Child("Transition").Picture(Fruits::All()[7].slice, 9).Order(40).Hidden();
    // Growing, holding and shrinking take 0.5 + 0.3 + 0.6 = 1.4 seconds, the same as the spin
    // beside them. Change one and the other should follow.
    transition.StartState("wipe", Scale(0.5f, 0, 3).Then(Hold(0.3f)).Then(ScaleTo(0.6f, 0)) + Spin(1.4f, 0.3f));
    Shelf(root.Child("Shelf").Hidden());

    // The first of the two is played 12.5 dB up.
    SoundList voices = {{Names::OPEN, "Let's slice some fruit! Pick one!"},
                        {"tracing_fruit_01", Sound("Slide the knife to the star!").Louder(-12.5f)},
                        {"tracing_fruit_02", "Cut along the line!"}};
    for (const Fruit& fruit : Fruits::All()) {
        // The count is read before this fruit's material is added, so it equals the index that
        // material is about to get: 0 for the first in an empty list. Adding the material first
        // would shift each fruit to the next one's colour.
        const Node node = FruitTemplate(pack, fruit, stamps->materials.Count());
        data->m_listTracingObj.Add(node);
        stamps->materials.Add(Material::Create({}, fruit.flesh));
        // The key is worked out from the name with "(Clone)" at its end, as a copy of the template
        // is called: a fruit named apple gives Tracing_apple(Clone). Renaming the templates
        // changes these keys too.
        voices.push_back({TracingObjectController::EndNameOf(node->name + "(Clone)"), fruit.spoken});
    }
    // Comes after the loop because the closing words for each fruit are added there.
    data->m_locSoundData = pack.Voices(voices);
    // The three touch sounds are one slicing effect at its own pitch, raised by 3 and lowered by
    // 3, so repeated cuts sound less alike.
    data->m_soundData =
        pack.Sounds({{Names::BGM, Tune::Kitchen}}, {{Names::TRANS, Sound(Effect::Rise).With(Effect::Whoosh, 1)},
                                                    {Names::APPEAR, Effect::Sparkle},
                                                    {Names::TOOL_APPEAR, Effect::Pop},
                                                    {"tracing_fruit_touch_01", Effect::Slice},
                                                    {"tracing_fruit_touch_02", Sound(Effect::Slice).Pitched(3)},
                                                    {"tracing_fruit_touch_03", Sound(Effect::Slice).Pitched(-3)},
                                                    {Names::TRACING_DONE, Effect::Chime},
                                                    {Names::TRACING_ENDING, Effect::Squish},
                                                    {Names::OUT, Effect::Boing},
                                                    {Names::END_01, Effect::Fanfare},
                                                    {Names::END_02, Effect::Whoosh}});
}

}
}
