/*
 * Builds the nail salon: it draws the art, lays out the stages as a tree of nodes, and hands
 * nodes, sprites and sounds to the game manager. The colour and item stages share one dinosaur,
 * while the ending has its own, larger one. What ties a button to its result is position: colours,
 * nail art and accessories are each laid out in the order of one array, for the buttons and for
 * the things they stand for. Reordering or extending an array therefore changes both sides
 * together.
 */
#include "content/makeover/shared_dino.h"
#include "content/makeover/shared_sounds.h"
#include "games/makeover/brumbo_solon/brumbo_nail_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;
using namespace MakeoverContent;

/// The polish colours, by button: the engine tints with the same ones.
const Ink POLISH[] = {0x370a0d, 0x00bda9, 0x12c9e9, 0x5583f8, 0xffedb8, 0x51d7ff, 0xffea31};
// Must equal the number of inks in POLISH, as the loops over the sprites and the buttons index
// that array up to here.
constexpr int COLOURS = 7;
// The nail's size on screen. NailArt divides it by 100 to get its drawing units, so 64 by 88 is
// drawn as 0.64 by 0.88.
constexpr Vec2 NAIL{64, 88};

// The name goes to the node or button, the art to the picture on it, so the two may differ:
// "flower" shows "hibiscus".
struct Item {
    const char* name;
    const char* art;
};
// Entry n is button n of the clothes panel and element n of SetOne, on both dinosaurs.
const Item NAIL_ART[] = {{"star", "star"}, {"heart", "red-heart"}, {"sparkle", "sparkles"}, {"blossom", "blossom"}};
// Entry n is button n of the item panel and element n of SetTwo. A new entry also needs a place
// and a size in Accessories, whose loop runs to the length of this array.
const Item ACCESSORIES[] = {
    {"crown", "crown"}, {"ribbon", "ribbon"}, {"sunglasses", "sunglasses"}, {"flower", "hibiscus"}};

// Draws a bare nail when given CLAW and a polished one when given a polish ink. Both have the same
// outline and proportions, so one can replace the other without the nail changing shape. The
// sketch is 0.1 larger than the nail each way, which leaves room for the outline.
Art NailArt(Ink ink) {
    return Sketch(NAIL.x / 100 + 0.1f, NAIL.y / 100 + 0.1f)
        .Pen(Ink(ink).Darker(0.3f).Mixed(CLAW_EDGE, 0.4f), 0.05f)
        .Box(0, 0, NAIL.x / 100, NAIL.y / 100, ink, NAIL.x / 250)
        .Pen(Inks::NONE, 0)
        .Oval(-0.14f, 0.12f, 0.12f, 0.4f, {0xffffff, 0.55f})
        .Done();
}

// The three fingers match the three nails that Paws sets on each paw; a change to their number or
// spacing needs one there too.
Art PawArt() {
    Sketch s(3, 2.4f);
    s.Pen(SKIN_DARK, 0.1f).Oval(0, -0.4f, 2.6f, 1.6f, SKIN);
    for (const float x : {-0.75f, 0.0f, 0.75f})
        s.Box(x, 0.45f, 0.66f, 1.2f, SKIN, 0.3f);
    s.Pen(Inks::NONE, 0).Oval(0, -0.5f, 1.2f, 0.7f, Ink(SKIN).Lighter(0.2f));
    return s;
}

/// The polish sprites, one for each colour, which every nail's set shares.
List<Ref<Sprite>> PolishSprites(Pack& pack) {
    // Sprite n has the ink of button n in Colours, since both loops walk POLISH from the start.
    List<Ref<Sprite>> sprites;
    for (int i = 0; i < COLOURS; ++i)
        sprites.Add(pack.Sprite(NailArt(POLISH[i]), NAIL.y, Format("polish_{}", i)));
    return sprites;
}

