/*
 * Builds the templates, pictures, sounds and spoken lines of a game in which Yusko is bathed,
 * brushed and dressed up. The recipe at the end has Controller fill the game object with
 * backdrops, tab pictures and props, then has the stage and character builders append templates to
 * two lists of one data asset. Order counts: PaintStage reads tab sprites that Controller makes,
 * and both lists keep the order of the calls. BathBombs, FacePaints and Accessories each feed the
 * buttons of a stage and the looks on a character, so the two agree by position.
 */
#include "content/kit/kit.h"
#include "content/makeover/shared_bathroom.h"
#include "content/makeover/shared_sounds.h"
#include "games/makeover/yusko/yusko_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev_makeoverYusko;

/// Canvas units to a picture's unit, for the pictures that sort among sprites on the game's canvas.
constexpr float SPRITE_SCALE = 100;
/// Yusko's height in the character's own units, and how far the figure stands above the character's place.
constexpr float YUSKO_HEIGHT = 7;
constexpr float FIGURE_RISE = 0.6f;

constexpr Ink FUR = 0xf2a65a;

// The name goes into the names of the nodes and sprites made for the bomb, so keep it unique in
// the list. The ink colours both the ball and the bath water.
struct BathBomb {
    std::string name;
    Ink ink;
};

// One shared list, built on the first call and then handed out by reference. Its order is a
// contract: the tub's waters, the stage's buttons, the fizzing balls and Sprite_Set_1 are filled
// by walking it from the front, so index 2 is purple in each of them.
const List<BathBomb>& BathBombs() {
    static const List<BathBomb> bombs = {
        {"pink", 0xff8fc8},   {"blue", 0x5fb8ff},   {"purple", 0xb58cff}, {"green", 0x6fdc8c},
        {"yellow", 0xffd84a}, {"orange", 0xffa04a}, {"red", 0xff6b6b},    {"rainbow", 0x9ee8ff},
    };
    return bombs;
}

/// What a face paint or an accessory puts on Yusko's head: pictures at places of the head, in its own units.
struct Piece {
    Art art;
    Vec2 at;
    // In head units, where 1 is a tenth of the figure's height, or 0.7 with YUSKO_HEIGHT at 7.
    float size;
    float degrees = 0;
};

// One choice on the dressing stage. The button shows the icon while the head wears the pieces, so
// one icon can stand for a pair: the stars have a single star on the button and a star on either
// cheek.
struct Item {
    std::string name;
    Art icon;
    List<Piece> pieces;
};

// The head's places, in its own units: it is drawn around the neck, ten units to the figure's height.
constexpr Vec2 EYES{0, 2.2f}, MOUTH{0, 0.95f}, CHEEK{1.55f, 1.35f}, FOREHEAD{0, 3.35f}, CROWN{0, 4.35f};

// Later marks cover earlier ones: the ball, its highlight, the stripes, the specks, and last a
// white outline round the finished shape. With `rainbow` the ink still colours the ball between
// the stripes.
Art BathBombArt(Ink ink, bool rainbow) {
    Sketch ball(1, 1);
    ball.Dot(0, 0, 0.92f, ink).Dot(-0.18f, 0.2f, 0.28f, {0xffffff, 0.55f});
    if (rainbow) {
        // Each stripe is the same arc moved up by 0.14. The first has its ends at -0.28 and its
        // control point at -0.12, so its middle is at -0.2; the fifth has 0.28 and 0.44, with its
        // middle at 0.36.
        for (int stripe = 0; stripe < 5; ++stripe)
            ball.Line(Format("M-.38 {}Q0 {} .38 {}", -0.28f + 0.14f * stripe, -0.12f + 0.14f * stripe,
                             -0.28f + 0.14f * stripe),
                      Inks::Rainbow(stripe), 0.09f);
    }
    // The first speck names its type so that the loop's list has one to deduce; bare pairs alone
    // would not compile.
    for (const Vec2 speck : {Vec2(0.2f, -0.1f), {-0.1f, -0.25f}, {0.25f, 0.2f}, {-0.28f, -0.02f}, {0.04f, 0.05f}})
        ball.Dot(speck.x, speck.y, 0.07f, ink.Darker(0.35f));
    return ball.Done().Outlined(Inks::WHITE, 0.03f);
}

Art Germ(Ink ink) {
    return Art("microbe").Recolored(ink);
}

// The ink is used at 0.9 opacity, so what lies behind shows through a little. The foam dots come
// after the wave so that they float on top of it.
Art Water(Ink ink) {
    return Sketch(6, 1.6f)
        .Path("M-3 .35Q-2.25.7-1.5.35T0 .35T1.5.35T3 .35L3-.8L-3-.8z", Ink(ink.rgb, 0.9f))
        .Dot(-1.8f, 0.5f, 0.4f, {0xffffff, 0.8f})
        .Dot(-1.3f, 0.62f, 0.26f, {0xffffff, 0.8f})
        .Dot(1.6f, 0.52f, 0.36f, {0xffffff, 0.8f})
        .Dot(2.1f, 0.6f, 0.22f, {0xffffff, 0.8f});
}

/// Drops running down to the right, as from a shower head above their top left.
Art WaterStreams() {
    Sketch water(2, 2);
    // Each stream starts 0.28 further right and 0.1 lower than the one before. The first runs from
    // (-0.55, 0.8) to (0.35, -0.3), and the same 0.9 across and 1.1 down in each of them keeps the
    // five parallel.
    for (int stream = 0; stream < 5; ++stream) {
        const float start = -0.55f + 0.28f * float(stream);
        water.Line({{start, 0.8f - 0.1f * float(stream)}, {start + 0.9f, -0.3f - 0.1f * float(stream)}},
                   Ink(0x7cc8ff, 0.85f), 0.1f, 0.18f);
    }
    return water.Done();
}

