/*
 * Builds the scene of a tree that is shaken by touch so that the characters hiding in it drop out.
 * The recipe at the end creates the stage and its ShakeTreeGameManager; the helpers above it draw
 * the art, add nodes with named animation states and store those nodes in the manager's fields.
 * Their order matters: AddTree fills the list of traces from which AddCharacters measures each
 * fall, and sets the tree animator that AddTouchAreas passes on. An index from 0 to 6 means the
 * same character among the traces, the falling characters and the star places.
 */
#include "content/kit/kit.h"
#include "content/kit/sound/synth.h"
#include "games/words_and_toys/shake_tree/shake_tree_game_framework.h"
#include "games/words_and_toys/shake_tree/shake_tree_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace Kapo::ShakeTree;
using Names = ShakeTreeData;
using Dev::ShakeTreeGameFramework;

/// The tree stands on its trunk's foot, about which it bends; its crown's middle is this far above.
constexpr Vec2 TREE_FOOT = {0, -4.5f};
// With the foot at -4.5 the crown's middle rests at y = 0.8, a number that the crown's touch area
// repeats by hand, so move both together.
constexpr float CROWN_HEIGHT = 5.3f;
/// The manager's places for the stars are in hundredths, from this point.
constexpr Vec2 STARS_ORIGIN = {0, 0.6f};
// Both the spacing of the backdrop panels and the distance the scene scrolls, so the scroll ends
// exactly one panel further on.
constexpr float BACKDROP_PERIOD = 24;

constexpr Ink LEAVES_DARK = 0x2f8a45, LEAVES = 0x3f9e4a, LEAVES_LIGHT = 0x5cbf55, LEAVES_BRIGHT = 0x86d66f,
              BARK = 0x8a5a36;

// Paints from back to front and from dark to bright: rim, body, lighter patches, then small
// highlights. Later ovals cover earlier ones, so the loops can't be reordered.
Art Crown() {
    Sketch s(10.2f, 7.6f);
    const std::array<std::array<float, 4>, 6> clumps = {{{0.0f, -0.6f, 8.8f, 4.8f},
                                                         {-2.7f, 0.5f, 4.2f, 4.2f},
                                                         {2.7f, 0.5f, 4.2f, 4.2f},
                                                         {0.0f, 1.6f, 5.2f, 3.8f},
                                                         {-3.4f, -1.4f, 2.6f, 2.4f},
                                                         {3.4f, -1.4f, 2.6f, 2.4f}}};
    // A darker rim around the whole.
    for (const auto& [x, y, w, h] : clumps)
        s.Oval(x, y, w + 0.2f, h + 0.2f, LEAVES_DARK);
    // A second pass over the same clumps, not part of the first loop: there, the rim of a later
    // clump would be drawn across the body of an earlier one. The added 0.2 leaves a rim 0.1 wide
    // on each side.
    for (const auto& [x, y, w, h] : clumps)
        s.Oval(x, y, w, h, LEAVES);
    // Only the first entry spells out std::array; it fixes the element type for the braced entries
    // after it, so it has to stay first and typed.
    for (const auto& [x, y, w, h] : {std::array{-0.3f, -0.3f, 7.6f, 4.0f},
                                     {-2.5f, 0.8f, 3.4f, 3.4f},
                                     {2.3f, 0.8f, 3.4f, 3.4f},
                                     {-0.2f, 1.9f, 4.2f, 3.0f}})
        s.Oval(x, y, w, h, LEAVES_LIGHT);
    for (const auto& [x, y] : {std::array{-2.8f, 1.7f},
                               {0.2f, 2.7f},
                               {2.0f, 1.6f},
                               {-1.2f, 0.2f},
                               {1.6f, -0.6f},
                               {-3.3f, -0.6f},
                               {3.4f, -0.2f}})
        s.Oval(x, y, 1.3f, 0.8f, LEAVES_BRIGHT);
    return s;
}

