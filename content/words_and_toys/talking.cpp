/*
 * Builds the "lb_talking" scene and, for each of five topics, an asset with the character, sounds,
 * pictures and effects that the scene plays with. The recipe at the end sets up touch areas, menus
 * and tutorial, then hands each topic to TopicData, which calls CharacterTemplate and AddSounds.
 * These parts meet only through names and indices: a menu button, an animation state and a sound
 * belong together because they are all called "eat_01" or "dance_01", and an effect is known by
 * its number in Fx. A name changed in one place must change in the others.
 */
#include "content/kit/kit.h"
#include "games/words_and_toys/talking/tutorial_popup.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;
using namespace Talking;

constexpr float HEIGHT = 6.2f; // Of the character.
// AddSounds gives every song this length. It doesn't depend on the dance clips, which run for less
// than three seconds.
constexpr float SONG_SECONDS = 16;
/// A prompt may come over what the character is saying, so every sound sits this much lower, the music too, so that
/// the voices still stand as far above it and two of them together don't clip.
constexpr float TALKING_DB = -3;
// One ink per menu, used for its round button and, lighter, for its panel, so that the two are
// seen to belong together.
constexpr Ink FOOD_INK = Inks::ORANGE, DANCE_INK = Inks::PURPLE;

/// The order of the data's effects; each has its place "fxObj_<index>" in the scene.
enum Fx { HEARTS, SPARKLES, NOTES, CONFETTI };

// The picture and the spoken word may differ: {"tangerine", "orange"} shows a tangerine while the
// voice says "Yummy orange!". The word also names the texture of the menu picture.
struct Food {
    Art picture;
    std::string word;
};

// All that sets one topic apart. The recipe fills it by position, so the order of the fields
// matters.
struct Topic {
    // Names the asset, the character's template and the background texture. "xmas" is also tested
    // for, and brings the beard, the gift and a fourth touch.
    std::string name;
    Figure figure;
    Art scenery;
    Tune music;
    Voice voice;
    Art confetti; ///< What a touch of the background throws about.
    // Five of them, to match the buttons that Menu makes and the spacing centred on the third. The
    // first is also the one in the wish bubble, so the list can't be empty.
    List<Food> foods;
    std::string greeting;
};

// The picture on a dance button and the tune it stands for. The index links them: entry 0 is the
// button "dance_01" in Menu and the sound "dance_01" in AddSounds. Menu takes the number of food
// buttons from this list too.
const List<std::pair<const char*, Tune>> SONGS = {{"guitar", Tune::Party},
                                                  {"long-drum", Tune::Jungle},
                                                  {"trumpet", Tune::March},
                                                  {"accordion", Tune::Fair},
                                                  {"violin", Tune::Palace}};

// Counts from 1 with two digits: index 0 of "eat" gives "eat_01". That leaves "eat_00" free for
// the state in which the character asks for food.
std::string Numbered(const char* prefix, int index) {
    return Format("{}_{:02}", prefix, index + 1);
}

// Shared by Menu and the tutorial, so that the button a child is told to press looks just like the
// one on the screen.
Art FoodButton() {
    return RoundButton(Art("red-apple"), FOOD_INK.Lighter(0.55f));
}
Art DanceButton() {
    return RoundButton(Icon::Music, DANCE_INK);
}

// The character.

Motion Speaking(const Motion& motion, const std::string& line, Fx fx) {
    // `line` is the name of a sound in the voices of AddSounds, not the words themselves. The
    // effect comes first, at 0.05 seconds, and the voice follows at 0.3.
    return motion.Event(0.05f, "ActiveFX", int(fx)).Event(0.3f, "PlayLocAudioClipName", line);
}

