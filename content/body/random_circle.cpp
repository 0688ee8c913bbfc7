/*
 * Builds the sense-wheel scene in code and binds it, with its sounds and voices, into one data
 * asset. The recipe makes a single area list and hands it to the wheel and the tray, so wedges,
 * wheel pictures and cards agree in names, pictures and colours. The result scenes and the voice
 * lines are tied to that list only by position, with hands first and mouth last. Each helper hangs
 * its nodes under the stage it is given, and the drawing orders there run from 1 for the wheel's
 * stand to 9 for the guide hand.
 */
#include "content/kit/kit.h"
#include "games/body/random_circle/mybody_random_circle_framework.h"
#include "games/body/random_circle/random_circle_sound_helper.h"

namespace Quorbel::Kit {
namespace {

using namespace MyBody;
using Dev::MybodyRandomCircleFramework;

// All that is touched lies within x = ±4.9, so that a square screen shows it whole.
constexpr Vec2 WHEEL_AT = {-2.55f, -0.2f};
// The touch circle reaches x = -2.55 - 2.3 = -4.85, just inside the limit. The white rim is drawn
// farther out, to 2.45, and lies outside that circle.
constexpr float WHEEL_RADIUS = 2.3f;
constexpr Vec2 TRAY_AT = {2.5f, -0.5f};
constexpr Vec2 CARD_SIZE = {2.0f, 2.5f};
// Measured between card centres: cards 2 wide leave 0.25 free between them, and the right one ends
// at x = 2.5 + 1.125 + 1 = 4.625.
constexpr float CARD_GAP = 2.25f;

/// One area of the wheel: the sense's picture, its colour, and the card's name.
struct Area {
    // Names the picture's node on the board and, with "_idle" added, its state.
    const char* part;
    // Names the sprite, the card's node in both groups and, with "_o" or "_x" added, the card's
    // two states.
    const char* card;
    Art picture;
    Ink ink;
};

// The order matters: an area's index sets its angle on the wheel, its row in AddResults and its
// lines in the voice lists. Move an entry here and those must move with it.
List<Area> Areas() {
    return {{"gm02_hands", "card_hands", "raised-hand", Inks::SKY},
            {"gm02_nose", "card_nose", "nose", Inks::PURPLE},
            {"gm02_eyes", "card_eyes", "eyes", Inks::PINK},
            {"gm02_ears", "card_ears", "ear", Inks::GREEN},
            {"gm02_mouth", "card_mouth", "mouth", Inks::YELLOW}};
}

/// Area i sits where the pointer at the top lands after i fifths of a clockwise turn.
float AreaDegrees(int area) {
    // Angles grow counterclockwise from the right, so 90 is the top. Area 1 starts a fifth of a
    // turn on, at 162, and a clockwise turn of 72 brings it back to 90.
    return 90 + RandomCircleBoardManager::AREA_DEGREES * static_cast<float>(area);
}

// The point is relative to the circle's own centre, with y upwards: 90 degrees gives {0, radius}.
Vec2 OnCircle(float degrees, float radius) {
    const float radians = degrees * Math::DEG_TO_RAD;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

// The sketch is 5 by 5 units, the same 2 * WHEEL_RADIUS + 0.4 at which AddWheel shows it, so
// change both together.
Art WheelArt(const List<Area>& areas) {
    const float r = WHEEL_RADIUS;
    Sketch wheel(2 * r + 0.4f, 2 * r + 0.4f);
    wheel.Dot(0, 0, 2 * r + 0.3f, Inks::WHITE);
    for (int area = 0; area < areas.Count(); ++area) {
        const float middle = AreaDegrees(area), half = RandomCircleBoardManager::AREA_DEGREES / 2;
        const Vec2 from = OnCircle(middle - half, r - 0.1f), to = OnCircle(middle + half, r - 0.1f);
        // A wedge from the centre to `from`, along the arc to `to`, and back. The arc flags are 0
        // because a fifth of a turn is less than half a circle, and 1 to follow growing angles.
        wheel.Path(Format("M0 0L{} {}A{} {} 0 0 1 {} {}Z", from.x, from.y, r - 0.1f, r - 0.1f, to.x, to.y),
                   areas[area].ink.Lighter(0.25f));
        // Only the starting edge gets a spoke, since the wedge's other edge is the start of the
        // next one.
        wheel.Line({{0, 0}, from}, Inks::WHITE, 0.12f);
    }
    // The pegs sit on the borders between areas and need their own loop: drawn with the wedges, a
    // peg would be half covered by the next wedge.
    for (int peg = 0; peg < areas.Count(); ++peg) {
        const Vec2 at = OnCircle(AreaDegrees(peg) + RandomCircleBoardManager::AREA_DEGREES / 2, r - 0.12f);
        wheel.Dot(at.x, at.y, 0.22f, Inks::GOLD);
    }
    // The hub comes last to cover the point where all spokes meet.
    wheel.Dot(0, 0, 1.1f, Inks::WHITE).Put(Art::Star(Inks::GOLD), 0, 0, 0.85f);
    return Art(wheel).Shadowed();
}

// The tip is at y = -0.6, so the pointer aims down at the wheel from above.
Art PointerArt() {
    return Sketch(1.2f, 1.4f)
        .Pen(Inks::WHITE, 0.08f)
        .Path("M-0.5 0.45Q0 0.75 0.5 0.45L0 -0.6Z", Inks::RED)
        .Pen(Inks::WHITE, 0)
        .Dot(0, 0.4f, 0.3f, Inks::WHITE);
}

Art TrayArt() {
    return Art::Box(4.8f, 3.2f, Inks::WOOD, 0.45f)
        .With(Art::Box(4.45f, 2.85f, Ink(Inks::WOOD).Lighter(0.35f), 0.35f, Finish::Flat))
        .Shadowed();
}

void AddWheel(const Node& stage, const List<Area>& areas) {
    // The stand and the pointer are siblings of the board, not its children, so turning the board
    // leaves them in place.
    const Node wheel = stage.Child("Wheel").At(WHEEL_AT);
    wheel.Child("stand")
        .Picture(Sketch(2.4f, 2).Polygon({{-0.5f, 1}, {0.5f, 1}, {1.1f, -1}, {-1.1f, -1}}, Inks::WOOD, 0.15f), 2)
        .At(0, -WHEEL_RADIUS - 0.2f)
        .Order(1);
    const Node board = wheel.Child("CircleBoard").Tag("RotationObj").Picture(WheelArt(areas), 2 * WHEEL_RADIUS + 0.4f);
    board.Order(2).CircleTrigger(WHEEL_RADIUS);
    for (int area = 0; area < areas.Count(); ++area) {
        const Area& it = areas[area];
        // Each picture is turned with its area, so it stands upright once that area is at the top:
        // area 1 starts turned by 72 degrees, and the board's clockwise 72 cancels it.
        board.Child(it.part)
            .At(OnCircle(AreaDegrees(area), WHEEL_RADIUS * 0.6f))
            .Turned(AreaDegrees(area) - 90)
            .Picture(it.picture, 1.25f)
            .Order(3)
            .State(std::string(it.part) + "_idle", Pulse(0.6f, 1.3f).Repeat(3).Then(Wobble(0.6f, 10)));
    }
    wheel.Child("TargetBar")
        .At(0, WHEEL_RADIUS + 0.35f)
        .Picture(PointerArt(), 1.0f)
        .Order(4)
        .StartState("idle", Hold(1))
        .State("gm02_wheel_arrow_rotate", Keys(Property::Angle, {{0, 0}, {0.06f, 14}, {0.12f, 0}}).Loop())
        .State("gm02_wheel_arrow_slow", Keys(Property::Angle, {{0, 0}, {0.15f, 18}, {0.3f, 0}}).Loop())
        .OnInteger("state", 1, "gm02_wheel_arrow_slow", "gm02_wheel_arrow_rotate")
        .State("gm02_wheel_arrow_stop", Wobble(0.6f, 16).Event(0, "PlayAudio", 0));
    // The stop state raises a PlayAudio event, so this node gets the event controller, as the
    // result scenes do for theirs.
    wheel.Find("TargetBar").With<Sc_AnimationEventController>();
}

// Sets no position, so a card lies at the middle of its group.
Node Card(Pack& pack, const Node& group, const Area& area) {
    const Ref<Sprite> face = pack.Sprite(
        Kit::Card(CARD_SIZE.x, CARD_SIZE.y, area.ink.Lighter(0.6f)).With(area.picture, {}, 1.6f), 0, area.card);
    return group.Child(area.card)
        .Tag("Target")
        .Picture(face)
        .Order(6)
        .Trigger()
        .State(std::string(area.card) + "_o", Hop(0.5f, 0.5f).Then(Pulse(0.5f, 1.12f).Repeat(3)))
        .State(std::string(area.card) + "_x", Shake(0.45f, 0.25f) + Flash(0.45f, Color{1, 0.6f, 0.6f, 1}));
}

void AddTray(Pack& pack, const Node& stage, const List<Area>& areas) {
    const Node tray = stage.Child("Bar").At(TRAY_AT).Picture(TrayArt(), 4.8f).Order(5);
    tray.State("gm02_tray_in", SlideIn(0.5f, {0, -8}).Eased(Ease::OutBack));
    // The groups stand at -1.125 and 1.125 in the tray. Each holds all five cards at one point and
    // in one order, so they cover each other unless a single card per group is shown.
    for (const auto& [name, x] : {std::pair{"ItemLGroup", -CARD_GAP / 2}, {"ItemRGroup", CARD_GAP / 2}}) {
        const Node group = tray.Child(name).At(x, 0);
        for (const Area& area : areas)
            Card(pack, group, area);
    }
}

/// The child and what the sense meets, where the wheel stood: `act` plays on the child, `thing` on the object.
struct Result {
    Art thing;
    Vec2 thingAt;
    float thingSize;
    // AddResults sends `act` to the kid and `moves` to the thing, but the teddy's row binds its
    // first motion to the hand itself.
    Motion act, moves;
};

void AddResults(const Node& stage) {
    const Figure kid = Figure(Who::Girl).Wearing(Inks::PINK);
    // Rows match Areas() by index alone; no name ties them together.
    const Result results[] = {
        // Hands: a soft teddy to stroke, and a giggle at seven tenths.
        {"teddy-bear",
         {1.1f, -1.5f},
         2,
         Acting(Act::Laugh, 3),
         Keys(Property::X, {{0, 0}, {0.5f, 0.5f}, {1, 0}, {1.5f, 0.5f}, {2, 0}}).On("hand") + Squash(0.5f).Repeat(4)},
        // Nose: a flower rises to the nose.
        {"hibiscus",
         {1.1f, -0.2f},
         1.4f,
         Acting(Act::Surprise, 1).Then(Acting(Act::Cheer, 2)),
         Slide(1, {0.6f, -1}, {0, 0}) + Wobble(1, 8).Repeat(3).Delay(1)},
        // Eyes: a rainbow appears above.
        {"rainbow",
         {1.2f, 3.0f},
         2.2f,
         Acting(Act::Surprise, 1).Then(Acting(Act::Celebrate, 2)),
         Pop(0.6f) + Twinkle(1, 0.6f).Repeat(3)},
        // Ears: a trumpet plays beside the ear.
        {"trumpet", {1.4f, 0.8f}, 1.6f, Acting(Act::Dance, 3), Sway(0.5f, 12).Repeat(6)},
        // Mouth: an ice cream to taste.
        {"ice-cream", {1.1f, -0.9f}, 1.5f, Acting(Act::Eat, 3), Hop(0.6f, 0.3f).Repeat(5)},
    };
    const Node group = stage.Child("AnswerResultGroup");
    // The bound is written out, so a sixth area would need a new row above and a new bound here,
    // besides its entry in Areas().
    for (int area = 0; area < 5; ++area) {
        const Result& result = results[area];
        const Node scene = group.Child(Format("result_{}", area)).At(WHEEL_AT);
        scene.Child("glow").Picture(Art::Glow(Inks::WHITE), 6).Order(1);
        scene.Child("kid").Character(kid, 4.6f).At(-0.7f, -0.6f).Order(2);
        scene.Child("thing").Picture(result.thing, result.thingSize).At(result.thingAt).Order(3);
        // Only the first row moves a "hand", so only scene 0 has that child.
        if (area == 0)
            scene.Child("hand").Picture("raised-hand", 0.9f).At(0.8f, -0.7f).Order(4);
        // The event number picks the second half of the voice list, counted from 0: eyes are area
        // 2, and 5 + 2 = 7 is "08_i see".
        scene.StartState(
            "result",
            (result.act.On("kid") + result.moves.On("thing")).Lasting(3.4f).Event(0.3f, "PlayLanguageAudio", 5 + area));
        scene.With<Sc_AnimationEventController>();
    }
}

void AddEffect(const Node& stage) {
    const Node effect = stage.Child("Effect");
    // The ring grows from 0.3 to 1.4 of its size while it fades out, both over the same 0.6
    // seconds.
    effect.Child("burst")
        .Picture(Art::Ring(Inks::GOLD, 0.12f), 3)
        .Order(8)
        .State("comm_effect_01", Scale(0.6f, 0.3f, 1.4f) + Fade(0.6f, 1, 0));
    effect.Child("sparkles").Sparkles(1.5f);
}

void AddGuide(const Node& stage) {
    stage.Child("GuideHand")
        .At(WHEEL_AT + Vec2{0.9f, -1.3f})
        .Picture(PointingHand(), 1.8f)
        .Order(9)
        .Idle(Keys(Property::Y, {{0, 0}, {0.35f, 0.35f}, {0.7f, 0}}))
        .State("gm03_guide_out", FadeOut(0.4f));
}

}

RECIPE("lb_randomcircle") {
    const Node root = pack.Controller();
    root.Add<MybodyRandomCircleFramework>();

    // Made once and shared, so that the wheel and the cards cannot differ in order.
    const List<Area> areas = Areas();
    const Node stage = pack.Template("RandomCircle").Tag("mybody_randomCircle");
    stage.Add<RandomCircleBoardManager>();
    stage.Backdrop(Theme::Room);
    stage.Child("hello").Plays(Say("Tap the wheel, and let's find our senses!", Voice::Narrator));
    AddWheel(stage, areas);
    AddTray(pack, stage, areas);
    AddResults(stage);
    AddEffect(stage);
    AddGuide(stage);

    const auto data = pack.Asset<MyBodyRandomCicleData>("mybody_randomcircle_1");
    data->m_gameObject = stage;
    data->m_soundData = pack.Sounds({{"mybody_randomcircle_bgm", Sound(Tune::Stroll).Louder(-MUSIC_UNDER_SOFT_LINES)}},
                                    {{"turn", Sound(Effect::Whoosh).Then(Effect::DrumRoll)},
                                     {"03.touch", Effect::Tap},
                                     {"up", Effect::Rise},
                                     {"wrong", Effect::Boing},
                                     {"correct puzzle", Effect::Chime},
                                     {"stop", Effect::Ding},
                                     {"sniff", Say("Sniff, sniff. Mmm!", Voice::Child)},
                                     {"dingling", Effect::Sparkle},
                                     {"hehe", Effect::Giggle},
                                     {"trumpet", Melody(Instrument::Trumpet, "C5 E5 G5 C6")},
                                     {"eat", Sound(Effect::Munch).Then(Effect::Yum)}});
    // Entries 0 to 4 name the areas and 5 to 9 say what each sense does, both in the order of
    // Areas(). The English and Spanish lists repeat the same keys in the same order; keep them in
    // step, because the result scenes ask for a line by number.
    data->m_locSoundData = pack.Voices({{"01_skin", "Hands! Find the hands."},
                                        {"02_nose", "Nose! Find the nose."},
                                        {"03_eye", "Eyes! Find the eyes."},
                                        {"04_ear", "Ears! Find the ears."},
                                        {"05_tongue", "Mouth! Find the mouth."},
                                        {"06_i touch", "I feel with my hands."},
                                        {"07_i smell", "I smell with my nose."},
                                        {"08_i see", "I see with my eyes."},
                                        {"09_i hear", "I hear with my ears."},
                                        {"10_i taste", "I taste with my mouth."}},
                                       {{"01_skin", "¡Las manos! Busca las manos."},
                                        {"02_nose", "¡La nariz! Busca la nariz."},
                                        {"03_eye", "¡Los ojos! Busca los ojos."},
                                        {"04_ear", "¡Las orejas! Busca las orejas."},
                                        {"05_tongue", "¡La boca! Busca la boca."},
                                        {"06_i touch", "Toco con mis manos."},
                                        {"07_i smell", "Huelo con mi nariz."},
                                        {"08_i see", "Veo con mis ojos."},
                                        {"09_i hear", "Oigo con mis orejas."},
                                        {"10_i taste", "Saboreo con mi boca."}});
}

}
