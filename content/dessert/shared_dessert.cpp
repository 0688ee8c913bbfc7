/*
 * Builds the parts that dessert scenes share: the interface with its buttons, gauge, timer and
 * star transition, the ending, the effect templates, the waiting customers and the common data
 * asset. Interface creates the node tree, and CakeAndJuiceInterface calls it and then wires the
 * results into the game's fields, partly by child index, so the order in which children are
 * created matters. FillEnding serves both the ending placed in a scene and the one kept as a
 * template in CommonData. Effects likewise serves both routes, and its list order is relied on.
 */
#include "content/dessert/shared_dessert.h"

namespace Quorbel::Kit::DessertKit {
namespace {

using namespace Dessert;
using Constant = Base_Dessert_iceCream::CommonConstant;

constexpr float CHECK_SIZE = 230;

Node Transition(const Node& root) {
    const Node transition = root.Child("Transition").OverlayCanvas(40).Hidden();
    const Node star = transition.Child("star").Picture(Art::Star(0xffd23f).Outlined(Inks::WHITE, 0.05f), 700);
    star.Child("inner").Picture(Art::Star(0xff8fb6, Finish::Flat), 380).Untouchable();
    star.Untouchable();
    // The 700 wide star grows sevenfold to cover the screen, waits 0.3 seconds, then shrinks while
    // turning on from 120 to 240 degrees, 2.1 seconds in all. Canvas order 40 puts it above the
    // interface at 20 and the timer at 21.
    const Motion cover = Scale(0.9f, 0, 7) + Turn(0.9f, 0, 120);
    const Motion uncover = Scale(0.9f, 7, 0) + Turn(0.9f, 120, 240);
    transition.State("trans_star", cover.Then(Hold(0.3f)).Then(uncover).On("star"));
    return transition;
}

Node Gauge(const Node& canvas, const Art& icon) {
    const Node gauge = canvas.Child("gauge").Anchor(Align::TOP).At(0, -120).Hidden();
    gauge.Picture(Art::Box(7.4f, 1, Inks::WHITE, 0.5f).Outlined(0xff8fb6, 0.08f), 760).Untouchable();
    const Node fill = gauge.Child("fill").Picture(Art::Box(7, 0.62f, 0x6fd66f, 0.31f, Finish::Glossy), 700);
    fill.Untouchable();
    const auto image = fill.Get<Image>();
    // The bar is revealed from the left by the fill amount, not by resizing, and starts empty.
    image->fillMethod = FillMethod::LeftToRight;
    image->SetFillAmount(0);
    gauge.Child("icon").At(-400, 0).Picture(icon, 170).Untouchable();
    return gauge;
}

/// A state of the ending, and how many stars it shows.
struct EndingState {
    const char* name;
    int stars;
};

Node EndingCharacter(const Node& ending, const std::string& name, const List<EndingState>& states, bool cakeAndJuice) {
    const Node chef = ending.Child(name).At(-3.6f, -1.2f).Hidden();
    chef.Character(Figure(Who::Bear).Hat(Hats::Cook()).Wearing(Inks::WHITE), 5).Order(40);
    const Node stars = chef.Child("stars").At(3.6f, 3.4f);
    for (int i = 0; i < 3; ++i)
        stars.Child(Format("star_{}", i))
            .At(1.7f * float(i - 1), i == 1 ? 0.35f : 0)
            .Picture(Art::Star(Inks::GOLD).Outlined(Inks::WHITE, 0.06f), 1.5f)
            .Order(41)
            .Hidden();
    // The two controllers are alternatives; the sound clips are set just for EndingController,
    // taken from the pack that owns the ending.
    if (cakeAndJuice) {
        chef.Add<CakeAndJuiceEndingController>();
    } else {
        const auto controller = chef.Add<EndingController>();
        controller->starClip = ending.GetPack().Clip("star", Effect::Ding);
        controller->lastStarClip = ending.GetPack().Clip("last star", Effect::Fanfare);
    }
    for (const auto& [state, shown] : states) {
        Motion motion = Acting(Act::Cheer, 2);
        // Stars pop in 0.35 seconds apart while the bear cheers. With three, they come at 0.3,
        // 0.65 and 1.0, and the third fires PlayLastStarSound; with a single star, that event
        // comes at 0.3 and PlayStarSound is not fired.
        for (int i = 0; i < shown; ++i) {
            const std::string star = Format("stars/star_{}", i);
            const float at = 0.3f + 0.35f * float(i);
            motion = motion + (Show(star) + Pop(0.35f).On(star)).Delay(at);
            motion = motion.Event(at, i == shown - 1 ? "PlayLastStarSound" : "PlayStarSound");
        }
        chef.State(state, motion);
    }
    return chef;
}

void FillEnding(const Node& ending, bool cakeAndJuice) {
    // Both characters stand at the same spot and start hidden. Stars are whole pictures, so the
    // half-star state shows one star, just like the one-star state.
    EndingCharacter(ending, "ending", {{"gvt_ending_great", 3}, {"gvt_ending_3_stars", 3}}, cakeAndJuice);
    EndingCharacter(ending, "ending_juice",
                    {{"gvt_ending_great", 3},
                     {"gvt_ending_half_star_juice", 1},
                     {"gvt_ending_1_star_juice", 1},
                     {"gvt_ending_2_stars_juice", 2}},
                    cakeAndJuice);
    ending.Child("confetti").At(0, 5).ConfettiRain({18, 1}).Hidden();
}

}

Node Ending(const Node& parent, bool cakeAndJuice) {
    const Node ending = parent.Child("EndingObj");
    FillEnding(ending, cakeAndJuice);
    return ending;
}

// Positions in this list are a contract: CakeAndJuiceInterface pairs them with EFFECT_FIELDS by
// index, so a new effect must go in at the same place in both.
List<Ref<SceneObject>> Effects(Pack& pack) {
    List<Ref<SceneObject>> effects;
    effects.Add(pack.Template(Constant::FX_CIRCLE).Sparkles(1.2f));
    effects.Add(pack.Template(Constant::FX_CIRCLE_TWINKLE).Sparkles(1.6f));
    effects.Add(pack.Template(Constant::FX_CIRCLE_TWINKLE_2).Sparkles(1.8f));
    effects.Add(pack.Template(Constant::FX_FIREWORKS).Firework(1.6f));
    effects.Add(pack.Template(Constant::FX_FIREWORKS_ONE).Firework(1.2f));
    // Shown at a hundredth of its size.
    effects.Add(pack.Template(Constant::FX_TWISTER).Child("sparkles").Scaled(100).Sparkles(2).Parent());
    effects.Add(pack.Template(Constant::FX_UP_L).Confetti(0.8f));
    effects.Add(pack.Template(Constant::FX_UP_R).Confetti(0.8f));
    return effects;
}

DessertUi Interface(const Node& controller, const Art& gaugeIcon, bool inWorld) {
    const Node root = controller.Child("UIRoot").With<DessertUiRoot>();
    const Node tutorial = root.Child("tutorial").Hidden();
    const Node canvas = root.Child("Canvas");
    if (inWorld)
        canvas.CameraCanvas(20);
    else
        canvas.OverlayCanvas(20);
    canvas.Child("dim").Stretch().Wash({0x3a2050, 0.08f}).Untouchable();
    // Must remain the canvas's second child, after dim, because CakeAndJuiceInterface takes the
    // next button as canvas[1].
    canvas.Child("btn_next").Anchor(Align::TOP_RIGHT).At(-190, -190).IconButton(Icon::Check, CHECK_SIZE).Hidden();
    // A ring of 230 × 1.25 = 287.5 around the button at the same anchor. It is untouchable so that
    // taps reach the button beneath.
    canvas.Child("btn_check")
        .Anchor(Align::TOP_RIGHT)
        .At(-190, -190)
        .Picture(Art::Ring(Inks::WHITE, 0.12f), CHECK_SIZE * 1.25f)
        .Untouchable()
        .Hidden()
        .StartState("idle", Pulse(0.9f, 1.12f).Loop())
        .State("btn_check_tap", Squash(0.3f) + Twinkle(0.3f));
    Gauge(canvas, gaugeIcon);

    const Node timer = root.Child("timer").OverlayCanvas(21);
    const Node display = timer.Child("display").Anchor(Align::TOP).At(0, -240).Hidden();
    display.Panel(300, 120, Inks::WHITE).Untouchable();
    const auto gameTimer = timer.Add<GameTimer>();
    gameTimer->timerText = display.Child("time").Label("01:30", 80, Inks::NAVY);
    // Created after tutorial, Canvas and timer, which makes it child 3 of the root, the index
    // CakeAndJuiceInterface reads for trans_star.
    Transition(root);
    return {root, tutorial, canvas};
}

DessertUi CakeAndJuiceInterface(const Node& controller, const Ref<DessertCakeAndJuiceFramework>& game,
                                const Art& gaugeIcon, int effectCount) {
    using Game = DessertCakeAndJuiceFramework;
    // Pointers to members let the loop below assign the fields by index, in the order of Effects.
    static constexpr Ref<SceneObject> Game::* EFFECT_FIELDS[] = {&Game::glitters_circle,
                                                                 &Game::glitters_circle_twinkle,
                                                                 &Game::glitters_circle_twinkle_2,
                                                                 &Game::glitters_fireworks,
                                                                 &Game::glitters_fireworks_one,
                                                                 &Game::glitters_twister,
                                                                 &Game::glitters_up_L,
                                                                 &Game::glitters_up_R};
    const DessertUi ui = Interface(controller, gaugeIcon, true);
    game->nextBtn = ui.canvas[1];
    game->okBtn = ui.canvas.Find("btn_check").State("btn_check", Pulse(0.6f, 1.2f)).Get<Animator>();
    game->trans_star = ui.root[3];
    game->endingPrefab = Ending(controller, true).Hidden();
    const List<Ref<SceneObject>> effects = Effects(controller.GetPack());
    // effectCount may be at most 8, the length of the table. With 2, glitters_circle and
    // glitters_circle_twinkle are set and the other fields are left as they were, although Effects
    // has built templates for the whole list.
    for (int i = 0; i < effectCount; ++i)
        (*game).*EFFECT_FIELDS[i] = effects[i];
    return ui;
}

Node Hand(const Node& tutorial) {
    // Tutorial motions find this child by the name "hand"; order 60 draws it over the ending's
    // figures and stars at 40 and 41.
    return tutorial.Child("hand").Picture(PointingHand(), 1.5f).Order(60);
}

Ref<DessertGameData> CommonData(Pack& pack, const SoundList& extraVoices) {
    auto data = pack.Asset<DessertGameData>("dessert_common");
    data->common_soundData = pack.Sounds({}, {{"completed", Effect::Fanfare},
                                              {"next scene", Effect::Whoosh},
                                              {"ok button", Effect::Click},
                                              {"scroll", Effect::Tick},
                                              {"ending ceremony", Effect::Applause},
                                              {"star3", Effect::Sparkle}});
    SoundList voices = {
        {"08.juice_awesome", "Awesome!"},
        {"08.juice_crunchy", "Crunchy!"},
        {"08.juice_fantastic", "Fantastic!"},
        {"08.juice_glittering", "It's glittering!"},
        {"08.juice_oh yes", "Oh yes!"},
        {"08.juice_so colorful", "So colorful!"},
        {"08.juice_so unique", "So unique!"},
        {"10.icecream_ready to be served", "Your ice cream is ready to be served!"},
        {"10.icecream_sweet icecream", "What a sweet ice cream!"},
        {"10.icecream_yummy icecream", "Yummy ice cream!"},
        {"03.special_lets make within given time", "Let's make it before the time runs out!"},
        {"03.special_aw", "Aw!"},
        {"03.special_its okay", "It's okay."},
        {"03.special_you can do better", "You can do better next time!"},
    };
    // Extra voices go after the common ones, so a repeated key reaches Voices twice, the common
    // entry first.
    voices.insert(voices.end(), extraVoices.begin(), extraVoices.end());
    data->common_locSoundData = pack.Voices(voices);
    data->common_effects = Effects(pack);
    // Built as a template instead of a scene child, since the asset keeps it; false selects
    // EndingController and its star clips.
    const Node ending = pack.Template("ResultObj");
    FillEnding(ending, false);
    data->endingPrefab = ending;
    return data;
}

Node Customers(const Node& parent, Vec2 at, float height) {
    const Node customers = parent.Child("customers").At(at).With<ChSelector>();
    const auto selector = customers.Get<ChSelector>();
    // clang-format off
    const std::pair<Figure, const char*> CAST[] = {
        {Who::Dog,     "ch_tollo_waiting"},    {Who::Cat,     "ch_nuvadel_idle"},
        {Who::Panda,   "side_2"},              {Who::Pig,     "ch_brumbo_idle"},
        {Who::Fox,     "ch_gourmet_oct_idle"}, {Who::Bear,    "ch_farnok_side"},
        {Who::Grandpa, "ch_plimset_side"},     {Who::Girl,    "ch_zumbril_side"},
        {Figure(Who::Rabbit).Wearing(Inks::PINK), "ch_yusko_side"},
    };
    // clang-format on
    for (const auto& [figure, state] : CAST) {
        // Each figure has its own name for the idle state but shares "happy" for the cheer. They
        // start hidden, and list_ch keeps the order of CAST.
        const Node character = customers.Child("ch").Hidden();
        character.Child("holder")
            .Child("figure")
            .Character(figure, height)
            .Order(30)
            .Acts({{state, Acting(Act::Idle)}, {"happy", Act::Cheer}});
        selector->list_ch.Add(character);
    }
    return customers;
}

Ref<Animator> Glow(const Node& node, float size) {
    const Node glow = node.Child("glow").Picture(Art::Ring(0xfff27a, 0.1f), size).Untouchable();
    // Transparent at rest, with the animator off until the caller enables the one returned. The
    // state fades in, holds and fades out in 1 second, ending at alpha 0 again, so no ring is left
    // behind.
    glow.Get<Image>()->color.a = 0;
    glow.State("02_glow", Alpha(0.4f, 0, 1).Then(Hold(0.2f)).Then(Alpha(0.4f, 1, 0)));
    const auto animator = glow.Get<Animator>();
    animator->SetEnabled(false);
    return animator;
}

}
