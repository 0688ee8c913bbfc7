/*
 * Builds the juice scene as a tree of named nodes: a machine step, a pouring cup and a decoration
 * step, each with its pictures and animation states. A mixed juice is a number from 1 to 6;
 * JuiceInks turns it into two colours, and the same number ends the names juice_N, mix_N and
 * pour_N. The recipe sets up the interface, builds the steps, hands them to the game manager and
 * fills the asset with sounds and voices. Motions reach their nodes by path, so renaming a node
 * means changing the motions too.
 */
#include "content/dessert/shared_dessert.h"
#include "games/dessert/juice/juice_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace Dessert;
using DessertKit::Topping;
using Game = JuiceGameManager;

// The name is spliced into node and state names, so kiwi gives btn_kiwi, drop_kiwi and
// cancel_kiwi. It also equals the fruit's effect key in the recipe.
struct Fruit {
    std::string name;
    Art picture;
    Ink ink;
};

/// In the game's order: strawberry, lemon, kiwi, blueberry.
const List<Fruit>& Fruits() {
    // PAIRS refers to fruits by their index here, and buttons and resting places are laid out by
    // it, so reordering the list changes the colours behind each mixed number.
    static const List<Fruit> FRUITS = {{"strawberry", Art("strawberry"), 0xff3b5c},
                                       {"lemon", Art("lemon"), 0xffdc3a},
                                       {"kiwi", Art("kiwi-fruit"), 0x8fcf3c},
                                       {"blueberry", Art("blueberries"), 0x5d5fd6}};
    return FRUITS;
}

