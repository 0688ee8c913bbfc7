// The developer launcher: a card for every game, on a shelf for every family.

#include "content/builtin/host_scene_parts.h"
#include "content/builtin/launcher_shelves.h"
#include "host/launcher/game_start_mgr.h"
#include "host/launcher/sample_test_helper.h"
#include "host/launcher/start_scene_manager.h"
#include "host/launcher/ui_manager_for_test_build.h"
#include "host/scene_names.h"

namespace Quorbel::Kit {
namespace {

using namespace HostScenes;

constexpr int COLUMNS = 7;
constexpr Vec2 CARD{236, 256};
constexpr Vec2 CELL{256, 276};
// Seven cells of 256 make 1792. A cell is 20 larger than its card each way, which leaves the gap
// between cards.
constexpr float LIST_WIDTH = COLUMNS * CELL.x;
constexpr float HEADING_HEIGHT = 130;
constexpr float BANNER_HEIGHT = 144;
constexpr Ink PAPER = 0xf2f8ff;

void AddCard(const Node& list, const LauncherCard& card, const Ref<Sprite>& blank, Vec2 at) {
    const Node button = list.Child(std::string(NameOf(card.game))).Picture(blank).With<Button>();
    // Area sets size, place and anchor together, so the size that the picture gave is passed back
    // unchanged.
    Area(button, button.Get<UiRect>()->Size(), at, Align::TOP).Add<GameStartMgr>()->m_game = card.game;
    Ornament(button.Child("Picture"), card.picture, 128).At(0, 42);
    Words(Area(button.Child("Title"), {CARD.x - 20, 84}, {0, -76}), card.title, 30).Get<Text>()->lineSpacing = 0.8f;
}

/// Puts the shelf `top` below the top of the list, and gives where it ends.
float AddShelf(const Node& list, const LauncherShelf& shelf, float top) {
    const Node heading = Area(list.Child(shelf.title), {LIST_WIDTH, 80}, {0, -top - HEADING_HEIGHT + 52}, Align::TOP);
    Ornament(heading.Child("Picture"), shelf.picture, 76).At(52 - LIST_WIDTH / 2, 0);
    Words(Area(heading.Child("Title"), {LIST_WIDTH - 220, 80}), shelf.title, 52, Align::LEFT);

    // The pale disc is at the same place, 42 above the middle, as the picture that AddCard lays
    // over it; move both together.
    const Art card = Art::Box(CARD.x, CARD.y, shelf.tint, 34, Finish::Matte)
                         .With(Art::Circle(Ink(0xffffff, 0.6f), Finish::Flat), {0, 42}, 152);
    // Made once for the shelf and shared by all its cards.
    const Ref<Sprite> blank = list.GetPack().UiSprite(card, CARD.y, "card");
    const int count = static_cast<int>(shelf.cards.size());
    for (int i = 0; i < count; ++i) {
        const int column = i % COLUMNS, row = i / COLUMNS;
        // These are the middles of the cells: column 0 is at x -768 and column 6 at 768, and the
        // first row is 138 below the heading's space.
        AddCard(list, shelf.cards[i], blank,
                {(column + 0.5f) * CELL.x - LIST_WIDTH / 2, -top - HEADING_HEIGHT - (row + 0.5f) * CELL.y});
    }
    // Rounds up: 7 cards take one row and 8 take two. An empty shelf takes none, but keeps the
    // height of its heading.
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    return top + HEADING_HEIGHT + rows * CELL.y;
}

Node AddList(const Node& canvas, const std::vector<LauncherShelf>& shelves) {
    const Node view = canvas.Child("Scroll View").Stretch().Wash(PAPER);
    // The pivot at the top lets the list grow downwards when its height, known only after the last
    // shelf, is set below.
    const Node list = view.Child("Content").Pivot(Align::TOP);
    Area(list, {LIST_WIDTH, 0}, {}, Align::TOP);
    // The first shelf starts lower by the banner's height, since the banner covers the top of the
    // view.
    float height = BANNER_HEIGHT;
    for (const LauncherShelf& shelf : shelves)
        height = AddShelf(list, shelf, height);
    list.Get<UiRect>()->SetHeight(height + 40);

    return view.With<RectMask>().With<ScrollView>([&](ScrollView& scroll) {
        scroll.content = list;
        scroll.horizontal = false;
        scroll.wheelStep = CELL.y / 2;
    });
}

/// It lies over the list, and keeps touches from the cards that have slid under it.
Node AddBanner(const Node& canvas) {
    const Node banner = canvas.Child("Banner").Wash(Inks::NAVY);
    const Ref<UiRect> rect = banner;
    // The banner stretches with the canvas along its top edge, and the offsets fix its height at
    // 144.
    rect->SetAnchors(Align::TOP_LEFT, Align::TOP_RIGHT);
    rect->SetOffsets({0, -BANNER_HEIGHT}, {});

    Art name = Art::Blank(7, 1.2f);
    for (int i = 0; i < 7; ++i)
        name = name.With(Art::Letter(std::string(1, "QUORBEL"[i]), Inks::Rainbow(i).Lighter(0.1f), Inks::WHITE),
                         {(i - 3) * 0.86f, 0}, 0, i % 2 ? -5 : 5);
    Ornament(banner.Child("Name"), name, 720);
    const Who friends[] = {Who::Frog, Who::Rabbit, Who::Bear, Who::Cat, Who::Panda, Who::Fox};
    // Three heads go to each side of the name, with their middles 415, 545 and 675 from the
    // centre. At a size of 84 the inner ones end at 373, just clear of the name, which reaches
    // 360.
    for (int i = 0; i < 6; ++i)
        Ornament(banner.Child("Friend"), HeadOf(friends[i]), 84).At((i - 2.5f) * 130 + (i < 3 ? -350 : 350), -8);
    return banner;
}

void AddProgressOverlay(const Node& scene) {
    const Node overlay = scene.Child("Canvas_Overlay").OverlayCanvas(1);
    // The words below are not a child of this node, so either can be shown without the other.
    const Node bar = overlay.Child("Progress").Hidden();
    Ornament(bar.Child("Panel"), Art::Box(1100, 380, Inks::CREAM, 56, Finish::Matte).Shadowed(0.012f), 1100).At(0, 90);
    ProgressBar(bar, 880).At(0, -90);
    Words(Area(overlay.Child("Text").Hidden(), {1000, 170}, {0, 70}), "", 56);
}

}

RECIPE(Pack::BUILT_IN) {
    const Node scene = pack.Scene(SceneNames::START);
    // Before the list, so that the list is still there when it is told that the scene is going.
    const Ref<StartSceneManager> manager = scene.Child("StartSceneManager").Add<StartSceneManager>();
    scene.Child("UiManagerForTestBuild").Add<UiManagerForTestBuild>();
    const Node canvas = scene.Child("Canvas").OverlayCanvas();
    manager->targetScrollRect = AddList(canvas, LauncherShelves());
    // Made after the list, since later children lie on top.
    AddBanner(canvas);
    AddProgressOverlay(scene);

    // On the layer of the ending screens too, so that a finished game can still be left.
    BackButton(pack.Keyed(UiManagerForTestBuild::CANVAS_PATH).OverlayCanvas().Order(30000, "UI"));
}

RECIPE(Pack::BUILT_IN) {
    LauncherShelf boards{"Lettering boards", "memo", 0xffd3e2};
    for (const LauncherShelf& shelf : LauncherShelves()) {
        // Picks by range, so the lettering games must stay together in the enum: an entry put
        // between these two joins this shelf.
        std::ranges::copy_if(shelf.cards, std::back_inserter(boards.cards), [](const LauncherCard& card) {
            return card.game >= GameInfos::LetteringAlphabetUpper && card.game <= GameInfos::LetteringShape;
        });
    }
    const Node scene = pack.Scene(SceneNames::TEST_LETTERING);
    const Node canvas = scene.Child("Canvas").OverlayCanvas();
    AddList(canvas, {boards});
    const Node back = BackButton(AddBanner(canvas));
    // The method is given by name, with the start scene as its argument, so a rename must be
    // repeated here.
    back.OnClick(back.Add<SampleTestHelper>(), "MoveToPuzzleTest", SceneNames::START);
    AddProgressOverlay(scene);
}

}
