/*
 * Builds the jigsaw's screen as a tree of nodes and fills its data asset. Screen makes the manager
 * first, since buttons and drag events bind to its methods by name and later nodes are stored in
 * its fields. The table CUTTINGS yields the count buttons, the cutting lines and the sets of
 * pieces, tied together by the number of pieces. The recipe then renders the boards from
 * JigsawBoards, each as a picture and a framed setting. On the canvas, nodes made later are drawn
 * over their earlier siblings.
 */
#include "content/kit/art/jigsaw.h"
#include "content/puzzle/jigsaw/boards.h"
#include "content/puzzle/shared_tray.h"
#include "engine/ui/cutout_image.h"
#include "games/puzzle/jigsaw/puzzle.h"
#include "games/puzzle/jigsaw/puzzle_game_framework.h"

namespace Quorbel::Kit {
namespace {

using namespace Jigsaw;

// BOARD_AT places both the Board node and the frame painted into each setting, so the two stay
// together only while both use it.
constexpr Vec2 BOARD{1200, 900}, BOARD_AT{-110, 0};
/// As much of the canvas as any screen from 4:3 to 21:9 shows.
constexpr Vec2 WIDEST{2520, 1440};
/// How much larger the tray shows the pieces than the game's scale for them.
constexpr float TRAY_ZOOM = 1.25f;

// Pieces are numbered along the rows: in six by four, piece 8 is in column 2 of row 1, counted
// from 0, and a cell is 200 by 225. Outline is relative to the piece's own place, so its users add
// Place to get board coordinates. Neither number may be zero, as both are divisors.
struct Cutting {
    int columns, rows;

