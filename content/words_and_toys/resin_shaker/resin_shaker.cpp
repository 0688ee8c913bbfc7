/*
 * Builds the charm game: four screens side by side for choosing a shape, filling it, baking it and
 * shaking it, then the progress bar and the data asset with charms, words and sounds. Screen
 * builders hang nodes under their screen and store those the game needs in its fields. Two screens
 * are scaled, and what must keep its size there is divided by that scale, so the scale has to be
 * set first. Words must run before Sounds, which reads the word list back from the data.
 */
#include "content/words_and_toys/resin_shaker/charms.h"
#include "content/words_and_toys/shared_words.h"
#include "framework/props/camera_props.h"
#include "games/words_and_toys/resin_shaker/game_resin_shaker.h"

namespace Quorbel::Kit {
namespace {

using namespace ResinShaker;
using Names = ResinShakerSoundNames;

// A word needs 3 to 6 letters, since Words makes letter rows for those lengths only. Its position
// here is also its number among the pictures and the spoken words, so the three lists stay
// matched.
constexpr const char* WORDS[] = {"apple", "ball",  "cat",  "dog",   "egg",  "fish",  "grapes", "hat",   "ice",
                                 "juice", "key",   "lion", "moon",  "nest", "owl",   "pig",    "queen", "rabbit",
                                 "sun",   "tiger", "van",  "whale", "yarn", "zebra", "fox",    "turtle"};
/// For what the game plays through the mixer, 15 dB up.
constexpr float MIXER_TRIM = -15;
constexpr Ink LAMP_INK = 0xff8fbf, LIGHT_INK = 0xc9a0ff;

// Undoes the screen's scale, so the mat is 13 by 9.3 on either screen that has one: at 1.25 it is
// scaled by 0.8. The screen must have its scale before this is called.
Node Mat(const Node& screen) {
    const Art mat = Sketch(13, 9.3f)
                        .Box(0, 0, 13, 9.3f, 0x9fe0d0, 0.9f)
                        .Box(0, 0, 12.5f, 8.8f, 0xfffaf0, 0.7f)
                        .Line("M-5.4-4.52H5.4M-5.4 4.52H5.4M-6.37-3.6V3.6M6.37-3.6V3.6", Inks::WHITE, 0.07f, 0.22f);
    return screen.Child("mat").Picture(mat).Scaled(1 / screen->LocalScale().x);
}

// Like the mat, it is sized against the screen's scale, which must be set already: at 0.62 the 24
// by 10 becomes about 38.7 by 16.1 in the screen's own units.
Node Pad(const Node& screen, const std::string& name) {
    // In front of the parts, whose copies would swallow touches.
    return screen.Child(name).Depth(-1).Trigger(Vec2(24, 10) / screen->LocalScale().x).TouchOnly().Touchable();
}

// Hidden at first, with the fade in as its starting state and the fade out as a second one. The
// guides for filling and baking are made with it.
Node Guide(const Node& node) {
    return node.Hidden().StartState("gm03_guide_in", FadeIn()).State("gm03_guide_out", FadeOut());
}

void SelectScreen(const Node& screen, GameResinShaker& game) {
    Mat(screen);
    // Six places for six shapes: the index is at once the place, the shape's type and its entry in
    // CHARM_NAMES, so a new shape needs a larger grid.
    const List<Vec2> places = Grid(3, 2, {4, 4.1f}, {0, -0.1f});
    for (int type = 0; type < places.Count(); ++type) {
        const Node node = screen.Child(CHARM_NAMES[type]).At(places[type]);
        // The delay grows with the type, so that the charms do not all sway in step. The face
        // below has the same sway and delay and so stays in place on its charm.
        node.Child("charm").Picture(CharmArt(type).Shadowed(0.02f), 3.7f).Order(3).Idle(Sway(2.4f, 4), 0.4f * type);
        node.Child("face").Picture(Face(), 1.2f).At(0, -0.2f).Order(4).Idle(Sway(2.4f, 4), 0.4f * type);
        node.Child("shine")
            .Picture(Art::Shape("sparkle", Inks::WHITE, Finish::Matte), 0.7f)
            .At(0.9f, 0.8f)
            .Order(5)
            .Idle(Twinkle(1.5f), 0.25f * type);
        // Added in the order of the types, so the selector's index in the list equals its type.
        const auto selector = game.listSelectors.Add(node.Add<Resin_ShakerSelector>());
        selector->type = static_cast<ShakerType>(type);
        selector->tapParticle = node.Child("sparkles").Sparkles(1.4f).Hidden();
        // At 3.7 across with places 4 and 4.1 apart, neighbouring touch areas never overlap. The
        // starting state only holds still, and the tap plays as a reaction to it.
        node.Trigger({3.7f, 3.7f})
            .TouchOnly()
            .Touchable()
            .StartState("New State", Hold())
            .Reaction("Tap", Pulse(0.4f, 1.25f));
    }
}

void PartsScreen(const Node& screen, GameResinShaker& game) {
    // Scaled inside the call, so that the mat already sees 1.25 when it works out its own size.
    Mat(screen.Scaled(1.25f));
    // The game halves it, and holds it half a unit to the right of and below what it points at.
    const Node guide = Guide(screen.Child("Guide"));
    // Once halved, this offset is 0.45 to the left and up, which nearly makes up for the half unit
    // by which the game shifts the guide.
    guide.Child("hand").Picture(PointingHand(), 3).At(-0.9f, 0.9f).Order(20);
    game.partsGuide = guide;
}

Art LampArt() {
    const char* hood = "M-4.5-.6Q-4.5 1.1-2.4 1.1H2.4Q4.5 1.1 4.5-.6z";
    Sketch lamp(10, 2.4f);
    // The bulbs go in first and reach from -1.4 to 0, so the hood, whose edge is at -0.6, covers
    // their tops and only the lower parts stick out.
    for (const Vec2 bulb : Row(6, {-3.3f, -0.7f}, {3.3f, -0.7f}))
        lamp.Dot(bulb.x, bulb.y, 0.7f, LIGHT_INK).Dot(bulb.x, bulb.y, 0.45f, Inks::WHITE);
    return lamp.Path(hood, LAMP_INK.Lighter(), LAMP_INK)
        .Line(hood, LAMP_INK.Darker(), 0.1f)
        .Box(0, -0.58f, 9.3f, 0.3f, Inks::WHITE, 0.15f)
        .Put(Face(), -2.4f, 0.3f, 1.3f)
        .Put(Art::Heart(Inks::WHITE, Finish::Flat), 2.4f, 0.3f, 0.7f);
}

void BakeScreen(const Node& screen, GameResinShaker& game) {
    // Smaller, so that the doubled charm fits below the lamp.
    constexpr float SCALE = 0.62f;
    // The screen gets its scale here, before the pad and the set, which both have to allow for it.
    Pad(screen.Scaled(SCALE), "TouchPad_Bake");
    // Cancels the screen's scale for the booth, lamp, light and guide. They can be laid out at
    // full size, while what hangs directly on the screen is shown at 0.62.
    const Node set = screen.Child("set").Scaled(1 / SCALE);
    const Art booth = Sketch(10, 9)
                          .Box(0, 0, 8.2f, 7.6f, 0xefe6ff, 0.3f)
                          .Pen(LAMP_INK.Darker(), 0.08f)
                          .Box(-4.1f, 0, 0.45f, 7.6f, LAMP_INK, 0.2f)
                          .Box(4.1f, 0, 0.45f, 7.6f, LAMP_INK, 0.2f)
                          .Box(0, -3.7f, 9.4f, 0.8f, LAMP_INK.Lighter(), 0.4f);
    set.Child("booth").Picture(booth.Tight()).At(0, -0.4f);

    // Drawn over the beam, which has order 10, so that the light seems to come from inside the
    // lamp; the button is one step further in front.
    const Node lamp = set.Child("lamp").At(0, 3.7f).Picture(LampArt()).Order(12);
    lamp.Child("button").Picture(RoundButton(Art("light-bulb"), Inks::PURPLE), 1.6f).At(0, 0.25f).Order(13);
    // The button pulses until the "Bake" trigger, which then has the whole lamp squash three
    // times.
    lamp.StartState("wait", Pulse(1).On("button").Loop())
        .State("Bake", Squash(0.9f, 0.05f).Repeat(3))
        .OnTrigger("Bake", "Bake");

    const Node light = set.Child("fx_light").Hidden();
    // Strongest at the top, under the lamp, and fading to nothing at the bottom. It is soft enough
    // to be made at half size and doubled below, 4 * 2 = 8 across.
    const Art beam = Sketch(8, 7).Path("M-3.5 3.3H3.5L3.9-3.4H-3.9z", LIGHT_INK.Faded(0.75f), LIGHT_INK.Faded(0));
    light.Child("beam").Picture(beam, 4).Scaled(2).At(0, -0.2f).Order(10);
    light.Child("glitter").Glitter({6, 5});
    light.Child("done").At(0, 0.6f).Sparkles(2).Hidden();
    // The beam flickers in a loop until the second state fades it over half a second and shows the
    // sparkles, which are hidden until then so that they mark the end of the baking.
    game.fx_light = light.StartState("on", Twinkle(0.9f, 0.5f).On("beam").Loop())
                        .State("fx_lamp_light_out", FadeOut(0.5f).On("beam") + Show("done"));

    // Hangs on the set and not on the screen, so that it keeps its size and its hand stays by the
    // lamp's button, which is at 3.7 + 0.25 = 3.95.
    const Node guide = Guide(set.Child("BakeGuide"));
    guide.Child("hand").Picture(PointingHand(), 2).At(0.3f, 3.5f).Order(20).Idle(Pulse(0.6f, 0.8f));
    game.bakeGuide = guide;
}

void ShakeScreen(const Node& screen, GameResinShaker& game) {
    // This screen keeps its scale of 1, so the pad is 24 by 10 as it stands.
    Pad(screen, "TouchPad_Shake");
    // On this screen, so that the parts never slide through them.
    for (const char* wall : {"Wall_Top", "Wall_Bottom"})
        screen.Child(wall).Trigger({26, 1}).Blocking(0.6f);
    for (const char* wall : {"Wall_Left", "Wall_Right"})
        screen.Child(wall).Trigger({1, 12}).Blocking(0.6f);

    const Node guide = screen.Child("ShakeGuide").Hidden();
    guide.Child("hand").Picture(PointingHand(), 2.4f).At(0, -1.4f).Order(20).Idle(Drift(1.2f, 3));
    // The arrow shape points right, so the left one is flipped. Both pulse at the same pace while
    // the hand drifts between them.
    guide.Child("left")
        .Picture(Art::Shape("arrow", Inks::YELLOW).Outlined(), 1.4f)
        .FlipX()
        .At(-5.7f, 0.3f)
        .Order(20)
        .Idle(Pulse(0.6f));
    guide.Child("right")
        .Picture(Art::Shape("arrow", Inks::YELLOW).Outlined(), 1.4f)
        .At(5.7f, 0.3f)
        .Order(20)
        .Idle(Pulse(0.6f));
    game.shakeGuide = guide;
    game.fx_shake = screen.Child("fx_shake").Glitter({12, 9}, 1.4f).Hidden();

    const Node pop = screen.Child("fx_pop").Hidden();
    // A blurred glow loses nothing by being made small, so it is drawn at 4 and shown at 12. Order
    // 1 keeps it behind the charm, whose lowest picture has order 2.
    pop.Child("flash").Picture(Art::Glow(Inks::WHITE), 4).Scaled(3).At(0, 1.5f).Order(1);
    pop.Child("confetti").At(0, -3).Confetti(1.5f);
    game.fx_pop = pop.StartState("fx_pop", Pop().On("flash"));
}

Node ProgressBar(const Node& canvas) {
    const Node holder = canvas.Child("Progress").Anchor(Align::BOTTOM).At(0, 50).Hidden();
    holder.Child("track").Picture(Art::Box(900, 64, Inks::CREAM, 32, Finish::Matte), 900);
    // 20 shorter and 20 lower than the track, which leaves a rim of 10 all round.
    const Ref<Image> fill = holder.Child("fill").Picture(Art::Box(880, 44, Inks::GREEN, 22), 880);
    fill->fillMethod = FillMethod::LeftToRight;
    // Starts empty and grows from the left towards the present, which sits at 460, just past the
    // track's end at 450.
    fill->SetFillAmount(0);
    holder.Child("goal").Picture(Art("wrapped-gift").Outlined(), 100).At(460, 10);
    return holder.Untouchable();
}

void Words(Pack& pack, ResinShakeData& data) {
    for (const char* word : WORDS) {
        // Word and picture are added together, so that one index serves both lists.
        data.m_listWords.Add(word);
        data.m_listImageObjects.Add(pack.Sprite(Card(5.6f, 5.6f).With(WordNamed(word).Picture(), {}, 4.4f), 0, word));
    }
    data.m_imageObject = pack.Template("Picture").Tint(Inks::WHITE).At(0, 1.4f).Order(15).Idle(Sway(2, 3));
    // One row of letters for each length, added in rising order: the row for a word is at its
    // length less 3, so "apple" takes index 2.
    for (int length = 3; length <= 6; ++length) {
        const Node display = pack.Template("Letters");
        Motion popping;
        for (const Vec2 place : Grid(length, 1, {2.1f, 0}, {0, 2.1f})) {
            // Counted before the child is added, so the letters are numbered from 0. The name made
            // from it has to be the one the popping motion is aimed at.
            const int index = display->ChildCount();
            const std::string name = Format("letter{}", index);
            display.Child(name).Tint(Inks::WHITE).At(place).Scaled(0.92f).Order(16).Idle(Bob(1.2f, 0.1f), 0.2f * index);
            // The letters pop one after another, 0.08 seconds apart; the last of six starts at
            // 0.4.
            popping = popping + Pop().Delay(0.08f * index).On(name);
        }
        data.m_listLetters.Add(display.StartState("pop", popping));
    }
}

// Fills both sound lists. Effects are turned down one by one, only those that go through the
// mixer, while the voices are all turned down together at the end. The music is raised by 9 dB
// against a quarter volume, about 12 dB down, and so ends up some 3 dB below the tune's own level.
void Sounds(Pack& pack, ResinShakeData& data) {
    SoundList effects = {{Names::NEXT_SCENE, Effect::Whoosh},
                         {Names::SHAPE_TOUCH, Effect::Pop},
                         {Names::TUTORIAL, Sound(Effect::Rise).Louder(-10)},
                         {Names::PARTS_TOUCH, Effect::Pick},
                         {Names::OUT, Effect::Boing},
                         {Names::LAMP_TOUCH, Effect::Click},
                         {Names::PUT_IN, Effect::Rise},
                         {Names::LAMP_BAKE, Effect::Sparkle},
                         {Names::LAMP_COMPLETE, Sound(Effect::Ding).Then("It's ready!")},
                         {Names::SHAKE, Sound(Effect::Shake).Lasting(1)},
                         {Names::THROW, Effect::Fall},
                         {Names::POPUP, Effect::Fanfare},
                         {Names::RELATED_PICTURE, Sound(Effect::Whoosh).Louder(MIXER_TRIM)}};
    // Seven names numbered from 1, on bell notes 7 to 13, so that they climb the scale.
    for (int n = 1; n <= 7; ++n)
        effects.push_back({Names::DECO + std::to_string(n), ScaleNote(Instrument::Bell, 6 + n)});
    for (int letter = 0; letter < LETTER_COUNT; ++letter)
        effects.push_back(
            {Names::GetAlphabetSoundName(letter), Say(SpokenLetter(letter) + "!", Voice::Child).Louder(MIXER_TRIM)});
    // Runs over the words already in the data; with that list still empty, no word would get its
    // sound.
    for (int word = 0; word < data.m_listWords.Count(); ++word)
        effects.push_back({Names::GetPictureSoundName(word),
                           Say(Format("{0}! You made the word {0}!", data.m_listWords[word])).Louder(MIXER_TRIM)});

    SoundList voices = {{Names::SHAKE_VOICE, "Shake, shake!"}};
    // The fixed "A" suits the present names, none of which begins with a vowel; an "oval" would
    // need another wording.
    for (int type = 0; type < 6; ++type)
        voices.push_back({Names::GetShapeSoundName(type), Format("A {}!", CHARM_NAMES[type])});
    // Several ways to say the same thing. The lines are registered under the key with a number
    // from 1, such as CHOOSE followed by "1", "2" and "3", so their order decides their number.
    const Map<std::string, List<std::string>> prompts = {
        {Names::CHOOSE,
         {"Let's make a charm. Choose a shape!", "Which shape do you like?", "Tap your favorite shape!"}},
        {Names::DRAG, {"Drag the letters into the charm!", "Put all the pieces in!", "Can you fill your charm?"}},
        {Names::PUT_LAMP, {"Now tap the lamp!", "Let's bake it. Tap the lamp!", "Turn on the lamp!"}},
        {Names::SHAKE_ENTER, {"Your charm is ready!", "Look how it shines!", "What a pretty charm!"}},
        {Names::SHAKE_EXPLAIN, {"Swipe to shake it!", "Shake it from side to side!", "Shake it to find the word!"}}};
    for (const auto& [name, lines] : prompts) {
        for (int n = 0; n < lines.Count(); ++n)
            voices.push_back({name + std::to_string(n + 1), lines[n]});
    }
    // The game plays its music at a quarter.
    data.m_soundData = pack.Sounds({{Names::BGM, Sound(Tune::Stroll).Louder(9)}}, effects);
    data.m_locSoundData = pack.Voices(Louder(voices, MIXER_TRIM));
}

RECIPE("lb_resinshaker") {
    // The rules for which layers meet go on the root, so that they hold for the parts on all the
    // screens.
    const Node root = PartsMeeting(pack.Controller().Touches());
    GameResinShaker& game = *root.Add<GameResinShaker>();
    // The parts wait beside the charm, out to 6.2 on each side.
    root.Child("Main Camera").MainCamera().Add<CameraKeepsWidth>()->halfWidth = 6.4f;
    root.Backdrop(Theme::Room);
    // At 7.75 the two animals stand outside the 6.4 the camera is sure to show, so they only fill
    // the sides of wider screens. Order -5 keeps them behind the game.
    root.Child("rabbit").Character(Who::Rabbit, 3.2f).At(-7.75f, -2.6f).Order(-5).Acts({{"idle", Act::Idle}});
    root.Child("cat").Character(Who::Cat, 3.2f).At(7.75f, -2.6f).Order(-5).Acts({{"idle", Act::Wave}});

    const Node world = root.Child("WorldObj");
    // Numbered from 1, so the first screen is at 0 and the fourth three gaps to the right.
    const auto screen = [&](int number) {
        return world.Child(Format("Step{}", number)).At((number - 1) * game.screenGap, 0);
    };
    SelectScreen(screen(1), game);
    PartsScreen(screen(2), game);
    BakeScreen(screen(3), game);
    ShakeScreen(screen(4), game);
    root.Child("ImageObject").At(0, 20);

    // The game takes the third child for its bar.
    const Node canvas = root.Child("Canvas UI").OverlayCanvas(10).ByHeight();
    // These two are empty and only take the first two places, so they must stay before the bar.
    canvas.Child("Back");
    canvas.Child("Middle");
    ProgressBar(canvas);

    const auto data = pack.Asset<ResinShakeData>("resinshaker_alphabet_default");
    // Charms and words can go in either order, but the sounds have to come after the words.
    AddCharms(pack, *data);
    Words(pack, *data);
    Sounds(pack, *data);
}

}
}
