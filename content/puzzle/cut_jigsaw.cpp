/*
 * Builds a nine-piece jigsaw of a farm: the canvas with its tray and board, the textures of the
 * cut, and the picture itself. The cut and the picture are separate assets, and the scene joins
 * them by showing the whole picture in each piece behind a mask. The piece number runs through
 * everything, from the outline and the place on the board to the texture lists and the game's list
 * of pieces, so these must keep the same order.
 */
#include "content/kit/art/jigsaw.h"
#include "content/puzzle/shared_tray.h"
#include "games/puzzle/cut_jigsaw/game_puzzle.h"

namespace Quorbel::Kit {
namespace {

using namespace CutJigsaw;

constexpr int SIDE = 3, PIECES = SIDE * SIDE;
// CELL is BOARD divided by SIDE in both directions, so the three have to change together.
constexpr Vec2 BOARD{1200, 900}, CELL{400, 300};
/// A cell with room for its knobs.
constexpr Vec2 PIECE{550, 450};

Vec2 PlaceOf(int piece) {
    return Grid(SIDE, SIDE, CELL)[piece];
}

// The first corner is repeated at the end so that a drawn line closes. The shift comes after that,
// or the repeated corner would stay behind. Piece 5 is column 2 of row 1.
std::vector<Vec2> Outline(int piece, Vec2 around = {}) {
    std::vector<Vec2> corners = JigsawOutline(CELL, SIDE, SIDE, piece % SIDE, piece / SIDE);
    corners.push_back(corners.front());
    for (Vec2& corner : corners)
        corner += around;
    return corners;
}

Ref<Texture> TextureOf(Pack& pack, const Art& art, Vec2 size) {
    return pack.Texture(art, int(size.x), int(size.y));
}

void Cutting(Pack& pack) {
    const auto common = pack.Asset<PuzzleCommonData>("puzzle_9pieces");
    Sketch lines(BOARD.x, BOARD.y);
    for (int i = 0; i < PIECES; ++i) {
        const Art shape = Sketch(PIECE.x, PIECE.y).Polygon(Outline(i), Inks::WHITE);
        const Art edge = Sketch(PIECE.x, PIECE.y).Line(Outline(i), Ink(0x4a4060, 0.7f), 8);
        common->m_pieceList.Add(TextureOf(pack, shape, PIECE));
        common->m_pieceShadowList.Add(TextureOf(pack, edge, PIECE));
        // The same outline, shifted to the piece's place, adds up to the cut of the whole board.
        // That is why the board's texture is made after the loop.
        lines.Line(Outline(i, PlaceOf(i)), 0x9a8570, 4);
    }
    common->m_boardLine = TextureOf(pack, lines, BOARD);
}

/// Each ninth has something of its own to be known by.
Art Farm() {
    // Has the 4:3 shape of BOARD, so the picture is not distorted. A ninth is about 4.4 by 3.3
    // here.
    constexpr float WIDTH = 40.0f / 3;
    return Sketch(WIDTH, 10)
        .Put(BackdropArt(Theme::Farm).Cropped({}, WIDTH, 10), 0, 0)
        .Put(Scenery::Balloon(Inks::RED), -4.6f, 3.4f, 2.6f, 10)
        .Put(Scenery::Rainbow(), 0, 3.4f, 4)
        .Stand("tractor", 4.4f, -1.9f, 3)
        .Stand(Portrait(Figure(Who::Bear).Hat(Hats::Cap(Inks::GREEN)).Holding("carrot"), Mood::Joyful), 0, -2.4f, 4.2f)
        .Stand(Art("cow").FlippedX(), -4.4f, -4.6f, 2.6f)
        .Stand("rooster", -0.9f, -4.8f, 1.9f)
        .Stand("baby-chick", 0.9f, -4.7f, 1.1f)
        .Stand("pig", 4.4f, -4.6f, 2.1f);
}

RECIPE("lb_puzzle_cut") {
    const Node root = pack.Controller().Touches();
    const auto game = root.Add<GamePuzzle>();
    game->correctDistance = 13;

    const Node ui = root.Child("Canvas").CameraCanvas();
    ui.Backdrop(Theme::Farm);
    TrayPanel(ui.Child("Panel"), WoodTile(Inks::CREAM));
    const Node tray = ui.Child("Tray");
    TrayContent(tray, 0).Get<VerticalLayout>()->useChildScale = true;
    tray.Find("Viewport/Content").Get<Layout>()->padding = {};
    game->scrollRect = tray;

    // After the tray, so that a held piece is in front of it.
    const Node holder = ui.Child("UI Holder");
    game->uiHolder = holder;
    holder.Child("Dog").Character(Who::Dog, 250).At(-850, -360).Acts({{"wave", Act::Wave}});
    const Node board = holder.Child("Board").At(-110, 0);
    game->boardHolder = board;
    board.Child("Frame").Panel(BOARD.x + 80, BOARD.y + 80, Inks::WOOD);
    const auto layer = [&](const Node& parent, const std::string& name, Vec2 size, Ink ink = Inks::WHITE) {
        return parent.Child(name).Size(size.x, size.y).Wash(ink).Untouchable();
    };
    game->puzzleSprite = layer(board, "Picture", BOARD);
    // Starts fully transparent, so the picture below it shows at first.
    game->boardCover = layer(board, "Cover", BOARD, Inks::WHITE.Faded(0));
    game->boardCover->sprite = pack.UiSprite(Art::Box(40, 30, Inks::CREAM.Faded(0.7f), 0, Finish::Flat), 400);
    layer(board, "Board Line", BOARD);

    const Node pieces = board.Child("Pieces");
    game->pieceTarget = pieces;
    for (int i = 0; i < PIECES; ++i) {
        const Node piece = layer(pieces, Format("Piece {}", i), PIECE).At(PlaceOf(i));
        // The piece's own graphic only cuts out the shape and is not drawn itself.
        piece.Trigger(CELL + Vec2(60, 60)).TouchOnly().Touchable().Add<Mask>()->showGraphic = false;
        // The offset undoes the piece's own: a piece at x = -400 holds the picture at x = 400. At
        // its place, each piece therefore shows just the part that belongs there.
        layer(piece, "Puzzle Image", BOARD).At(-PlaceOf(i));
        layer(piece, "Line", PIECE);
        game->pieces.Add(piece);
    }
    TrayDragGuide(ui, {TRAY_X, 380}, {100, 100}, 1.5f);

    Cutting(pack);
    const auto farm = pack.Asset<PuzzleData>("puzzle_farm_1");
    farm->m_puzzleName = "farm";
    farm->m_boardTex = TextureOf(pack, Farm(), BOARD);
}

}
}