// Just the near side of the tub, with no water in it. TubCharacter draws it in front of the water,
// whose straight lower edge it hides.
Art TubFront() {
    return Sketch(6.4f, 3)
        .Path("M-3.1 1.1L3.1 1.1C3.1-.6 2.2-1.2 0-1.2C-2.2-1.2-3.1-.6-3.1 1.1z", Inks::WHITE, 0xd6e6f2)
        .Box(0, 1.12f, 6.5f, 0.3f, 0xf4fbff, 0.15f)
        .Box(-2.1f, -1.25f, 0.5f, 0.5f, 0xf0c24a, 0.2f)
        .Box(2.1f, -1.25f, 0.5f, 0.5f, 0xf0c24a, 0.2f)
        .Line({{-2.3f, 0.5f}, {-1.6f, -0.3f}}, {0xffffff, 0.8f}, 0.14f);
}

// The legs reach up to 0.1 and the board's underside is at 0.08, so they overlap and leave no gap.
// The soap, brush and bombs are put on last so that they stand in front of the board.
Art Table() {
    return Sketch(3.4f, 2.6f)
        .Box(0, 0.2f, 3.2f, 0.24f, 0xc98a52, 0.1f)
        .Box(-1.3f, -0.7f, 0.22f, 1.6f, 0xb07444, 0.08f)
        .Box(1.3f, -0.7f, 0.22f, 1.6f, 0xb07444, 0.08f)
        .Put(Art("soap"), -0.9f, 0.72f, 0.8f)
        .Put(Art("toothbrush"), 0.05f, 0.8f, 0.9f, -20)
        .Put(BathBombArt(0xff8fc8, false), 0.8f, 0.6f, 0.55f)
        .Put(BathBombArt(0x5fb8ff, false), 1.15f, 0.62f, 0.45f);
}

/// A warm bathroom, 19.2 by 14.4 as the screen's canvas at 4:3. What stands in it is whole on every screen from 1:1,
/// which sees x from -7.2 to 7.2, to 21:9, which sees y from -4.1 to 4.1; a screen of 4:3 or wider also sees the
/// corners beyond x = 7.9, where a towel rail, a plant, a cupboard and a basket stand.
Art WarmBathroom() {
    Sketch room(19.2f, 14.4f);
    Bathroom::Walls(room, 19.2f, 7.2f, 0.8f, -2.7f, -7.2f);
    // Clear of the middle, where Yusko is greeted, and of his place on the left: a window high in the middle, a
    // shelf over him, and a mirror over the tools' place on the right.
    room.Put(Scenery::Window(0xffb0a0), 0.6f, 2.6f, 3.0f)
        .Put(Bathroom::Shelf(Art("lotion-bottle"), Art("potted-plant")), -5.1f, 3.3f)
        .Put(Bathroom::Mirror(), 4.9f, 2.5f)
        .Put(Bathroom::BrushShelf(), 4.9f, 0.65f)
        .Put(Bathroom::Mat(0xff9ec4), -3.5f, -3.55f)
        .Put(Art("duck"), -0.4f, -3.45f, 0.8f)
        .Put(Art("bubbles"), -6.4f, 0.4f, 1.0f)
        .Put(Art("bubbles"), 2.7f, 3.6f, 0.8f)
        .Put(Art("bubbles"), 6.6f, -1.4f, 0.9f);
    // Narrow screens cut these four off, at x 8.75 on either side, so they can be no more than
    // ornaments.
    room.Put(Bathroom::TowelRail(0xffd84a, 0x9fe3c8), -8.75f, 1.4f, 1.6f)
        .Stand(Art("potted-plant"), -8.75f, -3.4f, 1.5f)
        .Put(Bathroom::TowelCupboard(), 8.75f, -0.4f, 3.8f)
        .Stand(Art("basket"), 8.75f, -3.7f, 1.0f);
    return room.Done();
}

Art DressingRoom() {
    Sketch room(19.2f, 14.4f);
    room.Box(0, 1.2f, 19.2f, 12, 0xffe3ef, 0);
    // Twenty-one stripes, 0.9 apart from x -9 to 9 and 0.42 wide, leave bands of 0.48 of the wall
    // between them. They come before the floor, which is drawn over their lower ends.
    for (int stripe = -10; stripe <= 10; ++stripe)
        room.Box(0.9f * float(stripe), 1.2f, 0.42f, 12, 0xffd3e6, 0);
    room.Box(0, -4.9f, 19.2f, 4.6f, 0xc9a27c, 0)
        .Box(0, -2.7f, 19.2f, 0.25f, 0xa8825e, 0)
        .Box(-8.3f, 1.5f, 2.4f, 9, 0xd85a8a, 0.3f)
        .Box(8.3f, 1.5f, 2.4f, 9, 0xd85a8a, 0.3f)
        .Put(Art("sparkles"), -3.5f, 4.2f, 1)
        .Put(Art("star"), 3.6f, 4.6f, 0.8f)
        .Put(Art("tulip"), -7.2f, -3.4f, 1.1f);
    // A row of mirror lights along the top.
    for (int light = -9; light <= 9; ++light)
        room.Dot(float(light), 6.4f, 0.42f, 0xfff4a8);
    return room.Done();
}

Art Celebration(Ink warm) {
    Sketch sketch(19.2f, 14.4f);
    sketch.Box(0, 0, 19.2f, 14.4f, warm, 0);
    // Twenty wedges, each 9 degrees wide and starting 18 degrees after the last, so rays and gaps
    // are equal. Their radius of 14 exceeds the 12 from the middle to a corner of the 19.2 by 14.4
    // picture, so no ray ends in view.
    for (int ray = 0; ray < 20; ++ray) {
        const float from = Math::PI / 10 * float(ray), to = from + Math::PI / 20;
        sketch.Polygon({{0, 0}, {14 * std::cos(from), 14 * std::sin(from)}, {14 * std::cos(to), 14 * std::sin(to)}},
                       Ink(0xffffff, 0.25f));
    }
    sketch.Dot(0, 0, 7, Ink(0xfff6d8, 0.5f)).Dot(0, 0, 4, Ink(0xfffbe8, 0.6f));
    // Fourteen stars from x -8.5 to 8.4. Odd ones go along the top and even ones along the bottom,
    // which leaves 2.6 between neighbours in a row.
    for (int dot = 0; dot < 14; ++dot)
        sketch.Put(Art::Star(Inks::Rainbow(dot), Finish::Flat), -8.5f + 1.3f * float(dot), dot % 2 ? 5.6f : -5.6f,
                   0.5f);
    return sketch.Done();
}