/// Two paws on the salon's table, three nails on each; the nails, in hierarchy order, are the parts 0 to 5.
void Paws(const Node& dino, Brumbo_Nail_GameManager& game, const Ref<TwoDimensionalContainer>& items) {
    // Runs on across both paws and isn't reset: the left paw has nails 0 to 2, the right one 3 to
    // 5.
    int index = 0;
    // One empty element for each kind of nail art, made before the loops because they add to the
    // elements by index. At the end each holds six objects, one for each nail in order.
    items->SetOne = List<Element>(std::vector<Element>(std::size(NAIL_ART)));
    for (const float side : {-1.0f, 1.0f}) {
        const Node paw = dino.Child(side < 0 ? "left_paw" : "right_paw").At(side * 300, 10).Order(30);
        paw.Child("paw").Picture(PawArt(), 230).Order(30);
        for (int finger = 0; finger < 3; ++finger) {
            // The holder carries the position, -56, 0 or 56 from the middle of the paw. Nail and
            // outline are siblings under it, so the outline can be shown without touching the
            // nail's own children.
            const Node holder = paw.Child(Format("nail_{}", index)).At((finger - 1) * 56.0f, 70);
            const Node nail = holder.Child("nail").Picture(NailArt(CLAW), NAIL.y).Order(31);
            const Node shine = nail.Child("shine");
            shine.Child("sparkle_0").At(-14, 22).Picture(Art::Star(Inks::WHITE), 26).Order(33);
            shine.Child("sparkle_1").At(16, -18).Picture(Art::Star(Inks::WHITE), 18).Order(33);
            shine.Child("puff").Sparkles(0.5f * U);
            // The touch area is larger than the picture: about 109 by 132 for a nail of 64 by 88.
            nail.Trigger({NAIL.x * 1.7f, NAIL.y * 1.5f}).TouchOnly().Touchable();
            holder.Child("outline")
                .Picture(Art::Box(0.8f, 1.05f, Inks::NONE, 0.3f).Outlined(Inks::YELLOW, 0.08f), 118)
                .Order(32)
                .Hidden();
            // Each nail gets every kind of art at once, hidden, so choosing one is a matter of
            // showing a node. Order 34 puts it over the sparkles at 33.
            for (int art = 0; art < int(std::size(NAIL_ART)); ++art)
                items->SetOne[art].gameObj.Add(
                    nail.Child(Format("art_{}", art)).Picture(NAIL_ART[art].art, 38).Order(34).Hidden());
            ++index;
        }
    }
}

// Places and sizes are fractions of the dinosaur's size, so the same table fits both the salon's
// and the ending's. At size 640 the ribbon sits at (-140.8, 281.6) and is 140.8 large.
void Accessories(const Node& dino, const Ref<TwoDimensionalContainer>& items, float size) {
    const Vec2 places[] = {{0, 0.5f}, {-0.22f, 0.44f}, {0, 0.3f}, {0.24f, 0.42f}};
    const float sizes[] = {0.3f, 0.22f, 0.36f, 0.2f};
    // Unlike nail art, which has an object for each nail, an accessory is an element with a single
    // object.
    for (int i = 0; i < int(std::size(ACCESSORIES)); ++i)
        items->SetTwo.Add({{dino.Child(ACCESSORIES[i].name)
                                .At(places[i] * size)
                                .Picture(ACCESSORIES[i].art, sizes[i] * size)
                                .Order(60)
                                .Hidden()
                                .Object()}});
}

// The greeting has a dinosaur of its own inside the stage, so it is hidden and shown along with
// it.
void Greeting(const Node& root, Brumbo_Nail_GameManager& game) {
    const Node stage = root.Child("stage_hello").Hidden();
    stage.Child("sign").At(-320, 200).Picture(Art("nail-polish"), 260).Idle(Wobble(2.4f, 6));
    stage.Child("counter")
        .At(-330, -370)
        .Picture(Art::Box(5, 2, 0xe8a3c8, 0.3f).With("nail-polish", {1.4f, 0.2f}, 0.9f), 520);
    const Node dino = Dinosaur(stage, "brumbo_hello", DINO_SIZE).Order(20);
    dino.Child("tail").At(210, -250).Picture(TailArt(), 300).Order(-1);
    game.stage0 = stage;
    game.m_mainCharater0 = dino;
}

void Colours(const Node& root, Brumbo_Nail_GameManager& game) {
    const Node stage = root.Child("stage_colours").Hidden();
    const Node canvas = stage.Child("Canvas").CameraCanvas(70);
    // This grid holds the polish buttons. Their order must stay that of POLISH, which the polish
    // sprites follow too.
    const Node list = canvas.Child("HairContent").Anchor(Align::RIGHT).At(-330, 60).InGrid(2, {150, 150}, {14, 14});
    for (int i = 0; i < COLOURS; ++i) {
        const Node button =
            list.Child(Format("polish_{}", i)).PictureButton(Art("nail-polish").Repainted(POLISH[i]), 140);
        button.Add<ButtonInfo>();
    }
    game.stage3 = stage;
}

