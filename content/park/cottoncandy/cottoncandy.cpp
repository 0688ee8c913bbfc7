/*
 * Builds a cotton-candy stall played as four screens in a row: a customer orders, the child picks
 * shape and colour, spins the candy on a stick, and hands it over. The recipe fills the game data,
 * then queues the screens in that order; the first alone starts visible, and a pink cloud covers
 * each change. Candies are shown either as baked sprites put into blank renderers or as white
 * layers that the game tints, and both use the same colours. Shapes and Colors set the order of
 * sprites, buttons and voices, so indices agree throughout.
 */
#include "content/park/cottoncandy/candy_art.h"
#include "content/park/shared.h"
#include "games/park/cottoncandy/cotton_candy_game.h"

namespace Quorbel::Kit {
namespace {

using namespace CottonCandy;
using namespace Stall;
using Names = CottonCandyGameSoundNames;
using Anims = CottonCandyGameAnimNames;

/// The camera looks this far above the origin, so that the box in which the stick moves fills the view.
constexpr float VIEW_Y = 2;
// Candy pictures are made at this size, and smaller ones are scaled down from it.
constexpr float CANDY_SIZE = 3, BUTTON_SIZE = 1.9f;
// The order matters: HandOverScreen builds a different path to the hand for each index, and the
// third customer holds two candies.
const List<Who> CUSTOMERS = {Who::Bear, Who::Girl, Who::Monkey};

List<std::string> Shapes() {
    // Taken from the same constant that names the voices, so pictures and spoken words keep one
    // order.
    return Park::PartsOf(Names::SHAPE_LOC_SOUND);
}

List<Ink> Colors() {
    List<Ink> inks;
    // Each name has to be one that Inks::Named knows, since the ink is looked up by it.
    for (const std::string& name : Park::PartsOf(Names::COLOR_LOC_SOUND))
        inks.Add(Inks::Named(name));
    return inks;
}

/// The game puts the sprite in.
Node Blank(const Node& node, int order) {
    return node.With<SpriteRenderer>().Order(order);
}

// The glow is layered at 11, just behind the candy at 12. Both stay empty until a sprite is put
// in.
Node CandyHolder(const Node& holder) {
    Blank(holder.Child("candy"), 12);
    Blank(holder.Child("glow"), 11);
    return holder;
}

/// Hidden, in the two layers that the game tints.
Node Tintable(const Node& parent, const std::string& shape, float size, const std::string& name) {
    // The scale turns the common size into the wanted one: 2.3 / 3 gives about 0.77. The rim is
    // made first and the fluff second, so they are children 0 and 1.
    const Node candy = parent.Child(name).Scaled(size / CANDY_SIZE).Hidden();
    candy.Child("shadow").Picture(Rim(shape), CANDY_SIZE).Tint(0xd9d9e6).Order(12);
    candy.Child("candy").Picture(Fluff(shape), CANDY_SIZE).Order(13);
    return candy;
}

// Stacks the shapes on one spot, each hidden, so that showing one of them picks the picture.
void EveryShape(const Node& parent, Vec2 at, float size) {
    for (const std::string& shape : Shapes())
        Tintable(parent, shape, size, shape).At(at);
}

/// The reminder of the order. Returns its cone.
Node Reminder(const Node& screen) {
    const Node bubble =
        screen.Child("order").At(-4.8f, 1.9f).Picture(Art::Bubble(3, 3.4f, -0.7f)).Order(5).Idle(Bob(3, 0.08f));
    EveryShape(bubble, {0, 0.35f}, 2.3f);
    return bubble.Child("cone").At(0, -0.7f).Picture(Cone(), 1.7f).Order(10);
}

void Counter(const Node& screen) {
    // Drawn 1 wide and stretched to 27, which works because it has nothing but level bands.
    const Art wood = Sketch(1, 3.2f)
                         .Box(0, 0, 1, 3.2f, 0xffd9e2)
                         .Box(0, 1.45f, 1, 0.3f, Inks::WHITE)
                         .Box(0, 1.26f, 1, 0.08f, 0xf0aebe);
    screen.Child("counter").At(0, -3.45f).Picture(wood).Scaled({27, 1}).Order(1);
}

Node OrderScreen(const Node& stage) {
    const Node screen = stage.Child("order screen");
    screen.Child("cart").At(4.4f, -2.3f).Picture(Cart()).Order(1);
    // The bubble starts hidden and pops in when shown. Its candy holder is blank, since the order
    // is not known while the scene is built.
    const Node bubble = screen.Child("order").At(0.4f, 1.5f).Picture(Art::Bubble(4, 4.4f, -1.3f)).Order(5).Hidden();
    CandyHolder(bubble.Child("candy").At(0, 0.45f));
    bubble.Child("cone").At(0, -0.9f).Picture(Cone(), 2.2f).Order(10);
    bubble.StartState("appear", Pop().Delay(0.3f));
    // The customers share one spot and one name, and each starts hidden. They are told apart by
    // their order, which is that of CUSTOMERS.
    for (const Who who : CUSTOMERS) {
        screen.Child("customer")
            .At(-3.6f, -1.7f)
            .Character(who, 5.4f)
            .Order(3)
            .Hidden()
            .StartState("order", Acting(Act::Talk, 3).Then(Acting(Act::Wave)));
    }
    return screen;
}

// Stacks the looks for both choices on one button, so the same row serves for shape and then
// colour. At first the plain shape alone is visible. The chosen shape is a separate halo behind
// it, at 20 against 21, while the chosen colour is a whole picture with the halo included.
void ChoiceButton(const Node& button, const std::string& shape, Ink ink) {
    const Node looks = button.Child("looks");
    const Art halo = Art::Circle(Inks::ORANGE, Finish::Flat).Sized(1.18f);
    const Art sugar = RoundButton(Art::Circle(ink), Inks::WHITE).With(Art::Circle(ink), {}, 0.84f);
    looks.Child("chosen shape").Picture(halo, BUTTON_SIZE * 1.18f).Order(20).Hidden();
    looks.Child("shape")
        .Picture(RoundButton(Art::Shape(shape, Inks::WHITE, Finish::Flat), 0x5b5fb0), BUTTON_SIZE)
        .Order(21);
    looks.Child("chosen color").Picture(sugar.Over(halo), BUTTON_SIZE).Order(21).Hidden();
    looks.Child("color").Picture(sugar, BUTTON_SIZE).Order(21).Hidden();
    // The states are on this child, not on the button, so squashing and pulsing leave the button's
    // touch box at its full size.
    looks.StartState("appear", Pop())
        .State(Anims::STEP_TWO_BUTTON, Squash())
        .State(Anims::STEP_TWO_BUTTON_INDUCE, Pulse(0.7f));
}

Node MachineScreen(const Node& stage, const Ref<CottonCandyGame>& game) {
    const Node screen = stage.Child("machine screen").Hidden();
    // Reminder returns its cone, so this hides the cone alone and the bubble stays. The spin
    // screen keeps the cone.
    Reminder(screen).Hidden();
    const Node machine = screen.Child("machine").At(0, 0.8f).Picture(Chooser()).Order(4);
    EveryShape(machine, {0, 0.3f}, 2.8f);
    machine.Child("question").At(0, 0.3f).Picture(IconArt(Icon::Question, Inks::WHITE.Faded(0.5f)), 1.1f).Order(5);
    machine.State(Anims::STEP_TWO_SCREEN, Squash(0.4f, 0.07f));

    const Node ok = screen.Child("ok").At(4.7f, 0);
    const Node face = ok.Child("face").Picture(RoundButton(Icon::Check, Inks::GREY), 2).Order(20);
    // Slightly larger than the grey button, 2.3 against 2, and one layer above, so showing it
    // covers the grey one completely.
    face.Child("ready").Picture(RoundButton(Icon::Check, Inks::GREEN), 2.3f).Order(21).Hidden().Idle(Pulse(0.9f));
    // Touchable supplies the receiver that is fetched here, so it has to come first. The handler
    // is bound by name, and that text must match the game's method.
    ok.Trigger({2.4f, 2.4f}).Touchable().Get<TouchReciever>()->onTouchBegin.Bind(game, "StepTwoOkButton");

    const Node row = screen.Child("buttons").At(0, -3.6f).Hidden();
    for (int i = 0; i < CottonCandyGame::CHOICE_COUNT; ++i) {
        // Centres five buttons on the row: index 0 lies at -4.8, index 2 at 0 and index 4 at 4.8.
        const Node button = row.Child("button").At(2.4f * float(i - 2), 0).Trigger({2.2f, 2.2f}).Touchable();
        button.Get<TouchReciever>()->onTouchBegin.Bind(game, "StepTwoSelectButton", button.Object());
        // Button i offers shape i and colour i, so both lists need at least CHOICE_COUNT entries.
        ChoiceButton(button, Shapes()[i], Colors()[i]);
    }
    Fair::Opening(row, "Pick the same one, then press the check mark!", 0.3f);

    for (const char* name : {"sugar", "shapes"}) {
        const auto pour = screen.Child(name).At(0, 3.5f).Spray(90, Inks::WHITE).Hidden().Get<ParticleEmitter>();
        pour->direction = {20, 160};
        pour->startSpeed = {2, 4};
        pour->startLifetime = {0.7f, 1};
        pour->rate = 40;
    }
    // Replaces part of the common settings from the loop: fewer pieces, 8 instead of 40, but
    // larger ones. It has to follow the loop, which creates the node and sets the rate.
    const auto shapes = screen.Find("shapes").Get<ParticleEmitter>();
    shapes->rate = 8;
    shapes->startSize = {0.35f, 0.55f};
    Counter(screen);
    return screen;
}

// Builds the stick with the stages of its candy, the hint hand and the drag handling. The progress
// bar is passed in because it lives on the canvas, not under the stick.
void Stick(const Node& screen, const Ref<Slider>& bar) {
    const Node stick = screen.Child("stick").At(5, 0.4f);
    const Node candy = stick.Child("candy").At(0, 0.9f);
    // The growing candy is round whatever the order was; the ordered shape appears only in the
    // blank "finished" holder. The halo at 11 lies behind the two tinted layers at 12 and 13.
    for (const auto& [name, size] : {std::pair{"small", 1.3f}, {"large", 2.1f}})
        Tintable(candy, "circle", size, name).Child("glow").Picture(Halo("circle"), CANDY_SIZE).Order(11);
    CandyHolder(candy.Child("finished").At(0, 0.3f).Hidden());
    const Node hand = candy.Child("hand").At(0, -1).Picture(PointingHand(), 1.6f).Order(25).Hidden();
    const Motion showing = FadeIn().Then(SlideTo(1.2f, {-5, 0.6f})).Then(Hold(0.8f)).Then(FadeOut());
    hand.StartState("show", showing.Loop());
    // Waits 1.5 before showing the hand, which then repeats its own motion towards the bowl,
    // fading in, sliding left and fading out.
    candy.StartState("bare", Hold(1.5f).Then(Show("hand")).Then(Hold(0.1f)));
    int growth = 0;
    // The number is raised before use, so the states end in 1 for small, 2 for large and 3 for
    // finished.
    for (const char* name : {"small", "large", "finished"})
        candy.State(Format("{}{}", Anims::COTTON_SCALE, ++growth),
                    Show(name) + Squash().On(name) + Sway(0.5f, 6).Loop());

    stick.Child("done").At(0, 1).Glitter({3.5f, 3.5f}).Hidden();
    stick.Child("cone").At(0, -0.45f).Picture(Cone(), 3.2f).Order(10);
    // The receiver is switched off at the start, so the stick cannot be dragged until it is made
    // active.
    stick.Trigger({1.8f, 3.6f}, {0, -0.3f}).Draggable<CottonCandyTouchSystem>().Get<TouchReciever>()->isActive = false;
    stick.Get<CottonCandyTouchSystem>()->slider = bar;
    stick.Get<CottonCandyTouchSystem>()->progressTime = 5;
}

Node SpinScreen(const Node& stage) {
    const Node screen = stage.Child("spin screen").Hidden();
    Reminder(screen);
    // The touch area belongs to this node, not to the machine's picture. It is centred 0.4 higher,
    // so on the screen it spans from -1.9 to 1.7.
    const Node bowl = screen.Child("bowl").At(0, -0.5f).Trigger({5, 3.6f}, {0, 0.4f});
    const auto wisps = bowl.Child("wisps").Smoke().Get<ParticleEmitter>();
    wisps->area = {4, 0.3f};
    wisps->rate = 14;
    wisps->sortingLayer = "Default";
    // Puts the wisps in front of the machine at 4 but behind the cone at 10 and the candy above
    // it.
    wisps->sortingOrder = 6;
    const Node ui = screen.Child("canvas").CameraCanvas(8).ByHeight();
    Stick(screen, ui.Child("bar").FillBar(640, 70, Inks::PINK).At(0, 350));
    const Node machine = screen.Child("machine").At(0, -2.1f).Picture(Tub()).Order(4);
    EveryShape(machine, {0, -0.95f}, 1.55f);
    machine.StartState(Anims::STEP_FOUR_SCREEN, Breathe(0.4f, 0.01f).Loop());
    Counter(screen);
    Fair::Opening(screen, "Hold the stick over the bowl to spin the candy!", 1);
    return screen;
}

/// The node at a path of child indices, with empty joints made on the way as needed.
Node Joint(Node node, std::initializer_list<int> path) {
    // Children that a node already has are counted, and missing ones are added at the end. On a
    // node without children, {1, 2} makes two joints, enters the second, makes three there and
    // returns the last.
    for (const int index : path) {
        while (node->ChildCount() <= index)
            node.Child("joint");
        node = node[index];
    }
    return node;
}

/// Puts `candy` on a cone in the customer's hand on that side.
Node InHand(const Node& customer, const Node& candy, float side) {
    // The sign of `side` mirrors the cone: 1 puts it at 2.2 turned by -35, and -1 at -2.2 turned
    // by 35. The candy, not the cone, is returned, so that the caller can add its renderers.
    customer.Child("cone").At(side * 2.2f, -0.8f).Turned(side * -35).Picture(Cone(), 2.8f).Order(10);
    return candy.At(side * 3.3f, 0.75f).Scaled(0.9f);
}

// Returns the customer, although the hidden parent around it is what has to be shown. The "happy"
// state shows a node named "hearts", which HandOverScreen adds later under that name.
Node Customer(const Node& screen, Who who) {
    const Node scene = screen.Child("hand-over").Hidden();
    const Node customer = scene.Child("customer").At(0, -1.2f).Character(who, 6.4f).Order(3);
    scene.Child("cart").At(-7.6f, -2.3f).Picture(Cart()).Order(1);
    customer.StartState("idle", Sway(2, 2).On(Limb::HEAD).Loop())
        .State("happy",
               Show("hearts") + Looking(Mood::Joyful) + (Hop(0.7f, 0.5f) + Sway(0.7f, 7).On(Limb::HEAD)).Loop())
        .State("sad", Looking(Mood::Sad) + Sway(2, 6).On(Limb::HEAD).Loop());
    // Testing "judgment" as well as "correct" keeps a customer idle until the verdict is in. With
    // "correct" alone, a value of 0 would already mean sad.
    for (const bool correct : {true, false}) {
        using Test = AnimatorCondition::Test;
        customer.Get<Animator>()->transitions.Add(
            {"idle",
             correct ? "happy" : "sad",
             {{"judgment", Test::Equal, 1}, {"correct", Test::Equal, float(correct)}},
             1});
    }
    return customer;
}

Node HandOverScreen(const Node& stage) {
    const Node screen = stage.Child("hand-over screen").Hidden();
    const Node first = Customer(screen, CUSTOMERS[0]), second = Customer(screen, CUSTOMERS[1]),
               third = Customer(screen, CUSTOMERS[2]);
    CandyHolder(InHand(first, Joint(first, {1, 2}), 1));
    CandyHolder(InHand(second, Joint(second, {3, 0, 4}), 1));
    // Both joints are found before InHand adds a cone to the customer. A cone added earlier would
    // become a child too and could take an index that the second path counts on.
    const Node right = Joint(third, {2, 1, 0, 0, 1, 0, 0, 0}), left = Joint(third, {1, 1, 0, 0, 0, 1, 0, 0, 0});
    // Here the candy's renderer sits on the joint itself with the glow below it, unlike
    // CandyHolder, which makes both of them children.
    for (const Node& candy : {InHand(third, right, 1), InHand(third, left, -1)})
        Blank(Blank(candy, 12).Child("glow"), 11);
    for (const Node& customer : {first, second, third}) {
        const auto hearts = customer.Child("hearts").At(0, 3).Hearts(1.5f).Hidden().Get<ParticleEmitter>();
        hearts->loop = true;
        hearts->duration = 1;
    }
    return screen;
}

/// A pink cloud rises over everything, and covers it when the screens change at a second and a half.
Node SceneChange(const Node& stage) {
    // The puffs and the block share this colour, so that they merge into one cloud.
    constexpr Ink FLOSS = 0xffc4e1;
    const Node change = stage.Child("scene change").Group(100, "FX").Hidden();
    const Node cloud = change.Child("cloud");
    const auto puff = stage.GetPack().Sprite(Rim("circle", FLOSS), 4.6f);
    // Two rows of puffs soften the upper and lower edges of the block, which is 12 high and so
    // ends at -6 and 6. Nine puffs from -12 to 12 stand 3 apart and are 4.6 wide, so they overlap
    // without gaps.
    for (const float y : {-6.0f, 6.0f}) {
        for (const Vec2 at : Row(9, {-12, y}, {12, y}))
            cloud.Child("puff").At(at).Picture(puff);
    }
    cloud.Child("middle").Picture(Art::Box(1, 1, FLOSS, 0, Finish::Flat)).Scaled({28, 12});
    cloud.Child("sweet").Picture("lollipop", 3);
    // The cloud waits below until 0.5, fills the view from 1.4 to 1.6 and has passed by 2.5. The
    // hold around 1.5 hides the swap, so the keys must move if that moment does. Hiding comes
    // last, once the cloud is out at the top.
    return change.StartState(
        "rise", Keys(Property::Y, {{0, -14}, {0.5f, -14}, {1.4f, 0}, {1.6f, 0}, {2.5f, 14}}).On("cloud").Then(Hide()));
}

void AddData(Pack& pack) {
    // The shape words come first and the colour words are appended to the same list.
    SoundList voices = Fair::Words(Shapes());
    for (const auto& voice : Fair::Words(Park::PartsOf(Names::COLOR_LOC_SOUND)))
        voices.push_back(voice);
    const auto data = Fair::GameData<CottonCandyGameData>(
        pack, "cottoncandy", 12, Tune::Kitchen,
        {{"welcome", Say("Hello! I would like this cotton candy, please!", Voice::Child)},
         {"scene change", Effect::Magic},
         {"button2", Effect::Click},
         {"dont click", Effect::Oops},
         {"ok btn", Effect::Ding},
         {"shapes", Sound(Effect::Pop).Louder(-5)},
         {"sugar", Sound(Effect::Maraca).Louder(-5)},
         {"bigger", Effect::Rise},
         {"choose bar", Effect::Pick},
         {"holong", Sound(Effect::Bubble).Louder(-8)},
         {"whip", Sound(Effect::Whoosh).Louder(-8)},
         {"progress bar", Effect::Chime},
         {"happy ending",
          Sound(Effect::Fanfare).Louder(-4).With(Say("Just what I wanted! Thank you!", Voice::Child), 0.9f)},
         {"sad ending1", Sound(Effect::Oops).With(Say("Oh! That is a different one.", Voice::Child), 0.7f)},
         {"sad ending2", Sound(Effect::Oops).With(Say("Oh! I asked for another one.", Voice::Child), 0.7f)}},
        voices);

    for (const std::string& shape : Shapes()) {
        // One row for each shape and one column for each colour. The row is kept by reference, so
        // the sprites go straight into the data.
        auto& row = data->candySpritesColumn.Add({}).RowArray;
        for (const Ink ink : Colors())
            row.Add(pack.Sprite(Candy(shape, ink), CANDY_SIZE, Format("{}_{}", shape, row.Count())));
        data->candyGlowSprites.Add(pack.Sprite(Halo(shape), CANDY_SIZE, shape + "_glow"));
        data->candyMaterials.Add(Material::Create(pack.Texture(Art::Shape(shape, Inks::WHITE, Finish::Flat), 64, 64)));
    }
    // Stronger than the class's own colours, so that a child would name each as the voice does.
    const auto listOf = [](auto shade) {
        std::string list;
        for (const Ink ink : Colors())
            list += Fair::Html(shade(ink)) + "_";
        return list + Fair::Html(Inks::WHITE);
    };
    // The same shades as in Candy, Pale for the fluff and the plain ink for the rim, so a tinted
    // candy matches the baked sprite of its colour.
    data->_cottonCandyColorStr = listOf(Pale);
    data->_cottonCandyShadowColorStr = data->_cottonCandyParticleColorStr = listOf([](Ink ink) { return ink; });
    data->_cottonCandyGlowAndSmokeColorStr = listOf([](Ink ink) { return ink.Lighter(0.45f); });
}

RECIPE("lb_shapes_colors_cottoncandy") {
    AddData(pack);
    const Node root = pack.Controller().Touches();
    const auto game = root.Add<CottonCandyGame>();
    // The camera is a child of the raised stage, so the screens can be laid out around the middle
    // of the view.
    const Node stage = root.Child("stage").At(0, VIEW_Y);
    stage.Child("camera").MainCamera();
    stage.Backdrop(Fair::Grounds(0x8fd8f7, 0xfff0f4));
    Fair::Awning(stage, 0xff8fa8, 2);
    // The queue is the order of play. A braced list is evaluated from left to right, so the
    // screens also become children of the stage in this order.
    game->_stepObjQueue.queue = {OrderScreen(stage), MachineScreen(stage, game), SpinScreen(stage),
                                 HandOverScreen(stage)};
    game->sceneChangeObject = SceneChange(stage);
}

}
}
