#include "content/dinosaur/shared_dinosaurs.h"
#include "games/dinosaur/puzzle_dino/puzzle_dino_pieces.h"
#include "games/dinosaur/puzzle_dino/puzzle_dino_ui.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;
using Names = PuzzleDinoSoundNames;

// The dig, in world units: four places in the open and four under rocks, within x = ±4.9 for a square screen.
constexpr Vec2 DIG_AT{0, -1}, DIG_SIZE{9.6f, 6};
constexpr float PIT_CORNER = 1.2f;
constexpr int MASK_WIDTH = 320, MASK_HEIGHT = 200;
constexpr float PLACE_X[] = {-3.45f, -1.15f, 1.15f, 3.45f}, PLACE_Y[] = {1.35f, -1.35f};
constexpr float BONE_SIZE = 1.75f, ROCK_SIZE = 2.1f;
// The bag hangs by the step bar while bones fly in, and drops to the tray to open.
constexpr Vec2 BAG_AT{4.1f, -3.35f};
constexpr float BAG_RISE = PuzzleDinoBoneCtrl::BAG_RISE, BAG_SIZE = 1.8f;

// The puzzle, in canvas units (108 to a world unit). The board's origin is where the dinosaur ends its walk, 240 to
// the left of where it waits.
constexpr Vec2 BOARD_AT{130, 0}, BLUEPRINT_AT{-259, 108}, BLUEPRINT_SIZE{610, 510};
constexpr float DINO_ART = 560; ///< The dinosaur on the blueprint, across.
constexpr Vec2 TRAY_AT{65, -455};
constexpr float CELL = 170, CELL_GAP = 12;
constexpr int COLUMNS = 4, ROWS = 2;
/// The order of the pieces in the tray.
constexpr int TRAY_ORDER[] = {5, 2, 7, 0, 3, 6, 1, 4};

constexpr Ink EARTH = 0x6b4a2e, EARTH_RIM = 0x4a3220, SAND = 0xe2b76c, SAND_DARK = 0xbf8d48;
constexpr Ink BLUEPRINT = 0x2f6fb5, BLUEPRINT_LINE = 0xd8ecff, CARD_EDGE = 0xc9a46a;
constexpr Ink BONE_RIM = 0x4a3220;

struct Dig {
    std::string key;
    DinoKind kind;
    std::string hello; ///< What the dinosaur says when it comes to life.
};

Art Earth() {
    Sketch earth(DIG_SIZE.x, DIG_SIZE.y);
    earth.Pen(EARTH_RIM, 0.16f).Box(0, 0, DIG_SIZE.x - 0.2f, DIG_SIZE.y - 0.2f, EARTH, PIT_CORNER).Pen(Inks::NONE, 0);
    for (int i = 0; i < 22; ++i)
        earth.Dot(-4.3f + (i * 47 % 86) / 10.0f, -2.4f + (i * 29 % 48) / 10.0f, 0.18f + (i % 3) * 0.08f,
                  EARTH.Darker(0.18f));
    return earth;
}

Art Sand() {
    Sketch sand(DIG_SIZE.x, DIG_SIZE.y);
    sand.Box(0, 0, DIG_SIZE.x, DIG_SIZE.y, SAND, PIT_CORNER);
    for (int row = 0; row < 6; ++row) {
        const float y = -2.4f + row * 0.95f;
        sand.Line(Format("M -4.2 {} Q -2.1 {} 0 {} T 4.2 {}", y, y - 0.3f, y, y), SAND_DARK, 0.12f);
    }
    return sand;
}

Art Bone(float degrees) {
    return Art("bone").Outlined(BONE_RIM, 0.05f).Rotated(degrees);
}

/// A rock with `cracks` lines across it.
Art Rock(int cracks) {
    Sketch lines(1, 1);
    const char* CRACKS[] = {"M -0.05 0.3 L 0.05 0.08 L -0.06 -0.05 L 0.04 -0.25", "M -0.3 0.05 L -0.1 0.02 L 0.1 0.1",
                            "M 0.12 -0.02 L 0.3 -0.12 M 0 -0.1 L -0.2 -0.28"};
    for (int i = 0; i < cracks; ++i)
        lines.Line(CRACKS[i], Ink(0x3c3a40), 0.035f);
    return Art("rock").With(lines);
}

