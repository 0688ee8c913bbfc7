/*
 * Builds the monkey patient's scene tree and hands its parts to the MonkeyGameManager on the root.
 * The intro, the treatment and the ending are separate groups under that root, and each starts
 * hidden, as does the stamp. The treatment holds the monkey with its germs, and two complete sets
 * of tools, one for each screen layout. Movements are registered as named states on the nodes they
 * belong to. The recipe at the end runs the builders in order, then fills the data asset with
 * music, effects and spoken lines.
 */
#include "content/body/hospital_shared.h"
#include "games/body/hospital/monkey_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace Hospital;
using namespace HospitalContent;
using Names = MonkeyGameSoundName;

constexpr Ink FUR = 0xa9714b, FUR_DARK = 0x7d5236, SKIN = 0xffd9b8, SORE = 0xf0605a, HEALING = 0xffb3b8;
/// The monkey shows its back, and its sore bottom, at the middle of every screen.
constexpr Vec2 MONKEY_AT{-0.6f, 0.8f};
// The same 8 as the height of the sketch in MonkeyBackArt, so one unit of the drawing is one unit
// of the scene. AddTreatment scales only BOTTOM by this size; the head's offset, the patches and
// the triggers are plain numbers that have to be changed with it.
constexpr float MONKEY_SIZE = 8;
/// The bottom, in the monkey's own units.
constexpr Vec2 BOTTOM{0, -2.1f};
/// Where each layout keeps the tools: phones have room at the side, a squarer screen less.
constexpr Vec2 PHONE_TOOL{6.2f, -2.4f}, TABLET_TOOL{3.7f, -2.9f};
constexpr Vec2 PHONE_BALLOON{4.6f, 2.4f}, TABLET_BALLOON{2.4f, 3.1f};

/// The monkey from behind, looking back over its shoulder; its head is a picture of its own.
Art MonkeyBackArt() {
    // Later shapes cover earlier ones. The tail and arms are stroked twice, first wide and dark,
    // then narrower in fur, which leaves a rim: for an arm (1.05 - 0.85) / 2 = 0.1, as wide as the
    // pen around the body.
    Sketch s(7, 8);
    s.Line("M.9-2.4Q3-2.6 2.9-.6Q2.8.9 2 .7Q1.4.5 1.9-.1", FUR_DARK, 0.55f)
        .Line("M.9-2.4Q3-2.6 2.9-.6Q2.8.9 2 .7Q1.4.5 1.9-.1", FUR, 0.38f)
        .Pen(FUR_DARK, 0.1f)
        .Oval(-1.75f, -3.1f, 1.6f, 1.2f, FUR)
        .Oval(1.75f, -3.1f, 1.6f, 1.2f, FUR)
        .Oval(0, -0.6f, 4.1f, 4.8f, FUR)
        .Pen(Inks::NONE, 0)
        .Line("M-1.55 1.05Q-2.45.5-2.55-1", FUR_DARK, 1.05f)
        .Line("M1.55 1.05Q2.45.5 2.55-1", FUR_DARK, 1.05f)
        .Line("M-1.55 1.05Q-2.45.5-2.55-1", FUR, 0.85f)
        .Line("M1.55 1.05Q2.45.5 2.55-1", FUR, 0.85f)
        .Dot(-2.55f, -1.1f, 0.95f, SKIN)
        .Dot(2.55f, -1.1f, 0.95f, SKIN)
        .Oval(0, -2.1f, 3.1f, 2.1f, SKIN)
        .Line("M0-1.2V-2.9", Ink(SKIN).Darker(0.12f), 0.08f)
        .Line("M-.7 1.3Q0 1.6.7 1.3", FUR_DARK, 0.1f);
    return s;
}

// The two ovals must not overlap, since both are translucent and would show a darker strip where
// they met. Their inner edges lie at 0.72 - 1.35 / 2 = 0.045 on either side of the middle.
Art SoreArt(Ink ink, float opacity) {
    return Sketch(3, 2)
        .Oval(-0.72f, 0, 1.35f, 1.6f, Ink(ink).Faded(opacity))
        .Oval(0.72f, 0, 1.35f, 1.6f, Ink(ink).Faded(opacity))
        .Done();
}

// Used twice in AddTreatment: as the pack that is dragged and as the one that appears on the
// monkey. Both are shown at size 2.4, so the pack looks unchanged when one replaces the other.
Art IcePackArt() {
    return Sketch(2.6f, 2)
        .Pen(0x3f74b5, 0.07f)
        .Box(0, -0.1f, 2.4f, 1.6f, 0x8fd0ff, 0.6f)
        .Box(0, 0.8f, 0.8f, 0.35f, Inks::WHITE, 0.12f)
        .Pen(Inks::NONE, 0)
        .Put(Art("snowflake"), 0, -0.15f, 1)
        .Oval(-0.7f, 0.25f, 0.5f, 0.22f, {0xffffff, 0.6f})
        .Done();
}

