/*
 * Builds the feeding game: a hungry child, a close-up of the mouth with a row of foods and hidden
 * germs, and a disc that grows over the screen. The builders hang everything under one stage
 * template and write nodes and sprites into the game component's fields, so that component is
 * added before they run. Nodes, sprites and states are tied together by names made from a food's
 * name or an index. The mouth's picture, dirt, trigger and germs share one position and scale and
 * have to move together.
 */
#include "content/kit/kit.h"
#include "games/body/eat_food/mb_eat_food_manager.h"
#include "games/body/shared/my_body_adapters.h"

namespace Quorbel::Kit {
namespace {

using namespace MyBody;
using Dev::MybodyEatFoodGameFramework;
using Game = MBEatFoodManager;

constexpr Vec2 MOUTH_AT = {0, 0.9f};
/// The mouth is drawn at the size of a face, and shown larger, as near as a close-up.
constexpr float MOUTH_SCALE = 1.4f;
constexpr float FOOD_Y = -3.35f;
constexpr float FOOD_SIZE = 1.75f;
/// The transition's disc is drawn small and grown until it covers a 21:9 screen.
constexpr float DISC = 2, DISC_COVER = 14;

constexpr Ink SKIN = 0xffd9b8, SKIN_EDGE = 0xe8b090, CHEEK = 0xff9fa8, LIP = 0xe0566e, INSIDE = 0x7a2336,
              TONGUE = 0xff8fa3, TEETH = 0xfffdf7, CRUMB = 0x9a6a3a, STAIN = 0xb5c24a, WOOD = 0xd9a066;

// The name serves the food's node and its pair of looks, and begins its state and sprite names.
// The first picture is the one shown on the food; the second is only stored beside it, in
// FoodLooks.
struct Food {
    const char* name;
    Art look, other;
};

List<Food> Foods() {
    // The place in this list sets the place in the row and the number in the child's name, so the
    // tomato, at 2, lies in the middle as gm06_food_2.
    return {
        {"gm06_cupcake", Art("cupcake"), Art("cupcake").Repainted(Inks::SKY)},
        {"gm06_pie", Art("pie"), Art("pie").FlippedX()},
        {"gm06_tomato", Art("tomato"), Art("tomato").Repainted(Inks::YELLOW)},
        {"gm06_bread", Art("bread"), Art("baguette-bread")},
        {"gm06_kiwi", Art("kiwi-fruit"), Art("kiwi-fruit").Repainted(Inks::GOLD)},
    };
}

/// The close-up around the mouth: cheeks and the tip of the nose, on skin that fills the screen.
Art FaceArt() {
    return Sketch(14, 5)
        .Oval(-5.6f, 1.3f, 2.6f, 1.6f, CHEEK)
        .Oval(5.6f, 1.3f, 2.6f, 1.6f, CHEEK)
        // The tip of the nose, above the mouth.
        .Path("M-1.3 2.5Q0 1.2 1.3 2.5Z", Ink(SKIN_EDGE))
        .Dot(-0.55f, 2.15f, 0.35f, Ink(SKIN_EDGE).Darker(0.2f))
        .Dot(0.55f, 2.15f, 0.35f, Ink(SKIN_EDGE).Darker(0.2f));
}

Art OpenMouthArt() {
    return Sketch(6.4f, 3.8f)
        .Pen(Ink(LIP).Darker(0.25f), 0.1f)
        .Path("M-3 0.9Q-1.6 1.75 0 1.5Q1.6 1.75 3 0.9Q2.6 -1.8 0 -1.8Q-2.6 -1.8 -3 0.9Z", LIP)
        .Pen(LIP, 0)
        .Path("M-2.55 0.85Q0 1.35 2.55 0.85Q2.2 -1.35 0 -1.4Q-2.2 -1.35 -2.55 0.85Z", INSIDE)
        .Oval(0, -0.85f, 3.4f, 1.1f, TONGUE)
        .Line("M0 -0.4L0 -1.2", Ink(TONGUE).Darker(0.2f), 0.08f)
        // Upper teeth and two lower ones.
        .Path("M-2.3 0.9Q0 1.25 2.3 0.9L2.15 0.35Q0 0.55 -2.15 0.35Z", TEETH)
        .Line("M-0.8 0.5L-0.8 1.05M0 0.55L0 1.12M0.8 0.5L0.8 1.05M-1.55 0.45L-1.6 0.98M1.55 0.45L1.6 0.98",
              Ink(0xe8e1d4), 0.05f);
}

// Each level draws only its own marks. The mouth's states pile the levels up, so nothing from a
// lower level has to be repeated here.
Art DirtArt(int level) {
    Sketch s(6, 3.4f);
    switch (level) {
    case 1:
        // Each entry is x, y and size. Only the first names std::array; that fixes the element
        // type for the plain braces after it.
        for (const auto& [x, y, d] : {std::array{-0.9f, -0.7f, 0.28f},
                                      {-0.4f, -0.95f, 0.2f},
                                      {0.3f, -0.75f, 0.32f},
                                      {0.85f, -0.9f, 0.22f},
                                      {1.2f, -0.6f, 0.18f}})
            s.Dot(x, y, d, CRUMB);
        break;
    case 2:
        for (const auto& [x, y, d] : {std::array{-1.6f, 0.7f, 0.34f}, {-0.4f, 0.78f, 0.3f}, {1.1f, 0.72f, 0.36f}})
            s.Dot(x, y, d, Ink(CRUMB).Lighter(0.2f));
        s.Dot(-2.0f, -0.3f, 0.25f, CRUMB).Dot(2.1f, 0.1f, 0.22f, CRUMB);
        break;
    default:
        s.Oval(-0.9f, -1.05f, 0.5f, 0.3f, STAIN)
            .Oval(0.95f, -1.0f, 0.45f, 0.28f, STAIN)
            .Oval(0.4f, 0.75f, 0.5f, 0.3f, STAIN)
            .Oval(-1.1f, 0.68f, 0.45f, 0.28f, STAIN);
    }
    return s;
}

Art TrayArt() {
    return Sketch(11.5f, 1.2f)
        .Pen(Ink(WOOD).Darker(0.35f), 0.08f)
        .Box(0, 0, 11.2f, 0.9f, WOOD, 0.3f)
        .Pen(WOOD, 0)
        .Box(0, 0.2f, 10.6f, 0.18f, Ink(WOOD).Lighter(0.2f), 0.09f);
}

Art ThoughtArt() {
    return Sketch(2.6f, 2.6f)
        .Pen(Ink(0xc8d4e0), 0.06f)
        .Dot(-1.05f, -1.05f, 0.3f, Inks::WHITE)
        .Dot(-0.7f, -0.65f, 0.45f, Inks::WHITE)
        .Oval(0.25f, 0.3f, 2.1f, 1.9f, Inks::WHITE)
        .Put(Art("cupcake"), 0.25f, 0.32f, 1.25f);
}

/// The child: hungry at first, happy at the end.
void AddBaby(const Node& stage) {
    const Node baby = stage.Child("Baby").At(0, -0.6f).Character(Figure(Who::Girl).Wearing(Inks::PINK), 8.4f);
    baby.Child("think").At(2.9f, 3.4f).Picture(ThoughtArt(), 2.6f).Order(8).Hidden();
    // Speech sits on hidden nodes that the states show, so these lines need no place in the
    // recipe's voice lists.
    baby.Child("hungry").Plays(Say("I'm so hungry! Can you feed me?", Voice::Child)).Hidden();
    baby.Child("thanks").Plays(Say("Thank you! My mouth is all clean!", Voice::Child)).Hidden();
    baby.Child("hearts").At(0, 2.5f).Hearts(1.6f).Hidden();
    baby.StartState("gm06_ch_hungry", Acting(Act::OpenMouth, 3.2f) + Show("think").Delay(0.4f) +
                                          Pulse(0.8f, 1.1f).Delay(0.4f).Repeat(2).On("think") + Show("hungry"))
        .State("gm06_ch_end", Acting(Act::Celebrate, 3) + Show("thanks").Delay(0.1f) + Show("hearts").Delay(0.3f));
}

void AddFoods(const Node& mouth, Game& game, Pack& pack) {
    const List<Food> foods = Foods();
    // Holds both pictures of each food, hidden, as look_a and look_b under the food's name. The
    // recipe finds this group by the path Mouth/FoodLooks, so a new name has to be changed there
    // too.
    const Node looks = mouth.Child("FoodLooks").Hidden();
    for (int i = 0; i < foods.Count(); ++i) {
        const Food& food = foods[i];
        // The five foods stand at x -4, -2, 0, 2 and 4, centred on the tray. A sixth would come to
        // 6, past the tray's end at 5.6.
        const Vec2 at = {-4 + 2.0f * i, FOOD_Y};
        const Ref<Sprite> look = pack.Sprite(food.look, FOOD_SIZE, Format("{}_a", food.name));
        const Ref<Sprite> other = pack.Sprite(food.other, FOOD_SIZE, Format("{}_b", food.name));
        const Node pair = looks.Child(food.name);
        pair.Child("look_a").Picture(look);
        pair.Child("look_b").Picture(other);

        // A separate marker at the food's first place, which stays there when the food is moved.
        // Its index is the same as the food's.
        game.turnBackTransArray.Add(mouth.Child(Format("TurnBack_{}", i)).At(at));
        const Node node = mouth.Child(food.name).At(at).Tag("WayPoint");
        const std::string sprite = Format("gm06_food_{}", i);
        // Orders 10 to 14 give overlapping foods a fixed stacking, above the tray at 4 and below
        // the germs at 20.
        node.Child(sprite).Picture(look).Order(10 + i);
        node.Trigger({1.6f, 1.6f});
        node.StartState(Format("{}_rest", food.name), Breathe(2.2f, 0.04f).On(sprite).Loop())
            .State(Format("{}_out", food.name), ScaleTo(0.2f, 1.2f).On(sprite).Then(Wobble(0.5f, 8).On(sprite)))
            .State(Format("{}_idle", food.name), Wobble(0.5f, 12).On(sprite));
    }
}

void AddGerms(const Node& mouth, Game& game) {
    const Node germs = mouth.Child("Germs");
    game.enenmyGroup = germs;
    // On the teeth and the tongue, in the mouth's own units.
    const Vec2 places[] = {{-1.5f, 0.75f}, {1.45f, 0.8f}, {0, -0.75f}, {1.75f, -0.35f}, {-1.8f, -0.3f}};
    const Ink inks[] = {Inks::GREEN, Inks::PURPLE, Inks::MINT, Inks::ORANGE, Inks::BLUE};
    // The count has to match the length of both arrays above.
    for (int i = 0; i < 5; ++i) {
        const std::string name = Format("gm06_germ_{}", i);
        // The places are scaled and shifted just as the mouth's picture is: the first germ, at
        // (-1.5, 0.75), lands at (-2.1, 1.95).
        const Node germ = germs.Child(name).At(MOUTH_AT + places[i] * MOUTH_SCALE).Scaled(0.1f).Hidden();
        // Tag, trigger and picture sit on the body, and the vanishing state acts on it too, so the
        // outer node's scale of 0.1 is untouched by that state.
        germ.Child("body")
            .Tag("WayPoint")
            .Picture(Art("microbe").Repainted(inks[i]), 1.5f)
            .Order(20)
            .CircleTrigger(0.75f)
            .Idle(Wobble(1.1f, 10).Loop());
        germ.StartState(name + "_idle", Hold(0.5f))
            .State(name + "_out", (Spin(0.45f, 1) + Shrink(0.45f)).On("body").Then(Hold(0.15f)));
    }
}

Node AddMouth(const Node& stage, Game& game, Pack& pack) {
    const Node mouth = stage.Child("Mouth").With<Kapo::Mybody::CollisionDetect>();
    // A small square of skin, stretched: it costs nothing to fill the widest screen with it.
    mouth.Child("skin").Picture(Sketch(1, 1).Box(0, 0, 1, 1, SKIN), 1).Scaled({30, 12}).Order(1);
    mouth.Child("face").At(0, 2.1f).Picture(FaceArt()).Order(1);
    mouth.Child("look").At(MOUTH_AT).Scaled(MOUTH_SCALE).Picture(OpenMouthArt()).Order(2).Idle(Breathe(2.2f, 0.03f));
    // Same position and scale as the look, so the marks fall on the mouth where they were drawn;
    // Order 3 puts them just above it.
    for (int level = 1; level <= 3; ++level)
        mouth.Child(Format("dirt{}", level)).At(MOUTH_AT).Scaled(MOUTH_SCALE).Picture(DirtArt(level)).Order(3).Hidden();
    mouth.Child("tray").At(0, FOOD_Y - 0.8f).Picture(TrayArt()).Order(4);
    // The Mouth node itself is not scaled, so size and centre are worked out here: 7.28 by 3.92
    // around (0, 0.9). The lower edge, at -1.06, stays clear of the foods' triggers, which reach
    // up to -2.55, so a food at rest does not touch the mouth.
    mouth.Trigger(Vec2{5.2f, 2.8f} * MOUTH_SCALE, MOUTH_AT);
    AddFoods(mouth, game, pack);
    AddGerms(mouth, game);

    // A hand shows the way once, from the middle food up to the mouth.
    const Node hint = mouth.Child("hint").At(0.2f, FOOD_Y - 0.1f).Hidden();
    hint.Child("hand").Picture(PointingHand(), 1.5f).Order(30);
    mouth.Child("intro").Plays(Say("Drag the food into my mouth!", Voice::Child)).Hidden();

    const Motion chew = Squash(0.35f, 0.25f).Repeat(3).On("look");
    // Each dirt state names the lower levels as well, because every level starts out hidden:
    // gm06_mouth_dirt03 without dirt1 would not ask for the first crumbs. The hint's slide of 4.2
    // takes the hand from y -3.45 to 0.75, close to the mouth's centre.
    mouth
        .StartState("gm06_mouth_open",
                    Show("intro") + Show("hint").Delay(0.6f) +
                        Slide(1.1f, {0, 0}, {0, 4.2f}).Eased(Ease::InOutQuad).Delay(0.6f).Repeat(2).On("hint") +
                        Hide("hint").Delay(3))
        .State("gm06_mouth_eat", chew)
        .State("gm06_mouth_dirt01", chew + Show("dirt1"))
        .State("gm06_mouth_dirt02", chew + Show("dirt1") + Show("dirt2"))
        .State("gm06_mouth_dirt03", chew + Show("dirt1") + Show("dirt2") + Show("dirt3"));
    return mouth;
}

void AddTransition(const Node& stage, Game& game) {
    const Node disc = stage.Child("Transition").Picture(Art::Circle(0xffb7cb, Finish::Flat), DISC).Order(60);
    disc.Child("star").Picture(Art::Star(Inks::WHITE, Finish::Flat), 0.9f).Order(61);
    // The disc is 2 across, so a scale of 14 makes it 28 wide. The star is its child and grows
    // along with it.
    const Motion in = Scale(0.5f, 0.01f, DISC_COVER).Eased(Ease::InQuad) + Spin(0.5f, 0.25f).On("star");
    // In gm06_transition the disc is at full size from 0.5 to 0.8 seconds, and the last hold
    // brings the state to 1.6. gm06_transition_end also takes 1.6, but grows over a whole second
    // and shrinks in 0.25.
    disc.StartState("gm06_transition_rest", Hold(0.2f))
        .State("gm06_transition",
               in.Then(Hold(0.3f)).Then(Scale(0.5f, DISC_COVER, 0.01f).Eased(Ease::OutQuad)).Then(Hold(0.3f)))
        .State("gm06_transition_end", Scale(1, 0.01f, DISC_COVER)
                                          .Eased(Ease::InQuad)
                                          .Then(Hold(0.35f))
                                          .Then(Scale(0.25f, DISC_COVER, 0.01f).Eased(Ease::OutQuad)));
    game.transitionObj = disc;
}

}

RECIPE("lb_eatfood") {
    const Node root = pack.Controller();
    const auto adapter = root.Add<MybodyEatFoodGameFramework>();
    adapter->_gamePlayingPrefabParentObj = root.Child("Playable");
    adapter->BGMName = "eatfood_bgm";

    const Node stage = pack.Template("EatFood");
    stage.Backdrop(Theme::Room);
    const Ref<Game> game = stage.Add<Game>();
    AddBaby(stage);
    AddMouth(stage, *game, pack);
    AddTransition(stage, *game);
    game->foodSprits = stage.Find("Mouth/FoodLooks");

    const Node effect = stage.Child("DeadEffect").Sparkles(1.4f);
    // The star reaches full size after 0.35 seconds while its fade takes 0.6, so it goes on fading
    // after it has stopped growing.
    effect.Child("star")
        .Picture(Art::Star(Inks::YELLOW), 1.3f)
        .Order(25)
        .StartState("pop", Scale(0.35f, 0.3f, 1.4f) + Fade(0.6f, 1, 0));
    game->deadEffect = effect;

    const auto data = pack.Asset<MyBodyGameDataContainer>("mybody_eatfood_1");
    data->m_gameObject = stage;
    // The tune's name has to equal the adapter's BGMName above.
    data->m_soundData =
        pack.Sounds({{"eatfood_bgm", Tune::Kitchen}}, {{"back", Effect::Boing},
                                                       {"eat", Effect::Munch},
                                                       {"chime", Effect::Chime},
                                                       {"pick", Effect::Pick},
                                                       {"germ_out", Sound(Effect::Pop).Then(Effect::Sparkle)},
                                                       {"eaten", Effect::Yum},
                                                       {"closing", Effect::Cheer}});
    data->m_locSoundData =
        pack.Voices({{"feed", "Yummy! Feed me, please!"}, {"germs", "Oh no, germs! Tap them all away!"}},
                    {{"feed", "¡Qué rico! ¡Dame de comer, por favor!"},
                     {"germs", "¡Oh, no, gérmenes! ¡Tócalos todos para que se vayan!"}});
}

}