/// The bag: open, it shows its dark mouth.
Art Bag(bool open) {
    const Art bag = Art("backpack").Repainted(0xb07a45);
    return open ? bag.With(Art::Oval(0.5f, 0.16f, Ink(0x3a2616), Finish::Flat), {0, 0.36f}) : bag;
}

/// A soft colour for each cell of the card, row by row from the top left: it tells apart the pieces that hold little
/// of the dinosaur, and shows on the blueprint where each belongs.
constexpr Ink CELL_INKS[] = {0xffe3a3, 0xcdeccf, 0xc9e3ff, 0xf7cfe6, 0xe0d4ff, 0xffd2b8, 0xd3f2f0, 0xf3f0b5};

/// Where cell `i` of the card lies, about the card's middle.
Vec2 CellAt(Vec2 card, int i) {
    const Vec2 cell{card.x / COLUMNS, card.y / ROWS};
    return {-card.x / 2 + cell.x * (float(i % COLUMNS) + 0.5f), card.y / 2 - cell.y * (float(i / COLUMNS) + 0.5f)};
}

Vec2 CardSize(DinoKind kind) {
    return {DINO_ART, DINO_ART * DinosaurArt(kind).Size().y};
}

/// The dinosaur on a card of coloured cells, in canvas units: the whole that the pieces are cut from.
Art Card(DinoKind kind) {
    const Vec2 card = CardSize(kind);
    Sketch cells(card.x, card.y);
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        const Vec2 at = CellAt(card, i);
        cells.Box(at.x, at.y, card.x / COLUMNS, card.y / ROWS, CELL_INKS[i]);
    }
    return Art(cells).With(DinosaurArt(kind), {}, DINO_ART * 0.96f);
}

/// Blue paper with the dinosaur's outline and the cells of the pieces, each tinted as its piece is.
Art Blueprint(DinoKind kind) {
    const Vec2 card = CardSize(kind);
    Sketch grid(BLUEPRINT_SIZE.x, BLUEPRINT_SIZE.y);
    grid.Box(0, 0, BLUEPRINT_SIZE.x, BLUEPRINT_SIZE.y, BLUEPRINT, 18);
    for (int i = 1; i < 12; ++i)
        grid.Line(Format("M {} {} L {} {}", -BLUEPRINT_SIZE.x / 2 + i * 50, -BLUEPRINT_SIZE.y / 2 + 6,
                         -BLUEPRINT_SIZE.x / 2 + i * 50, BLUEPRINT_SIZE.y / 2 - 6),
                  BLUEPRINT_LINE.Faded(0.18f), 1.5f);
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        const Vec2 at = CellAt(card, i);
        grid.Box(at.x, at.y, card.x / COLUMNS, card.y / ROWS, CELL_INKS[i].Faded(0.45f));
    }
    for (int column = 0; column <= COLUMNS; ++column) {
        const float x = -card.x / 2 + card.x * column / COLUMNS;
        grid.Line(Format("M {} {} L {} {}", x, -card.y / 2, x, card.y / 2), BLUEPRINT_LINE, 4, 14);
    }
    for (int row = 0; row <= ROWS; ++row) {
        const float y = -card.y / 2 + card.y * row / ROWS;
        grid.Line(Format("M {} {} L {} {}", -card.x / 2, y, card.x / 2, y), BLUEPRINT_LINE, 4, 14);
    }
    return Art(grid).With(DinosaurBody(kind).Silhouette(BLUEPRINT_LINE.Faded(0.35f)), {}, DINO_ART * 0.96f);
}

constexpr int END_INTRO = 0, SHOW_PUZZLE = 1;

