/*
 * Builds the scene of a playable makeover in which the player washes a dinosaur and then drills
 * its claws short. The recipe at the end makes the root and the game manager, then passes both to
 * helpers that build the dinosaur, the greeting, the wash and the drilling. Those helpers store
 * what they make in the manager's fields, which is how the game reaches the stages. The stages
 * start hidden, as do the parts that appear later, such as bubbles, spray and sparks. Nodes are
 * often fetched again by name, so a name given in one place must match the text used in another.
 */
#include "content/makeover/shared_bathroom.h"
#include "content/makeover/shared_dino.h"
#include "content/makeover/shared_sounds.h"
#include "games/makeover/trex/brumbo_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;
using namespace MakeoverContent;
using Names = MakeoverGameSoundName;

/// Where the dinosaur stands to be washed and drilled; the greeting puts it lower, smaller.
constexpr Vec2 DINO_AT{-362, -125};
constexpr Ink FOAM = 0xffffff;

/// Tools are held at their top; what touches the dinosaur hangs this far below the finger.
constexpr float TOOL_REACH = 200;

// Paints a blue bottle with a pink cap. The pen applies to the shapes that follow it, so it is
// switched off before the white label and the shine, which would otherwise get a blue outline.
Art ShampooArt() {
    return Sketch(2.2f, 3.4f)
        .Pen(0x2f6fb0, 0.08f)
        .Box(0, -0.3f, 1.7f, 2.5f, 0x7cc8ff, 0.55f)
        .Box(0, 1.2f, 0.8f, 0.6f, 0xff7ab8, 0.15f)
        .Box(0.35f, 1.55f, 0.7f, 0.22f, 0xff7ab8, 0.1f)
        .Pen(Inks::NONE, 0)
        .Oval(0, -0.4f, 1.1f, 1.1f, Inks::WHITE)
        .Put(Art("bubbles"), 0, -0.4f, 0.9f)
        .Oval(-0.5f, 0.3f, 0.25f, 0.9f, {0xffffff, 0.5f})
        .Done();
}

// Draws one clump of foam from three overlapping dots; the third number of a blob is the dot's
// size.
Art FoamArt() {
    Sketch s(1.6f, 1);
    for (const Vec3 blob : {Vec3{-0.45f, 0, 0.65f}, Vec3{0.1f, 0.12f, 0.8f}, Vec3{0.5f, -0.05f, 0.6f}})
        s.Pen(0xbfe6ff, 0.05f).Dot(blob.x, blob.y, blob.z, FOAM);
    return s;
}

/// A nail drill: a pen-like grip, a grey bit at its lower end, and a lightning bolt on the fast one.
Art DrillArt(Ink body, bool fast) {
    Sketch s(1.4f, 4);
    s.Pen(Ink(body).Darker(0.3f), 0.08f).Box(0, 0.6f, 1.1f, 2.6f, body, 0.5f);
    s.Box(0, -0.95f, 0.8f, 0.6f, 0xd9dde6, 0.15f);
    // The bit starts where the grey collar ends: the collar is centred at -0.95 and 0.6 high, so
    // its lower edge is at -1.25. Move the two together or a gap opens.
    s.Path("M-.25-1.25L.25-1.25L.08-1.9L-.08-1.9z", 0x9aa3b5);
    s.Pen(Inks::NONE, 0).Oval(-0.25f, 1.0f, 0.22f, 1.4f, {0xffffff, 0.45f});
    if (fast)
        s.Put(Art("high-voltage"), 0.05f, 0.6f, 0.8f);
    else
        s.Dot(0, 1.3f, 0.35f, Inks::WHITE).Dot(0, 0.6f, 0.35f, Inks::WHITE);
    return s;
}