void Items(const Node& root, Brumbo_Nail_GameManager& game) {
    const Node stage = root.Child("stage_items").Hidden();
    const Node canvas = stage.Child("Canvas").CameraCanvas(70);
    const auto tab = [&](const char* name, const char* image, Vec2 at, const char* icon) {
        // The visible parts of a tab are untouchable children, so that they don't take the touch
        // from the button, whose own picture is blank. The background is a child of its own and
        // can change its look separately.
        const Node button = canvas.Child(name).Anchor(Align::TOP_RIGHT).At(at).Size(190, 150);
        button.Child(image).Picture(Art::Box(1.9f, 1.5f, Inks::CREAM, 0.35f), 190).Untouchable();
        button.Child("icon").Picture(icon, 100).Untouchable();
        button.PictureButton(Art::Blank(1.9f, 1.5f), 190);
    };
    tab("Page1Btn", "Page1Image", {-430, -110}, "crown");
    tab("Page2Btn", "Page2Image", {-220, -110}, "nail-polish");
    // Fills a page with one button for each item, in array order, so that a button's position in
    // its list is also the index of its element in the container.
    const auto panel = [&](const char* name, const char* content, const Item* items, int count) {
        const Node page = canvas.Child(name).Anchor(Align::RIGHT).At(-330, -90).Panel(340, 640, Inks::CREAM);
        const Node list = page.Child(content).InGrid(2, {150, 150}, {14, 14});
        for (int i = 0; i < count; ++i)
            list.Child(items[i].name).PictureButton(Art(items[i].art), 140).With<ButtonInfo>();
    };
    panel("ItemPanel", "AcsrContent", ACCESSORIES, int(std::size(ACCESSORIES)));
    panel("ClothesPanel", "ClothesContent", NAIL_ART, int(std::size(NAIL_ART)));
    Pack& pack = root.GetPack();
    const auto look = [&](Ink ink, const std::string& name) {
        return pack.UiSprite(Art::Box(1.9f, 1.5f, ink, 0.35f), 190, name);
    };
    // The accessory tab's look, plain and chosen, then the nail art tab's, plain and chosen.
    game.m_pageSprite = {look(Inks::CREAM, "tab_1"), look(0xffd45c, "tab_1_on"), look(Inks::CREAM, "tab_2"),
                         look(0xffd45c, "tab_2_on")};
    game.stage4 = stage;
}

/// The dinosaur at the salon's table, for the nails and the items: the same one for both stages.
void SalonDinosaur(const Node& root, Brumbo_Nail_GameManager& game) {
    // Stands under the root and not inside a stage, so it can stay in view when the colour stage
    // gives way to the item stage.
    const Node dino = Dinosaur(root, "brumbo_salon", DINO_SIZE).At(-144, -125).Order(20).Hidden();
    dino.Child("table").At(0, -170).Picture(Art::Box(9, 2, 0xf7c6dd, 0.4f), 860).Order(25);
    // Paws fills SetOne of this container and Accessories fills SetTwo.
    const Ref<TwoDimensionalContainer> items = dino.Add<TwoDimensionalContainer>();
    Paws(dino, game, items);
    Accessories(dino, items, DINO_SIZE);
    // Both fields name the same node: hiding it through one hides it for the other as well.
    game.m_mainCharater3 = dino;
    game.m_mainCharater4 = dino;
}

