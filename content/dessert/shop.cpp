/*
 * Builds the dessert shop's recipe book, its ending scene and the bonus bubble game. Three
 * functions each make an item template and fill its lists of sprites; RecipeBook hands these
 * templates, the hidden pages and the detail popup to one RecipeContentsCtrl, whose methods the
 * buttons call by name. Numbers tie the parts together: a page's place in the book's list is the
 * number that its clicks pass back. BubbleGame serves two recipes, once as a package and once
 * inside a shop scene.
 */
#include "content/dessert/cupcake/cupcake_art.h"
#include "content/dessert/icecream/icecream_art.h"
#include "content/dessert/shared_dessert.h"
#include "games/dessert/shop/bubble_game.h"
#include "games/dessert/shop/ending_scene_manager.h"
#include "games/dessert/shop/recipe_book.h"

namespace Quorbel::Kit {
namespace {

using namespace Dessert;
using DessertKit::Topping;
using Constant = Base_Dessert_iceCream::CommonConstant;

// A page is 280 wide and an item is drawn in a square of 420, so Page scales the item's holder by
// 0.62: 420 times 0.62 is about 260, which leaves some 10 on either side.
constexpr float PAGE = 280, ITEM = 420;

/// The juice's fruits, in the order of its mixed juices.
const List<std::pair<std::string, Ink>>& JuiceFruits() {
    // Built once and shared, so the returned reference stays valid. JuiceItem reads exactly four
    // entries by index: a shorter list would be read past its end, and a fifth fruit would be left
    // out.
    static const List<std::pair<std::string, Ink>> FRUITS = {
        {"strawberry", 0xff3b5c}, {"lemon", 0xffdc3a}, {"kiwi", 0x8fcf3c}, {"blueberry", 0x5d5fd6}};
    return FRUITS;
}

List<Topping> Toppings() {
    // ToppingSprites keeps this order, so an index means the same topping for the juice, the
    // cupcake and both kinds of ice cream. A topping put in the middle shifts the index of those
    // after it.
    return {{"cherry", Art("cherries")},     {"strawberry", Art("strawberry")},
            {"heart", Art::Heart(0xff5b7f)}, {"star", Art::Star(Inks::GOLD)},
            {"candy", Art("candy")},         {"candle", Art("candle")},
            {"lemon", Art("lemon")},         {"kiwi", Art("kiwi-fruit")},
            {"cookie", Art("cookie")},       {"sprinkles", IcecreamArt::Sprinkles()}};
}

// The prefix keeps the desserts' sprite names apart: the cherry is "juice_deco_cherry" for the
// juice and "ice_cup_deco_cherry" for the ice cream in a cup.
List<Ref<Sprite>> ToppingSprites(Pack& pack, const std::string& prefix) {
    List<Ref<Sprite>> sprites;
    for (const Topping& topping : Toppings())
        sprites.Add(pack.UiSprite(topping.picture.Outlined(Inks::WHITE, 0.05f), 150, prefix + topping.name));
    return sprites;
}

/// Two fruits' juice in a glass with a straw.
Art MixedJuice(Ink top, Ink bottom) {
    // The straw comes first, so that the glass and the juice cover its lower end. It starts at
    // 0.2, just under the juice's surface at 0.22, and the glass goes on up to 0.4.
    return Sketch(1, 1.4f)
        .Line({{0.15f, 0.2f}, {0.3f, 0.68f}}, 0xff6f91, 0.06f)
        .Pen(0x8fc3dc, 0.03f)
        .Path("M-.4 .4L-.32-.62L.32-.62L.4 .4z", {0xe4f6ff, 0.6f})
        .Pen(Inks::NONE, 0)
        .Path("M-.36 .22L-.3-.56L.3-.56L.36 .22z", top, bottom)
        .Done()
        .Outlined(Inks::WHITE, 0.03f);
}

// The three item templates, drawn by dessert type.

Node JuiceItem(Pack& pack) {
    const Node item = pack.Template("item_juice").With<UiRect>().Size(ITEM, ITEM);
    const auto juice = item.Add<ItemJuice>();
    auto data = pack.Asset<JuiceData>("recipe_book/juice_data");
    data->list_deco = ToppingSprites(pack, "juice_deco_");
    juice->m_data = data;
    const auto& fruits = JuiceFruits();
    // Starting b after a gives each pair of different fruits once, six in all: strawberry with
    // lemon, kiwi and blueberry are 0 to 2, lemon with kiwi and blueberry 3 and 4, kiwi with
    // blueberry 5. The fruit that comes first in the list colours the top.
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            juice->m_lst_mixedFruits.Add(item.Child(Format("juice_{}_{}", fruits[a].first, fruits[b].first))
                                             .Picture(MixedJuice(fruits[a].second, fruits[b].second), 360)
                                             .Hidden());
        }
    }
    const Node deco = item.Child("deco").At(40, 170).Picture(data->list_deco[0]);
    // Only the image is switched off, not the node: the first topping is a starting picture that
    // must not show on a juice without a decoration.
    deco.Get<Image>()->SetEnabled(false);
    juice->m_deco = deco.Get<Image>();
    return item.Untouchable();
}

