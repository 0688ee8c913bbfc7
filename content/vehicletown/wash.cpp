#include "content/kit/art/raster.h"
#include "content/kit/art/vehicle_pictures.h"
#include "content/kit/kit.h"
#include "framework/props/camera_props.h"
#include "games/vehicletown/wash/motorvale_wash_game_manager.h"
#include "games/vehicletown/wash/wash_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace VehicleTown;
using Dev::MotorvaleWashGameData;
using Dev::MotorvaleWashGameManager;

struct Vehicle {
    const char* topic;   ///< Of the host's request, and the last part of the label.
    const char* key;     ///< The vehicle's own name in the wash, and of its voice.
    const char* picture; ///< Among the kit's vehicles.
    const char* said;
};
constexpr Vehicle VEHICLES[] = {
    {"ambulance_wash", "ambulance", "ambulance", "Ambulance"},
    {"bulldozer_wash", "bulldozer", "bulldozer", "Bulldozer"},
    {"car_wash", "car", "car", "Car"},
    {"excavator_wash", "excavator", "excavator", "Excavator"},
    {"fireTruck_wash", "firetruck", "fire_truck", "Fire truck"},
    {"garbageTruck_wash", "garbagetruck", "garbage_truck", "Garbage truck"},
    {"helicopter_wash", "helicopter", "helicopter", "Helicopter"},
    {"mailTruck_wash", "mailtruck", "mail_truck", "Mail truck"},
    {"policeCar_wash", "policecar", "police_car", "Police car"},
    {"schoolBus_wash", "schoolbus", "school_bus", "School bus"},
};

/// The room for the vehicle, which stands with its wheels on the floor.
constexpr Vec2 CAR_ROOM{10.4f, 5};
constexpr float FLOOR = -2.55f;
/// Of a foam bubble, in the world; its box is one of its own units square.
constexpr float BUBBLE_SCALE = 1.5f;
/// Where the soap and the sponge lie at first: they stand at (3, 6) within this.
constexpr Vec2 TOOLS_AT{1.9f, -9.4f};
/// The garage shows 10 units high; a screen narrower than 4:3 sees more above and below.
constexpr float VIEW_HALF_WIDTH = 6.6f, TALLEST_VIEW = 14;

/// The vehicle framed tightly, and how large it is shown.
struct Shown {
    Art side;
    Vec2 frame; ///< In the picture's units.
    float scale;
    float Size() const { return Math::Max(frame.x, frame.y) * scale; }
};

Shown ShownVehicle(const std::string& picture) {
    const Art side = VehiclePictures::Side(picture).Trimmed();
    const Vec2 frame = side.Size();
    return {side, frame, Math::Min(CAR_ROOM.x / frame.x, CAR_ROOM.y / frame.y)};
}

constexpr Ink MUD = 0x7a5230, MUD_DARK = 0x5b3a1e, MUD_WET = 0x94683f;
constexpr Ink SOAP = 0xff9ed2, SPONGE = 0xffd23f;

/// Brown splashes and drips over the whole frame, thickest low down where wheels throw it, and a dull brown film.
Art MudOver(const Art& vehicle, Vec2 frame) {
    Sketch mud(frame.x, frame.y);
    mud.Box(0, 0, frame.x, frame.y, MUD.Faded(0.34f));
    for (int i = 0; i < 80; ++i) {
        const float x = frame.x * (float(i * 53 % 101) / 100 - 0.5f);
        const float low = float(i * 37 % 100) / 100;
        const float y = frame.y * (low * low - 0.5f);
        const float size = 0.35f + float(i * 29 % 9) / 10 * (1.2f - low);
        const Ink ink = i % 3 == 0 ? MUD_DARK : i % 3 == 1 ? MUD : MUD_WET;
        mud.Oval(x, y, size * 1.3f, size, ink.Faded(0.92f));
        if (i % 4 == 0)
            mud.Box(x, y - size * 0.6f, size * 0.28f, size * 0.9f, ink.Faded(0.92f), size * 0.14f);
    }
    return Art(mud).Inside(vehicle);
}

