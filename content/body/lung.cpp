/*
 * Builds a birthday scene in which a character blows out the candles on four cakes, one after
 * another. The recipe makes one shared stage, with the cake tower, the guide and the confetti, and
 * then three data assets that differ in character, friend, voice and tune. The cakes are stacked a
 * full view apart under one node, and sliding that node down brings up the next one. Control
 * passes through names: triggers and the "Next" integer choose animation states, and events inside
 * the clips call back into the game. State and event names must therefore stay in step with the
 * code that uses them.
 */
#include "content/kit/kit.h"
#include "games/body/lung/game_lung.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;
using Names = LungSoundNames;

/// The game sets its camera to show 1400 units from top to bottom.
constexpr float VIEW_HEIGHT = 1400;
constexpr float PARTICLE = VIEW_HEIGHT / 10;
/// Each stage's cake waits this far above the last; the cake's moves bring it down into view.
constexpr float STAGE_RISE = VIEW_HEIGHT;
constexpr Vec2 CAKE_AT = {-250, -250};
constexpr float CANDLE_HEIGHT = 210, BIG_CANDLE_HEIGHT = 330;
/// Where the candles stand on a cake, and where a flame burns on a candle, in their own spaces.
constexpr float CANDLE_FOOT = -45;
// Measured from the middle of the candle: 210 * 0.55 = 115.5 and 330 * 0.55 = 181.5. AddCandle
// places the flame with the same 0.55, so change both together or the candle-out effect will miss
// the flame.
constexpr Vec2 FLAME_SMALL = {0, CANDLE_HEIGHT * 0.55f}, FLAME_BIG = {0, BIG_CANDLE_HEIGHT * 0.55f};
constexpr Ink OUTLINE = 0x6b4a3a, PLATE = 0xf4f7fb;

// One cake's colours and its number of candles. A count of 1 also selects the big red candle in
// AddCake.
struct Tier {
    Ink sponge, frosting;
    int candles;
};
// The index is the stage, from the first cake shown to the last. AddCake loops over exactly four
// stages, so a new row also needs a new loop bound and another move.
constexpr Tier TIERS[] = {
    {0xf7c7a0, 0xff9fc4, 3}, // strawberry
    {0x9a6245, 0xfff1e0, 4}, // chocolate
    {0xffe08a, 0x8fe0c0, 5}, // lemon with mint icing
    {0xfff3e6, 0xc9a4ff, 1}, // the big candle's cake
};
constexpr Ink CANDLE_INKS[] = {Inks::SKY, Inks::YELLOW, Inks::GREEN, Inks::ORANGE, Inks::PURPLE};

// Draws from back to front. The sponge ends at y = 0.4 and the icing reaches from 0.62 down past
// that, a little wider on both sides, so the drips hide the sponge's top edge.
Art CakeArt(const Tier& tier) {
    Sketch cake(3, 2);
    cake.Pen(OUTLINE, 0.04f)
        .Oval(0, -0.82f, 3, 0.34f, PLATE)
        .Box(0, -0.2f, 2.5f, 1.2f, tier.sponge, 0.14f)
        .Path("M-1.3 0.15L-1.3 0.45Q-1.3 0.62 -1.1 0.62L1.1 0.62Q1.3 0.62 1.3 0.45L1.3 0.15Q1.1 -0.05 0.9 0.12Q0.7 "
              "-0.12 0.45 0.1Q0.2 -0.1 0 0.12Q-0.25 -0.1 -0.45 0.1Q-0.7 -0.12 -0.9 0.12Q-1.1 -0.05 -1.3 0.15Z",
              tier.frosting)
        .Pen(OUTLINE, 0);
    const Ink sprinkles[] = {Inks::RED, Inks::YELLOW, Inks::SKY, Inks::GREEN, Inks::WHITE};
    // Nine sprinkles run from x = -1.05 to 1.03, inside the icing's 1.3 on either side, and
    // alternate between two heights.
    for (int i = 0; i < 9; ++i)
        cake.Dot(-1.05f + i * 0.26f, (i % 2 ? 0.42f : 0.3f), 0.09f, sprinkles[i % 5]);
    cake.Dot(-0.7f, -0.45f, 0.2f, Inks::RED).Dot(0, -0.5f, 0.2f, Inks::RED).Dot(0.7f, -0.45f, 0.2f, Inks::RED);
    return cake.Done();
}