    int Count() const { return columns * rows; }
    Vec2 Cell() const { return {BOARD.x / float(columns), BOARD.y / float(rows)}; }
    Vec2 Place(int piece) const { return Grid(columns, rows, Cell())[piece]; }
    std::vector<Vec2> Outline(int piece) const {
        return JigsawOutline(Cell(), columns, rows, piece % columns, piece / columns);
    }
    Art Lines(Ink ink, float width) const {
        Sketch lines(BOARD.x, BOARD.y);
        for (int piece = 0; piece < Count(); ++piece) {
            std::vector<Vec2> corners = Outline(piece);
            // Repeating the first corner closes the outline. It is done before the shift, so that
            // the copy moves with the rest.
            corners.push_back(corners.front());
            for (Vec2& corner : corners)
                corner += Place(piece);
            lines.Line(corners, ink, width);
        }
        return lines;
    }
};

// The counts, 4, 6, 9, 16 and 24, become node names and must stay distinct. A further cutting also
// needs a further place in CountPanel.
constexpr Cutting CUTTINGS[] = {{2, 2}, {3, 2}, {3, 3}, {4, 4}, {6, 4}};

Ref<Sprite> PlainSky(Pack& pack) {
    return pack.UiSprite(Art::Box(16, 16, Inks::SKY, 0, Finish::Flat), 16, "sky");
}

/// The board's scene fills the widest and the highest screen, and holds the board's frame.
Art Setting(const JigsawBoard& board) {
    const Art scene = BackdropArt(board.theme);
    // The frame is 1290 by 990 and the cream in it 1216 by 916, which leaves 37 of the frame's
    // colour and then 8 of cream around the board.
    const Art frame = Art::Box(BOARD.x + 90, BOARD.y + 90, board.frame, 44, Finish::Matte)
                          .With(Art::Box(BOARD.x + 16, BOARD.y + 16, Inks::CREAM, 10, Finish::Flat));
    return scene.Scaled(WIDEST.y / scene.Size().y).Cropped({}, WIDEST.x, WIDEST.y).With(frame, BOARD_AT);
}

void PieceSet(const Node& set, const Cutting& cutting) {
    // With most of its knobs, so that neighbours in the tray keep clear of each other.
    const Vec2 size = cutting.Cell() + Vec2::ONE * 1.5f * JigsawKnob(cutting.Cell());
    for (int i = 0; i < cutting.Count(); ++i) {
        const Node piece = set.Child(Format("Piece {}", i)).Size(size.x, size.y).At(cutting.Place(i));
        piece.Trigger().TouchOnly().With<Puzzle>();
        // Each piece carries the whole picture, shifted back by the piece's place so that its
        // middle falls on the board's: a piece at (-300, 225) holds it at (300, -225). The outline
        // is therefore given in board coordinates.
        const auto image = piece.Child("Picture").Size(BOARD.x, BOARD.y).At(-cutting.Place(i)).Add<CutoutImage>();
        // The picture's rectangle is as large as the board and would catch touches meant for other
        // pieces. The piece's own trigger takes them instead.
        image->raycastTarget = false;
        image->rimWidth = 4;
        image->rimTint = {0.42f, 0.38f, 0.48f, 1};
        for (const Vec2 corner : cutting.Outline(i))
            image->outline.Add(corner + cutting.Place(i));
    }
}

/// A little picture, to show on each count's button in as many pieces.
Art Thumbnail() {
    return Sketch(40.0f / 3, 10)
        .Put(BackdropArt(Theme::Meadow).Cropped({1, 0}, 40.0f / 3, 10), 0, 0)
        .Put(Scenery::Sun(), 4, 2.8f, 3.4f)
        .Put(Scenery::Rainbow(), -2.8f, 2.4f, 5.5f)
        .Stand(Portrait(Who::Bear, Mood::Joyful), -0.6f, -4.6f, 6.6f)
        .Stand(Scenery::Tree(), 4.4f, -3.4f, 4.6f)
        .Stand(Scenery::Flower(Inks::PINK), -5, -4.6f, 2.2f);
}

/// The thumbnail in the count's pieces, drawn a little apart, over the count.
Art CountFace(const Art& thumbnail, const Cutting& cutting) {
    // The thumbnail is 136 by 102. Spread by 1.12, it reaches at most some 57 below its middle,
    // which is raised to 22, so it ends near -35, just above the count's label with its top at
    // -40.
    constexpr float WIDTH = 136, SPREAD = 1.12f, TILT = 5;
    Art face = Art::Box(178, 178, Inks::WHITE, 30);
    int index = 0;
    for (const ArtPiece& piece : thumbnail.Sized(WIDTH).Jigsaw(cutting.columns, cutting.rows)) {
        const float degrees = float(index++ % 3 - 1) * TILT;
        face = face.With(piece.art.Outlined(Inks::WHITE, 0.02f), piece.at * SPREAD + Vec2(0, 22), 0, degrees);
    }
    const Art count = Art::Letter(std::to_string(cutting.Count()), Inks::WHITE, Inks::NAVY);
    return face.With(Art::Box(76, 48, Inks::NAVY, 24, Finish::Flat), {0, -64}).With(count, {0, -64}, 40);
}

Node CountPanel(const Node& ui, const Ref<PuzzleGameManager>& manager) {
    const Node panel = BesideTray(ui.Child("Choice"), {TRAY_X, 0});
    const Node buttons = panel.Child("Counts");
    const List<Vec2> places = {{-92, 400}, {92, 400}, {-92, 210}, {92, 210}, {0, 20}};
    const Art thumbnail = Thumbnail();
    for (const Cutting& cutting : CUTTINGS) {
        const Art face = CountFace(thumbnail, cutting);
        const Node button = buttons.Child(Format("Count {}", cutting.Count())).Picture(face);
        // The button is already a child here, so the first one finds a count of 1 and takes place
        // 0. The parent must therefore hold nothing but these buttons, and no more of them than
        // there are places.
        button.At(places[buttons->ChildCount() - 1]).OnClick(manager, "GameSetting", cutting.Count());
        // The locked one is the chosen one.
        button.Get<Button>()->lockedTint = Inks::YELLOW;
    }
    panel.Child("Start").IconButton(Icon::Play, 300).At(0, -280).OnClick(manager, "GameStart").Idle(Pulse(1.2f, 1.07f));
    // The hand overlaps the start button, so it must let touches through.
    panel.Child("Hand").Picture(PointingHand(), 160).At(70, -350).Untouchable().Idle(Bob(1.2f));
    panel.Child("Voice").Plays("Let's do a jigsaw! Press the big button to start.");
    return panel;
}

void Screen(Pack& pack) {
    const Node root = pack.Controller().With<PuzzleGameFramework>().With<PuzzleTouchHelper>();
    const auto manager = root.Child("Manager").Tag("puzzle_game").Add<PuzzleGameManager>();
    manager->go_Particle = pack.Template("Sparkles").Sparkles(1.6f).Order(10);

    // Each board brings its own scene, framed, which covers the screen; the plain colour only shows till it comes.
    const Node ui = root.Child("Canvas").CameraCanvas();
    manager->BG = ui.Child("Backdrop").Picture(PlainSky(pack)).Stretch().Untouchable();
    manager->BG_Ending = ui.Backdrop(RayBackdrop(Inks::GOLD)).Named("Ending").Hidden();
    manager->curBoardBgImage = ui.Child("Setting").Picture(PlainSky(pack)).Size(WIDEST.x, WIDEST.y).Untouchable();
    const Node board = ui.Child("Board").Size(BOARD.x, BOARD.y).At(BOARD_AT).Wash(Inks::WHITE.Faded(0.28f));
    manager->boardBG = board;
    manager->hintImage = board.Child("Whole").Stretch().Wash(Inks::WHITE.Faded(0.85f)).Hidden();
    const Node lines = board.Child("Lines"), sets = board.Child("Sets");
    manager->Seperate = lines;
    manager->choicePuzzle = sets;
    // Lines and sets share the board's middle, so the places of the pieces fit the lines. Both are
    // named by the plain count, the same number that the count buttons send with "GameSetting".
    for (const Cutting& cutting : CUTTINGS) {
        const std::string name = std::to_string(cutting.Count());
        lines.Child(name).Picture(cutting.Lines(0x9a8570, 4)).Hidden();
        PieceSet(sets.Child(name).Hidden(), cutting);
    }
    manager->BgSelect = ui.Child("Bear").Character(Who::Bear, 270).At(-850, -350).Acts({{"wave", Act::Wave}});

    TrayPanel(ui.Child("Panel"), WoodTile(Inks::CREAM));
    const Node playing = ui.Child("Playing").Stretch().Hidden();
    manager->scrollShadow = playing;
    TrayPanel(playing.Child("Shade"), WoodTile(Inks::WOOD.Lighter(0.45f)));
    // Below the corner, where a launcher may keep a button of its own.
    playing.Child("Back").IconButton(Icon::Left, 165).At(-858, 310).OnClick(manager, "BackBtn");
    playing.Child("Voice").Plays("Drag the pieces onto the picture!");

    // The game puts the content's corner on the viewport's pivot, and its margins centre the pieces 135 from there.
    // The viewport is enlarged from its top, and so is made shorter by as much.
    const Node tray = ui.Child("Tray");
    const Node content = TrayContent(tray, 0);
    // A distance of 135 becomes 168.75 once enlarged. The pivot lies that far left of the tray's
    // middle, so the pieces come out centred.
    const Ref<UiRect> viewport = content.Parent().Pivot({0.5f - 135 * TRAY_ZOOM / TRAY_WIDTH, 1});
    // The lower anchor is at 0.2, so the viewport takes the upper 0.8 of its parent, and 0.8 times
    // 1.25 fills the height again. The zero offsets then fit it exactly to its anchors.
    viewport->SetAnchors({0, 1 - 1 / TRAY_ZOOM}, Align::TOP_RIGHT);
    viewport->SetOffsets({}, {});
    viewport->SetLocalScale(TRAY_ZOOM);
    // Reads the viewport's pivot, so it must come after the pivot is set.
    content.Anchor(content.Parent().Get<UiRect>()->Pivot()).Pivot(Align::TOP_LEFT).Size(250, 0).At(0, 0);
    manager->puzzleParent = content;
    manager->scrollRect = tray;
    manager->scrollRect->horizontal = false;
    const auto events = tray.Add<PointerEvents>();
    events->onBeginDrag.Bind(manager, "BeginDrag");
    events->onDrag.Bind(manager, "Drag");
    events->onEndDrag.Bind(manager, "EndDrag");

    manager->choice = CountPanel(ui, manager);
    const HintControl hint = HintLamp(ui, {-858, 115}, manager, "HintBtn");
    manager->hintBtn = hint.toggle.Hidden();
    manager->glowObj = hint.glow.Hidden();
    // Replay and Next stand 140 to either side of the board's middle at -110.
    manager->replayBtn =
        ui.Child("Replay").IconButton(Icon::Replay).At(-250, -400).OnClick(manager, "ReplayBtn").Hidden();
    manager->nextStageBtn =
        ui.Child("Next").IconButton(Icon::Right).At(30, -400).OnClick(manager, "NextStageBtn").Hidden();
    manager->canvas = ui.Child("Held").Stretch();
    const Node guide = TrayDragGuide(playing, {TRAY_X, 380}, {100, 100}, 0.8f);
    // A nested canvas follows its parent's order unless it overrides it, so the order of 5 counts
    // only with this set.
    guide.Add<Canvas>()->overrideSorting = true;
    guide.Order(5);
    // Made last, so that it lies over its siblings when shown and takes their touches.
    manager->touchBen = ui.Child("Shield").Stretch().TouchArea().Hidden();
}

RECIPE("lb_puzzle_color") {
    Screen(pack);

    const auto data = pack.Asset<ColorPuzzleData>("puzzle_colors_1");
    for (const char* topic :
         {"reefkin_2", "dinosaur_3", "hospital_4", "christmas_7", "violin_8", "sea_9", "sportsday_10"})
        pack.Put(Format("puzzle_{}", topic), data);

    for (const JigsawBoard& board : JigsawBoards()) {
        // Read before the board is added, so the count is this board's own index, 0 for the first.
        // There must be at least as many type names as boards. Picture and setting are added in
        // the same pass and so share that index.
        const char* name = PuzzleGameManager::m_lstTypeNames[data->m_BoardSprite.Count()];
        data->m_BoardSprite.Add(pack.UiSprite(board.picture, BOARD.x, name));
        data->m_BoardBGSprite.Add(pack.UiSprite(Setting(board), WIDEST.x, Format("{}_setting", name)));
    }
    data->_BG_Sprite = PlainSky(pack);
    data->_BG_Ending_Sprite = pack.UiSprite(RayBackdrop(Inks::GOLD).Scaled(108));
    data->m_soundData = pack.Sounds({{"zigsawBGM", Tune::Puzzle}}, {{"pieces", Effect::Pop},
                                                                    {"go", Effect::Whoosh},
                                                                    {"button", Effect::Pick},
                                                                    {"right", Effect::Chime},
                                                                    {"wrong", Effect::Boing},
                                                                    {"scroll_up", Effect::Rise},
                                                                    {"scroll_down", Effect::Fall}});
}

}
}