void EndingDinosaur(const Node& root, Brumbo_Nail_GameManager& game) {
    const float size = 640;
    const Node dino = Dinosaur(root, "brumbo_nail_acsr_ending", size).At(0, -180).Order(20).Hidden();
    // Three dances, each paired with a reaction to a tap, and each returning to idle. For n = 2
    // the states are brumbo_nail_ending_02, which celebrates, and ending_tap_02, which cheers.
    for (int n = 1; n <= 3; ++n) {
        const Act dances[] = {Act::Dance, Act::Celebrate, Act::Jump};
        const Act taps[] = {Act::Laugh, Act::Cheer, Act::Nod};
        dino.State(Format("brumbo_nail_ending_0{}", n), Acting(dances[n - 1], 3).Then(Acting(Act::Idle)));
        dino.State(Format("ending_tap_0{}", n), Acting(taps[n - 1]).Then(Acting(Act::Idle)));
    }
    const Ref<Container> parts = dino.Add<Container>();
    const Ref<TwoDimensionalContainer> items = dino.Add<TwoDimensionalContainer>();
    items->SetOne = List<Element>(std::vector<Element>(std::size(NAIL_ART)));
    // Two polished nails for each of the six: one on a hand, one on a toe.
    const Vec2 hands[] = {{-168, -60}, {-132, -72}, {-96, -60}, {96, -60}, {132, -72}, {168, -60}};
    const Vec2 toes[] = {{-150, -300}, {-115, -306}, {-80, -300}, {80, -300}, {115, -306}, {150, -300}};
    // The polish goes on hand and toe alike, so their renderers are added in pairs: nail n is at
    // 2n and 2n + 1, nail 3 at 6 and 7. Nail art goes on the hand only, which keeps one object for
    // each nail in SetOne, as in Paws.
    for (int nail = 0; nail < 6; ++nail) {
        const Node hand = dino.Child(Format("hand_nail_{}", nail)).At(hands[nail]).Picture(NailArt(CLAW), 34).Order(40);
        const Node toe = dino.Child(Format("toe_nail_{}", nail)).At(toes[nail]).Picture(NailArt(CLAW), 30).Order(40);
        parts->sprites.Add(hand.Get<SpriteRenderer>());
        parts->sprites.Add(toe.Get<SpriteRenderer>());
        for (int art = 0; art < int(std::size(NAIL_ART)); ++art)
            items->SetOne[art].gameObj.Add(
                hand.Child(Format("art_{}", art)).Picture(NAIL_ART[art].art, 24).Order(41).Hidden());
    }
    Accessories(dino, items, size);
    parts->objs.Add(dino.Child("hearts").At(0, 250).Hearts(1.2f * U).Hidden());
    dino.Trigger({size * 0.6f, size}).TouchOnly().Touchable();
    game.m_mainCharater_ending = dino;
}

}

RECIPE("lb_makeover_brumbo_solon") {
    pack.SetViewHeight(VIEW);
    const Node root = MakeoverRoot(pack, Theme::Room);
    const Ref<Brumbo_Nail_GameManager> made = root.Add<Brumbo_Nail_GameManager>();
    Brumbo_Nail_GameManager& game = *made;
    // The backdrop is looked up by its path, so MakeoverRoot has to run first.
    game.m_bg = root.Find("Background/Backdrop").Get<Image>();
    root.Add<MakeoverData_BrumboSalonManager>();
    // In the order of the stages: greeting, colours, items, ending. Only the last has the party
    // theme.
    game.m_bgSprites = {BackdropSprite(pack, Theme::Room, "bg_hello"), BackdropSprite(pack, Theme::Room, "bg_colours"),
                        BackdropSprite(pack, Theme::Room, "bg_items"), BackdropSprite(pack, Theme::Party, "bg_ending")};
    // Made once and given to all six nails, as the colours don't differ between them.
    const List<Ref<Sprite>> polish = PolishSprites(pack);
    game.Sprite_Set_1 = game.Sprite_Set_2 = game.Sprite_Set_3 = polish;
    game.Sprite_Set_4 = game.Sprite_Set_5 = game.Sprite_Set_6 = polish;

    Greeting(root, game);
    SalonDinosaur(root, game);
    EndingDinosaur(root, game);
    Colours(root, game);
    Items(root, game);
    TutorialFinger(root, game);
    CheckButton(root, game, {560, -380});

    const auto data = pack.Asset<Makeover_BrumboSolonGameData>("makeover_brumbo_solon");
    data->m_soundData = pack.Sounds(MakeoverMusic(), MakeoverSounds({.items = true, .ending = DINOSAUR_ENDING}));
    data->m_locSoundData = pack.Voices({
        {"Intro01", "Hello! Welcome to my nail salon. Let's make my nails pretty!"},
        {"IntroTutorial05", "Tap a nail first."},
        {"Stage03Tutorial01", "Tap one of my nails, then pick a colour."},
        {"Stage03Tutorial02", "Which colour shall we paint my nail?"},
        {"Stage03Tutorial03", "Paint all six nails!"},
        {"Stage03TwoTapVoice01", "Ooh, pretty! Now the next nail."},
        {"Stage04Tutorial01", "Now pick something fun for my nails, and something to wear!"},
        {"Ending01", "Look at my beautiful nails!"},
        {"Ending02", "I love my new nails! Thank you!"},
        {"Ending03", "So pretty! I feel like a star!"},
        {"Ending04", "Tap me to see me dance!"},
    });
}

}
