#include "content/words_and_toys/claw/claw_art.h"
#include "content/words_and_toys/shared_capsule.h"
#include "content/words_and_toys/shared_words.h"
#include "games/words_and_toys/claw/claw_machine_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace ClawMachine;
using namespace ClawArt;
using Game = Ref<ClawMachineGameManager>;
using Names = ClawMachineName;

enum Order { PILE = 1, CAPSULES, CRANE, CASE = 10, ON_CASE, BUTTONS = 20, DISPLAY = 30, HAND = 60 };

constexpr float PRIZE_SIZE = 4, CAPSULE_SIZE = 2.2f;
constexpr float CAPSULE_Y = FLOOR_Y + 1.1f, HEAD_Y = 2.75f, REACH = 1.35f;
constexpr float VERDICT = 2.625f;
constexpr float CANVAS_UNIT = 1080 / VIEW_HEIGHT;
constexpr Vec2 LEFT_BUTTON{-6, -4.6f}, RIGHT_BUTTON{-3.5f, -4.6f}, GRAB_BUTTON{0, -4.55f};

void Data(Pack& pack) {
    auto data = pack.Asset<ClawMachineGameData>("clawmachine_english_1");
    const List<std::string>& words = ClawMachineGameManager::_correctStringArray;
    SoundList voices = {{"opening", "Listen, and catch the toy!"}};
    for (const std::string& word : words) {
        data->m_defaultData.Add(pack.Sprite(WordPicture(word), PRIZE_SIZE, word));
        data->m_hintData.Add(pack.UiSprite(Art::Blank(1.1f, 1.1f).With(WordPicture(word)), 480, word));
        data->m_txtData.Add(pack.Sprite(WheelWord(word), 0, word));
        voices.push_back({word, word + "!"});
    }
    // These could pass for a word of the table, or are no toys.
    const List<std::string> unfit = {"jar", "star",      "gift", "flower",   "ice", "nest",   "guitar",
                                     "van", "xmas tree", "zero", "question", "up",  "zigzag", "x-ray"};
    for (const PictureWord& other : PictureWords()) {
        if (!words.Contains(other.word) && !unfit.Contains(other.word) &&
            data->m_defaultData.Count() < ClawMachineGameData::CAPSULE_PICTURES)
            data->m_defaultData.Add(pack.Sprite(other.Picture(), PRIZE_SIZE, other.word));
    }
    if (data->m_defaultData.Count() < ClawMachineGameData::CAPSULE_PICTURES)
        throw Error("there are too few picture words to fill the capsules");
    data->m_funnyData = {pack.Sprite("balloon", PRIZE_SIZE, "balloon"),
                         pack.Sprite("artist-palette", PRIZE_SIZE, "paint")};

    data->m_locSoundData = pack.Voices(voices);
    data->m_soundData = pack.Sounds({{"bgm", Sound(Tune::Fair).Louder(-2)}},
                                    {{"move", Sound(Effect::Motor).Lasting(4).Louder(-8)},
                                     {"choose", Effect::Click},
                                     {"spin", Melody(Instrument::Xylophone, "C5 D5 E5 G5", 0.15f)},
                                     {"word", Sound(Effect::Ding).Louder(-8)},
                                     {"hint", Effect::Magic},
                                     {"hintgone", Effect::Whoosh},
                                     {"hintshadow", Effect::Pop},
                                     {"exit", Effect::Fall},
                                     {"ball", Effect::DrumRoll},
                                     {"right", Effect::Chime},
                                     {"wrong", Effect::Boing},
                                     {"reset", Effect::Rise},
                                     {"user", "Move the claw, then press the big button!"},
                                     {"balloon", Sound(Effect::Pop).Then(Effect::Giggle)},
                                     {"paint", Sound(Effect::Squish).Then(Effect::Giggle)}});
}

/// The words roll past behind a window, and the first stays.
Node WordWheel(const Node& parent) {
    constexpr float ROW = 1.5f, BEAT = 0.35f;
    constexpr int PASSES = 10;
    const Node wheel = parent.Child("wheel").At(0, 5.05f).Group(ON_CASE), words = wheel.Child("words");
    wheel.Child("window").MaskShape(parent.GetPack().Sprite(Art::Box(6, 1.42f, Inks::WHITE, 0.3f, Finish::Flat)));
    Motion rolling;
    for (int i = 0; i < 5; ++i)
        words.Child(Format("{}", i)).Picture(Ref<Sprite>()).Masked();
    for (int pass = 0; pass < PASSES; ++pass) {
        const Motion past = Slide(2 * BEAT, {0, ROW}, {0, -ROW}).Eased(Ease::Linear);
        rolling = rolling + past.Delay(pass * BEAT).On(Format("words/{}", 1 + pass % 4));
    }
    const Motion stop = Slide(0.66f, {0, ROW}, {}).Eased(Ease::OutBack).Then(Pulse(0.6f));
    wheel.StartState("spin", rolling + stop.Delay(PASSES * BEAT).On("words/0"));
    return words;
}

