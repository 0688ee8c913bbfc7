/*
 * Assembles the lettering game's controller and fills one data asset for each entry of BOARDS. The
 * recipe sets up the camera, the scenery, the managers and a panel with one hidden popup per
 * board; AddBoard then gives each board its textures, step templates, voices and sounds. A board's
 * number is the shared key: BOARDS, LOOKS, Lesson and the popups are all indexed by it. The
 * popups' buttons also count on the order in which AddBoard adds the step templates.
 */
#include "content/tracing/lettering/steps.h"
#include "games/tracing/lettering/board_popups.h"
#include "games/tracing/lettering/game_lettering.h"

namespace Quorbel::Kit::Boards {
namespace {

using namespace Lettering;
using Names = LetteringSoundNames;

// Both the size of the background textures and that of the node which shows them, so the two keep
// the same proportions.
constexpr Vec2 BACKGROUND_PIXELS{2592, 1080};

struct Look {
    std::vector<Theme> themes; ///< The letter boards never show their second.
    std::string opening;
};

// Indexed by board number, so the entries must stand in the order of BOARDS and there must be one
// for each.
const Look LOOKS[] = {
    {{Theme::Meadow, Theme::Meadow}, "Let's write big letters! Follow the arrows to the star."},
    {{Theme::Beach, Theme::Beach}, "Let's write small letters! Follow the arrows to the star."},
    {{Theme::Farm, Theme::Park}, "Let's write numbers! Follow the arrows to the star."},
    {{Theme::Jungle, Theme::Forest}, "Let's draw animals! Follow the arrows to the star."},
    {{Theme::Room, Theme::Party}, "Let's draw shapes! Follow the arrows to the star."},
};

// Makes the sentence for one item. On the letter boards the index is the letter's place in the
// alphabet and also picks the example word, so capital and small letters share their examples.
std::string SpokenName(const Lesson& lesson) {
    const std::string& name = lesson.item.name;
    // A lone "A" would be read as the article.
    if (lesson.board <= Board::LOWER)
        return Format("{} is for {}!", lesson.index == 0 ? "Eigh" : name, ExampleOf(lesson.index).word);
    if (lesson.board == Board::NUMBERS)
        return Format("Number {}!", name);
    // A name that begins with o takes "an", every other name "a".
    return Format("It's {} {}!", name[0] == 'o' ? "an" : "a", name);
}

void AddSounds(Pack& pack, LetteringData& data) {
    data.m_appearS1Audio = pack.Clip("appear_s1", Effect::Sparkle);
    data.m_appearS2Audio = pack.Clip("appear_s2", Effect::Rise);
    data.m_ToolAppearS1Audio = pack.Clip("tool_s1", Effect::Pop);
    data.m_ToolAppearS2Audio = pack.Clip("tool_s2", Effect::Pick);
    data.m_endingTouchS1Audio = pack.Clip("stroke_s1", Effect::Ding);
    data.m_endingTouchS2Audio = pack.Clip("stroke_s2", Effect::Coin);
    data.m_areaOutAudio = pack.Clip("area_out", Effect::Boing);
    data.m_pencilTouchAudio = pack.Clip("pencil", Effect::Scribble);
    data.m_gameEndingS1Audio = pack.Clips({{"step_s1", Effect::Chime}, {"step_s1_b", Effect::Magic}});
    data.m_gameEndingS2Audio = pack.Clips({{"step_s2", Effect::PowerUp}, {"step_s2_b", Effect::Cheer}});
    const Sound steps = Melody(Instrument::Marimba, "C5 E5 G5 E5 D5 F5 A5 F5").Louder(-4);
    data.m_soundList = pack.Sounds({{Names::BGM_01, Tune::Stroll}, {Names::BGM_02, Tune::Puzzle}},
                                   {{Names::TOUCH_01, Effect::Scribble}, {Names::TOUCH_02, steps}});
}

/// A sheet of four of the board's items.
Art ButtonArt(int board) {
    Art sheet = Art::Blank(1, 1);
    // The centres lie 0.26 from the middle and each picture is 0.46 in size, so the outer edges
    // come to 0.49, just inside the sheet's 0.5. A board needs at least four items for this.
    const List<Vec2> places = Grid(2, 2, {0.52f, 0.52f});
    for (int i = 0; i < 4; ++i)
        sheet = sheet.With(Lesson(board, i).Finished(), places[i], 0.46f);
    return RoundButton(sheet).Scaled(0.9f).Framed(1, 1);
}

// Fills the asset of one board. The type is part of the asset's name and is also stored in it.
void AddBoard(Pack& pack, int index) {
    const Board& board = BOARDS[index];
    const auto data = pack.Asset<LetteringData>(Format("lettering_{}_1", board.type));
    data->m_letteringTypeStr = board.type;
    data->m_popupTexs = pack.Texture(ButtonArt(index), 200, 200, "board_button");
    for (const Theme theme : LOOKS[index].themes) {
        data->m_bgTextures.Add(pack.Texture(BackdropArt(theme), int(BACKGROUND_PIXELS.x), int(BACKGROUND_PIXELS.y),
                                            Format("background_{}", int(theme))));
    }

    SoundList voices;
    for (int item = 0; item < board.items; ++item) {
        const Lesson lesson(index, item);
        // With two steps to an item, Follow comes right before Write: item 3 has its steps at 6
        // and 7. The popup's buttons work out their targets from this layout.
        if (board.stepsPerItem == 2)
            data->m_gamePrefabs.Add(StepTemplate(pack, lesson, Pass::Follow));
        // Only this pass saves the item as done.
        data->m_gamePrefabs.Add(StepTemplate(pack, lesson, Pass::Write));
        voices.push_back({lesson.item.name, SpokenName(lesson)});
    }
    if (index == Board::ANIMALS)
        voices.push_back({"question", "Who could this be?"});
    // The opening lines share one list with the items' names and, on the animal board, the
    // question, so all of them have to be in it before the voices are made.
    voices.push_back({Names::SFX_OPENING_STEP01, LOOKS[index].opening});
    voices.push_back({Names::SFX_OPENING_STEP02, "Here we go!"});
    data->m_locSoundData = pack.Voices(voices);
    AddSounds(pack, *data);
}

Node Popup(const Node& panel, const Ref<LetteringTracingBoardBtnManager>& manager, int index) {
    const Board& board = BOARDS[index];
    // Up to 12 items get large tiles in a grid of 4 by 3; more get smaller ones in a grid of 7 by
    // 4.
    const bool many = board.items > 12;
    const float cell = many ? 212 : 310;
    const List<Vec2> places = many ? Grid(7, 4, {cell, cell}) : Grid(4, 3, {cell, cell});

    const Node popup = panel.Child(std::string("Popup") + board.keyPrefix).Stretch().Wash({0x2b3f94, 0.92f}).Hidden();
    // Keeps touches from the step and the background, which look only at colliders.
    popup.Trigger({8000, 8000}).TouchOnly();
    for (int item = 0; item < board.items; ++item) {
        const Lesson lesson(index, item);
        const Node button = popup.Child("item_" + lesson.item.name).At(places[item]);
        button.Picture(Art::Box(1, 1, Inks::WHITE, 0.18f, Finish::Matte), cell - 18, "tile").Tint(0xb9c8f5);
        // Letters keep their sizes among themselves.
        const float size = Math::Max(lesson.glyph.size.x, lesson.glyph.size.y) * cell * 0.09f;
        // The longer side sets the size. A glyph 8 units long in a cell of 310 comes to 8 * 310 *
        // 0.09 = 223, inside its tile of 292.
        button.Child("picture").Picture(lesson.Finished(), size).Tint({0xd0d8ff, 0.7f});
        // Passes the place of the item's first step in m_gamePrefabs. With two steps to an item,
        // item 3 passes 6, its Follow step.
        button.OnClick(manager, "GoToOtherTracingGame", item * board.stepsPerItem);
    }
    return popup.With<TracePopupManager>([&](auto& list) {
        list.ltype = index;
        // The close button takes the grid's last place, so the items must leave that free: 27 at
        // most in the large grid, 11 in the small one.
        list.popupCancelBtn = popup.Child("BtnCancel").IconButton(Icon::Close).At(places.Last());
    });
}

Node BoardButtonPanel(const Node& canvas) {
    const Node panel = canvas.Child("Panel").Stretch();
    const auto manager = panel.Add<LetteringTracingBoardBtnManager>();
    // All popups share one manager, and each popup's place in its list is the board's number,
    // which the popup also keeps as ltype.
    for (int board = 0; board < std::ssize(BOARDS); ++board)
        manager->boardPopups.Add(Popup(panel, manager, board));
    manager->boardBtn =
        panel.Child("BtnBoard").PictureButton("memo", 190).Anchor(Align::TOP_RIGHT).At(-110, -110).Get<Button>();
    return panel;
}

RECIPE("lb_lettering") {
    const Node root = pack.Controller();
    // Far enough back to see the pencil, which draws at z = -10.
    root.Child("Main Camera").MainCamera().Depth(-20);
    const auto game = root.Add<GameLettering>();

    const Node background = root.Child(LetterManager::BG_CANVAS).CameraCanvas(-1000, 30).Child("BG");
    game->m_bgSprite =
        background.Size(BACKGROUND_PIXELS.x, BACKGROUND_PIXELS.y).With<Image>().With<CoverFitter>().Untouchable();
    // At depth 5 this lies farther from the camera than the touch boxes of a step, whose depths
    // are about -2 and -0.5.
    root.Child("Background").Tag(BACKGROUND_TAG).Depth(5).Trigger({40, 20}).TouchOnly();

    // The sheet is half a unit smaller than the wood each way, which leaves a frame of 0.25 on
    // every side.
    const Art paper =
        Art::Box(8.7f, 9.5f, Inks::WOOD, 0.5f, Finish::Matte).With(Art::Box(8.2f, 9, 0xfff6e0, 0.3f, Finish::Flat));
    root.Child("Paper").Picture(paper).Order(-100);
    root.Child("Rabbit").Character(Who::Rabbit, 3.2f).At(-5.5f, -2.9f).Order(-50).Acts({{"idle", Act::Wave}});
    root.Child("Bear").Character(Who::Bear, 3.2f).At(5.5f, -2.9f).Order(-50).Acts({{"idle", Act::Idle}});

    root.Child("LetterManager").Add<LetterManager>()->gameObj = root.Child("Step");
    game->m_PanelCanvas =
        BoardButtonPanel(root.Child(LetterManager::PLAYABLE_CANVAS).CameraCanvas(0, 5).Order(0, "UI"));

    for (int board = 0; board < std::ssize(BOARDS); ++board)
        AddBoard(pack, board);
}

}
}