// Drawn one unit tall, so the size given to Picture is the candle's real height. The wick ends at
// 0.56, where the flame is centred.
Art CandleArt(Ink ink) {
    return Sketch(0.3f, 1)
        .Pen(OUTLINE, 0.03f)
        .Box(0, 0, 0.24f, 0.96f, ink, 0.05f)
        .Line("M-0.12 -0.2L0.12 -0.05", Inks::WHITE, 0.05f)
        .Line("M-0.12 0.1L0.12 0.25", Inks::WHITE, 0.05f)
        .Line("M0 0.48L0 0.56", OUTLINE, 0.03f)
        .Done();
}

Art FlameArt() {
    return Sketch(0.6f, 1)
        .Path("M0 0.5C0.05 0.3 0.3 0.1 0.28 -0.18C0.26 -0.4 0.12 -0.5 0 -0.5C-0.12 -0.5 -0.26 -0.4 -0.28 -0.18C-0.3 "
              "0.1 -0.05 0.3 0 0.5Z",
              Inks::ORANGE)
        .Oval(0, -0.2f, 0.3f, 0.5f, Inks::YELLOW)
        .Done();
}

/// A candle with its flame: it goes out on "Out" or "BigOut", and the flame bends away on "Wave".
void AddCandle(const Node& group, const std::string& name, Ink ink, float height, Vec2 at) {
    // The given point is the candle's foot, but the node sits at its middle. A small candle with
    // its foot at -45 gets y = -45 + 105 = 60.
    const Node candle = group.Child(name).At(at.x, at.y + height / 2);
    candle.Child("stick").Picture(CandleArt(ink), height).Order(2);
    candle.Child("flame")
        .At(0, height * 0.55f)
        .Picture(FlameArt(), height * 0.4f)
        .Order(3)
        .Idle(Pulse(0.5f, 1.12f).Loop());
    // "candle_out" has no transition back, so a candle that is out stays out. "Wave" starts from
    // the idle state only, which keeps a dead candle from waving, and returns there afterwards.
    candle.StartState("candle_idle", Hold(0.5f))
        .State("candle_out", Hide("flame").With(Hold(0.2f)))
        .State("candle_wave", Wobble(0.7f, 28).On("flame"))
        .Transition("candle_wave", "candle_idle")
        .OnTrigger("Out", "candle_out")
        .OnTrigger("BigOut", "candle_out")
        .OnTrigger("Wave", "candle_wave", "candle_idle");
}