// Puts a renderer on a node that already exists and hands the same node back for chaining. The
// sprite takes its name from the node, so name the node first. An empty `layer` leaves the
// renderer on its default sorting layer.
Node SpritePicture(const Node& node, const Art& art, float size, int order, const std::string& layer = {}) {
    const auto renderer = node.Add<SpriteRenderer>();
    renderer->sprite = node.GetPack().Sprite(art, size, node->name);
    renderer->sortingOrder = order;
    if (!layer.empty())
        renderer->sortingLayer = layer;
    return node;
}

/// A picture among the sprites of the game's canvas, `at` in canvas units and `size` in a hundred of them.
Node CanvasSprite(const Node& parent, const std::string& name, const Art& art, float size, Vec2 at, int order,
                  const std::string& layer = {}) {
    // Children of this node inherit the hundredfold scale, so their places are in the sprite's
    // units: a child at 0.9 stands 90 canvas units away.
    return SpritePicture(parent.Child(name).At(at).Scaled(SPRITE_SCALE), art, size, order, layer);
}

/// The stage's own canvas, drawn over the sprites once the game puts it on the "UI" layer.
Node StageCanvas(const Node& stage) {
    UiRect::Of(stage.Object())->Stretch();
    const Node canvas = stage.Child("UI");
    UiRect::Of(canvas.Object())->Stretch();
    const auto drawn = canvas.Add<Canvas>();
    drawn->mode = CanvasMode::Camera;
    // Without this the canvas would sort with the one it is nested in. With it the canvas keeps a
    // layer and order of its own.
    drawn->overrideSorting = true;
    return canvas;
}

/// A list of the makeover's choices: `columns` across, scrolling up and down.
Node ChoiceList(const Node& holder, const std::string& contentName, Vec2 size, int columns, float cell) {
    // ScrollGrid builds the viewport and the content, and an InfiniteScrollRect then takes over
    // the same two and the scrolling directions. The content is returned, not the holder, because
    // that is where the buttons go.
    const Node content = holder.ScrollGrid(size.x, size.y, columns, {cell, cell}, {24, 24}).Named(contentName);
    const Ref<ScrollView> plain = holder.Get<ScrollView>();
    const auto list = holder.Add<InfiniteScrollRect>();
    list->viewport = plain->viewport;
    list->content = plain->content;
    list->vertical = plain->vertical;
    list->horizontal = plain->horizontal;
    // The settings must be copied before this. Removing the plain view at once keeps two scrollers
    // from being left on the same content.
    plain->DestroyComponentNow();
    return content;
}

// The start and goal pictures at -470 and 470 cap a bar whose ends are at -450 and 450. The two
// middle pictures share one spot, so they are meant to be shown one at a time; the second starts
// hidden, as does the flash.
Node ProgressBar(const Node& canvas, const Art& start, const Art& middle, const Art& middleAfter, const Art& goal) {
    const Node bar = canvas.Child("Slider").Anchor(Align::TOP).At(0, -110).FillBar(900, 70, 0x6fc8ff);
    bar.Child("start").At(-470, 0).Picture(start, 120).Untouchable();
    bar.Child("half").Picture(middle, 100).Untouchable();
    bar.Child("half_after").Picture(middleAfter, 100).Untouchable().Hidden();
    bar.Child("goal").At(470, 0).Picture(goal, 130).Untouchable();
    bar.Child("flash").At(0, 40).Picture(Art("sparkles"), 200).Untouchable().Hidden();
    return bar;
}

/// A tool of the bath or the brushing: `contact` is the part that touches Yusko.
Node ToolNode(const Node& stage, const std::string& name, const Art& art, float size, Vec2 at) {
    const Node tool = CanvasSprite(stage, name, art, size, at, 200);
    // Half as large again as the tool and one order below its 200, so the glow shows around the
    // tool's edges.
    tool.Child("glow").Picture(Art::Glow(0xfff6b0), size * 1.5f).Order(199);
    // The touch square is smaller than the picture: a tool of size 2.6 gets 2.08 each way.
    tool.Trigger({size * 0.8f, size * 0.8f}).TouchOnly().Touchable();
    const auto object = tool.Add<ToolObject>();
    object->m_glow = tool.Child("glow");
    return tool;
}

// The character.

/// In the bath he wears nothing but his fur.
Figure Yusko(bool dressed) {
    const Figure bear = Figure(Who::Bear).Colored(FUR);
    // The figure still has its clothes in the bath, but in the fur's own colour, so they do not
    // show.
    return dressed ? bear.Wearing(0x5fb8ff) : bear.Wearing(FUR);
}

/// Builds the figure in `yusko` after whatever came first, and gives it its states.
Node Body(const Node& yusko, const std::vector<Role>& roles, bool dressed) {
    // The figure must exist before Acts gives it states. It is a child named `body`, so the
    // sparkles, water and tub hung on `yusko` are beside it and not inside it.
    const Node figure = yusko.Child("body").At(0, FIGURE_RISE).Character(Yusko(dressed), YUSKO_HEIGHT);
    yusko.Acts(roles);
    return figure;
}

Node Head(const Node& figure) {
    // This is a fixed path inside the built figure, so it can find the head only after Body has
    // run.
    return figure.Find("rig/figure/head");
}

