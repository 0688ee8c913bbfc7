/*
 * Builds the scenes of a game in which six half-hidden things are dragged onto their shadows, one
 * scene for each recipe. A recipe only fills in a Place, and Game turns it into a scene template
 * and a data asset. The index of a hider links its spot, its draggable piece and its outline on
 * the board, so Piece and Board must count alike. The figure of a piece is animated apart from the
 * piece itself, and a larger copy stands in for it in front of the scene.
 */
#include "content/puzzle/shared_canvas.h"
#include "games/puzzle/hide_and_seek/hide_n_seek.h"

namespace Quorbel::Kit {
namespace {

using namespace HideNSeek;
using namespace Inks;
using Names = HideNSeekPuzzleSoundNames;

constexpr float PIECE = 2, OUTLINE = 2.5f;
/// The board stays right of the top-left corner even on a 4:3 screen, where a launcher keeps a button of its own.
constexpr Vec2 BOARD_AT{-3.6f, 2.7f}, COVER{2.7f, 1.35f};
/// One up high, two further back and three in front.
constexpr Vec2 SPOTS[] = {{2.6f, 3.1f}, {-0.7f, -0.5f}, {4.9f, -0.5f}, {-2.4f, -3.1f}, {1.2f, -3.2f}, {4.4f, -3.3f}};

// The spots take two orders each, the picture's and its cover's: the first has 10 and 11, the last
// 20 and 21. That stays below SEEKER, and later spots are drawn over earlier ones.
enum Depths { BOARD = 1, SPOT = 10, SEEKER = 30, HELD = 50, EFFECTS = 60 };

struct Hider {
    Art picture;
    std::string spoken;
    Art cover; ///< What it peeps out from.
};

// The recipes fill this by position, so the order of the fields matters to each of them.
struct Place {
    std::string topic;
    Theme theme;
    Tune tune;
    Figure seeker;
    Ink frame;
    Art confetti;
    std::string opening;
    List<Hider> hiders; ///< In the order of SPOTS. Their outlines must be easy to tell apart.
};

// Forces a picture of any proportions into COVER, so that one offset below the hider suits all
// these covers.
Art Wide(const Art& art) {
    return art.Trimmed().Stretched(COVER.x, COVER.y);
}

// Both pictures stand on y = -0.68, the lower edge of the 1.35 high sketch.
Art Pair(const Art& left, const Art& right) {
    return Sketch(COVER.x, COVER.y).Stand(left, -0.6f, -0.68f, 1.4f).Stand(right, 0.6f, -0.68f, 1.25f);
}

Art Crate(Ink ink) {
    Sketch crate(COVER.x, COVER.y);
    crate.Pen(ink.Darker(), 0.05f);
    // The planks are 0.42 high and 0.42 apart, so they meet without a gap.
    for (const float y : {-0.44f, -0.02f, 0.4f})
        crate.Box(0, y, 2.5f, 0.42f, ink, 0.08f);
    for (const float x : {-1.1f, 1.1f})
        crate.Box(x, -0.02f, 0.3f, 1.3f, ink.Lighter(), 0.08f);
    return crate;
}

Art ToyBox(Ink ink) {
    return Art::Box(2.5f, 1.25f, ink, 0.15f)
        .With(Art::Star(YELLOW), {0, -0.08f}, 0.8f)
        .With(Art::Circle(WHITE), {-0.8f, -0.08f}, 0.35f)
        .With(Art::Circle(WHITE), {0.8f, -0.08f}, 0.35f)
        .With(Art::Box(2.7f, 0.25f, ink.Lighter(), 0.1f), {0, 0.55f});
}

// Meant for the first spot, which is up high at y = 3.1 with no ground beneath it. Recipes without
// a shelf put a cloud or bubbles there.
Art OnShelf(const Art& art) {
    return art.Over(Sketch(3.6f, 1.2f)
                        .Line("M-1.2 0V-0.5L-0.8 0M1.2 0V-0.5L0.8 0", BROWN, 0.1f)
                        .Pen(WOOD.Darker(), 0.04f)
                        .Box(0, 0, 3.5f, 0.22f, WOOD, 0.08f),
                    {0, -0.75f});
}

void Piece(const Node& scene, const Hider& hider, int index) {
    Pack& pack = scene.GetPack();
    const int order = SPOT + 2 * index;
    // The board as seen from the piece, for motions inside it. For the first spot that is (-3.6 -
    // 2.6, 2.7 - 3.1) = (-6.2, -0.4).
    const Vec2 home = SPOTS[index], toBoard = BOARD_AT - home;
    const Node piece = scene.Child(Format("Piece {}", index)).At(home).Trigger({PIECE + 0.2f, PIECE + 0.2f});
    piece.Draggable<HideNSeekPuzzle>().Get<HideNSeekPuzzle>()->boardIdx = index;
    // The cover belongs to the scene and not to the piece, so it stays where it is when the piece
    // is dragged away. Its top edge is at -1.15 + 0.675 = -0.475 from the hider's centre, which
    // hides about the lowest quarter of a picture 2 high.
    scene.Child("Cover").Picture(hider.cover).At(home + Vec2(0, -1.15f)).Order(order + 1);

    // The picture stays behind the covers, so a copy in front of everything stands in while it travels.
    const auto lifted = pack.Sprite(hider.picture.Outlined(), OUTLINE);
    const Node figure = piece.Child("Figure");
    figure.Child("Picture").Picture(hider.picture.Outlined(WHITE, 0.02f), PIECE).Order(order);
    const Node glow = figure.Child("Glow").Picture(lifted).Order(HELD).Hidden();
    glow.Child("Light").Picture(Art::Glow(YELLOW), 4).Order(HELD - 1);
    // A name may come while the opening line still speaks: it sits lower, so that the two together don't clip.
    const Sound name = Say(hider.spoken).Louder(-4);
    // The voice is hidden on its own as well, because "wrong" shows the flying copy too. Only
    // "right" shows the voice, and so speaks the name.
    figure.Child("Flying").Picture(lifted).Order(HELD).Hidden().Child("Voice").Plays(name).Hidden();

    // The copy is drawn at 2.5 to match the outline on the board. Landing scales it to 2 / 2.5 =
    // 0.8, the size of the picture it stands in for, so the change back does not jump.
    const Motion lift = Hide("Picture") + Show("Flying"), land = ScaleTo(0.5f, PIECE / OUTLINE).On("Flying");
    // A slide with equal ends puts the copy on the board at once and holds it there for 1.35,
    // while two pulses of 0.45 run.
    const Motion onBoard = Slide(1.35f, toBoard, toBoard).On("Flying") + Pulse(0.45f).Repeat(2).On("Flying");
    // After "right" has held the copy on the board, it flies home for 0.5 and shrinks in the same
    // time. In "wrong" the shrinking waits for 0.5, so that it ends together with the wobble at 1.
    figure.StartState("rest", Breathe().Loop())
        .State("stop", Hide("Picture") + Sway(0.8f, 6).Loop())
        .OnTrigger("stop", "stop")
        .Reaction("wrong", lift + Wobble(1) + land.Delay(0.5f))
        .Reaction("right", (lift + Show("Flying/Voice") + onBoard).Then(SlideTo(0.5f, {}).On("Flying") + land))
        .State("idle", Hop(0.6f, 0.6f) + Wobble(0.9f))
        .OnTrigger("idle", "idle", "rest")
        .Transition("idle", "rest");
}

void Board(const Node& scene, const Place& place) {
    const Art frame =
        Art::Bubble(3.7f, 3.7f, -0.4f, place.frame).With(Art::Box(3.25f, 3.25f, CREAM, 0.55f, Finish::Flat));
    const Node board = scene.Child("board").At(BOARD_AT).Picture(frame.Shadowed()).Order(BOARD).Trigger({2.6f, 2.6f});
    // The effect is a template and no child of the board, so its parts carry the board's position
    // themselves.
    const Node effect = scene.GetPack().Template("Found");
    effect.Child("Confetti").At(BOARD_AT).Confetti().Order(EFFECTS);
    effect.Child("Burst").At(BOARD_AT).Burst({place.confetti}, 1.4f).Order(EFFECTS);
    board.Add<HideNSeekBoard>()->particleObj = effect;

    // Child i is the outline for the piece whose boardIdx is i. SPOTS and the hiders must both
    // have at least BOARDS entries.
    for (int i = 0; i < GameHideNSeekPuzzle::BOARDS; ++i) {
        const Node shown = board.Child(Format("Outline {}", i)).Hidden();
        shown.Child("Shadow").Picture(place.hiders[i].picture.Silhouette(0x45426b), OUTLINE).Order(BOARD + 1);
        shown.Child("Hand").Picture(PointingHand(), 1.5f).Order(EFFECTS).Hidden();
        // The hand starts at the hider's spot, seen from the board, and ends at the board's
        // centre. For the first spot it starts at (2.6 + 3.6, 3.1 - 2.7) = (6.2, 0.4). As the
        // delay is inside the loop, each round waits for 9 again.
        const Motion drag = Show("Hand").Then(Slide(1.5f, SPOTS[i] - BOARD_AT, {}).On("Hand")).Then(Hide("Hand"));
        shown.StartState("appear", Pop().On("Shadow")).State("help", drag.Delay(9).Loop()).Transition("appear", "help");
    }
}

void Game(Pack& pack, const Place& place) {
    const auto game = pack.Controller().Touches().Add<GameHideNSeekPuzzle>();
    game->particleObj = pack.Template("Confetti").Confetti();

    const Node root = pack.Template("HideAndSeek"), scene = root.Child("Scene");
    scene.Backdrop(place.theme);
    // The second sentence is the same for all scenes, so an opening has to read well in front of
    // it.
    scene.Child("Voice").Plays(Say(place.opening + " Drag it onto its shadow!"));
    const Node seeker =
        scene.Child("Seeker").Character(place.seeker, 3.3f).At(-4.5f, -1.9f).Order(SEEKER).Tag("RightObj");
    seeker.Reacts({{"idle", Act::Idle}, {"right", Act::Cheer}, {"wrong", Act::No}});
    Board(scene, place);
    for (int i = 0; i < GameHideNSeekPuzzle::BOARDS; ++i)
        Piece(scene, place.hiders[i], i);

    // The topic becomes part of the asset's name, "toy" giving "puzzle_toy_default", so two
    // recipes must not share one.
    const auto data = pack.Asset<HideNSeekPuzzleData>("puzzle_" + place.topic + "_default");
    data->m_gamePrefab = AsCanvasOfSprites(root);
    // The hiders' names sit lower than the opening line: the music sits lower under them too.
    data->m_bgmClip = pack.Clip(Names::BGM, Sound(place.tune).Louder(-3));
    data->m_soundData = pack.Sounds({}, {{Names::RIGHT, Effect::Chime},
                                         {Names::WRONG, Effect::Boing},
                                         {Names::MOVER, Effect::Whoosh},
                                         {Names::PUZZLE, Effect::Pick}});
    data->m_locSoundData = pack.Voices({});
}

RECIPE("lb_puzzle_hidenseek") {
    Game(pack, {"toy",
                Theme::Room,
                Tune::Puzzle,
                Who::Rabbit,
                ORANGE,
                Art::Star(YELLOW),
                "Which toy is hiding?",
                {{"airplane", "The plane!", OnShelf(ToyBox(PURPLE))},
                 {"teddy-bear", "The teddy!", ToyBox(BLUE)},
                 {"guitar", "The guitar!", ToyBox(GREEN)},
                 {"soccer-ball", "The ball!", ToyBox(RED)},
                 {"locomotive", "The train!", Crate(WOOD)},
                 {"sailboat", "The boat!", ToyBox(PINK)}}});
}

RECIPE("lb_puzzle_animal") {
    // Covers may repeat within a scene, since pieces and outlines are matched by index. The
    // flower, the banana and the flipped rock just make the repeated ones look different.
    const Art bush = Wide(Scenery::Bush(0x3fa64f)), rock = Wide(Scenery::Rock());
    Game(pack, {"animal",
                Theme::Jungle,
                Tune::Jungle,
                Figure(Who::Fox).Holding("magnifying-glass-tilted-right"),
                GREEN,
                "leaf-fluttering-in-wind",
                "Which animal is hiding?",
                {{"parrot", "The parrot!", Wide(Scenery::Cloud())},
                 {"giraffe", "The giraffe!", bush},
                 {"elephant", "The elephant!", bush.With("hibiscus", {0.5f, 0}, 0.6f)},
                 {"snake", "The snake!", rock},
                 {"monkey", "The monkey!", bush.With("banana", {-0.5f, 0}, 0.7f)},
                 {"flamingo", "The flamingo!", rock.FlippedX()}}});
}

RECIPE("lb_puzzle_halloween") {
    const Art bush = Wide(Scenery::Bush(0x6b55b0)), pumpkins = Pair("jack-o-lantern", "jack-o-lantern");
    Game(pack, {"halloween",
                Theme::Halloween,
                Tune::Sneak,
                Figure(Who::Panda).Wearing(PURPLE).Hat("top-hat"),
                ORANGE,
                "candy",
                "Boo! What is hiding in the dark?",
                {{"bat", "The bat!", Wide(Scenery::Cloud(0xb9a8e6))},
                 {"ghost", "The ghost!", bush},
                 {"owl", "The owl!", pumpkins},
                 {"black-cat", "The cat!", pumpkins},
                 {"lollipop", "The lollipop!", Wide(Scenery::Rock())},
                 {"spider", "The spider!", bush}}});
}

RECIPE("lb_puzzle_mart") {
    Game(pack, {"mart",
                Theme::Shop,
                Tune::Kitchen,
                Figure(Who::Pig).Holding("basket"),
                RED,
                Art::Heart(PINK),
                "Let's go shopping! What do we need?",
                {{"soft-ice-cream", "Ice cream!", OnShelf(Crate(SKY))},
                 {"pineapple", "A pineapple!", Crate(GREEN)},
                 {"banana", "A banana!", Crate(RED)},
                 {"red-apple", "An apple!", Crate(YELLOW)},
                 {"carrot", "A carrot!", Crate(BLUE)},
                 {"broccoli", "Broccoli!", Crate(ORANGE)}}});
}

RECIPE("lb_puzzle_sea") {
    const Art rock = Wide(Scenery::Rock(0x9a94d6));
    // Taller than COVER, for the two spots further back at y = -0.5. Moved down by 0.6, the top of
    // the 3 high sketch lies at 1.5 - 0.6 - 1.15 = -0.25 from the hider's centre, so the upper
    // part still peeps out. The hiders in front have higher orders and are drawn over the reef.
    const auto reef = [](Ink coral) {
        const Art mound = Sketch(3.6f, 3)
                              .Stand(Scenery::Seaweed(), -1.1f, -1.4f, 2.4f)
                              .Stand(Scenery::Rock(0x7d86c9).Trimmed().Stretched(3.2f, 2.7f), 0, -1.45f, 2.7f)
                              .Stand(Scenery::Coral(coral), 0.6f, -0.4f, 1.2f);
        return mound.Moved({0, -0.6f});
    };
    const Art bubbles = Sketch(COVER.x, COVER.y)
                            .Put(Art::Circle(0xbdefff), -0.8f, 0.1f, 1)
                            .Put(Art::Circle(0xbdefff), 0.85f, 0.15f, 0.9f)
                            .Put(Art::Circle(0xdcf7ff), 0, 0.05f, 1.2f);
    Game(pack, {"sea",
                Theme::Underwater,
                Tune::Sea,
                Figure(Who::Frog).Hat("diving-mask"),
                BLUE,
                "bubbles",
                "Who is hiding in the sea?",
                {{"dolphin", "The dolphin!", bubbles},
                 {"octopus", "The octopus!", reef(PINK)},
                 {"tropical-fish", "The fish!", reef(ORANGE)},
                 {"crab", "The crab!", rock},
                 {Art("turtle").Trimmed(), "The turtle!", Pair(Scenery::Coral(), Scenery::Coral(YELLOW))},
                 {"spiral-shell", "The shell!", Pair(Scenery::Coral(ORANGE), Scenery::Seaweed())}}});
}

RECIPE("lb_puzzle_christmas") {
    const Art drift = Wide(Scenery::Bush(0xe4f1ff).Outlined(0x9fc2ea, 0.015f));
    // The two gifts differ in colour, so the flipped pair behind the last hider does not look like
    // the others.
    const Art gifts = Pair("wrapped-gift", Art("wrapped-gift").Repainted(GREEN));
    Game(pack, {"christmas",
                Theme::Snow,
                Tune::Party,
                Figure(Who::Penguin).Hat(Hats::Party(RED)),
                RED,
                "snowflake",
                "Merry Christmas! What is hiding in the snow?",
                {{"star", "The star!", Wide(Scenery::Cloud())},
                 {"deer", "The reindeer!", drift},
                 {"snowman-without-snow", "The snowman!", gifts},
                 {"bell", "The bell!", gifts},
                 {"christmas-tree", "The tree!", drift},
                 {"socks", "The stockings!", gifts.FlippedX()}}});
}

}
}