/// The food flies up from the menu to the mouth, and goes in three bites.
Motion Eating(const std::string& food, Vec2 from) {
    // The flight takes 0.6 seconds, as long as the mouth takes to open. Each bite then waits 0.3
    // and shrinks for 0.15, so the shrinking starts at 0.9, 1.35 and 1.8 and the food is gone at
    // 1.95, just before the hearts at 2. AddSounds times its munches to this, so change both
    // together.
    Motion bites = (SlideIn(0.6f, from) + Scale(0.6f, 0.6f, 1));
    for (const float left : {0.7f, 0.4f, 0.0f})
        bites = bites.Then(Hold(0.3f)).Then(ScaleTo(0.15f, left));
    const Motion acting = Acting(Act::OpenMouth, 0.6f).Then(Acting(Act::Eat, 1.4f)).Then(Acting(Act::Cheer, 1.4f));
    return (acting + Show(food) + bites.On(food)).Event(2, "ActiveFX", int(HEARTS));
}

// Adds the way into dancing, the loop that waits for a song, the way out, and the dances
// themselves. The lights are shown by the waiting and dancing states alone; the animator puts back
// what a state moved, so they go dark again by themselves.
void AddDances(const Node& actor) {
    const Motion joy = Looking(Mood::Joyful);
    const Motion ready = Looking(Mood::Talking) + Squash(0.5f, 0.04f).Repeat(2).On(Limb::FIGURE) +
                         Sway(1, 6).On(Limb::HEAD) + Sway(1, 25).On(Limb::LEFT_ARM) + Sway(1, 25).On(Limb::RIGHT_ARM) +
                         Sway(1, 12).On(Limb::TAIL);
    // The parts of the third dance are cut to one length: 1.6 seconds of running and 0.8 of
    // jumping make 2.4, two flips of 0.4 fill the jump, and three sways of 0.8 fill the whole.
    const List<Motion> dances = {
        Acting(Act::Dance, 2.7f),
        Acting(Act::Celebrate, 2.4f) + Drift(2.4f, 1.1f).On("rig"),
        Acting(Act::Run, 1.6f).Then(Acting(Act::Jump, 0.8f) + Flip(0.4f).Repeat(2).On("rig")) + joy +
            Sway(0.8f, 9).Repeat(3).On("rig"),
    };
    actor.State("idle_to_dance", Acting(Act::Jump, 0.6f))
        .State("idle_dance", ready.Loop() + Show("lights"))
        .State("dance_to_idle", Acting(Act::Nod, 0.6f));
    // The song takes the place of the background music.
    for (int i = 0; i < dances.Count(); ++i)
        actor.State(Numbered("dance", i),
                    (dances[i] + Show("lights") + Hide("music")).Event(0.1f, "ActiveFX", int(NOTES)));
}

void AddDiscoLights(const Node& lights) {
    lights.Child("ball").Picture("mirror-ball", 1.7f).At(-4.2f, 3.95f).Idle(Sway(1.6f, 10));
    lights.Child("ball").Picture("mirror-ball", 1.7f).At(4.2f, 3.95f).Idle(Sway(1.6f, -10));
    // Gives each note its own colour and start: the indices 0 to 3 pick rainbow colours 0, 2, 4
    // and 6 and offsets of 0, 0.2, 0.4 and 0.6 seconds, so that the notes don't hop in step.
    int i = 0;
    for (const Vec2 place : {Vec2(-5.2f, 1.4f), {-4, -0.6f}, {4, -0.6f}, {5.2f, 1.4f}}) {
        const Node note = lights.Child("note").Picture(IconArt(Icon::Music, Inks::Rainbow(2 * i)).Outlined(), 1.2f);
        note.At(place).Idle(Hop(0.9f, 0.4f) + Sway(0.9f, 12), 0.2f * float(i++));
    }
}