// The outline runs from the left root up to a fork of two branches and down to the right root. The
// fork ends up behind the crown, which has the higher order.
Art Trunk() {
    Sketch s(3, 5.4f);
    s.Polygon({{-1.3f, -2.7f},
               {-0.55f, -2.0f},
               {-0.5f, 1.4f},
               {-1.3f, 2.5f},
               {-0.9f, 2.7f},
               {-0.15f, 1.9f},
               {0.2f, 2.7f},
               {0.6f, 2.7f},
               {0.5f, 1.4f},
               {0.55f, -2.0f},
               {1.3f, -2.7f}},
              BARK, 0.15f);
    s.Line({{-0.15f, -1.8f}, {-0.22f, -0.4f}, {-0.1f, 0.6f}}, Ink(BARK).Darker(), 0.08f);
    s.Line({{0.22f, -1.2f}, {0.18f, 0.2f}}, Ink(BARK).Darker(), 0.07f);
    s.Oval(0.1f, -0.9f, 0.34f, 0.5f, Ink(BARK).Darker(0.35f));
    return s;
}

/// A bunch of leaves that hides part of what peeks out behind it.
Art LeafBunch(float width) {
    // Everything is a fraction of the width, so one drawing serves covers from 1.6 to 2.1 wide
    // without changing shape.
    Sketch s(width, width * 0.6f);
    s.Oval(-width * 0.22f, -width * 0.05f, width * 0.6f, width * 0.5f, LEAVES)
        .Oval(width * 0.22f, -width * 0.05f, width * 0.6f, width * 0.5f, LEAVES)
        .Oval(0, width * 0.06f, width * 0.62f, width * 0.46f, LEAVES_LIGHT)
        .Oval(-width * 0.1f, width * 0.12f, width * 0.3f, width * 0.16f, LEAVES_BRIGHT);
    return s;
}

// The line is centred on the node, so a thread must be placed half its length above the point it
// should hang down to.
Art Thread(float length) {
    return Sketch(0.12f, length).Line({{0, -length / 2}, {0, length / 2}}, 0xf4f4f4, 0.05f);
}

Art Tail() {
    return Sketch(1, 1.8f).Line("M 0 0.9 C 0.1 0.2 -0.2 -0.3 0.1 -0.6 C 0.3 -0.85 0.45 -0.6 0.35 -0.45", 0x7a4a2a,
                                0.14f);
}

// Meant to be followed by a Bounce that starts from the same angle as `to`; otherwise the tree
// jumps between the two states.
Motion Lean(float seconds, float from, float to) {
    return Keys(Property::Angle, {{0, from}, {seconds, to, Ease::OutQuad}});
}

/// Springs back from a lean, and shakes leaves out of the crown.
Motion Bounce(float from) {
    // Each swing goes to the other side and is smaller than the last, ending upright. From -7 the
    // angles are 4.2, -2.45, 1.05 and 0, reached within 0.72 seconds.
    const Motion spring = Keys(
        Property::Angle,
        {{0, from}, {0.18f, -from * 0.6f, Ease::OutQuad}, {0.36f, from * 0.35f}, {0.54f, -from * 0.15f}, {0.72f, 0}});
    // The paths are relative to the tree node that owns the state. The leaves start hidden, so the
    // burst is seen once a state such as this one shows them.
    return spring + Wobble(0.6f, 4).On("crown") + Show("crown/leaves");
}

