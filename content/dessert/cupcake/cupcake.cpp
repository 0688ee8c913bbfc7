/*
 * Builds the scene of the cupcake game: a pour step, an oven step and a cream step, each a hidden
 * node with its own controller. The recipe at the end makes the root, the game and the interface,
 * then the hints and the steps, and gives the game its sounds and voices. The step functions fill
 * the controllers' fields and lists with nodes and sprites, and name motion states by string.
 * Lists for batter follow the order of Pastes(), lists for cream that of Creams(), and lists for
 * layers run from the bottom up, so one index picks the parts that belong together.
 */
#include "content/dessert/cupcake/cupcake_art.h"
#include "content/dessert/shared_dessert.h"
#include "games/dessert/cupcake/cupcake_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace Dessert;
using DessertKit::Topping;
using namespace CupcakeArt;
using Game = CupcakeGameManager;

// Where things stand, in world units; what the child touches keeps within x = ±4.8, for a square screen.
constexpr Vec2 CUP_L = {-1.4f, -1.7f}, CUP_R = {1.4f, -1.7f}, BOWL = {0, 1.6f};
constexpr Vec2 OVEN = {0.6f, 0.4f};
constexpr float OVEN_CUP_X = 0.95f;
constexpr Vec2 CUPCAKE = {0.2f, -1.4f};
constexpr float CAKE_SIZE = 3.2f;
/// The three layers of cream, above the cupcake, and how wide each is.
const List<float> LAYER_Y = {1.05f, 1.6f, 2.1f};
const List<float> LAYER_WIDTH = {3.0f, 2.4f, 1.8f};
constexpr float STAGES = 6;

// A renderer with a draw order but no picture yet; the steps hand these to a controller, along
// with lists of sprites.
Node Blank(const Node& node, int order) {
    return node.With<SpriteRenderer>().Order(order);
}

// The hint.

Motion Tapping(Vec2 at) {
    const Vec2 from = at + Vec2(0.9f, -1);
    return Slide(0.5f, from, at).Then(Squash(0.3f)).Then(Hold(0.5f)).Then(Slide(0.01f, at, from)).Loop().On("hand");
}

void Hints(const Node& tutorial) {
    DessertKit::Hand(tutorial);
    // Go by the positions, not the state names: tutorial_cup_touch taps the right cup, which
    // carries the marker at first, and tutorial_cup_touch_R taps the left one.
    tutorial.State("tutorial_cup_touch", Tapping(CUP_R))
        .State("tutorial_cup_touch_R", Tapping(CUP_L))
        .State("tutorial_oven", Tapping(OVEN))
        .State("tutorial_press_ok", Tapping({}));
}

// Step 0: the pour.

Node PourCup(const Node& step, const std::string& name, Vec2 at, bool marked,
             const Ref<Cupcake_ObjController>& controller) {
    const Node cup = step.Child(name).At(at);
    cup.Child("marker")
        .At(0, 1.6f)
        .Picture(Art("backhand-index-pointing-down"), 1.1f)
        .Order(14)
        .Idle(Bob(0.8f, 0.2f))
        .Hidden(!marked);
    const Node paste = cup.Child("paste").At(0, 0.45f).Hidden();
    Blank(paste, 11);
    (name == "cup_L" ? controller->cupPaste_L : controller->cupPaste_R) = paste;
    cup.Picture(Liner(), 2).Order(10).Trigger().Touchable();
    cup.StartState("fill", (Show("paste") + Scale(1.4f, 0.3f, 1).On("paste")).Delay(0.7f));
    // With the animator off, the start state doesn't play as soon as the step appears; the batter
    // fills the cup once it is switched on.
    cup.Get<Animator>()->SetEnabled(false);
    return cup;
}

