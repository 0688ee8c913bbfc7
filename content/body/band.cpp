/*
 * Builds the bandage game's scene and art: a bathroom, a child with sore spots, a board of
 * bandages to drag, a duck and a star effect. The art functions draw with code, AddKid and
 * AddBoard turn those drawings into templates with triggers and named motion states, and the
 * recipe at the end places the roots and hands the templates, sounds and voices to the game
 * through its BandData asset. A spot's index ties everything on the child together: its row in
 * SPOTS, its entries in the controller's two lists and its guide's bandIndex.
 */
#include "content/kit/kit.h"
#include "games/body/band/game_band.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;
using Names = BandGameSoundNames;

// With each template at its root's origin, the child's right hand reaches x = -1.3 + 2.6 + 0.375 =
// 1.675 and the board begins at 3.5 - 1.4 = 2.1, so the two stand clear of each other.
constexpr Vec2 KID_AT = {-1.3f, -0.1f};
constexpr Vec2 BOARD_AT = {3.5f, 0};
constexpr Vec2 DUCK_AT = {-4, -3.9f};
// The strip's drawing, its shadow and its touch area are all sized from this, so they change
// together.
constexpr float BAND_LENGTH = 2.3f;

constexpr Ink SKIN = 0xffd2ad, SKIN_EDGE = 0xd9966f, HAIR = 0x5a3a24, TRUNKS = 0x3f9be0, SCRAPE = 0xf0606e;

/// The eight spots, in the order of their numbers: where each lies on the child, and how a bandage there is turned.
struct Spot {
    // In the units of KidArt's sketch, with the origin at its centre: the elbow's {2.0, 0.6} is
    // the very point where the arm's line bends. Moving a limb there means moving its spots here.
    Vec2 at;
    float degrees;
};
// AddKid reads this by index up to BAND_NUM_TOTAL, so it needs at least that many rows.
constexpr Spot SPOTS[] = {
    {{0.55f, 3.95f}, 15},   // head
    {{-1.05f, 1.6f}, -40},  // shoulder
    {{2.0f, 0.6f}, 60},     // elbow
    {{-2.3f, -0.05f}, -70}, // arm
    {{0.35f, 0.35f}, 0},    // tummy
    {{2.6f, -0.8f}, 80},    // hand
    {{0.62f, -2.2f}, 90},   // leg
    {{-0.62f, -3.05f}, 90}, // knee
};

/// A child in swimming trunks with arms a little out, so that each spot shows; the face is the puppet's own.
Art KidArt() {
    // Later shapes cover earlier ones. Each limb is drawn twice, first wide in the edge colour and
    // then narrower in skin, which leaves a rim of (0.78 - 0.64) / 2 = 0.07 on either side, close
    // to the 0.08 pen of the other shapes. The body then hides the limbs' upper ends, and the head
    // hides the inner part of the ears.
    Sketch s(6.4f, 9.4f);
    s.Pen(SKIN_EDGE, 0.08f)
        .Line({{-0.55f, -1.6f}, {-0.6f, -4.1f}}, SKIN_EDGE, 0.78f)
        .Line({{0.55f, -1.6f}, {0.6f, -4.1f}}, SKIN_EDGE, 0.78f)
        .Line({{-0.55f, -1.6f}, {-0.6f, -4.1f}}, SKIN, 0.64f)
        .Line({{0.55f, -1.6f}, {0.6f, -4.1f}}, SKIN, 0.64f)
        .Oval(-0.8f, -4.3f, 1, 0.45f, SKIN)
        .Oval(0.8f, -4.3f, 1, 0.45f, SKIN)
        .Line({{-1, 1.6f}, {-2, 0.6f}, {-2.5f, -0.6f}}, SKIN_EDGE, 0.74f)
        .Line({{1, 1.6f}, {2, 0.6f}, {2.5f, -0.6f}}, SKIN_EDGE, 0.74f)
        .Line({{-1, 1.6f}, {-2, 0.6f}, {-2.5f, -0.6f}}, SKIN, 0.6f)
        .Line({{1, 1.6f}, {2, 0.6f}, {2.5f, -0.6f}}, SKIN, 0.6f)
        .Dot(-2.6f, -0.85f, 0.75f, SKIN)
        .Dot(2.6f, -0.85f, 0.75f, SKIN)
        .Box(0, 2.05f, 0.75f, 0.6f, SKIN, 0.2f)
        .Box(0, 0.5f, 2.4f, 2.9f, SKIN, 0.95f)
        .Pen(Ink(TRUNKS).Darker(0.3f), 0.08f)
        .Box(0, -1.3f, 2.35f, 1.1f, TRUNKS, 0.3f)
        .Pen(SKIN_EDGE, 0.08f)
        .Oval(-1.3f, 3.05f, 0.55f, 0.7f, SKIN)
        .Oval(1.3f, 3.05f, 0.55f, 0.7f, SKIN)
        .Oval(0, 3.15f, 2.7f, 2.55f, SKIN)
        .Pen(SKIN_EDGE, 0)
        .Path("M-1.3 3.5Q-1.2 4.55 0 4.55Q1.25 4.55 1.32 3.55Q0.9 4.1 0.2 4.2Q-0.4 4.3 -0.6 4.05Q-0.9 4.05 -1.3 3.5Z",
              HAIR)
        .Line({{-1.1f, -1.05f}, {1.1f, -1.05f}}, Inks::WHITE, 0.12f)
        .Dot(0, 0.05f, 0.16f, SKIN_EDGE);
    return s;
}