void AddTree(const Node& scroll, ShakeTreeGameManager& manager) {
    const Node tree = scroll.Child("Tree").At(TREE_FOOT);
    // The picture is 5.4 high and centred at 2.55, so it reaches from 0.15 below the foot up to
    // 5.25. The tree node itself stays at the foot, which makes every angle below bend the tree
    // about its root.
    tree.Child("trunk").Picture(Trunk(), 5.4f).At(0, 2.55f).Order(1);
    const Node crown = tree.Child("crown").At(0, CROWN_HEIGHT);
    crown.Picture(Crown(), 9.4f).Order(2);
    crown.Child("leaves")
        .At(0, -1.8f)
        .Burst({"maple-leaf", "fallen-leaf", "leaf-fluttering-in-wind"}, 1.4f, 12)
        .Hidden();

    // The states come in chains whose angles have to meet: the intro leans to -7, hangs between -7
    // and -8.5 and bounces from -7, while a drag to the left ends at 8 and its bounce starts at 8.
    // The shake starts and ends at 0, so it needs no drag before it. Positive angles go with the
    // left side.
    tree.State("tree_drag_Intro", Lean(0.7f, 0, -7))
        .State("tree_drag_hang_Intro",
               Keys(Property::Angle, {{0, -7}, {0.4f, -8.5f}, {0.8f, -7}}) + Wobble(0.8f, 2).On("crown"))
        .State("tree_bounce_Intro", Bounce(-7))
        .State("tree_drag_left", Lean(0.25f, 0, 8))
        .State("tree_drag_right", Lean(0.25f, 0, -8))
        .State("tree_bounce_left", Bounce(8))
        .State("tree_bounce_right", Bounce(-8))
        .State("tree_shake",
               Keys(Property::Angle, {{0, 0}, {0.08f, 5}, {0.16f, -5}, {0.24f, 4}, {0.32f, -4}, {0.4f, 2}, {0.5f, 0}}) +
                   Shake(0.5f, 0.15f).On("crown") + Show("crown/leaves"));
    // The same animator goes to the touch areas later, so this has to be set before AddTouchAreas
    // runs.
    manager.treeDragAnimator = tree.Get<Animator>();

    // What shows of each hiding character: in the order of the characters.
    const auto trace = [&](const char* name, Vec2 at) { return crown.Child(name).At(at); };
    // Puts the character at order 3, in front of the crown at 2, and a bunch of leaves at order 4
    // over its lower half. For the hedgehog, of size 1.6, the leaves sit 0.8 below its middle.
    const auto peeking = [](const Node& node, const Art& art, float size, float cover) {
        node.Child("who").Picture(art, size).Order(3).Idle(Bob(1.6f, 0.12f));
        node.Child("leaves").Picture(LeafBunch(cover), cover).At(0, -size * 0.5f).Order(4);
    };
    // Traces are children of the crown, so they bend and wobble with the tree, and their places
    // are measured from the crown's middle.
    Node hedgehog = trace("hedgehog trace", {-2.2f, -2.0f});
    peeking(hedgehog, "hedgehog", 1.6f, 2);
    Node bee = trace("bee trace", {2.3f, 2.2f});
    bee.Child("who").Picture(Art("honeybee").FlippedX(), 1.1f).Order(4).Idle(Drift(2.2f, 0.8f) + Bob(0.6f, 0.15f));
    Node acorns = trace("acorn trace", {3.0f, -1.9f});
    // Two acorns swing in opposite directions, as the signs of 8 and -10 differ, so they don't
    // move as one.
    for (const auto& [x, y, degrees] : {std::array{0.0f, 0.0f, 8.0f}, {-0.75f, -0.25f, -10.0f}})
        acorns.Child("acorn").At(x, y).Picture("chestnut", 0.9f).Order(3).Idle(Sway(1.8f, degrees));
    acorns.Child("leaves").Picture(LeafBunch(1.6f), 1.6f).At(-0.35f, 0.5f).Order(4);
    Node fox = trace("fox trace", {-2.0f, 1.9f});
    peeking(fox, HeadOf(Figure(Who::Fox)), 1.7f, 2.1f);
    Node apple = trace("worm trace", {-3.6f, -0.2f});
    apple.Child("apple").Picture("red-apple", 1.2f).Order(3).Idle(Sway(2.4f, 4));
    apple.Child("worm").Picture("worm", 0.8f).At(0.35f, 0.45f).Order(4).Idle(Wobble(1.2f, 14));
    Node spider = trace("spider trace", {1.9f, -3.1f});
    // Of length 2 and centred at 0.9, the thread runs from -0.1 to 1.9 and so starts at the
    // spider's body.
    spider.Child("thread").Picture(Thread(2), 2).At(0, 0.9f).Order(3);
    spider.Child("spider").Picture("spider", 0.95f).Order(3).Idle(Bob(2, 0.2f));
    Node monkey = trace("monkey trace", {0.7f, 0.6f});
    // Hangs well below the face, towards the crown's lower edge, so that it shows apart from the
    // leaves that hide the monkey.
    monkey.Child("tail").Picture(Tail(), 1.8f).At(-0.9f, -2.8f).Order(3).Idle(Sway(2, 10));
    peeking(monkey, HeadOf(Figure(Who::Monkey)), 1.4f, 1.7f);
    // This order defines the indices: AddCharacters uses 0 for the hedgehog through 6 for the
    // monkey. A character inserted here must be inserted at the same place there, and needs its
    // own star place.
    for (const Node& node : {hedgehog, bee, acorns, fox, apple, spider, monkey})
        manager.willFallenChEvidance.Add(node);
}

