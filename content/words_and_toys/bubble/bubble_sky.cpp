/*
 * Builds the bubble variants that open with an intro: the alphabet, bugs and Christmas, which
 * share one stage, and the litter variant with a stage of its own. The first three start on the
 * ground and go up to the sky; the litter starts at the sea's surface and goes down. SkyData turns
 * one topic into data, bubbles, an intro and dressing for the upper screen. The two backgrounds
 * must meet without a gap, so the stage heights, SPARE and the camera's place belong together.
 */
#include "content/words_and_toys/bubble/bubble_parts.h"
#include "content/words_and_toys/shared_words.h"

// The variants with an intro: two screens, one above the other, and a camera that glides between them.
namespace Quorbel::Kit::Soap {
namespace {

using namespace Kapo::BubbleTap;

constexpr float VIEW = 14.4f;
/// How far a background reaches past its screen, up and down: the two are moved apart so that they only meet.
constexpr float SPARE = VIEW * (BACKGROUND_SPARE - 1) / 2;

/// The camera sets off at `share` of the intro; this makes that three seconds in.
Node IntroStage(Pack& pack, Ref<BubbleData> data, float share) {
    // Divides by the share so that the start falls at the same moment: a share of 0.88 gives an
    // intro of about 3.41 seconds, and 0.88 of that is 3. The share must not be zero. What comes
    // back is the "stage" child, not the intro itself, so callers add their scenery there.
    const Node intro = pack.Template("Intro").Tag("BubbleIntro");
    data->m_bubbleIntroPrefab = intro;
    return intro.Child("stage").StartState("intro", Hold(3 / share));
}

Art Wand() {
    return Sketch(1, 1)
        .Line({{-0.3f, -0.42f}, {0, 0}}, Inks::PURPLE, 0.09f)
        .Put(Art::Ring(Inks::PURPLE, 0.14f), 0.15f, 0.22f, 0.55f);
}

// The recipe fills this by position, so the order of the fields matters. The fillings must number
// at least five, as the intro shows the first five.
struct SkyTopic {
    std::string topic, typeName;
    Theme ground;
    Art sky;
    Tune tune;
    Figure blower;
    float introShare;
    std::string opening;
    List<Filling> fillings;
    List<Art> drifting;
};

void SkyData(Pack& pack, const SkyTopic& topic) {
    const auto data = MakeData(pack, topic.topic, topic.typeName, {BackdropArt(topic.ground), topic.sky}, topic.tune,
                               topic.opening, topic.fillings);
    // The alphabet type is used for all three topics, to suit the one stage that they share.
    for (const Filling& filling : topic.fillings)
        data->m_bubblePrefabs.Add(BubbleTemplate(pack, BubbleType::alphabet, filling));

    const Node stage = IntroStage(pack, data, topic.introShare);
    stage.Child("blower").Character(topic.blower.Holding(Wand()), 6.5f).At(-4, -2.6f).Acts({{"dance", Act::Dance}});
    for (int i = 0; i < 5; ++i) {
        const Art blown = Film().With(topic.fillings[i].picture, {}, 0.66f);
        // The bubbles spread to the right, and their heights repeat in threes: 7, 5.8, 4.6, 7,
        // 5.8.
        const Motion rise = Pop(0.5f) + Slide(2.2f, {}, {1.0f + 1.7f * i, 7.0f - 1.2f * (i % 3)});
        stage.Child("blown")
            .Picture(blown, 2.6f)
            .At(-1.2f, -2)
            .Order(2)
            .StartState("rise", rise.Delay(0.4f * i).Then(Shrink(0.3f).Delay(2 - 0.4f * i)));
    }

    // The game puts this in hundredths of a unit, and the alphabet's 1685 of them up.
    const Node dressing = pack.Template("Dressing");
    // For the alphabet this is 1440 - 1685 = -245, which together with the game's 1685 makes 1440,
    // one view up. The other topics get the 1440 directly.
    const Node sky =
        dressing.Child("sky").Scaled(100).At(0, 100 * VIEW - (topic.typeName == Variant::ALPHABET ? 1685 : 0));
    // The treetops are lined with bushes in flower; the skies with clouds.
    const bool leafy = topic.ground == Theme::Meadow;
    // Nine places, 4.5 apart, along the lower edge of the upper screen. Bushes 5.6 wide and clouds
    // 6.4 wide overlap there, and so hide the line where the two backgrounds meet. The index is
    // raised at the end of the body, so a `continue` would skip that.
    for (int i = 0; const Vec2 place : Row(9, {-18, -VIEW / 2}, {18, -VIEW / 2})) {
        const Art rim = leafy ? Scenery::Bush(i % 2 ? 0x62c257 : 0x4fb04a)
                                    .Trimmed()
                                    .Stretched(5.6f, 2.6f)
                                    .With(Scenery::Flower(Inks::Rainbow(i)), {-1.2f, 0.1f}, 0.9f)
                                    .With(Scenery::Flower(Inks::Rainbow(i + 3)), {1.4f, -0.3f}, 0.8f)
                              : Scenery::Cloud().Trimmed().Stretched(6.4f, 2.4f);
        sky.Child("rim")
            .Picture(rim)
            .At(place + Vec2{0, leafy ? 0.9f : 1.25f})
            .Order(-20)
            .Idle(leafy ? Sway(4, 2) : Bob(4), place.x + 18);
        ++i;
    }
    // A few leaves drift by, large enough to be seen for what they are; snow and sparkles may be many and small.
    const Node drifting = sky.Child("drifting").Falling(topic.drifting, {36, VIEW}, leafy ? 2.6f : 1.2f);
    // Cuts the rate to three tenths of what Falling set, for the leaves alone.
    if (leafy)
        drifting.Get<ParticleEmitter>()->rate *= 0.3f;
    drifting.Order(-10, "Default");
    data->m_bubbleSubBackgroundPrefabs = {dressing};
}

Art WinterNight() {
    // 24 by 10 has the shape of the background texture, 2160 by 900, so nothing is stretched.
    Sketch sky(24, 10);
    sky.Put(Art::Gradient(24, 10, 0x24307a, 0x7a9be6), 0, 0).Put(Scenery::Moon(), -5, 3.2f, 2);
    // A fixed seed, so that the same stars appear at every build.
    RandomStream chance(7);
    for (int i = 0; i < 50; ++i) {
        // Drawn as separate values before the call, so x, y and size leave the stream in a fixed
        // order. As arguments of one call, their order would be up to the compiler. The stars keep
        // out of the lowest 2 units.
        const float x = chance.Float(-12, 12), y = chance.Float(-3, 5);
        sky.Put(Art::Shape("sparkle", Inks::CREAM, Finish::Flat), x, y, chance.Float(0.12f, 0.35f));
    }
    return sky;
}

Art Treetops() {
    Sketch sky(24, 10);
    sky.Put(Art::Gradient(24, 10, 0x9fe0ff, 0xeafbd8), 0, 0).Put(Scenery::Sun(), -4.5f, 3.3f, 2.4f);
    for (const Vec3 cloud : {Vec3(-9, 3.6f, 2.6f), Vec3(2.5f, 3.9f, 2), Vec3(8.5f, 2.6f, 2.8f)})
        sky.Put(Scenery::Cloud(), cloud.x, cloud.y, cloud.z);
    // The feet are at -7.2, below the picture's lower edge at -5, so only the upper parts of the
    // trees show. Sizes run from 5.8 at the sides to 4.6 in the middle, which leaves the center
    // more open.
    for (int i = 0; i < 9; ++i)
        sky.Stand(Scenery::Tree(i % 2 ? 0x8fd877 : 0x6cc95c), -12.0f + 3 * i, -7.2f, 4.6f + 0.3f * std::abs(i - 4));
    return sky;
}

RECIPE("lb_bubble") {
    // Has to come before MakeStage, which reads the view height from the pack.
    pack.SetViewHeight(VIEW);
    // SPARE is 0.288, so the lower background reaches from -7.776 to 7.2 and the upper one from
    // 7.2 to 22.176. They meet at 7.2 and never overlap.
    const Stage stage = MakeStage(pack, BubbleType::alphabet, 0, {-SPARE, VIEW + SPARE});
    stage.root.Child("Canvas_BG");
    stage.root.Child("Background_Intro").Scaled(0.01f);
    // So high that the camera's goal is at its upper limit, whatever the size of the screen.
    stage.root.Child("Background_Play").At(0, 1000);
    // At 15, a little above the middle of the upper screen, which is at 14.4.
    stage.spawner.Get<BubbleSpawnController>()->spawnTargetTransform =
        stage.root.Child("SpawnTarget").At(0, VIEW + 0.6f);

    List<Filling> letters;
    // The letter is both the bubble's name and its picture, with a color that goes by the index.
    for (int i = 0; i < LETTER_COUNT; ++i)
        letters.Add({CapitalLetter(i), Art::Letter(CapitalLetter(i), Inks::Rainbow(i), Inks::WHITE).Trimmed(),
                     SpokenLetter(i) + "!"});
    SkyData(pack, {"alphabet",
                   Variant::ALPHABET,
                   Theme::Park,
                   BackdropArt(Theme::Sky),
                   Tune::Stroll,
                   Who::Bear,
                   0.88f,
                   "Here come the letters! Pop the bubbles!",
                   letters,
                   {Art::Shape("sparkle", Inks::WHITE, Finish::Flat)}});
    // A filling gives the name, then the picture, then what is said. Name and picture may differ:
    // the ladybug is drawn by "lady-beetle".
    SkyData(pack, {"bug",
                   Variant::BUG,
                   Theme::Meadow,
                   Treetops(),
                   Tune::Jungle,
                   Who::Frog,
                   0.58f,
                   "Pop the bubbles, and set the bugs free!",
                   {{"ladybug", "lady-beetle", "A ladybug!"},
                    {"bee", "honeybee", "A bee!"},
                    {"butterfly", "butterfly", "A butterfly!"},
                    {"caterpillar", "bug", "A caterpillar!"},
                    {"ant", "ant", "An ant!"},
                    {"beetle", "beetle", "A beetle!"},
                    {"cricket", "cricket", "A cricket!"},
                    {"snail", "snail", "A snail!"}},
                   {"leaf-fluttering-in-wind"}});
    // The first five fillings are also the ones blown in the intro, so their order decides what is
    // seen there.
    SkyData(pack, {"xmas",
                   Variant::XMAS,
                   Theme::Snow,
                   WinterNight(),
                   Tune::Palace,
                   Figure(Who::Penguin).Hat(Hats::Party(Inks::RED)),
                   0.64f,
                   "Merry Christmas! Pop the bubbles!",
                   {{"tree", "christmas-tree", "A Christmas tree!"},
                    {"present", "wrapped-gift", "A present!"},
                    {"snowman", "snowman-without-snow", "A snowman!"},
                    {"bell", "bell", "A bell!"},
                    {"star", "star", "A star!"},
                    {"reindeer", "deer", "A reindeer!"},
                    {"cookie", "cookie", "A cookie!"},
                    {"socks", "socks", "Socks!"}},
                   {Art("snowflake").Silhouette(Inks::WHITE)}});
}

Art Boat() {
    return Sketch(7, 2.2f)
        .Path("M-3.4 0.9 L3.4 0.9 Q3 -1 1.8 -1 L-1.8 -1 Q-3 -1 -3.4 0.9 Z", Inks::RED, Inks::RED.Darker())
        .Box(0, 0.85f, 7, 0.4f, Inks::CREAM, 0.2f)
        .Put("ring-buoy", 0, -0.1f, 1.3f);
}

RECIPE("lb_habit") {
    pack.SetViewHeight(VIEW);
    // The camera starts at the upper screen, so the heights are listed from the top down, like the
    // sea and underwater backgrounds below. The whole scene is 0.05 higher than in the other
    // recipe, and the backgrounds meet at 7.25.
    const Stage stage = MakeStage(pack, BubbleType::habit, VIEW + 0.05f, {VIEW + SPARE + 0.05f, 0.05f - SPARE});
    // These undo the places and scales that the game gives to what it puts in them.
    stage.root.Child("Canvas_BG").At(0, VIEW - 36.5f / 110).Scaled(1.0f / 110);
    stage.root.Child("Background_Play").At(0, -0.5f).Scaled(0.01f);
    // This is y = 16.6, above the lower screen, because litter moves down where other bubbles
    // rise.
    stage.spawner.At(0, 7 + 9.6f);

    // The boot and the box need two taps, so BubbleTemplate makes them a quarter larger and gives
    // them a yellow film to change to.
    const List<Filling> litter = {{"can", "canned-food", "A can!"},         {"cup", "cup-with-straw", "A cup!"},
                                  {"bottle", "lotion-bottle", "A bottle!"}, {"carton", "beverage-box", "A juice box!"},
                                  {"paper", "newspaper", "Paper!"},         {"boot", "hiking-boot", "An old boot!", 2},
                                  {"box", "package", "A big box!", 2}};
    const auto data = MakeData(pack, "habit", Variant::HABIT, {BackdropArt(Theme::Sea), BackdropArt(Theme::Underwater)},
                               Tune::Sea, "Oh no, litter! Tap it, and keep the sea clean!", litter);
    for (const Filling& filling : litter)
        data->m_bubblePrefabs.Add(BubbleTemplate(pack, BubbleType::habit, filling));

    const Node intro = IntroStage(pack, data, 0.76f);
    const Node boat = intro.Child("boat").At(-4, 1.7f).Idle(Bob(2.5f) + Sway(3, 3));
    boat.Child("sailor")
        .Character(Figure(Who::Penguin).Hat(Hats::Cap(Inks::WHITE)), 4.4f)
        .At(0, 2)
        .Acts({{"wave", Act::Wave}});
    // Order 2 puts the hull in front of the sailor, who then stands in the boat and not on it.
    boat.Child("hull").Picture(Boat()).Order(2);
    // Takes the first four pieces of litter, which must exist. They sink 4 or 5 units by turns,
    // starting 0.3 seconds apart. The last has faded at 0.9 + 2.4 + 0.4 = 3.7 seconds, before the
    // intro ends at about 3.95.
    for (int i = 0; i < 4; ++i) {
        const Motion sink = Slide(2.4f, {}, {0, -4.0f - i % 2}).Delay(0.3f * i).Then(FadeOut(0.4f));
        intro.Child("litter")
            .Picture(litter[i].picture, 1.9f)
            .At(1.2f + 2.1f * i, 1.4f)
            .StartState("sink", sink)
            .Idle(Sway(2, 15), i);
    }

    const Node life = pack.Template("SeaLife");
    life.Child("bubbles").At(0, -5).Bubbles({34, 3}, 1.3f).Order(-10, "Default");
    // The crab and the turtle drift with different periods, 5 and 9, so they don't move in step.
    life.Child("crab").Picture("crab", 2).At(-6, -5.3f).Order(-10).Idle(Drift(5, 1.5f));
    life.Child("turtle").Picture("turtle", 2.4f).At(6, -5).Order(-10).Idle(Drift(9, 1.5f) + Bob(3));
    data->m_bubbleSubBackgroundPrefabs = {life};
}

}
}