/// Children of the head are in its own units, a tenth of the figure's height each.
Node OnHead(const Node& head, const std::string& name, const Art& art, Vec2 at, float size, int order,
            float degrees = 0) {
    const Node node = head.Child(name).At(at).Turned(degrees);
    return SpritePicture(node, art, size, order);
}

void BathCharacter(Pack& pack, MakeOverYuskoData& data) {
    const Node yusko = pack.Template("yusko_character_0").Scaled(SPRITE_SCALE);
    // The shine of clean teeth comes first, so that the game finds it before the figure's own mouth.
    const Node mouth = yusko.Child("mouth").At(0, FIGURE_RISE + (MOUTH.y - 0.5f) * YUSKO_HEIGHT / 10);
    mouth.Child("shine").Sparkles(0.8f).Hidden();
    // Both effects hang on one hidden parent, so showing `clean` brings on the sparkles and the
    // hearts together.
    const Node clean = yusko.Child("clean").Hidden();
    clean.Child("sparkles").At(0, 1).Sparkles(1.2f);
    clean.Child("hearts").At(0, 2.5f).Hearts(0.8f);

    // The acts are known by these names, so a name changed here has to be changed wherever it is
    // played.
    const Node figure = Body(yusko,
                             {{"yusko_idle", Act::Idle},
                              {"hi", Acting(Act::Wave, 2.5f)},
                              {"yusko_curious", Acting(Act::Surprise, 1.2f)},
                              {"yusko_idle_wash", Act::Dance},
                              {"yusko_curious_wash", Acting(Act::Point, 1.2f)},
                              {"yusko_idle_toothbrush", Act::OpenMouth},
                              {"yusko_react_01", Acting(Act::Cheer, 1.5f)},
                              {"yusko_react_02", Acting(Act::Laugh, 1.5f)},
                              {"yusko_react_03", Acting(Act::Jump, 1.2f)}},
                             false);
    yusko.With<DryTrigger>();
    const Node head = Head(figure);

    // Patches of foam over the head and shoulders, each from the shampoo's rubs.
    const List<Vec2> patches = {{0, 4.3f},      {-1.3f, 4.0f}, {1.3f, 4.0f},   {-2.3f, 3.3f},
                                {2.3f, 3.3f},   {-0.7f, 3.4f}, {0.7f, 3.4f},   {-2.5f, 2.2f},
                                {2.5f, 2.2f},   {-1.8f, 1.2f}, {1.8f, 1.2f},   {0, 0.2f},
                                {-1.5f, -0.7f}, {1.5f, -0.7f}, {-2.6f, -1.2f}, {2.6f, -1.2f}};
    for (int index = 0; index < patches.Count(); ++index) {
        // The trigger sits on the patch and the visible bubbles are its hidden children, so a
        // patch without foam can still be touched by a tool. The contact circles of the shampoo,
        // the shower and the brush are on layer 2 as well.
        const Node patch = head.Child(Format("foam_{}", index)).At(patches[index]).Layer(2).CircleTrigger(0.8f);
        for (int bubble = 0; bubble < 3; ++bubble) {
            // Sizes 0.9, 0.7 and 0.5 at x -0.35, 0.05 and 0.45, the middle one 0.25 higher,
            // overlap into one clump. Orders 30 to 32 put the smaller in front of the larger.
            const float size = 0.9f - 0.2f * float(bubble);
            const Vec2 at{-0.35f + 0.4f * float(bubble), 0.25f * float(bubble % 2) - 0.1f};
            OnHead(patch, Format("b{}", bubble), Art::Circle({0xffffff, 0.92f}).With(Art::Ring(0xbfe6ff, 0.08f)), at,
                   size, 30 + bubble)
                .Hidden();
        }
        // Hold(0) is an empty start for the sum. The swelling and fading of the three bubbles are
        // added to it and run together, so the whole patch bursts within 0.25.
        Motion pop = Hold(0);
        for (int bubble = 0; bubble < 3; ++bubble)
            pop = pop + (ScaleTo(0.25f, 1.5f) + FadeOut(0.25f)).On(Format("b{}", bubble));
        patch.StartState("foam", Breathe(1.6f, 0.06f).Loop()).State("pop", pop);
        // With its animator off, the foam does not begin its breathing state until something turns
        // the animator on. StartState has to come first, as nothing else here gives the patch an
        // animator.
        patch.Get<Animator>()->SetEnabled(false);
        patch.Add<WashTrigger>();
    }

    // The germs on the teeth, and the place the brush must reach.
    const Node germs = head.Child("germs");
    const List<Vec2> germAt = {{-0.85f, 1.0f}, {0.05f, 0.45f}, {0.9f, 1.05f}};
    for (int index = 0; index < germAt.Count(); ++index) {
        const Node germ =
            OnHead(germs, Format("germ_{}", index), Germ(Inks::Rainbow(index + 2)), germAt[index], 1.05f, 40).Hidden();
        // On the way out germ 0 goes 1.5 to the left, germ 1 straight down and germ 2 1.5 to the
        // right. Hide waits for the motion to end, since hiding first would cut it off.
        germ.StartState("germ_idle", Wobble(0.8f, 14).Loop())
            .State("yusko_germ_out",
                   (SlideTo(0.5f, {1.5f * float(index - 1), -2.5f}) + FadeOut(0.5f) + Spin(0.5f)).Then(Hide()));
    }
    // This box covers x -1.3 to 1.3 and y 0.2 to 1.7, which takes in the centres of the three
    // germs. Keep it over them if they are moved.
    head.Child("Trigger").At(MOUTH).Layer(2).Trigger({2.6f, 1.5f});
    data.characterList.Add(yusko);
}

