/*
 * Builds a night game in which the player drags a police light onto thieves, together with its
 * data asset. The recipe makes the manager first, then the car, then five thieves that register
 * themselves in the car's list, and after them the spotlight, the star effect and the stamp board.
 * A beam stretches between the lamp on the car and the light, wherever the two are. The car ends
 * up holding references to the manager, the thieves, the spotlight and the star effect, so it must
 * exist before those are wired in.
 */
#include "content/kit/art/vehicle_pictures.h"
#include "content/kit/kit.h"
#include "framework/effects/stretch_between.h"
#include "games/vehicletown/driving/police_catch.h"

namespace Quorbel::Kit {
namespace {

using namespace VehicleTown;

constexpr float THIEF_HEIGHT = 3;
/// Where each thief stands, feet on the pavement; the game shows them in a random order.
/// All within x = ±4.5, which a square screen shows.
constexpr Vec2 THIEF_AT[] = {{-3.9f, -1.1f}, {-2.2f, -0.9f}, {-0.5f, -1.1f}, {1.2f, -0.9f}, {-3, -1}};
// Runs parallel to THIEF_AT and NUMBER_SAID: index 0 is the fox at x = -3.9, counted as "One!".
// The loops run to five, so each of the three arrays needs five entries.
constexpr Who THIEF_WHO[] = {Who::Fox, Who::Cat, Who::Mouse, Who::Dog, Who::Monkey};
constexpr const char* NUMBER_SAID[] = {"One!", "Two!", "Three!", "Four!", "Five!"};
constexpr Vec2 CAR_AT{3.2f, -3.4f};
constexpr float CAR_LENGTH = 3.4f;
/// The spotlight's rest, before the car's front, away from every thief.
constexpr Vec2 LIGHT_AT{-0.4f, -3.7f};
// The light's own circle trigger has a radius of 1.4, while its collideArea child is a square of
// side 1.3 around the same middle. Contact with the edge of the light is therefore not yet contact
// with the inner square.
constexpr float LIGHT_SIZE = 2.8f, CATCH_SIZE = 1.3f;
// Serves both as the drawn length of the cone and as the length given to StretchBetween. If the
// two differed, the stretched beam would fall short of the light or overshoot it.
constexpr float BEAM = 4;
/// The lamp on the car's roof, from the car's middle.
constexpr Vec2 LAMP_AT{0, 0.78f};
constexpr Ink LIGHT = 0xfff3a8, STRIPES = 0x3b3a4a;

/// A robber's knitted hat, with a bobble.
Art RobberHat() {
    Sketch hat(2.4f, 1.8f);
    hat.Pen(0x1d1d26, 0.08f);
    hat.Path("M-1 -0.45Q-1 0.75 0 0.75Q1 0.75 1 -0.45z", 0x2f2f3b);
    // The brim covers y from -0.675 to -0.225, which hides the flat lower edge of the dome at
    // -0.45, so it has to be drawn after the dome.
    hat.Box(0, -0.45f, 2.2f, 0.45f, 0x55556a, 0.2f);
    return hat.Dot(0, 0.78f, 0.45f, 0x55556a);
}

/// A robber of the cast: a mask, a dark jumper, a black hat and a bag of loot.
Figure Robber(Who who) {
    return Figure(who).Wearing(STRIPES).Hat(RobberHat()).Holding(Art("money-bag")).Masked();
}

/// The cone of light from the lamp on the car's roof, BEAM long to the right of its tip.
Art Cone() {
    // The shape is a triangle from its tip at x = -2 to x = 2, where it opens to 1.176 above and
    // below. That makes it about 2.35 tall, narrower than the pool of light drawn over its end.
    Sketch cone(BEAM, LIGHT_SIZE);
    return cone.Path(
        Format("M{} 0.12L{} {}L{} {}z", -BEAM / 2, BEAM / 2, LIGHT_SIZE * 0.42f, BEAM / 2, -LIGHT_SIZE * 0.42f),
        LIGHT.Faded(0.3f));
}

// Takes an index from 0 to 4, while the names count from one: index 0 makes "thief_1" with a
// number badge called "01". Shock marks and badge start hidden and lie in front of the body, the
// badge foremost.
void Thief(const Node& root, const Ref<PoliceCar>& car, int index) {
    const Node thief = root.Child(Format("thief_{}", index + 1)).At(THIEF_AT[index]).Order(10);
    thief.Child("body")
        .Character(Robber(THIEF_WHO[index]), THIEF_HEIGHT)
        .Reacts({{"idle", Act::Idle}, {"Shock", Acting(Act::Surprise, 1.6f)}});
    const Node shocked = thief.Child("shock").Order(12).Hidden();
    shocked.Child("burst").Picture(Art("collision"), 2.2f).At(1.1f, 1.2f).Idle(Pulse(0.4f, 1.15f));
    shocked.Child("stars").Picture(Art("dizzy"), 1.1f).At(-0.6f, 1.7f).Idle(Spin(1.2f));
    thief.Child(Format("0{}", index + 1))
        .At(0, 2.4f)
        .Picture(Art::Circle(Inks::YELLOW).With(Art::Text(std::to_string(index + 1), Inks::NAVY), {}, 0.8f), 1.3f)
        .Order(13)
        .Hidden();
    thief.Trigger({1.9f, THIEF_HEIGHT});
    // Relies on the body child made above, whose reactions play through the animator fetched here.
    thief.Add<Theif>()->anim = thief.Find("body").Get<Animator>();
    car->thiefs.Add(thief);
}

/// A stamp for each thief along the top: an empty ring until a catch brings the stamp down.
void StampBoard(const Node& root) {
    const Node board = root.Child("StampBoard").At(0, 3.9f).Order(30);
    board.Child("panel").Picture(Art::Box(9.2f, 1.9f, Inks::NAVY.Faded(0.6f), 0.9f, Finish::Matte), 9.2f);
    const auto manager = board.Add<ThiefStampManager>();
    const Art stamp = Art::Circle(Inks::RED, Finish::Matte).With(Art::Star(Inks::GOLD), {}, 0.7f);
    for (int i = 0; i < 5; ++i) {
        // Gives x = -3.4, -1.7, 0, 1.7 and 3.4, a row centred on the panel. The outer rings reach
        // 4.1, inside the panel's half width of 4.6.
        const Node slot = board.Child(Format("stamp_{}", i + 1)).At(-3.4f + 1.7f * i, 0);
        slot.Child("empty").Picture(Art::Ring(Inks::WHITE.Faded(0.7f), 0.08f), 1.4f);
        slot.Child("stamp").Picture(stamp, 1.4f).Order(1).Hidden();
        // The stamp lands from 0.35 of its size with an overshoot, and the squash waits 0.3
        // seconds for that landing. The Idle trigger hides the stamp again, so a slot can be used
        // more than once.
        slot.StartState("Idle", Hide("stamp"))
            .State("In", Show("stamp") + ScaleTo(0.35f, 1).On("stamp").Eased(Ease::OutBack) + Squash(0.3f).Delay(0.3f))
            .OnTrigger("In", "In")
            .OnTrigger("Idle", "Idle");
        manager->stampsAnimator.Add(slot.Get<Animator>());
    }
}

}

RECIPE("lb_motorvale_policeCar_catch") {
    const Node root = pack.Controller();
    root.Backdrop(Theme::Night);
    root.Child("QBBaseFramework").Add<QBBaseFramework>();
    root.Child("opening").Plays("The thieves are hiding! Drag the police light onto the thief.");
    // Added before the car, which fetches it from the root further down.
    root.Add<PoliceCatchThiefMgr>();

    const Node carNode = root.Child("PoliceCar").At(CAR_AT).Order(20);
    carNode.Child("picture").Picture(VehiclePictures::Side("police_car").Trimmed(), CAR_LENGTH);
    carNode.Trigger();
    carNode.StartState("idle", Hold(1)).Reaction("tap", Hop(0.4f, 0.4f) + Squash(0.4f, 0.1f));
    const auto car = carNode.Add<PoliceCar>();
    car->policeCatchThiefMgr = root.Get<PoliceCatchThiefMgr>();
    car->bgmClip = pack.Clip(PoliceCarSoundNames::BGM, Sound(Tune::Sneak));
    car->shockClip = pack.Clip(PoliceCarSoundNames::SFX_Robber_Ak,
                               Sound(Effect::Boing).Then(Say("Oh no! You found me!", Voice::Child)));
    car->dinglingClip = pack.Clip(PoliceCarSoundNames::SFX_Dingling_High, Effect::Chime);

    for (int i = 0; i < 5; ++i)
        Thief(root, car, i);

    // Drawing order runs light 40, beam 35, car 20, thieves 10, so the light and its beam pass in
    // front of the car and the thieves.
    const Node light = root.Child("SpotLight").At(LIGHT_AT).Order(40);
    light.Child("collideArea").Trigger({CATCH_SIZE, CATCH_SIZE}).Layer(2);
    light.Child("pool").Picture(Art::Glow(LIGHT), LIGHT_SIZE * 1.1f).Blend(BlendMode::Additive);
    light.Child("rim").Picture(Art::Ring(LIGHT.Faded(0.5f), 0.05f), LIGHT_SIZE * 0.9f).Idle(Pulse(1.2f, 1.06f));
    light.CircleTrigger(LIGHT_SIZE / 2);
    const Node beam = root.Child("beam").Order(35);
    // The picture is centred on its node, so moving it right by half its length puts the tip at
    // the beam's origin, the point from which the beam is stretched.
    beam.Child("cone").Picture(Cone(), BEAM).At(BEAM / 2, 0).Blend(BlendMode::Additive);
    const auto stretch = beam.Add<StretchBetween>();
    // The lamp is a child of the car and moves with it, so the beam's tip stays on the roof.
    stretch->from = carNode.Child("lamp").At(LAMP_AT);
    stretch->to = light;
    stretch->length = BEAM;
    const auto spot = light.Add<PoliceGameSpotLight>();
    spot->whistleClip = pack.Clip(PoliceCarSoundNames::SFX_Whistle_Police, Effect::Whistle);
    const Node path = root.Child("path");
    for (const Vec2 point : {Vec2{-1, 2}, Vec2{-4.2f, 0.5f}, Vec2{-2, -2}, Vec2{2, 0.5f}})
        spot->movePos.Add(path.Child("point").At(point));
    car->SpotLight = spot;

    // Behind the thief, so that its shocked face shows.
    const Node fx = root.Child("fxStar").Order(5);
    fx.Child("burst").Picture(Art("glowing-star"), 4.2f).Hidden();
    fx.Child("sparkles").Sparkles(1.6f).Hidden();
    // The burst pops in, holds, and fades between 0.7 and 1.1 seconds after the trigger.
    fx.StartState("idle", Hold(1))
        .Reaction("tap",
                  Show("burst") + Show("sparkles") + Pop(0.3f).On("burst") + FadeOut(0.4f).Delay(0.7f).On("burst"));
    car->fxStar = fx.Get<Animator>();
    StampBoard(root);

    const auto data = pack.Asset<CarData>("motorvale_policeCar_catch");
    data->m_soundData = pack.Sounds({{PoliceCarSoundNames::BGM, Tune::Sneak}},
                                    {{PoliceCarSoundNames::SFX_Whistle_Police, Effect::Whistle}});
    // Voices are keyed by the digit, "1" to "5", one higher than the array index.
    SoundList numbers;
    for (int i = 0; i < 5; ++i)
        numbers.push_back({std::to_string(i + 1), Say(NUMBER_SAID[i], Voice::Narrator)});
    data->m_locSoundData = pack.Voices(numbers);
}

}
