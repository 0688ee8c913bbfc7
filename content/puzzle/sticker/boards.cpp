#include "content/puzzle/shared_tray.h"
#include "content/puzzle/sticker/dinosaurs.h"
#include "games/puzzle/sticker/piece_puzzle_game_framework.h"
#include "games/puzzle/sticker/sticker_puzzle.h"

namespace Quorbel::Kit {
namespace {

using namespace Sticker;
using namespace StickerDinosaurs;
using namespace Inks;

constexpr float STICKER_SIZE = 330, TRAY_SCALE = 0.64f;
/// The layout goes by unscaled rectangles, so these are short by what the tray's scale leaves empty.
constexpr float TRAY_SPACING = -130, TRAY_TOP = -30;
// Heights in a scene: in the air, and on the ground at the back and in front.
constexpr float HIGH = 300, MID = -70, LOW = -340;
// The clothes hang on two washing lines, which reach that far past the screen's left edge.
constexpr float UPPER = 290, LOWER = -110, LINE_BEYOND = 390;
constexpr int CLOTHES_TOPIC = 5;

struct Thing {
    Art art;
    float x, y;
};

struct Board {
    Art backdrop;
    std::string spoken;
    List<Thing> things;
};

/// Three for each topic, with a sticker more on the last.
List<Board> Boards() {
    const auto scene = BackdropArt;
    const Art rex = "t-rex", longNeck = "sauropod";
    // clang-format off
    return {
        {scene(Theme::Underwater), "Who lives in the sea? Put each sticker on its shadow!",
         {{"tropical-fish", -620, 220}, {"octopus", -230, -90}, {"turtle", 200, 250}, {"crab", 270, LOW}}},
        {scene(Theme::Sea), "Here come more sea friends!",
         {{"dolphin", -280, 250}, {"spouting-whale", 260, 130}, {"blowfish", -640, -200}, {"squid", -40, -280}}},
        {scene(Theme::Underwater), "Let's dive down deep!",
         {{"jellyfish", -680, 260}, {"shark", -190, 170}, {"fish", 300, 260}, {"lobster", -480, -300}, {"seal", 160, -270}}},

        {scene(Theme::Jungle), "Look, dinosaurs! Put each sticker on its shadow!",
         {{longNeck, -660, MID}, {Pterosaur(RED), -200, HIGH}, {Stegosaurus(BLUE), -250, LOW}, {rex.Recolored(ORANGE), 240, -200}}},
        {scene(Theme::Desert), "Here come more dinosaurs!",
         {{Triceratops(PURPLE), -620, -260}, {rex.FlippedX(), -200, MID}, {Egg(ORANGE), 250, -300}, {Pterosaur(BLUE), 230, HIGH}}},
        {scene(Theme::Jungle), "Find a place for every dinosaur!",
         {{Pterosaur(PURPLE), -330, HIGH}, {Stegosaurus(RED).FlippedX(), -720, -200}, {Triceratops(ORANGE), -330, LOW},
          {longNeck.Recolored(PINK), -10, MID}, {Egg(GREEN), 340, -300}}},

        {scene(Theme::Farm), "Who lives on the farm? Put each sticker on its shadow!",
         {{"cow", -680, -250}, {"rooster", -300, MID}, {"pig", -10, LOW}, {"horse", 330, -110}}},
        {scene(Theme::Forest), "Who lives in the forest?",
         {{"owl", -330, 270}, {"deer", -650, -200}, {"hedgehog", -190, LOW}, {"chipmunk", 270, -200}}},
        {scene(Theme::Jungle), "Who lives in the jungle?",
         {{"parrot", -280, HIGH}, {"giraffe", -720, -130}, {"elephant", -340, -300}, {"monkey", 20, MID}, {"zebra", 340, LOW}}},

        {scene(Theme::Meadow), "Look at the little bugs! Put each sticker on its shadow!",
         {{"butterfly", -350, 260}, {"honeybee", 160, 220}, {"lady-beetle", -600, -280}, {"snail", 60, -290}}},
        {scene(Theme::Forest), "Who is hiding in the woods?",
         {{"spider", -250, 280}, {"ant", -640, -280}, {"bug", -170, -300}, {"beetle", 290, -220}}},
        {scene(Theme::Meadow), "Here come more bugs!",
         {{"fly", -380, 270}, {Art("butterfly").Repainted(PINK), 170, 260}, {"cricket", -680, -240}, {"worm", -200, -290},
          {"lady-beetle", 280, -260}}},

        {scene(Theme::Town), "Beep beep! Put each sticker on its shadow!",
         {{"bus", -650, -290}, {"automobile", -200, -300}, {"fire-engine", 280, -290}, {"helicopter", -140, HIGH}}},
        {scene(Theme::Sea), "What sails, and what flies?",
         {{"airplane", -380, 340}, {"sailboat", -660, -60}, {"ship", -130, -170}, {"speedboat", 300, -40}}},
        {scene(Theme::Road), "Off we go down the road!",
         {{"rocket", 60, 340}, {"tractor", -690, 0}, {"police-car", -420, LOW}, {"motor-scooter", -110, -30},
          {"delivery-truck", 280, -300}}},

        {scene(Theme::Meadow), "Let's hang up the clothes! Put each sticker on its shadow!",
         {{"t-shirt", -560, UPPER}, {"dress", 80, UPPER}, {"jeans", -330, LOWER}, {"socks", 280, LOWER}}},
        {scene(Theme::Snow), "What do we wear when it's cold?",
         {{"coat", -380, UPPER}, {"scarf", 220, UPPER}, {"gloves", -600, LOWER}, {"womans-boot", 0, LOWER}}},
        {scene(Theme::Beach), "What do we wear to the beach?",
         {{"womans-hat", -660, UPPER + 40}, {"shorts", -190, UPPER}, {"one-piece-swimsuit", 280, UPPER},
          {"thong-sandal", -430, LOWER}, {"sunglasses", 60, LOWER + 70}}},
    };
    // clang-format on
}

struct Sheet {
    Ink paper, cover;
    Art motif;
};

/// The tray is a page of a sticker album in the topic's colours, with faint pictures of its topic on the paper.
const Sheet SHEETS[] = {
    {0xdcf1fb, BLUE, "spiral-shell"}, {0xe3f4d8, GREEN, "fallen-leaf"},  {0xfdf0d2, ORANGE, "paw-prints"},
    {0xfde4ec, PINK, "blossom"},      {0xe6ecfb, RED, Art::Star(WHITE)}, {0xeee4fa, PURPLE, Art::Heart(WHITE)},
};

/// Two rings of the album's binding and the paper beside them, to repeat down the tray.
Art SheetTile(const Sheet& sheet) {
    constexpr float WIDTH = TRAY_WIDTH + TRAY_BEYOND, HEIGHT = 270, LEFT = -WIDTH / 2, SPINE = 40, EDGE = LEFT + SPINE;
    const Art motif = sheet.motif.Silhouette(sheet.paper.Darker(0.07f));
    Sketch tile(WIDTH, HEIGHT);
    tile.Box(0, 0, WIDTH, HEIGHT, sheet.paper)
        .Put(motif, LEFT + TRAY_WIDTH / 2 + 70, 20, 80, -18)
        .Box(LEFT + SPINE / 2, 0, SPINE, HEIGHT, sheet.cover)
        .Box(LEFT + 5, 0, 4, HEIGHT, sheet.cover.Lighter(0.3f))
        .Box(EDGE + 3, 0, 6, HEIGHT, sheet.paper.Darker(0.12f));
    // Each ring goes through a hole in the page and round the spine.
    for (const float y : {HEIGHT / 4, -HEIGHT / 4}) {
        tile.Dot(EDGE + 20, y, 18, sheet.paper.Darker(0.55f))
            .Pen(0x7d8499, 9)
            .Oval(EDGE - 8, y + 2, 56, 24, WHITE.Faded(0))
            .Pen(WHITE, 0)
            .Line(Format("M{} {} C{} {} {} {}", EDGE + 8, y + 12, EDGE - 8, y + 17, EDGE - 24, y + 15), 0xf2f4fa, 3);
    }
    return tile;
}

Node BoardCanvas(Pack& pack, const Board& board, int index) {
    const Node ui = pack.Template(Format("Board {}", index)).CameraCanvas();
    ui.Backdrop(board.backdrop);
    const Node shapes = ui.Child("Shapes").Stretch();
    if (index / BOARDS_A_TOPIC == CLOTHES_TOPIC) {
        // Each line runs from beyond the screen's left edge to the tray's page on any screen, and no part of it lies
        // under the tray, where it could show over the stickers.
        for (const float y : {UPPER, LOWER}) {
            const Ref<UiRect> line = shapes.Child("Line").Wash(BROWN);
            line->SetAnchors({0, 0.5f}, {1, 0.5f});
            line->SetOffsets({-LINE_BEYOND, y + 126}, {-(TRAY_WIDTH + TRAY_BEYOND), y + 134});
        }
    }
    ui.Child("Voice").Plays(board.spoken);
    ui.Child("Bear").Character(Who::Bear, 190).Anchor(Align::BOTTOM).At(-890, 105).Acts({{"wave", Act::Wave}});
    TrayPanel(ui.Child("Panel"), SheetTile(SHEETS[index / BOARDS_A_TOPIC]));
    const Node tray = TrayContent(ui.Child("Tray"), TRAY_SPACING);
    tray.Get<Layout>()->padding = {.top = TRAY_TOP};
    // Level with the scene on every screen, so that the guiding hand starts on the first sticker.
    BesideTray(ui.Find("Tray"), {TRAY_X, 0}).Size(TRAY_WIDTH, 1080);

    float height = -TRAY_SPACING + 2 * TRAY_TOP;
    for (int i = 0; i < board.things.Count(); ++i) {
        const Thing& thing = board.things[i];
        const Art sticker = thing.art.Sized(STICKER_SIZE).Framed(STICKER_SIZE, STICKER_SIZE).Outlined(WHITE, 0.025f);
        // The shape is the sticker itself, tinted dark until it is found, on a white rim.
        const Node place = shapes.Child("Place").Picture(sticker.Silhouette(WHITE)).At(thing.x, thing.y);
        place.Child(Format("Shape {}", i))
            .Picture(sticker)
            .Tint({0x080c48, 0.78f})
            .Trigger()
            .Layer(Layers::IGNORE_RAYCAST)
            .Add<StickerTargetPuzzle>()
            ->puzzleIdx = i;

        const Node piece =
            tray.Child(Format("Sticker {}", i)).Picture(sticker).Scaled(TRAY_SCALE).Turned(i % 2 ? 6 : -6);
        piece.Trigger().Add<StickerPuzzle>()->puzzleIdx = i;
        height += piece.Get<UiRect>()->Height() + TRAY_SPACING;
    }
    tray.Get<UiRect>()->SetHeight(height);
    if (index % BOARDS_A_TOPIC == 0)
        TrayDragGuide(ui, {TRAY_X, 390}, {board.things[0].x, board.things[0].y}, 1);
    return ui;
}

RECIPE("lb_puzzle_piece") {
    const Node root = pack.Controller().With<PiecePuzzleGameFramework>().With<TollivexPuzzleFramework>();
    root.Child("Manager").Tag("piecepuzzle_game").With<StickerPuzzleGameManager>();

    const auto data = pack.Asset<PiecePuzzleData>("puzzle_piece_0");
    data->Particle = pack.Template("Sparkles").Size(100, 100).Sparkles(2.6f);
    for (const Board& board : Boards())
        data->m_GameCanvasPrefab.Add(BoardCanvas(pack, board, data->m_GameCanvasPrefab.Count()));

    SoundList music;
    for (const Tune tune : {Tune::Sea, Tune::Jungle, Tune::Stroll, Tune::Puzzle, Tune::March, Tune::Fair})
        music.push_back({TOPIC_MUSIC[music.size()], tune});
    data->m_soundData = pack.Sounds(music, {{"puzzle", Effect::Pick},
                                            {"right", Effect::Chime},
                                            {"wrong", Effect::Boing},
                                            {"turn", Effect::Magic},
                                            {"scroll_up", Effect::Rise},
                                            {"scroll_down", Effect::Fall}});
}

}
}