/// Long white glints across the clean paint.
Art GlossOver(const Art& vehicle, Vec2 frame) {
    Sketch gloss(frame.x, frame.y);
    for (int i = 0; i < 4; ++i) {
        const float x = frame.x * (float(i) / 4 - 0.45f), low = -frame.y / 2, high = frame.y / 2;
        gloss.Polygon({{x, low}, {x + 0.5f, low}, {x + 2.1f, high}, {x + 1.6f, high}}, Inks::WHITE.Faded(0.35f));
    }
    return Art(gloss).Inside(vehicle);
}

/// Places in the world, about the vehicle's middle, where a bubble lies on its body: rows across it, closer together on
/// a vehicle of thin parts, such as a digger's arm, so that foam covers each vehicle.
List<Vec2> FoamPlaces(const Shown& shown) {
    constexpr int PER_UNIT = 16;
    constexpr int FEWEST = 8;
    const Vec2 frame = shown.frame;
    const Pixels pixels = Rasterize(shown.side, int(frame.x * PER_UNIT), int(frame.y * PER_UNIT));
    const auto solid = [&](Vec2 at) {
        const int column = int((at.x + frame.x / 2) * PER_UNIT), row = int((frame.y / 2 - at.y) * PER_UNIT);
        if (column < 0 || row < 0 || column >= pixels.width || row >= pixels.height)
            return false;
        return pixels.rgba[std::size_t(row * pixels.width + column) * 4 + 3] > 128;
    };
    List<Vec2> places;
    // World units between bubbles, and how far round each the body must reach.
    for (const Vec2 spacing : {Vec2{1.75f, 1.35f}, Vec2{1.35f, 1.05f}}) {
        places.Clear();
        const float reach = spacing.y * 0.38f / shown.scale;
        const Vec2 step = spacing / shown.scale;
        int row = 0;
        for (float y = frame.y / 2 - step.y * 0.6f; y > -frame.y / 2; y -= step.y, ++row) {
            for (float x = -frame.x / 2 + step.x * (row % 2 ? 0.5f : 0.25f); x < frame.x / 2; x += step.x) {
                int inside = solid({x, y}) ? 1 : -8;
                for (int k = 0; k < 8; ++k)
                    inside += solid(Vec2(x, y) + Vec2(reach, 0).Rotated(45.0f * float(k))) ? 1 : 0;
                if (inside >= 6)
                    places.Add(Vec2(x, y) * shown.scale);
            }
        }
        if (places.Count() >= FEWEST)
            break;
    }
    return places;
}

Art FoamArt() {
    Sketch s(1.6f, 1.2f);
    s.Pen(0xbfe6ff, 0.05f);
    for (const Vec3 blob : {Vec3{-0.42f, -0.1f, 0.7f}, Vec3{0.4f, -0.12f, 0.66f}, Vec3{0, 0.18f, 0.85f}})
        s.Dot(blob.x, blob.y, blob.z, Inks::WHITE);
    return s.Pen(Inks::NONE, 0).Dot(-0.12f, 0.36f, 0.2f, 0xe8f7ff).Done();
}

void FoamBubble(const Node& foam, int index, Vec2 at) {
    const Node bubble = foam.Child(Format("bubble_{}", index)).At(at).Scaled(BUBBLE_SCALE).Layer(2).Order(20);
    bubble.Child("foam").Picture(FoamArt(), 1.5f).Order(20);
    bubble.Child("b1").At(0.55f, 0.45f).Picture(SoapBubble(), 0.5f).Order(21);
    bubble.Child("b2").At(-0.5f, 0.5f).Picture(SoapBubble(), 0.35f).Order(21);
    bubble.Child("pop_fx").Puff(Ink(0xd8f1ff), 0.8f).Hidden();
    bubble.Trigger({1, 1});
    Motion pop = Show("pop_fx");
    for (const char* part : {"foam", "b1", "b2"})
        pop = pop + (ScaleTo(0.3f, 1.6f) + FadeOut(0.3f)).Then(Hide()).On(part);
    bubble.StartState("hidden", Hold(0))
        .State("up", Pop(0.35f))
        .OnTrigger("up", "up")
        .State("pop", pop)
        .OnTrigger("pop", "pop");
    bubble.Idle(Breathe(1.8f, 0.05f), 0.3f * float(index)).With<VehicleTown::Bubble>();
}