void AddBeard(const Node& actor) {
    Sketch beard(6, 5);
    beard.Pen(0xd5deee, 0.1f)
        .Path("M-2.5 1Q-2.9-.4-1.9-.9Q-1.7-2-.7-1.9Q0-2.6 .7-1.9Q1.7-2 1.9-.9Q2.9-.4 2.5 1"
              "Q1.6 .1 .9 .55Q0 .9-.9 .55Q-1.6 .1-2.5 1z",
              Inks::WHITE);
    // A new child would come last; this moves the beard ahead of the children the head already
    // has.
    actor.Find(Limb::HEAD).Child("beard").Picture(beard).At(0, 0.8f)->SetAsFirstSibling();
}

// The states find their props by child name ("lights", "music", "gift", "wish", "food_01"), so
// each prop must be a child of the actor under exactly that name. Props start hidden and appear
// only while a state shows them.
Node CharacterTemplate(Pack& pack, const Topic& topic) {
    const bool swims = topic.figure.who == Who::Shark;
    const Node root = pack.Template(topic.name);
    const Node actor = root.Child("actor").Character(topic.figure, swims ? 0.9f * HEIGHT : HEIGHT);
    // Clip events call methods by name on the components of the animated object, so the component
    // that answers "ActiveFX" has to sit on the actor itself, not on the root.
    actor.With<ActionInAnimation>().Order(5);
    if (topic.name == "xmas")
        AddBeard(actor);
    // A child of the root, not of the actor, so that the actor's motions don't carry it along. It
    // lies at -3.1, half the character's height below the middle. A swimmer has no ground to cast
    // it on.
    if (!swims)
        root.Child("shadow").Picture(GroundShadow(), 3.6f).At(0, -HEIGHT / 2);
    // Ends up at -7 dB. It is a child of its own so that a dance can hide it and let the song take
    // over.
    actor.Child("music").Loops(Sound(topic.music).Louder(-4 + TALKING_DB));
    AddDiscoLights(actor.Child("lights").Hidden());

    actor.StartState("idle", Acting(swims ? Act::Swim : Act::Idle, swims ? 1.25f : 2.5f).Loop())
        .State("touch_01", Speaking(Acting(Act::Laugh, 1.8f), "touch_01", HEARTS))
        .State("touch_02", Speaking(Acting(Act::Jump, 1.4f), "touch_02", SPARKLES))
        .State("touch_03", Speaking(Acting(Act::Wave, 2) + Wobble(1, 8).On("rig"), "touch_03", SPARKLES));
    if (topic.name == "xmas") {
        actor.Child("gift").Picture("wrapped-gift", 2).At(2.7f, 0.4f).Hidden();
        // 0.5 seconds to pop up, 1.4 to wobble and 0.3 to shrink make 2.2, the length of the
        // pointing it goes with.
        const Motion present = Show("gift") + Pop(0.5f).Then(Wobble(1.4f)).Then(Shrink(0.3f)).On("gift");
        actor.State("touch_04", Speaking(Acting(Act::Point, 2.2f) + present, "touch_04", CONFETTI));
    }

    const Art wish = Art::Bubble(2.2f, 1.9f, -0.7f).With(topic.foods[0].picture, {0, 0.1f}, 1.3f);
    actor.Child("wish").Picture(wish).At(swims ? 4.3f : 3.2f, 2.6f).Hidden();
    actor.State("eat_00", Acting(Act::OpenMouth, 1.6f) + Show("wish") + Pop().On("wish"));
    const Vec2 mouth = Vec2(actor.Find(Limb::MOUTH)->Position()) - Vec2(0, 0.55f);
    for (int i = 0; i < topic.foods.Count(); ++i) {
        const std::string food = Numbered("food", i);
        actor.Child(food).Picture(topic.foods[i].picture, 1.6f).At(mouth).Hidden();
        // The food's own place is at the mouth, so the start of its flight is given relative to
        // that: a spot low on the screen, less the mouth. The spots run from x = -3.5 for the
        // first food to 3.5 for the fifth, in the order of the menu's buttons.
        actor.State(Numbered("eat", i), Eating(food, Vec2(1.75f * float(i - 2), -4.1f) - mouth));
    }
    AddDances(actor);
    return root;
}

