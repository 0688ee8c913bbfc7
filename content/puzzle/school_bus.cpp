/*
 * Builds the counting game in which a keeper asks for one kind of animal and the ones tapped fill
 * the seats of a bus. The kinds are the common thread: seats, field animals and the keeper's
 * bubbles each get one skin per kind under the same id, so a single name dresses them alike. The
 * activity template is put together first from bus, keeper, field and digits, and the recipe then
 * adds the scene, the camera and the sounds.
 */
#include "content/kit/kit.h"
#include "games/puzzle/school_bus/activity_bus.h"

namespace Quorbel::Kit {
namespace {

using Com::Grimbly::Activities::Bus::ActivityBus;
using Com::Grimbly::Activities::Bus::Animal;
using Names = Com::Grimbly::Sound::CountingZooSoundNames;

constexpr float ANIMAL_HEIGHT = 270, WINDOW = 150;

struct Kind {
    // Names the skins and the bubble, and is also spoken with an s added, so it has to be a word
    // with a regular plural.
    std::string id;
    Figure figure;
    bool mane = false;

    // Lays the art over a ring of hair, or returns it unchanged for a kind without a mane. The
    // tufts are 0.24 wide on a radius of 0.38, so they reach 0.5, just the edge of the sheet; the
    // disc in the middle closes the gaps behind the head.
    Art Maned(const Art& art, Vec2 at, float size) const {
        if (!mane)
            return art;
        Sketch hair(1, 1);
        for (const Vec2 tuft : Around(13, {}, {0.38f, 0.37f}))
            hair.Dot(tuft.x, tuft.y, 0.24f, 0xd2691e);
        return art.Over(hair.Dot(0, 0, 0.8f, 0xd2691e), at, size);
    }
    Art Body(Mood mood) const { return Maned(Portrait(figure, mood), {0, 0.17f}, 0.88f); }
    // A maned head is drawn smaller, 0.8 against 0.95, to leave room for the hair in the same
    // frame.
    Art Head(Mood mood) const {
        return Maned(Art::Blank(1, 1).With(HeadOf(figure, mood), {0, mane ? 0.03f : 0}, mane ? 0.8f : 0.95f), {},
                     1.05f);
    }
};

// Seats, bubbles and field animals all loop over this list, so a kind added here gets its skins in
// all three.
List<Kind> Kinds() {
    return {{"bear", Figure(Who::Bear).Wearing(Inks::BLUE)},
            {"lion", Figure(Who::Cat).Colored(0xffcf5c).Wearing(Inks::RED), true},
            {"monkey", Figure(Who::Monkey).Wearing(Inks::GREEN)}};
}

Art Landscape() {
    // The grey lane is a quarter narrower than the pale strip beneath it, which leaves a kerb of
    // 0.125 on both sides.
    const Art road = Sketch(24, 1.5f)
                         .Box(0, 0, 24, 1.5f, 0xe9e4d8)
                         .Box(0, 0, 24, 1.25f, 0x8b8fa3)
                         .Line("M-12 0H12", Inks::WHITE, 0.08f, 0.7f);
    return BackdropArt(Theme::Meadow).With(road, {0, -1.15f});
}

/// Five downstairs and four upstairs, from the bus's middle.
List<Vec2> SeatPlaces() {
    // Both rows step by 165, leaving 15 between windows of 150. The bus art paints its glass here
    // and the heads are placed from the same list, so they can't drift apart. The order is also
    // that in which the seats are handed to the activity.
    List<Vec2> places = Row(5, {-395, -45}, {265, -45});
    places.AddAll(Row(4, {-312, 130}, {183, 130}));
    return places;
}

Art BusArt() {
    constexpr Ink EDGE = 0xd9901a, GLASS = 0xcdefff;
    Sketch bus(1060, 560);
    bus.Pen(Inks::RED.Darker(), 5).Box(-330, 232, 60, 40, Inks::RED, 18).Box(230, 232, 60, 40, Inks::RED, 18);
    bus.Pen(EDGE, 8).Path("M-500 -190V160Q-500 230 -430 230H300Q370 230 385 160L405 50Q500 40 505 -60V-190Q505 -225 "
                          "470 -225H-465Q-500 -225 -500 -190z",
                          Inks::YELLOW);
    bus.Pen(EDGE, 6).Path("M362 25H400Q470 15 478 -70V-100H362z", GLASS);
    for (const Vec2 seat : SeatPlaces())
        bus.Box(seat.x, seat.y, WINDOW, WINDOW, GLASS, 30);
    // Drawn after the windscreen so that the driver shows in front of the glass.
    bus.Pen(EDGE, 0)
        .Line("M-492 -145H497", Inks::BLACK, 12)
        .Put(HeadOf(Figure(Who::Dog).Hat(Hats::Cap())), 415, -52, 95);
    bus.Box(490, -205, 70, 44, Inks::GREY, 18).Box(-490, -205, 60, 44, Inks::GREY, 18);
    return bus.Pen(EDGE, 4)
        .Dot(478, -150, 44, Inks::WHITE)
        .Put(Art::Star(Inks::ORANGE), 318, 130, 70)
        .Put(Art::Star(Inks::ORANGE), -445, 130, 70);
}

void Bus(const Node& canvas, const Ref<ActivityBus>& activity) {
    // The outer node marks where the bus stops; the graphic inside starts 2100 to the left. Its
    // front is then at 190 - 2100 + 505 = -1405, beyond the 1280 that a canvas 1440 high reaches
    // on a 16:9 screen.
    const Node stop = canvas.Child("Bus").At(190, 160).With<UIPointer>(), bus = stop.Child("graphic").At(-2100, 0);
    const Node body = bus.Child("body").Picture(BusArt());
    for (const Vec2 place : SeatPlaces()) {
        // The head has no picture of its own until a skin gives it one.
        const Node seat = body.Child("seat").At(place), head = seat.Child("head").Size(WINDOW, WINDOW).With<Image>();
        seat.StartAnimation("none", Hide("head")).Animation("idle", (Squash(0.5f) + Wobble(0.9f)).On("head"));
        for (const Kind& kind : Kinds())
            seat.Skin(kind.id, Swap(canvas.GetPack().UiSprite(kind.Head(Mood::Joyful), WINDOW)).On("head"));
        activity->_correctAnimals.Add(seat);
    }
    Sketch wheel(150, 150);
    wheel.Dot(0, 0, 150, Inks::BLACK).Dot(0, 0, 84, 0xe3e6ee);
    for (const Vec2 bolt : Around(5, {}, {24, 24}))
        wheel.Dot(bolt.x, bolt.y, 14, Inks::GREY);
    bus.Child("back").Picture(wheel).At(-300, -232);
    bus.Child("front").Picture(wheel).At(300, -232);
    // Two bobs of 0.25 seconds last as long as one turn of the wheels, so the parts of the move
    // end together. The paths are the names of the children, which must stay as they are.
    bus.StartAnimation("idle", Hold())
        .Animation("move", Bob(0.25f, 5).Repeat(2).On("body") + Spin(0.5f).On("back") + Spin(0.5f).On("front"));
    bus.Plays(Sound(Effect::Engine).With(Effect::Horn, 1.6f));
    activity->_bus = stop.Untouchable();
}

/// A keeper whose speech bubble shows the wanted kind, and names it when it first appears.
Node Presenter(const Node& canvas) {
    const Node keeper =
        canvas.Child("keeper").Character(Figure(Who::Girl).Hat(Hats::Cap(Inks::GREEN)), 420).At(-545, -265);
    keeper.SkeletonActs({{"idle", Act::Wave},
                         {"idle_find", Acting(Act::Point).Then(Acting(Act::Idle, 5))},
                         {"correct_idle", Acting(Act::Cheer, 1)},
                         {"wrong_idle", Acting(Act::No, 1.2f)},
                         {"correct_finish", Acting(Act::Celebrate, 4)}});
    // The skin for when nothing is wanted yet: it shows no bubble.
    keeper.Skin("default", Hold());
    for (const Kind& kind : Kinds()) {
        // The child's name is the path that its skin shows below. It starts hidden, so its line is
        // not spoken before that kind is asked for.
        const Node bubble = keeper.Child(kind.id).Picture(
            Art::Bubble(310, 310).With(kind.Head(Mood::Happy), {}, 265).Outlined(Inks::ORANGE, 0.025f));
        bubble.At(5, 490)
            .Idle(Pulse(1.4f, 1.05f))
            .Plays(Format("Find the {}s! Tap them, and let's fill the bus!", kind.id))
            .Hidden();
        keeper.Skin(kind.id, Show(kind.id));
    }
    return keeper.Untouchable();
}

Node FieldAnimal(const Node& field, Vec2 place) {
    Pack& pack = field.GetPack();
    const Node animal = field.Child("animal").At(place).With<UIPointer>().With<Animal>();
    // The touch area is 205 wide and the animals stand 215 apart, so a tap belongs to one of them
    // even though their pictures, 351 wide, overlap.
    const Node graphic = animal.Child("graphic").Size(205, ANIMAL_HEIGHT + 40).TouchArea(),
               body = graphic.Child("body");
    for (const char* pose : {"calm", "glad"})
        body.Child(pose).Size(1.3f * ANIMAL_HEIGHT, 1.3f * ANIMAL_HEIGHT).With<Image>();
    body.Find("glad").Hidden();
    for (const Kind& kind : Kinds()) {
        // Room for manes and raised arms, in the same frame for every kind and pose.
        const auto wear = [&](Mood mood, const std::string& path) {
            // A crop of 1.3 units shown at 1.3 times the height keeps one unit at 270, so the
            // extra room doesn't shrink the animal.
            return Swap(pack.UiSprite(kind.Body(mood).Cropped({}, 1.3f, 1.3f), ANIMAL_HEIGHT * 1.3f)).On(path);
        };
        graphic.Skin(kind.id, wear(Mood::Happy, "body/calm") + wear(Mood::Joyful, "body/glad"));
    }
    // Swaps the calm picture for the glad one. The names are looked up under the body, so it must
    // be played on that.
    const Motion glad = Hide("calm") + Show("glad");
    // The sway takes its length from the number of animals in the field so far, this one included:
    // 1.7 seconds for the first and 2.1 for the fifth, which keeps them out of step.
    graphic.StartAnimation("idle_none", Hide("body"))
        .Animation("none", Hide("body"))
        .Animation("appear", (glad + Pop(0.5f)).On("body"))
        .Animation("disappear", Shrink(0.4f).On("body"))
        .Animation("idle", Breathe().On("body"))
        .Animation("idle_btn", Sway(1.6f + 0.1f * field->ChildCount(), 4).On("body"))
        .Animation("touch", (glad + Scale(0.8f, 1, 0.6f) + Wobble(0.8f)).On("body"));
    return animal.Untouchable();
}

Node Activity(Pack& pack) {
    const Node root = pack.Template("ActivityBus"), canvas = root.Child("Canvas").CameraCanvas().ByHeight(1440);
    const auto activity = root.Add<ActivityBus>();
    // Later children of a canvas are drawn over earlier ones, so the keeper, the animals and the
    // numbers come after the bus in that order.
    Bus(canvas, activity);
    activity->_tollivex = Presenter(canvas);
    const Node field = canvas.Child("Field");
    for (const Vec2 place : Row(5, {-270, -365}, {590, -365}))
        activity->_animals.Add(FieldAnimal(field, place));
    activity->_uiParent = canvas.Child("Numbers");

    const auto digit = pack.Template("number").With<UiRect>().With<Image>().Add<Com::Grimbly::UI::UINumber>();
    // Starts at zero and includes the seat count, so that a sprite's index is the number it shows.
    for (int number = 0; number <= ActivityBus::SEAT_COUNT; ++number)
        digit->_numberSprites.Add(
            pack.UiSprite(Art::Text(std::to_string(number), Inks::Rainbow(number).Darker(), Inks::WHITE), 170));
    activity->_uiNumberOrigin = digit;
    return root;
}

RECIPE("lb_counting_zoo") {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Landscape());
    const auto scene = root.Add<Com::Grimbly::Scenes::SceneActivity>();
    scene->_cam = root.Child("Camera").MainCamera();
    scene->_activityTemplate = Activity(pack);

    auto data = pack.Asset<Com::Grimbly::Core::CountingZooData>("counting_animal_default");
    // The numbers are counted at 0.7 of their level: the music goes down with them.
    data->m_soundData = pack.Sounds({{Names::BGM, Sound(Tune::Jungle).Louder(-MUSIC_UNDER_SOFT_LINES)}},
                                    {{Names::SFX_APPEAR, Effect::Pop},
                                     {Names::SFX_BUTTON, Effect::Tap},
                                     {Names::SFX_WRONG, Effect::Boing},
                                     {Names::SFX_CORRECT, Effect::Chime}});
    SoundList counts;
    // Stops one short of the seat count, since the last number has a line of its own. Number 3
    // gets the low prefix followed by 03 and is spoken as "3!".
    for (int number = 1; number < ActivityBus::SEAT_COUNT; ++number)
        counts.push_back({Format("{}{:02}", Names::SFX_NUMBER_LOW, number), Format("{}!", number)});
    // The 09 is written out and goes with the nine seat places, so a change in the number of seats
    // has to be made here too.
    counts.push_back({Format("{}09", Names::SFX_NUMBER_HIGH), "Nine! The bus is full!"});
    data->m_locSoundData = pack.Voices(counts);
}

}
}
