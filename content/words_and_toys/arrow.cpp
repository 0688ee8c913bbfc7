/*
 * Builds what the arrow-shooting alphabet game needs: its controller, the stage, three flying
 * targets and the data asset that ties them together. Control starts in the recipe at the end,
 * which calls the builders above it and stores the nodes, pictures and sounds they make. Lists
 * that go by letter are filled in the order of the letter index, so one index means the same
 * letter in all of them. Motions find children by name and report back through event names such as
 * SetNextStep, so these strings must stay in step with the nodes.
 */
#include "content/kit/kit.h"
#include "content/words_and_toys/shared_words.h"
#include "games/words_and_toys/arrow/game_shoot_arrow.h"

namespace Quorbel::Kit {
namespace {

using namespace Archery;
using Names = ArrowSoundNames;
using TargetType = Arrow_TargetController::TargetType;

// Drawn from back to front. BOW, ARROW and BOARDS count on from ARCHER as 6, 7 and 8, and what
// lies on a board takes BOARDS + 1.
enum Order { TARGETS = 1, ARCHER = 5, BOW, ARROW, BOARDS };

constexpr float VIEW_HEIGHT = 1000;
constexpr float PARTICLE_SIZE = VIEW_HEIGHT / 10;
// Where the bow stands on the stage. Its parts are placed relative to this point, and the nocked
// arrow and the shoot point sit exactly on it.
constexpr Vec2 SHOOT_POINT{0, -290};

// Used for the runner in the opening and for the figure beside the bow, so that both look like the
// same dog.
Figure Archer() {
    return Figure(Who::Dog).Wearing(Inks::ORANGE);
}

/// A toy one with a rubber cup, pointing up.
Art ArrowArt() {
    // The cup comes last, so it covers the upper end of the shaft. The same art serves the nocked
    // arrow and the one that flies, so the change from one to the other doesn't show.
    return Sketch(60, 190)
        .Polygon({{0, -45}, {-24, -70}, {-24, -92}, {0, -76}, {24, -92}, {24, -70}}, Inks::YELLOW)
        .Box(0, -5, 11, 160, Inks::BROWN, 5)
        .Path("M-27 92Q-24 62 0 60Q24 62 27 92Z", Inks::RED);
}

Art BowArt() {
    const std::string limb = "M-130 -35Q0 105 130 -35";
    // The limb is drawn twice along one curve: 22 wide in a darker brown, then 13 wide in wood,
    // which leaves a rim of 4.5 on either side.
    return Sketch(290, 130)
        .Line("M-128 -35H128", Inks::WHITE, 5)
        .Line(limb, Inks::BROWN.Darker(), 22)
        .Line(limb, Inks::WOOD, 13)
        .Box(0, 35, 46, 28, Inks::RED, 8);
}

Art BothCases(int letter) {
    return Art::Text(CapitalLetter(letter) + SmallLetter(letter), Inks::RED);
}

/// What the targets carry, and the sound of each.
Ref<Arrow_TargetData> TargetPictures(Pack& pack, SoundList& sounds) {
    // Appends to `sounds` and leaves what is there. The three picture lists get one entry per
    // letter, even when a letter has too few words to fill its high list.
    const auto data = Make<Arrow_TargetData>();
    data->targetSpeed = 240;
    for (int letter = 0; letter < LETTER_COUNT; ++letter) {
        const std::string small = SmallLetter(letter), capital = CapitalLetter(letter);
        // The sprite's name after its prefix is the same text that GetTargetSFX gets on the next
        // line; the word sprites below follow the same pattern.
        data->listTargetNormalImage.Add(pack.Sprite(Art::Text(capital, Inks::RED).Scaled(150), 0, "letter_" + small));
        sounds.push_back({Names::GetTargetSFX(small), SpokenLetter(letter) + "!"});

        // The badge lets a child who can't spell yet match the picture with the board.
        const Art badge = Art::Circle(Inks::CREAM, Finish::Matte)
                              .With(Art::Text(capital, Inks::RED).Scaled(0.85f))
                              .Outlined(Inks::RED);
        const List<PictureWord> words = WordsOfLetter(letter);
        Arrow_WordList low, high;
        // At most four words are used, and Min keeps the loop inside a shorter list. They are
        // dealt out in turn: words 0 and 2 go to the low targets, 1 and 3 to the high ones.
        for (int i = 0; i < Math::Min(words.Count(), 4); ++i) {
            const Art picture = Art::Blank(150, 150).With(words[i].Picture(), {0, 12}, 128).With(badge, {0, -88}, 84);
            (i % 2 ? high : low).listWord.Add(pack.Sprite(picture, 0, "word_" + words[i].word));
            sounds.push_back({Names::GetTargetSFX(words[i].word), words[i].word + "!"});
        }
        data->listTargetLowImage.Add(low);
        data->listTargetHighImage.Add(high);
    }
    return data;
}

/// A round target on wings.
Node Target(Pack& pack, const std::string& name, TargetType type, float y, Ink ink) {
    // The root keeps the trigger and the controller, while the motions below act on the body.
    // Bobbing and shrinking therefore leave the root's own place and scale alone.
    const Node target = pack.Template(name).At(0, y).Group(TARGETS), body = target.Child("body");
    body.Picture(Art::Circle(ink)
                     .With(Art::Ring(Inks::WHITE, 0.025f), {}, 0.92f)
                     .With(Art::Circle(Inks::WHITE, Finish::Flat), {}, 0.78f),
                 220);
    // Starts without a sprite, since the template serves all letters. Order 1 puts it in front of
    // the disc, and -1 puts the wings behind.
    body.Child("picture").Picture(Ref<Sprite>()).Order(1);
    const Art wing = Sketch(180, 120)
                         .Pen(Inks::SKY.Darker(), 4)
                         .Path("M0 -10Q20 55 86 52Q88 28 68 22Q76 2 52 -2Q50 -24 0 -10Z", Inks::WHITE);
    body.Child("right wing").Picture(wing).At(90, 25).Order(-1).Idle(Sway(0.6f, 18));
    // The mirrored wing also sways by the opposite angle, so that the two beat together.
    body.Child("left wing").Picture(wing.FlippedX()).At(-90, 25).Order(-1).Idle(Sway(0.6f, -18));
    target.Child("sparkles").Sparkles(1.5f * PARTICLE_SIZE).Hidden();
    // The state names are built from the target's name, such as "target_low_correct", so renaming
    // a target renames its states too.
    target.StartState("flying", Bob(1.8f, 14).On("body").Loop())
        .State(name + "_correct", Show("sparkles") + ScaleTo(0.2f, 1.3f).Then(Shrink(0.28f)).On("body"))
        .State(name + "_wrong", (Wobble(0.8f, 30) + Fade(0.5f, 1, 0.5f) + ScaleTo(0.5f, 0.8f)).On("body"))
        .Trigger({250, 240})
        .TouchOnly()
        .Touchable();
    target.Add<Arrow_TargetController>()->targetType = type;
    return target;
}

// Shows 3, 2 and 1 in turn. A digit takes 0.3 + 0.45 + 0.15 = 0.9 seconds, so the closing sound
// comes at 2.7 and the next step at 2.8.
void Countdown(const Node& countdown) {
    Motion counting;
    for (int beat = 0; beat < 3; ++beat) {
        const std::string digit = std::to_string(3 - beat);
        const Art disc = Art::Circle(Inks::Rainbow(beat * 2)).With(Art::Text(digit, Inks::WHITE), {}, 0.6f).Outlined();
        countdown.Child(digit).Picture(disc, 400).Order(BOARDS);
        counting =
            counting.Then(Pop(0.3f).Then(Hold(0.45f)).Then(Shrink(0.15f)).On(digit).Event(0, "PlaySound_Countdown"));
    }
    // The node that raises SetNextStep carries an Arrow_AnimObjController, as the character on the
    // stage does.
    countdown.With<Arrow_AnimObjController>().Hidden().StartState(
        "count", counting.AtEnd("PlaySound_Countdown_Out").Then(Hold(0.1f)).AtEnd("SetNextStep"));
}

Node Stage(Pack& pack) {
    const Node stage = pack.Template("Stage");
    // The slide and the run both last 1.5 seconds, so the legs stop when the dog arrives. With the
    // wave of 1 second, SetNextStep comes at 2.5, and the cheer goes on after it.
    const Motion opening =
        (SlideIn(1.5f, {-1300, 0}).Event(0.1f, "PlaySound_Out") + Acting(Act::Run, 1.5f)).Then(Acting(Act::Wave, 1));
    stage.Child("character")
        .Character(Archer(), 520)
        .At(0, -150)
        .Order(ARCHER)
        .With<Arrow_AnimObjController>()
        .Acts({{"opening", opening.AtEnd("SetNextStep").Then(Acting(Act::Cheer))},
               {"ending_anim",
                SlideTo(0.3f, {-120, 0}) + Show("medal") + Pop().On("medal") + Acting(Act::Celebrate, 6)}});

    // Hidden at first, with its own archer, so that the bow and the dog beside it appear as one.
    const Node bow = stage.Child("bow").At(SHOOT_POINT).Hidden();
    bow.Child("shoot point");
    bow.Child("archer").Character(Archer(), 290).At(190, -50).Order(ARCHER).Acts({{"idle", Act::Idle}});
    bow.Child("stand")
        .Picture(Sketch(150, 200).Line("M0 90V-20L-60 -90M0 -20L60 -90", Inks::BROWN, 18))
        .At(0, -90)
        .Order(ARCHER);
    bow.Child("limb").Picture(BowArt()).At(0, -30).Order(BOW);
    bow.Child("nocked").Picture(ArrowArt()).Order(ARROW);
    // The arrow is drawn back by 45, then hidden while it is put back at its place, and pops up as
    // a new one after 0.17 + 0.15 = 0.32 seconds. The arrow that flies is a separate prefab.
    const Motion loosing = SlideTo(0.17f, {0, -45}).Then(Hide() + Slide(0.15f, {}, {})).Then(Show() + Pop(0.1f));
    bow.StartState("idle", Pop())
        .State("tollo_shoot_bow", loosing.On("nocked") + Squash(0.4f).On("limb") + Hop(0.4f, 30).On("archer"));

    const Art sign = Card(290, 220, Inks::ORANGE).Over(Art::Box(34, 200, Inks::WOOD), {0, -110});
    // Child turns the chain to the new node: the calls before it shape the board, those after it
    // the letter. The letter has no sprite yet.
    stage.Child("quiz board")
        .Picture(sign)
        .At(-490, -300)
        .Order(BOARDS)
        .Hidden()
        .StartState("in", Pop())
        .Child("letter")
        .Picture(Ref<Sprite>())
        .Order(BOARDS + 1)
        .Idle(Pulse(1.5f, 1.08f));

    const Node tutorial = stage.Child("tutorial").CameraCanvas(BOARDS).ByHeight().Hidden();
    tutorial.Child("card").Picture(Card(1000, 800, Inks::ORANGE)).StartState("in", Pop());
    // A blank of 900 by 700, the size on which the recipe draws the ending boards.
    tutorial.Child("letter").Picture(Art::Blank(900, 700)).StartState("in", Pop().Then(Pulse(1, 1.05f).Repeat(3)));
    tutorial.Child("hand")
        .Picture(PointingHand(), 200)
        .At(290, 170)
        .StartState("in", Pop().Delay(1).Then(Pulse(0.7f, 0.8f).Repeat(4)));

    Countdown(stage.Child("countdown").At(0, 60));

    // The text has to be the first child, so the medal behind it is the character's.
    const Node result = stage.Child("result").CameraCanvas(BOARDS + 1).ByHeight().Hidden();
    result.Child("hits").Label("0", 220, Inks::WHITE, Inks::ORANGE.Darker()).At(389, 30).StartState("in", Pop());
    result.Child("confetti").At(389, 200).Confetti(2);
    stage.Find("character").Child("medal").Picture(Art::Star(Inks::YELLOW).Outlined(), 560).At(480, 195).Hidden();

    stage.Backdrop(Theme::Meadow);
    return stage;
}

RECIPE("lb_arrow") {
    pack.SetViewHeight(VIEW_HEIGHT);
    const Node root = pack.Controller().Touches(true);
    const Node arrow = pack.Template("Arrow").Picture(ArrowArt()).Order(ARROW).With<Arrow_ArrowController>();
    arrow.Add<Body3D>()->isKinematic = true;
    // This is the arrow that flies. The data's m_arrowPrefab, in spite of its name, gets the whole
    // stage.
    root.Add<GameShootArrow>()->arrowPrefab = arrow;
    // On a view 1000 high and centred on 0, x = 1380 is past the right edge unless the screen is
    // more than 2.76 times as wide as high.
    root.Child("TargetSpawner").At(1380, 0).Add<Arrow_Spawner>()->spawnGap = 1.4f;

    auto data = pack.Asset<ShootArrowData>("arrow_alphabet_default");
    data->m_arrowPrefab = Stage(pack);
    data->m_touchEffectPrefab = pack.Template("Tap").Sparkles(0.6f * PARTICLE_SIZE);
    // The heights -10, 170 and 350 lie 180 apart, with the normal target in the middle.
    data->list_target_controller = {Target(pack, "target_normal", TargetType::NORMAL, 170, Inks::BLUE),
                                    Target(pack, "target_low", TargetType::LOW, -10, Inks::PURPLE),
                                    Target(pack, "target_high", TargetType::HIGH, 350, Inks::PINK)};
    // Every letter needs at least two words here, because words[0] and words[1] are read without a
    // look at the count.
    for (int letter = 0; letter < LETTER_COUNT; ++letter) {
        const List<PictureWord> words = WordsOfLetter(letter);
        data->list_alphabet_board.Add(pack.Sprite(BothCases(letter).Scaled(145)));
        data->list_ending_board.Add(pack.UiSprite(Art::Blank(900, 700)
                                                      .With(BothCases(letter).Scaled(360), {0, 170})
                                                      .With(words[0].Picture(), {-190, -190}, 270)
                                                      .With(words[1].Picture(), {190, -190}, 270)));
    }

    // The game plays all that is spoken 15 dB up.
    constexpr float DOWN = -15;
    // The order matters: the list holds just the spoken letters and words when Louder lowers it.
    // The effects join afterwards and so keep their own levels.
    SoundList effects;
    data->m_arrow_data = TargetPictures(pack, effects);
    effects = Louder(effects, DOWN);
    effects.insert(effects.end(), {{Names::OUT, Effect::Whoosh},
                                   {Names::TARGET, Effect::Pop},
                                   {Names::EFFECT, Effect::Ding},
                                   {Names::COUNTDOWN, Effect::Beep},
                                   {Names::COUNTDOWN_OUT, Effect::Whistle},
                                   {Names::SHOOT, Effect::Twang},
                                   {Names::CORRECT, Sound(Effect::Chime).Louder(-6)},
                                   {Names::WRONG, Sound(Effect::Boing).Louder(-6)},
                                   {Names::RESULT, Effect::Fanfare}});
    data->m_soundData = pack.Sounds({{Names::BGM, Sound(Tune::March).Louder(3)}}, effects);
    data->m_locSoundData = pack.Voices(Louder({{Names::TUTORIAL_VOICE, "Tap the targets with this letter!"},
                                               {"arrow_wrong_tryagain", "Try again!"},
                                               {"arrow_wrong_ohon", "Oh no!"},
                                               {"arrow_wrong_ohmy", "Oh my!"}},
                                              DOWN));
}

}
}