// Fills two tables. The first holds effects and the lines about food; the second holds the songs
// and the touch lines, which Speaking asks for by name.
void AddSounds(Pack& pack, TalkingData& data, const Topic& topic) {
    const auto say = [&](const std::string& line) { return Say(line, topic.voice); };
    SoundList effects = {{"eat_00", say("I'm so hungry!")}, {"hello", Sound(Effect::Giggle).Then(say(topic.greeting))}};
    for (int i = 0; i < topic.foods.Count(); ++i) {
        Sound meal = Sound(Effect::Whoosh);
        // Each munch starts 0.05 seconds before the food shrinks in Eating, and the praise at 2.05
        // comes once it has gone.
        for (const float bite : {0.85f, 1.3f, 1.75f})
            meal = meal.With(Sound(Effect::Munch).Lasting(0.35f), bite);
        effects.push_back({Numbered("eat", i), meal.With(say("Yummy " + topic.foods[i].word + "!"), 2.05f)});
    }
    data.m_soundData = pack.Sounds(
        {}, Louder(effects, TALKING_DB),
        {{"food", Effect::Pick}, {"music", Effect::Magic}, {"cha_touch", Effect::Squeak}, {"button", Effect::Click}});

    SoundList voices = {{"btn_eat", say("What shall I eat?")},
                        {"btn_dance", say("Pick a song. Let's dance!")},
                        {"touch_01", say("That tickles!")},
                        {"touch_02", say("Up I go!")},
                        {"touch_03", say("Hello, my friend!")}};
    // Goes with the state "touch_04", which CharacterTemplate makes for this topic alone.
    if (topic.name == "xmas")
        voices.push_back({"touch_04", say("A present for you!")});
    // 5 up and then 3 down with the rest leaves a song 2 dB up, 9 above the background music at
    // -7.
    for (int i = 0; i < SONGS.Count(); ++i)
        voices.push_back({Numbered("dance", i), Sound(SONGS[i].second).Lasting(SONG_SECONDS).Louder(5)});
    data.m_locSoundData = pack.Voices(Louder(voices, TALKING_DB));
}

void TopicData(Pack& pack, const Topic& topic) {
    const auto data = pack.Asset<TalkingData>("talking_" + topic.name + "_1");
    data->m_talkingName = topic.name;
    data->m_player = CharacterTemplate(pack, topic);
    data->m_background = pack.Texture(topic.scenery, 2592, 1080, topic.name);
    data->m_micIcon = pack.Texture(RoundButton(Art("microphone")), 200, 200, "microphone");
    // In the order of the foods, so that picture i belongs to the button and the state of the same
    // index.
    for (const Food& food : topic.foods)
        data->m_lstFoodListImages.Add(pack.Texture(RoundButton(food.picture, Inks::WHITE), 180, 180, food.word));

    // Appends to the list, so the calls below must keep the order of Fx: an event sends only the
    // number, and 0 has to find the hearts.
    const auto effect = [&](const char* name) {
        const Node root = pack.Template(name);
        data->m_lstFX.Add(root);
        return root.Child("particles");
    };
    effect("hearts").Hearts(1.5f);
    effect("sparkles").Sparkles(2);
    effect("notes").Burst({IconArt(Icon::Music, Inks::PINK), IconArt(Icon::Music, Inks::YELLOW)}, 1.4f, 8);
    effect("confetti").Confetti(1.5f);

    const Node wave = pack.Template("wave");
    wave.Child("ring").Picture(Art::Ring(Inks::WHITE, 0.04f), 4).Idle(Scale(1, 0.6f, 1.6f) + FadeOut(1));
    data->m_waveFX = wave;

    const Node touch = pack.Template("touch").Plays(Effect::Pop), burst = touch.Child("burst").Group(20);
    // All pieces fly at once within these 0.8 seconds: the slide takes 0.7, and growing and
    // shrinking take 0.4 each.
    Motion flying = Hold(0.8f);
    for (const Vec2 way : Around(5, {}, {1.2f, 1.2f})) {
        // The count is read before the child is added, which gives "piece_01" to "piece_05". The
        // names must differ, because each piece's motion finds it by name.
        const std::string name = Numbered("piece", burst->ChildCount());
        burst.Child(name).Picture(pack.Sprite(topic.confetti, 0.9f, "piece"));
        flying = flying + (SlideTo(0.7f, way) + Spin(0.8f, 0.3f) + Pop(0.4f).Then(Shrink(0.4f))).On(name);
    }
    burst.StartState("burst", flying);
    data->m_bgTouchFX = touch;

    data->m_audioMixer = Make<SoundMixer>();
    data->m_audioMixer->AddGroup("Master", {}, "Volume");
    AddSounds(pack, *data, topic);
}