/// A cloud over the whole screen that thickens and clears, and hides itself when it is gone. The dust brings in the
/// puzzle board while it is thickest.
Node Cloud(const Node& parent, const std::string& name, Ink ink, bool bringsPuzzle) {
    const Node cloud = parent.Child(name).Hidden();
    cloud.Add<PuzzleDinoAnimObj>();
    int i = 0;
    for (const Vec2 at : Grid(5, 3, {5.6f, 4.2f})) {
        cloud.Child("puff")
            .At(at)
            .Picture(Art::Circle(ink.Lighter(0.05f * float(i % 3)), Finish::Matte), 7.5f)
            .Order(90 + i, "FX");
        ++i;
    }
    cloud.Child("dust").Order(95, "FX").Puff(ink, 3);
    Motion motion = (Scale(0.5f, 0.2f, 1.1f) + FadeIn(0.3f)).Then(Hold(0.3f)).Then(FadeOut(0.7f));
    if (bringsPuzzle)
        motion = motion.Event(0.6f, "SetObjActive", SHOW_PUZZLE);
    cloud.StartState("play", motion.AtEnd("DisableTrans"));
    return cloud;
}

void Scene(Pack& pack) {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Theme::Desert);
    const auto game = root.Add<GamePuzzleDino>();
    game->brushScale = 0.1f; // a toddler's strokes are broad
    game->backgrounds = root.Child("Backgrounds");

    // The dig: earth with its places below the sand, which the brush wipes off.
    const Node dig = root.Child("ObjectContainer").Hidden();
    game->objectContainer = dig;
    dig.Child("Earth").At(DIG_AT).Picture(Earth(), DIG_SIZE.x).Order(0);
    for (const float y : PLACE_Y)
        for (const float x : PLACE_X)
            game->playableObjPos.Add(dig.Child("Place").At(DIG_AT + Vec2(x, y)));
    dig.Child("say_brush").Plays(Sound("Brush away the sand!"));

    const auto material = Material::Create();
    material->coats = {{.texture = "_CoverTex", .alphaMap = "_AlphaCheck"}};
    const Node quad = root.Child("DigQuad").At(DIG_AT).Quad(DIG_SIZE, material).MeshTarget();
    quad.Add<Painter::InkCanvas>()->paintSet = {Painter::PaintSet("_AlphaCheck")};
    quad->Get<MeshRenderer>()->sortingOrder = 3;
    root.Child("TouchArea").Trigger(Vec2{40, 12}).TouchOnly().Touchable();

    const Node bag = root.Child("Bag").At(BAG_AT);
    bag.Child("picture").At(0, BAG_RISE).Picture(Bag(false), BAG_SIZE).Order(12);
    bag.StartState("idle", Breathe().On("picture"))
        .State("dino_puzzle_bag_anim", Squash(0.4f, 0.25f).On("picture"))
        .State("dino_puzzle_bag_open_anim", SlideTo(0.6f, {0, -BAG_RISE}).Eased(Ease::OutBounce).On("picture") +
                                                Swap(pack.Sprite(Bag(true), BAG_SIZE, "bag_open")).On("picture"));
    bag.Add<SortingGroup>()->sortingLayer = "Foreground"; // over the board, once the game turns it on
    game->bagAnim = bag.Get<Animator>();

    const Node heart = root.Child("Heart").At(BAG_AT + Vec2(0, BAG_RISE + 1.1f)).Hidden();
    heart.Child("picture").Picture(Art("red-heart"), 0.9f).Order(40);
    heart.Child("hearts").Order(41).Hearts(0.7f);
    heart.StartState("pop", Pop(0.3f).On("picture").Then(Bob(0.7f).On("picture")));
    game->heartParticleAnim = heart.Get<Animator>();

    // The hammer turns about the end of its handle, and its head lands on the place it is moved to.
    const Node hammerParent = root.Child("HammerParent");
    game->hammerParent = hammerParent;
    const Node hammer = hammerParent.Child("Hammer").At(1.25f, -1.05f).Hidden();
    hammer.Child("picture").At(-0.6f, 0.55f).Picture(Art("hammer"), 2.2f).Order(45);
    hammer.StartState("hit", Turn(0.12f, -45, 0).Then(Hold(0.4f)));

    const Node guide = root.Child("Guide").At(DIG_AT).Hidden();
    guide.Child("hand").Picture(PointingHand(), 1.7f).Order(60);
    guide.Child("say_tap").Hidden().Plays(Sound("Tap, tap!"));
    guide.StartState("dino_puzzle_guide_tap", Show("say_tap") + Hop(0.6f).On("hand").Loop())
        .State("dino_puzzle_guide_brush", Slide(1.2f, {-2.4f, 0.4f}, {2.4f, -0.4f})
                                              .Then(Slide(1.2f, {2.4f, -0.4f}, {-2.4f, 0.4f}))
                                              .On("hand")
                                              .Loop());
    game->guideAnim = guide.Get<Animator>();

    // The smoke ends the intro; the dust brings in the puzzle.
    game->smokeTransAnim = Cloud(root, "SmokeTrans", Inks::WHITE, false).Get<Animator>();
    game->dustTransAnim = Cloud(root, "DustTrans", SAND, true).Get<Animator>();

    // The step bar and the puzzle board; the canvas group fades them both at the end, over the blue paper.
    const Node ui = root.Child("Canvas UI").CameraCanvas(20).ByHeight();
    ui.Child("BluePaper").Stretch().Hidden().Wash(BLUEPRINT).StartState("show", FadeIn(1.2f));
    const Node steps = ui.Child("Steps").Stretch();
    steps.Add<CanvasGroup>();
    const auto bar = steps.Add<PuzzleDinoUICtrl>();
    // The board comes first, so that it lies under the step bar; its wash covers the emptied dig.
    const Node board = steps.Child("PuzzleBoard").At(BOARD_AT).Size(2800, 1080).Wash(Ink(0xf3dcae, 0.92f)).Hidden();
    game->puzzleBoardTrans = board;
    const Node stateUI = steps.Child("StateUI").Anchor(Align::TOP).At(0, -95).Size(700, 140).Hidden();
    game->stateUI = stateUI;
    const Art tools[] = {Art("paintbrush"), Art("hammer"), Art("puzzle-piece")};
    for (int i = 0; i < 3; ++i) {
        const Node icon = stateUI.Child(Format("icon_{}", i)).At(float(i - 1) * 260, 0);
        icon.Child("base").Picture(RoundButton(tools[i].Greyed(), Inks::CREAM).Faded(0.6f), 120);
        const Node lit = icon.Child("lit").Picture(RoundButton(tools[i], Inks::YELLOW), 135);
        lit.Get<Image>()->SetEnabled(i == 0);
        bar->stateIconImgs.Add(lit.Get<Image>());
        if (i < 2) {
            const Node gauge = stateUI.Child(Format("gauge_{}", i)).At(float(i) * 260 - 130, 0);
            gauge.Child("base").Panel(120, 26, Ink(0xffffff, 0.6f));
            const Node fill = gauge.Child("fill").Panel(120, 26, Inks::ORANGE);
            fill.Get<Image>()->SetEnabled(false);
            bar->stateGaugeImgs.Add(fill.Get<Image>());
        }
    }

    const Node blueprint = board.Child("Blueprint").At(BLUEPRINT_AT).Size(BLUEPRINT_SIZE.x, BLUEPRINT_SIZE.y);
    blueprint.Add<Image>();
    const Node tray = blueprint.Child("Tray").At(TRAY_AT).Panel(COLUMNS * (CELL + CELL_GAP) + 30,
                                                                ROWS * (CELL + CELL_GAP) + 30, Ink(0xfff1d0, 0.85f));
    tray.Child("Slots").Stretch().Child("Items").Stretch().InGrid(COLUMNS, {CELL, CELL}, {CELL_GAP, CELL_GAP});
    board.Child("say_puzzle").Plays(Sound("Put the dinosaur back together!"));

    root.Child("Canvas LetterBox").CameraCanvas(40).ByHeight();
}