Node CupcakeItem(Pack& pack) {
    const Node item = pack.Template("item_cupcake").With<UiRect>().Size(ITEM, ITEM);
    const auto cupcake = item.Add<ItemCupcake>();
    auto data = pack.Asset<CupcakeData>("recipe_book/cupcake_data");
    // One cup for each paste, in the order of Pastes, so a paste's index there is also its index
    // in list_fruit.
    for (const auto& paste : CupcakeArt::Pastes())
        data->list_fruit.Add(pack.UiSprite(CupcakeArt::BakedCupcake(paste.ink), 300, "cup_" + paste.name));
    // The pointers let one loop fill three lists. The list chooses the layer and the index chooses
    // the cream, so one cream has the same index in all three.
    List<Ref<Sprite>>* layers[] = {&data->list_cream_1, &data->list_cream_2, &data->list_cream_3};
    for (const auto& cream : CupcakeArt::Creams()) {
        for (int layer = 0; layer < 3; ++layer)
            layers[layer]->Add(
                pack.UiSprite(CupcakeArt::CreamLayer(cream.ink, layer), 280, Format("cream{}_{}", layer, cream.name)));
    }
    data->list_deco = ToppingSprites(pack, "cupcake_deco_");
    cupcake->m_data = data;
    // The lists must be filled before this point, because the starting pictures are their first
    // entries; Pastes, Creams and Toppings may therefore not be empty.
    cupcake->m_cup = item.Child("cup").At(0, -40).Picture(data->list_fruit[0]).Get<Image>();
    // The three layers sit at heights 60, 115 and 170. All of them start with the first cream's
    // picture for layer 0, and unlike the decoration they start switched on.
    for (int layer = 0; layer < 3; ++layer)
        cupcake->m_lst_cream.Add(item.Child(Format("cream_{}", layer + 1))
                                     .At(0, 60 + 55 * float(layer))
                                     .Picture(data->list_cream_1[0])
                                     .Get<Image>());
    const Node deco = item.Child("deco").At(0, 250).Picture(data->list_deco[0]);
    deco.Get<Image>()->SetEnabled(false);
    cupcake->m_deco = deco.Get<Image>();
    return item.Untouchable();
}