/// A bubble spot: bubbles that show when it fills and pop when the shower rinses them.
void BubbleSpot(const Node& dino, int index, Vec2 at, float size) {
    const Node spot = dino.Child(Format("bubble_spot_{}", index)).At(at).Order(50);
    // The touch area is a little smaller than the spot: a size of 120 gives a square of 102.
    spot.Trigger({size * 0.85f, size * 0.85f});
    // Offsets are fractions of the spot's size, so the cluster scales as a whole. At size 120 the
    // first one lies at -26.4, 12.
    const Vec2 places[] = {{-0.22f, 0.1f}, {0.2f, 0.16f}, {0, -0.18f}};
    // The first picture is the large foam clump, 108 wide at size 120; the other two are soap
    // bubbles of 54, ordered in front of it. The pop state hides these three by name, so a fourth
    // bubble would have to be added there too.
    for (int i = 0; i < 3; ++i)
        spot.Child(Format("bubble_{}", i))
            .At(places[i] * size)
            .Picture(i == 0 ? FoamArt() : SoapBubble(0.06f, 0.75f), size * (i == 0 ? 0.9f : 0.45f))
            .Order(50 + i)
            .Hidden();
    spot.Child("pop_fx").Puff(Ink(0xd8f1ff), 0.9f * U).Hidden();
    // Popping hides the effect before showing it 0.05 later, so that it starts afresh even if it
    // was still showing. The hold keeps the state going while the effect plays.
    spot.StartState("bubble", Breathe(1.6f, 0.05f).Loop())
        .State("pop", Hide("bubble_0") + Hide("bubble_1") + Hide("bubble_2") + Hide("pop_fx") +
                          Show("pop_fx").Delay(0.05f) + Hold(0.5f));
    spot.Add<WashTrigger>()->m_randomMax = 8;
    // With the animator off, a new spot neither breathes nor pops until something enables it.
    spot.Get<Animator>()->SetEnabled(false);
}

/// A nail: the short base, the middle and the overgrown tip, which break off in turn under the drill.
void Nail(const Node& hand, int index, Vec2 at, float turn) {
    // The three parts overlap so that no gap shows. With length 150 the tip covers -76.5 to -13.5,
    // the middle -30 to 15 and the base 3 to 33.
    const float width = 40, length = 150;
    const Node nail = hand.Child(Format("nail_{}", index)).At(at).Turned(turn).Order(45);
    const Node tip = nail.Child("outer").At(0, -length * 0.3f).Picture(ClawPart(width * 0.8f, length * 0.42f, 1), 0);
    const Node middle = nail.Child("inner").At(0, -length * 0.05f).Picture(ClawPart(width, length * 0.3f, 0), 0);
    nail.Child("fx_break").Sparkles(0.6f * U).Hidden();
    nail.Child("base").At(0, length * 0.12f).Picture(ClawPart(width, length * 0.2f, 0), 0);
    // Sliding, spinning and fading run together for 0.6, and only then is the part hidden. Tip and
    // middle share this motion but play it on their own animators.
    const Motion fall = (SlideTo(0.6f, {0, -160}) + Spin(0.6f, 1) + FadeOut(0.6f)).Then(Hide());
    tip.StartState("break", fall);
    middle.StartState("break", fall);
    nail.Trigger({width * 1.6f, length});
    const Ref<DrilTrigger> trigger = nail.Add<DrilTrigger>();
    // The tip goes in the outer list and the middle in the inner one. The base is in neither, so
    // it stays on the hand as the short nail.
    trigger->outer.Add(tip.Get<Animator>());
    trigger->inner.Add(middle.Get<Animator>());
}

// Builds the dinosaur with everything that moves along with it: tail, cap, duck, bubble spots and
// claws. They are its children, so their positions are measured from the dinosaur, not from the
// screen.
Node WashedDinosaur(const Node& root, BrumboGameManager& game) {
    const Node dino = Dinosaur(root, "brumbo", DINO_SIZE).At(DINO_AT).Order(20);
    // The tail sticks out behind, until the dinosaur sits in the tub.
    dino.Child("tail").At(210, -250).Picture(TailArt(), 300).Order(-1);
    dino->Find("tail")->SetSiblingIndex(0);

    // The shower cap and the rubber duck that come out for the first half of the wash.
    const Node cap = dino.Child("shower_cap")
                         .At(0, 300)
                         .Picture(Sketch(4, 1.6f)
                                      .Pen(0x3f9ad8, 0.08f)
                                      .Path("M-1.9-.5Q-1.8 .9 0 .9Q1.8 .9 1.9-.5z", 0x9fdcff)
                                      .Pen(Inks::NONE, 0)
                                      .Dot(-0.8f, 0.2f, 0.3f, Inks::WHITE)
                                      .Dot(0.5f, 0.45f, 0.25f, Inks::WHITE)
                                      .Dot(1.1f, -0.1f, 0.3f, Inks::WHITE),
                                  430);
    // Orders 55 for the cap and 56 for the duck keep them in front of the bubbles, which use 50 to
    // 52.
    cap.Order(55).Hidden();
    const Node duck = dino.Child("duck").At(-230, -230).Picture("duck", 150).Order(56).Hidden();
    duck.Idle(Bob(1.4f, 6));
    const Ref<Container> parts = dino.Add<Container>();
    parts->objs = {cap.Object(), duck.Object()};

    // Head and chest, within reach of the shampoo on every screen.
    const Vec2 spots[] = {{-150, 250}, {0, 290},  {150, 250}, {-175, 120}, {175, 120},
                          {0, 165},    {-95, 10}, {95, 10},   {-60, -110}, {60, -110}};
    // The position in the list becomes the number in the spot's name, from bubble_spot_0 to
    // bubble_spot_9.
    for (int i = 0; i < int(std::size(spots)); ++i)
        BubbleSpot(dino, i, spots[i], 120);

    // Three overgrown claws on each tiny hand.
    int index = 0;
    for (const float side : {-1.0f, 1.0f}) {
        const Node hand = dino.Child(side < 0 ? "left_claws" : "right_claws").At(side * 115, -115);
        // The numbering runs on across the hands: nail_0 to nail_2 on the left, nail_3 to nail_5
        // on the right. Multiplying by side mirrors the fan, so both hands count from the body
        // outwards. On the right hand, claw 0 sits at -36, -30 turned by -14, claw 1 at 0, -20
        // unturned, and claw 2 at 36, -30 turned by 14.
        for (int claw = 0; claw < 3; ++claw)
            Nail(hand, index++, {side * (claw - 1) * 36.0f, -20 - 10.0f * std::abs(claw - 1)}, side * (claw - 1) * 14);
    }
    game.m_mainCharater = dino;
    return dino;
}