Node AddCake(const Node& root) {
    const Node cake = root.Child("Cake").At(CAKE_AT);
    List<Ref<SceneObject>> groups;
    for (int stage = 0; stage < 4; ++stage) {
        const Tier& tier = TIERS[stage];
        // The four stages stand at 0, 1400, 2800 and 4200 above the cake node, so just the first
        // is in view at the start.
        const Node place = cake.Child(Format("Stage{}", stage)).At(0, stage * STAGE_RISE);
        place.Child("cake").Picture(CakeArt(tier), 840).At(0, -170).Order(1);
        const Node group = place.Child("Candles");
        const bool big = tier.candles == 1;
        // The first candle is the nearest to the child, on the right.
        const List<Vec2> spots =
            big ? List<Vec2>{{0, CANDLE_FOOT}} : Row(tier.candles, {270, CANDLE_FOOT}, {-270, CANDLE_FOOT});
        // Adding the stage shifts the colours from cake to cake. With five inks and at most five
        // candles, no colour repeats on one cake.
        for (int i = 0; i < spots.Count(); ++i)
            AddCandle(group, Format("candle_{}", i), big ? Inks::RED : CANDLE_INKS[(i + stage) % 5],
                      big ? BIG_CANDLE_HEIGHT : CANDLE_HEIGHT, spots[i]);
        // Kept in stage order, since the controller receives the list with nothing else to tell
        // the groups apart.
        groups.Add(group);
    }

    const Ref<Lung_CakeController> controller = cake.Add<Lung_CakeController>();
    controller->listCandleGroup = groups;
    controller->pos_out_fx_small = FLAME_SMALL;
    controller->pos_out_fx_big = FLAME_BIG;
    controller->candleOutParticlePrefab = root.GetPack().Template("CandleSmoke").Puff(Inks::WHITE, 0.7f * PARTICLE);

    // The first cake is already in view, so "cake_next1" wobbles without sliding.
    cake.StartState("cake_idle", Hold(0.5f)).State("cake_next1", Wobble(0.8f, 6));
    // Each slide begins where the one before ended: move(0) goes from 0 to -1400, move(1) from
    // -1400 to -2800, move(2) on to -4200. "UpKid" fires near the start and "EndMove" once the
    // cake has arrived.
    const auto move = [&](int from) {
        return Slide(1.6f, {0, -from * STAGE_RISE}, {0, -(from + 1) * STAGE_RISE})
            .Event(0.05f, "UpKid")
            .AtEnd("EndMove");
    };
    for (int next = 2; next <= 4; ++next)
        cake.State(Format("cake_next{}", next), move(next - 2));
    const float last = -3 * STAGE_RISE;
    // The slide from a point to itself holds the last cake in view at -4200. It also sets the
    // length: the wobbles take 1.2 seconds and the pulses 1.8, but "EndGame" waits for the full
    // 2.4.
    cake.State("cake_next5",
               (Slide(2.4f, {0, last}, {0, last}) + Wobble(0.6f, 8).Repeat(2) + Pulse(0.6f, 1.06f).Repeat(3))
                   .AtEnd("EndGame"));
    for (int next = 1; next <= 5; ++next)
        cake.OnInteger("Next", next, Format("cake_next{}", next));
    return cake;
}

struct Variant {
    // Becomes part of the template and asset names, as in "LungKid_body" and "lung_body_default",
    // so it has to be unique for each variant.
    const char* topic;
    Figure figure;
    const char* type;  ///< The prefix of the character's states.
    Art friendPicture; ///< Stands beside the character, to make the party its own.
    Voice voice;
    Tune tune;
};

/// The character: a tap makes it breathe in and blow; its animations call the game at the right moments.
Node AddKid(Pack& pack, const Variant& variant) {
    const std::string p = variant.type;
    const Node root = pack.Template(Format("LungKid_{}", variant.topic));
    root.Child("friend").Picture(variant.friendPicture, 220).At(240, 260).Order(0).Idle(Bob(2.2f, 18).Loop());
    // The node is called "lungboy" for every variant; what changes is the prefix of the states.
    const Node kid = root.Child("lungboy").Character(variant.figure, 720).Touchable().With<Lung_BoyController>();
    // A child of the root and not of the character, so stretching and squashing the body does not
    // move the point.
    root.Child("Blow_Point").At(-90, 190);
    // Touch, blow_end and surprised return to idle by themselves. The two breathing-in states,
    // blowing and ending have no transition, so the next step must come from outside. Note that
    // the "blow" trigger starts the "_blowing" state, not "_blow".
    kid.StartState(p + "_idle", Acting(Act::Idle, 2).Event(1.9f, "InduceTouch").Loop())
        .State(p + "_touch", Acting(Act::Wave, 1.4f).Event(0.05f, "PlayRingRing"))
        .Transition(p + "_touch", p + "_idle")
        .State(p + "_blow",
               (Acting(Act::OpenMouth, 0.8f) + Scale(0.8f, 1, 1.08f)).Event(0.05f, "PlayBoingShort").AtEnd("BlowEnter"))
        .State(p + "_blow_enter",
               (Acting(Act::OpenMouth, 0.7f) + Scale(0.7f, 1, 1.08f)).Event(0.05f, "PlayBoingShort").AtEnd("BlowEnter"))
        .State(p + "_blowing", (Looking(Mood::Surprised) + Squash(0.9f, 0.12f))
                                   .Lasting(0.9f)
                                   .Event(0.08f, "Blowing")
                                   .Event(0.85f, "BlowEnd"))
        .State(p + "_blow_end", Acting(Act::Nod, 0.6f))
        .Transition(p + "_blow_end", p + "_idle")
        .State(p + "_surprised", Acting(Act::Surprise).Event(0.05f, "PlayBoing"))
        .Transition(p + "_surprised", p + "_idle")
        .State(p + "_ending", Acting(Act::Celebrate).Event(0.1f, "PlayBoingBoingLong"))
        .OnTrigger("blow", p + "_blowing");
    return root;
}