Node Capsules(const Node& parent) {
    const Node balls = parent.Child("balls");
    balls.Child("shadow").Picture(GroundShadow().Stretched(12, 0.6f)).At(-1.2f, FLOOR_Y).Order(PILE);
    for (int i = 1; i <= 5; ++i) {
        // The gaps between the triggers are wider than the claw's, which so never takes two.
        const Node ball = balls.Child(Format("ball_{}", i))
                              .At(-7.7f + 2.2f * i, CAPSULE_Y)
                              .Trigger({1.9f, 1})
                              .Body(0)
                              .Group(CAPSULES);
        ball.Add<ClawMachineCapsule>()->gravity = 1.2f;
        const Node look = ball.Child("look");
        look.Child("shell").Picture(ToyCapsule::SeeThrough(Inks::Rainbow(i * 3)), CAPSULE_SIZE);
        look.Child("picture").Picture(Ref<Sprite>()).Scaled(1.5f / PRIZE_SIZE).Order(1).Idle(Sway(2.5f, 6), i * 0.4f);
        look.StartState("in", (SlideIn(0.8f, {0, 7}).Eased(Ease::OutBounce) + FadeIn(0.1f)).Delay(0.08f * i))
            .State(Format("{}{}_out", Names::BALL_DROP, i),
                   SlideTo(0.5f, {0, -2.4f}).Eased(Ease::InBack).Delay(0.08f * i));
    }
    balls.Child("pile")
        .At(-1.3f, FLOOR_Y + 1.5f)
        .Child("look")
        .Picture(Pile())
        .Order(PILE)
        .StartState("in", SlideIn(0.6f, {0, -2.8f}))
        .State(Names::BG_BALL_DROP, SlideTo(0.7f, {0, -2.8f}));
    return balls;
}

Node Crane(const Node& root) {
    const Node carriage = root.Child("carriage").At(-6.55f, 0).Group(CRANE);
    const Node crane = carriage.Child("crane");
    crane.Child("trolley").Picture(Art::Box(1.3f, 0.55f, Inks::PURPLE)).At(0, RAIL_Y).Order(9);
    const Node arm = crane.Child("arm").At(0, HEAD_Y), claw = arm.Child("claw");
    claw.Child("left").Picture(Finger().FlippedX()).At(-0.45f, -0.2f).Order(5);
    claw.Child("right").Picture(Finger()).At(0.45f, -0.2f).Order(5);
    claw.Child("CapsulePoint").At(0, -REACH).Trigger({0.12f, 0.3f}).Get<BoxCollider2D>()->SetEnabled(false);
    claw.Child("head").Picture(Head()).Order(6);
    // The marquee hides what is too much of it.
    arm.Child("cable").Picture(Art::Box(0.14f, 5, 0x66739a, 0, Finish::Flat)).At(0, 2.5f);

    const auto fingers = [](float seconds, float from, float to) {
        return Turn(seconds, from, to).On("arm/claw/right") + Turn(seconds, -from, -to).On("arm/claw/left");
    };
    const float drop = CAPSULE_Y + REACH - HEAD_Y;
    const Motion down = (Slide(0.95f, {}, {0, drop}).On("arm") + fingers(0.4f, 0, 28))
                            .Then(fingers(0.3f, 28, 0))
                            .Then(Slide(0.73f, {0, drop}, {}).On("arm"));
    crane.State(Names::CRANE_MOVE_LEFT, Wobble(1, 8).On("arm/claw"))
        .State(Names::CRANE_MOVE_RIGHT, Wobble(1, -8).On("arm/claw"))
        .State(Names::CRANE_DOWN, down)
        .State("ani_move_R_grab", Hold())
        .State("let_go", fingers(0.15f, 0, 28).Then(Hold(0.4f)).Then(fingers(0.3f, 28, 0)))
        .State("empty", fingers(0.12f, 0, 20).Then(fingers(0.12f, 20, 0)).Repeat(2) + Shake(0.5f).On("arm/claw/head"))
        .OnBool("GrabFail", true, "let_go", "ani_move_R_grab")
        .OnBool("GrabFail", true, "empty", Names::CRANE_DOWN);
    // The flag is still set from the last turn when the claw sets out.
    crane.Get<Animator>()->transitions.Last().exitTime = 1;
    return crane;
}