Node PourStep(const Node& root) {
    const Node step = root.Child("step_pour").Hidden();
    step.Plays(Sound(Silence(0.8f)).Then("Tap the cups to pour in the batter!"));
    const auto controller = step.Add<Cupcake_ObjController>();
    PourCup(step, "cup_L", CUP_L, false, controller);
    PourCup(step, "cup_R", CUP_R, true, controller);

    const Node bowl = step.Child("bowl").At(BOWL).Hidden();
    // Orders rise from stream 14 through batter 15 to dish 16, so the dish's front covers the
    // lower edge of its batter and the start of the stream.
    bowl.Child("dish").Picture(Bowl(), 3).Order(16);
    controller->pour_paste_top = Blank(bowl.Child("batter").At(0, 0.5f), 15);
    const Node stream = bowl.Child("stream").At(0, 0.5f).Hidden();
    controller->pour_paste = Blank(stream, 14);
    for (const auto& [state, side] : {std::pair{"pour_R", 1.0f}, {"03_bowl_pour_paste_L", -1.0f}}) {
        // The bowl leans over the cup from its middle's side, and the batter runs from its rim.
        const Vec2 over = Vec2((side > 0 ? CUP_R.x : CUP_L.x) - side * 1.0f, 0.9f) - BOWL;
        // The dish is 2.4 wide and shown at 3, a scale of 1.25, which puts its rim corner of (1.1,
        // 0.4) at about (1.37, 0.5); the 0.5 comes from the stream's own place.
        const Vec2 rim = {side * 1.37f, 0};
        // Slides are offsets from the node's own place. For the right cup, over is (1.4 - 1, 0.9 -
        // 1.6) = (0.4, -0.7), so the bowl ends at (0.4, 0.9) and tips towards the cup.
        const Motion tilt = Slide(0.5f, {}, over) + Turn(0.5f, 0, -side * 60);
        // The stream is a child of the bowl and tips with it, so it is turned back by the same 60
        // degrees to fall straight down.
        const Motion flow = (Show("stream") + Slide(0.01f, rim, rim).On("stream") +
                             Turn(0.01f, 0, side * 60).On("stream") + Scale(0.3f, {1, 0}, {1, 1}).On("stream"))
                                .Delay(0.55f);
        // The stream starts at 0.55, just after the tilt ends at 0.5, is at full length at 0.85
        // and vanishes at 2.05.
        const Motion pour = tilt.Then(Hold(1.4f)) + flow.Then(Hold(1.2f)).Then(Hide("stream"));
        // The right cup comes first: its pour is the start state, so it plays when the bowl is
        // shown; the left one has to be asked for by name.
        if (side > 0)
            bowl.StartState(state, pour);
        else
            bowl.State(state, pour);
    }
    step.Child("tray").At(0, -2.3f).Picture(Tray(), 6).Order(8);

    for (const Flavour& paste : Pastes()) {
        controller->listPasteSP.Add(step.GetPack().Sprite(Batter(paste.ink), 1.6f, "batter_" + paste.name));
        // The stream is 2 long and moved down by 1, which puts its top end at the pivot, so
        // scaling its height from 0 to 1 makes it run down from the rim.
        controller->listPourPasteSP.Add(
            step.GetPack().Sprite(BatterStream(paste.ink).Moved({0, -1}), 2.4f, "stream_" + paste.name));
    }
    return step;
}

// Step 1: the oven.