void TubCharacter(Pack& pack, MakeOverYuskoData& data) {
    const Node yusko = pack.Template("yusko_character_3").Scaled(SPRITE_SCALE).At(-380, -160);
    Body(yusko, {{"yusko_idle", Act::Idle}, {"yusko_curious", Acting(Act::Surprise, 1.2f)}}, false);
    const Node water = yusko.Child("water").At(0, -0.95f);
    // The plain water stays shown at order 20. A coloured one lies on the same spot at 21 and
    // covers it when shown, and the tub's front at 30 is drawn over both.
    SpritePicture(water.Child("plain"), Water(0xbfe6ff), 6, 20);
    const auto container = yusko.Add<Container>();
    for (const BathBomb& bomb : BathBombs()) {
        const Node look = water.Child("water_" + bomb.name).Hidden();
        SpritePicture(look, Water(bomb.ink), 6, 21);
        look.Child("fizz").At(0, 0.5f).Bubbles({5, 0.6f}, 0.6f);
        // The waters are kept in the order of BathBombs, so the index of a chosen bomb is also the
        // index of its water.
        container->objs.Add(look);
    }
    SpritePicture(yusko.Child("tub").At(0, -2.4f), TubFront(), 6.6f, 30);
    data.characterList.Add(yusko);
}

List<Item> FacePaints() {
    // Mirrors a paint across the middle of the face by negating both x and the turn: stars at 12
    // degrees lie at (-1.55, 1.35) turned by -12 and at (1.55, 1.35) turned by 12.
    const auto pair = [](const Art& art, float size, float degrees = 0) {
        return List<Piece>{{art, {-CHEEK.x, CHEEK.y}, size, -degrees}, {art, CHEEK, size, degrees}};
    };
    Sketch whisker(1.4f, 0.8f);
    whisker.Line({{-0.6f, 0.25f}, {0.6f, 0.35f}}, 0x4a3020, 0.07f)
        .Line({{-0.6f, 0}, {0.6f, 0}}, 0x4a3020, 0.07f)
        .Line({{-0.6f, -0.25f}, {0.6f, -0.35f}}, 0x4a3020, 0.07f);
    const Art whiskers = whisker.Done();
    Sketch bow(3, 1.4f);
    // The five arcs share their ends at y -0.4 and differ in the control point, from 0.9 down to
    // 0.26. They meet at the ends and spread in the middle, with peaks from 0.25 down to -0.07.
    for (int stripe = 0; stripe < 5; ++stripe)
        bow.Line(Format("M-1.2 -.4Q0 {} 1.2 -.4", 0.9f - 0.16f * stripe), Inks::Rainbow(stripe), 0.14f);
    const Art rainbow = bow.Done();
    // The row on the head and the buttons in the panel are both made from this order, so an item
    // can be added or moved here alone.
    return {
        {"stars", Art::Star(Inks::YELLOW), pair(Art::Star(0xffd84a, Finish::Flat), 1.15f, 12)},
        {"hearts", Art::Heart(Inks::RED), pair(Art::Heart(0xff6b8a, Finish::Flat), 1.1f, 10)},
        {"whiskers", whiskers, pair(whiskers, 1.3f)},
        {"rainbow", rainbow, {{rainbow, FOREHEAD, 2.2f}}},
        {"flowers", Art("blossom"), pair(Art("blossom"), 1.15f)},
        {"butterfly", Art("butterfly"), {{Art("butterfly"), FOREHEAD + Vec2{0, -0.1f}, 1.5f}}},
        {"ladybugs", Art("lady-beetle"), pair(Art("lady-beetle"), 1.0f, 20)},
        {"sparkles", Art("sparkles"), pair(Art("sparkles"), 1.2f)},
    };
}

// Places start from CROWN or EYES and are shifted to suit the picture: the top hat goes 0.3 above
// the crown's spot, and the bow 1.3 to the side and 0.6 lower, turned by -15.
List<Item> Accessories() {
    return {
        {"crown", Art("crown"), {{Art("crown"), CROWN, 2.4f}}},
        {"top_hat", Art("top-hat"), {{Art("top-hat"), CROWN + Vec2{0, 0.3f}, 2.5f}}},
        {"glasses", Art("glasses"), {{Art("glasses"), EYES, 3.2f}}},
        {"sunglasses", Art("sunglasses"), {{Art("sunglasses"), EYES, 3.2f}}},
        {"bow", Art("ribbon"), {{Art("ribbon"), CROWN + Vec2{1.3f, -0.6f}, 1.6f, -15}}},
        {"party_hat", Hats::Party(0x5fb8ff), {{Hats::Party(0x5fb8ff), CROWN + Vec2{0, 0.4f}, 2.4f}}},
    };
}

void DressCharacter(Pack& pack, MakeOverYuskoData& data) {
    const Node yusko = pack.Template("yusko_character_4").Scaled(SPRITE_SCALE).At(-380, -110);
    const Node figure = Body(yusko,
                             {{"yusko_idle", Act::Idle},
                              {"yusko_curious", Acting(Act::Surprise, 1.2f)},
                              {"yusko_end_01", Acting(Act::Celebrate, 2)},
                              {"yusko_end_02", Acting(Act::Dance, 2)},
                              {"yusko_end_03", Acting(Act::Cheer, 1.6f)},
                              {"yusko_idle_acsr", Act::Idle}},
                             true);
    const Node head = Head(figure);
    const auto rows = yusko.Add<TwoDimensionalContainer>();
    // Makes one element for each item, holding all of its pieces, so that a choice can be shown or
    // hidden whole. The stars become paint_stars_0 and paint_stars_1 in a single element.
    const auto fill = [&](const List<Item>& items, List<Element>& row, const std::string& prefix, int order) {
        for (const Item& item : items) {
            Element element;
            for (int index = 0; index < item.pieces.Count(); ++index) {
                const Piece& piece = item.pieces[index];
                element.gameObj.Add(OnHead(head, Format("{}_{}_{}", prefix, item.name, index), piece.art, piece.at,
                                           piece.size, order, piece.degrees)
                                        .Hidden());
            }
            row.Add(element);
        }
    };
    // Paints go in SetOne at order 12 and things to wear in SetTwo at 14, so hats and glasses are
    // drawn over a painted face.
    fill(FacePaints(), rows->SetOne, "paint", 12);
    fill(Accessories(), rows->SetTwo, "wear", 14);
    data.characterList.Add(yusko);
}