void DirectionButton(const Node& parent, bool isLeft) {
    const Node button = parent.Child(isLeft ? "btn_L" : "btn_R").At(isLeft ? LEFT_BUTTON : RIGHT_BUTTON);
    button.Child("face").Picture(RoundButton(isLeft ? Icon::Left : Icon::Right, Inks::BLUE), 2.2f).Order(ON_CASE);
    const std::string up = isLeft ? Names::LEFT_BTN_UP : Names::RIGHT_BTN_UP;
    const std::string down = isLeft ? Names::LEFT_BTN_DWON : Names::RIGHT_BTN_DOWN;
    // A button that is let go during a grab is never told to come up.
    button.State(down, Scale(0.08f, 1, 0.85f).On("face").Then(Hold(4))).State(up, Scale(0.15f, 0.85f, 1).On("face"));
    button.Transition(down, up).Trigger({2.4f, 2.6f}).TouchOnly().Touchable().Add<ClawMachineController>()->isLeft =
        isLeft;
}

Node Buttons(const Node& root, const Game& game) {
    const Node canvas = root.Child("Canvas").CameraCanvas(BUTTONS).ByHeight(), desk = canvas.Child("desk");
    desk.Child("btn_hint")
        .PictureButton("light-bulb", 185, Inks::PURPLE)
        .At(540, -414)
        .OnClick(game, "HintButton", true)
        .State(Names::HINT_BTN, Pulse(0.43f, 1.2f).Repeat(3) + Wobble(1.3f));
    const Node grab = desk.Child("btn_grab").PictureButton(ClawSign(), 250, Inks::RED).At(GRAB_BUTTON * CANVAS_UNIT);
    grab.State(Names::CRANE_BTN, Squash(0.5f)).OnClick(game, "GrabButton", Ref<Object>(grab.Get<Animator>()));
    desk.Child("btn_sound")
        .PictureButton(IconArt(Icon::Sound), 185, Inks::GREEN)
        .At(315, -414)
        .OnClick(game, "SoundButton");

    const Node hint =
        canvas.Child("hint").Stretch().Wash(Inks::NAVY.Faded(0.5f)).OnClick(game, "HintButton", false).Hidden();
    hint.Get<Button>()->pressedScale = 1;
    hint.Child("card").Picture(Card(620, 620, Inks::GOLD)).StartState("in", Pop());
    hint.Child("picture").Picture(Art::Blank(1, 1), 480).StartState("in", Pop());
    hint.Child("btn_close").IconButton(Icon::Close).At(300, 290).OnClick(game, "HintButton", false);
    return canvas;
}

/// The capsule rolls out of the chute, grows, and opens on its picture.
Node Display(const Node& root) {
    const Node display = root.Child("display").Hidden();
    display.Child("veil").Picture(Art::Box(1, 1, Inks::NAVY.Faded(0.7f), 0, Finish::Flat)).Scaled(40).Order(DISPLAY);
    display.Child("glow").Picture(Art::Glow(Inks::CREAM), 6).Scaled(1.8f).At(0, 0.5f).Order(DISPLAY + 1);
    const Node balloons = display.Child("balloons").Hidden(), splats = display.Child("splats").Hidden();
    Motion rising = Show("balloons"), splashing = Show("splats");
    for (int i = 0; i < 8; ++i) {
        const std::string name = std::to_string(i);
        balloons.Child(name)
            .Picture(Art("balloon").Repainted(Inks::Rainbow(i)), 3)
            .At(-7 + 2 * i, -8)
            .Order(DISPLAY + 5);
        rising = rising + SlideTo(1, {0, 16}).Eased(Ease::Linear).Delay(i * 3 % 5 * 0.08f).On("balloons/" + name);
        splats.Child(name)
            .Picture(Splat(Inks::Rainbow(i)), 3.2f)
            .At(Around(8, {}, {5.5f, 3.8f})[i * 3 % 8])
            .Order(DISPLAY + 5);
        splashing = splashing + Pop(0.2f).Delay(i * 0.07f).On("splats/" + name);
    }
    const Node ball = display.Child("ball").At(0, 0.5f);
    ball.Child("bowl").Picture(ToyCapsule::Bowl(Inks::ORANGE), 5.4f).Order(DISPLAY + 4);
    ball.Child("lid").Picture(ToyCapsule::Lid(), 5.4f).Order(DISPLAY + 3);
    const Node prize = ball.Child("prize").Hidden();
    prize.Child("picture").Picture(Ref<Sprite>()).Order(DISPLAY + 2);
    const Node label = prize.Child("label").CameraCanvas(DISPLAY + 6).ByHeight().Hidden();
    label.Child("word").Label("", 170, Inks::WHITE, Inks::NAVY).At(0, -270);
    display.Child("puzzled")
        .Picture(HeadOf(Who::Rabbit, Mood::Surprised), 2.6f)
        .At(4.4f, -1.5f)
        .Order(DISPLAY + 2)
        .Hidden();
    const Node sparkles = display.Child("sparkles").At(0, 0.5f).Sparkles(2.5f);
    sparkles.Get<ParticleEmitter>()->bursts[0].time = 2.2f;
    sparkles.Get<ParticleEmitter>()->duration = 2.3f;

    const Motion opening =
        (Fade(0.4f, 0, 1).On("veil") + Scale(0.6f, 0, 1).On("glow") +
         (SlideIn(0.7f, {CHUTE_X, -4.5f}) + Scale(0.7f, 0, 1) + Turn(0.7f, -360, 0)).On("ball"))
            .Delay(0.5f) +
        Wobble(0.7f, 18).Delay(1.5f).On("ball") +
        (ToyCapsule::Bursting(4).On("ball") + Show("ball/prize") + Pop().On("ball/prize/picture")).Delay(2.2f);
    const auto verdict = [&](const Motion& motion, float seconds) {
        return opening + motion.Delay(VERDICT) + FadeOut(0.15f).Then(Hide()).Delay(seconds - 0.15f);
    };
    const std::string picture = "ball/prize/picture";
    return display
        .State(Names::CORRECT_CAPSULE, verdict(Show("ball/prize/label") + Hop(0.7f, 1).Repeat(3).On(picture), 5))
        .State(Names::WRONG_CAPSULE, verdict(Show("puzzled") + Pop(0.2f).On("puzzled") + Shake(0.6f).On(picture), 3.8f))
        .State("ani_ball_wrong_balloon", verdict(rising + SlideTo(1, {0, 9}).Eased(Ease::InQuad).On(picture), 4.1f))
        .State("ani_ball_wrong_paint", verdict(splashing + Wobble(1).On(picture), 4.1f));
}