void AddVariant(Pack& pack, const Variant& variant, const Node& puff) {
    const auto data = pack.Asset<LungData>(Format("lung_{}_default", variant.topic));
    // The same string that AddKid uses as its state prefix, so the asset and the animations agree.
    data->m_resourcesType = variant.type;
    data->m_player = AddKid(pack, variant);
    data->m_blow_fx = puff;
    data->m_soundData = pack.Sounds({{Names::BGM, variant.tune}}, {{Names::SFX_APPEAR, Effect::Magic},
                                                                   {Names::SFX_GIGGLE1, Effect::Giggle},
                                                                   {Names::SFX_RINGRING, Effect::Triangle},
                                                                   {Names::SFX_BOING_SHORT, Effect::Rise},
                                                                   {Names::SFX_BOINGBOING_LONG, Effect::Boing},
                                                                   {Names::SFX_HOO, Effect::Wind},
                                                                   {Names::SFX_CANDLE, Effect::Puff},
                                                                   {Names::SFX_UP1, Effect::Whoosh},
                                                                   {Names::SFX_DONE, Effect::Sparkle},
                                                                   {Names::SFX_BOING, Effect::Boing},
                                                                   {Names::SFX_LAUGH, Effect::Giggle},
                                                                   {Names::SFX_ENDING, Effect::Applause}});
    data->m_locSoundData =
        pack.Voices({{Names::OPEN_1, Sound("It's a birthday! Tap me, and I'll blow out the candles!", variant.voice)},
                     {Names::OPEN_3, Sound("Take a big breath, and blow!", variant.voice)},
                     {Names::OPEN_4, Sound("Tap me again to blow!", variant.voice)}},
                    {{Names::OPEN_1, "¡Es un cumpleaños! ¡Tócame y soplaré las velas!"},
                     {Names::OPEN_3, "¡Respira hondo y sopla!"},
                     {Names::OPEN_4, "¡Tócame otra vez para soplar!"}});
}

}

RECIPE("lb_lung") {
    // Positions and sizes below are in units of this 1400-high view.
    pack.SetViewHeight(VIEW_HEIGHT);
    const Node root = pack.Controller().Touches();
    root.Add<GameLung>();
    root.Backdrop(Theme::Room);
    root.Child("Player").At(360, -280);
    AddCake(root);
    root.Child("Guide")
        .At(420, -380)
        .Picture(PointingHand(), 200)
        .Order(9)
        .StartState("point", Keys(Property::Y, {{0, 0}, {0.35f, 30}, {0.7f, 0}}).Loop())
        .State("gm03_guide_out", FadeOut(0.4f));
    const Node effects = root.Child("Ending_fx");
    // Both bursts are on cue, so they do not play when the scene opens.
    effects.Child("confetti_left").At(-400, 500).Confetti(PARTICLE).OnCue();
    effects.Child("confetti_right").At(400, 500).Confetti(PARTICLE).OnCue();

    // Made once, before the variants, because all three assets share this puff.
    const Node puff = pack.Template("BlowPuff").Picture("dashing-away", 190).Order(8).With<Lung_Fx_Blow_Controller>();
    AddVariant(pack,
               {"body", Figure(Who::Boy).Wearing(Inks::SKY), "lungboy", Art("balloon"), Voice::Child, Tune::Party},
               puff);
    AddVariant(
        pack,
        {"tollivex", Figure(Who::Fox).Wearing(Inks::GREEN), "lungfox", Art("wrapped-gift"), Voice::Child, Tune::Fair},
        puff);
    AddVariant(
        pack,
        {"nuvadel", Figure(Who::Girl).Wearing(Inks::PINK), "lungbaby", Art("teddy-bear"), Voice::Child, Tune::Lullaby},
        puff);
}

}