/// The vehicle, muddy, with its foam places and the shine it gets when clean.
Node DirtyVehicle(const Node& background, const Vehicle& vehicle) {
    const Shown shown = ShownVehicle(vehicle.picture);
    const Vec2 size = shown.frame * shown.scale;
    const Node car = background.Child(Format("{}_game_wash", vehicle.key)).At(0, FLOOR + size.y / 2).Tag("car");
    car.Child("shadow").At(0, -size.y / 2 + 0.1f).Picture(GroundShadow().Stretched(1, 0.13f), size.x * 1.05f).Order(9);
    car.Child("body").Picture(shown.side, shown.Size()).Order(10);
    car.Child("mud").Picture(MudOver(shown.side, shown.frame), shown.Size()).Order(11).Tag("dirty");

    const Node shine = car.Child("shine").Hidden();
    shine.Child("gloss").Picture(GlossOver(shown.side, shown.frame), shown.Size()).Order(12);
    const List<Vec2> places = FoamPlaces(shown);
    for (int i = 0; i < places.Count(); i += 2)
        shine.Child("glint")
            .At(places[i] + Vec2(0.3f, 0.4f))
            .Picture(Art::Shape("sparkle", Inks::WHITE), 0.9f)
            .Order(13)
            .Idle(Twinkle(1.2f), 0.3f * float(i));
    shine.Child("sparkles").Sparkles(2.2f);

    const Node foam = car.Child("Foam");
    int index = 0;
    for (const Vec2 place : places)
        FoamBubble(foam, index++, place);

    car.StartState("dirty", Hold(0))
        .State("GameEnd", Show("shine") + Hop(0.7f, 0.5f).Repeat(2))
        .OnTrigger("GameEnd", "GameEnd");
    return car;
}

Art SoapArt() {
    return Sketch(2, 1.3f)
        .Pen(Ink(SOAP).Darker(0.25f), 0.07f)
        .Box(0, 0, 1.8f, 1.05f, SOAP, 0.42f)
        .Pen(Inks::NONE, 0)
        .Box(0, 0.12f, 1.3f, 0.55f, Ink(SOAP).Lighter(0.3f), 0.25f)
        .Dot(-0.45f, 0.62f, 0.42f, Inks::WHITE)
        .Dot(-0.1f, 0.72f, 0.3f, Inks::WHITE)
        .Dot(0.25f, 0.6f, 0.36f, Inks::WHITE)
        .Done();
}

Art SpongeArt() {
    Sketch s(2, 1.4f);
    s.Pen(Ink(SPONGE).Darker(0.3f), 0.07f).Box(0, -0.05f, 1.9f, 1.2f, SPONGE, 0.25f);
    s.Pen(Inks::NONE, 0).Box(0, -0.42f, 1.8f, 0.34f, 0x6fcf5b, 0.12f);
    for (const Vec2 hole : {Vec2{-0.55f, 0.25f}, Vec2{0.1f, 0.35f}, Vec2{0.6f, 0.15f}, Vec2{-0.2f, 0.02f}})
        s.Dot(hole.x, hole.y, 0.18f, Ink(SPONGE).Darker(0.18f));
    return s;
}

void Tools(const Node& root) {
    const Node tools = root.Child("Tools").At(TOOLS_AT);
    const Node soap = tools.Child("Soap").Tag("soap").Layer(2);
    soap.Child("bar").Picture(SoapArt(), 1.9f).Order(40);
    soap.Trigger({1.5f, 1});
    const Ref<ParticleEmitter> soapSuds = soap.Child("suds").At(0, 0.3f).Bubbles({1.2f, 0.3f}, 1.3f);
    soapSuds->worldSpace = true;
    soapSuds->rate = 7;
    soap.With<Soap>();

    const Node sponge = tools.Child("Sponge").Tag("sponge").Layer(2);
    sponge.Child("block").Picture(SpongeArt(), 2.1f).Order(40);
    sponge.Trigger({1.7f, 1.1f});
    const Node suds = sponge.Child("suds").At(0, 0.2f).Bubbles({1.4f, 0.4f}, 1.4f);
    suds.Get<ParticleEmitter>()->worldSpace = true;
    suds.Get<ParticleEmitter>()->rate = 8;
    sponge.With<Sponge>();
}