/// Where the trace of each character lies, in the world, when the tree stands straight.
Vec2 TraceAt(const ShakeTreeGameManager& manager, int index) {
    // Adds up the parents' offsets by hand and leaves out their rotation. The hedgehog's trace at
    // (-2.2, -2.0) thus gives (-2.2, -1.2). The scroll's offset is left out too, since it ends at
    // zero.
    const Vec3 local = manager.willFallenChEvidance[index]->LocalPosition();
    return TREE_FOOT + Vec2{0, CROWN_HEIGHT} + Vec2{local.x, local.y};
}

/// Where each lands: a little above its stars.
Vec2 LandingAt(const ShakeTreeGameManager& manager, int index) {
    // Repeats the arithmetic of the "Stars" node, which stands at STARS_ORIGIN scaled by 0.01. A
    // star at (200, -300) gives (2, -2.4), and the landing point is 0.75 higher, at (2, -1.65).
    const Vec3 star = manager.starParticleObjPosList[index];
    return STARS_ORIGIN + Vec2{star.x, star.y} / 100 + Vec2{0, 0.75f};
}

/// A character that falls from its trace, lands, does what it does and leaves; `fall` is given how far the trace lies
/// from where it lands. The manager reads the timing of its sounds from this one animation.
Node AddCharacter(const Node& stage, const ShakeTreeGameManager& manager, int index, const char* name) {
    // Returns the inner "fall" node, not the named one. The outer node carries the order and the
    // hidden flag, while the inner one sits at the landing point and carries the animation.
    const Vec2 land = LandingAt(manager, index);
    return stage.Child(name).Order(6).Hidden().Child("fall").At(land);
}

// The offsets are relative to the landing point, so the slide always ends at zero. Easing in makes
// the fall gather speed.
Motion FallFrom(Vec2 from, float seconds) {
    return Slide(seconds, from, {0, 0}).Eased(Ease::InQuad);
}