Art ScrapeArt() {
    return Sketch(1, 0.8f)
        .Oval(0, 0, 0.9f, 0.62f, Ink(SCRAPE).Faded(0.55f))
        .Line("M-0.3 0.12L0.25 0.2M-0.28 -0.05L0.3 0.02M-0.2 -0.2L0.22 -0.14", SCRAPE, 0.07f);
}

/// A sticking plaster: a soft pad in the middle of a coloured strip.
Art BandageArt(Ink strip, Ink pad, const std::string& pattern) {
    // The sketch is 0.1 longer than the strip, so that the outline at its ends is not cut off.
    Sketch s(BAND_LENGTH + 0.1f, 1);
    s.Pen(Ink(strip).Darker(0.3f), 0.05f)
        .Box(0, 0, BAND_LENGTH, 0.9f, strip, 0.45f)
        .Pen(Ink(pad).Darker(0.2f), 0.04f)
        .Box(0, 0, 0.8f, 0.62f, pad, 0.12f)
        .Pen(strip, 0);
    // The air holes: four across and two up make eight, and the inner ones at 0.6 stay outside the
    // pad, which ends at 0.4.
    for (const float x : {-0.8f, -0.6f, 0.6f, 0.8f})
        for (const float y : {-0.15f, 0.15f})
            s.Dot(x, y, 0.07f, Ink(strip).Darker(0.2f));
    // An empty or unknown pattern leaves the pad plain.
    if (pattern == "star")
        s.Put(Art::Star(Inks::YELLOW, Finish::Flat), 0, 0, 0.45f);
    else if (pattern == "heart")
        s.Put(Art::Heart(Inks::RED, Finish::Flat), 0, 0, 0.42f);
    else if (pattern == "dots")
        s.Dot(-0.15f, 0.1f, 0.14f, Inks::SKY).Dot(0.15f, -0.1f, 0.14f, Inks::PINK).Dot(0.12f, 0.15f, 0.1f, Inks::GREEN);
    return s;
}

Art BoardArt() {
    return Sketch(2.9f, 9.4f)
        .Pen(Ink(0x6fa8d6), 0.1f)
        .Box(0, 0, 2.8f, 9.3f, Ink(0xe8f4ff), 0.45f)
        .Pen(Inks::WHITE, 0)
        .Box(0, 4.22f, 0.6f, 0.2f, Inks::RED, 0.05f)
        .Box(0, 4.22f, 0.2f, 0.6f, Inks::RED, 0.05f);
}

