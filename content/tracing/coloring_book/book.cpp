/*
 * Builds the coloring book scene and the assets it paints with. The recipe at the end creates the
 * root node, adds one GameColoring to it, and passes that object to Easel and Tools, which fill
 * its fields with the nodes, buttons and lists they make. Data writes its textures into separate
 * named assets instead. The glitter and pattern lists are each read by both Data and Tray, so
 * textures and tray items come out in the same order, and a new entry reaches both.
 */
#include "content/tracing/coloring_book/pictures.h"
#include "games/tracing/coloring_book/game_coloring.h"
#include "games/tracing/coloring_book/sound_cue.h"

namespace Quorbel::Kit {
namespace {

using namespace ColoringBook;
using namespace ColoringPictures;

// Page pictures are sketched 16 by 9 units, so this size gives 80 pixels to a unit both ways. A
// change that leaves 16:9 would stretch them.
constexpr int PAGE_WIDTH = 1280, PAGE_HEIGHT = 720;

// Each word is used three ways in Tray: as the node name, as the key for Inks::Named, and with an
// exclamation mark as the item's sound. A new entry must therefore be a name that Inks::Named
// knows.
const char* const CRAYONS[] = {"red", "orange", "yellow", "green", "blue", "purple", "pink", "brown", "black"};
// The position counts as well as the ink: it numbers the tray item, glitter0 to glitter6, and
// picks the step of its bell note.
constexpr Ink GLITTERS[] = {Inks::GOLD, Inks::PINK, Inks::RED, Inks::PURPLE, Inks::BLUE, Inks::GREEN, Inks::GREY};

struct Pattern {
    std::string name;
    Art tile;
};

// Builds the whole list anew on each call, so callers hold their own copies. Tools takes entry 0
// for the picture on the roller button, so the list must not be empty, and whatever comes first is
// shown there.
std::vector<Pattern> Patterns() {
    return {{"hearts", PatternTile(Art::Heart(Inks::RED, Finish::Flat), 0xffc9e0)},
            {"stars", PatternTile(Art::Star(Inks::YELLOW, Finish::Flat), Inks::NAVY)},
            {"dots", PatternTile(Art::Circle(Inks::WHITE, Finish::Flat), Inks::RED)},
            {"flowers", PatternTile("blossom", Inks::GREEN)},
            {"fish", PatternTile("tropical-fish", Inks::SKY)},
            {"strawberries", PatternTile("strawberry", 0xffec99)},
            {"rainbows", PatternTile("rainbow", 0xd9c2ff)}};
}

// Repeat wrapping lets a small square tile carry on past its own edges, so it can fill an area
// larger than itself.
Ref<Texture> Tiling(Pack& pack, const Art& tile, int pixels) {
    const Ref<Texture> texture = pack.Texture(tile, pixels, pixels);
    texture->wrap = TextureWrap::Repeat;
    return texture;
}

void Data(Pack& pack) {
    const auto common = pack.Asset<ColoringCommonData>("coloring_common");
    for (const Ink ink : GLITTERS)
        common->m_glitterList.Add(Tiling(pack, GlitterTile(ink), 128));
    for (const Pattern& pattern : Patterns())
        common->m_patternList.Add(Tiling(pack, pattern.tile, 112));
    // The box is 17 by 10 on a sketch of 16 by 9, so it runs half a unit, or 40 pixels, past each
    // side and leaves no soft or bare edge.
    common->m_whiteBoardTex = pack.Texture(Sketch(16, 9).Box(0, 0, 17, 10, Inks::WHITE), PAGE_WIDTH, PAGE_HEIGHT);
    // An even white at quarter strength, with half the page's pixels each way, which keeps the
    // 16:9 shape.
    common->m_alphaMask = pack.Texture(Sketch(16, 9).Box(0, 0, 16, 9, Inks::WHITE, 0.25f), 640, 360);

    const auto picture = pack.Asset<ColoringData>("coloring_garden_1");
    picture->m_coloringName = "garden";
    // Both textures come from the same drawing at the same size, so the lines fall exactly on the
    // borders of the colours. Resize one and the other has to follow.
    picture->m_coloredTex = pack.Texture(Garden(true), PAGE_WIDTH, PAGE_HEIGHT);
    picture->m_lineTex = LinesOf(pack.Texture(Garden(false), PAGE_WIDTH, PAGE_HEIGHT));
}

/// A splash of paint, about 2 across.
Art Splash(Ink ink, int seed) {
    RandomStream chance(seed);
    Sketch splash(2.6f, 2.6f);
    // Three overlapping dots, pushed off centre by different amounts, make an uneven blob instead
    // of a clean circle.
    splash.Dot(0, 0, 1.3f, ink).Dot(0.35f, -0.2f, 1, ink).Dot(-0.3f, 0.25f, 0.9f, ink);
    for (int i = 0; i < 5; ++i) {
        // Five drops sit 72 degrees apart, each moved by up to 25 degrees either way. Two
        // neighbours thus keep at least 72 - 50 = 22 degrees between them and never swap places.
        const Vec2 way = Vec2(0, 1).Rotated(float(i) * 72 + chance.Float(-25, 25));
        const float far = chance.Float(0.85f, 1.15f);
        splash.Dot(way.x * far, way.y * far, chance.Float(0.18f, 0.38f), ink);
    }
    return splash.Done();
}

/// A painter's table with paint spilt on it, which shows on every screen around the page and below it once the tray
/// is folded away. What lies on it keeps to the corners, and is nothing that the tray offers.
Art PaintersTable() {
    Sketch table(24, 10);
    table.Put(BackdropArt(Theme::Table), 0, 0);
    const Ink splashes[] = {Inks::PINK, Inks::SKY, Inks::YELLOW, Inks::GREEN, Inks::ORANGE, Inks::PURPLE};
    const Vec2 places[] = {{-10.6f, 4.1f}, {10.2f, 4.3f}, {-5.4f, -3.9f}, {8.8f, -1.9f}, {-1.2f, -4.4f}, {4.4f, -3.8f}};
    // The index picks the ink and the place, seeds the shape and sets the turn, from 0 to 200
    // degrees. Both arrays need an entry for each of the six rounds.
    for (int i = 0; i < 6; ++i)
        table.Put(Splash(splashes[i].Faded(0.75f), i), places[i].x, places[i].y, 1.6f, 40.0f * float(i));
    return table.Put(Art("artist-palette").Shadowed(), -9.6f, -3.6f, 2.8f, 15)
        .Put(Art("paintbrush").Shadowed(), -7.6f, -4.1f, 2.2f, -50)
        .Put(Art("scissors").Shadowed(), 9.7f, -3.7f, 2.2f, -20)
        .Put(Art("straight-ruler").Shadowed(), 10.9f, 0.8f, 2.4f, 80)
        .Done();
}

// Puts the sound on a child node of its own and returns the cue, so callers can bind an event to
// its "Play" or "Stop" by name.
Ref<SoundCue> Cue(const Node& root, const std::string& name, const Sound& sound, bool loop = false) {
    return root.Child(name).Source(sound, loop).Add<SoundCue>();
}

/// The page, on a canvas of its own: the pinch zoom counts that in pixels.
void Easel(const Node& root, GameColoring& game) {
    const Node canvas = root.Child("PageCanvas").CameraCanvas(1);
    const Node easel = canvas.Child("Easel");
    // The anchors are shares of the canvas: 70% of its width and 71% of its height, set towards
    // the top. With zero offsets the easel fills exactly that area, leaving the sides and the
    // bottom for the tools.
    easel.Get<UiRect>()->SetAnchors({0.15f, 0.255f}, {0.85f, 0.965f});
    easel.Get<UiRect>()->SetOffsets({}, {});
    const Node page = easel.Child("Page").Stretch();
    const auto zoom = canvas.Child("Zoom").Add<PinchZoomRect>();
    // The zoom scales the page inside the easel, not the easel itself, so the anchored area stays
    // put.
    zoom->targetRect = page;
    zoom->isActive = true;
    zoom->minScale = 0.6f;
    zoom->maxScale = 3;

    const auto paper = Material::Create();
    paper->coats = {{.alphaMap = "_AlphaMap"}, {.texture = "_CoverTex"}};
    // The quad measures 1 by 1, so its children are sized in shares of the page. The trigger
    // reaches 2% past the left and right edges and 3% past the top and bottom, so a stroke can
    // begin just outside the paper.
    const Node quad = page.Child("ImageQuad").Quad({1, 1}, paper).MeshTarget().Trigger({1.04f, 1.06f}).Touchable();
    quad.Add<Painter::InkCanvas>()->paintSet = {Painter::PaintSet()};
    // The board is drawn 0.3 units wider than the 16 by 9 page on each side: 16.6 / 16 is about
    // 1.036 and 9.6 / 9 about 1.064, which is the size given here. It takes no touches, leaving
    // them to the quad.
    quad.Child("Board")
        .Picture(Art::Box(16.6f, 9.6f, Inks::WOOD, 0.5f, Finish::Matte), 900)
        .Size(1.036f, 1.064f)
        .Untouchable();
    quad.Child("opening").Plays("Pick a crayon, and color the picture with your finger!");
    game.imageQuad = quad;
    game.imageQuad->sortingOrder = 2;
    game.touchArea = quad;

    // The sound loops, so it needs both bindings below: without the one to "Stop" it would go on
    // after the finger lifts.
    const Ref<SoundCue> scribble = Cue(root, "scribble", Sound(Effect::Scribble).Louder(-6), true);
    game.touchArea->onTouchBegin.Bind(scribble, "Play");
    game.touchArea->onTouchEnd.Bind(scribble, "Stop");
}

/// A wooden tray with a hollow for the tool's things, which looks like one when the eraser leaves it empty.
Art TrayArt() {
    // Tray shows this picture at 1660 by 200 too, so one unit here is one unit on the canvas.
    constexpr float WIDTH = 1660, HEIGHT = 200;
    const Ink wood = Inks::WOOD.Darker(0.2f), hollow = Inks::WOOD.Darker(0.32f);
    Sketch tray(WIDTH, HEIGHT);
    // Each box covers part of the one before. The second spans -88 to 100 in height, leaving 12
    // units of darker wood below as the front edge. The last leaves 14 units of the third showing
    // at the top but only 2 at the bottom, which reads as shade under the upper rim.
    tray.Box(0, 0, WIDTH, HEIGHT, wood.Darker(0.15f), 44)
        .Box(0, 6, WIDTH - 10, HEIGHT - 12, wood, 40)
        .Box(0, -8, WIDTH - 90, HEIGHT - 70, hollow.Darker(0.12f), 30)
        .Box(0, -14, WIDTH - 96, HEIGHT - 86, hollow, 26);
    for (const float y : {-28.0f, 4.0f})
        tray.Line(
            Format("M{} {} C{} {} {} {} {} {}", -WIDTH / 2 + 90, y, -200.0f, y + 10, 200.0f, y - 10, WIDTH / 2 - 90, y),
            hollow.Darker(0.08f), 4);
    for (const float x : {-WIDTH / 2 + 24, WIDTH / 2 - 24})
        tray.Dot(x, 20, 16, wood.Lighter(0.25f));
    return tray;
}

/// The row of things to choose from for each tool.
void Tray(const Node& root, const Node& bar, GameColoring& game) {
    bar.Child("Tray").Anchor(Align::BOTTOM).At(0, 30).Picture(TrayArt()).Size(1660, 200);
    const Node view = bar.Child("Items").Anchor(Align::BOTTOM).At(0, 145).Size(1660, 290);
    const Node viewport = view.Child("Viewport").Stretch().TouchArea().With<RectMask>();
    game.scrollRect = view.Add<ScrollView>();
    game.scrollRect->viewport = viewport;
    // The rows are scrolled sideways only.
    game.scrollRect->vertical = false;

    // Makes one hidden row and appends it to toolContents. The order of the calls is the order of
    // the list, and has to match the tool buttons made in Tools: crayons, glitters, patterns,
    // eraser.
    const auto panel = [&](const std::string& name, float spacing) {
        const Node row = viewport.Child(name).At(0, 0).Size(1660, 360).InRow(spacing).Hidden();
        row.Get<Layout>()->padding.top = 100;
        game.toolContents.Add(row);
        return row;
    };
    // The sound is bound to the press, not to a finished click, so it is heard as soon as a finger
    // lands, even if that touch becomes a scroll.
    const auto item = [&](const Node& row, const std::string& name, const Art& picture, const Sound& sound) {
        row.Child(name).Picture(picture, 260).Add<PointerEvents>()->onDown.Bind(Cue(root, name, sound), "Play");
    };

    const Node crayons = panel("Crayons", 10), glitters = panel("Glitters", 70), patterns = panel("Patterns", 70);
    // The eraser has nothing to choose from, but its empty row keeps toolContents at four entries
    // for the four tool buttons.
    panel("Erasers", 0);
    // The magic crayon comes first and adds no brush color, so the row runs one ahead of
    // brushColors: red is item 1 there but color 0.
    item(crayons, "magic", RainbowCrayon(), "Magic colors!");
    for (const std::string color : CRAYONS) {
        item(crayons, color, Crayon(Inks::Named(color)), color + "!");
        game.brushColors.Add(Inks::Named(color));
    }
    for (int note = 0; const Ink ink : GLITTERS) {
        item(glitters, Format("glitter{}", note), GlitterPot(ink), ScaleNote(Instrument::Bell, note));
        ++note;
    }
    for (const Pattern& pattern : Patterns())
        item(patterns, pattern.name, Roller(pattern.tile), pattern.name + "!");
}

void Tools(const Node& root, GameColoring& game) {
    const Node canvas = root.Child("ToolCanvas").CameraCanvas(10, 5);
    // The bar is nested in the outer node. What hangs from the bar goes away with it when it is
    // folded, while children of the outer node stay.
    const Node all = canvas.Child("Tools").Stretch(), bar = all.Child("ToolBar").Stretch();
    game.hideOnTouch = {all};
    game.bottomUI = bar;
    Tray(root, bar, game);

    // The node must already have its Button when it gets here, so the picture or icon is put on
    // first. The Button is returned for the game's fields.
    const auto sounding = [&](const Node& button, const Sound& sound) {
        button.Get<Button>()->onClick.Bind(Cue(root, button->name + "Sound", sound), "Play");
        return button.Get<Button>();
    };
    const Art tools[] = {Crayon(Inks::RED), GlitterPot(Inks::PURPLE), Roller(Patterns()[0].tile), Eraser()};
    for (int tool = 0; const Art& picture : tools) {
        // The four buttons stand at 410, 215, 20 and -175, the last one level with the fold button
        // on the right.
        const Node button = bar.Child(Format("Tool{}", tool)).Anchor(Align::LEFT).At(130, float(410 - 195 * tool));
        button.PictureButton(Art::Blank(1, 1).With(picture, {}, 1.15f, -25), 180, Inks::WHITE);
        game.toolButtons.Add(sounding(button, Effect::Pop));
        game.toolButtons.Last()->lockedTint = {1, 0.88f, 0.5f, 1};
        ++tool;
    }

    const auto onTheRight = [](const Node& button, Icon icon, float y) {
        return button.Anchor(Align::RIGHT).At(-130, y).IconButton(icon, 180);
    };
    game.captureButton = sounding(onTheRight(all.Child("Capture"), Icon::Camera, 410), Effect::Shutter);
    game.clearButton = sounding(onTheRight(all.Child("Clear"), Icon::Trash, 150), Effect::Whoosh);
    // Both buttons share one spot. Unfold hangs from the outer node because as a child of the bar
    // it would vanish along with it.
    game.foldButton = {sounding(onTheRight(bar.Child("Fold"), Icon::Down, -175), Effect::Fall),
                       sounding(onTheRight(all.Child("Unfold"), Icon::Up, -175).Hidden(), Effect::Rise)};
    // The wash starts fully clear and lets touches through, so it covers the screen without
    // blocking the page.
    game.screenshot = canvas.Child("Flash").Stretch().Wash(Inks::WHITE.Faded(0)).Untouchable();
}

RECIPE("lb_coloring_book") {
    const Node root = pack.Controller().Touches(true);
    root.Backdrop(PaintersTable());
    root.Child("bgm").Loops(Tune::Stroll);

    const auto game = root.Add<GameColoring>();
    // A stamp spans the same share of the page's width and height, so this oval comes out round.
    game->brushTexture = pack.Texture(Sketch(1, 1).Oval(0, 0, 0.54f, 0.96f, Inks::WHITE), 64, 64);
    // On a page of 1280 by 720, a share of 0.09 is about 115 by 65 pixels, and the oval fills 0.54
    // by 0.96 of that: about 62 pixels both ways.
    game->brushDefaultScale = 0.09f;
    Easel(root, *game);
    Tools(root, *game);
    Data(pack);
}

}
}