Node IcecreamItem(Pack& pack) {
    const Node item = pack.Template("item_icecream").With<UiRect>().Size(ITEM, ITEM);
    const auto icecream = item.Add<ItemIcecream>();
    auto data = pack.Asset<IcecreamData>("recipe_book/icecream_data");
    // The cone and the cup have lists of their own, filled in the same order, so one index finds
    // the same topping or syrup in either. The cup's syrup is drawn wider, 260 against 220.
    data->list_deco = ToppingSprites(pack, "ice_deco_");
    data->list_deco_cup = ToppingSprites(pack, "ice_cup_deco_");
    const List<std::pair<std::string, Ink>> syrups = {{"chocolate", 0x5a3220}, {"strawberry", 0xe8355a},
                                                      {"caramel", 0xd98a2b},   {"blueberry", 0x5a5fd6},
                                                      {"mint", 0x3fbf8a},      {"honey", 0xf2b81f}};
    for (const auto& [name, ink] : syrups) {
        data->list_syrup.Add(pack.UiSprite(IcecreamArt::Syrup(ink), 220, "syrup_" + name));
        data->list_syrup_cup.Add(pack.UiSprite(IcecreamArt::Syrup(ink), 260, "cup_syrup_" + name));
    }
    icecream->m_data = data;
    for (const auto& flavour : IcecreamArt::Flavours()) {
        icecream->m_lst_coneSprite.Add(pack.UiSprite(
            Sketch(1, 2).Put(IcecreamArt::WaffleCone(), 0, -0.45f, 1).Put(IcecreamArt::Scoop(flavour), 0, 0.45f, 1),
            360, "cone_" + flavour.name));
        icecream->m_lst_cupSprite.Add(pack.UiSprite(Sketch(1.4f, 1.6f)
                                                        .Put(IcecreamArt::PaperCup(), 0, -0.3f, 1.4f)
                                                        .Put(IcecreamArt::Scoop(flavour), 0, 0.3f, 1),
                                                    340, "cup_" + flavour.name));
    }
    // The body is child 0; a cup also has a second picture of itself as child 1, which stays switched off.
    const auto type = [&](const std::string& name, const Ref<Sprite>& picture, float decoY, bool second) {
        // Makes one way of serving the ice cream and adds its holder to m_lst_type, so the order
        // of the calls below sets the index: the cone is 0 and the cup 1.
        const Node holder = item.Child(name).Hidden();
        const Node body = holder.Child("body").Picture(picture);
        if (second) {
            const Node again = holder.Child("body_2").Picture(picture);
            again.Get<Image>()->SetEnabled(false);
            // The cup's two images go in as a pair, the visible body first and the switched-off
            // copy second.
            icecream->m_lst_cupImg.Add(body.Get<Image>());
            icecream->m_lst_cupImg.Add(again.Get<Image>());
        }
        // The syrup lies 60 below the decoration: at 130 and 190 on the cone, at 80 and 140 on the
        // cup. Both start switched off, with pictures from the cone's lists even on the cup.
        const Node syrup = holder.Child("syrup").At(0, decoY - 60).Picture(data->list_syrup[0]);
        syrup.Get<Image>()->SetEnabled(false);
        const Node deco = holder.Child("deco").At(0, decoY).Picture(data->list_deco[0]);
        deco.Get<Image>()->SetEnabled(false);
        icecream->m_lst_type.Add(holder);
        return body;
    };
    icecream->m_coneImg = type("cone", icecream->m_lst_coneSprite[0], 190, false).Get<Image>();
    type("cup", icecream->m_lst_cupSprite[0], 140, true);
    return item.Untouchable();
}

// Pages must be made in rising order from 0, since the page is appended to m_lst_items while its
// clicks carry the index given here.
void Page(const Node& row, int index, const Ref<RecipeContentsCtrl>& book) {
    const Node page = row.Child(Format("page_{}", index)).Size(PAGE, 380).Hidden();
    page.Child("paper").Panel(PAGE, 380, Inks::WHITE).OnClick(book, "ShowDetail", index);
    page.Child("holder").At(0, 30).Size(ITEM, ITEM).Scaled(0.62f).Untouchable();
    const Node stars = page.Child("stars").At(0, -150);
    // Four ready-made rows, one for each result from 0 to 3, so the child's index is the number of
    // stars and showing a result means showing one child. For 2, the stars at -70 and 0 are gold
    // and the one at 70 is pale.
    for (int count = 0; count <= 3; ++count) {
        const Node shown = stars.Child(Format("stars_{}", count)).Hidden();
        for (int i = 0; i < 3; ++i) {
            const Ink ink = i < count ? Inks::GOLD : Ink(0xe6dcd0);
            shown.Child("star").At(70 * float(i - 1), 0).Picture(Art::Star(ink, Finish::Matte), 64).Untouchable();
        }
    }
    page.Child("delete")
        .Anchor(Align::TOP_RIGHT)
        .At(-10, -10)
        .IconButton(Icon::Close, 110)
        .OnClick(book, "DeleteBtn", index)
        .Hidden();
    book->m_lst_items.Add(page);
}

