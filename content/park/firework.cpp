/*
 * Builds a night scene where a shape and a colour are picked on a desk of buttons and the sky is
 * tapped for a firework. The data comes first: sounds, colour strings and one rocket template per
 * shape. The recipe then lays out the touch zone, the backdrop and two rows of buttons, and binds
 * each button to a method of FireworkGame by name. Shape buttons and rocket templates walk the
 * same list of names, and colour buttons and colour strings walk the same table, so their orders
 * agree.
 */
#include "content/kit/backdrops/painter.h"
#include "content/park/shared.h"
#include "content/park/shared_outlines.h"
#include "games/park/firework/firework_game.h"

namespace Quorbel::Kit {
namespace {

using namespace Quorbel::Firework;
using Names = FireworkGameSoundNames;
using Anims = FireworkGameAnimNames;

/// The camera looks this far below the origin, where the game's own rockets burst.
constexpr float VIEW_Y = -1.6f;
// DESK_TOP is measured from the middle of the view. Code that works from the root, such as the
// edges of the touch zone, has to add VIEW_Y to it, which gives -3.35.
constexpr float DESK_TOP = -1.75f, BURST_SIZE = 5.2f, BUTTON_SIZE = 1.45f;
// NIGHT is the tint of the sky, the first colour of the small lights and the sky of the first
// colour string, so all three match at the start.
constexpr Ink NIGHT = 0x252c7a, SHADE = 0x171a45;

// One spark colour is enough, as AddData derives the two lighter tones from it.
struct ColorSet {
    Ink spark, sky;
};
/// In the order of the colour voices.
constexpr ColorSet COLORS[] = {{0xff4038, 0x521428}, {0xff9226, 0x57280f}, {0xffe032, 0x4a3f14}, {0x4fe04a, 0x0f4432},
                               {0x3f9bff, 0x122a66}, {0xb26bff, 0x351763}, {0xff8fc8, 0x5c1c50}};

Art Sparks(const std::string& shape) {
    const bool smiley = shape == Names::SHAPE_TOLLIVEX;
    // The shape list says "diamonds" where the outline is called "diamond". The button sign and
    // the spoken word need the same translation, so a renamed shape must be changed in all three
    // places.
    std::vector<Vec2> points = Fair::Outline(smiley ? "circle" : shape == "diamonds" ? "diamond" : shape, 0.085f);
    if (smiley) {
        points.insert(points.end(), {{-0.17f, 0.18f}, {-0.17f, 0.12f}, {0.17f, 0.18f}, {0.17f, 0.12f}});
        // The mouth is the lower arc of a smaller ring: points at or above -0.05 are left out.
        // Each eye is a pair of points, one above the other.
        for (const Vec2 point : Around(20, {}, {0.28f, 0.28f})) {
            if (point.y < -0.05f)
                points.push_back(point);
        }
    }
    Sketch sparks(1.2f, 1.2f);
    for (const Vec2 point : points)
        sparks.Put(Art::Glow(Inks::WHITE.Faded(0.55f)), point.x, point.y, 0.13f)
            .Dot(point.x, point.y, 0.05f, Inks::WHITE);
    return sparks;
}

/// The whole figure is one particle, which flies open.
void Bloom(const Node& node, const Ref<Sprite>& sparks, float size) {
    const auto emitter = node.Add<ParticleEmitter>();
    emitter->sortingOrder = 2;
    emitter->sprites = {sparks};
    emitter->duration = 0.1f;
    // A single particle with no speed keeps the figure in one piece, and just gravity moves it.
    // With a life of 1.4 it reaches 90 percent of its size after 0.42, stays opaque until 0.91 and
    // then fades out.
    emitter->bursts = {ParticleBurst{0.02f, 1}};
    emitter->startSpeed = 0;
    emitter->startSize = size;
    emitter->startLifetime = 1.4f;
    emitter->gravity = {0, -0.35f};
    emitter->sizeOverLife = {{{0, 0.05f}, {0.3f, 0.9f, Ease::OutQuad}, {1, 1, Ease::Linear}}};
    emitter->alphaOverLife = {{{0.65f, 1}, {1, 0}}};
}

// Its children color_01 to color_03 match the three spark colours in each string of
// fireworkColors. Two sizes of the same figure burst inside each other, except for the smiley,
// which has no color_02.
Node Rocket(Pack& pack, const std::string& shape) {
    const Node rocket = pack.Template("firework_" + shape).With<FireworkDestroy>();
    const auto sparks = pack.Sprite(Sparks(shape), BURST_SIZE * 0.8f, shape);
    Bloom(rocket.Child("color_01"), sparks, BURST_SIZE * 1.15f);
    if (shape != Names::SHAPE_TOLLIVEX)
        Bloom(rocket.Child("color_02"), sparks, BURST_SIZE * 0.7f);
    const auto stars = rocket.Child("color_03").Sparkles(0.8f).Get<ParticleEmitter>();
    // The ready-made palette is emptied so that it does not colour the stars. Their burst is set
    // to 0.02, the moment at which the figure opens.
    stars->palette.Clear();
    stars->startSpeed = {9, 14};
    stars->bursts[0].time = 0.02f;
    return rocket;
}

/// All that keeps its colour: the park against the sky, and the desk with the buttons.
Art Foreground() {
    Painter p;
    p.Stars(-0.5f);
    const Ink ink = SHADE.Faded(0.85f);
    // Tents and trees are planted 0.1 below the desk's top edge. The desk is painted after them
    // and hides their feet.
    for (const auto& [x, size] : {std::pair{-10.5f, 2.4f}, {-3.4f, 1.5f}, {5.2f, 2.0f}, {9.4f, 2.6f}})
        p.Plant(Scenery::Tent().Silhouette(ink), x, DESK_TOP - 0.1f, size);
    for (const float x : {-8.4f, -1.6f, 2.2f, 3.4f, 7.2f, 11.3f})
        p.Plant(Scenery::Tree().Silhouette(ink), x, DESK_TOP - 0.1f, 1.2f);
    const Vec2 hub{-5.9f, 0};
    // The ring is drawn with the pen and no fill, then the pen is cleared so that the lamps get no
    // outline.
    p.Pen(ink, 0.09f).Dot(hub.x, hub.y, 2.6f, Inks::NONE).Pen(Inks::NONE, 0);
    p.Line({{hub.x - 0.8f, DESK_TOP}, hub, {hub.x + 0.8f, DESK_TOP}}, ink, 0.14f);
    int lamp = 0;
    for (const Vec2 at : Around(8, hub, {1.3f, 1.3f}))
        p.Line({hub, at}, ink, 0.05f).Dot(at.x, at.y, 0.3f, Inks::Rainbow(lamp++).Lighter());
    p.Band(DESK_TOP, -5.1f, 0x4d4aa8, 0x353284);
    p.Band(DESK_TOP + 0.06f, DESK_TOP - 0.06f, Inks::GOLD);
    for (const float side : {-1.0f, 1.0f})
        p.Put("rocket", side * 7.7f, -3.4f, 1.5f, 45).Put("sparkles", side * 9.9f, -3.4f, 1.3f);
    return p;
}

/// Returns the part that moves.
Node PushButton(const Node& row, const Art& face, const Ref<FireworkGame>& game, const std::string& method) {
    // The new button is already counted here. The first one gets 1 - 4 = -3 and stands at -5.4,
    // the seventh gets 3 and stands at 5.4. This centres a row of seven, the length of COLORS;
    // another length needs another number than 4.
    const Node button = row.Child("button").At(1.8f * float(row->ChildCount() - 4), 0);
    // The halo and the glow are children of the look, so they move with it, but their lower orders
    // put them behind the face. The trigger sits on the button itself, so the pulses do not change
    // the area that can be touched. At 1.75 wide it just clears its neighbour 1.8 away.
    const Node look = button.Child("look").Picture(face, BUTTON_SIZE).Order(12);
    const Art halo = Art::Circle(Inks::YELLOW, Finish::Flat);
    look.Child("on").Picture(halo, BUTTON_SIZE + 0.24f).Order(11).Hidden();
    look.Child("glow").Picture(Art::Glow(Inks::WHITE), BUTTON_SIZE * 1.8f).Order(10).Hidden();
    button.Trigger({1.75f, 1.55f}).Touchable().Get<TouchReciever>()->onTouchBegin.Bind(game, method, button.Object());
    return look.StartState("rest", Hold())
        .State(Anims::BUTTON_ON, Show("on") + Squash())
        .Reaction(Anims::BUTTON_OFF, Pulse(0.25f, 0.88f))
        .Reaction(Anims::BUTTON_INDUCE, Show("glow") + Pulse(0.5f, 1.1f).Repeat(2));
}

Art ShapeSign(const std::string& shape) {
    if (shape == Names::SHAPE_TOLLIVEX)
        return Art::Circle(Inks::WHITE, Finish::Flat).With(Face(), {}, 0.8f);
    return Art::Shape(shape == "diamonds" ? "diamond" : shape, Inks::WHITE, Finish::Flat);
}

void AddData(Pack& pack) {
    SoundList effects = {{Names::BUTTON, Effect::Click},
                         {Names::TOUCH_ZONE, Sound(Effect::Firework).With(Effect::Sparkle, 0.1f)}};
    // The numbers start at 1 and are part of the sound names. The pitch rises with them, from -3
    // for the first.
    for (int i = 1; i <= FireworkGame::LAUNCH_SOUND_COUNT; ++i)
        effects.push_back(
            {Format("{}{}", Names::FIREWORK, i), Sound(Effect::Firework).Pitched(float(i - 4)).Louder(-10)});
    SoundList voices = Fair::Words(Park::PartsOf(Names::COLOR_LOC_SOUND));
    for (const std::string& shape : Park::PartsOf(Names::SHAPE_LOC_SOUND))
        voices.push_back({shape, shape == Names::SHAPE_TOLLIVEX ? "Smiley face!"
                                 : shape == "diamonds"          ? "Diamond!"
                                                                : shape + "!"});

    const auto data = Fair::GameData<FireworkGameData>(pack, "firework", 11, Tune::Lullaby, effects, voices);
    const auto addColors = [&](Ink first, Ink second, Ink third, Ink sky) {
        data->fireworkColors.Add(
            Format("{}_{}_{}_{}", Fair::Html(first), Fair::Html(second), Fair::Html(third), Fair::Html(sky)));
    };
    // This entry precedes the table, so a colour at position i in COLORS is at i + 1 in the data.
    // Position 0 is the mix of cream, sky blue and gold over the night sky.
    addColors(Inks::CREAM, Inks::SKY, Inks::GOLD, NIGHT);
    for (const auto& [spark, sky] : COLORS)
        addColors(spark, spark.Lighter(0.25f), spark.Lighter(0.55f), sky);
    for (const std::string& shape : Park::PartsOf(Names::SHAPE_LOC_SOUND))
        data->fireworkSceneObjects.Add(Rocket(pack, shape));
    data->fireworkSender = pack.Template("FireworkSender").With<FireworkSender>();
}

RECIPE("lb_shapes_colors_firework") {
    AddData(pack);
    const Node root = pack.Controller().Touches(true);
    const auto game = root.Add<FireworkGame>();
    game->fireworkSpeed = 1.6f;
    game->transitionTime = 0.8f;
    root.Child("camera").At(0, VIEW_Y).MainCamera();

    const Node zone = root.Child("sky").Depth(1).Scaled(0.01f).Trigger({100, 100}).Touchable();
    // The zone is scaled to 0.01, so positions are multiplied by 100 to cancel it: the top edge, 5
    // - 1.6 = 3.4, is stored as 340. The order is top, bottom, left, right.
    for (const Vec2 edge : {Vec2{0, 5 + VIEW_Y}, Vec2{0, DESK_TOP + VIEW_Y}, Vec2{-13, 0}, Vec2{13, 0}})
        zone.Child("marker").At(edge * 100);
    game->fireworkZone = zone;

    // Moved along with the camera, so that everything under it is placed from the middle of the
    // view.
    const Node stage = root.Child("stage").At(0, VIEW_Y);
    // The gradient is nearly grey so that the tint decides the colour of the sky. Its lower edge,
    // at -2, is hidden behind the desk.
    stage.Child("background")
        .Child("night")
        .Picture(Art::Gradient(3, 1, 0x9a9ab0, Inks::WHITE))
        .Scaled({10, 7.2f})
        .At(0, 1.6f)
        .Tint(NIGHT)
        .Order(-10);
    const auto lights =
        stage.Child("background effects").Child("lights").At(0, 2).Glitter({20, 6}).Get<ParticleEmitter>();
    lights->rate = 10;
    lights->palette.Clear();
    lights->startColor = NIGHT;
    // The lights get a new material before the blend mode is changed, so the change applies to
    // this one and not to the material they had.
    lights->material = Material::Create();
    lights->material->coats[0].blend = BlendMode::Additive;
    stage.Child("foreground").Picture(Foreground()).Order(1);

    const Node shapes = stage.Child("shapes").At(0, -2.65f), colors = stage.Child("colors").At(0, -4.2f);
    for (const std::string& shape : Park::PartsOf(Names::SHAPE_LOC_SOUND))
        PushButton(shapes,
                   Art::Circle(SHADE.Lighter(0.1f), Finish::Flat)
                       .With(Art::Ring(Inks::WHITE, 0.05f))
                       .With(ShapeSign(shape), {}, 0.58f),
                   game, "ShapeButton");
    for (const ColorSet& color : COLORS)
        PushButton(colors, Art::Circle(color.spark).With(Art::Ring(Inks::WHITE, 0.05f)), game, "ColorButton");
    game->ShapeBtnParent = shapes;
    game->ColorBtnParent = colors;
    // The first child of the first shape button is its look, the part that has the button states.
    // It must stay the first child that PushButton creates.
    game->pushedShapeBtn = shapes[0][0];

    // Ring and hand pulse in the same time but in opposite directions, one growing to 1.3 while
    // the other shrinks to 0.8. The hint starts hidden and is handed to the game as tutorialObj.
    const Node hint = stage.Child("hint").At(4.4f, 2.6f).Hidden();
    hint.Child("ring").Picture(Art::Ring(Inks::WHITE, 0.06f), 1.4f).Order(20).Idle(Pulse(1, 1.3f));
    hint.Child("hand").Picture(PointingHand(), 1.7f).Order(21).Idle(Pulse(1, 0.8f));
    game->tutorialObj = hint;
    Fair::Opening(root, "Pick a shape and a color, then tap the sky!");
}

}
}
