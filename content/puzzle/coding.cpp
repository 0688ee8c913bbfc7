/*
 * Builds the scene and the data of a game in which arrow cards lead a fox along a road to a box,
 * whose key then opens a locked house. The recipe at the end adds the manager first, because the
 * step builders write the nodes they make straight into its fields. The three steps become
 * siblings under one root, and all but the first start hidden. The maps, the tile grids and the
 * prize box share one tile layout, so a change to one has to be followed in the others.
 */
#include "content/kit/kit.h"
#include "games/puzzle/coding/coding_game.h"

namespace Quorbel::Kit {
namespace {

using namespace GVTCodingGame;
using Names = GVTCodingGameNames;
using Game = Ref<GVTCodingGameManager>;

// CARD sizes both the arrow cards and the question marks, so a card covers the square it is
// dropped on.
constexpr float TILE = 2.3f, CARD = 1.8f;
constexpr Vec2 DOOR{2.4f, -1.5f};
const Figure HERO = Figure(Who::Fox).Wearing(Inks::BLUE);

// Centres the columns on x = 0 and counts rows downwards from y = 1. With 5 columns, column 4
// lands at (4 - 2) * 2.3 = 4.6. With 4 columns, column 3 lands at (3 - 1.5) * 2.3 = 3.45, a half
// that an integer division would drop.
Vec2 TilePlace(int columns, int row, int column) {
    return {(column - (columns - 1) / 2.0f) * TILE, 1 - row * TILE};
}

/// "S" is the start, "E" the end and "-" a straight. The bends are "r" and "7" at the top, "L" and "J" at the bottom.
PlaneMapData MapOf(const List<std::string>& rows) {
    // A sign's position is cast straight to TileType, so "." becomes 0 and "S" becomes 7. For a
    // character outside this list find returns npos, which is no tile, so maps may hold these nine
    // signs only.
    constexpr std::string_view SIGNS = ".-|LJr7SE"; // In the order of TileType.
    // The first row sets the width of the whole map: there must be at least one, and the others
    // must be as long.
    PlaneMapData map{rows.Count(), int(rows[0].size()), {}};
    for (int r = 0; r < map.row; ++r) {
        map.rows.Add(PlaneMapRow(map.column));
        for (int c = 0; c < map.column; ++c)
            map.SetTile(r, c, TileType(SIGNS.find(rows[r][c])));
    }
    return map;
}

/// A road between two sides of its tile. It reaches a little into the neighbours, which have no picture at the road's
/// ends.
Art Road(Vec2 from, Vec2 to) {
    // Two straight ends joined by a curve around the tile's centre. From DOWN to RIGHT with a
    // reach of 1.15 it runs from (0, -1.15) to (0, -0.5), bends to (0.5, 0) and ends at (1.15, 0).
    // From LEFT to RIGHT the centre lies on the line itself, so the same formula gives a straight
    // road.
    const auto way = [&](float reach) {
        const Vec2 a = from * reach, b = to * reach, c = from * 0.5f, d = to * 0.5f;
        return Format("M{} {}L{} {}Q0 0 {} {}L{} {}", a.x, a.y, c.x, c.y, d.x, d.y, b.x, b.y);
    };
    return Sketch(2 * TILE, 2 * TILE)
        .Line(way(TILE / 2), 0xf7dfa5, 1.45f)
        .Pen(0xd9b26c, 0.06f)
        .Dot(0, 0, 0.72f, Inks::WHITE)
        .Done()
        .Tight();
}

Art Cottage() {
    Sketch house(8, 8);
    house.Pen(0xb5763f, 0.07f).Box(2.1f, 2.6f, 0.8f, 1.6f, 0xe88f6a, 0.1f).Box(0, -1.3f, 6.4f, 4.4f, Inks::CREAM, 0.2f);
    house.Pen(0xc2403c, 0.07f).Polygon({{-3.9f, 0.8f}, {0, 3.9f}, {3.9f, 0.8f}}, 0xf2685e, 0.3f);
    house.Pen(Inks::WHITE, 0.14f).Dot(0, 2, 1.1f, Inks::SKY);
    for (const float x : {-2.3f, 2.3f})
        house.Box(x, -0.9f, 1.1f, 1.4f, Inks::SKY, 0.2f).Put("tulip", x, -3, 1.1f);
    // The doorway lies 1.7 below the middle of the drawing, and House lifts the picture by the
    // same 1.7 above DOOR, so the door fits the opening.
    return house.Pen(0x8a5530, 0.12f).Box(0, -1.7f, 2.7f, 3.6f, 0xffe98a, 0.15f);
}

/// Returns the door, which turns about its left edge.
Node House(const Node& step) {
    step.Backdrop(Theme::Meadow);
    step.Child("house").Picture(Cottage()).At(DOOR + Vec2{0, 1.7f});
    const Art door = Sketch(2.7f, 3.6f)
                         .Pen(0x7a4a28, 0.08f)
                         .Box(0, 0, 2.6f, 3.5f, 0xc08249, 0.15f)
                         .Line("M-.65 1.6V-1.6M0 1.6V-1.6M.65 1.6V-1.6", 0xa56a38, 0.06f);
    // The art is shifted right by half the door's width and the node left by the same 1.3. The
    // node's origin is then the door's left edge, while the door stays centred on DOOR.
    const Node hinge = step.Child("door").Picture(door.Moved({1.3f, 0})).At(DOOR - Vec2{1.3f, 0}).Order(5);
    hinge.Child("lock").Picture("locked", 1.6f).At(1.3f, 0).Order(6);
    return hinge;
}

Node IntroStep(const Node& root, const Game& game) {
    const Node step = root.Child("Intro");
    House(step).Find("lock").Idle(Wobble(0.9f));
    step.Child("wish").Picture(Art::Bubble(2.6f, 2).With("key", {}, 1.6f)).At(-3.6f, 2.3f).Order(8).Idle(Bob());
    const Motion joy = Acting(Act::Surprise, 1.5f).Then(Acting(Act::Celebrate, 60));
    const Node hero = step.Child("hero").Character(HERO, 4.4f).At(-3.6f, -1.7f).Order(10);
    game->_intro_End_GVT_Tran = hero.Acts({{"cry", Act::Cry}, {Names::ANIM_GVT_GAME_ENDING, joy}});
    game->_intro_End_GVT_Anim = hero;
    return step;
}

Node EndingStep(const Node& root) {
    const Node step = root.Child("Ending").Hidden();
    House(step);
    step.Child("key").Picture("key", 1.5f).At(DOOR).Order(12);
    // At 2 the friend stands behind the door at 5 and comes into view as the door narrows.
    step.Child("friend").Character(Who::Rabbit, 2.8f).At(DOOR - Vec2{0, 0.35f}).Order(2).Acts({{"wave", Act::Wave}});
    step.Child("cake").Picture("birthday-cake", 2.4f).At(-0.4f, -3.3f).Order(11);
    step.Child("confetti").At(0, 5).ConfettiRain({16, 1}).Order(20).Hidden();
    // The delays follow the key, which slides in for 0.6, turns for 0.3 and shrinks for 0.2. The
    // lock shrinks with it from 0.9, the door opens from 1.1, and the cake pops at 1.6, when the
    // door's 0.5 is over. A change to one of the key's times shifts all the later delays.
    return step.StartState("open", SlideIn(0.6f, {-5, 0}).Then(Turn(0.3f, 0, -90)).Then(Shrink(0.2f)).On("key") +
                                       Shrink(0.2f).Delay(0.9f).On("door/lock") +
                                       ScaleTo(0.5f, {0.1f, 1}).Delay(1.1f).On("door") + Pop().Delay(1.6f).On("cake") +
                                       Show("confetti").Delay(1.5f));
}

void QuestionRow(const Node& row, int count) {
    const auto mark = [&](Ink paper, Ink ink) {
        return row.GetPack().Sprite(Art::Box(CARD, CARD, paper).With(IconArt(Icon::Question, ink), {}, 1.3f));
    };
    const auto lit = mark(Inks::YELLOW, Inks::NAVY);
    row.Hidden()
        .Picture(Art::Box(count * 2.1f + 0.3f, 2.3f, Inks::CREAM, 0.45f, Finish::Matte).Shadowed(0.008f))
        .Order(3);
    for (const Vec2 place : Grid(count, 1, {2.1f, 0})) {
        const Node box = row.Child(GVTCodingDirectionObject::DROP_TARGET).At(place).Trigger({2.1f, 2});
        box.Child("arrow").With<SpriteRenderer>().Order(5).Hidden();
        const Node picture = box.Child("question").Child("mark").Picture(mark(0xe6dcc6, Inks::WHITE)).Order(4);
        picture.StartState("ani_box_idle", Swap(lit) + Pulse(1, 1.08f).Loop())
            .Reaction(Names::ANIM_BOX_WRONG, Swap(lit) + Shake(0.6f) + Flash(0.6f, Inks::RED));
        // The start state swaps in the yellow mark as soon as the animator runs. While it is off
        // the square keeps its pale mark, so enabling the animator is what lights the square up.
        picture.Get<Animator>()->SetEnabled(false);
    }
}

void TileGrid(const Node& grid, int columns) {
    for (int r = 0; r < 2; ++r) {
        const Node row = grid.Child("row");
        for (int c = 0; c < columns; ++c)
            row.Child("tile").At(TilePlace(columns, r, c)).Child("road").With<SpriteRenderer>().Order(1).Hidden();
    }
}

// One box serves all the maps. Each tile where a road ends has a pair of states, one that waits
// there and one that grows and opens, so the idle state that is played also decides where the box
// stands.
Node PrizeBox(const Node& step) {
    // Drawn at the size it grows to.
    const Ink edge = Inks::PURPLE.Darker();
    const Art base =
        Sketch(4, 3).Pen(edge, 0.1f).Box(0, 0, 3.2f, 2.5f, Inks::PURPLE, 0.25f).Box(0, 0, 0.7f, 2.5f, Inks::GOLD);
    const Art lid = Sketch(4, 3.4f)
                        .Pen(edge, 0.1f)
                        .Oval(-0.65f, 0.8f, 1.3f, 0.9f, Inks::GOLD)
                        .Oval(0.65f, 0.8f, 1.3f, 0.9f, Inks::GOLD)
                        .Box(0, 0, 3.7f, 0.9f, Inks::PURPLE.Lighter(), 0.25f)
                        .Box(0, 0, 0.8f, 0.9f, Inks::GOLD);
    const Node prize = step.Child("prize"), box = prize.Child("box").Scaled(0.5f).Order(7);
    box.Child("glow").Picture(Art::Glow(Inks::WHITE), 6).At(0, 2.4f).Order(0).Hidden();
    box.Child("key").Picture(Art("key").Outlined(), 2.8f).At(0, -0.3f).Order(1).Hidden();
    box.Child("base").Picture(base).At(0, -0.3f).Order(2);
    box.Child("lid").Picture(lid).At(0, 1.1f).Order(3);
    box.Child("stars").At(0, 1.5f).Confetti(1.5f).Order(4).Hidden();

    const Motion open = (SlideTo(0.7f, {3, 3}) + TurnTo(0.7f, -50) + FadeOut(0.7f)).On("lid") + Show("stars") +
                        Show("glow") +
                        (Show() + Pop() + SlideTo(0.8f, {0, 2.9f}).Then(Sway(1.3f, 12).Repeat(2))).On("key");
    // By variant, as the manager numbers the end tiles.
    const List<Vec2> places{TilePlace(5, 0, 4), TilePlace(4, 0, 3), TilePlace(4, 1, 2), TilePlace(4, 1, 3),
                            TilePlace(5, 1, 4)};
    // The places cover the "E" of every map in the recipe: "..r-E" ends at row 0, column 4 of 5,
    // which is variant 0, and "L-E." at row 1, column 2 of 4, which is variant 2. A map that ends
    // on another tile needs a place of its own.
    for (int variant = 0; variant < places.Count(); ++variant) {
        const std::string idle = Names::ANIM_BOX_QUIZ + std::to_string(variant),
                          arrival = Format("ani_prize_open{}", variant);
        const Vec2 place = places[variant];
        // The box moves 0.9 to the right, but not beyond 4.7: from 3.45 it goes to 4.35, while
        // from 4.6 it would reach 5.5 and stops at 4.7. Order 30 lifts it above the cards at 20.
        const Motion grow =
            Slide(0.7f, place, {Math::Min(place.x + 0.9f, 4.7f), -1}) + Scale(0.7f, 1, 2) + Set(Property::Order, 30);
        // A slide from a place to itself puts the box there at once.
        prize.State(idle, (Slide(0.1f, place, place) + Wobble(0.8f, 8).Delay(1.5f).Loop()).On("box"))
            .State(arrival, grow.Then(Wobble(0.8f)).Then(open).On("box"))
            .OnBool(Names::PAR_ARRIVE, true, arrival, idle);
    }
    return prize;
}

Node PlayStep(const Node& root, const Game& game) {
    const Node step = root.Child("Play").Hidden();
    Art lawn = BackdropArt(Theme::Lawn);
    for (const float side : {-1.0f, 1.0f}) {
        lawn = lawn.With(Scenery::Tree(0x3fa94f), {side * 7.6f, 2.6f}, 3.6f)
                   .With(Scenery::Tree(0x3fa94f), {side * 10.4f, -0.6f}, 4)
                   .With(Scenery::Bush(0x3fa94f), {side * 7.4f, -2.6f}, 2.2f)
                   .With("tulip", {side * 5.9f, -3.9f}, 1)
                   .With("mushroom", {side * 7.3f, -0.3f}, 0.9f);
    }
    step.Backdrop(lawn);

    // Boxes holds "five" before "four" and Map the reverse, so a child index into one does not
    // carry over to the other.
    const Node boxes = step.Child("Boxes").At(0, 3.75f), grids = step.Child("Map");
    QuestionRow(boxes.Child("five"), 5);
    QuestionRow(boxes.Child("four"), 4);
    TileGrid(grids.Child("four"), 4);
    TileGrid(grids.Child("five"), 5);
    game->_top_Box_Tran = boxes;
    game->_map_Tran = grids;
    game->_game_Box_Anim = PrizeBox(step);

    // The walker carries the position and the figure inside it the animation, so a pose does not
    // disturb the point that is moved.
    const Node walker = step.Child("walker"),
               figure = walker.Child("figure").Character(HERO, 2.1f).At(0, 0.45f).Order(6);
    figure.StartState("idle", Acting(Act::Idle))
        .State(Names::ANIM_GVT_CORRECT, Acting(Act::Cheer, 0.8f))
        .Reaction("walk", Acting(Act::Walk, 1))
        .Transition(Names::ANIM_GVT_CORRECT, "walk")
        .Reaction(Names::ANIM_GVT_WRONG, Acting(Act::No))
        .State(Names::ANIM_GVT_DONE, Acting(Act::Celebrate));
    game->_game_GVT_Tran = game->_game_GVT_Obj = walker.Object();
    game->_game_GVT_Anim = figure;

    const Node tray = step.Child("Cards").At(0, -3.7f);
    tray.Picture(Art::Box(9.8f, 2.3f, Inks::WOOD, 0.45f, Finish::Matte).Shadowed(0.008f)).Order(3);
    const List<Vec2> places = Grid(4, 1, {2.4f, 0});
    for (const auto& [direction, degrees, ink] : {std::tuple{MoveDir::Left, 180, Inks::RED},
                                                  {MoveDir::Right, 0, Inks::BLUE},
                                                  {MoveDir::Up, 90, Inks::GREEN},
                                                  {MoveDir::Down, 270, Inks::PURPLE}}) {
        const Art arrow = Art::Shape("arrow", Inks::WHITE, Finish::Flat);
        const Node card =
            tray.Child("card").Picture(Art::Box(CARD, CARD, ink).With(arrow, {}, 1.3f, degrees).Outlined());
        // The value of the direction picks the slot, not its turn in this list, so the MoveDir
        // values must lie within 0 to 3. Draggable comes first, as it adds the component that the
        // next line fetches.
        card.At(places[int(direction)]).Order(20).Draggable<GVTCodingDirectionObject>();
        card.Get<GVTCodingDirectionObject>()->_buttonDirection = direction;
    }

    const Node sparkles = step.Child("sparkles").Sparkles(1.3f).OnCue().Order(25);
    game->_correct_Tran = sparkles;
    game->_correct_Fx = sparkles;

    const Node finger = step.Child("finger").Picture(PointingHand(), 1.8f).Order(40).Hidden();
    finger.State(Names::ANIM_TUTORIAL, Scale(0.5f, 1.25f, 0.9f));
    game->_tutorial_Tran = game->_tutorial_Obj = finger.Object();
    game->_tutorial_Anim = finger;
    game->_tutorial_offset = {0.2f, -0.3f, 0};
    return step;
}

/// A star that covers the screen by the time the steps change, and then fades.
Node SceneChange(const Node& root) {
    // Full size is reached at 0.8 and held until 0.9, and the fade ends at 1.2. The star hangs
    // from the root and not from a step, so hiding a step leaves it on the screen.
    const Node star = root.Child("SceneChange").Picture(Art::Star(0xfff0a8, Finish::Flat), 6).Order(100).Hidden();
    return star.StartState("wipe", Scale(0.8f, 0, 11).Then(Hold(0.1f)).Then(FadeOut(0.3f)).Then(Hide()));
}

RECIPE("lb_coding_gvt") {
    const Node root = pack.Controller().Touches();
    const Game game = root.Add<GVTCodingGameManager>();
    game->_gameStepObj = {IntroStep(root, game), PlayStep(root, game), EndingStep(root)};
    game->_ending_Fx = SceneChange(root);

    auto data = pack.Asset<GVTCodingGameData>("coding_gvt_1");
    constexpr Vec2 LEFT{-1, 0}, RIGHT{1, 0}, UP{0, 1}, DOWN{0, -1};
    // The pictures stand for "r", "7", "L", "J" and "-", in an order other than that of TileType.
    // "|" has no picture, and no map below uses it.
    data->m_roadSprite = pack.Sprites(
        {Road(DOWN, RIGHT), Road(DOWN, LEFT), Road(UP, RIGHT), Road(UP, LEFT), Road(LEFT, RIGHT)}, 0, "road");
    // A map must be 4 or 5 columns wide and two rows high, like the grids in PlayStep. The last
    // three start at the right and double back: over ".r-S" and ".L-E" the way goes left, down and
    // right again.
    data->m_Maps = {MapOf({"..r-E", "S-J.."}), MapOf({"S7...", ".L--E"}), MapOf({".r-7.", "SJ.LE"}),
                    MapOf({"S-7rE", "..LJ."}), MapOf({".r-S", ".L-E"}),   MapOf({".r-E", ".L-S"}),
                    MapOf({"r--S", "L-E."})};
    // Every line is spoken at 0.7 of its level: the music goes down with them.
    data->m_soundData =
        pack.Sounds({{Names::BGM, Sound(Tune::Stroll).Louder(-MUSIC_UNDER_SOFT_LINES)}},
                    {{Names::SOUND_INTRO_SAD, Say("Oh no! It's locked!", Voice::Child)},
                     {Names::SOUND_QUESTIONMARK, Effect::Pop},
                     {Names::SOUND_TOUCH, Effect::Pick},
                     {Names::SOUND_CORRECT, Effect::Chime},
                     {Names::SOUND_REACTION, Effect::Giggle},
                     {Names::SOUND_MOVING, Sound(Effect::Step).With(Effect::Step, 0.3f).With(Effect::Step, 0.6f)},
                     {Names::SOUND_WRONG, Effect::Boing},
                     {Names::SOUND_ALL_CLEAR, Effect::Fanfare},
                     {Names::SOUND_BIGGER, Effect::Rise},
                     {Names::SOUND_OPEN, Effect::Magic},
                     {Names::SOUND_SCENE_CHANGE, Effect::Whoosh},
                     {Names::SOUND_DOOR, Effect::Knock},
                     {Names::SOUND_YAY, Effect::Cheer},
                     {Names::SOUND_NARR, Say("Not that way!", Voice::Child)}});
    data->m_locSoundData =
        pack.Voices({{Names::SOUND_OPENING1, "The key is in the box. Which way? Drag an arrow to the yellow square!"},
                     {Names::SOUND_REACTION_LOC, "That's the way!"},
                     {Names::SOUND_HAPPY_END, "You made it!"},
                     {Names::SOUND_DOOR_OPEN, "The door is open!"}});
}

}
}