void Popup(const Node& canvas, const Ref<RecipeContentsCtrl>& book) {
    const Node popup = canvas.Child("detail").Stretch().Hidden();
    popup.Wash({0x3a2050, 0.45f});
    popup.Child("card").Panel(1300, 860, Inks::CREAM);
    // This parent is near the card's lower left corner, as the card reaches 650 to the left of its
    // middle and 430 down. What is put under it is therefore placed from that corner and not from
    // the middle.
    book->m_detailPopupItemParent = popup.Child("dessert").At(-640, -430).Size(100, 100);
    book->m_detailPopupCh =
        popup.Child("customer").At(300, 0).Picture(Portrait(Who::Bear, Mood::Joyful), 380).Get<Image>();
    popup.Child("prev").At(-560, -300).IconButton(Icon::Left, 150).OnClick(book, "PrevBtn");
    popup.Child("next").At(560, -300).IconButton(Icon::Right, 150).OnClick(book, "NextBtn");
    popup.Child("close").At(600, 380).IconButton(Icon::Close, 140).OnClick(book, "CloseDetailPopup");
    book->m_detailPopup = popup;
}

void RecipeBook(Pack& pack) {
    const Node scene = pack.Scene(Constant::RECIPE_BOOK_SCENE);
    scene.Child("Main Camera").MainCamera(5, Color(Ink(0xffe6ef)));
    const Node canvas = scene.Child("Canvas").OverlayCanvas();
    canvas.Backdrop(Theme::Shop);
    canvas.Child("book").At(0, -40).Panel(1760, 780, 0xffc1d6);
    canvas.Child("title").Anchor(Align::TOP).At(0, -90).Picture(Art("open-book"), 150).Untouchable();

    // The pages lie in a row that scrolls; the book moves it past its end as it opens, and it springs back.
    const Node shelf = canvas.Child("shelf").At(0, -40).Size(1640, 560);
    // The mask cuts off pages that stick out of the 1640 wide shelf, and the touch area lets a
    // drag begin in the gaps between them.
    const Node viewport = shelf.Child("Viewport").Stretch().TouchArea().With<RectMask>();
    const Node row = viewport.Child("row").Pivot(Align::LEFT).InRow(24);
    const Ref<UiRect> rect = row;
    // The row hangs on the viewport's left edge and stretches over its height. With a size delta
    // of zero it is exactly as high as the viewport, and its width is left to the ContentFitter
    // below.
    rect->SetAnchors(Align::BOTTOM_LEFT, Align::TOP_LEFT);
    rect->SetSizeDelta({});
    // With this padding a row of five pages is 5 times 280, plus 4 gaps of 24, plus 48, which
    // makes 1544 and fits the shelf; a sixth page makes it overflow.
    row.Get<Layout>()->padding = {24, 24, 0, 0};
    const auto scroll = shelf.Add<ScrollView>();
    scroll->viewport = viewport;
    scroll->content = rect;
    scroll->vertical = false;
    row.Add<ContentFitter>()->fitWidth = true;
    const auto book = row.Add<RecipeContentsCtrl>();
    book->m_lst_dessertItem = {JuiceItem(pack), CupcakeItem(pack), IcecreamItem(pack)};
    // All fifteen pages are made ahead and hidden, each with an empty holder for an item.
    for (int i = 0; i < 15; ++i)
        Page(row, i, book);
    for (const Who who : {Who::Dog, Who::Cat, Who::Panda, Who::Pig, Who::Fox})
        book->m_lst_chSprite.Add(pack.UiSprite(Portrait(who, Mood::Joyful), 380));
    const char* CUSTOMERS[] = {"tollo", "nuvadel", "tamsel", "brumbo", "rode"};
    // The names replace those given by UiSprite and follow the order of the animals above: the dog
    // is "ch_tollo" and the fox "ch_rode". The two lists must keep the same length and order.
    for (int i = 0; i < 5; ++i)
        book->m_lst_chSprite[i]->name = Format("ch_{}", CUSTOMERS[i]);
    book->m_sprite_gvt = pack.UiSprite(Portrait(Figure(Who::Bear).Hat(Hats::Cook()), Mood::Joyful), 380, "ch_gvt");

    const Node empty = canvas.Child("empty").At(0, -20).Hidden();
    empty.Picture(Art::Bubble(4, 2.4f, 0.6f), 700).Untouchable();
    empty.Child("cupcake").At(-120, 40).Picture(Art("cupcake"), 200).Untouchable();
    empty.Child("question").At(120, 40).Picture(Art("white-question-mark"), 160).Untouchable();
    book->m_emptyBalloon = empty;
    book->m_deleteBtn = canvas.Child("delete_mode")
                            .Anchor(Align::TOP_RIGHT)
                            .At(-150, -150)
                            .PictureButton(Art("wastebasket"), 190)
                            .OnClick(book, "EnableDeleteBtn");
    // The popup is added last, so that its wash and card lie over the book, the pages and the
    // delete button.
    Popup(canvas, book);
}