// The scene.

Ref<BtnTalkingModeChange> Menu(const Node& canvas, GameTalkingMode mode) {
    const bool isFood = mode == GameTalkingMode::Eat;
    const Node button = canvas.Child(isFood ? "BtnEat" : "BtnDance").With<Button>();
    button.Picture(isFood ? FoodButton() : DanceButton(), 200);
    button.Anchor(isFood ? Align::BOTTOM_LEFT : Align::BOTTOM_RIGHT).At(isFood ? 116 : -116, 120);

    const Node group = canvas.Child(isFood ? "FoodMenu" : "DanceMenu");
    group.Panel(984, 208, (isFood ? FOOD_INK : DANCE_INK).Lighter(0.45f)).Anchor(Align::BOTTOM).At(0, 120);
    for (int i = 0; i < SONGS.Count(); ++i) {
        const Node action = group.Child(Numbered(isFood ? "eat" : "dance", i)).At(190 * float(i - 2), 0);
        action.PictureButton(isFood ? "fork-and-knife" : SONGS[i].first, 180, Inks::WHITE);
    }
    const auto menu = group.Scaled(0).Add<BtnTalkingModeChange>();
    menu->m_changeMode = mode;
    menu->m_btnComponent = button;
    return menu;
}

/// The tutorial's card: a sunny meadow in a wooden frame, for every topic alike.
Art TutorialCard() {
    // Leaves 0.15 of the light wood showing on each side, and that in turn leaves 0.25 of the
    // dark.
    const Art meadow = BackdropArt(Theme::Meadow).Cropped({-1.5f, 0}, 14.6f, 9.7f, 0.5f);
    return Sketch(15.4f, 10.5f)
        .Box(0, 0, 15.4f, 10.5f, Inks::WOOD, 0.85f)
        .Box(0, 0, 14.9f, 10, Inks::WOOD.Lighter(0.35f), 0.65f)
        .Put(meadow, 0, 0);
}

/// Pictures that float about the rabbit on a page, in canvas units.
void Floating(const Node& sheet, const List<Art>& pictures, const List<Vec2>& places, float size) {
    // There is one picture for each place, and the pictures repeat when they run out: two hearts
    // over four places give red, pink, red, pink. `pictures` must not be empty.
    for (int i = 0; i < places.Count(); ++i)
        sheet.Child("around")
            .Picture(pictures[i % pictures.Count()].Outlined(), size)
            .At(places[i])
            .Idle(Bob(1.2f) + Sway(1.6f, 10), 0.3f * float(i));
}