Node OvenStep(const Node& root) {
    const Node step = root.Child("step_oven").Hidden();
    step.Plays(Sound(Silence(0.8f)).Then("Tap the oven to bake the cupcakes!"));
    const auto controller = step.Add<Cupcake_ObjController>();
    step.Child("guide")
        .At(-4.1f, -1.6f)
        .Character(Figure(Who::Bear).Hat(Hats::Cook()).Wearing(Inks::WHITE), 3.8f)
        .Order(30)
        .Acts({{"idle", Act::Idle}, {"04_gvt_will_wait_2", Act::Cheer}});

    const Node oven = step.Child("oven").At(OVEN);
    oven.Picture(Oven(), 6.4f).Order(10).Trigger(0.9f).Touchable();
    const auto heat = [&](const std::string& name, Vec2 at, Vec2 size) {
        const Node glow = oven.Child(name).At(at).Picture(Heat().Stretched(size.x, size.y)).Order(11);
        glow.Get<SpriteRenderer>()->color.a = 0;
        return glow;
    };
    // The oven's picture is 6 wide and shown at 6.4, so its window at y 0.3, 4.2 by 2.6, lands at
    // 0.32 and about 4.48 by 2.77; the full glow fits just inside.
    controller->ovenHeat_Full = heat("heat_full", {0, 0.32f}, {4.4f, 2.6f});
    controller->ovenHeat_L = heat("heat_L", {-OVEN_CUP_X, -0.35f}, {1.6f, 0.8f});
    controller->ovenHeat_R = heat("heat_R", {OVEN_CUP_X, -0.35f}, {1.6f, 0.8f});
    for (const float side : {-1.0f, 1.0f}) {
        const Node cups = oven.Child(side < 0 ? "cups_L" : "cups_R").At(side * OVEN_CUP_X, -0.4f);
        for (int stage = 0; stage < STAGES; ++stage) {
            const Node cup = cups.Child(Format("stage_{}", stage)).At(0, 0.4f).Hidden(stage > 0);
            (side < 0 ? controller->listOvenPaste_L : controller->listOvenPaste_R).Add(Blank(cup, 12));
        }
    }
    for (const Flavour& paste : Pastes()) {
        // The outer list goes by batter, the inner one by stage: inner entry 5 of outer entry 3 is
        // the choco muffin at its last stage.
        OvenSpretis stages;
        for (int stage = 0; stage < STAGES; ++stage)
            stages.listOvenPaste.Add(
                step.GetPack().Sprite(Muffin(paste.ink, stage), 1.3f, Format("muffin_{}_{}", paste.name, stage)));
        controller->listOvenPasteSP.Add(stages);
    }
    return step;
}

// Step 2: the cream and the decoration.

List<Topping> Decorations() {
    return {{"cherry", Art("cherries")},
            {"strawberry", Art("strawberry")},
            {"heart", Art::Heart(0xff5b7f).Outlined(Inks::WHITE, 0.05f)},
            {"star", Art::Star(Inks::GOLD).Outlined(Inks::WHITE, 0.05f)},
            {"candy", Art("candy")},
            {"candle", Art("candle")}};
}

Node Tool(const Node& tool) {
    // Entry 4 is vanilla, the cream the tool starts with; CreamStep uses the same entry for its
    // dabs, and the sprite name below says vanilla, so all of them change together.
    const Ink cream = Creams()[4].ink;
    tool.Picture(PipingBag(cream, false), 1.7f).Order(40).CircleTrigger(0.6f, {0, 0.35f}).Touchable();
    const auto controller = tool.Add<Cupcake_TracingToolController>();
    controller->normal = tool.Get<SpriteRenderer>()->sprite;
    controller->pressed = tool.GetPack().Sprite(PipingBag(cream, true), 1.7f, "bag_vanilla_pressed");
    return tool;
}