void AddCharacters(const Node& stage, ShakeTreeGameManager& manager) {
    std::vector<Node> characters;
    // Trace minus landing point, the offset that puts a character back at its hiding place when
    // its fall begins. It reads the list of traces, so AddTree must have filled it.
    const auto from = [&](int index) { return TraceAt(manager, index) - LandingAt(manager, index); };

    // It falls curled up, peeks out and rolls away.
    Node hedgehog = AddCharacter(stage, manager, 0, "hedgehog");
    hedgehog.Child("body").Picture("hedgehog", 2);
    // Steps joined by Then follow one another and those joined by + run together. The steps add up
    // to 4.5 seconds, counting the closing hold, which keeps the state running after the hedgehog
    // has rolled off to the left.
    hedgehog.StartState("fall", (FallFrom(from(0), 0.9f) + Spin(0.9f, 1))
                                    .Then(Squash(0.4f, 0.3f))
                                    .Then(Hold(0.5f))
                                    .Then(Hop(0.5f, 0.9f) + Pulse(0.5f, 1.15f))
                                    .Then(Hold(0.85f))
                                    .Then(SlideTo(0.9f, {-11, 0}) + Spin(0.9f, -2))
                                    .Then(Hold(0.45f)));
    characters.push_back(hedgehog);

    // It tumbles down, shakes its head and buzzes off.
    Node bee = AddCharacter(stage, manager, 1, "bee");
    bee.Child("body").Picture(Art("honeybee").FlippedX(), 1.7f);
    // The bob lasts 0.5 seconds and repeats 4 times to fill the 2 seconds of the flight; change
    // one and the other has to follow.
    bee.StartState("fall", (FallFrom(from(1), 0.8f) + Spin(0.8f, 1.5f))
                               .Then(Wobble(0.8f, 20))
                               .Then(SlideTo(2, {8, 9}) + Bob(0.5f, 0.5f).Repeat(4))
                               .Then(Hold(0.4f)));
    characters.push_back(bee);

    // An acorn drops, and a squirrel runs in to take it away.
    Node acorn = AddCharacter(stage, manager, 2, "acorn");
    acorn.Child("acorn").Picture("chestnut", 1.3f).At(0, -0.3f);
    const Node squirrel = acorn.Child("squirrel").At(0.9f, 0.4f);
    squirrel.Child("body").Picture("chipmunk", 2.2f);
    squirrel.Child("held").Picture("chestnut", 0.7f).At(-0.75f, -0.1f).Hidden();
    // Three timelines run side by side. The acorn rests 0.3 below the node, hence the 0.3 added to
    // its start. The squirrel arrives at 1.6 and pauses until 1.7; at 1.65 the acorn on the ground
    // is swapped for the one it holds. Then 9 hops of 0.3 seconds carry it to 4.4, just when its
    // run ends. The hold stretches the whole to 5 seconds.
    acorn.StartState(
        "fall",
        FallFrom(from(2) + Vec2{0, 0.3f}, 0.85f).On("acorn").Then(Hop(0.35f, 0.4f).On("acorn")) +
            Keys(Property::X, {{0, 9}, {0.9f, 9}, {1.6f, 0, Ease::OutQuad}, {1.7f, 0}, {4.4f, -17, Ease::InQuad}})
                .On("squirrel") +
            Hide("acorn").Delay(1.65f) + Show("squirrel/held").Delay(1.65f) +
            Hop(0.3f, 0.3f).Repeat(9).Delay(1.7f).On("squirrel/body") + Hold(5));
    characters.push_back(acorn);

    // The fox drops out, says hello and runs off.
    Node fox = AddCharacter(stage, manager, 3, "fox");
    fox.Child("body").Character(Figure(Who::Fox), 2.8f);
    // The run and the slide both last 2.25 seconds, so the legs stop when the movement does.
    fox.StartState("fall", (FallFrom(from(3), 0.6f) + Turn(0.6f, 25, 0))
                               .Then(Squash(0.3f, 0.25f))
                               .Then(Acting(Act::Wave, 0.9f).On("body"))
                               .Then(SlideTo(2.25f, {-10, 0}) + Acting(Act::Run, 2.25f).On("body"))
                               .Then(Hold(0.45f)));
    characters.push_back(fox);

    // The apple drops with the worm in it, and the worm wriggles away.
    Node worm = AddCharacter(stage, manager, 4, "worm");
    worm.Child("apple").Picture("red-apple", 1.4f).At(0.6f, -0.15f);
    worm.Child("body").Picture("worm", 1.7f);
    // Apple and worm fall as one, since the first steps move the whole node. From the wobble on,
    // the motions apply to "body" alone, so the apple stays where it landed. Five squashes of 0.5
    // seconds fill the 2.5 seconds of the crawl.
    worm.StartState("fall", (FallFrom(from(4), 0.8f) + Spin(0.8f, 1))
                                .Then(Squash(0.4f, 0.3f))
                                .Then(Wobble(0.8f, 15).On("body"))
                                .Then((SlideTo(2.5f, {-8, 0}) + Squash(0.5f, 0.25f).Repeat(5)).On("body"))
                                .Then(Hold(0.5f)));
    characters.push_back(worm);

    // The spider lets itself down on its thread, dangles and climbs back up.
    Node spider = AddCharacter(stage, manager, 5, "spider");
    // Centred at 3.2 with a length of 6, the thread reaches from 0.2 above the spider's middle to
    // 6.2.
    spider.Child("thread").Picture(Thread(6), 6).At(0, 3.2f);
    spider.Child("body").Picture("spider", 1.7f);
    // The one character that doesn't start from its trace: it comes down from 2.4 above its
    // landing point and slows as it arrives. Thread and body move together, as the motion is on
    // their parent.
    spider.StartState("fall", Slide(0.9f, {0, 2.4f}, {0, 0})
                                  .Eased(Ease::OutQuad)
                                  .Then(Sway(0.8f, 12).Repeat(2))
                                  .Then(SlideTo(1.5f, {0, 7}).Eased(Ease::InQuad))
                                  .Then(Hold(0.5f)));
    characters.push_back(spider);

    // The monkey falls, laughs and hops away.
    Node monkey = AddCharacter(stage, manager, 6, "monkey");
    monkey.Child("body").Character(Figure(Who::Monkey), 2.8f);
    monkey.StartState("fall", (FallFrom(from(6), 0.6f) + Turn(0.6f, -30, 0))
                                  .Then(Squash(0.3f, 0.25f))
                                  .Then(Acting(Act::Laugh, 1.6f).On("body"))
                                  .Then(SlideTo(1.5f, {10, 0}) + Hop(0.5f, 0.8f).Repeat(3))
                                  .Then(Hold(0.5f)));
    characters.push_back(monkey);

    // The manager gets the outer, hidden nodes rather than the "fall" nodes collected above, in
    // the order of the traces.
    for (const Node& character : characters)
        manager.willFallenCh.Add(character.Parent());
}