Node AddKid(Pack& pack) {
    const Node kid = pack.Template("BandKid");
    // Shown at the sketch's own height of 9.4, so that SPOTS fits without scaling. The face's
    // place is a fraction of that height: 0.335 x 9.4 is about 3.15, the middle of the head in
    // KidArt. A change to the head or the height needs a new fraction.
    const Node look = kid.Child("look").Puppet(KidArt(), 9.4f, 0.17f, {0, 0.335f}).Order(1);
    kid.With<Band_KidController>();
    const Ref<Band_KidController> controller = kid.Get<Band_KidController>();
    const Node spots = kid.Child("spots");
    for (int i = 0; i < GameBand::BAND_NUM_TOTAL; ++i) {
        const Spot& spot = SPOTS[i];
        // The scrape lies over the child and under the guide's ring. It starts hidden, as the
        // guide does, so nothing marks a spot until it is activated.
        controller->listBandAttachSprite.Add(spots.Child(Format("band_attach_{}", i))
                                                 .At(spot.at)
                                                 .Turned(spot.degrees)
                                                 .Picture(ScrapeArt(), 0.9f)
                                                 .Order(3)
                                                 .Hidden());
        const Node guide = spots.Child(Format("band_guide_{}", i)).At(spot.at).Turned(spot.degrees).Hidden();
        guide.Child("ring").Picture(Art::Ring(Inks::YELLOW, 0.14f), 1.3f).Order(4).Idle(Pulse(0.8f, 1.18f).Loop());
        // The index is captured by value, so each guide keeps its own number after the loop has
        // moved on.
        guide.Trigger({1.2f, 1.2f}).With<Band_BandGuide>([i](Band_BandGuide& band) { band.bandIndex = i; });
        controller->listBandAttachGuide.Add(guide);
    }
    kid.Child("opening").Plays(Say("Ouch! I have boo-boos. Can you put a bandage on each one?", Voice::Child));
    // The motions act on "look" alone. The spots are its siblings, so they and their triggers stay
    // still while the drawing breathes or hops. The hold of 0.9 seconds keeps the happy face on
    // after the half-second hop, before the transition back to idle; the end state has no such
    // transition.
    kid.StartState("gm01_ch_idle", (Looking(Mood::Sad).On("look") + Breathe(2.4f, 0.02f).On("look")).Loop())
        .State("gm01_ch_drop", Looking(Mood::Happy).On("look") + Hop(0.5f, 0.25f).On("look") + Hold(0.9f))
        .Transition("gm01_ch_drop", "gm01_ch_idle")
        .State("gm01_ch_end", (Looking(Mood::Joyful).On("look") + Acting(Act::Laugh, 1.4f).On("look"))
                                  .Then(Looking(Mood::Joyful).On("look") + Hop(0.5f, 0.4f).Repeat(3).On("look")));
    return kid;
}

Node AddBoard(Pack& pack) {
    const Node board = pack.Template("BandBoard");
    board.Child("board").Picture(BoardArt()).Order(1);
    struct Look {
        Ink strip, pad;
        const char* pattern;
    };
    const Look looks[] = {{0xf2c29b, Inks::WHITE, ""},     {0xff9fc4, Inks::WHITE, "heart"},
                          {0x7fc6f5, Inks::WHITE, "star"}, {0x9adf8c, Inks::WHITE, "dots"},
                          {0xffd86b, Inks::WHITE, "star"}, {0xc9a4ff, Inks::WHITE, "heart"}};
    // One more than the spots, so that the last spot still has a choice.
    for (int i = 0; i < 6; ++i) {
        // Also the prefix of the bandage's states, as in band_0_rest, which keeps them distinct
        // from one bandage to the next.
        const std::string name = Format("band_{}", i);
        // The six lie from y = 3.25 down to 3.25 - 1.3 x 5 = -3.25. The step of 1.3 is more than
        // the touch area's height of 1.2, so neighbours don't overlap.
        const Node band = board.Child(name).At(0, 3.25f - 1.3f * i).Tag("Target");
        // The first child hides while the bandage is held.
        band.Child("shadow")
            .Picture(Art::Oval(BAND_LENGTH, 0.5f, Ink(0x6fa8d6).Faded(0.5f), Finish::Flat), BAND_LENGTH)
            .At(0.05f, -0.35f)
            .Order(2);
        // Orders 6 to 11 put each bandage above every shadow, and settle which is in front when
        // two overlap.
        band.Picture(BandageArt(looks[i].strip, looks[i].pad, looks[i].pattern), BAND_LENGTH + 0.1f, name).Order(6 + i);
        band.Trigger({BAND_LENGTH, 1.2f}).Touchable();
        // No transition joins these states, so whoever wants the pop or the wobble has to ask for
        // it by name.
        band.StartState(name + "_rest", Hold(0.3f))
            .State(name + "_in", Pop(0.35f))
            .State(name + "_idle", Wobble(0.5f, 10));
    }
    // Once the bandages are out, a hand shows the way to the child.
    const Node hint = board.Child("hint").At(0.2f, -0.3f);
    hint.Child("hand").Picture(PointingHand(), 1.4f).Order(30).Hidden();
    // These run together, so the delays set the order: the hand appears at 2.2 seconds, slides
    // twice for 1.2 each and is hidden at 2.2 + 2 x 1.2 = 4.6. A change to the slide's length or
    // repeats must move the hiding too.
    hint.StartState("hint",
                    Show("hand").Delay(2.2f) +
                        Slide(1.2f, {0, 0}, {-4.2f, 0.8f}).Eased(Ease::InOutQuad).Repeat(2).Delay(2.2f).On("hand") +
                        Hide("hand").Delay(4.6f));
    return board;
}

}