// The stages.

void GreetingStage(Pack& pack, MakeOverYuskoData& data) {
    // This stage holds nothing but its canvas. It still has to be added, as it takes index 0 and
    // keeps the later stages at the index in their names.
    const Node stage = pack.Template("yusko_stage_0");
    StageCanvas(stage);
    data.stageList.Add(stage);
}

void BathStage(Pack& pack, MakeOverYuskoData& data) {
    const Node stage = pack.Template("yusko_stage_1");
    const Node canvas = StageCanvas(stage);
    // Washing has two halves, shampoo and then shower, so this bar has middle pictures: the lotion
    // bottle shows first, with the shower hidden in the same spot.
    ProgressBar(canvas, Art("droplet"), Art("lotion-bottle"), Art("shower"), Art("sparkles"));

    const Node shampoo = ToolNode(stage, "shampoo", Art("lotion-bottle").Repainted(0xff8fc8), 2.6f, {520, 20});
    // Contact is made by this circle near the top of the bottle, 0.9 above the tool's middle, and
    // not by the square that the finger holds.
    shampoo.Child("WashPhysics").At(0, 0.9f).Layer(2).CircleTrigger(0.75f).With<Physics2DEventSender>();
    const auto lather = shampoo.Add<Shampoo>();
    lather->x = 0;
    lather->y = 1.3f;
    lather->random = 0.45f;
    // Two rows of three. The remainder gives x -0.2, 0 or 0.2 and size 0.28, 0.34 or 0.4; the
    // whole-number division gives the row, at 1.2 or 1.3. Order 201 keeps them in front of the
    // bottle.
    for (int bubble = 0; bubble < 6; ++bubble)
        lather->bubbles.Add(shampoo.Child(Format("lather_{}", bubble))
                                .At(0.2f * float(bubble % 3) - 0.2f, 1.2f + 0.1f * float(bubble / 3))
                                .Picture(Art::Circle({0xffffff, 0.9f}).With(Art::Ring(0xbfe6ff, 0.08f)),
                                         0.28f + 0.06f * float(bubble % 3))
                                .Order(201));

    const Node showerGroup = stage.Child("ShowerGroup");
    const Node shower = ToolNode(showerGroup, "shower", Art("shower").FlippedX(), 2.6f, {520, 40});
    // While it is held, the shower pours: its own picture gives way to one with water running from it.
    const Node spray = shower.Child("held").Hidden();
    // Drawn at the same size and place as the shower itself, so nothing jumps when one replaces
    // the other.
    SpritePicture(spray.Child("head"), Art("shower").FlippedX(), 2.6f, 202);
    SpritePicture(spray.Child("water").At(0.85f, -1.05f), WaterStreams(), 1.9f, 203)
        .StartState("pour", Slide(0.25f, {-0.06f, 0.06f}, {0.06f, -0.06f}).Loop());
    // The contact circle lies over the drawn water, which is centred at (0.85, -1.05), and not
    // over the shower head. Move one and the other must follow.
    shower.Child("ShowerPhysics").At(0.7f, -1.2f).Layer(2).CircleTrigger(1.1f);
    // The spray shows while the shower is held.
    shower.Get<ToolObject>()->m_changeObj = spray;
    data.stageList.Add(stage);
}

void BrushStage(Pack& pack, MakeOverYuskoData& data) {
    const Node stage = pack.Template("yusko_stage_2");
    const Node canvas = StageCanvas(stage);
    // Built here and not with ProgressBar, since brushing has no second half to mark: there is a
    // picture at either end and none between.
    const Node bar = canvas.Child("Slider").Anchor(Align::TOP).At(0, -110).FillBar(900, 70, 0x7fe0a0);
    bar.Child("start").At(-470, 0).Picture(Germ(0x8fd14f), 120).Untouchable();
    bar.Child("goal").At(470, 0).Picture(Art("sparkles"), 130).Untouchable();
    // Held by its handle: the bristles stand up and to the right of the finger, as the hint's hand holds it.
    const Art held = Sketch(3.2f, 3.2f).Put(Art("toothbrush"), 0.45f, 0.6f, 2.5f, -30).Done();
    const Node brush = ToolNode(stage, "toothbrush", held, 3.2f, {520, 0});
    brush.Get<ToolObject>()->price = 1;
    // ToolNode centres the glow on the node, but the brush is drawn at (0.45, 0.6) within its
    // picture, so the glow is moved there to sit behind it.
    brush.Find("glow").At(0.45f, 0.6f);
    brush.Child("Fast").At(0.55f, 1.2f).Layer(2).CircleTrigger(0.45f).With<Physics2DEventSender>();
    data.stageList.Add(stage);
}

void BathBombStage(Pack& pack, MakeOverYuskoData& data, MakeOverYuskoFramework& game) {
    const Node stage = pack.Template("yusko_stage_3");
    const Node canvas = StageCanvas(stage);
    const Node holder = canvas.Child("list").At(560, -120).Panel(320, 860, 0xfff4fb);
    const Node content = ChoiceList(holder, "HairContent", {300, 840}, 1, 230);
    const Node dropped = stage.Child("bathbomb");
    // Each pass makes a button, a hidden ball for the drop and a sprite in Sprite_Set_1 for one
    // bomb. They share its index, as does the water in the tub.
    for (int index = 0; index < BathBombs().Count(); ++index) {
        const BathBomb& bomb = BathBombs()[index];
        // The stripes are chosen by comparing the name, so renaming that bomb in the list would
        // lose them.
        const Art ball = BathBombArt(bomb.ink, bomb.name == "rainbow");
        const Node button = content.Child("bomb_" + bomb.name).PictureButton(ball, 230, bomb.ink.Lighter(0.6f));
        button.Add<ButtonInfo>()->page = 0;
        button->Get<ButtonInfo>()->listName = "bathbomb";
        const Node fizz = CanvasSprite(dropped, "fizz_" + bomb.name, ball, 1.2f, {-200, -330}, 100).Hidden();
        fizz.Child("sparkles").Sparkles(1.2f);
        fizz.StartState("fizz", Wobble(0.7f, 10).Loop());
        game.Sprite_Set_1.Add(pack.Sprite(ball, 1.6f, "bubble_" + bomb.name));
    }
    data.stageList.Add(stage);
}