/// The garage, with more of its wall above and of its floor below for a screen that shows more than 10 units high.
Art TallGarage() {
    const Art garage = BackdropArt(Theme::Garage);
    const Vec2 size = garage.Size();
    const Pixels edges = Rasterize(garage, 48, 20);
    const auto ink = [&](int row) {
        const std::uint8_t* pixel = &edges.rgba[std::size_t(row * edges.width + 1) * 4];
        return Ink(std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2]);
    };
    const float band = (TALLEST_VIEW - size.y) / 2 + 0.2f;
    return Art::Blank(size.x, TALLEST_VIEW)
        .With(Art::Box(size.x, band, ink(0), 0, Finish::Flat), {0, (TALLEST_VIEW - band) / 2})
        .With(Art::Box(size.x, band, ink(edges.height - 1), 0, Finish::Flat), {0, (band - TALLEST_VIEW) / 2})
        .With(garage);
}

/// A washing bay: the garage with a bucket and two signs of bubbles and water, clear of the vehicle.
void Bay(const Node& background) {
    background.Child("Backdrop").Picture(TallGarage()).Order(-1000, "Background").With<BackdropBeyondSides>();
    background.Child("bucket").At(-7.8f, -3.4f).Picture("bucket", 1.8f).Order(2);
    const auto sign = [&](const char* name, const Art& picture, float x) {
        background.Child(name)
            .At(x, 3.1f)
            .Picture(Art::Box(2.4f, 1.9f, 0x3fb7f5, 0.4f).With(picture, {0, 0.05f}, 1.2f).Outlined(), 1.3f)
            .Order(2)
            .Idle(Sway(3, 4), x > 0 ? 1.5f : 0);
    };
    // Beside the door and within what a 4:3 or a square screen shows.
    sign("bubble_sign", Art("bubbles"), -5.9f);
    sign("water_sign", Art("droplet"), 5.9f);
}

/// A hand that shows the soap going to the vehicle and rubbing it, a few times at the start.
void Hint(const Node& scene) {
    const Vec2 soap = TOOLS_AT + Vec2(3, 6), car{0, -0.6f};
    const Vec2 to = car - soap;
    Motion rub = Slide(0.9f, {0, 0}, to);
    for (int i = 0; i < 4; ++i)
        rub = rub.Then(Slide(0.35f, to + Vec2(i % 2 ? 1.2f : -1.2f, 0), to + Vec2(i % 2 ? -1.2f : 1.2f, 0)));
    const Node hand = scene.Child("hint").At(soap + Vec2(0.4f, 0.2f)).Picture(PointingHand(), 1.8f).Order(60);
    hand.StartState("show", Hold(1.5f).Then(rub).Then(rub).Then(FadeOut(0.4f)).Then(Hide()));
}

