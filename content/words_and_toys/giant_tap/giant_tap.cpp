/*
 * Builds the scenes, gauges and sounds of the clam game and gathers them in one data asset. Each
 * scene function fills a node with pictures and gives it named animation states; events placed on
 * those states, such as "SetNextStep" or the "PlaySound_" names, call out at set times. The recipe
 * at the end runs the builders: Player assembles the scenes under one template, while the
 * backgrounds and the gauges hang from the root instead. Times inside a state depend on one
 * another, so a changed duration usually means moving the events that follow it.
 */
#include "content/words_and_toys/giant_tap/clam.h"
#include "content/words_and_toys/shared_words.h"
#include "games/words_and_toys/giant_tap/game_giant_tap.h"

namespace Quorbel::Kit {
namespace {

using namespace GiantTap;
using Names = GiantTapSoundNames;

/// The game makes its camera this much larger; below the two roots that are scaled so, units are the usual ones.
constexpr float ZOOM = 100;
/// For what the game plays through the mixer, 15 dB up.
constexpr float MIXER_TRIM = -15;
// The scenes before, during and after play all place the clam and the shark by these, so neither
// jumps when one scene gives way to another.
constexpr Vec2 CLAM_PLACE{0.5f, -2.2f}, SHARK_PLACE{-4.4f, -0.9f};
constexpr Ink SHELLS[] = {0xb983f0, 0xff8f7a, 0x4fd0b8};

Node Shark(const Node& node) {
    return node.Character(Who::Shark, 3.1f).Order(10);
}

Art Octopus() {
    constexpr Ink SKIN = 0xff8a6b;
    constexpr const char* ARMS[] = {"M.8-.1Q1.6-.5 1.75 .3", "M.6-.3Q1.1-1.3 1.7-.8", "M.4-.4Q.5-1.7 1.1-1.45",
                                    "M.15-.4Q.1-1.2 .3-1.7"};
    Sketch half(4, 4);
    // Only the right-hand arms are drawn; the flipped copy supplies the left ones. Each arm is
    // stroked twice, 0.44 wide in the dark ink and 0.34 on top, which leaves an edge of 0.05 on
    // both sides. The body goes on afterwards and covers the roots.
    for (const char* arm : ARMS)
        half.Line(arm, SKIN.Darker(), 0.44f).Line(arm, SKIN, 0.34f);
    return Sketch(4, 4)
        .Put(half, 0, 0)
        .Put(half.Done().FlippedX(), 0, 0)
        .Put(Art::Oval(2.5f, 2.3f, SKIN), 0, 0.6f)
        .Put(Face(), 0, 0.4f, 1.5f);
}

void Opening(const Node& scene) {
    Shark(scene.Child("shark")).At(0, -1.5f).Acts({{"swim", Act::Swim}});
    const Node school = scene.Child("school");
    for (const Vec2 place : {Vec2(-4, -0.4f), Vec2(-5.4f, -1.9f), Vec2(-3.9f, -3.3f)})
        school.Child("fish").Picture("tropical-fish", 1.3f).FlipX().At(place).Idle(Bob(1.2f), -place.y);
    scene.Child("boat").Picture(Art("sailboat").Cropped({0, 0.12f}, 1, 0.76f), 3).At(3.2f, 2).Idle(Sway() + Bob());

    const Motion arrive = Slide(1.6f, {-13, 0}, {0, 0}).Eased(Ease::OutQuad);
    // The delay counts from the end of the arrival: the shark dives from 3.0 to 4.2 seconds and
    // the school from 3.1 to 4.5. The event at 3.4 therefore fires while they are still on their
    // way out.
    const Motion dive = (SlideTo(1.2f, {7, -6}) + TurnTo(0.5f, -30)).Delay(1.4f);
    scene.With<GiantTap_AnimObjController>().StartState(
        "opening", (arrive.Then(dive).On("shark") + arrive.Then(SlideTo(1.4f, {8, -6}).Delay(1.5f)).On("school"))
                       .Event(3.4f, "SetNextStep"));
}

/// Where the friends meet at the clam: before play, for a hint, and at the end.
void Running(const Node& stage) {
    Shark(stage.Child("shark")).At(SHARK_PLACE);
    stage.Child("octopus").Picture(Octopus(), 3.5f).At(4.9f, 0.6f).Order(10).Idle(Bob(1.6f) + Sway(1.6f));
    stage.Child("hand").Picture(PointingHand(), 2.2f).At(CLAM_PLACE + Vec2(1.6f, 1.2f)).Turned(75).Order(12).Hidden();
    const Node holder = stage.Child("holder").At(CLAM_PLACE);
    holder.Child("glow").Picture(Art::Glow(Inks::CREAM), 4).Scaled(2.2f).At(0, 1.6f).Hidden();
    Clam(holder.Child("clam"), SHELLS[0]);
    stage.Child("confetti").At(CLAM_PLACE + Vec2(0, 3)).Confetti(1.2f).Hidden();

    const Motion octopusComes = SlideIn(0.5f, {8, 1}).On("octopus");
    // Peeping leaves the letter showing, so it is hidden again once the clam has shut. That Hide
    // is chained after the On, so it needs the full path from the stage, whereas the paths inside
    // ClamPeeping are taken from the clam.
    const Motion pointing = Show("hand") + Shake(0.5f, 0.25f).Repeat(3).On("hand") +
                            ClamPeeping().On("holder/clam").Then(Hide("holder/clam/body/letter"));
    // The shark's swim lasts 2.6 seconds, the longest part here, and the "SetNextStep" event of
    // the running state is set to its end.
    const Motion meeting = SlideIn(1.3f, {-10, 2}).On("shark") + Acting(Act::Swim, 2.6f).On("shark") +
                           SlideIn(1, {0, 8}).On("octopus") + Wobble(0.8f, 6).Delay(1.5f).On("holder");
    const Motion success = ClamOpen().On("holder/clam") + Show("holder/glow") + Show("confetti") + octopusComes +
                           Acting(Act::Celebrate).On("shark") + Hop(0.6f).Repeat(5).Delay(1).On("octopus") +
                           Pulse(0.7f).Repeat(3).Delay(2.6f).On("holder/clam/body/result");
    const Motion failure = octopusComes + Wobble(1.2f).Delay(0.6f).On("octopus") + Acting(Act::Cry).On("shark") +
                           Shake(0.8f).Delay(0.4f).On("holder");
    stage.With<GiantTap_AnimObjController>()
        .StartState("running", meeting.Event(2.6f, "SetNextStep"))
        .State("leading_touch", octopusComes + pointing.Delay(0.5f) + Acting(Act::Swim, 2.2f).On("shark"))
        .State("03_ending_success", success.Event(0.05f, "PlaySound_Success_Bubble")
                                        .Event(1, "PlaySound_Success_Octopus")
                                        .Event(1.8f, "PlaySound_Success_GVT")
                                        .Event(3.3f, "PlaySound_Success_Close"))
        .State("03_ending_fail", failure.Event(0.2f, "PlaySound_Fail_Octopus").Event(1.2f, "PlaySound_Fail_GVT"));
}

// Waits 2.6 seconds for the voice, then gives each sign a beat of 0.7: "3" at 2.6, "2" at 3.3, "1"
// at 4.0 and "Go!" at 4.7. The closing event falls 3.6 beats after the wait, at 5.12, while "Go!"
// is still up. Adding or dropping a sign means changing that 3.6 as well.
void Countdown(const Node& node) {
    constexpr float AFTER_VOICE = 2.6f, BEAT = 0.7f;
    Motion count = Hold(AFTER_VOICE);
    for (const int number : {3, 2, 1, 0}) {
        const std::string name = std::to_string(number);
        const Art sign = number > 0 ? Art::Circle(Inks::ORANGE).With(Art::Text(name, Inks::WHITE), {}, 0.6f)
                                    : Art::Circle(Inks::GREEN).With(Art::Text("Go!", Inks::WHITE), {}, 0.75f);
        node.Child(name).Picture(sign.Outlined(), 3).At(CLAM_PLACE.x, 2.5f).Order(30).Hidden();
        // The delayed Hide sets the length of the beat, since the pop is over after 0.3 seconds.
        // Without it the next sign would start early and the signs would pile up in one place.
        const Motion beat = Show(name) + Pop(0.3f).On(name) + Hide(name).Delay(BEAT);
        count = count.Then(beat.Event(0, number > 0 ? "PlaySound_CountDown" : "PlaySound_CountDown_Out"));
    }
    // Play begins as "Go!" is said.
    node.With<GiantTap_AnimObjController>().StartState("countdown",
                                                       count.Event(AFTER_VOICE + 3.6f * BEAT, "SetNextStep"));
}

void Playing(const Node& scene) {
    Countdown(scene.Child("Countdown"));

    const Node clam = Clam(scene.Child("holder").At(CLAM_PLACE).Child("clam"), SHELLS[0]);
    clam.Child("hand").Picture(PointingHand(), 2.2f).At(1.3f, 0.1f).Order(25).Hidden().Idle(Pulse(0.45f, 0.8f));
    clam.Child("shine").At(0, 2).Firework().Hidden();
    // The touch area is wider than the 5.4 of the shell, so a tap just beside it still counts. In
    // the idle state Loop covers the breathing alone, and the hand appears once, after 0.8
    // seconds. The opening sound at 0.25 comes just ahead of the lid, which changes after the 0.3
    // second wobble.
    clam.Trigger({6.4f, 5}, {0, 0.5f})
        .TouchOnly()
        .Touchable()
        .StartState("idle", Breathe().On("body").Loop() + Show("hand").Delay(0.8f))
        .Reaction("tap", ClamPeeping())
        .State("clam_open", (ClamOpening() + Show("shine").Delay(0.3f)).Event(0.25f, "PlaySound_Open"));

    const Motion nudge = Keys(Property::X, {{0, 0}, {0.1f, 0.5f, Ease::OutQuad}, {0.4f, 0}}) + Acting(Act::Laugh, 0.4f);
    // The idle state sends "Leading" 2.3 seconds into each loop of 2.4, so the event must stay
    // below the loop's length. A "tap" trigger plays the nudge, which then returns to idle by its
    // transition; the happy and fever states are given no way back here.
    Shark(scene.Child("ch_gvt_side"))
        .At(SHARK_PLACE)
        .With<GiantTap_GVT_Controller>()
        .StartState("gvt_idle", Acting(Act::Swim, 2.4f).Event(2.3f, "Leading").Loop())
        .State("gvt_tap", nudge)
        .OnTrigger("tap", "gvt_tap")
        .Transition("gvt_tap", "gvt_idle")
        .State("gvt_happy", Acting(Act::Celebrate))
        .State("gvt_fevertime", Acting(Act::Dance));
}

void Transition(const Node& node) {
    const Art bubble = Art::Circle(Ink(0xd8f4ff, 0.92f), Finish::Flat)
                           .With(Art::Ring(Inks::WHITE, 0.05f))
                           .With(Art::Circle(Inks::WHITE, Finish::Flat), {-0.2f, 0.2f}, 0.2f);
    // Made once and shared, so the 36 bubbles of the grid need a single sprite.
    const Ref<Sprite> sprite = node.GetPack().Sprite(bubble, 3, "bubble");
    // The fixed seed gives the same run of numbers each time, so the scatter does not change
    // between builds. Bubbles end up 3 to 4.5 wide on a spacing of 2.9, so most neighbours overlap
    // and form a curtain.
    RandomStream random(7);
    for (const Vec2 place : Grid(9, 4, {2.9f, 2.9f}))
        node.Child("bubble")
            .Picture(sprite)
            .At(place + Vec2(random.Float(-0.6f, 0.6f), random.Float(-0.8f, 0.8f)))
            .Scaled(random.Float(1, 1.5f))
            .Order(50);
    // The whole group moves 26 units in 1.3 seconds at an even speed, so the bubbles keep their
    // places relative to one another.
    node.StartState("rise", Slide(1.3f, {0, -13}, {0, 13}).Eased(Ease::Linear));
}

void FeverShow(const Node& node) {
    // Rainbow, face and sparks share this parent, so a single pop and shrink moves them together,
    // while the face keeps its own sway underneath.
    const Node star = node.Child("star").At(CLAM_PLACE.x, 1.6f);
    star.Child("rainbow").Picture(Scenery::Rainbow(), 8).At(0, 0.3f).Order(0);
    star.Child("face")
        .Picture(Art::Star(Inks::YELLOW).With(Face(Mood::Joyful), {}, 0.42f).Outlined(), 3.6f)
        .Order(31)
        .Idle(Sway(0.6f, 12));
    star.Child("sparks").Firework(1.4f);
    node.StartState("fever", Pop(0.5f).Then(Hold(1.7f)).Then(Shrink()).On("star"));
}

void FeverScene(const Node& node) {
    node.Child("glow").Picture(Art::Glow(Inks::YELLOW), 4).Scaled(2.6f).At(CLAM_PLACE + Vec2(0, 1)).Idle(Pulse(0.5f));
    node.Child("glitter").Glitter({14, 8});
    int index = 0;
    for (const char* dancer : {"tropical-fish", "blowfish", "jellyfish", "fish", "crab"}) {
        // One place per dancer, matched by index. A sixth dancer needs a sixth place, or the
        // lookup runs past the end of the array.
        constexpr Vec2 PLACES[] = {{-5, 2.3f}, {-2, 2.6f}, {3, 2.4f}, {5.4f, 0.8f}, {5, -3.3f}};
        node.Child(dancer)
            .Picture(dancer, 1.7f)
            .At(PLACES[index])
            .Order(1)
            .Idle(Hop(0.5f) + Sway(1, 12), 0.15f * index);
        ++index;
    }
}

// The opening is the one scene left visible; the others start hidden and have to be shown when
// their turn comes.
Node Player(Pack& pack) {
    const Node player = pack.Template("GiantTap").Scaled(ZOOM);
    Opening(player.Child("Opening"));
    Running(player.Child("Running").Hidden().Child("Stage"));
    Playing(player.Child("Playing").Hidden());
    Transition(player.Child("Transition").Hidden());
    FeverShow(player.Child("FeverShow").Hidden());
    FeverScene(player.Child("Fever").Hidden());
    return player;
}

void Gauges(const Node& canvas) {
    const Node play = canvas.Child("Play").Stretch().Hidden();
    const Node bar = play.Child("FeverProgressBar")
                         .Anchor(Align::TOP)
                         .At(-170, -100)
                         .Picture(Art::Box(1000, 96, Inks::CREAM, 48, Finish::Matte), 1000);
    // The gauge is 28 smaller than the bar in both directions, which leaves a margin of 14 all
    // round. The corner radius drops by the same 14, from 48 to 34, so the two curves run
    // parallel.
    const Ref<Image> gauge = bar.Child("ProgressBarGage").Picture(Art::Box(972, 68, Inks::PINK, 34), 972);
    gauge->fillMethod = FillMethod::LeftToRight;
    gauge->SetFillAmount(0);
    bar.Child("fever").Picture(Art::Star(Inks::YELLOW).Outlined(), 120);
    // Half of the bar's width of 1000, which puts the oyster on its right end, where the filling
    // gauge arrives.
    bar.Child("goal").Picture(Art("oyster").Outlined(), 140).At(500, 0);

    const Node timer = play.Child("Timer")
                           .Anchor(Align::TOP)
                           .At(690, -100)
                           .Picture(Art::Box(300, 104, Inks::NAVY, 52, Finish::Matte), 300);
    timer.Child("clock").Picture(Art("alarm-clock").Outlined(), 130).At(-160, 0);
    timer.Child("TimerText").Label("02:00", 68, Inks::WHITE).At(25, 0);

    canvas.Untouchable().With<GiantTap_AnimObjController>().StartState(
        "warning",
        (Pulse(0.5f).On("Play/Timer") + Wobble(1, 20).On("Play/Timer/clock")).Event(0.05f, "PlaySound_Warning").Loop());
    // The warning is the start state and loops with its sound, so with the animator enabled the
    // timer would pulse and tick from the outset. It stays off until something switches it on,
    // which is when the warning begins.
    canvas.Get<Animator>()->SetEnabled(false);
}

void Sounds(Pack& pack, GiantTapData& data) {
    SoundList effects = {{Names::INTRO, Say("Let's dive for a letter!", Voice::Child)},
                         {Names::TRANS, Effect::Splash},
                         {Names::OCTOPUS, Sound(Effect::Bubble).Then(Effect::Giggle)},
                         {Names::TUTORIAL, Effect::Ding},
                         {Names::COUNTDOWN, Effect::Beep},
                         {Names::COUNTDOWN_OUT, "Go!"},
                         {Names::FEVER, Effect::PowerUp},
                         {Names::FEVER_SIREN, Sound(Tune::Party).Lasting(5).Louder(7)},
                         {Names::OPEN_CLAM, Effect::Magic},
                         {Names::WARNING, Effect::Tick},
                         {Names::SUCCESS_GVT, Say("We found it!", Voice::Child)},
                         {Names::SUCCESS_BUBBLE, Effect::Bubble},
                         {Names::SUCCESS_CLOSE, Effect::Sparkle},
                         {Names::SUCCESS_OCTOPUS, Effect::Giggle},
                         {Names::FAIL_OCTOPUS, Effect::Oops},
                         {Names::FAIL_GVT, Say("Oh no! It is still shut.", Voice::Child)}};
    // Adds two sounds per letter: the short name for a tap, at -19 dB, and the full sentence for
    // an opened clam, at -15 dB.
    for (int letter = 0; letter < LETTER_COUNT; ++letter) {
        const std::string name = SpokenLetter(letter);
        // Taps come several to a second, and their voices add up.
        effects.push_back({Names::GetTouchAlphabet(letter), Say(name + "!", Voice::Child).Louder(MIXER_TRIM - 4)});
        // The word is the letter's first one, the same entry that AddClamLetters draws on the
        // pearl, so what is heard matches what is seen.
        effects.push_back(
            {Names::GetOpenAlphabet(letter),
             Say(Format("{0}! {0} is for {1}!", name, WordsOfLetter(letter)[0].word)).Louder(MIXER_TRIM)});
    }
    data.m_soundData = pack.Sounds({{Names::BGM, Sound(Tune::Sea).Louder(9)}}, effects);
    data.m_locSoundData = pack.Voices(Louder(
        {{Names::TUTORIAL_VOICE, "Tap the big clam to open it!"}, {Names::FEVER_VOICE, "Fever time! Tap faster!"}},
        MIXER_TRIM));
}

RECIPE("lb_gianttap") {
    const Node root = pack.Controller().Touches().With<GameGiantTap>();
    const Node backgrounds = root.Child("Backgrounds").Scaled(ZOOM);
    backgrounds.Child("Surface").Backdrop(Theme::Sea).Order(-900);
    const Node seabed = backgrounds.Child("Seabed");
    seabed.Backdrop(Theme::Underwater);
    seabed.Child("bubbles").At(0, -4).Bubbles({16, 1});
    Gauges(root.Child("Canvas_UI").OverlayCanvas(10));

    const auto data = pack.Asset<GiantTapData>("gianttap_alphabet_default");
    data->m_player = Player(pack);
    // The list follows the order of SHELLS, and its first clam has the shell colour that the
    // scenes in Player use.
    for (const Ink shell : SHELLS)
        data->listGiantObj.Add(Clam(pack.Template("Clam"), shell));
    AddClamLetters(pack, *data);
    Sounds(pack, *data);
}

}
}