void AddTutorial(const Node& canvas) {
    const Node popup = canvas.Child("TutorialPopup").Picture(TutorialCard(), 1180).At(0, 40);
    const auto tutorial = popup.Add<TutorialPopup>();
    // Adds one page, hidden, to the end of m_lstPage, so the order of the calls is the order of
    // the pages. With a button, the rabbit moves right to make room and the hand points at the
    // button; without one, the rabbit stands in the middle and the hand points at it.
    const auto page = [&](const Motion& acting, const char* line, const std::optional<Art>& button) {
        const Node sheet = popup.Child("Page").Hidden().Plays(Sound(line));
        sheet.Child("shadow").Picture(GroundShadow(), 300).At(button ? 190 : 0, -300);
        sheet.Child("rabbit").Character(Who::Rabbit, 500).At(button ? 190 : 0, -50).StartState("act", acting);
        if (button)
            sheet.Child("button").Picture(*button, 280).At(-280, 20).Idle(Pulse(1, 1.08f));
        const Node hand = sheet.Child("hand").Picture(PointingHand(), 220).At(button ? -250 : 20, button ? -40 : -170);
        hand.Idle(Pulse(1, 0.8f));
        tutorial->m_lstPage.Add(sheet.Untouchable());
        return sheet;
    };
    const Node tickle = page(Acting(Act::Laugh).Loop(), "Touch your friend to tickle them!", {});
    Floating(tickle, {Art::Heart(Inks::RED), Art::Heart(Inks::PINK)},
             {{-260, 130}, {250, 190}, {-200, -90}, {270, -40}}, 110);
    const Node feed = page(Acting(Act::Eat).Loop(), "Press the apple to feed your friend.", FoodButton());
    feed.Child("carrot").Picture(Art("carrot").Outlined(), 150).At(260, -80);
    Floating(feed, {Art("red-apple"), Art("banana"), Art("strawberry")}, {{-420, 250}, {-120, 250}, {440, 90}}, 120);
    const Node dance = page(Acting(Act::Dance), "Press the music button, and dance together!", DanceButton());
    List<Art> notes;
    for (int i = 0; i < 3; ++i)
        notes.Add(IconArt(Icon::Music, Inks::Rainbow(2 * i + 1)));
    Floating(dance, notes, {{-40, 220}, {420, 220}, {450, -120}, {-430, -220}}, 110);

    // Clear of the menu button in the corner below it, on every shape of screen.
    const Node next = popup.Child("BtnNext").IconButton(Icon::Right, 210).At(430, -295);
    tutorial->m_btnNext = next.Idle(Pulse(1.2f, 1.1f));
}

// The red crown is drawn first, so that the white band covers its lower edge.
Art SantaHat() {
    return Sketch(4, 3)
        .Path("M-1.6-.9Q-1.2 1.4 .5 1.3Q1.4 1.1 1.6 .2L.9 .3L1.6-.9z", Inks::RED)
        .Pen(0xd5deee, 0.06f)
        .Box(0, -1.05f, 3.8f, 0.8f, Inks::WHITE, 0.4f)
        .Dot(1.55f, 0.2f, 0.8f, Inks::WHITE);
}