void Wash(Pack& pack, const Vehicle& vehicle) {
    const Node root = pack.Controller().With<QBBaseFramework>();
    root.Child("Main Camera").MainCamera().With<CameraKeepsWidth>([](CameraKeepsWidth& keep) {
        keep.halfWidth = VIEW_HALF_WIDTH;
    });

    const auto game = root.Add<MotorvaleWashGameManager>();
    const auto wash = root.Add<WashGameManager>();
    const Node scene = root.Child("WashScene");
    game->assetRefernce = scene;

    const Node background = scene.Child("Background");
    DirtyVehicle(background, vehicle);
    Bay(background);

    const Node area = scene.Child("TouchArea").Trigger({40, 20}).TouchOnly();
    const auto rubbing = area.Add<WashTouchArea>();
    rubbing->tapSound = pack.Clip("scrub", Sound(Effect::Scrub).Lasting(0.8f).Louder(-6));
    rubbing->touchBenTime = 0.8f;
    Tools(scene);
    Hint(scene);

    const Node splash = scene.Child("fx_wash").Order(50);
    splash.Child("water").Splash(Inks::SKY, 1.3f).Hidden();
    splash.Child("steam").Puff(Inks::WHITE, 0.8f).Hidden();
    splash.StartState("still", Hold(0)).State("tap", Show("water") + Show("steam")).OnTrigger("tap", "tap");
    wash->fx_washParticle = splash;

    const Node ending = scene.Child("EndingParticle").Hidden();
    ending.Child("confetti").At(0, 4).ConfettiRain({16, 1});
    ending.Child("stars").Sparkles(3);
    wash->endingParticle = ending;
    const Node letters = scene.Child("EndingParticle_MailTruck").Hidden();
    letters.Child("letters").At(0, 5).Falling({"envelope", "love-letter"}, {16, 1}, 1.4f);
    letters.Child("stars").Sparkles(3);
    wash->endingParticle_mailTruck = letters;

    const Node ui = root.Child("Canvas").OverlayCanvas(5);
    const Node sign = ui.Child("NameSign").Anchor(Align::TOP).At(0, -110).Panel(760, 180, Inks::WHITE).Untouchable();
    // On one line, smaller for a long name, such as the fire truck's in Portuguese, so that it stays on the sign.
    wash->carText = sign.Child("carText").Stretch({40, 20}).Label("?", 120, Inks::NAVY);
    wash->carText->wrap = false;
    wash->carText->minFontSize = 48;

    root.Child("opening").Plays("Oh no, it's so muddy! Rub the soap all over it.");
    wash->bgmClip = pack.Clip("bgm", Sound(Tune::Stroll).Louder(-3));
    wash->bubbleClip = pack.Clip("bubble", Effect::Bubble);
    wash->changeClip = pack.Clip(
        "change",
        Sound(Effect::Magic).With(Sound(Effect::Splash), 0.2f).Then("Now wipe the bubbles away with the sponge!"));
    wash->eraseClip = pack.Clip("erase", Effect::Pop);
    wash->cleanClip = pack.Clip("clean", Sound(Effect::Sparkle).Then(Sound(Effect::Cheer)));

    pack.Asset<MotorvaleWashGameData>(Format("motorvale_{}", vehicle.topic))->m_locSoundData =
        pack.Voices({{vehicle.key, Format("{}! All clean and shiny!", vehicle.said)}});
}

}

RECIPE("lb_motorvale_ambulance_wash") {
    Wash(pack, VEHICLES[0]);
}
RECIPE("lb_motorvale_bulldozer_wash") {
    Wash(pack, VEHICLES[1]);
}
RECIPE("lb_motorvale_car_wash") {
    Wash(pack, VEHICLES[2]);
}
RECIPE("lb_motorvale_excavator_wash") {
    Wash(pack, VEHICLES[3]);
}
RECIPE("lb_motorvale_fireTruck_wash") {
    Wash(pack, VEHICLES[4]);
}
RECIPE("lb_motorvale_garbageTruck_wash") {
    Wash(pack, VEHICLES[5]);
}
RECIPE("lb_motorvale_helicopter_wash") {
    Wash(pack, VEHICLES[6]);
}
RECIPE("lb_motorvale_mailTruck_wash") {
    Wash(pack, VEHICLES[7]);
}
RECIPE("lb_motorvale_policeCar_wash") {
    Wash(pack, VEHICLES[8]);
}
RECIPE("lb_motorvale_schoolBus_wash") {
    Wash(pack, VEHICLES[9]);
}

// What a tap on the clean vehicle blows out.
RECIPE(Pack::BUILT_IN) {
    const Node effect = pack.Keyed("_common/prefabs/fx_02");
    effect.Child("bubbles").Burst(
        {Art::Circle(Inks::SKY.Faded(0.3f), Finish::Flat).With(Art::Ring(Inks::WHITE, 0.08f))}, 0.8f, 10);
    effect.Child("puff").Puff(Ink(0xd8f1ff), 0.6f);
}

}
