/*
 * Builds a fire-fighting game: a controller with its camera, and one data asset for each of two
 * topics, a burning tree in the forest and a burning house in the town. The recipe at the end
 * walks the topic table and calls Scene for each entry; Scene lays out the big fire, the small
 * fires, the truck and its three water jets, and returns the root that the asset keeps. Small
 * fires are linked to their neighbours by index, so the order of a topic's fire list matters, and
 * each one names the jet that reaches it.
 */
#include "content/kit/art/vehicle_pictures.h"
#include "content/kit/kit.h"
#include "content/rescue/shared_water.h"
#include "framework/props/camera_props.h"
#include "games/rescue/fire_fighting/game_fire.h"

#include <cmath>

namespace Quorbel::Kit {
namespace {

using namespace RescueWater;
using namespace FireFighting;
using Names = FireSoundNames;

constexpr Vec2 TRUCK_AT{0, -3.45f};
/// Where the hose on the truck's roof lets the water out.
constexpr Vec2 HOSE{0.9f, -2.3f};

struct SmallFire {
    Vec2 at;
    int spray;                   ///< Which of the truck's jets reaches it.
    std::vector<int> neighbours; ///< Other small fires by index; -1 is the big fire.
};

struct Topic {
    // Goes into both the template's name and the asset's: "vehicle" gives fire_vehicle and
    // firenew_vehicle_default.
    const char* key;
    Theme theme;
    const char* resType;
    std::vector<SmallFire> fires;
    // Chooses the whole setting, not just the four friends: tree or house, the height of the big
    // flame, which fires get a bush, and the opening voice line.
    bool animals;
};

/// The water that the truck sends from its hose to a place, as a picture to show with its middle at `Middle`.
struct Jet {
    Art art;
    Vec2 middle;
    float size;
};

// Draws an arc of water from HOSE to `to`, both in scene coordinates, on a sketch centred halfway
// between them. For (-2.9, -0.9) the middle is (-1.0, -1.6), the sketch is 5.0 by 3.8, and the
// ends become (1.9, -0.7) and (-1.9, 0.7).
Jet JetTo(Vec2 to) {
    const Vec2 from = HOSE;
    const Vec2 middle = (from + to) * 0.5f;
    const float width = std::abs(to.x - from.x) + 1.2f, height = std::abs(to.y - from.y) + 2.4f;
    const Vec2 a = from - middle, b = to - middle;
    // The control point lies 1.6 above the higher end, at (0, 2.3) in that example. This is over
    // the sketch's top edge at 1.9, but the arc itself peaks near 1.26, so it isn't cut off.
    const Vec2 bend{(a.x + b.x) / 2, std::max(a.y, b.y) + 1.6f};
    const std::string path = Format("M{} {}Q{} {} {} {}", a.x, a.y, bend.x, bend.y, b.x, b.y);
    Sketch s(width, height);
    s.Line(path, Ink(WATER).Faded(0.85f), 0.36f).Line(path, Ink(Inks::WHITE).Faded(0.55f), 0.1f);
    for (const Vec2 drop : {Vec2{-0.3f, 0.2f}, Vec2{0.3f, 0.35f}, Vec2{0, -0.25f}})
        s.Put(Art("droplet"), b.x + drop.x, b.y + drop.y, 0.42f);
    return {s.Done(), middle, std::max(width, height)};
}

/// A fire's flame, with its animator's states: flickering, shaking at a tap, dying and coming back.
Node Flame(const Node& node, float size, Vec2 at) {
    node.At(at).Picture(Art("fire"), size);
    // The looping motion is written twice, here and after the pop in "reappear", so that a fire
    // that comes back burns as it did at first; change both together.
    node.StartState("burn", (Sway(0.5f, 5) + Breathe(0.35f, 0.06f)).Loop())
        .Reaction("Tap_01", Shake(0.25f, 0.08f) + Flash(0.25f, Color{0.7f, 0.85f, 1, 1}))
        .State("die", Shrink(0.35f))
        .OnTrigger("Die", "die")
        .State("reappear", Pop(0.5f).Then((Sway(0.5f, 5) + Breathe(0.35f, 0.06f)).Loop()))
        .OnTrigger("Reappear", "reappear");
    return node;
}

Node Scene(Pack& pack, const Topic& topic) {
    const Node root = pack.Template(Format("fire_{}", topic.key));
    root.Backdrop(topic.theme);
    const float ground = GroundLine(topic.theme);

    // What burns: a great tree in the forest, a house in the town. A tap on it sprays the big fire, from the start.
    const Node body = root.Child("burning").Tag("Target").Order(1);
    if (topic.animals) {
        body.Child("tree").Picture(Scenery::Tree(0x4e9a3e), 6.2f).At(0, ground + 3.1f);
        body.Trigger({3.4f, 3.0f}, {0, ground + 1.8f}).Touchable();
    } else {
        body.Child("house").Picture(Scenery::House(0xffe3c4, 0xc94a3b), 5.6f).At(0, ground + 2.6f);
        body.Trigger({4.6f, 3.0f}, {0, ground + 1.5f}).Touchable();
    }

    const Node big = root.Child("fx_fire_big").Order(6);
    const Ref<Fire_FireController> bigFire = big.Add<Fire_FireController>();
    bigFire->_fireType = FireType::BIG;
    bigFire->_frieResType = topic.resType;
    const Node holder = big.Child("holder");
    // Flame, smoke, touch box and the aim of the third jet all hang on this height. In the town it
    // is measured from the ground, as the house is.
    const float flameBase = topic.animals ? 1.0f : ground + 3.6f;
    Flame(holder.Child("flame"), 3.6f, {0, flameBase + 1.7f});
    big.Child("smoke").At(0, flameBase + 3.2f).Smoke(0x8a8a96, 2.2f);
    big.Trigger({3.2f, 3.6f}, {0, flameBase + 1.7f}).Touchable();

    const Node fires = root.Child("fires").Order(7);
    List<Ref<Fire_FireController>> small;
    for (int k = 0; k < int(topic.fires.size()); ++k) {
        const Node fire = fires.Child(Format("fire_{}", k)).At(topic.fires[k].at);
        if (topic.animals || topic.fires[k].at.y < ground + 2)
            root.Child(Format("bush_{}", k))
                .Picture(Scenery::Bush(0x4f8f3a), 2.2f)
                .At(topic.fires[k].at + Vec2{0, -0.9f})
                .Order(2);
        Flame(fire.Child("flame"), 1.9f, {});
        fire.Child("smoke").At(0, 1.0f).Smoke(0x9a9aa6, 0.9f);
        const Ref<Fire_FireController> controller = fire.Trigger({1.8f, 2.0f}).Touchable().Add<Fire_FireController>();
        controller->_fireType = FireType::SMALL;
        controller->_frieResType = topic.resType;
        controller->fireIndex = topic.fires[k].spray;
        small.Add(controller);
    }
    // A second pass, because a fire may name one that comes later, as fire 0 names fire 1, and
    // `small` must already hold it. A link to the big fire is made in both directions here; one
    // between two small fires goes one way, so the topic must list it on both sides. Fire 1 with
    // {0, -1} gets fire 0 and the big fire, and the big fire gets fire 1.
    for (int k = 0; k < int(topic.fires.size()); ++k)
        for (const int other : topic.fires[k].neighbours) {
            small[k]->list_Adjacent.Add(other < 0 ? bigFire : small[other]);
            if (other < 0)
                bigFire->list_Adjacent.Add(small[k]);
        }

    if (topic.animals) {
        const Node animals = root.Child("Animals").Order(9);
        const std::pair<Who, Vec2> friends[] = {{Who::Rabbit, {-5.2f, ground + 0.2f}},
                                                {Who::Fox, {-3.0f, ground - 0.9f}},
                                                {Who::Bear, {3.3f, ground - 0.6f}},
                                                {Who::Monkey, {5.4f, ground + 0.3f}}};
        int k = 0;
        for (const auto& [who, at] : friends) {
            const Node animal = animals.Child(Format("animal_{}", k++)).At(at);
            animal.Child("look").Character(Figure(who), 2.2f).Acts({{"home", Act::Celebrate}});
            animal.StartState(
                "back",
                SlideIn(0.6f, {at.x < 0 ? -8.0f : 8.0f, 0}).Eased(Ease::OutBack).Then(Hop(0.5f, 0.5f).Repeat(3)));
        }
    }

    const Node truck = root.Child("firetruck_game").At(TRUCK_AT).Order(10);
    truck.Child("look").Picture(VehiclePictures::Side("fire_truck"), 8.4f);
    truck.Add<Fire_PlaySound>();
    // Where jets 0 to 2 aim; the third goes to the big fire. A small fire overwrites the default
    // at its `spray` index, and when two share a jet the later one counts: in the forest jet 0
    // ends at fire 1.
    std::vector<Vec2> targets = {{-4.6f, 0}, {4.6f, 0}, {0, flameBase + 1.2f}};
    for (const SmallFire& fire : topic.fires)
        if (fire.spray >= 0 && fire.spray < 2)
            targets[std::size_t(fire.spray)] = fire.at;
    auto states = truck.StartState("idle", Breathe(1.8f, 0.01f).On("look").Loop());
    for (int k = 0; k < 3; ++k) {
        const Jet jet = JetTo(targets[std::size_t(k)]);
        // JetTo answers in scene coordinates, but the picture is the truck's child, so the truck's
        // place is taken off: a middle of (-1.0, -1.6) becomes (-1.0, 1.85).
        truck.Child(Format("jet_{}", k)).Picture(jet.art, jet.size).At(jet.middle - TRUCK_AT).Order(12).Hidden();
        // Must equal the child's name above, since the reaction shows, pulses and hides the jet by
        // this path.
        const std::string path = Format("jet_{}", k);
        states.Reaction(Format("Tap{}", k),
                        (Show(path) + Pulse(0.3f, 1.03f).On(path) + Shake(0.3f, 0.03f).On("look")).Then(Hide(path)));
    }
    states
        .State("ending", Hop(0.5f, 0.5f)
                             .On("look")
                             .Event(0.2f, "PlayBoing")
                             .Then(Hop(0.5f, 0.4f).On("look"))
                             .Then(Breathe(1.8f, 0.01f).On("look").Loop()))
        .OnTrigger("Ending", "ending");
    truck.Trigger({6.6f, 2.8f}).Touchable();

    const Node water = root.Child("fx_water_touch").Order(40);
    water.Child("look").Picture(Splash(), 1.6f).Hidden();
    water.Child("burst").Splash(WATER, 0.9f).Hidden();
    water.StartState("still", Hold(1))
        .Reaction("Tap", (Show("look") + Show("burst") + Pop(0.25f).On("look"))
                             .Then(FadeOut(0.3f).On("look"))
                             .Then(Hide("look") + Hide("burst")));

    const Node pop = root.Child("fx_pop").At(0, 1.5f).Order(50);
    pop.Child("star").Picture(Art::Star(Inks::GOLD).Outlined(), 4).Idle(Pop(0.5f).Then(Spin(6, 1).Loop()));
    pop.Child("confetti").Confetti(2.5f);
    return root;
}

const Topic TOPICS[] = {
    {"vehicle",
     Theme::Forest,
     "vehicle",
     {{{-5.3f, 0.2f}, 0, {1}}, {{-2.9f, -0.9f}, 0, {0, -1}}, {{2.9f, -0.9f}, 1, {-1, 3}}, {{5.3f, 0.2f}, 1, {2}}},
     true},
    {"habit",
     Theme::Town,
     "habit",
     {{{-5.0f, -0.6f}, 0, {1}}, {{-1.7f, 0.4f}, 0, {0, -1}}, {{1.7f, 0.4f}, 1, {-1, 3}}, {{5.0f, -0.6f}, 1, {2}}},
     false},
};

}

RECIPE("lb_firenew") {
    const Node root = pack.Controller().Touches();
    root.Add<GameFire>();
    // The outermost forest fires stand at x = 5.3 on either side with touch boxes 1.8 wide, so
    // they reach 6.2, inside the half width kept here.
    root.Child("MainCamera").MainCamera(5, Ink(0x8fd3ff)).With<CameraKeepsWidth>([](CameraKeepsWidth& keep) {
        keep.halfHeight = 5;
        keep.halfWidth = 6.6f;
    });
    for (const Topic& topic : TOPICS) {
        const Ref<FireData> data = pack.Asset<FireData>(Format("firenew_{}_default", topic.key));
        data->m_player = Scene(pack, topic);
        data->m_soundData = pack.Sounds(
            {{Names::BGM, Tune::March}},
            {{Names::SFX_SIREN, Sound(Effect::Siren).Lasting(2.5f)},
             {Names::SFX_WATER, Effect::Splash},
             {Names::SFX_EXTINGUISHER, Effect::Spray},
             {Names::SFX_FIRE_REBIRTH, Sound(Effect::Fire).Lasting(1).Then("Oh! The fire is coming back!")},
             {Names::SFX_FIRE_ON, Sound(Effect::Sizzle).Lasting(0.8f)},
             {Names::SFX_TRYAGAIN1, "Try again!"},
             {Names::SFX_TRYAGAIN2, "Keep spraying!"},
             {Names::SFX_MISSION, Effect::Fanfare},
             {Names::SFX_COMEBACK, Sound(Effect::Cheer).Then("The animals are coming home!")},
             {Names::SFX_BOING, Effect::Boing},
             {Names::SFX_ENDING, Sound(Effect::Fanfare).Then("Thank you, firefighter! Everyone is safe.")}});
        data->m_locSoundData = pack.Voices(
            {{Names::LOC_FIRE, topic.animals ? "Oh no! The forest is on fire! Tap the fires to spray water!"
                                             : "Oh no! The house is on fire! Tap the fires to spray water!"},
             {Names::LOC_MISSION_COMPLETE, "Hooray! All the fires are out. Mission complete!"}});
    }
}

}