// The ending scene.

void EndingScene(Pack& pack) {
    // The result is stored under the manager's own key and is not placed in the scene below.
    const Node result = pack.Keyed(EndingSceneManager::RESULT_OBJ);
    result.Child("rays").Picture(Art::Glow(0xfff2a8), 14).Order(-5).Idle(Pulse(2, 1.05f));
    result.Child("sparkles").Glitter({14, 8});

    const Node scene = pack.Scene(Constant::ENDING_SCENE);
    scene.Child("Main Camera").MainCamera(5, Color(Ink(0xffd6e6)));
    scene.Child("backdrop").Backdrop(Theme::Shop);
    const auto manager = scene.Child("EndingSceneManager").Add<EndingSceneManager>();
    const Node chefs = DessertKit::Ending(scene, false);
    // The order sets the index in list_endingCtrl: "ending" is 0 and "ending_juice" is 1. Both are
    // found by name, so they must match the nodes that Ending makes.
    for (const char* name : {"ending", "ending_juice"})
        manager->list_endingCtrl.Add(chefs.Find(name).Get<Animator>());
    manager->fireworks = scene.Child("fireworks").At(0, 2).Firework(1.8f).Hidden();
    manager->m_soundData = pack.Sounds({}, {{"completed", Effect::Fanfare}, {"ending ceremony", Effect::Applause}});
    manager->voice_ending_juice = {"08.juice_pop pop juicy", "08.juice_wow looks yummy"};
    manager->voice_ending_cupcake = {"09.cupcake_delicious cupcake", "09.cupcake_wow amazing"};
    manager->voice_ending_icecream = {"10.icecream_sweet icecream", "10.icecream_yummy icecream"};
    // One set of voices for each dessert: juice, cupcake, ice cream, the order of the book's
    // templates too. Each key repeats a name from the three lists above, so a renamed line has to
    // change in both places.
    manager->m_list_locData = {pack.Voices({{"08.juice_pop pop juicy", "Pop pop, so juicy!"},
                                            {"08.juice_wow looks yummy", "Wow, it looks yummy!"}}),
                               pack.Voices({{"09.cupcake_delicious cupcake", "What a delicious cupcake!"},
                                            {"09.cupcake_wow amazing", "Wow, amazing!"}}),
                               pack.Voices({{"10.icecream_sweet icecream", "What a sweet ice cream!"},
                                            {"10.icecream_yummy icecream", "Yummy ice cream!"}})};
}

}

RECIPE(Pack::BUILT_IN) {
    pack.KeyedClip(RecipeContentsCtrl::BUTTON_SOUND, Effect::Click);
    pack.KeyedClip(RecipeContentsCtrl::PAGE_SOUND, Effect::Flip);
    RecipeBook(pack);
    EndingScene(pack);
}