// Builds the tub, the shampoo and the shower, and hands the hidden stage to the game as stage1.
void WashStage(const Node& root, BrumboGameManager& game) {
    const Node stage = root.Child("stage_wash").Hidden();
    const Node canvas = stage.Child("Canvas").CameraCanvas(70);
    Bar(canvas, "soap", "shower");
    stage.Child("tub").At(DINO_AT + Vec2{0, -330}).Picture("bathtub", 640).Order(40);

    const Node shampoo = Tool(stage, "shampoo", {430, 60}, ShampooArt(), 300, ShampooArt().Rotated(-25));
    for (const float x : {-70.0f, 0.0f, 70.0f})
        shampoo.Child("WashPhysics").At(x, -TOOL_REACH - 40).Trigger({60, 60});
    shampoo.Find("WashPhysics").With<Physics2DEventSender>();
    const Ref<Shampoo> foam = shampoo.Add<Shampoo>();
    foam->x = 0;
    // This is the same height as the shampoo's triggers and foam pictures, -200 - 40 = -240.
    // Change all three together, or the foam will appear away from where the shampoo touches.
    foam->y = -TOOL_REACH - 40;
    foam->random = 60;
    for (int i = 0; i < 5; ++i)
        foam->bubbles.Add(shampoo.Child(Format("foam_{}", i))
                              .At(0, -TOOL_REACH - 40)
                              .Picture(SoapBubble(0.06f, 0.75f), 55)
                              .Order(TOOL_ORDER + 1));
    shampoo.Get<ToolObject>()->m_particle = shampoo.Find("glow");

    const Node holder = stage.Child("shower_holder");
    const Node shower = Tool(holder, "shower", {430, 60}, Art("shower").Rotated(-35), 300, Art("shower").Rotated(-45));
    // Four narrow strips make up a jet about 194 wide. They are centred at -260 and 120 high, so
    // their upper edge is at -200, exactly the tool's reach.
    for (const float x : {-80.0f, -25.0f, 25.0f, 80.0f})
        shower.Child("ShowerPhysics").At(x, -TOOL_REACH - 60).Trigger({34, 120});
    shower.Child("spray").At(0, -TOOL_REACH - 40).Splash(Inks::SKY, 1.2f * U).Hidden();
    shower.Get<ToolObject>()->m_changeObj = shower.Find("held");
    game.stage1 = stage;
}

void DrillStage(const Node& root, BrumboGameManager& game) {
    const Node stage = root.Child("stage_drill").Hidden();
    const Node canvas = stage.Child("Canvas").CameraCanvas(70);
    Bar(canvas, "sparkles", "sparkles");
    stage.Child("cushion").At(DINO_AT + Vec2{0, -420}).Picture(Art::Oval(8, 2, 0xffb6d9), 700).Order(5);
    const Node tools = stage.Child("drills");
    const struct {
        const char* name;
        Vec2 home;
        Ink ink;
        int speed;
    } DRILLS[] = {{"drill_free", {300, 120}, 0x7cc8ff, 0}, {"drill_fast", {500, 120}, 0xffa040, 1}};
    // The speed in the table also picks the lightning bolt and the name of the tip, Fast or Free.
    for (const auto& drill : DRILLS) {
        const Node tool = Tool(tools, drill.name, drill.home, DrillArt(drill.ink, drill.speed > 0), 300,
                               DrillArt(Ink(drill.ink).Lighter(0.15f), drill.speed > 0).Rotated(8));
        // The held look comes first, for the nails shake it.
        tool.Find("held")->SetSiblingIndex(0);
        const Node tip = tool.Child(drill.speed > 0 ? "Fast" : "Free").At(0, -TOOL_REACH - 70).Trigger({36, 36});
        tip.Child("spark").Sparkles(0.5f * U).Hidden();
        // The spark must already exist here, because it is looked up by name under the tip.
        tip.Add<NailFlag>()->particle = tip.Find("spark");
        tool.Get<ToolObject>()->speedGrade = drill.speed;
        // Price follows speed, 0 for the free drill and 1 for the fast one, so giving a drill
        // another speed changes its price as well.
        tool.Get<ToolObject>()->price = drill.speed;
    }
    game.stage2 = stage;
}