RECIPE("lb_band") {
    const Node root = pack.Controller().Touches(true);
    root.Add<GameBand>();
    root.Backdrop(Theme::Bathroom);
    // These three carry only a place; what belongs there is built below as separate templates.
    root.Child("KidRoot").At(KID_AT);
    root.Child("BandBoardRoot").At(BOARD_AT);
    root.Child("DuckRoot").At(DUCK_AT);

    const Node duck = pack.Template("Duck");
    duck.Child("duck").Picture("duck", 1.4f).Order(2).Idle(Sway(2.2f, 6) + Bob(1.6f, 0.08f));

    const Node effect = pack.Template("BandEffect").Sparkles(1.3f);
    // The star reaches full size at 0.4 seconds, halfway through its fade, so it is still visible
    // at its largest.
    effect.Child("star")
        .Picture(Art::Star(Inks::YELLOW), 1.2f)
        .Order(20)
        .StartState("pop", Scale(0.4f, 0.3f, 1.4f) + Fade(0.8f, 1, 0));

    const auto data = pack.Asset<BandData>("band_body_default");
    data->m_ch = AddKid(pack);
    data->m_bandboard = AddBoard(pack);
    data->m_duck = duck;
    data->m_effect = effect;
    data->m_soundData = pack.Sounds({{Names::BGM, Tune::Stroll}}, {{Names::BAND_IN, Effect::Pop},
                                                                   {Names::BOARD, Effect::Whoosh},
                                                                   {Names::HEHE, Effect::Giggle},
                                                                   {Names::MOVER, Effect::Pick},
                                                                   {Names::RIGHT, Effect::Chime},
                                                                   {Names::WRONG, Effect::Boing}});
    // The first list is English and the second Spanish, under the same keys: a line added to one
    // needs its partner in the other.
    data->m_locSoundData = pack.Voices({{Names::SHOULDER, "The shoulder. All better!"},
                                        {Names::TUMMY, "The tummy. All better!"},
                                        {Names::LEG, "The leg. All better!"},
                                        {Names::HAND, "The hand. All better!"},
                                        {Names::KNEE, "The knee. All better!"},
                                        {Names::HEAD, "The head. All better!"},
                                        {Names::ELBOW, "The elbow. All better!"},
                                        {Names::ARM, "The arm. All better!"},
                                        {Names::FOOT, "The foot. All better!"}},
                                       {{Names::SHOULDER, "El hombro. ¡Ya está mejor!"},
                                        {Names::TUMMY, "La barriga. ¡Ya está mejor!"},
                                        {Names::LEG, "La pierna. ¡Ya está mejor!"},
                                        {Names::HAND, "La mano. ¡Ya está mejor!"},
                                        {Names::KNEE, "La rodilla. ¡Ya está mejor!"},
                                        {Names::HEAD, "La cabeza. ¡Ya está mejor!"},
                                        {Names::ELBOW, "El codo. ¡Ya está mejor!"},
                                        {Names::ARM, "El brazo. ¡Ya está mejor!"},
                                        {Names::FOOT, "El pie. ¡Ya está mejor!"}});
}

}
