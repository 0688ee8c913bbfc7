/*
 * Builds a line-tracing game of five shapes, where a shark is first pulled along a line and a
 * blowfish then pops bubbles on the same line. A shape is reduced to a path of evenly spaced
 * points, and the pictures, touch points, mask pictures and bubbles are derived from that path, so
 * its order is also the direction of tracing. The recipe makes the paths, and ShapeTemplate turns
 * them into templates holding both passes, hidden at first, and two named states. List positions
 * in the controller follow path indices, so points must be added in path order.
 */
#include "content/kit/kit.h"
#include "framework/props/camera_props.h"
#include "games/tracing/shapes/game_tracing.h"

namespace Quorbel::Kit {
namespace {

using namespace ShapeTracing;
using Names = TracingSoundNames;
using HandleType = Tracing_HandleController::ENUM_HANDLE_TYPE;
using Path = std::vector<Vec2>;

// World size of the sheet that strokes are drawn on. It must hold the widest stroke: a path
// reaching x = 5 with a mask 1.45 wide ends at 5.725, inside the sheet's 6.
constexpr Vec2 SHEET{12, 9};
// SPACING is a target that Sides rounds to and Sampled treats as a minimum. CANVAS_UNITS is the
// canvas units for one world unit, so the sheet is 1296 by 972 there.
constexpr float SPACING = 0.95f, CANVAS_UNITS = 108;
/// The shapes and the shark's reach at their ends, each side of the middle.
constexpr float HALF_WIDTH = 6.3f;

struct Shape {
    std::string name;
    Ink ink;
    // At least four are needed, since the hint hand slides as far as path[3]. A closed shape
    // repeats its first point at the end.
    Path path; ///< The points, about SPACING apart.
    Art friendArt;
    Vec2 friendAt;
    float friendSize;
};

// Splits each side into equal steps that land exactly on the corners. The Triangle's slanting
// sides are about 7.36 long, so 7.36 / 0.95 = 7.7 rounds to 8 steps of 0.92; with 8 more for the
// base, the path has 25 points.
Path Sides(const Path& corners) {
    Path path = {corners.front()};
    for (size_t i = 1; i < corners.size(); ++i) {
        const int steps = Math::RoundToInt(Vec2::Distance(corners[i - 1], corners[i]) / SPACING);
        // Starts at 1 because the previous side has already added this corner; a doubled point
        // would give a segment without direction.
        for (int step = 1; step <= steps; ++step)
            path.push_back(Vec2::Lerp(corners[i - 1], corners[i], float(step) / steps));
    }
    return path;
}

/// Evenly along a curve from -1 to 1.
Path Sampled(Vec2 (*curve)(float)) {
    // Walks the curve in 1001 fine samples and keeps one once it is SPACING away from the last one
    // kept, so speed along the curve does not matter. The path ends at the last kept point, less
    // than SPACING from curve(1).
    Path path = {curve(-1)};
    for (int step = -500; step <= 500; ++step) {
        if (const Vec2 point = curve(step / 500.0f); Vec2::Distance(point, path.back()) >= SPACING)
            path.push_back(point);
    }
    return path;
}

/// The point where the path has been already, when it closes or crosses itself at `index`; -1 elsewhere.
int EarlierVisit(const Path& path, int index) {
    for (int earlier = 0; earlier < index; ++earlier) {
        // The limit lies well below SPACING, so that neighbours on the path do not count as a
        // return. In the Triangle, index 24 lies on the first point and gives 0.
        if (Vec2::Distance(path[earlier], path[index]) < 0.55f)
            return earlier;
    }
    return -1;
}

/// Through the points, with gentle bends rounded and corners kept.
Art Stroke(const Path& path, Ink ink, float width) {
    const auto text = [](Vec2 point) { return Format("{:.3f} {:.3f} ", point.x, point.y); };
    std::string line = "M" + text(path.front());
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        // A turn above 70 degrees stays a corner, as the Square's 90 does. Otherwise the line runs
        // to the midpoint before the point and bends to the midpoint after it; neighbouring bends
        // meet there in the same direction, which keeps the line smooth.
        if (Vec2::Angle(path[i] - path[i - 1], path[i + 1] - path[i]) > 70)
            line += "L" + text(path[i]);
        else
            line += "L" + text((path[i - 1] + path[i]) / 2) + "Q" + text(path[i]) + text((path[i] + path[i + 1]) / 2);
    }
    return Sketch(SHEET.x, SHEET.y).Line(line + "L" + text(path.back()), ink, width);
}

Art Ribbon(const Shape& shape) {
    return Stroke(shape.path, shape.ink, 1.05f).With(Stroke(shape.path, shape.ink.Lighter(0.4f), 0.4f));
}

void Points(const Node& group, const Shape& shape, Tracing_ShapeController& controller) {
    const Path& path = shape.path;
    const Art arrow = Sketch(0.6f, 0.6f).Line("M-.1 .18L.1 0L-.1-.18", Inks::NAVY.Faded(0.7f), 0.11f);
    for (int i = 0; i < std::ssize(path); ++i) {
        // A place passed twice gets two points, since the headings differ; the later one starts
        // hidden and is marked by its name.
        const bool second = EarlierVisit(path, i) >= 0;
        const float heading = i == 0 ? 0 : (path[i] - path[i - 1]).Heading();
        const Node point = group.Child(Format("point_{}{}", i, second ? "_second" : "")).At(path[i]).Turned(heading);
        // Wide, so that a rough aim will do, and deep, so that a finger that has turned a corner still pulls.
        point.Trigger({0.8f, 2.6f}).TouchOnly().Hidden(second).Get<BoxCollider2D>()->SetEnabled(i == 1);
        // The arrow is drawn pointing right and turns with its point. The two ends and second
        // visits go without, so arrows do not pile up at a crossing.
        if (i > 0 && i + 1 < std::ssize(path) && !second)
            point.Picture(arrow, 0, "arrow").Order(6);
        if (i == 1) {
            // Turning back by the heading cancels the point's own turn, so the slide's offsets,
            // which are differences of path positions, keep their direction.
            const Node hand =
                point.Child("hint").Turned(-heading).Child("hand").Picture(PointingHand(), 1.5f).Order(12);
            hand.Idle(Slide(1.2f, path[0] - path[1], path[3] - path[1]).Then(Hold(0.4f)));
        }
        controller.points.Add(point);
    }
    group.Layer(Tracing_ShapeController::POINT_LAYER);
}

// Shared by both passes: the handle starts at the path's first point and the goal sits at its
// last. The type picks the swimmer and is stored for the handle's controller.
void HandleAndGoal(const Node& holder, const Shape& shape, HandleType type) {
    const Node goal = holder.Child("TargetPos").At(shape.path.back());
    goal.Puppet(Art::Star(Inks::YELLOW).Outlined(), 1.5f, 0.45f).Order(8).Idle(Pulse(1, 1.15f));

    // The small circle meets fill points and bubbles; the large one is for the finger.
    const Node handle = holder.Child("Handle").At(shape.path.front()).CircleTrigger(0.15f);
    handle.CircleTrigger(1.2f).TouchOnly().Touchable().Add<Tracing_HandleController>()->handleType = type;
    const Node swimmer = handle.Child("swimmer");
    if (type == HandleType::NORMAR)
        swimmer.Character(Figure(Who::Shark).Colored(0x5a62b5), 2);
    else
        swimmer.Picture(Art("blowfish").FlippedX().Outlined(), 1.8f);
    swimmer.Order(10).StartState("guide", Pulse(0.9f, 1.12f).Loop());
}

void NormalPass(const Node& holder, const Shape& shape, Tracing_ShapeController& controller) {
    Pack& pack = holder.GetPack();
    const Path& path = shape.path;
    // The white line shows 0.125 on each side of the blue one, which is as wide as the coloured
    // ribbon that later covers it.
    const Art track = Stroke(path, Inks::WHITE, 1.3f).With(Stroke(path, 0xd5f0fc, 1.05f));
    // Large and plain, so a coarser picture will do.
    holder.Child("Track").Picture(track.Tight().Scaled(0.625f)).Scaled(1.6f).Order(2);

    // The fill pictures only mask one sharp ribbon, so they can be tiny.
    const auto reveal = [&](const Path& part) {
        // The mask is wider than the 1.05 ribbon, so it uncovers the ribbon's full breadth.
        // Cropping to the whole sheet gives all masks one frame, so they can replace one another
        // without moving.
        return pack.UiSprite(Stroke(part, Inks::WHITE, 1.45f).Cropped({}, SHEET.x, SHEET.y), 200);
    };
    const Node canvas = holder.Child("Canvas").CameraCanvas(3).ByHeight(2 * HALF_WIDTH * CANVAS_UNITS);
    // The first mask covers a hundredth of the first segment, so little more than the start of the
    // ribbon shows.
    const Node fill = canvas.Child("Fill").Picture(reveal({path[0], Vec2::Lerp(path[0], path[1], 0.01f)}));
    fill.Size(SHEET.x * CANVAS_UNITS, SHEET.y * CANVAS_UNITS).Add<Mask>()->showGraphic = false;
    fill.Child("Ribbon").Picture(Ribbon(shape).Tight().Scaled(CANVAS_UNITS));
    controller.tracingImage = fill.Untouchable();

    // Point 0 is the start and gets no entry, so entry i - 1 in both lists belongs to path point
    // i. Its mask reveals the path from the start up to that point, and just the first fill point
    // begins able to collide.
    for (int i = 1; i < std::ssize(path); ++i) {
        const Node point = holder.Child("FillPoint").Tag("TracingPoint").At(path[i]).CircleTrigger(0.3f);
        controller.listTracingFillPoint.Add(point.Add<Tracing_PointController>())->canCollision = i == 1;
        controller.listTracingSprite.Add(reveal(Path(path.begin(), path.begin() + i + 1)));
    }
    HandleAndGoal(holder, shape, HandleType::NORMAR);
}

void BubblePass(const Node& holder, const Shape& shape) {
    const Art bubble = Art::Circle({0xe2f6ff, 0.8f}, Finish::Flat)
                           .With(Art::Ring(Inks::WHITE, 0.06f))
                           .With(Art::Oval(0.26f, 0.14f, Inks::WHITE, Finish::Flat), {-0.2f, 0.24f}, 0, 40);
    // Keyed by path index, because second visits add no bubble and would shift plain list
    // positions.
    Map<int, Ref<SceneObject>> bubbles;
    for (int i = 0; i < std::ssize(shape.path); ++i) {
        if (const int earlier = EarlierVisit(shape.path, i); earlier >= 0) {
            // A second visit marks the bubble already there instead of stacking another on it. For
            // the Triangle, index 24 marks bubble 0.
            bubbles[earlier]->GetOrAdd<Tracing_BubbleController>();
            continue;
        }
        // The star lies at order 4, beneath its bubble at order 5.
        const Node treasure =
            holder.Child("treasure").At(shape.path[i]).Picture(Art::Star(Inks::Rainbow(i)).Outlined(), 0.7f);
        treasure.Order(4).Idle(Sway(1.6f, 14), 0.2f * i);
        const Node node = holder.Child("bubble").Tag("Target").At(shape.path[i]).Picture(bubble, 1.1f).Order(5);
        bubbles.Set(i, node.CircleTrigger(0.4f).Object());
    }
    HandleAndGoal(holder, shape, HandleType::BUBBLE);
}

Node ShapeTemplate(Pack& pack, const Shape& shape) {
    const Node node = pack.Template("Shape_" + shape.name);
    Tracing_ShapeController& controller = *node.Add<Tracing_ShapeController>();
    // One picture serves both the shape shown at first and the hidden "Traced" copy that the
    // disappearing state shows and fades.
    const auto picture = pack.Sprite(Stroke(shape.path, Inks::WHITE, 1.3f).With(Ribbon(shape)).Tight(), 0, shape.name);
    controller.tracingShape = node.Child("Shape").Picture(picture).Order(2);
    node.Child("Traced").Picture(picture).Order(2).Hidden();
    node.Child("Sparkles").Sparkles(3).Order(11).Hidden();
    node.Child("Friend")
        .At(shape.friendAt)
        .Picture(shape.friendArt.Outlined(Inks::WHITE, 0.025f), shape.friendSize)
        .Order(1)
        .Idle(Bob(2.4f) + Sway(3));
    Points(node.Child("Points"), shape, controller);

    const Node normal = node.Child("Normal").Hidden(), bubbles = node.Child("Bubbles").Hidden();
    NormalPass(normal, shape, controller);
    BubblePass(bubbles, shape);
    controller.tracingHolder_Normal = normal;
    controller.tracingHolder_Bubble = bubbles;

    // Keeps the points out of sight during a motion and brings them back after it, with a short
    // hold at the end.
    const auto withoutPoints = [](const Motion& motion) {
        return (Hide("Points") + motion).Then(Show("Points")).Then(Hold(0.1f));
    };
    // The parts run together, and the 1.4 hold outlasts both pops, the later of which ends at 0.9.
    // The points return at 1.4 and the state ends at 1.5, so SetTracing at 1.45 comes once they
    // are shown.
    const Motion appear = Pop(0.6f).On("Shape") + Pop(0.5f).Delay(0.4f).On("Friend") + Hold(1.4f);
    node.StartState(node->name + "_appear", withoutPoints(appear)
                                                .Event(0.4f, "PlaySound_DrawTracingLine")
                                                .Event(0.7f, "PlaySound_GuideTracingLine")
                                                .Event(1.45f, "SetTracing", 0));
    const Motion disappear = Show("Traced") + Show("Sparkles") + Pulse(0.6f, 1.08f).Then(FadeOut(0.6f)).On("Traced") +
                             Hop(0.6f).On("Friend");
    return node.State(node->name + "_disappear", withoutPoints(disappear).Event(0.7f, "PlaySound_GuideTracingBubble"));
}

RECIPE("lb_lettering_gvt") {
    const Node root = pack.Controller().Touches().With<GameTracing>();
    root.Child("Main Camera").MainCamera().Add<CameraKeepsWidth>()->halfWidth = HALF_WIDTH;
    root.Backdrop(Theme::Underwater);
    for (const float x : {-7.6f, 7.6f})
        root.Child("bubbles").At(x, -2).Bubbles({1, 2}).Order(-5);

    // The order here is the order in the data's list. Paths are in world units and run in the
    // direction of tracing.
    const Shape shapes[] = {
        {"Straight", Inks::ORANGE, Sides({{-4.75f, 0}, {4.75f, 0}}), "turtle", {0, 2.6f}, 2.6f},
        {"Curve",
         Inks::PINK,
         Sampled([](float t) { return Vec2(5 * t, -2 * std::sin(t * Math::PI)); }),
         "dolphin",
         {2.7f, 1.9f},
         2.8f},
        {"Triangle",
         Inks::GREEN,
         Sides({{0, 3.4f}, {-3.8f, -2.9f}, {3.8f, -2.9f}, {0, 3.4f}}),
         "tropical-fish",
         {0, -0.8f},
         2.3f},
        {"Square",
         Inks::PURPLE,
         Sides({{-2.9f, 3}, {-2.9f, -2.8f}, {2.9f, -2.8f}, {2.9f, 3}, {-2.9f, 3}}),
         "octopus",
         {0, 0.1f},
         3.2f},
        {"Knot",
         Inks::RED,
         Sampled(
             [](float t) { return Vec2(5 * t - 4.1f * std::sin(t * Math::PI), 0.4f + 2.9f * std::cos(t * Math::PI)); }),
         "crab",
         {4.6f, 1.8f},
         2.3f},
    };
    const auto data = pack.Asset<TracingData>("lettering_gvt_default");
    for (const Shape& shape : shapes)
        data->m_listShape.Add(ShapeTemplate(pack, shape));

    data->m_locSoundData = pack.Voices(
        {{Names::OPENING_01, "Help the shark swim along the line!"}, {Names::OPENING_02, "Now pop all the bubbles!"}});
    data->m_soundData = pack.Sounds({{Names::BGM, Tune::Sea}}, {{Names::GVT_APPEAR, Effect::Magic},
                                                                {Names::APPEAR, Effect::Sparkle},
                                                                {Names::TOOL_APPEAR, Effect::Pop},
                                                                {Names::TOUCH, Sound(Effect::Bubbles).Lasting(1.4f)},
                                                                {Names::END_TOUCH, Effect::Chime},
                                                                {Names::DONE, Effect::Fanfare},
                                                                {Names::OUT, Effect::Boing},
                                                                {Names::POP, Effect::Bubble}});
}

}
}