// The bonus bubbles: a package for a launch, and the shop's scene that the dessert games can open.

namespace {

// Builds everything under the given root, so the game can be a package's controller or one node of
// a scene. The caller sets the view height to 20, twice the 10 given to the camera here.
void BubbleGame(Pack& pack, const Node& root) {
    root.Touches();
    root.Child("Main Camera").MainCamera(10, Color(Ink(0xffd6e6)));
    root.Backdrop(Theme::Shop);
    const auto game = root.Add<BubbleGameManager>();
    const auto spawner = root.Child("spawner").Add<BubbleSpawner>();
    game->spawner = spawner;
    spawner->bubbleParent = root.Child("bubbles");

    const Node bubble = pack.Template("bubble").With<BubbleCtrl>();
    bubble.Child("ball").Picture(Art::Circle({0xbfe9ff, 0.55f}).With(Art::Ring(Inks::WHITE, 0.06f)), 8).Order(10);
    bubble.Child("treat").Picture(Art("cupcake"), 4.4f).Order(11);
    bubble.CircleTrigger(4).Touchable();
    // The bubble grows to one and a half times its size while it fades, both within 0.25 seconds,
    // and only then is "DestroyBubble" called. The method is named by a string, so renaming it in
    // BubbleCtrl means changing it here.
    bubble.State("pop", (Scale(0.25f, 1, 1.5f) + Fade(0.25f, 1, 0)).AtEnd("DestroyBubble"));
    bubble.Child("burst").Sparkles(1.2f).OnCue();
    spawner->bubblePrefab = bubble;

    const Node ui = root.Child("UI").OverlayCanvas(10);
    // The game gets the image of the bar's "Fill" child, the part that grows, and not the whole
    // bar.
    game->gaugeBar =
        ui.Child("gauge").Anchor(Align::TOP).At(0, -110).FillBar(900, 70, 0xff8fb6).Find("Fill").Get<Image>();
    ui.Child("icon").Anchor(Align::TOP).At(-520, -110).Picture(Art("cupcake"), 150).Untouchable();
    // Despite the field's name, the ending is a hidden node under the root and not a template of
    // the pack.
    const Node ending = root.Child("ending").Hidden();
    ending.Child("chef")
        .At(0, -2)
        .Character(Figure(Who::Bear).Hat(Hats::Cook()).Wearing(Inks::WHITE), 9)
        .Order(40)
        .Acts({{"cheer", Act::Celebrate}});
    ending.Child("confetti").At(0, 10).ConfettiRain({36, 1}, 2);
    game->endingPrefab = ending;

    // The game plays its music at 0.35 of its level.
    const Sound PARTY_MUSIC = Sound(Tune::Party).Louder(MusicMakeUp(0.35f));
    game->m_soundData = pack.Sounds({{"bgm", PARTY_MUSIC}}, {{"endingpop", Effect::Fanfare},
                                                             {"bubblepop1", Effect::Pop},
                                                             {"bubblepop2", Sound(Effect::Pop).Pitched(3)},
                                                             {"bubblepop3", Sound(Effect::Pop).Pitched(-3)}});
    game->m_locSoundData = pack.Voices({{"13.bubble_pop the bubbles to earn", "Pop the bubbles to earn more stars!"}});
}

}

// The bubbles rise from y -11 to 15: a camera 20 high shows them from just below the screen.

RECIPE("lb_dessert_bubbles") {
    pack.SetViewHeight(20);
    BubbleGame(pack, pack.Controller());
}

RECIPE(Pack::BUILT_IN) {
    pack.SetViewHeight(20);
    const Node scene = pack.Scene(Constant::SUB_GAME_BUBBLE_SCENE);
    BubbleGame(pack, scene.Child("BubbleGame"));
    // Only the scene has a director; the package above runs the same game without one.
    scene.Child("BubbleSceneDirector").Add<BubbleSceneDirector>();
}

}