void CreamButtons(const Node& step, const Ref<Cupcake_ObjController>& controller) {
    const Node canvas = step.Child("cream_buttons").CameraCanvas(14);
    const Node row = canvas.Child("row").Anchor(Align::TOP).At(0, -110).Size(1000, 170).InRow(20);
    for (int i = 0; i < Creams().Count(); ++i) {
        const Flavour& cream = Creams()[i];
        const Ref<Sprite> normal = step.GetPack().UiSprite(CreamButton(cream.ink, false), 160, "cream_" + cream.name);
        const Ref<Sprite> pressed =
            step.GetPack().UiSprite(CreamButton(cream.ink, true), 160, "cream_pressed_" + cream.name);
        const Node button = row.Child("cream_" + cream.name).Size(160, 160).Picture(normal);
        // The button passes its own index to ResetTracing, so the lists filled below must keep the
        // order of Creams().
        button.OnClick(controller, "ResetTracing", i);
        controller->listCreamBtnImg.Add(button.Get<Image>());
        controller->listCreamBtn_normal.Add(normal);
        controller->listCreamBtn_pressed.Add(pressed);
        controller->listGlowAnim.Add(DessertKit::Glow(button, 190));

        // The places in this list are fixed: 0 to 2 are the layers from the bottom up, 3 the dab,
        // 4 the resting bag, 5 the squeezed one.
        OvenSpretis looks;
        // The layers share the widest size because CreamLayer narrows itself inside its frame:
        // layer 1 comes out at 0.78 of 3.0, or 2.34.
        for (int layer = 0; layer < 3; ++layer)
            looks.listOvenPaste.Add(step.GetPack().Sprite(CreamLayer(cream.ink, layer), LAYER_WIDTH[0],
                                                          Format("cream_{}_{}", cream.name, layer)));
        looks.listOvenPaste.Add(step.GetPack().Sprite(Dab(cream.ink), 0.5f, "dab_" + cream.name));
        looks.listOvenPaste.Add(step.GetPack().Sprite(PipingBag(cream.ink, false), 1.7f, "bag_" + cream.name));
        looks.listOvenPaste.Add(step.GetPack().Sprite(PipingBag(cream.ink, true), 1.7f, "bag_pressed_" + cream.name));
        controller->listCreamSP.Add(looks);
    }
}

Node CreamStep(const Node& root) {
    Pack& pack = root.GetPack();
    const Node step = root.Child("step_cream").Hidden();
    step.Plays(Sound(Silence(0.8f)).Then("Pipe the cream along the line, then add a topping!"));
    const auto controller = step.Add<Cupcake_ObjController>();
    step.StartState("intro", Hold(1.4f).Event(1, "PlayGlow").Event(1.3f, "PlayDecoGlow"));

    const Node cupcake = step.Child("img_cup").At(CUPCAKE).Group(20);
    // While the group is off, the cupcake's parts sort one by one against the rest of the step by
    // their own orders.
    cupcake.Get<SortingGroup>()->SetEnabled(false);
    controller->cupSR = Blank(cupcake.Child("cake"), 20);
    for (const Flavour& paste : Pastes())
        controller->listCupSP.Add(pack.Sprite(BakedCupcake(paste.ink), CAKE_SIZE, "cupcake_" + paste.name));
    // In this step the three heat fields don't hold heat: they take the finished cream of the
    // first, second and third layer, in this order.
    Ref<SpriteRenderer>* smooth[] = {&controller->ovenHeat_L, &controller->ovenHeat_R, &controller->ovenHeat_Full};
    for (int layer = 0; layer < 3; ++layer) {
        const Node cream = cupcake.Child(Format("cream_{}", layer + 1)).At(0, LAYER_Y[layer]).Hidden(layer > 0);
        // Each layer takes two orders, guide 21 and cream 22 for the first up to 25 and 26 for the
        // third, so higher layers cover lower ones and the topping at 30 covers them all.
        cream.Child("guide").Picture(LayerGuide(layer), LAYER_WIDTH[0]).Order(21 + 2 * layer);
        cream.Child("dab").Picture(Dab(Creams()[4].ink), 0.5f).Order(22 + 2 * layer).Hidden();
        *smooth[layer] = Blank(cream.Child("smooth"), 22 + 2 * layer);
        (*smooth[layer])->SetEnabled(false);
        controller->listCream.Add(cream);
    }
    controller->deco = Blank(cupcake.Child("deco").At(0, LAYER_Y[2] + 0.75f), 30);

    for (int layer = 0; layer < 3; ++layer) {
        // For the first layer, half is 3.0 / 2 - 0.2 = 1.3 and y is -1.4 + 1.05 = -0.35. CUPCAKE
        // is added because the paths hang from the step, not from the cupcake.
        const float half = LAYER_WIDTH[layer] / 2 - 0.2f, y = CUPCAKE.y + LAYER_Y[layer];
        const Node path = step.Child(Format("tracing_{}", layer + 1)).At(CUPCAKE.x, y).Hidden(layer > 0);
        path.EdgeTrigger({{-half, 0}, {0, 0.12f}, {half, 0}}, 0.35f);
        // Centred 0.15 past the line with radius 0.25, so it reaches 0.1 back over the line's end.
        path.Child("end").At(half + 0.15f, 0).CircleTrigger(0.25f);
        path.Child("goal")
            .At(half + 0.35f, 0.1f)
            .Picture(Art::Star(Inks::GOLD).Outlined(Inks::WHITE, 0.06f), 0.6f)
            .Order(45)
            .Idle(Twinkle(1, 0.5f));
        controller->listTracing.Add(path);
        const Node place = step.Child(Format("pos_{}", layer + 1)).At(CUPCAKE.x - half, y).Hidden(layer > 0);
        Tool(place.Child("tool"));
        controller->listToolPos.Add(place);
    }
    controller->toolTemplate = Tool(pack.Template("tool"));

    CreamButtons(step, controller);
    DessertKit::DecoShelf<Cupcake_DecoController>(step, controller, Decorations(), 1.2f, "tutorial_cupcake");
    DessertKit::Customers(step, {-4.3f, -1.8f}, 3.6f);
    return step;
}