/// The two fruits of each mixed juice, 1 to 6, in the game's pairs.
std::pair<Ink, Ink> JuiceInks(int mixed) {
    // Juices count from 1 and the array from 0, so mixed must be 1 to 6. For example, 4 reads
    // PAIRS[3], {1, 2}, and returns the lemon and kiwi inks: the first for the lower layer, the
    // second for the upper.
    constexpr std::array<std::pair<int, int>, 6> PAIRS = {{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
    const auto [a, b] = PAIRS[mixed - 1];
    return {Fruits()[a].ink, Fruits()[b].ink};
}

constexpr Ink GLASS = {0xe4f6ff, 0.35f}, GLASS_EDGE = 0x8fc3dc, MACHINE = 0xff9bb8, MACHINE_DARK = 0xd8608a;

// Where things stand, in world units; what the child touches keeps within x = ±4.8, for a square screen.
constexpr Vec2 JAR = {0, 1.3f}, BODY = {0, -2.6f}, LEVER = {3.55f, 1.3f}, CUP = {-0.6f, -1.2f};
// Floors of the two containers in their own frames, where the juice nodes stand. The jar's outline
// ends at exactly -1.2; the glass ends at -1.1, so its juice node sits 0.05 higher.
constexpr float JAR_BOTTOM = -1.2f, CUP_BOTTOM = -1.05f;

// The pictures.

Art Jar() {
    return Sketch(2.6f, 3.2f)
        .Pen(GLASS_EDGE, 0.07f)
        .Path("M-1.05 1.25L-.8-1.2L.8-1.2L1.05 1.25z", GLASS)
        .Pen(Inks::NONE, 0)
        .Line({{-0.6f, 0.9f}, {-0.48f, -0.8f}}, {0xffffff, 0.7f}, 0.1f)
        .Box(0, 1.38f, 2.3f, 0.3f, 0x5b6c80, 0.12f);
}

/// The juice in the jar, with its bottom at the origin.
Art JarJuice(int mixed) {
    // The layers overlap between 1.05 and 1.1 so that no gap shows at the join. The sides follow
    // the jar's slant: at the surface the juice is 0.98 half wide, where the glass is about 1.01.
    const auto [low, high] = JuiceInks(mixed);
    return Sketch(2.6f, 4.4f)
        .Path("M-.98 2.1L-.87 1.05L.87 1.05L.98 2.1z", high)
        .Path("M-.87 1.1L-.76 .04L.76 .04L.87 1.1z", low)
        .Oval(0, 2.1f, 1.96f, 0.3f, high.Lighter(0.35f));
}

Art MachineBody() {
    return Sketch(9, 3)
        .Pen(MACHINE_DARK, 0.08f)
        .Box(0, 0, 8.8f, 2.6f, MACHINE, 0.6f)
        .Pen(Inks::NONE, 0)
        .Box(0, -1.05f, 8.2f, 0.3f, MACHINE_DARK, 0.15f)
        .Oval(-3.2f, 0.9f, 1.4f, 0.25f, {0xffffff, 0.5f});
}

Art FruitButton() {
    return Art::Circle(0xfffaf2).Outlined(MACHINE_DARK, 0.06f);
}

/// A lever with its foot at the origin.
Art Lever() {
    // The pull turns the lever about its origin, so the rod has to start at {0, 0}. The foot is
    // drawn last to cover that end.
    return Sketch(3.4f, 3.4f)
        .Line({{0, 0}, {0, 1.3f}}, 0x7d8896, 0.22f)
        .Dot(0, 1.45f, 0.7f, 0xff4d4d)
        .Dot(-0.1f, 1.55f, 0.22f, {0xffffff, 0.7f})
        .Box(0, 0, 0.7f, 0.35f, 0x5b6c80, 0.1f);
}

Art Glass() {
    return Sketch(3.6f, 3.6f)
        .Pen(GLASS_EDGE, 0.06f)
        .Path("M-.85 1.15L-.62-1.1L.62-1.1L.85 1.15z", GLASS)
        .Pen(Inks::NONE, 0)
        .Line({{-0.5f, 0.85f}, {-0.38f, -0.8f}}, {0xffffff, 0.7f}, 0.08f);
}

/// The juice in the glass with a straw, its bottom at the origin.
Art GlassJuice(int mixed) {
    // The straw is drawn first, so the juice covers its lower part and it seems to stand in the
    // drink.
    const auto [low, high] = JuiceInks(mixed);
    return Sketch(3.6f, 6)
        .Line({{0.15f, 1}, {0.55f, 2.75f}}, 0xff6fa3, 0.14f)
        .Path("M-.78 1.95L-.68 1.0L.68 1.0L.78 1.95z", high)
        .Path("M-.68 1.05L-.58 .05L.58 .05L.68 1.05z", low)
        .Oval(0, 1.95f, 1.56f, 0.24f, high.Lighter(0.35f))
        .Dot(-0.2f, 1.0f, 0.18f, {0xffffff, 0.6f})
        .Dot(0.25f, 1.4f, 0.12f, {0xffffff, 0.6f});
}

Motion Tapping(Vec2 at) {
    // Lasts 0.4 + 0.25 + 0.2 = 0.85 seconds and moves a child called "hand", so the node that
    // plays it needs DessertKit::Hand.
    const Vec2 from = at + Vec2(0.9f, -1);
    return Slide(0.4f, from, at).Then(Squash(0.25f)).Then(Hold(0.2f)).On("hand");
}

// Step 0 and 1: the machine.

void FruitButtons(const Node& body) {
    for (int i = 0; i < Fruits().Count(); ++i) {
        const Fruit& fruit = Fruits()[i];
        // The tutorial puts the buttons in their places, so they start a little aside.
        const Node button = body.Child("btn_" + fruit.name).At(-2.98f + 1.96f * float(i), 0.9f);
        // Both pictures share one centre, so the fruit needs the higher order. Buttons 1.7 wide
        // stand 1.96 apart, from x -2.98 to 2.9, which leaves 0.26 between neighbours.
        button.Child("picture").Picture(fruit.picture, 1.2f).Order(13);
        button.Picture(FruitButton(), 1.7f).Order(12).Touchable();
    }
    // LEVER is measured from the step but this node hangs under the body, so BODY is subtracted,
    // giving {3.55, 3.9}. The pull ends back at angle 0 after 1.25 seconds, ready to play again.
    body.Child("lever")
        .At(LEVER - BODY)
        .Picture(Lever())
        .Order(7)
        .Trigger()
        .Touchable()
        .StartState("New State", Hold(0.1f))
        .State("machine_lever", Turn(0.25f, 0, -35).Then(Hold(0.6f)).Then(Turn(0.4f, -35, 0)));
}

void Ingredients(const Node& step) {
    const Node ingredients = step.Child("01_ingredient").At(JAR);
    for (int i = 0; i < Fruits().Count(); ++i) {
        const Fruit& fruit = Fruits()[i];
        // Fruits rest at x -0.45 to 0.45 in steps of 0.3, odd ones 0.25 higher. The slides below
        // are offsets from this place: a drop starts 3 above it and ends at zero, and a cancel
        // goes back up while fading.
        const Vec2 rest = {-0.45f + 0.3f * float(i), -0.45f + 0.25f * float(i % 2)};
        ingredients.Child(fruit.name)
            .At(rest)
            .Picture(fruit.picture, 1.1f)
            .Order(11)
            .Hidden()
            .State("drop_" + fruit.name, Slide(0.5f, {0, 3}, {}).Eased(Ease::InQuad).Then(Squash(0.3f)))
            .State("cancel_" + fruit.name, Slide(0.6f, {}, {0, 3}) + FadeOut(0.6f));
    }
}

Node MachineStep(const Node& root) {
    const Node step = root.Child("step_machine").Hidden();
    step.Add<Juice_TutorialEvents>();
    // Child 0: the hand of the button tutorial; child 1: the lever hint.
    const Node hand = step.Child("tutorial_hand").Hidden();
    DessertKit::Hand(hand);
    const Node leverHint = step.Child("tutorial_lever").At(LEVER + Vec2(0, 1.3f)).Hidden();
    DessertKit::Hand(leverHint);
    leverHint.StartState("show", Tapping({}).Loop());
    // Switched off, like the step's own animator below, so that showing the node does not start
    // the motion until something enables it.
    leverHint.Get<Animator>()->SetEnabled(false);

    const Node machine = step.Child("juice_machine_pos");
    const Node jar = machine.Child("jar").At(JAR);
    // Standing on the jar's floor, this node can be scaled in height from 0 to 1 and the juice
    // rises from the bottom, not from the middle.
    const Node level = jar.Child("level").At(0, JAR_BOTTOM);
    for (int mixed = 1; mixed <= 6; ++mixed)
        level.Child(Format("juice_{}", mixed)).Picture(JarJuice(mixed)).Order(9).Hidden();
    jar.Picture(Jar()).Order(10);
    const Node body = machine.Child("machine_body").At(BODY);
    body.Picture(MachineBody()).Order(8);
    // Joins body and jar: it spans y -1.4 to 0.2 in the step, overlapping the body's top at -1.3
    // and the jar's floor at 0.1, and order 7 keeps it behind both.
    body.Child("neck").At(0, 2).Picture(Art::Box(2.6f, 1.6f, MACHINE_DARK, 0.3f)).Order(7);
    FruitButtons(body);
    machine.StartState("idle", Hold(0.1f));
    for (int mixed = 1; mixed <= 6; ++mixed) {
        const std::string name = Format("mix_{}", mixed);
        // The juice rises for 2.5 seconds while the jar shakes for 12 × 0.3 = 3.6, so the shaking
        // goes on for 1.1 seconds after the jar is full.
        const Motion fill = Show(Format("jar/level/juice_{}", mixed)) + Scale(2.5f, {1, 0}, {1, 1}).On("jar/level");
        machine.State(name, fill + Shake(0.3f, 0.08f).Repeat(12).On("jar")).OnTrigger(name, name);
    }
    Ingredients(step);

    // The tutorial presses each fruit button and leaves them in their places.
    Motion tutorial = Show("tutorial_hand");
    // The hand hangs under the step, so BODY is added to the buttons' own x positions. Four taps
    // take 4 × 0.85 = 3.4 seconds, the time given to BtnTutoEnd below; changing the number or
    // length of the taps means changing that time too.
    for (int i = 0; i < 4; ++i)
        tutorial = tutorial.Then(Tapping(BODY + Vec2(-2.98f + 1.96f * float(i), 0.68f)).On("tutorial_hand"));
    step.StartState("tutorial_btn", tutorial.Then(Hide("tutorial_hand")).Event(3.4f, "BtnTutoEnd"));
    step.Get<Animator>()->SetEnabled(false);
    return step;
}

Node PourCup(const Node& root) {
    const Node cup = root.Child("juice_cup_pos").At(CUP);
    const Node glass = cup.Child("glass").Hidden();
    const Node level = glass.Child("level").At(0, CUP_BOTTOM);
    for (int mixed = 1; mixed <= 6; ++mixed)
        level.Child(Format("juice_{}", mixed)).Picture(GlassJuice(mixed)).Order(22).Hidden();
    glass.Picture(Glass()).Order(21);
    // The jug reuses the jar's pictures, so its juice also stands at JAR_BOTTOM. The stream is
    // drawn at 19 and the glass juice at 22, which lets the rising juice hide the stream's lower
    // end.
    const Node jug = cup.Child("jug").At(1.9f, 2.2f).Hidden();
    const Node jugLevel = jug.Child("level").At(0, JAR_BOTTOM);
    for (int mixed = 1; mixed <= 6; ++mixed)
        jugLevel.Child(Format("juice_{}", mixed)).Picture(JarJuice(mixed)).Order(22).Hidden();
    jug.Picture(Jar()).Order(23);
    const Node stream = cup.Child("stream").At(0.55f, 0.4f).Hidden();
    for (int mixed = 1; mixed <= 6; ++mixed)
        stream.Child(Format("juice_{}", mixed))
            .Picture(Art::Box(0.22f, 2.2f, JuiceInks(mixed).second, 0.1f))
            .Order(19)
            .Hidden();

    cup.StartState("idle", Hold(0.1f));
    for (int mixed = 1; mixed <= 6; ++mixed) {
        const std::string name = Format("pour_{}", mixed), juice = Format("juice_{}", mixed);
        // Motions joined with + run together, while Then waits for the one before. The whole state
        // takes 0.6 + 0.5 + 3 + 0.5 + 0.6 + 1.8 = 7 seconds.
        const Motion arrive = Show("glass") + Pop(0.4f).On("glass") + Show("jug") + Show("jug/level/" + juice) +
                              Slide(0.6f, {3, 1}, {}).On("jug");
        const Motion tilt = Turn(0.5f, 0, 70).On("jug");
        // A hidden parent hides its children, so both the stream and its coloured child must be
        // shown. The glass starts at 0.05 of its height, and the jug stops at 0.15, keeping a
        // little juice.
        const Motion pour = Show("stream") + Show("stream/" + juice) + Show("glass/level/" + juice) +
                            Scale(3, {1, 0.05f}, {1, 1}).On("glass/level") +
                            Scale(3, {1, 1}, {1, 0.15f}).On("jug/level");
        const Motion done = Hide("stream") + Turn(0.5f, 70, 0).On("jug");
        const Motion away = Slide(0.6f, {}, {4, 2}).On("jug").Then(Hide("jug"));
        cup.State(name, arrive.Then(tilt).Then(pour).Then(done).Then(away).Then(Hold(1.8f)).Then(Hide("glass")))
            .OnTrigger(name, name);
    }
    return cup;
}

// Step 2: the decoration.

List<Topping> Decorations() {
    return {{"cherry", Art("cherries")},
            {"strawberry", Art("strawberry")},
            {"lemon", Art("lemon")},
            {"kiwi", Art("kiwi-fruit")},
            {"star", Art::Star(Inks::GOLD).Outlined(Inks::WHITE, 0.05f)},
            {"heart", Art::Heart(0xff5b7f).Outlined(Inks::WHITE, 0.05f)}};
}

Node DecoStep(const Node& root) {
    const Node step = root.Child("step_deco").Hidden();
    step.Plays(Sound(Silence(0.8f)).Then("Put something pretty on your juice!"));
    const auto controller = step.Add<Juice_ObjController>();
    // The finished juice is copied at a hundredth of its size, so its picture stands a hundred times larger.
    const Node parent = step.Child("juice_parent").At(CUP).Scaled(0.01f);
    // 0.01 × 100 brings the cup back to normal size on screen, so the two factors must stay
    // inverse.
    const Node cup = parent.Child("cup").Scaled(100);
    const Node level = cup.Child("level").At(0, CUP_BOTTOM);
    // Added in the order 1 to 6, so mixed juice N is at index N - 1.
    for (int mixed = 1; mixed <= 6; ++mixed)
        controller->listJuice.Add(level.Child(Format("juice_{}", mixed)).Picture(GlassJuice(mixed)).Order(22).Hidden());
    cup.Picture(Glass()).Order(21);
    // Starts without a picture; order 24 puts it in front of the glass at 21 and the juice at 22.
    controller->deco = cup.Child("deco").At(0.45f, 1.2f).With<SpriteRenderer>().Order(24);
    cup.Idle(Breathe());
    DessertKit::DecoShelf<Juice_DecoController>(step, controller, Decorations(), 1.3f, "finger");
    DessertKit::Customers(step, {-4.1f, -1.8f}, 3.6f);
    return step;
}

// The recipe.

RECIPE("lb_dessert_juice") {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Theme::Beach);
    const auto game = root.Add<Game>();
    // The juice has templates of the two circles alone.
    DessertKit::CakeAndJuiceInterface(root, game, Art("tropical-drink"), 2);
    game->touchPad = root.Child("touchPad").Hidden();
    const Node decoHint = root.Child("tutorial_juice_deco").Hidden();
    DessertKit::Hand(decoHint);
    game->tutorial_juice_deco = decoHint.StartState("show", Tapping({3, 0}).Loop()).Get<Animator>();
    // A braced list is evaluated left to right, so the machine step is built first and takes index
    // 0. The pouring cup stays out of the list and hangs directly under the root, with its glass,
    // jug and stream hidden until a pour state shows them.
    game->stepObjs = {MachineStep(root), DecoStep(root)};
    PourCup(root);

    auto data = pack.Asset<DessertScriptableObject>("dessert_juice");
    // The game plays its music at 0.125 of its level, more than the tune's peaks leave room for.
    const Sound FAIR_MUSIC = Sound(Tune::Fair).Softened(4).Louder(MusicMakeUp(0.125f));
    data->m_soundData = pack.Sounds({{"juice bgm", FAIR_MUSIC}}, {{"ok button", Effect::Click},
                                                                  {"next scene", Effect::Whoosh},
                                                                  {"redofruits", Effect::Pop},
                                                                  {"backward", Effect::Whoosh},
                                                                  {"fail", Effect::Oops},
                                                                  {"drop fruits", Effect::Drop},
                                                                  {"strawberry", Effect::Squish},
                                                                  {"lemon", Effect::Splash},
                                                                  {"kiwi", Effect::Squish},
                                                                  {"blueberry", Effect::Bubble},
                                                                  {"level", Effect::Clang},
                                                                  {"blender", Effect::Motor},
                                                                  {"slide down", Effect::Whoosh},
                                                                  {"pour juice", Effect::Pour},
                                                                  {"star3", Effect::Sparkle},
                                                                  {"completed", Effect::Fanfare},
                                                                  {"scroll", Effect::Tick},
                                                                  {"star", Effect::Ding},
                                                                  {"last star", Effect::Chime}});
    // The first key ends in a space that belongs to the string; tidying it would make a different
    // key.
    data->m_locSoundData = pack.Voices({{"08.juice_lets pick ", "Let's pick two fruits for the juice!"},
                                        {"08.juice_strawberry", "Strawberry!"},
                                        {"08.juice_lemon", "Lemon!"},
                                        {"08.juice_kiwi", "Kiwi!"},
                                        {"08.juice_blueberry", "Blueberries!"},
                                        {"08.juice_press the btn", "Pull the lever!"},
                                        {"08.juice_looks delicious", "That looks delicious!"},
                                        {"08.juice_adorable", "Adorable!"},
                                        {"08.juice_awesome", "Awesome!"},
                                        {"08.juice_fantastic", "Fantastic!"},
                                        {"08.juice_so colorful", "So colorful!"},
                                        {"08.juice_so cute", "So cute!"},
                                        {"08.juice_so unique", "So unique!"},
                                        {"08.juice_sparkling", "Sparkling!"},
                                        {"08.juice_pop pop juicy", "Pop pop, so juicy!"},
                                        {"08.juice_such an icy", "Such an icy juice!"},
                                        {"08.juice_wow looks yummy", "Wow, it looks yummy!"}});
}

}
}