// The stage node itself stays empty. The desk and the figure hang from the root, so showing or
// hiding the stage does not affect them.
void GreetingStage(const Node& root, BrumboGameManager& game) {
    const Node stage = root.Child("stage_hello").Hidden();
    game.stage0 = stage;
    root.Child("gvt_desk")
        .At(-330, -370)
        .Picture(Art::Box(5, 2, 0xe8a3c8, 0.3f).With("scissors", {1.4f, 0.2f}, 0.9f), 520)
        .Order(30);
    // Being outside the stage, the figure is hidden separately and given to the game through its
    // own field. Its order of 25 places it behind the desk at 30.
    game.m_gvt = root.Child("gvt")
                     .At(-330, -140)
                     .Character(Figure(Who::Girl).Wearing(0xff7ab8).Holding(Art("scissors")), 520)
                     .Order(25)
                     .Acts({{"idle", Act::Wave}})
                     .Hidden();
}

}

RECIPE("lb_makeover_trex") {
    pack.SetViewHeight(VIEW);
    const Art bathroom = Bathroom::Room();
    const Node root = MakeoverRoot(pack, bathroom);
    root.Child("fx_bubble_group").At(0, -200).Bubbles({1400, 400}, 0.6f * U).Order(15);
    root.Add<MakeoverDataManager>();
    const Ref<BrumboGameManager> game = root.Add<BrumboGameManager>();
    game->m_bg = root.Find("Background/Backdrop").Get<Image>();
    // The list is positional: wash, colours, items, ending. Only the last uses the party theme
    // instead of the bathroom.
    game->m_bgSprites = {BackdropSprite(pack, bathroom, "bg_wash"), BackdropSprite(pack, bathroom, "bg_colours"),
                         BackdropSprite(pack, bathroom, "bg_items"), BackdropSprite(pack, Theme::Party, "bg_ending")};
    game->m_washValue = 16;

    WashedDinosaur(root, *game);
    GreetingStage(root, *game);
    WashStage(root, *game);
    DrillStage(root, *game);
    TutorialFinger(root, *game);
    CheckButton(root, *game, {470, -330});

    const auto data = pack.Asset<MakeoverGameData>("makeover_trex");
    // Designated initialisers must follow the order in which the fields are declared, and fields
    // left out keep their defaults.
    data->m_soundData = pack.Sounds(MakeoverMusic(), MakeoverSounds({.bath = true,
                                                                     .bar = true,
                                                                     .freeTool = true,
                                                                     .fastToolPitch = 5,
                                                                     .items = true,
                                                                     .own = {{Names::BreakNail, Effect::Snip}},
                                                                     .ending = DINOSAUR_ENDING}));
    data->m_locSoundData = pack.Voices({
        {"Intro01", "Hello! I'm a little T. rex. Will you make me clean and tidy?"},
        {"Stage01Tutorial01", "Rub the shampoo on me to make lots of bubbles!"},
        {"Stage01Tutorial02", "Now rinse the bubbles off with the shower!"},
        {"Stage01StepOneVoice01", "Hee hee, that tickles!"},
        {"Stage01StepOneVoice02", "More bubbles, please!"},
        {"Stage01StepOneVoice03", "Bubbles everywhere!"},
        {"Stage01Clear01", "Hooray, I'm all clean!"},
        {"Stage02Tutorial01", "My claws are too long. Can you make them short with the nail drill?"},
        {"Stage02Induce01", "Bzzz! Put the drill on my claws."},
        {"Stage02Induce02", "Ooh, that buzzes!"},
        {"Stage02Induce03", "Touch my claws with the drill!"},
        {"Ending01", "Thank you! I look wonderful!"},
        {"Ending02", "I feel so good now. Thank you!"},
        {"Ending03", "Look at me! I'm so neat!"},
        {"Ending04", "Tap me!"},
        {"Stage03TwoTapVoice01", "What a pretty colour!"},
    });
}

}