void AddHints(const Node& stage, ShakeTreeGameManager& manager) {
    const Node drag = stage.Child("tip").At(0, 1.6f).Plays("Drag the tree from side to side!");
    drag.Child("left")
        .Picture(IconArt(Icon::Left, Inks::WHITE).Shadowed(), 1.3f)
        .At(-3, 0)
        .Order(9)
        .Idle(Pulse(0.8f, 1.15f));
    drag.Child("right")
        .Picture(IconArt(Icon::Right, Inks::WHITE).Shadowed(), 1.3f)
        .At(3, 0)
        .Order(9)
        .Idle(Pulse(0.8f, 1.15f));
    // Swings 2.2 to the right and then to the left within 2 seconds, staying between the arrows at
    // 3 and -3.
    drag.Child("hand")
        .Picture(PointingHand(), 1.8f)
        .Order(10)
        .Idle(Keys(Property::X, {{0, 0}, {0.5f, 2.2f}, {1.0f, 0}, {1.5f, -2.2f}, {2.0f, 0}}));
    manager.tipObj = drag;

    // Stands at nearly the same height as the trunk's touch area, so the hint points at the spot
    // that takes the tap.
    const Node tap = stage.Child("tipTouch").At(0, -3.5f).Plays("Now you can tap the tree trunk, too!");
    tap.Child("ring").Picture(Art::Ring(Inks::WHITE), 1.8f).Order(9).Idle(Scale(0.8f, 0.4f, 1.2f) + Fade(0.8f, 1, 0));
    tap.Child("hand").Picture(PointingHand(), 1.8f).Order(10).Idle(Pulse(0.8f, 0.8f));
    manager.tipTouchObj = tap;
}

void AddTouchAreas(const Node& stage, const Ref<ShakeTreeGameManager>& target, const Ref<Animator>& tree) {
    // The areas are children of the stage, not of the tree, so they stay in place while the tree
    // bends under the finger. The manager's handlers are named by strings, so renaming one there
    // means changing it here too.
    const auto area = [&](const char* name, Vec2 size, Vec2 at, DragTree::PlayTreeAnimeType type) {
        const Node node = stage.Child(name).At(at).Trigger(size).TouchOnly().Touchable();
        const auto drag = node.Add<DragTree>();
        drag->_treeAnimator = tree;
        drag->_animeType = type;
        drag->FallenEvent.Bind(target, "FallenEvent");
        drag->ShowTouchGuideEvent.Bind(target, "ShowTouchGuide");
        drag->DisableTouchGuideEvent.Bind(target, "DisableTouchGuide");
    };
    // The crown and the upper trunk bend the tree; the foot of the trunk takes taps.
    area("crown area", {9.4f, 6.4f}, {0, 0.8f}, DragTree::PlayTreeAnimeType::LeftRight);
    // Its top edge is at -3.55 + 1.15 = -2.4, where the crown area ends (0.8 - 3.2), so the two
    // meet without overlapping.
    area("trunk area", {2.8f, 2.3f}, {0, -3.55f}, DragTree::PlayTreeAnimeType::Center);
}

Sound Buzz() {
    return Sound("buzz", [] {
        return Synth::Tone({210, 250, 220, 260, 230}, 1.1f, {0.05f, 0, 0.25f}, {1, 0.8f, 0.6f, 0.45f, 0.3f, 0.2f},
                           {26, 0.04f});
    });
}