void AddIntro(const Node& root, MonkeyGameManager& game) {
    const Node intro = root.Child("intro").Order(SCENE_ORDER).Hidden();
    intro.Child("ch_monkey_intro")
        .At(-1.6f, -1.1f)
        .Character(Who::Monkey, 6.4f)
        .StartState("sad", (Looking(Mood::Sad) + Sway(0.5f, 6)).Loop());
    intro.Child("cactus").At(2.8f, -2.6f).Picture("cactus", 2.2f).Order(3).Idle(Wobble(3, 3));
    intro.Child("ouch")
        .At(1.2f, 2.5f)
        .Picture(Art::Bubble(2.6f, 2, -0.7f).With(Art("cactus"), {0, 0.1f}, 1.1f), 2.6f)
        .Order(4)
        .Idle(Bob(2, 0.15f));
    game.introAnimator = intro.StartState("ani_intro", Breathe(3, 0.01f).Loop());
}

/// One layout's bandage and ice pack: each flies back when let go elsewhere, and counts as placed the moment its
/// collider, whose name the bottom's targets look for, touches them.
Node AddItem(const Node& step, const std::string& name, Vec2 at, const Art& picture) {
    // The idle bob is on the child "look", so only the picture moves, and the item's own position
    // is left to the drag. Trigger has to come before Get<BoxCollider2D>, which fetches the box it
    // made.
    const Node item = step.Child(name).At(at).Hidden();
    item.Child("look").Picture(picture, 2.4f).Order(TOOL_ORDER).Idle(Bob(1.4f, 0.12f));
    item.Trigger({2.2f, 1.8f});
    const Ref<Drag> drag = item.Add<Drag>();
    drag->selfCollider2D = item.Get<BoxCollider2D>();
    drag->resetPos = true;
    drag->touchScale = 1.15f;
    return item;
}