// The recipe.

RECIPE("lb_dessert_cupcake") {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Theme::Kitchen);
    const auto game = root.Add<Game>();
    const DessertKit::DessertUi ui = DessertKit::CakeAndJuiceInterface(root, game, Art("cupcake"), 8);
    Hints(ui.tutorial);
    game->tutorialAnim = ui.tutorial.Get<Animator>();
    // Order counts: the pour is step 0, the oven 1, the cream 2.
    game->stepObjs = {PourStep(root), OvenStep(root), CreamStep(root)};

    auto data = pack.Asset<DessertScriptableObject>("dessert_cupcake");
    // The game plays its music at 0.125 of its level, more than the tune's peaks leave room for.
    const Sound KITCHEN_MUSIC = Sound(Tune::Kitchen).Softened(4).Louder(MusicMakeUp(0.125f));
    data->m_soundData = pack.Sounds({{"cupcake bgm", KITCHEN_MUSIC}}, {{"ok button", Effect::Click},
                                                                       {"next scene", Effect::Whoosh},
                                                                       {"notice", Effect::Ding},
                                                                       {"22pouring", Effect::Pour},
                                                                       {"topping applied", Effect::Pop},
                                                                       {"oven scene start", Effect::Knock},
                                                                       {"in the oven", Effect::Fire},
                                                                       {"fluffy", Effect::Rise},
                                                                       {"baked completed", Effect::Fanfare},
                                                                       {"whipped cream", Effect::Squish},
                                                                       {"star3", Effect::Sparkle},
                                                                       {"completed", Effect::Fanfare},
                                                                       {"scroll", Effect::Tick},
                                                                       {"star", Effect::Ding},
                                                                       {"last star", Effect::Chime}});
    data->m_locSoundData = pack.Voices({{"09.cupcake_dough is getting fluffy", "The dough is getting fluffy!"},
                                        {"08.juice_cool", "Cool!"},
                                        {"08.juice_sweet", "Sweet!"},
                                        {"08.juice_tasty", "Tasty!"},
                                        {"08.juice_yay", "Yay!"},
                                        {"08.juice_yummy", "Yummy!"},
                                        {"09.cupcake_good job", "Good job!"},
                                        {"09.cupcake_well done", "Well done!"},
                                        {"09.cupcake_delicious cupcake", "What a delicious cupcake!"},
                                        {"09.cupcake_wow amazing", "Wow, amazing!"}});
}

}
}