// Two steps, the second pitched higher, then a squeak; played for the squirrel's leaving.
Sound Scamper() {
    return Sound(Effect::Step).Pitched(5).Then(Sound(Effect::Step).Pitched(8)).Then(Effect::Squeak);
}

RECIPE("lb_shaking") {
    const Node root = pack.Controller().Touches();
    root.Add<ShakeTreeGameFramework>()->_gamePlayingPrefabParentObj = root.Child("Playable");

    const Node stage = pack.Template("ShakingTree");
    const auto manager = stage.Add<ShakeTreeGameManager>();

    // The meadow slides past until the tree stands in the middle.
    const Node scroll = stage.Child("Scroll").Plays("Who is hiding in the tree? Let's shake it and see!");
    const Node meadow = scroll.Child("Meadow");
    // Made once and shared by the three panels below.
    const Ref<Sprite> land = pack.Sprite(BackdropArt(Theme::Meadow), 0, "meadow");
    for (const float x : {-BACKDROP_PERIOD, 0.0f, BACKDROP_PERIOD})
        meadow.Child("panel").Picture(land).At(x, 0).Order(-10);
    // At the start everything is shifted by 24, so the left panel fills the middle and the tree
    // stands off to the right. At the end the middle panel is in its place, and the right one
    // covers what lies beyond its edge.
    scroll.StartState("scroll", Slide(2.4f, {BACKDROP_PERIOD, 0}, {0, 0}).Eased(Ease::OutCubic));
    manager->backgroundAnimator = scroll.Get<Animator>();
    manager->scrollAClip = pack.Clip("scroll", Sound(Effect::Whoosh).Then(Effect::Whoosh).Then(Effect::Chime));

    AddTree(scroll, *manager);
    AddCharacters(stage, *manager);
    // Lets the manager place the star in hundredths: at (200, -300) it appears 2 to the right and
    // 3 below the origin. The child's scale of 100 cancels the 0.01, so the sparkles keep their
    // size.
    const Node stars = stage.Child("Stars").At(STARS_ORIGIN).Scaled(0.01f);
    manager->starParticleObj = stars.Child("star").Scaled(100).Sparkles(1.6f);
    AddHints(stage, *manager);
    // Takes the reference itself rather than *manager, because the events are bound to it.
    AddTouchAreas(stage, manager, manager->treeDragAnimator);

    // Ties the finished stage and its sounds to the game's data. The first list holds the music,
    // the second the effects and spoken lines, each under a key from ShakeTreeData.
    const auto data = pack.Asset<ShakeTreeDataContainer>("shaking_tree_1");
    data->m_sceneObject = stage;
    data->m_soundData = pack.Sounds({{Names::BGM, Tune::Stroll}},
                                    {{Names::APPEARING, Say("Peekaboo!", Voice::Child)},
                                     {Names::DOTORI, Sound(Effect::Knock).Then(Effect::Drop)},
                                     {Names::DROP, Effect::Fall},
                                     {Names::DROPPEDALL, Sound(Effect::Shake).Lasting(0.7f)},
                                     {Names::MONKEYDROPPED, Sound(Effect::Thud).Then(Say("Ooh ooh! Ah ah!"))},
                                     {Names::MONKEYLEAVING, Sound(Effect::Jump).Then(Effect::Jump)},
                                     {Names::TOLLIVEXDROPPED, Sound(Effect::Thud).Then(Say("Whoops!", Voice::Child))},
                                     {Names::TOLLIVEXWAVES, Say("Hello! Bye bye!", Voice::Child)},
                                     {Names::ROLLING, Sound(Effect::Whoosh).Then(Effect::Giggle)},
                                     {Names::SPIDERLEAVING, Effect::Rise},
                                     {Names::SPIDER, Say("Hee hee! Hello there!", Voice::Child)},
                                     {Names::SQUIRRELLEAVING, Scamper()},
                                     {Names::TREEDOING, Effect::Boing},
                                     {Names::TREESWING, Sound(Effect::Whoosh).With(Effect::Shake, 0.05f)},
                                     {Names::WINGWING, Buzz()},
                                     {Names::WORMDROPPED, Effect::Squish},
                                     {Names::WORMLEAVING, Sound(Effect::Squish).Then(Silence(0.25f))}});
}

}
}
