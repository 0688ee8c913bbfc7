#include "content/words_and_toys/shared_capsule.h"
#include "content/words_and_toys/shared_words.h"
#include "games/words_and_toys/capsule/gacha_english_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace Gacha;
using Game = Ref<GachaEnglishGameManager>;
using Names = GachaEnglishGameNames;

/// The game sorts its coins at 5 and 10, and lifts a held letter by 10.
enum Order {
    GLOBE = -5,
    WINDOW,
    PRIZES,
    BODY,
    KNOBS,
    VEIL = 20,
    BOARD,
    SLOTS,
    HINTS,
    LETTERS,
    BALL = 40,
    FRIEND = 45,
    HAND = 60
};

constexpr float MIDDLE = -1.76f; ///< Of the machine: the game's hand expects the lever there.
constexpr Vec2 LEVER{MIDDLE, -3.5f}, COIN_SLOT{0.3f, -3.3f}, HATCH{-3.85f, -3.6f}, DOME{MIDDLE, 1.05f};
constexpr Vec2 FIRST_COIN{3, -3.6f}, SECOND_COIN{5.2f, -3.6f}, PRIZE{-0.6f, 2.5f};
constexpr float PICTURE_SIZE = 3.2f, TILE = 1.9f;
constexpr Ink SLOT_INKS[] = {0xffa3b8, 0xffe066, 0x8fdcff};
/// The place on the tray of each letter, by the machine's "index".
constexpr int SHUFFLES[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

Vec2 SlotPlace(int index) {
    return {PRIZE.x + (index - 1) * 2.0f, -0.3f};
}
Vec2 TrayPlace(int index) {
    return {PRIZE.x + (index - 1) * 2.5f, -3.3f};
}

Art CoinArt() {
    return Art::Circle(Inks::GOLD)
        .With(Art::Ring(Inks::YELLOW.Lighter(), 0.06f), {}, 0.8f)
        .With(Art::Star(Inks::CREAM), {}, 0.52f);
}

Art GlobeArt() {
    return Sketch(6.6f, 7.8f)
        .Pen(0x8fb8dc, 0.1f)
        .Dot(0, 0, 6.3f, 0xdff4ff)
        .Line("M-2.6 .9A2.75 2.75 0 0 0 -1.3 2.4", Inks::WHITE, 0.25f)
        .Pen(Inks::RED.Darker(), 0.07f)
        .Dot(0, 3.5f, 0.6f, Inks::YELLOW)
        .Path("M-1.8 2.65Q0 4.1 1.8 2.65Z", Inks::RED);
}

Art BodyArt() {
    const Vec2 slot = COIN_SLOT - LEVER, hatch = HATCH - LEVER;
    return Sketch(7, 4.2f)
        .Pen(Inks::RED.Darker(), 0.07f)
        .Box(0, 0.15f, 6.3f, 3, Inks::RED, 0.6f)
        .Box(0, 1.7f, 5.2f, 0.5f, Inks::YELLOW, 0.25f)
        .Box(0, -1.3f, 6.7f, 0.3f, Inks::YELLOW, 0.15f)
        .Pen(Inks::CREAM, 0.12f)
        .Box(hatch.x, hatch.y, 1.4f, 1.6f, 0x5c2340, 0.5f)
        .Box(slot.x, slot.y, 1.4f, 2, Inks::GOLD, 0.4f)
        .Pen(Inks::NONE, 0)
        .Box(slot.x, slot.y, 0.3f, 1.45f, 0x5c2340, 0.15f);
}

Art LeverArt() {
    return Art::Circle(Inks::CREAM)
        .With(Art::Box(0.94f, 0.28f, Inks::BLUE, 0.14f))
        .With(Art::Circle(Inks::YELLOW), {}, 0.2f);
}

Ref<GachaEnglishGameData> Data(Pack& pack) {
    auto data = pack.Asset<GachaEnglishGameData>("gacha_english_1");
    SoundList sounds = {{Names::OPENING, "Put a coin in, and turn the handle!"},
                        {Names::HOWTO, "Put the letters in their places!"},
                        {Names::BALL, Effect::DrumRoll},
                        {Names::COIN, Effect::Coin},
                        {Names::HINT, Effect::Click},
                        {Names::BUTTON, Effect::Tap},
                        {Names::LETTERTOUCH, Effect::Pick},
                        {Names::HINTLETTER, Effect::Sparkle},
                        {Names::LETTER, Melody(Instrument::Marimba, "C5 E5 G5")},
                        {Names::LEVER, Effect::Snap},
                        {Names::MIX, Sound(Effect::Shake).Lasting(1)},
                        {Names::MIX_THIRD, Sound(Effect::Shake).Lasting(1.5f)},
                        {Names::RIGHTLETTER, Effect::Chime},
                        {Names::RIGHTWORD, Effect::Fanfare},
                        {Names::USER, Effect::Ding},
                        {Names::WORDCHANGE, Effect::Pop},
                        {Names::WRONG, Effect::Boing},
                        {Names::EXIT, Effect::Drop},
                        {Names::APPEAR, Effect::Magic}};
    for (const std::string word : {"cat", "dog", "pig", "cow", "bus", "car", "sun", "hat", "fox", "owl"}) {
        data->m_correctImage.Add(pack.Sprite(WordNamed(word).Picture(), PICTURE_SIZE, word));
        sounds.push_back({"gacha_" + word, word + "!"});
    }
    // White, to take the colour of its slot.
    const Art tile = Art::Box(TILE, TILE, Inks::WHITE, 0.4f, Finish::Matte).Shadowed();
    for (int letter = 0; letter < LETTER_COUNT; ++letter) {
        const std::string name = SmallLetter(letter);
        data->m_correctText.Add(pack.Sprite(tile.With(Art::Letter(name), {}, 1.7f), 0, name));
    }
    // Its words and lines are spoken at 0.7 of their level: the music goes down with them.
    data->m_soundData = pack.Sounds({{Names::BGM, Sound(Tune::Stroll).Louder(-MUSIC_UNDER_SOFT_LINES)}}, sounds);
    data->m_locSoundData = pack.Voices({});
    return data;
}

void Body(const Node& machine, const Game& game, const GachaEnglishGameData& data) {
    const Node body = machine.Child("body");
    body.Child("lever")
        .At(LEVER)
        .Trigger({2.4f, 2.6f})
        .TouchOnly()
        .Touchable()
        .Child("handle")
        .Picture(LeverArt(), 2.2f)
        .Order(KNOBS);
    body.Child("machine_R").At(COIN_SLOT).Trigger({1.8f, 2.6f});
    body.Child("case").Picture(BodyArt()).At(LEVER).Order(BODY);
    body.Child("globe").Picture(GlobeArt()).At(DOME).Order(GLOBE);
    body.Child("coin").Picture(CoinArt(), 1.4f).At(COIN_SLOT).Order(KNOBS).Hidden();
    body.Child("beckon")
        .Picture(Art::Ring(Inks::YELLOW, 0.06f), 2.55f)
        .At(LEVER)
        .Order(KNOBS)
        .Idle(Pulse(0.8f, 1.1f))
        .Hidden();

    const Node window = body.Child("window").At(DOME);
    const List<Vec2> places = {{-0.85f, -1.85f}, {0.85f, -1.85f}, {-1.75f, -0.45f}, {0, -0.4f},
                               {1.75f, -0.45f},  {-0.9f, 1.02f},  {0.9f, 1.02f}};
    for (int i = 0; i < places.Count(); ++i) {
        const Node capsule = window.Child(std::to_string(i)).At(places[i]).Turned(i * 37 % 50 - 25);
        capsule.Picture(ToyCapsule::SeeThrough(Inks::Rainbow(i)), 1.72f).Order(WINDOW);
        game->capsuleToChange.Add(
            capsule.Child("prize").Picture(data.m_correctImage[i * 3 % 10]).Scaled(0.35f).Order(PRIZES));
    }

    const Node ball = machine.Child("ball").At(PRIZE.x, 0.5f).Hidden();
    ball.Child("lid").Picture(ToyCapsule::Lid(), 4.6f).Order(BALL);
    ball.Child("bowl").Picture(ToyCapsule::Bowl(Inks::GREEN), 4.6f).Order(BALL);
}

void Board(const Node& machine, const Game& game) {
    machine.Child("veil")
        .Picture(Art::Box(1, 1, Inks::NAVY.Faded(0.65f), 0, Finish::Flat))
        .Scaled(40)
        .Order(VEIL)
        .Hidden();
    const Node board = machine.Child("board").Hidden();
    board.Child("card").Picture(Card(7, 6.1f, Inks::GREEN)).At(PRIZE.x, 1.5f).Order(BOARD);
    game->spriteToChange.Add(board.Child("picture").Picture(Ref<Sprite>()).At(PRIZE).Order(SLOTS));
    board.Child("tray").Picture(Art::Box(8, 2.6f, Inks::CREAM, 0.7f, Finish::Matte)).At(TrayPlace(1)).Order(BOARD);
    const Node slots = board.Child("slots"), letters = board.Child("letters").Hidden();
    for (int i = 0; i < 3; ++i) {
        const Ink ink = SLOT_INKS[i];
        const Art hole =
            Sketch(1.8f, 1.8f).Pen(ink.Darker(0.15f), 0.12f).Box(0, 0, 1.6f, 1.6f, ink.Lighter(0.4f), 0.35f);
        game->nameToChange.Add(slots.Child("slot").Picture(hole).At(SlotPlace(i)).Order(SLOTS).Trigger({1.6f, 1.4f}));
        game->hintGroup.Add(slots.Child("hint")
                                .Picture(Ref<Sprite>())
                                .At(SlotPlace(i))
                                .Scaled(0.7f)
                                .Tint(ink.Faded(0.7f))
                                .Order(HINTS)
                                .Hidden());
        const Node letter =
            letters.Child(Format("letter_{}", i)).Picture(Ref<Sprite>()).At(TrayPlace(i)).Tint(ink).Order(LETTERS);
        letter.Trigger({TILE, TILE}).Draggable<GachaEnglishWord>().Get<TouchReciever>()->isActive = false;
        game->spriteToChange.Add(letter);
    }
}

/// It lives in the machine, whose clips tell it where on the tray the first letter lies.
Node Hand(const Node& machine) {
    const Node hand = machine.Child("tutorial").Hidden();
    const auto finger = [](const Node& node) { return node.Picture(PointingHand(), 1.7f).Order(HAND).Hidden(); };
    const auto carrying = [](Vec2 from, Vec2 to) {
        return Hold(0.5f).Then(Slide(1.1f, from, to)).Then(Hold(0.5f)).Loop();
    };
    finger(hand.Child("coin")).Idle(carrying(FIRST_COIN, COIN_SLOT));
    finger(hand.Child("lever")).At(0.1f, 0.3f).Idle(Pulse(0.7f, 0.8f));
    const Node letters = hand.Child("letters").Hidden();
    for (int place = 0; place < 3; ++place)
        finger(letters.Child(std::to_string(place))).Idle(carrying(TrayPlace(place), SlotPlace(0)));
    return hand.State("sclice_finger_ghcha_01", Show("coin"))
        .State("ani_finger_touch", Show("lever"))
        .State("sclice_finger_ghcha_02", Show("letters"));
}

void LeverStates(const Node& machine) {
    Motion turn = Spin(0.9f).Eased(Ease::InOutQuad).On("body/lever/handle");
    for (int i = 0; i < 7; ++i)
        turn = turn + (Hop(0.42f, 0.2f + i * 0.05f).Repeat(2) + Wobble(0.9f, 35))
                          .Delay(i % 3 * 0.08f)
                          .On(Format("body/window/{}", i));
    const Motion beckon = Show("body/beckon");
    machine
        .State(Names::ANI_MACHINE_COIN,
               (Show() + ScaleTo(0.25f, {0.2f, 1})).Then(Shrink(0.2f)).On("body/coin").Then(beckon))
        .States({"ani_lever_step01", "ani_lever_step02"}, turn + beckon.Delay(1.25f));

    const Vec2 hatch = HATCH - Vec2{PRIZE.x, 0.5f};
    const Motion rollOut =
        (Show() + Slide(0.5f, hatch + Vec2{0, 0.4f}, hatch).Eased(Ease::OutBounce) + Scale(0.3f, 0, 0.3f))
            .Then(Wobble(0.55f));
    const Motion comeNear =
        (SlideTo(0.7f, {}) + ScaleTo(0.7f, 1) + Spin(0.7f)).On("ball") + Show("veil") + FadeIn(0.7f).On("veil");
    machine.State("ani_lever_step03", turn + rollOut.On("ball").Delay(1.66f) + comeNear.Delay(2.71f));
}

void WordStates(const Node& machine) {
    const Motion opening = Show("veil") + Show("ball") + Wobble(0.6f, 15).Repeat(2).On("ball") +
                           (ToyCapsule::Bursting(4).On("ball") + Show("board") + FadeIn(0.3f).On("board/card") +
                            FadeIn(0.6f).On("board/slots") + Pop(0.5f).On("board/picture"))
                               .Delay(1.25f) +
                           Pulse(0.7f).On("board/picture").Delay(2) + Pop().On("board/tray").Delay(2.6f) +
                           Show("board/letters").Delay(3);
    for (int index = 0; index < 6; ++index) {
        Motion dealing = opening + Show(Format("tutorial/letters/{}", SHUFFLES[index][0]));
        for (int i = 0; i < 3; ++i) {
            // Set outright, since the last word left the letters on their slots.
            const int place = SHUFFLES[index][i];
            const Motion letter = Set(Property::X, TrayPlace(place).x) + Set(Property::Y, TrayPlace(place).y) +
                                  Pop().Delay(3 + 0.2f * place);
            dealing = dealing + letter.On(Format("board/letters/letter_{}", i));
        }
        const std::string state = index == 0 ? Names::ANI_BALL_OPEN : Format("{}_{}", Names::ANI_BALL_OPEN, index);
        machine.State(state, dealing);
        if (index > 0)
            machine.OnInteger("index", index, state, Names::ANI_BALL_OPEN);
    }

    Motion cheering =
        Show("veil") + Show("board") + Show("board/letters") + Hop(0.6f, 0.5f).Repeat(3).On("board/picture");
    for (int i = 0; i < 3; ++i)
        cheering = cheering + Hop(0.5f, 0.4f).Delay(0.3f + 0.25f * i).On(Format("board/letters/letter_{}", i));
    const Motion leaving = (Shrink(0.4f).On("board") + FadeOut(0.4f).On("veil")).Then(Hide("board") + Hide("veil"));
    machine.State(Names::ANI_WORD_END, cheering + leaving.Delay(2));
}

Ref<GachaEnglishCoin> Coin(const Node& root, Vec2 place) {
    const Node coin = root.Child("coin").At(place).Group(10);
    coin.Child("face")
        .Picture(CoinArt().Shadowed(), 1.7f)
        .StartState(Names::ANI_COIN_GLOW, (Pulse(0.9f, 1.12f) + Sway(0.9f, 6)).Loop())
        .State("waiting", ScaleTo(0.3f, 0.7f) + Fade(0.3f, 1, 0.6f))
        .OnInteger("step", 1, "waiting")
        .OnInteger("step", 0, Names::ANI_COIN_GLOW, "waiting");
    return coin.Trigger({1.8f, 1.8f}).Draggable<GachaEnglishCoin>();
}

Node HintButtons(const Node& root, const Game& game) {
    const Node canvas = root.Child("Canvas").CameraCanvas(FRIEND).ByHeight(),
               buttons = canvas.Child("buttons").At(-590, 220).Hidden();
    buttons.Child("btn_sound")
        .PictureButton(IconArt(Icon::Sound), 180, Inks::GREEN)
        .At(0, 110)
        .OnClick(game, "HintButton", true);
    buttons.Child("btn_hint")
        .PictureButton("light-bulb", 180, Inks::PURPLE)
        .At(0, -110)
        .OnClick(game, "HintButton", false);
    return canvas.State(Names::ANI_BUTTON_SHOW, (Show() + Pop()).On("buttons").Delay(4))
        .State(Names::ANI_BUTTON_HIDE, (Show() + Shrink()).Then(Hide()).On("buttons"));
}

RECIPE("lb_gacha_english") {
    const Node root = pack.Controller().Touches();
    const Game game = root.Add<GachaEnglishGameManager>();
    root.Backdrop(Theme::Party);

    const Node machine = root.Child("machine");
    Body(machine, game, *Data(pack));
    Board(machine, game);
    game->tutorial = Hand(machine);
    LeverStates(machine);
    WordStates(machine);
    game->gachaMachine = machine;

    const auto first = Coin(root, FIRST_COIN), second = Coin(root, SECOND_COIN);
    first->otherCoin = second;
    second->otherCoin = first;

    game->tobrek = root.Child("presenter")
                       .Character(Figure(Who::Panda).Hat(Hats::Party()), 4)
                       .At(4.9f, -0.55f)
                       .Order(FRIEND)
                       .Reacts({{"idle", Act::Idle},
                                {"ani_tobrek_step01", Act::Nod},
                                {"ani_tobrek_step02", Act::Jump},
                                {"ani_tobrek_step03", Acting(Act::Surprise).Then(Acting(Act::Celebrate, 2.5f))}});
    game->canvasAim = HintButtons(root, game);
    game->correctParticle = root.Child("sparkles").Sparkles(1.3f).OnCue();
    game->particle = root.Child("confetti").At(PRIZE).Confetti(2).Hidden();
}

}
}