RECIPE("lb_talking") {
    const Node root = pack.Controller().Touches().With<ActionInAnimationPool>();
    const auto game = root.Add<GameTalkingSeries>();

    const Node back = root.Child("BackCanvas").CameraCanvas(-100, 20).ByHeight();
    // The same size as the texture that TopicData makes from each topic's scenery.
    const Node background = back.Child("Background").Size(2592, 1080).Wash(Inks::WHITE).With<CoverFitter>();
    game->m_backgroudToucReciver = background.Untouchable().Trigger().TouchOnly().Touchable();
    // Only a touch area as tall as the character. The character itself comes from the topic's
    // m_player.
    root.Child("PlayerCharctor").At(0, 0.3f).Trigger({6, HEIGHT}).TouchOnly().Touchable();
    for (const Fx fx : {HEARTS, SPARKLES, NOTES, CONFETTI})
        root.Child(Format("fxObj_{}", int(fx))).At(0, fx == SPARKLES ? 0 : 2.2f);

    // The first touch, wherever it lands, takes the hand away and is greeted.
    const Node hint = root.Child("Hint").Depth(-1).Trigger({30, 12}).TouchOnly().Touchable().Hidden();
    hint.Child("hand").Picture(PointingHand(), 2).At(0.3f, -1).Order(30).Idle(Pulse(1, 0.8f));
    game->m_tutorialReciver = hint;
    // An object of its own, because the scene holds no character to bind to. "hello" is the giggle
    // and greeting in the topic's effects.
    const auto greeter = root.Child("Greeter").Add<ActionInAnimation>();
    game->m_tutorialReciver->onTouchBegin.Bind(greeter, "PlayAudioClipName", "hello");
    game->m_tutorialReciver->onTouchBegin.Bind(greeter, "ActiveFX", int(HEARTS));

    const Node canvas = root.Child("Canvas").OverlayCanvas().ByHeight();
    game->m_btnEatMode = Menu(canvas, GameTalkingMode::Eat);
    game->m_btnDanceMode = Menu(canvas, GameTalkingMode::Dance);
    // Each menu knows the other, so both must exist before they are linked.
    game->m_btnEatMode->m_otherBtnTalkingMode = game->m_btnDanceMode;
    game->m_btnDanceMode->m_otherBtnTalkingMode = game->m_btnEatMode;
    // Added after the menus and before the tutorial, so that it lies over the former and under the
    // latter.
    game->m_popupDim = canvas.Child("Dim").Stretch().Wash(Inks::NAVY.Faded(0.55f));
    AddTutorial(canvas);

    TopicData(pack, {"gvt",
                     Figure(Who::Shark),
                     BackdropArt(Theme::Underwater),
                     Tune::Sea,
                     Voice::Child,
                     "bubbles",
                     {{"fried-shrimp", "shrimp"},
                      {"sushi", "sushi"},
                      {"rice-ball", "rice"},
                      {"watermelon", "melon"},
                      {"soft-ice-cream", "ice cream"}},
                     "Hello! I'm a little shark."});
    TopicData(pack, {"dino",
                     Figure(Who::Dino),
                     BackdropArt(Theme::Jungle),
                     Tune::Sneak,
                     Voice::Deep,
                     "leaf-fluttering-in-wind",
                     {{"meat-on-bone", "meat"},
                      {"leafy-green", "leaves"},
                      {"pineapple", "pineapple"},
                      {"broccoli", "broccoli"},
                      {"ear-of-corn", "corn"}},
                     "Hello! I'm a dinosaur."});
    TopicData(pack, {"animal",
                     Figure(Who::Monkey),
                     BackdropArt(Theme::Forest),
                     Tune::Stroll,
                     Voice::Child,
                     "blossom",
                     {{"banana", "banana"},
                      {"red-apple", "apple"},
                      {"grapes", "grapes"},
                      {"strawberry", "strawberry"},
                      {"carrot", "carrot"}},
                     "Hello! I'm a monkey."});
    TopicData(pack, {"tollivex",
                     Figure(Who::Fox),
                     BackdropArt(Theme::Room),
                     Tune::Kitchen,
                     Voice::Child,
                     Art::Heart(Inks::RED),
                     {{"pizza", "pizza"},
                      {"sandwich", "sandwich"},
                      {"cupcake", "cupcake"},
                      {"cheese-wedge", "cheese"},
                      {"cherries", "cherries"}},
                     "Hello! Come and play with me."});
    // The name must stay "xmas": CharacterTemplate and AddSounds compare against it.
    TopicData(pack, {"xmas",
                     Figure(Who::Boy).Colored(Inks::WHITE).Wearing(Inks::RED).Hat(SantaHat()),
                     BackdropArt(Theme::Snow).With("christmas-tree", {-5, -0.4f}, 4).With("snowman", {5, -1}, 2.8f),
                     Tune::Lullaby,
                     Voice::Deep,
                     "snowflake",
                     {{"cookie", "cookie"},
                      {"glass-of-milk", "milk"},
                      {"shortcake", "cake"},
                      {"candy", "candy"},
                      {"tangerine", "orange"}},
                     "Merry Christmas!"});
}

}
}
