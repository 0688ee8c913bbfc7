/*
 * Builds the scene of a running game whose courier jumps over obstacles in a street. The recipe at
 * the end adds the controller first, then makes the runner, the street and the boards, in that
 * order, because the street's scroller needs the runner. Each step hands the nodes it makes to the
 * controller, player or scroller through their fields. The street is a row of tiles found again by
 * index, so decoration and shop can only be added once the tiles exist.
 */
#include "content/running/shared_strips.h"
#include "games/running/pizza/street.h"

namespace Quorbel::Kit {
namespace {

using namespace PizzaRunning;
using namespace Runs;

/// Far enough left in its tile that an obstacle has finished blinking before the tile is taken away.
constexpr float OBSTACLE_X = -5;

// Drawn both for the runner and on the end board, so a change here alters both.
Figure Courier() {
    return Figure(Who::Fox).Wearing(Inks::GREEN).Hat(Hats::Cap(Inks::RED)).Holding("pizza");
}

Node Runner(const Node& root) {
    const Node runner =
        root.Child("gvt").Character(Courier(), 3).At(-5.2f, TRACK_Y + 1.5f).Order(10).Trigger({0.9f, 2.8f});
    runner.Find(Limb::TAIL).At(-1.2f, -3.2f).FlipX();
    // Lifts only the child "rig", to 2 units at 0.42 s and back to 0 at 0.85 s. Act::Jump is given
    // the same 0.85 s, so change both together.
    const Motion leap = Keys(Property::Y, {{0, 0}, {0.42f, 2, Ease::OutCubic}, {0.85f, 0, Ease::InCubic}}).On("rig");
    const Motion stagger = Acting(Act::Hit, 0.9f).Then(Acting(Act::Surprise, 0.9f));
    runner.StartState("wait", Acting(Act::Wave, 4.2f))
        .State("run", Acting(Act::Run))
        .State("sprint", Acting(Act::Run).Lasting(0.26f))
        .State("jump", leap + Acting(Act::Jump, 0.85f))
        .State("bump1", stagger)
        .State("bump2", stagger + Hop(0.9f, 2.2f).On("rig"))
        .State("bump3", stagger + Spin(0.7f).On("rig"))
        .Transition("wait", "run");
    // Each of these names serves as both trigger and state, and each state leads back to "run". A
    // new one must be added to the states above as well.
    for (const char* state : {"jump", "bump1", "bump2", "bump3"})
        runner.OnTrigger(state, state).Transition(state, "run");
    // The test is strict: at a speed of exactly 25 the runner stays in "run".
    runner.Get<Animator>()->transitions.Add({"run", "sprint", {{"speed", AnimatorCondition::Test::Greater, 25}}});

    const auto player = runner.Add<PlayerObj>();
    player->anim = runner;
    player->jump1 = root.GetPack().Clip("jump1", Effect::Jump);
    player->jump2 = root.GetPack().Clip("jump2", Sound(Effect::Jump).Pitched(3));
    return runner;
}

// The trigger and ObstacleObj sit on the outer node, while "huddle" moves only the child
// "picture", so the wobble does not shift the area that is hit. That area is 1 high with its
// middle 0.5 up, so it reaches from the track at -3.4 to -2.4.
Node PlainObstacle(const Node& tile, const std::string& name, const Art& art) {
    const Node obstacle = tile.Child(name).At(OBSTACLE_X, TRACK_Y).Trigger({0.8f, 1}, {0, 0.5f});
    Standing(obstacle, "picture", art.Outlined(), 1.4f).Order(5);
    obstacle.Reacts({{"idle", Hold().Loop()}, {"huddle", (Wobble(0.9f, 25) + Hop()).On("picture")}});
    obstacle.Add<ObstacleObj>()->anim = obstacle;
    return obstacle;
}

/// A manhole, out of which a frog pops when it is trodden on.
Node Manhole(const Node& tile) {
    // The slot is moved back by `hole` and the trap forward by it, so the trap ends up at exactly
    // (-5, -3.4), where a plain obstacle stands, whatever POPPED_UP is. The frog's positions can
    // then be used unchanged inside the slot.
    const Vec2 hole{ObstacleObj::POPPED_UP.x, ObstacleObj::POPPED_UP.y - 0.8f};
    const Node slot = tile.Child("Obstacle_02").At(Vec2{OBSTACLE_X, TRACK_Y} - hole).Group(5);
    const Art rim = Sketch(3, 1).Oval(0, 0, 2.6f, 0.9f, Inks::YELLOW).Oval(0, 0, 2.2f, 0.65f, Inks::BLACK);
    const Node trap = slot.Child("hole").At(hole).Picture(rim).Trigger({0.8f, 1}, {0, 0.5f});
    trap.Add<ObstacleObj>()->animFlag = true;
    trap.Child("sign")
        .Picture(Sketch(1.4f, 2.4f).Box(0, -0.4f, 0.12f, 1.6f, Inks::WHITE).Put("warning", 0, 0.55f, 1.3f))
        .At(1.2f, 1.4f);
    slot.Child("frog").Picture(Portrait(Who::Frog, Mood::Joyful), 2.2f).At(Vec2(ObstacleObj::SUNK)).Order(1).Masked();
    // The mask is 3 high with its middle 1.4 above the hole, so its lower edge lies 1.5 - 1.4 =
    // 0.1 below the hole's middle. The masked frog shows only above that edge and seems to rise
    // out of the black oval.
    slot.Child("above")
        .At(hole + Vec2{0, 1.4f})
        .MaskShape(tile.GetPack().Sprite(Art::Box(3, 3, Inks::WHITE, 0, Finish::Flat)));
    return slot;
}

Art Pizzeria() {
    Sketch s(6, 6);
    s.Box(0, -0.7f, 5.4f, 4.6f, 0xffe3b3).Box(0, 1.6f, 5.8f, 0.4f, 0xe8894a, 0.15f);
    s.Box(-1.5f, -1.9f, 1.4f, 2.2f, Inks::GREEN, 0.15f).Dot(-1.05f, -2, 0.18f, Inks::GOLD);
    s.Box(1, -1.4f, 2.6f, 1.8f, Inks::WHITE, 0.15f).Box(1, -1.4f, 2.3f, 1.5f, 0xd9f4ff, 0.1f);
    // Painted after the window and before the awning, so the cook appears in front of the glass
    // and under the stripes.
    s.Put(HeadOf(Figure(Who::Pig).Hat(Hats::Cook())), 1, -1.65f, 1);
    // Eight stripes of 0.7 have their middles from -2.45 to 2.45 and so cover -2.8 to 2.8, a
    // little more than the wall's 5.4. Even ones are red.
    for (int i = 0; i < 8; ++i)
        s.Box(-2.45f + 0.7f * float(i), 0.15f, 0.7f, 1.1f, i % 2 ? Inks::WHITE : Inks::RED, 0.25f);
    return s.Dot(0, 1.85f, 2.2f, Inks::RED).Dot(0, 1.85f, 1.95f, Inks::WHITE).Put("pizza", 0, 1.8f, 1.5f);
}

/// Where things along the street stand: on the pavement, behind the road.
constexpr float PAVEMENT_Y = -2.1f;

// Only the proportions count here, since Standing trims the picture and scales it to the height in
// the list below.
Art StreetLamp() {
    return Sketch(1.4f, 4.4f)
        .Box(0, -2.05f, 0.9f, 0.3f, 0x5d6785, 0.12f)
        .Box(0, -0.3f, 0.22f, 3.6f, 0x6f7a99)
        .Path("M-.55 1.55H.55L.35 2.15H-.35z", 0x5d6785)
        .Dot(0, 1.45f, 0.6f, Inks::YELLOW.Lighter(0.3f))
        .Box(0, 2.2f, 0.3f, 0.12f, 0x5d6785, 0.05f);
}

Art Bench() {
    const Ink wood = Inks::WOOD.Darker(0.1f), legs = 0x6f7a99;
    return Sketch(3, 1.6f)
        .Box(-1.1f, -0.45f, 0.14f, 0.7f, legs)
        .Box(1.1f, -0.45f, 0.14f, 0.7f, legs)
        .Box(0, -0.05f, 2.9f, 0.22f, wood, 0.08f)
        .Box(0, 0.4f, 2.9f, 0.2f, wood, 0.08f)
        .Box(0, 0.7f, 2.9f, 0.2f, wood, 0.08f);
}

/// Between the obstacles the street has something to look at: lamps, benches, and neighbours who wave.
void StreetLife(const Node& street) {
    // `tile` is an index into the street's children, so it must stay within 0 to 5, and `x` is
    // measured from that tile's own origin.
    struct Thing {
        int tile;
        float x;
        Art art;
        float height;
    };
    const List<Thing> things = {
        {0, 7, StreetLamp(), 4},
        {0, 12, Art("potted-plant"), 1.3f},
        {1, -11, Art("postbox"), 1.5f},
        {1, 2, StreetLamp(), 4},
        {1, 6, Bench(), 1.3f},
        {2, -10, StreetLamp(), 4},
        {2, 1, Art("bicycle"), 1.4f},
        {2, 9, Art("sunflower"), 1.6f},
        {3, -1, Art("fountain"), 2.2f},
        {3, 7, StreetLamp(), 4},
        {4, -11, Bench(), 1.3f},
        {4, 3, StreetLamp(), 4},
        {4, 10, Art("potted-plant"), 1.3f},
        {5, -10, Art("bus-stop"), 2.4f},
        {5, 4, StreetLamp(), 4},
        {5, 11, Art("postbox"), 1.5f},
    };
    // Order 2 keeps these things behind the neighbours at 3, plain obstacles at 5 and the runner
    // at 10.
    for (const Thing& thing : things) {
        const Node place = street[thing.tile].Child("thing").At(thing.x, PAVEMENT_Y).Order(2);
        Standing(place, "picture", thing.art, thing.height);
    }
    // Characters are placed by their middle: at 2.4 high, a rise of 1.15 leaves the feet 0.05
    // below the pavement line.
    const List<std::tuple<int, float, Figure>> neighbours = {
        {1, 6, Figure(Who::Grandpa)}, {2, 12.5f, Figure(Who::Dog).Wearing(Inks::BLUE)}, {4, -7, Figure(Who::Girl)}};
    for (const auto& [tile, x, figure] : neighbours)
        street[tile]
            .Child("neighbour")
            .Character(figure, 2.4f)
            .At(x, PAVEMENT_Y + 1.15f)
            .Order(3)
            .Acts({{"wave", Act::Wave}});
    // The x works out as -8, 0 and 8 for tiles 1, 3 and 5, so the birds do not all hang at the
    // same place in their tiles.
    for (const int tile : {1, 3, 5})
        street[tile]
            .Child("bird")
            .Picture(Art("bird").FlippedX(), 0.9f)
            .At(float(4 * tile - 12), 3.6f)
            .Order(1)
            .Idle(Bob(1.3f, 0.25f) + Drift(4, 1.5f), float(tile));
}

// The scenery goes under its own node and merely follows `street`. Were its children added to
// `street`, they would shift the tile indices used here and in StreetLife.
void Street(const Node& root, const Node& runner) {
    const Node street = root.Child("Street");
    EndlessScenery(root.Child("Scenery"), Land::Town, street);
    const auto tile = [&] { return street.Child("Tile"); };
    // Each call of `tile()` appends a tile, so the order of these lines fixes the indices.
    // Obstacles in tiles 0, 2 and 4 start hidden, which leaves every second tile free at first.
    PlainObstacle(tile(), "Obstacle_01", TrafficCone()).Hidden();
    PlainObstacle(tile(), "Obstacle_01", TrafficCone());
    Manhole(tile()).Hidden();
    PlainObstacle(tile(), "Obstacle_03", "package");
    PlainObstacle(tile(), "Obstacle_04", "construction").Hidden();
    Manhole(tile());
    StreetLife(street);

    const Node store = street[0].Child("Store");
    store.Child("Pizzeria").Picture(Pizzeria()).At(-3.5f, 0.9f);
    // The hint stands at xFlag - 8, which is 3 units to the left of an obstacle in a tile offset
    // by xFlag.
    TapHint(store.Child("Hint").At(GameBGController::xFlag + OBSTACLE_X - 3, 1).Order(20));

    const auto scroller = street.Add<GameBGController>();
    scroller->playerObj = runner;
    scroller->storeObj = store;
}

/// A number beside a picture of what it counts.
Node Score(const Node& parent, const Art& sign, Vec2 place, float size, Ink ink) {
    // Offsets grow with `size`: at 88 the sign sits at -132 and the number at 52.8. The number's
    // node is returned, not the row, because callers keep it to change the text.
    const Node row = parent.Child("Score").At(place);
    row.Child("sign").Picture(sign, size * 1.1f).At(-1.5f * size, 0);
    return row.Child("number").Label("0", size, ink).At(0.6f * size, 0);
}

void Boards(const Node& root, const Ref<PizzaRunningController>& run) {
    Pack& pack = root.GetPack();
    const Node ui = root.Child("Boards").OverlayCanvas(1);
    const Node scores = ui.Child("ScoreBoard").Anchor(Align::TOP_RIGHT).At(-250, -145).Panel(420, 220);
    run->scroeBoardObj = scores;
    run->curScore = Score(scores, "pizza", {0, 42}, 88, Inks::NAVY);
    run->maxScore = Score(scores, "trophy", {0, -58}, 60, Inks::BROWN);

    // Clear of the house button that a launcher puts in the same corner.
    const Node hearts = ui.Child("Hearts").Anchor(Align::TOP_LEFT).At(360, -110);
    run->LifeObjs = hearts;
    // Both sprites have the size 125, so swapping one for the other leaves the row of hearts as it
    // is.
    run->heartOn = pack.UiSprite(Art::Heart(Inks::RED).Outlined(), 125, "heart_on");
    run->heartOff = pack.UiSprite(Art::Heart(Inks::GREY).Outlined().Faded(0.6f), 125, "heart_off");
    for (const Vec2 place : Row(PizzaRunningController::HEARTS, {-145, 0}, {145, 0}))
        hearts.Child("heart").Picture(run->heartOn).At(place);

    const Node start = ui.Child("Canvas_GO").At(260, 0).Hidden();
    // The handler is found by its name, so "DoGameGo" must match the controller's method.
    start.Child("Go").IconButton(Icon::Play, 360).OnClick(run, "DoGameGo").Idle(Pulse(0.9f, 1.1f));
    // The hand overlaps the button, so it must be untouchable or it would catch taps meant for the
    // button.
    start.Child("hand").Picture(PointingHand(), 240).At(90, -90).Untouchable().Idle(Pulse(0.9f, 0.75f));
    run->canvasGo = start;

    const Node end = ui.Child("EndBoard").Stretch().Wash({0x2c2a4a, 0.55f}).Hidden();
    const Node board = end.Child("Board").Panel(1240, 680);
    board.Child("courier").Character(Courier(), 480).At(-370, -20);
    board.Child("confetti").At(0, 250).Confetti(1.6f).Hidden();
    // "confetti" and "courier" are the names of the children made above. The confetti starts
    // hidden and is shown by the "happy" state alone.
    board.StartState("open", Pop()).State("happy", Pop() + Show("confetti") + Acting(Act::Celebrate).On("courier"));
    board.State("sad", Pop() + Acting(Act::Sad).Then(Acting(Act::Wave)).On("courier"));
    run->endingCanvas = end;
    run->endingAnim_Ending = board.OnTrigger("happy", "happy").OnTrigger("sad", "sad");
    run->curScore_GameEnd = Score(board, "pizza", {220, 110}, 160, Inks::NAVY);
    run->maxScore_GameEnd = Score(board, "trophy", {220, -130}, 120, Inks::BROWN);
}

RECIPE("lb_pizza_running") {
    const Node root = pack.Controller();
    const auto run = root.Add<PizzaRunningController>();
    root.Add<PizzaRunningFramework>()->m_Controller = run;
    const Node runner = Runner(root);
    run->playerObj = runner;
    Street(root, runner);
    Boards(root, run);

    auto data = pack.Asset<PizzaRunningData>("pizza_run_1");
    data->m_locSoundData = pack.Voices({{"lets", "Let's deliver the pizza! Tap to jump!"}});
    // The end board stays for as long as its sound lasts.
    data->m_soundData = pack.Sounds(
        {{"delivergame_bgm", Tune::Race}},
        {{"Go", Effect::Whistle},
         {"hit_highscore", Effect::PowerUp},
         {"fall_01", Effect::Croak},
         {"fall_02", Effect::Thud},
         {"fall_03", Effect::Bump},
         {"remove_heart", Effect::Oops},
         {"ending_happy", Sound(Effect::Fanfare).Then("Wow! That's your best run ever!").Then(Silence(0.6f))},
         {"ending_sad", Sound(Effect::Ding).Then("Good try! Can you run further next time?").Then(Silence(0.6f))}});
}

}
}
