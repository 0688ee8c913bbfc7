/*
 * Makes six jumping games that share one controller and one player trigger. For each Topic,
 * TopicData fills a RunningData asset: the topic's own function builds the runner, Balloonist adds
 * the onlooker, and Track lays out the bumps, the items and the finish. Whatever the figure, its
 * states come from GiveStates, so the state names are the same in each game. Several parts are
 * tied by name only: the topic's name selects extra voices and the cheering, and the balloonist's
 * events name sounds that TopicData registers.
 */
#include "content/running/shared_strips.h"
#include "games/running/track/game_run.h"

namespace Quorbel::Kit {
namespace {

using namespace Running;
using namespace Runs;

constexpr float LENGTH = 150, RUNNER_X = -3.6f;
// Also the number of items. The recipe reads COLORS and SHAPES at indices below this, so it must
// not exceed their seven entries.
constexpr int BUMPS = 7;
const List<std::string> COLORS = {"red", "orange", "yellow", "green", "blue", "purple", "pink"};
// "circle" has to stay last, because ShapeRunner takes the last picture for its opening form of
// that name.
const List<std::string> SHAPES = {"triangle", "square", "star", "heart", "diamond", "hexagon", "circle"};

// The recipe fills this by position, so the order of the fields matters. `tune` comes last because
// a topic may leave it out, as "pirrup" and "car" do; they get Tune::Race.
struct Topic {
    std::string name;
    Land land;
    // A plain function pointer: a lambda given here can't capture anything, so it has to name its
    // figure in its own body.
    void (*runner)(const Node& root);
    Who balloonist;
    // Neither list may be empty, since Track takes the index modulo their size.
    List<Art> bumps, items;
    Art prize;
    std::string opening;
    Tune tune = Tune::Race;
};

/// "Action" is a jump too: a new form takes over in mid-air.
void GiveStates(const Node& runner, const Motion& run = Acting(Act::Run)) {
    // The runner rises 2.3 in 0.55 seconds, slowing towards the top, and falls back gaining speed.
    // The values are offsets from its resting place. The 1.1 seconds of the leap and of the jump
    // pose in the next line belong together; change both or neither.
    const Motion leap = Keys(Property::Y, {{0, 0}, {0.55f, 2.3f, Ease::OutCubic}, {1.1f, 0, Ease::InCubic}});
    const Motion jump = leap + Acting(Act::Jump, 1.1f).Lasting(1.1f);
    runner.StartState("Run", run)
        .State("Intro", Acting(Act::Wave, 2).Then(Acting(Act::Cheer)))
        .States({"Jump", "Action"}, jump)
        .State("Stop", Acting(Act::Hit, 1.1f) + Drift(1.1f, -0.25f))
        .State("Ending", Acting(Act::Cheer))
        .State("Party", Acting(Act::Celebrate))
        .Transition("Ending", "Party");
    // These four play once and go back to running. "Run" has no transition, so it lasts until the
    // game picks another state; "Ending" leads to "Party", which is also left only by the game.
    for (const char* state : {"Intro", "Jump", "Action", "Stop"})
        runner.Transition(state, "Run");
}

void CastRunner(const Node& root, const Figure& figure) {
    GiveStates(root.Child("runner").Character(figure, 3).At(0, 1.5f).Scaled({-1, 1})); // The tail trails.
}

void CarRunner(const Node& root) {
    const Art body = Sketch(10, 10)
                         .Path("M-3.6 .4Q-3 3.6-.6 3.6H.6Q2.4 3.6 3.2 .4z", Inks::RED)
                         .Path("M-2.7 .7Q-2.3 2.9-.5 2.9V.7zM.1 .7V2.9Q1.8 2.9 2.3 .7z", 0xd9f4ff)
                         .Box(0, -0.9f, 10, 3.6f, Inks::RED, 1.4f)
                         .Box(0, -2.4f, 10.2f, 0.7f, 0xe3e7f0, 0.35f)
                         .Oval(4.55f, -0.4f, 0.8f, 1.1f, Inks::YELLOW);
    const Art wheel =
        Sketch(3, 3).Dot(0, 0, 2.8f, Inks::BLACK).Dot(0, 0, 1.7f, 0xe3e7f0).Line("M-.6 0H.6M0-.6V.6", Inks::GREY, 0.3f);
    const Node car = root.Child("runner").Puppet(body, 3.5f, 0.36f, {0.04f, -0.08f}).At(0, 1.35f);
    // The drive is put together in steps: the bob of the whole car, then a spin for each wheel. As
    // it replaces the default run, the car has no running pose.
    Motion drive = Bob(0.3f, 0.12f).On(Limb::FIGURE).Loop();
    for (const auto& [name, x] : {std::pair{"back wheel", -3.0f}, {"front wheel", 3.1f}}) {
        // The wheels hang on the head limb, which here is the car's body, so they move with it.
        // The path of the spin repeats the child's name and must match it.
        car.Find(Limb::HEAD).Child(name).Picture(wheel).At(x, -2.6f);
        drive = drive + Spin(0.6f).On(Limb::HEAD + "/" + name).Loop();
    }
    GiveStates(car, drive);
}

void AddForm(const Node& root, const std::string& name, const Art& body) {
    const Art leg = Sketch(4, 8).Line("M0 0V-3", Inks::NAVY, 0.6f).Oval(0.4f, -3.2f, 2.2f, 1.2f, Inks::NAVY);
    const Art arm = Sketch(8, 8).Line("M0 0L2.6-1.4", Inks::NAVY, 0.55f).Dot(2.7f, -1.45f, 1.3f, Inks::NAVY);
    // A triangle is narrower than the other shapes at this height, so its face sits 0.14 lower and
    // its arms start at 2.4 instead of 3.
    const float faceY = name == "triangle" ? -0.14f : 0;
    const Node form = root.Child("form").Child(name).Puppet(body, 2.3f, 0.45f, {0, faceY}).At(0, 1.5f);
    GiveStates(WithLimbs(form, leg, {1.1f, -2.7f}, arm, {name == "triangle" ? 2.4f : 3, -0.2f}));
}

Art ShapeArt(int index) {
    return Art::Shape(SHAPES[index], Inks::Rainbow(index));
}

void ShapeRunner(const Node& root) {
    // The runner starts as a circle and then has one form per shape, so "circle" comes twice among
    // eight children. Form i + 1 is the shape of item i on the track. ColorRunner keeps the same
    // layout, with white in front.
    AddForm(root, "circle", ShapeArt(SHAPES.Count() - 1));
    for (int i = 0; i < SHAPES.Count(); ++i)
        AddForm(root, SHAPES[i], ShapeArt(i));
}

void ColorRunner(const Node& root) {
    AddForm(root, "white", Art::Circle(Inks::WHITE).Outlined(Inks::GREY, 0.02f));
    for (const std::string& color : COLORS)
        AddForm(root, color, Art::Circle(Inks::Named(color)));
}

Node Balloonist(Pack& pack, const Topic& topic) {
    const Art balloon = Sketch(7, 10)
                            .Line("M-1.5-3.4L-2 .4M1.5-3.4L2 .4", Inks::BROWN, 0.12f)
                            .Oval(0, 2.3f, 6, 5.4f, Inks::RED.Lighter(0.2f))
                            .Oval(0, 2.3f, 4, 5.4f, Inks::CREAM)
                            .Oval(0, 2.3f, 1.6f, 5.4f, Inks::GOLD);
    const Node group = pack.Template("Others");
    // The bob and the drift are on "balloon", the parent of envelope, friend and basket, so the
    // three move as one. With orders 3, 4 and 5 the friend is in front of the envelope and behind
    // the basket's rim.
    const Node friendly = group.Child("balloon").At(-0.9f, 2.75f).Idle(Bob(3) + Drift(7)).Child("friend");
    friendly.Parent().Child("envelope").Picture(balloon, 3.6f).At(0, 0.3f).Order(3);
    friendly.Parent().Child("basket").Picture(Art::Box(1.3f, 0.65f, Inks::WOOD)).At(0, -1.25f).Order(5);

    // These topics leave the cheering to their spectators.
    const bool cheers = topic.name == "shape" || topic.name == "car" || topic.name == "xmas";
    // For "shape", "car" and "xmas" the ending pose also sets off the "ending" sound; for the
    // other topics it is silent.
    const Motion ending = cheers ? Acting(Act::Cheer).Event(0, "PlayAudioClipName", "ending") : Acting(Act::Cheer);
    friendly.Character(topic.balloonist, 1.4f).At(0, -0.65f).Order(4).With<ActionInAnimation>();
    friendly.Reacts({{"Idle", Act::Wave},
                     {"Intro", Acting(Act::Cheer).Event(0, "PlayAudioClipName", "intro")},
                     {"Action", Act::Surprise},
                     {"Ending", ending}});
    return group;
}

void Track(Pack& pack, RunningData& data, const Topic& topic) {
    // This adds the strips behind the ground and only hands back the ground's own band, which is
    // then repeated on the playable strip.
    const Band ground = AddScenery(pack, data, topic.land, LENGTH);
    const Node track = AddStrip(pack, data, "Rect_Playable", LENGTH);
    Repeated(track, ground, LENGTH);
    for (int i = 0; i < BUMPS; ++i) {
        // The bumps stand at 26, 43, 60 and so on up to 128, which leaves the last 22 of the 150
        // units free for the finish.
        const Node pair = OnStrip(track, "Pair", 26 + 17 * float(i));
        // The bump is the wider, so a runner on the ground meets it first.
        Standing(pair, "Humble", topic.bumps[i % topic.bumps.Count()].Outlined(), 1.25f).Trigger({110, 110});
        // Shorter lists start again: with four items, bump 4 gets the first one once more. For
        // "shape" and "color" there are seven items, one per bump.
        const Art item = Art::Glow(Inks::WHITE).With(topic.items[i % topic.items.Count()].Outlined(), {}, 0.68f);
        pair.Child("Item").Picture(item, 230).At(0, 400).Trigger({40, 100}).Tag(GameRun::IDLE_TAG);
        // Only the first two bumps show when to tap.
        if (i < 2)
            TapHint(pair.Child("Hint").At(-330, 560));
    }

    // Negative places count from the right end of the 150 units: the arch is at 145.8, the ending
    // position at 145.1 and the prize beyond both at 147.7.
    Standing(OnStrip(track, "Finish", -4.2f, -2.5f), "Arch", FinishArch(), 5.6f);
    OnStrip(track, "Ending_Position", -4.9f);
    const Node goal = OnStrip(track, "EndingGoalAni", -2.3f);
    Standing(goal, "prize", topic.prize.Outlined(), 2);
    goal.Child("confetti").At(-200, 400).Confetti(1.6f).Hidden();
    // The prize breathes until the ending, then hops six times, 3.6 seconds in all, while the
    // confetti that was hidden so far appears.
    goal.StartState("Idle", Breathe(1, 0.06f).On("prize").Loop())
        .State("Ending", Hop(0.6f).Repeat(6).On("prize") + Show("confetti"));
    track.Untouchable();
}

void TopicData(Pack& pack, const Topic& topic) {
    auto data = pack.Asset<RunningData>("running_" + topic.name + "_1");
    data->m_runningName = topic.name;
    const Node runner = pack.Template("Runner").Order(10);
    // The topic's function adds its figure or its forms below this template, so it has to run
    // before the template is of any use to the game.
    topic.runner(runner);
    data->m_player = runner;
    data->m_otherCharactorGroup = Balloonist(pack, topic);
    Track(pack, *data, topic);

    // Both lists are filled in the order of COLORS, so one index gives a colour and the burst that
    // goes with it.
    for (const std::string& color : COLORS) {
        const Ink ink = Inks::Named(color);
        data->m_lstTransColor.Add(ink);
        data->m_lstParticles.Add(pack.Template(color).Burst({Art::Star(ink), Art::Circle(ink)}, 1.2f, 16).Order(20));
    }

    SoundList voices = {{"opening", topic.opening}};
    if (topic.name == "color" || topic.name == "shape") {
        for (const std::string& form : topic.name == "color" ? COLORS : SHAPES)
            voices.push_back({form, Say((topic.name == "color" ? "Now I'm " : "I'm a ") + form + "!", Voice::Child)});
    }
    data->m_locSoundData = pack.Voices(voices);
    // The names "intro" and "ending" are also used by the events in Balloonist and have to agree
    // with them.
    data->m_soundData =
        pack.Sounds({{"bgm_run", topic.tune}}, {{"intro", Effect::Whistle},
                                                {"fall", Effect::Bump},
                                                {"item", Effect::Chime},
                                                {"ending", Sound(Effect::Fanfare).With(Effect::Cheer, 0.3f)},
                                                {"boing1", Effect::Jump},
                                                {"boing2", Sound(Effect::Jump).Pitched(3)}});
}

RECIPE("lb_running") {
    const Node root = pack.Controller().With<ActionInAnimationPool>();
    const auto game = root.Add<GameRun>();
    game->movePosition = 30;
    SetUpStripStage(root, *game);
    // Tall enough for the items: whoever gets past a bump is rewarded, however early the jump.
    const Node player = root.Child("WorldObjects").Child("Player").At(RUNNER_X, TRACK_Y);
    // The box is raised by half its height, so it stands on the track and reaches from 0 to 5,
    // 0.55 to either side of the runner.
    game->PlayerEvent = player.Trigger({1.1f, 5}, {0, 2.5f}).Add<Physics2DEventSender>();

    List<Art> shapes, paints;
    // Item i takes its shape or its colour from entry i of the lists, the order in which
    // ShapeRunner and ColorRunner add their forms.
    for (int i = 0; i < BUMPS; ++i) {
        shapes.Add(ShapeArt(i));
        paints.Add(Art::Shape("drop", Inks::Named(COLORS[i])));
    }
    const Art rock = Scenery::Rock(0x9a9cb4).Stretched(1.3f, 1);
    TopicData(pack, {"dino",
                     Land::Jungle,
                     [](const Node& at) { CastRunner(at, Who::Dino); },
                     Who::Monkey,
                     {rock, "wood"},
                     {"watermelon", "banana", "pineapple", "grapes"},
                     "hatching-chick",
                     "Run, little dinosaur! Tap to jump over the rocks!",
                     Tune::Jungle});
    TopicData(pack, {"pirrup",
                     Land::Meadow,
                     [](const Node& at) { CastRunner(at, Who::Rabbit); },
                     Who::Fox,
                     {"wood", rock, "mushroom"},
                     {"carrot", "strawberry", "red-apple"},
                     "birthday-cake",
                     "Let's run to the party! Tap to jump!"});
    TopicData(pack, {"xmas",
                     Land::Snow,
                     [](const Node& at) { CastRunner(at, Figure(Who::Penguin).Hat(Hats::Party(Inks::RED))); },
                     Who::Bear,
                     {"snowman-without-snow", "ice"},
                     {"wrapped-gift", "bell", "candy", "glowing-star"},
                     "wrapped-gift",
                     "Merry Christmas! Tap to jump, and catch the presents!",
                     Tune::March});
    TopicData(pack, {"car",
                     Land::Town,
                     CarRunner,
                     Who::Dog,
                     {TrafficCone(), "construction"},
                     {"fuel-pump", "coin", "glowing-star"},
                     "trophy",
                     "Let's go for a drive! Tap to jump over the cones!"});
    TopicData(pack, {"shape",
                     Land::Beach,
                     ShapeRunner,
                     Who::Cat,
                     {"crab", rock},
                     shapes,
                     "trophy",
                     "Tap to jump! Which shape comes next?",
                     Tune::Fair});
    TopicData(pack, {"color",
                     Land::Candy,
                     ColorRunner,
                     Who::Panda,
                     {"cupcake", "doughnut"},
                     paints,
                     "artist-palette",
                     "Tap to jump, and catch all the colors!",
                     Tune::Party});
}

}
}