// Builds the one treatment scene: the monkey with everything that can appear on its bottom, the
// germs, the tools for both layouts and the healing effects. The germs come before the tools,
// because the swab's guide needs the list of their places.
void AddTreatment(const Node& root, MonkeyGameManager& game) {
    Pack& pack = root.GetPack();
    const Node step = root.Child("game_step1").Order(SCENE_ORDER).Hidden();
    game.game_step1Animator = step.StartState("ani_step_idle", Hold(1));
    game.stepObj = step;

    const Node monkey = step.Child("ch_monkey").At(MONKEY_AT);
    monkey.Child("back").Picture(MonkeyBackArt(), MONKEY_SIZE).Order(1);
    const Figure figure(Who::Monkey);
    const Ref<Sprite> sad = pack.Sprite(HeadOf(figure, Mood::Sad), 3.9f, "head_sad");
    const Ref<Sprite> happy = pack.Sprite(HeadOf(figure, Mood::Joyful), 3.9f, "head_happy");
    monkey.Child("head").At(0, 2.35f).Picture(sad).Order(2);
    // The factor from the drawing's units to the scene's, now 8 / 8 = 1. With a MONKEY_SIZE of 4
    // it would be 0.5, and the bottom would move from y -2.1 to -1.05.
    const float unit = MONKEY_SIZE / 8;
    const Vec2 bottom = BOTTOM * unit;
    // The red patch shows from the start. The paler one waits hidden at the same spot, one order
    // higher, so it covers the red one once it is shown.
    game.ch_monkey_butt_hurt_01 =
        monkey.Child("ch_monkey_butt_hurt_01").At(bottom).Picture(SoreArt(SORE, 0.85f), 3).Order(3);
    game.ch_monkey_butt_hurt_02 =
        monkey.Child("ch_monkey_butt_hurt_02").At(bottom).Picture(SoreArt(HEALING, 0.7f), 3).Order(4).Hidden();
    monkey.Child("target_glow").At(bottom).Picture(Art::Glow(Inks::YELLOW), 4.4f).Order(5).Hidden();
    monkey.Child("band").At(bottom).Picture("adhesive-bandage", 2.4f).Order(8).Hidden();
    monkey.Child("icepack").At(bottom + Vec2{0, -0.2f}).Picture(IcePackArt(), 2.4f).Order(9).Hidden();
    // Two separate targets of equal size share this spot, one for each item, and each has its own
    // component to tell which item it is waiting for.
    monkey.Child("band_target").At(bottom).Trigger({2.4f, 1.8f}).With<MonkeyBandCtrl>();
    monkey.Child("icepack_target").At(bottom).Trigger({2.4f, 1.8f}).With<MonkeyIcepackCtrl>();

    // Shared by both guiding states: it shows the hidden glow and keeps it pulsing for as long as
    // the state runs.
    const Motion hint = Show("target_glow") + Pulse(0.8f, 1.15f).On("target_glow").Loop();
    // Every state from "ch_monkey_band" on shows the bandage and swaps in the happy head again, so
    // each holds the monkey's full look and does not rely on the state before it. The names are
    // plain strings, so a changed spelling is not caught at compile time.
    monkey.StartState("ch_monkey_idle", Sway(2.4f, 2).Loop())
        .State("ch_monkey_idle_guie_band", hint + Sway(2.4f, 2).Loop())
        .State("ch_monkey_band", Show("band") + Swap(happy).On("head") + Hop(0.5f, 0.4f))
        .State("ch_monkey_idle_guide_icepack", Show("band") + hint + Swap(happy).On("head") + Sway(2.4f, 2).Loop())
        .State("ch_monkey_cool down",
               Show("band") + Show("icepack") + Swap(happy).On("head") + Hop(0.5f, 0.4f).Then(Wobble(0.8f, 6)));
    game.ch_monkeyAnim = monkey;

    // The germs sit on the sore bottom; when one goes, its parent's second child, a puff, shows.
    const Node germs = monkey.Child("germs").At(bottom);
    // Offsets from the middle of the bottom. The closest two, the first and the last, are about
    // 1.10 apart, more than twice the 1.15 * 0.4 = 0.46 that GermLook gives each hit circle, so at
    // rest the swab can meet them one at a time.
    const Vec2 places[] = {{-0.8f, 0.15f}, {0.85f, 0.3f}, {0.05f, -0.55f}};
    const Ink inks[] = {Inks::PURPLE, Inks::GREEN, Inks::ORANGE};
    List<Ref<SceneObject>> germTargets;
    for (int i = 0; i < 3; ++i) {
        const Node place = germs.Child(Format("germ_{}", i)).At(places[i]);
        // "germ" must be created before "pop", because the puff is found as the second child. The
        // puff is a sibling of the germ, so the dying germ's spin and shrinking do not carry over
        // to it.
        const Node germ = GermLook(place.Child("germ"), inks[i], 1.15f);
        place.Child("pop").Puff(Inks::WHITE, 1).Hidden();
        germ.StartState("ani_germ_idle", (Wobble(1.1f, 10) + Breathe(1.1f, 0.06f)).Loop())
            .State("ani_germ_die",
                   (Looking(Mood::Surprised).On("look") + Spin(0.7f, 1.5f) + Scale(0.7f, 1, 0.05f)).Then(Hide("look")));
        const Ref<MonkeyGerm> control = germ.Add<MonkeyGerm>();
        control->animator = germ;
        control->totalDesCount = 2;
        // The guide gets the place and not the germ, since the germ's wobble and shrinking leave
        // the place where it is.
        germTargets.Add(place.Object());
    }

    // Makes one layout's swab, bandage, ice pack and balloon. Both sets are built, whatever the
    // screen, and the suffix keeps their names apart. The three tools can share one resting point
    // because each starts hidden.
    const auto layout = [&](const std::string& suffix, Vec2 tool, Vec2 balloonAt) {
        const Ref<TurtleSwabCtrl> swab = AddSwab(step, tool, Inks::WHITE);
        swab->Owner()->name = "swab" + suffix;
        // The component goes on the tip here and not in AddSwab, because the turtle game uses the
        // same swab without it.
        swab->pillTrigger->Add<MonkeySprayWaterCtrl>();
        swab->glowGuide = AddGlowGuide(Node(pack, swab->Owner()), step, tool, 3.6f, germTargets);
        const Node band = AddItem(step, "ch_monkey_band_item" + suffix, tool, "adhesive-bandage");
        const Node icepack = AddItem(step, "ch_monkey_icepack_item" + suffix, tool, IcePackArt());
        const Node canvas = step.Child("balloon_canvas" + suffix).CameraCanvas(HINT_ORDER);
        // Balloon positions are written in scene units and multiplied by 108 for the canvas: {4.6,
        // 2.4} becomes {496.8, 259.2}.
        const Node balloon = canvas.Child("talk_balloon" + suffix).At(balloonAt * 108).Hidden();
        balloon
            .Picture(Art::Bubble(3, 2.2f, -0.8f)
                         .With(Art::Heart(Inks::RED), {-0.55f, 0.15f}, 0.9f)
                         .With(Art("smiling-face-with-hearts"), {0.6f, 0.15f}, 0.9f),
                     300)
            .Idle(Pulse(0.9f, 1.08f))
            .OnClick(balloon.Add<TalkBallon>(), "PlayRed");
        return std::tuple{swab, band.Object(), icepack.Object(), balloon.Object()};
    };
    // The order of the names must match the tuple that `layout` returns: swab, bandage, ice pack,
    // balloon. The last three are all scene objects, so swapping two of them would still compile.
    std::tie(game.swabCtrl, game.bandObj, game.icepackObj, game.talk_balloon) = layout("", PHONE_TOOL, PHONE_BALLOON);
    std::tie(game.swabCtrl_iPad, game.bandObj_iPad, game.icepackObj_iPad, game.talk_balloon_iPad) =
        layout("_iPad", TABLET_TOOL, TABLET_BALLOON);

    // The effects hang on the step and not on the monkey, so its hops and sways do not shake them.
    // That is why MONKEY_AT is added: {-0.6, 0.8} + {0, -2.1} = {-0.6, -1.3}.
    game.fx_heal_band = step.Child("fx_heal_band").At(MONKEY_AT + bottom).Sparkles(1.6f).Hidden();
    game.fx_heal_icepack = step.Child("fx_heal_icepack").At(MONKEY_AT + bottom).Hearts(1.4f).Hidden();
}