/// The game shows these as the capsule comes out; they burst once it is open.
Node AtVerdict(const Node& effect) {
    const auto emitter = effect.Get<ParticleEmitter>();
    emitter->bursts[0].time = VERDICT;
    emitter->duration = VERDICT + 0.1f;
    return effect.Hidden();
}

RECIPE("lb_clawmachine_english") {
    pack.SetViewHeight(VIEW_HEIGHT);
    Data(pack);
    const Node root = pack.Controller().Touches().Source();
    const Game game = root.Add<ClawMachineGameManager>();
    game->moveSpeed = 660;
    game->smoothTime = 0.27f;

    const Node room = root.Child("room"), top = root.Child("top"), front = root.Child("front");
    room.Child("camera").MainCamera(VIEW_HEIGHT / 2);
    room.Backdrop(Room());
    room.Child("rabbit").Character(Who::Rabbit, 4).At(-9.35f, -3).Acts({{"wave", Act::Wave}});
    room.Child("bear").Character(Who::Bear, 4).At(9.35f, -3).Acts({{"idle", Act::Idle}});

    top.Child("marquee").Picture(Marquee()).Order(CASE);
    game->txtImageParent = WordWheel(top);
    game->ballImageParent = Capsules(top);
    top.Child("ready").Picture(Bulbs(true)).At(0, 5.05f).Order(ON_CASE).Hidden();
    front.Child("busy").Picture(Bulbs(false)).At(0, 5.05f).Order(ON_CASE);
    front.Child("desk").Picture(Desk()).Order(CASE);
    DirectionButton(front, true);
    DirectionButton(front, false);

    game->crane = Crane(root);
    game->gameCanvas = Buttons(root, game);
    game->correctObjects = {Display(root), AtVerdict(root.Child("right").Confetti(2.5f)),
                            AtVerdict(root.Child("wrong").At(0, -1.5f).Puff(Inks::GREY, 1.5f))};

    const Motion press = Scale(0.2f, 1, 0.8f), lift = Scale(0.2f, 0.8f, 1);
    game->tutorialObject = root.Child("hand")
                               .Picture(PointingHand(), 2)
                               .At(RIGHT_BUTTON + Vec2{0.2f, 0.2f})
                               .Order(HAND)
                               .Hidden()
                               .StartState("show", press.Then(Hold(1))
                                                       .Then(lift)
                                                       .Then(SlideTo(0.6f, GRAB_BUTTON - RIGHT_BUTTON))
                                                       .Then(press)
                                                       .Then(lift)
                                                       .Then(Hold(0.5f))
                                                       .Then(SlideTo(0.6f, {}))
                                                       .Loop());
}

}
}