void PaintStage(Pack& pack, MakeOverYuskoData& data, MakeOverYuskoFramework& game) {
    const Node stage = pack.Template("yusko_stage_4");
    const Node canvas = StageCanvas(stage);
    const auto tab = [&](const std::string& button, const std::string& image, Vec2 at) {
        const Node node = canvas.Child(button).At(at).Size(220, 150).TouchArea();
        node.Add<Button>();
        // Reads the first tab sprite, so Controller must have filled m_pageSprite before this
        // runs. The picture takes no touches itself, which leaves them to the button it lies on.
        node.Child(image).Stretch().Picture(game.m_pageSprite[0]).Untouchable();
    };
    tab("Page1Btn", "Page1Image", {380, 450});
    tab("Page2Btn", "Page2Image", {600, 450});
    // Both panels get the same place and size, so the later one covers the earlier. Their names do
    // not follow their content: ItemPanel takes the accessories and ClothesPanel the face paints.
    const auto panel = [&](const std::string& name, const std::string& contentName, const List<Item>& items, Ink ink) {
        const Node holder = canvas.Child(name).At(480, -95).Panel(500, 830, ink);
        const Node content = ChoiceList(holder.Child("list").Stretch(), contentName, {480, 810}, 2, 210);
        for (const Item& item : items)
            content.Child(item.name).PictureButton(item.icon, 210, Inks::CREAM).Add<ButtonInfo>();
        return holder;
    };
    // Both pages are shown until the game has found them; it then shows one at a time.
    panel("ItemPanel", "AcsrContent", Accessories(), 0xe6f3ff);
    panel("ClothesPanel", "ClothesContent", FacePaints(), 0xfff0e0);
    data.stageList.Add(stage);
}

// The controller.

Art TabArt(const Art& icon, bool chosen) {
    // A chosen tab is orange with its icon at full strength, and the other is grey with the icon
    // at 0.55. The shape is the same for both, so swapping them does not move the tab.
    const Ink ink = chosen ? Ink(0xffb347) : Ink(0xe8e0d8);
    return Art::Box(2.2f, 1.5f, ink, 0.4f, Finish::Matte)
        .With(icon.Faded(chosen ? 1 : 0.55f), {0, 0.05f}, 1.1f)
        .Outlined(Inks::WHITE, 0.06f);
}

void Controller(Pack& pack, YuskoGameManager& game, const Node& root) {
    const Ref<Sprite> bathroom = pack.UiSprite(WarmBathroom(), 1920, "bg_bathroom");
    const Ref<Sprite> dressing = pack.UiSprite(DressingRoom(), 1920, "bg_dressing");
    const Ref<Sprite> party = pack.UiSprite(Celebration(0xffc46b), 1920, "bg_party");
    game.m_bgSprites = {bathroom, bathroom, dressing, party};
    // Two sprites for each tab, plain before chosen: accessories at 0 and 1, face paints at 2 and
    // 3.
    game.m_pageSprite = {pack.UiSprite(TabArt(Art("crown"), false), 220, "tab_wear"),
                         pack.UiSprite(TabArt(Art("crown"), true), 220, "tab_wear_on"),
                         pack.UiSprite(TabArt(Art("sparkles"), false), 220, "tab_paint"),
                         pack.UiSprite(TabArt(Art("sparkles"), true), 220, "tab_paint_on")};

    const Node bg = root.Child("bg").Picture(bathroom);
    // The backdrop lies behind everything and fills the screen, so it must not take touches meant
    // for something else.
    bg.Get<Image>()->raycastTarget = false;
    bg.Add<CoverFitter>();
    game.m_bg = bg.Get<Image>();
    // The five bubbles share one hidden parent, so they can be shown and moved as a group while
    // `places` sets where each stands within it.
    const Node bubbles = bg.Child("EndingBubbles").At(0, -1100).Hidden();
    const List<Vec2> places = {{-640, 220}, {-520, -230}, {0, 430}, {560, 230}, {660, -220}};
    for (int index = 0; index < places.Count(); ++index) {
        const Node bubble = bubbles.Child(Format("bubble_{}", index)).At(places[index]);
        // The look is split from the bubble so that bobbing and popping move the picture alone,
        // while the touch area beside it stays still.
        const Node look = bubble.Child("look");
        const Node ball = CanvasSprite(look, "ball", BathBombArt(0xff8fc8, false), 1.4f, {}, 400);
        CanvasSprite(look, "shell", Art::Circle({0xdff4ff, 0.35f}).With(Art::Ring(0xffffff, 0.06f)), 2.6f, {}, 401);
        // The bobbing takes from 2.2 for the first bubble to 3.4 for the fifth, so they drift out
        // of step.
        look.StartState("bubble_idle", Bob(2.2f + 0.3f * float(index), 18).Loop())
            .State("bubble_pop", (ScaleTo(0.2f, 1.4f) + FadeOut(0.2f)).Then(Hide("ball")));
        // The tap hands over this look's animator, which tells the bubbles apart. StartState must
        // come before it for the animator to exist. The 260 square matches the shell, 2.6 at a
        // hundred to the unit.
        bubble.Child("btn").Size(260, 260).TouchArea().OnClick(&game, "BubbleTap", Ref<Object>(look.Get<Animator>()));
        // Holds the ball's renderer and not the shell's, so the picture inside can be changed
        // while the bubble around it stays.
        bubble.Add<Container>()->sprites.Add(ball.Get<SpriteRenderer>());
    }

    game.img_table = CanvasSprite(root, "img_table", Table(), 3.4f, {480, -240}, -5);
    const Node hello = CanvasSprite(root, "gvt", Art::Bubble(2.4f, 1.8f, -0.6f), 2.4f, {200, 300}, 300).Hidden();
    SpritePicture(hello.Child("wave").At(0, 0.1f), Art("waving-hand"), 1.2f, 301);
    hello.StartState("hello", Pop(0.4f).Then(Wobble(1, 8).Loop()));
    game.m_gvt = hello;

    const Node check = root.Child("btn_check").At(830, 410).Scaled(SPRITE_SCALE);
    // The button is on the UI layer at 800 and the pointing hand at 900, so the hand is drawn over
    // it.
    SpritePicture(check, RoundButton(Icon::Check).Shadowed(), 2.2f, 800, "UI");
    check.Trigger({2.2f, 2.2f}).Touchable();
    check.StartState("btn_check", Pulse(0.9f, 1.1f).Loop())
        .State("btn_check_tap", Squash(0.4f, 0.3f))
        .State("btn_check_tap2", Squash(0.4f, 0.3f) + Spin(0.4f));

    const Node finger = root.Child("finger");
    // The raised hand is made first and the pressed one second, both hidden. The pressed one is
    // upright and at scale 92 instead of 100, so swapping the two looks like a tap.
    for (const bool down : {false, true}) {
        const Node hand = finger.Child(down ? "down" : "up").At(-150, 150).Turned(down ? 0 : 10);
        SpritePicture(hand.Scaled(SPRITE_SCALE * (down ? 0.92f : 1)), PointingHand(), 2.4f, 900, "UI").Hidden();
    }
    game.m_TTouch = finger.Add<TutorialTouch>();
    root.Add<DataManager>();
}

