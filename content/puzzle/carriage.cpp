/*
 * Builds the carriage puzzle: a blue and a pink board to fill, the finished carriages, and a
 * closing scene with a horse and a princess. Parts is the one source of the six drawings and their
 * places; outlines, slots, loose items, sprites and finished carriages are made from it, in its
 * order. Blue is laid out before pink, so one index means one colour in the controller's lists,
 * while the closing animations count from 1. Shared sound names link the scene's events to the
 * clips in the data asset.
 */
#include "content/kit/kit.h"
#include "games/puzzle/carriage/pumpkin_ctrl.h"

namespace Quorbel::Kit {
namespace {

using namespace Carriage;
using Names = PumSoundNames;

constexpr Ink TRIM = Inks::GOLD, TRIM_EDGE = 0xc98a12;
// The centre of the window, measured from the centre of the carriage. Middle draws it 60 lower, at
// y = 65, because that part itself is placed at y = 60.
constexpr Vec2 WINDOW{0, 125};
// The index of the first wheel in Parts; the second follows at 5. The closing scene finds the
// wheels as "part4" and "part5" through it.
constexpr int FIRST_WHEEL = 4;

// Six places for six parts. The cushions and the controller's `farPos` both come from here, so
// they coincide.
List<Vec2> TrayPlaces() {
    return Grid(2, 3, {1130, 320});
}

Art Top(Ink ink) {
    return Sketch(290, 210)
        .Pen(0x2f8f45, 6)
        .Path("M-24 -30Q-28 40 5 85Q30 100 48 72Q20 35 26 -30z", Inks::GREEN)
        .Path("M-20 -20Q-70 60 -130 25Q-100 -40 -20 -20z", 0x7ddb6a)
        .Line("M25 0Q90 -5 100 35Q100 65 75 55", 0x2f8f45, 9)
        .Pen(TRIM_EDGE, 6)
        .Path(
            "M-135 -80Q-110 -5 0 -10Q110 -5 135 -80Q100 -105 68 -75Q35 -110 0 -80Q-35 -110 -68 -75Q-100 -105 -135 -80z",
            TRIM)
        .Put(Art::Heart(ink), 0, -45, 50);
}

Art RightSide(Ink ink) {
    return Sketch(260, 460)
        .Pen(ink.Darker(), 8)
        .Path("M-120 215C40 255 125 110 125 0C125 -110 40 -255 -120 -215C-20 -130 -20 130 -120 215z",
              ink.Lighter(0.15f), ink)
        .Pen(TRIM, 10)
        .Oval(35, 50, 80, 130, 0xfff3b8)
        .Put(Art::Star(TRIM), 30, -75, 52);
}

Art Middle(Ink ink) {
    return Sketch(340, 480)
        .Pen(ink.Darker(), 8)
        .Path(
            "M0 235C100 235 165 130 165 0C165 -130 100 -235 0 -235C-100 -235 -165 -130 -165 0C-165 130 -100 235 0 235z",
            ink.Lighter(0.45f), ink.Lighter(0.15f))
        .Pen(TRIM, 12)
        .Path("M-105 -165V70C-105 205 105 205 105 70V-165z", ink)
        .Dot(0, WINDOW.y - 60, 170, 0xfff3b8)
        .Put(Art::Heart(Inks::WHITE), 0, -95, 70)
        .Dot(72, -55, 12, TRIM);
}

Art Wheel(Ink ink) {
    Sketch wheel(280, 280);
    // The spokes end at 120, under the rims that are drawn next. A dark line of 19 below a golden
    // one of 11 leaves an edge of 4 on either side.
    for (const Vec2 end : Around(8, {}, {120, 120}))
        wheel.Line({{0, 0}, end}, TRIM_EDGE, 19).Line({{0, 0}, end}, TRIM, 11);
    return wheel.Put(Art::Ring(TRIM_EDGE, 0.13f), 0, 0, 280)
        .Put(Art::Ring(TRIM, 0.095f), 0, 0, 270)
        .Put(Art::Shape("flower", ink), 0, 0, 100);
}

/// In the order of the controller's keys.
List<ArtPiece> Parts(Ink ink) {
    // Moving an entry shifts slots, items, sprites and part names together, but FIRST_WHEEL must
    // be changed by hand. The left side is the right one mirrored.
    return {{Top(ink), {0, 355}},      {RightSide(ink), {205, 60}},
            {Middle(ink), {0, 60}},    {RightSide(ink).FlippedX(), {-205, 60}},
            {Wheel(ink), {235, -250}}, {Wheel(ink), {-235, -250}}};
}

Node Assembled(const Node& node, Ink ink) {
    // The count is taken before the child is added and yields "part0" to "part5", so `node` must
    // arrive without children.
    for (const ArtPiece& part : Parts(ink))
        node.Child(Format("part{}", node->ChildCount())).Picture(part.art).At(part.at);
    return node;
}

/// A velvet pillow with golden piping, a button and a tassel at each corner, for a part to wait on.
Art Cushion() {
    const std::string pillow = "M-128 118Q0 100 128 118Q112 0 128 -118Q0 -100 -128 -118Q-112 0 -128 118z";
    Sketch cushion(320, 310);
    // At 45 degrees the radii 181 and 167 give about (128, 118), which is the pillow's own corner.
    // The cords run from 0.8 to 1.1 of that distance, and the pillow, drawn afterwards, covers
    // their inner ends.
    for (const Vec2 corner : Around(4, {}, {181, 167}, 45)) {
        const Vec2 tip = corner * 1.1f;
        cushion.Line({corner * 0.8f, tip}, TRIM_EDGE, 10).Pen(TRIM_EDGE, 4).Dot(tip.x, tip.y, 28, TRIM);
    }
    cushion.Pen(0x5a4aa8, 5).Path(pillow, 0xa898ee, 0x7d6dd0).Pen(Inks::NONE, 0);
    cushion.Oval(-20, 62, 150, 46, {0xffffff, 0.22f}).Oval(0, -8, 80, 56, {0x4a3c94, 0.18f});
    return cushion.Line(pillow, TRIM, 9).Pen(TRIM_EDGE, 4).Dot(0, 0, 30, TRIM);
}

/// The outline of every part where it belongs, and a cushion on every tray place.
Art BoardArt(Ink ink) {
    // The picture shares centre and units with the slots of the board, so the `at` of a part puts
    // its outline and its slot on the same spot.
    Art board = Art::Blank(1440, 1000);
    for (const Vec2 place : TrayPlaces())
        board = board.With(Cushion(), place, 285);
    for (const ArtPiece& part : Parts(ink))
        board = board.With(part.art.Silhouette(ink.Mixed(0x221f55, 0.8f)).Outlined(Inks::WHITE, 0.014f), part.at);
    return board;
}

// Appends one carriage to the controller's lists and fills two sprite lists of the data asset,
// passed by reference. The slot, the item and both sprites of a part end up at the same index.
void Layout(const Node& canvas, const Ref<Dev::PumpkinCtrl>& game, Ink ink, List<Ref<Sprite>>& plain,
            List<Ref<Sprite>>& inTray) {
    Pack& pack = canvas.GetPack();
    const Node board = canvas.Child("board");
    board.Child("outline").Picture(BoardArt(ink)).Untouchable();
    const Node slots = board.Child("slots"), items = board.Child("items");
    for (const ArtPiece& part : Parts(ink)) {
        plain.Add(pack.UiSprite(part.art));
        inTray.Add(pack.UiSprite(part.art.Outlined(Inks::WHITE, 0.025f)));
        slots.Child("slot").At(part.at).With<PumSlot>();
        items.Child("part").Picture(plain.Last()).At(part.at).With<PumItem>().Get<Image>()->raycastMargin = 30;
    }
    game->cars.Add(board);
    game->slotParentList.Add(slots);
    game->itemParentList.Add(items);
}

/// The controller shows the sparkle 60 times enlarged.
Node Sparkle(const Node& canvas) {
    // The scale of 1/60 cancels that enlargement, so the stars come out at their drawn size, 190
    // from the centre.
    const Node sparkle = canvas.Child("sparkle").Hidden(), ring = sparkle.Child("ring").Scaled(1 / 60.0f);
    for (const Vec2 place : Around(8, {}, {190, 190}))
        ring.Child("star").Picture(Art::Shape("sparkle", Inks::YELLOW).Outlined(), 90).At(place);
    // The fade waits 0.5 s and takes 0.3 s, so it ends together with the turn, at 0.8 s.
    return sparkle
        .StartState("shine", (Scale(0.7f, 0.2f, 1.2f) + Turn(0.8f, 0, 60) + FadeOut(0.3f).Delay(0.5f)).On("ring"))
        .Untouchable();
}

/// A horse appears by magic, and draws the carriage and its princess away.
Node FinalScene(const Node& canvas, const List<Ink>& inks) {
    const Node scene = canvas.Child("FinalScene").Hidden(), coach = scene.Child("coach");
    coach.Child("reins").Picture(Sketch(420, 120).Line("M-200 20Q0 -50 200 40", TRIM, 14)).At(500, -70);
    coach.Child("horse").Picture(Art("horse").Repainted(0xf4eefc).FlippedX(), 520).At(690, -150);
    coach.Child("magic").At(690, -150).Sparkles(2.5f).Hidden();
    // Reins, horse and magic are there already, so the counts 3 and 4 give "carriage1" and
    // "carriage2". Another child added before this loop would shift the names that the animations
    // look for.
    for (const Ink ink : inks)
        Assembled(coach.Child(Format("carriage{}", coach->ChildCount() - 2)).Hidden(), ink);
    coach.Child("princess").Picture(HeadOf(Who::Princess, Mood::Joyful), 165).At(WINDOW);
    coach.Child("hearts").At(WINDOW).Hearts(1.5f).Hidden();
    coach.Child("trail").At(-330, -250).Trail(1.5f);

    for (int number = 1; number <= inks.Count(); ++number) {
        // An empty motion, to which the turns of both wheels are added. They last 3.8 s, as long
        // as the ride.
        Motion rolling = Hold(0);
        for (const int wheel : {FIRST_WHEEL, FIRST_WHEEL + 1})
            rolling = rolling + Spin(3.8f, 2).On(Format("part{}", wheel));
        // The coach first moves to x = -260, then the horse appears at 0.7 s and the princess at
        // 1.5 s. The ride starts from the same -260; with another value the coach would jump.
        const Motion arrival = SlideTo(0.8f, {-260, 0}) +
                               (Pop().On("horse") + FadeIn().On("reins") + Show("magic")).Delay(0.7f) +
                               (Pop().Then(Sway(1.2f, 8).Repeat(4)).On("princess") + Show("hearts")).Delay(1.5f);
        const std::string carriage = Format("carriage{}", number);
        const Motion ride = Slide(3.8f, {-260, 0}, {1000, 0}).Eased(Ease::InQuad) + rolling.On(carriage) +
                            Hop(0.42f, 25).Repeat(9).On("horse");
        // The ride runs from 4.2 to 8 s. Event times count from the start of the whole animation,
        // so a changed delay above needs its event changed too: 0.7 belongs to the horse, 4.2 to
        // the hooves.
        scene.Animation(Format("animation{}", number), (Show(carriage) + arrival + ride.Delay(4.2f))
                                                           .On("coach")
                                                           .Event(0.7f, Names::SFX_PRESENT)
                                                           .Event(1.6f, Names::SFX_CINDERELLA_HI)
                                                           .Event(4.2f, Names::SFX_HORSE_WALKING)
                                                           .Event(4.6f, Names::SFX_WHEN_THE_CARRIAGE_MOVES));
    }
    return scene.Untouchable();
}

Sound Hooves() {
    Sound hooves = Effect::WoodBlock;
    // Sixteen hits 0.21 s apart end at 3.15 s, within the ride. A high and a low one together take
    // 0.42 s, which is one hop of the horse.
    for (int beat = 1; beat < 16; ++beat)
        hooves = hooves.With(Sound(Effect::WoodBlock).Pitched(beat % 2 ? -4 : 0), beat * 0.21f);
    return hooves.Louder(-5);
}

RECIPE("lb_puzzle_pumpkin") {
    const Node root = pack.Controller();
    root.Backdrop(Theme::Night);
    const Node canvas = root.Child("Canvas").CameraCanvas().ByHeight(1440);
    const auto game = root.Add<Dev::PumpkinCtrl>();
    game->slotDist = 1.2f;

    auto data = pack.Asset<PumpkinCarriageData>("puzzleb_vehicle_pumpkin");
    data->m_pumpkincarriageName = "pumpkin carriage";
    const List<Ink> inks{0x5db4f7, Inks::PINK};
    Layout(canvas, game, inks[0], data->BlueCarItems, data->BlueCarShadowItems);
    Layout(canvas, game, inks[1], data->PinkCarItems, data->PinkCarShadowItems);
    for (const Vec2 place : TrayPlaces())
        game->farPos.Add(canvas.Child("tray place").At(place));

    // It takes every touch: a part that still lay on its slot would snap in at once.
    const Node whole = canvas.Child("whole").Stretch().TouchArea().Hidden();
    // Each carriage gets a child of its own, since Assembled numbers the parts from an empty node.
    for (const Ink ink : inks)
        game->carList.Add(Assembled(whole.Child("carriage"), ink));
    whole.Child("glitter").Glitter({700, 700});
    game->skinObj = whole;
    game->m_sufEffect = Sparkle(canvas);
    game->skeletonGraphic = FinalScene(canvas, inks);

    // The four names that FinalScene fires as events are among these keys. Keep the two in step
    // when a sound is renamed or dropped.
    data->m_soundData = pack.Sounds({{Names::BGM, Tune::Palace}},
                                    {{Names::SFX_XYLOPHONE, Melody(Instrument::Xylophone, "C6 G5 E5 C5")},
                                     {Names::SFX_BUTTON, Effect::Pick},
                                     {Names::SFX_CORRECT_PUZZLE, Effect::Chime},
                                     {Names::SFX_WRONG, Effect::Boing},
                                     {Names::SFX_CINDERELLA_HI, Say("Hello! What a lovely carriage!", Voice::Child)},
                                     {Names::SFX_PRESENT, Effect::Magic},
                                     {Names::SFX_HORSE_WALKING, Hooves()},
                                     {Names::SFX_WHEN_THE_CARRIAGE_MOVES, Effect::Sparkle},
                                     {Names::SFX_PUZZLE_ALERT, Sound(Effect::Tambourine).Louder(-6)},
                                     {Names::SFX_PERFECT, "Perfect!"},
                                     {Names::SFX_EXCELLENT, "Excellent!"}});
    data->m_locSoundData = pack.Voices({{Names::SFX_PUZZLE_PUZZLE_TIME2, "Puzzle time! Let's build the carriage!"}});
}

}
}