void DigData(Pack& pack, const Dig& dig) {
    const auto data = pack.Asset<PuzzleDinoData>("puzzle_dino_" + dig.key);

    const Node intro = pack.Template(dig.key + "_intro");
    intro.Add<PuzzleDinoAnimObj>();
    intro.Child("card").Picture(Art::Gradient(26, 10.6f, 0xffd98a, 0xe8a95c), 26).Order(70);
    intro.Child("fossil").At(-0.6f, -0.4f).Picture(FossilArt(dig.kind), 6).Order(71);
    intro.Child("brush").At(3.6f, 1.6f).Picture(Art("paintbrush"), 2.2f).Order(72).Hidden();
    intro.Child("hammer").At(4.2f, -1.6f).Picture(Art("hammer"), 2.2f).Order(72).Hidden();
    intro.Child("say_hello").Plays(Sound("Let's dig up a dinosaur!"));
    intro.StartState("intro", (Pop(0.5f).On("fossil") + Hold(0.1f).Event(0, "SoundIntroBlank"))
                                  .Then((Show("brush") + Pop(0.4f).On("brush")).Event(0, "SoundIntroToolAppear"))
                                  .Then((Show("hammer") + Pop(0.4f).On("hammer")).Event(0, "SoundIntroToolAppear"))
                                  .Then(Wobble(0.8f).On("fossil"))
                                  .Then(Hold(0.3f).Event(0, "PlaySmokeTrans"))
                                  .Then(Hold(0.1f).Event(0, "SetObjActive", END_INTRO)));
    data->introObj = intro;

    // Its tip is at the node, which the game puts under the finger.
    const Node brush = pack.Template(dig.key + "_brush");
    brush.Child("picture").At(0.95f, 0.95f).Picture(Art("paintbrush"), 2.4f).Order(30);
    brush.StartState("dino_puzzle_brush_idle", Breathe(1.6f, 0.06f).On("picture"))
        .State("dino_puzzle_brush_anim", Sway(0.3f, 18).On("picture").Loop());
    data->brushObj = brush;

    const float BONE_TURNS[] = {20, -35, 70, 0, -60, 45, 100, -15};
    for (int i = 0; i < 8; ++i) {
        const Node bone = pack.Template(Format("{}_bone_{}", dig.key, i));
        bone.Picture(Bone(BONE_TURNS[i]), BONE_SIZE).Order(1).Trigger(0.8f).Touchable();
        bone.Get<Collider2D>()->SetEnabled(false);
        bone.Add<PuzzleDinoBoneCtrl>()->animCurve = {{{0, 0}, {0.5f, 1}, {1, 0}}};
        data->bones.Add(bone);
    }
    for (int i = 0; i < 4; ++i) {
        const Node rock = pack.Template(Format("{}_rock_{}", dig.key, i));
        const auto control = rock.Add<PuzzleDinoRockCtrl>();
        for (int look = 0; look < 3; ++look)
            control->rockImgs.Add(rock.Child(Format("look_{}", look))
                                      .Picture(Rock(look).Rotated(float(i) * 40), ROCK_SIZE)
                                      .Order(1)
                                      .Hidden(look > 0));
        rock.Trigger(0.85f).Touchable();
        data->rocks.Add(rock);
    }

    // The pieces: a card of the dinosaur cut in eight, a point on the blueprint for each, and the look each has while
    // it is dragged, which the piece shows at 0.65 of its size.
    const auto pieces = Card(dig.kind).Cut(COLUMNS, ROWS);
    const Node points = pack.Template(dig.key + "_points").Size(BLUEPRINT_SIZE.x, BLUEPRINT_SIZE.y);
    const Node item = pack.Template(dig.key + "_paper_item").Size(CELL, CELL);
    item.Add<Image>()->preserveAspect = true;
    const auto control = item.Add<PuzzleDinoPaperItemCtrl>();
    const auto events = item.Add<PointerEvents>();
    events->onBeginDrag.Bind(control, "OnDragBegin");
    events->onDrag.Bind(control, "OnDrag");
    events->onEndDrag.Bind(control, "OnDragEnd");
    for (int n = 0; n < int(pieces.size()); ++n) {
        const Art art = pieces[n].art.Outlined(CARD_EDGE, 0.02f);
        const Node moving = pack.Template(Format("{}_moving_{}", dig.key, n)).Size(1, 1);
        moving.Picture(art.Scaled(1 / PuzzleDinoPaperItemCtrl::MOVING_SCALE), 0).Untouchable();
        control->movingItems.Add(moving);
    }
    for (const int n : TRAY_ORDER) {
        const Art art = pieces[n].art.Outlined(CARD_EDGE, 0.02f);
        data->paperItemSprites.Add(pack.UiSprite(art, 0, Format("{}_{}", dig.key, n)));
        const Node point = points.Child(Format("point_{}", n)).At(BLUEPRINT_AT + pieces[n].at).Picture(art, 0);
        point.Get<Image>()->SetEnabled(false);
    }
    data->paperItem = item;
    data->correctPoints = points;
    data->paperSprite = pack.UiSprite(Blueprint(dig.kind), 0, dig.key + "_blueprint");

    // Made at 100 times its size on the board: 2.8 world units across while it waits, and it grows as it comes alive.
    const Node dino = pack.Template(dig.key + "_dino").At(0, 108);
    Dinosaur(dino.Child("body"), dig.kind, 2.8f)
        .Acts({{"alive", ScaleTo(0.6f, 1.6f) + Acting(Act::Celebrate, 3).Delay(0.2f)}});
    data->dinoPrefab = dino;
    data->particleStar = pack.Template(dig.key + "_star").Order(80, "FX").Sparkles(1.2f);
    data->particleHeart = pack.Template(dig.key + "_heart").Hearts(0.8f);
    data->brushDustEffect = pack.Template(dig.key + "_dust").Puff(SAND, 0.8f);

    data->brushTexture = pack.Texture(Art::Circle(Inks::WHITE, Finish::Flat), 64, 64, dig.key + "_brush_stamp");
    data->coverTexture = pack.Texture(Sand(), MASK_WIDTH * 2, MASK_HEIGHT * 2, dig.key + "_sand");
    data->alphaCheckTexture = pack.Texture(Art::Box(DIG_SIZE.x, DIG_SIZE.y, Inks::WHITE, PIT_CORNER, Finish::Flat),
                                           MASK_WIDTH, MASK_HEIGHT, dig.key + "_sand_mask");

    data->soundData = pack.Sounds({{Names::BGM, Tune::Jungle}},
                                  {{Names::SFX_APPEAR, Sound(Effect::Magic).With(Sound("Look who it is!"), 0.5f)},
                                   {Names::SFX_BAG, Sound(Effect::Drop).Louder(-10)},
                                   {Names::SFX_BLANK, Effect::Whoosh},
                                   {Names::SFX_BRUSH, Effect::Scrub},
                                   {Names::SFX_CORRECT, Sound(Effect::Snap).With(Effect::Chime, 0.05f)},
                                   {Names::SFX_HAMMER, Sound(Effect::Knock).With(Effect::Crack, 0.05f).Louder(-10)},
                                   {Names::SFX_HEART, Effect::Sparkle},
                                   {Names::SFX_ICON, Effect::Ding},
                                   {Names::SFX_TRANS, Effect::Puff},
                                   {Names::SFX_TUTORIAL, Effect::Chime},
                                   {Names::SFX_PUZZLE, Effect::Pop},
                                   {Names::SFX_WRONG, Effect::Boing}});
    data->locSoundData = pack.Voices({{Names::LOC_TREX, dig.hello}});
}

}

RECIPE("lb_puzzle_dino") {
    Scene(pack);
    DigData(pack, {"trex", DinoKind::Trex, "Roar! I'm T. rex! Thank you for finding my bones!"});
}

}