void AddEnding(const Node& root, MonkeyGameManager& game) {
    const Node ending = root.Child("ending").Order(SCENE_ORDER).Hidden();
    ending.Child("ch_monkey_ending")
        .At(0, -1.1f)
        .Character(Who::Monkey, 6.4f)
        .StartState("happy", Acting(Act::Celebrate));
    ending.Child("hearts").At(0, 2).Hearts(1.6f);
    ending.Child("banana").At(-3.6f, -2.6f).Picture("banana", 1.8f).Idle(Wobble(2, 8));
    ending.Child("balloon").At(3.8f, 1.6f).Picture(Scenery::Balloon(Inks::YELLOW), 2.6f).Idle(Bob(2.4f, 0.3f));
    game.endingAnimator = ending.StartState("ani_ending", Pop(0.5f));
}

}

// The manager is added first, because the builders write into it. AddIntro must run before
// AddSkipButton, which is hung on the intro found by name and so is hidden along with it.
RECIPE("lb_hospital_thirdmonkey") {
    const Node root = pack.Controller();
    root.Backdrop(Theme::Clinic);
    const Ref<MonkeyGameManager> game = root.Add<MonkeyGameManager>();
    AddIntro(root, *game);
    game->skinBtn = AddSkipButton(root.Find("intro"));
    AddTreatment(root, *game);
    AddEnding(root, *game);
    const Figure monkey(Who::Monkey);
    game->stampCtrl =
        AddStamp(root, Badge(HeadOf(monkey, Mood::Sad).With("cactus", {0.32f, 0.3f}, 0.35f), Inks::RED),
                 Badge(HeadOf(monkey, Mood::Joyful).With("adhesive-bandage", {0.32f, 0.32f}, 0.35f), Inks::GREEN));

    auto data = pack.Asset<TurtleData>("hospital_thirdmonkey");
    data->m_soundData = pack.Sounds({{Names::BGM, Tune::Jungle}}, ToolEffects());
    // The game starts the first line 0.6 s in.
    const Sound lead = Silence(0.6f);
    // The English and the Spanish list hold the same seven keys; a new line needs an entry in
    // both.
    data->m_locSoundData =
        pack.Voices({{Names::INTRO, lead.Then("Oh no! Monkey sat on a prickly cactus!", 0)},
                     {Names::INTRO2, "Ouch! His bottom is sore. Let's help him feel better."},
                     {Names::MONKEY3_STEP1, "Rub the germs away with the cotton swab."},
                     {Names::MONKEY3_STEP2, "Now stick a bandage on the sore spot."},
                     {Names::MONKEY3_STEP3, "Put the ice pack on, to cool it down."},
                     {Names::MONKEY3_ENDING, "All better! Monkey wants to say something. Tap the balloon!"},
                     {Names::MONKEY3_RED, Say("Thank you, doctor! My bottom feels all better!", Voice::Child)}},
                    {{Names::INTRO, "Mira, mira. ¡Oh, no! ¡Mono se sentó en un cactus!"},
                     {Names::INTRO2, "¡Ay! Le duele la colita. Ayudémoslo."},
                     {Names::MONKEY3_STEP1, "Quita los gérmenes con el hisopo."},
                     {Names::MONKEY3_STEP2, "Ahora pon una curita en la herida."},
                     {Names::MONKEY3_STEP3, "Pon la bolsa de hielo para enfriarla."},
                     {Names::MONKEY3_ENDING, "¡Ya está mejor! Mono quiere decir algo. ¡Toca el globo!"},
                     {Names::MONKEY3_RED, "¡Gracias, doctor! ¡Ya me siento mejor!"}});
}

}
