/*
 * Builds the bracelet game: jewel and bracelet pictures first, then five screens, then sounds and
 * voices. The pictures come first because the screens take their starting sprites from the data
 * asset. Each screen is a node in the game's list of steps, and a function of its own fills it and
 * registers what the game will change while it runs. The wanted bracelet and the empty ones use
 * the same chain and the same places, so a jewel sits alike in the picture and on the board.
 */
#include "content/kit/kit.h"
#include "games/makeover/princess/princess_bracelet_game.h"

namespace Quorbel::Kit {
namespace {

using namespace PrincessBracelet;

// The gap is measured from centre to centre, so neighbouring jewels of size 1.6 have 0.2 between
// them.
constexpr float JEWEL = 1.6f, PLACE_GAP = 1.8f;
constexpr Vec2 BRACELET_AT{0, 0.7f};
// The princess wears PLAIN only until the fairy changes her dress; the later screens show her in
// GOWN.
constexpr Ink GOWN = 0xff8fc8, PLAIN = 0xc9b8e8, VELVET = 0x8e4aa8;

// The order is part of a jewel's number, so moving a colour changes which jewels the recipes ask
// for. Jewel divides by the length of this list, 8.
const Ink JEWEL_INKS[] = {Inks::RED, Inks::ORANGE, Inks::YELLOW, Inks::GREEN,
                          Inks::SKY, Inks::BLUE,   Inks::PURPLE, Inks::PINK};

/// Jewel n is the shape n / 8 in the colour n % 8: round, heart, star, diamond and flower.
Art Jewel(int index) {
    // For index 19, 19 % 8 = 3 gives green and 19 / 8 = 2 gives a star.
    const Ink ink = JEWEL_INKS[index % 8];
    Art shape;
    switch (index / 8) {
    case 0:
        shape = Art::Circle(ink);
        break;
    case 1:
        shape = Art::Heart(ink);
        break;
    case 2:
        shape = Art::Star(ink);
        break;
    case 3:
        shape = Art::Shape("diamond", ink);
        break;
    // Takes in every index from 32 up, so there is a shape even past the last flower.
    default:
        shape = Art::Shape("flower", ink).With(Art::Circle(Inks::YELLOW.Lighter(0.4f)), {}, 0.32f);
        break;
    }
    return shape.Outlined(ink.Darker(0.35f), 0.05f).With(Art::Shape("sparkle", Inks::WHITE), {-0.2f, 0.22f}, 0.22f);
}

/// A golden chain from one end to the other, `places` jewels long.
Art Chain(int places) {
    // Half the distance between the outer jewels, and 0.9 more at each end. With 3 places it is
    // 1.8 + 0.9 = 2.7, so the chain runs from -2.7 to 2.7.
    const float half = (places - 1) * PLACE_GAP / 2 + 0.9f;
    Sketch chain(2 * half + 0.4f, 1.2f);
    // The same curve is drawn twice, dark and wide, then gold and narrow, which leaves a dark rim
    // on both sides.
    chain.Line(Format("M{} 0Q0 -.5 {} 0", -half, half), Inks::GOLD.Darker(0.2f), 0.2f);
    chain.Line(Format("M{} 0Q0 -.5 {} 0", -half, half), Inks::GOLD, 0.1f);
    chain.Pen(Inks::GOLD.Darker(0.3f), 0.05f).Dot(-half, 0, 0.45f, Inks::GOLD).Dot(half, 0, 0.45f, Inks::GOLD);
    return chain.Done();
}

// The height of the chain at x, from the same curve that Chain draws: a quadratic one with its
// middle control point at (0, -0.5). As that point lies halfway between the ends, x grows evenly
// with t, and t follows from x directly. With 3 places, x = 1.8 gives t = 0.833 and a height of
// about -0.139; the middle hangs at -0.25. The curve and the margin of 0.9 must stay the same in
// both functions, or the jewels leave the chain.
float ChainDip(float x, int places) {
    const float half = (places - 1) * PLACE_GAP / 2 + 0.9f;
    const float t = (x + half) / (2 * half);
    return -0.5f * 2 * t * (1 - t);
}

List<Vec2> Places(int places) {
    // The outer places lie 0.9 in from the ends of the chain: for 3 places at x = -1.8, 0 and 1.8.
    // The row is flat at first, and the loop lowers each spot onto the curve.
    List<Vec2> spots = Row(places, {-(places - 1) * PLACE_GAP / 2, 0}, {(places - 1) * PLACE_GAP / 2, 0});
    for (Vec2& spot : spots)
        spot.y = ChainDip(spot.x, places);
    return spots;
}

/// The bracelet the princess wants, as she shows it.
Art WantedBracelet(const List<int>& jewels) {
    // The length of the list decides the length of the chain, and jewel n of the list goes to
    // place n, counted from the left.
    Art bracelet = Chain(jewels.Count());
    const List<Vec2> spots = Places(jewels.Count());
    for (int i = 0; i < jewels.Count(); ++i)
        bracelet = bracelet.With(Jewel(jewels[i]), spots[i], JEWEL * 0.9f);
    return bracelet;
}

// One definition of her, so that she differs from screen to screen only by her dress and her
// acting.
Figure Princess(Ink dress) {
    return Figure(Who::Princess).Wearing(dress);
}

/// The empty bracelets of 3, 4 and 5 places, under `parent`. Each place has `first` as its child 0.
void Bracelets(const Node& parent, const std::function<void(const Node& place)>& first) {
    for (int places = 3; places <= 5; ++places) {
        const Node layout =
            parent.Child(Format("bracelet_{}", places)).Picture(Chain(places), 0, Format("chain_{}", places));
        // All three lengths are built and start hidden, so that the one which fits the recipe can
        // be shown.
        layout.Order(3).Hidden();
        const List<Vec2> spots = Places(places);
        for (int i = 0; i < places; ++i) {
            const Node place = layout.Child(Format("place_{}", i)).At(spots[i]);
            // Has to run before the socket is added, or the socket would become child 0 in its
            // stead.
            first(place);
            place.Child("socket")
                .Picture(Art::Circle(Inks::WHITE.Faded(0.55f), Finish::Flat).Outlined(Inks::GOLD, 0.06f), JEWEL,
                         "socket")
                .Order(4);
        }
    }
}

Node CheckButton(const Node& ui) {
    const Node button = ui.Child("check").At(0, -1.4f).Child("frame").Child("button");
    // The icon is hidden and moved by itself while the button that holds the state stays active.
    // It pops up, pulses, waits and shrinks away, in about 1.8 seconds.
    button.Child("icon").Picture(RoundButton(Icon::Check), 2.2f).Order(40).Hidden();
    button.State("ani_btn_check_up", Show("icon")
                                         .With(Pop(0.4f).On("icon"))
                                         .Then(Pulse(0.5f).On("icon"))
                                         .Then(Hold(0.6f))
                                         .Then(Shrink(0.3f).On("icon")));
    return button;
}

/// A pink wipe that covers the screen at its height and clears again.
Node Curtain(const Node& ui) {
    const Node curtain = ui.Child("curtain").Hidden();
    curtain.Child("wipe").Picture(Art::Circle(0xffc2de, Finish::Flat), 4, "wipe").Order(60).Scaled(0);
    // The circle grows for 1.1 seconds to eight times its size, holds for 0.5 and fades for 0.5,
    // so it is gone after 2.1 seconds.
    Motion wipe = Scale(1.1f, 0, 8).On("wipe").Then(Hold(0.5f)).Then(FadeOut(0.5f).On("wipe"));
    const List<Vec2> stars = Around(8, {}, {5.5f, 3.2f});
    for (int i = 0; i < stars.Count(); ++i) {
        const std::string name = Format("star_{}", i);
        curtain.Child(name).Picture(Art::Star(Inks::WHITE), 1.2f, "curtain_star").At(stars[i]).Order(61).Scaled(0);
        // Each star starts 0.05 seconds after the one before. The last begins at 0.85 and takes
        // 1.3 seconds, so it ends at 2.15, just after the wipe has cleared.
        wipe = wipe + Scale(0.5f, 0, 1).On(name).Delay(0.5f + 0.05f * i).Then(Hold(0.4f)).Then(Shrink(0.4f).On(name));
    }
    curtain.StartState("wipe", wipe);
    return curtain;
}

void Opening(const Node& screen, PrincessBraceletGame& game) {
    const Node story = screen.Child("story");
    // Both princesses stand on the same spot at the same size, so that swapping them looks like a
    // change of dress.
    const Node plain = story.Child("princess_plain").At(-2.6f, -1.2f);
    plain.Character(Princess(PLAIN), 5.2f).Acts({{"cry", Act::Cry}});
    const Node gown = story.Child("princess_gown").At(-2.6f, -1.2f).Hidden();
    gown.Character(Princess(GOWN), 5.2f).Acts({{"twirl", Acting(Act::Celebrate, 1.6f)}, {"idle", Act::Idle}});
    gown.Transition("twirl", "idle");
    const Node fairy = story.Child("fairy").At(3, 0).Hidden();
    fairy.Character(Figure(Who::Girl).Wearing(Inks::MINT).Holding(Art::Star(Inks::GOLD)), 3.8f)
        .Acts({{"fly", Bob(1.6f, 0.25f).Loop()}});
    fairy.Child("wings").Picture(Art::Oval(1.6f, 1, Inks::SKY.Faded(0.6f), Finish::Flat), 2.6f, "wings").Order(-1);
    // The delays all count from the start of the story: the fairy pops up at 2.75 seconds, and at
    // 3.8 one princess is hidden just as the other is shown.
    story.StartState("story", Show("fairy")
                                  .Delay(2.75f)
                                  .With(Pop(0.5f).On("fairy").Delay(2.75f))
                                  .With(Hide("princess_plain").Delay(3.8f))
                                  .With(Show("princess_gown").Delay(3.8f)));
    // The order matters, as the list is all that tells them apart: sparkles by the fairy first,
    // then the puff around the princess.
    game.Particles.Add(screen.Child("fairy_sparkles").At(3, 0.3f).Sparkles(1.6f).Hidden());
    game.Particles.Add(screen.Child("gown_puff").At(-2.6f, -1).Puff(Inks::PINK, 2.2f).Hidden());
}

void Request(const Node& screen, PrincessBraceletGame& game, const PrincessBraceletGameData& data) {
    screen.Child("princess").At(-3.6f, -1.4f).Character(Princess(GOWN), 5.6f).Acts({{"talk", Act::Talk}});
    const Node balloon = screen.Child("balloon").At(2.3f, 1.4f);
    balloon.Child("bubble")
        .Picture(Art::Bubble(7.6f, 3.6f, -2.6f, Inks::WHITE).Outlined(0xe6a0c8, 0.06f), 8, "balloon")
        .Order(5);
    // The first entry of this list; Success adds the second. Recipe 0 is only the starting
    // picture.
    game.selectedCorrectBalloonSprite.Add(
        balloon.Child("wanted").At(0, 0.25f).Picture(data.m_correctBalloonSprites[0]).Order(6));
    // Holds the balloon at size 0 for one second, then lets it pop open.
    balloon.StartState("open", Scale(1, 0, 0).Then(Pop(0.4f)));
}

void Board(const Node& screen, PrincessBraceletGame& game, const PrincessBraceletGameData& data) {
    Sketch tray(13, 3.2f);
    tray.Pen(VELVET.Darker(0.3f), 0.1f).Box(0, 0, 12.6f, 2.8f, VELVET, 0.6f);
    screen.Child("tray").Picture(tray.Done(), 0, "tray").At(0, -3.3f).Order(1);
    const Node bracelets = screen.Child("bracelets").At(BRACELET_AT);
    // The glow becomes child 0 of each place, hidden until it is needed.
    Bracelets(bracelets, [](const Node& place) { place.Child("glow").Sparkles(0.7f).Hidden(); });
    for (int places = 3; places <= 5; ++places) {
        // The area reaches a little past the chain: for 3 places it is 6 wide around a chain of
        // 5.4. It is shifted down by 0.2 because the chain sags.
        bracelets.Find(Format("bracelet_{}", places)).Trigger({(places - 1) * PLACE_GAP + 2.4f, 2.8f}, {0, -0.2f});
    }

    const Node bar = screen.Child("bar").At(0.6f, 3.75f);
    bar.Child("panel").Picture(Art::Box(9.4f, 2.1f, Inks::WHITE.Faded(0.85f), 0.9f, Finish::Flat), 0, "bar").Order(1);
    game.selectedCorrectBarSprite = bar.Child("wanted").Picture(data.m_correctBarSprites[0]).Order(2);
    screen.Child("princess").At(-5.2f, 3.5f).Picture(HeadOf(Princess(GOWN)), 2.1f, "princess_head").Order(2);

    // The row lies at the height of the tray's centre and stays within its width. Each jewel
    // starts with sprite 0.
    for (const Vec2 spot : Row(PrincessBraceletGame::BOARD_COUNT, {-5.2f, -3.3f}, {5.2f, -3.3f})) {
        const Node jewel = screen.Child("jewel").At(spot).Picture(data.m_basicSprites[0]).Order(10).Layer("UI");
        jewel.Trigger(1.1f).Draggable<PrincessBraceletTouchSystem>();
        jewel.State("ani_jewelry_touch", Pulse(0.3f, 1.2f))
            .State("ani_jewelry_scale", Pulse(0.5f, 1.25f).Repeat(2) + Wobble(1, 10))
            .State("ani_jewelry_drop", Pop(0.35f));
        // Draggable has put this component on the jewel, so it can only be fetched after that
        // call.
        const auto touch = jewel.Get<PrincessBraceletTouchSystem>();
        touch->mySprite = jewel;
        // The parent of all three bracelets, as the length in play isn't known while building.
        touch->correctParent = bracelets;
        game.touchObjs.Add(touch);
    }
    // The jewels are all on the UI layer, so keeping that layer apart from itself stops them from
    // meeting one another.
    screen.KeepLayersApart("UI", "UI");
}

void Success(const Node& screen, PrincessBraceletGame& game, const PrincessBraceletGameData& data) {
    screen.Child("princess").At(-3, -1.3f).Character(Princess(GOWN), 5.8f).Acts({{"dance", Act::Dance}});
    const Node shown = screen.Child("bracelet").At(2.8f, 0.8f).Scaled(1.4f);
    shown.Child("glow").Picture(Art::Glow(0xfff0a0), 6, "bracelet_glow").Order(1);
    game.selectedCorrectBalloonSprite.Add(shown.Child("wanted").Picture(data.m_correctBalloonSprites[0]).Order(2));
    // The motion is on the parent, so glow and bracelet sway as one.
    shown.Idle(Bob(2.4f, 0.2f));
    screen.Child("hearts").At(-3, 2).Hearts(1.6f);
    screen.Child("confetti").At(0, 4.5f).ConfettiRain({14, 1});
}

void Failure(const Node& screen, const PrincessBraceletGameData& data) {
    const Node bracelets = screen.Child("bracelets").At(2.6f, 0.4f);
    // The same layouts as on the board, but child 0 is a jewel here, not a glow. Its order of 5
    // puts it over the socket at 4.
    Bracelets(bracelets, [&](const Node& place) { place.Child("jewel").Picture(data.m_basicSprites[0]).Order(5); });
    screen.Child("princess").At(-3.4f, -1.3f).Character(Princess(GOWN), 5.8f).Acts({{"sad", Act::Sad}});
}

RECIPE("lb_princess_bracelet") {
    const auto data = pack.Asset<PrincessBraceletGameData>("princess_bracelet_1");
    // Sprite n must be jewel n, because the recipes name jewels by this number.
    for (int i = 0; i < PrincessBraceletGame::JEWEL_COUNT; ++i)
        data->m_basicSprites.Add(pack.Sprite(Jewel(i), JEWEL, Format("jewel_{}", i)));
    // Counts along with the lists so that balloon n and bar n both show recipe n. The numbers also
    // keep the sprite names distinct.
    int recipe = 0;
    for (const List<int>& jewels : PrincessBraceletGame::CorrectIndexLists()) {
        const Art wanted = WantedBracelet(jewels);
        // Shrunk to fit its frame: a chain of 5 places is drawn 9.4 wide, and 0.72 of that is
        // about 6.8, inside the bubble's 7.6. In the bar 0.85 makes it about 8, inside 9.4.
        data->m_correctBalloonSprites.Add(pack.Sprite(wanted.Scaled(0.72f), 0, Format("balloon_{}", recipe)));
        data->m_correctBarSprites.Add(pack.Sprite(wanted.Scaled(0.85f), 0, Format("bar_{}", recipe)));
        ++recipe;
    }
    const Node root = pack.Controller().Touches();
    const auto game = root.Add<PrincessBraceletGame>();
    root.Backdrop(Theme::Palace);
    const Node ui = root.Child("ui");
    CheckButton(ui);
    Curtain(ui);

    // The position of a name is the number of its step, and the calls below rely on it. Only the
    // opening starts visible.
    const char* names[] = {"opening", "request", "board", "success", "failure"};
    for (const char* name : names)
        game->gameStpes.Add(root.Child(name).Hidden(std::string(name) != "opening"));
    Opening(Node(pack, game->gameStpes[0]), *game);
    // Comes before Success, as both add to the same list of balloon pictures and the order of the
    // calls sets the order there.
    Request(Node(pack, game->gameStpes[1]), *game, *data);
    Board(Node(pack, game->gameStpes[2]), *game, *data);
    Success(Node(pack, game->gameStpes[3]), *game, *data);
    Failure(Node(pack, game->gameStpes[4]), *data);

    const Sound cry = Say("Boo hoo hoo!", Voice::Child);
    // Only the three tunes go through Louder, with a negative amount, so the music drops while the
    // effects keep their level.
    data->m_soundData =
        pack.Sounds(Louder({{"intro bgm", Tune::Palace}, {"in game bgm", Tune::Puzzle}, {"celebrating", Tune::Party}},
                           -MUSIC_UNDER_SOFT_LINES),
                    {{"07_cry", cry},
                     {"change", Effect::Magic},
                     {"open", Effect::Pop},
                     {"xylophone_02", Melody(Instrument::Xylophone, "C5 E5 G5 C6")},
                     {"transition", Effect::Whoosh},
                     {"box", Effect::Sparkle},
                     {"take out", Effect::Pick},
                     {"right", Effect::Ding},
                     {"wrong", Effect::Boing},
                     {"check btn", Effect::Fanfare},
                     {"sad ending", Effect::Sad}});
    data->m_locSoundData = pack.Voices({{"let me help", "Don't cry, princess. Let me help!"},
                                        {"hurry", "Hurry, the ball is starting!"},
                                        {"bracelet too", "Oh! You need a pretty bracelet too."},
                                        {"could you make", "Could you make me this bracelet?"},
                                        {"its not what I wanted", "Oh no. It's not the one I wanted."},
                                        {"stunning", "Stunning! Thank you!"},
                                        {"amazing", "Amazing! I love it!"}});
}

}
}