Ref<SoundData> Sounds(Pack& pack) {
    // EndingSFX01 is a key here and among the voices too: here it is a popping effect, there a
    // spoken word.
    return pack.Sounds(MakeoverContent::MakeoverMusic(), {{"CheckButtonOn", Effect::Chime},
                                                          {"CheckButtonClick", Effect::Click},
                                                          {"BubbleStart", Effect::Bubble},
                                                          {"Shower", Effect::Spray},
                                                          {"PurchaseTool", Effect::Scrub},
                                                          {"Bar", Effect::PowerUp},
                                                          {"Drop", Effect::Squeak},
                                                          {"ItemButton", Effect::Tap},
                                                          {"ColorChange", Effect::Magic},
                                                          {"ItemChange", Effect::Sparkle},
                                                          {"EndingSFX01", Effect::Pop}});
}

Ref<LocSoundData> Voices(Pack& pack) {
    // Gives each line the same child's voice, so he sounds alike throughout.
    const auto yusko = [](const char* line) { return Say(line, Voice::Child); };
    return pack.Voices({
        {"Intro01", yusko("Hi! I'm Yusko. Will you help me get ready?")},
        {"Stage01Tutorial01", yusko("Bath time! Rub the shampoo on me to make lots of bubbles.")},
        {"Stage01Tutorial02", yusko("So many bubbles! Now use the shower to wash them away.")},
        {"Stage01StepOneVoice01", yusko("That tickles!")},
        {"Stage01StepOneVoice02", yusko("More bubbles, please!")},
        {"Stage01StepOneVoice03", yusko("Scrub, scrub, scrub!")},
        {"Stage01Clear01", yusko("All clean! Thank you!")},
        {"Stage02Tutorial01", yusko("Now brush my teeth, and the germs will run away!")},
        {"Stage03Tutorial01", yusko("Pick a bath bomb for my bath!")},
        {"Stage03Tutorial02", yusko("Which colour do you like?")},
        {"Stage03TwoTapVoice01", yusko("Ooh, that one is pretty too!")},
        {"Stage03TwoTapVoice02", yusko("What a lovely colour!")},
        {"Stage04Tutorial01", yusko("Paint my face, and pick something for me to wear!")},
        {"Ending01", yusko("I look wonderful!")},
        {"Ending02", yusko("Thank you for helping me!")},
        {"Ending03", yusko("Look at me! I'm all ready!")},
        {"Ending04", yusko("Pop the bubbles with me!")},
        {"EndingSFX01", yusko("Pop!")},
        {"EndingSFX02", yusko("Wheee!")},
        {"EndingSFX03", yusko("Hee hee!")},
        {"EndingSFX04", yusko("Yay!")},
        {"EndingSFX05", yusko("Again!")},
        {"EndingSFX06", yusko("Bubbles!")},
    });
}

}

RECIPE("lb_makeover_yusko") {
    const Node scene = pack.Controller().CameraCanvas(0).Touches();
    // This canvas carries the backdrop, so it gets a layer apart from the sprites, which name no
    // layer here unless they belong to the UI.
    scene->Get<Canvas>()->sortingLayer = "Background";
    // The game's object is the place of everything it brings on, in the canvas's units.
    const Node root = scene.Child("GameManager").Stretch();
    const auto game = root.Add<YuskoGameManager>();
    Controller(pack, *game, root);

    const auto data = pack.Asset<MakeOverYuskoData>("makeover_yusko");
    data->m_soundData = Sounds(pack);
    data->m_locSoundData = Voices(pack);
    // These calls fix the positions in the lists. The stages land at 0 to 4, as in their names,
    // but the characters land at 0, 1 and 2 although they are named 0, 3 and 4.
    GreetingStage(pack, *data);
    BathStage(pack, *data);
    BrushStage(pack, *data);
    BathBombStage(pack, *data, *game);
    PaintStage(pack, *data, *game);
    BathCharacter(pack, *data);
    TubCharacter(pack, *data);
    DressCharacter(pack, *data);
}

}
