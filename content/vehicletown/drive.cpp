#include "content/kit/kit.h"
#include "content/vehicletown/shared_drive.h"
#include "games/vehicletown/driving/camera_drive.h"

namespace Quorbel::Kit {
namespace {

using namespace VehicleTown;
using Drive::Look;
using Names = DriveSoundName;

constexpr Ink SKY = 0x9ad9ff, HORIZON = 0xfff1d6, FIELDS = 0xa8dc7f;
/// Of each row of eight roadside objects, these are characters; the rest are trees.
constexpr int RIGHT_CHARACTERS[] = {0, 4}, LEFT_CHARACTERS[] = {2, 6};
constexpr int ROW = 8;
constexpr Vec2 ARROW_NEAR_START{120, 150};

/// The camera car's vehicles, by the host's resource key, with the look of the vehicle each one is.
std::vector<Look> KeyedVehicles() {
    std::vector<Look> vehicles;
    for (const auto& [key, topic] : {std::pair("police", "policecar"), {"ambulance", "ambulance"}}) {
        for (const Look& look : Drive::Looks()) {
            if (look.topic != topic)
                continue;
            Look keyed = look;
            keyed.topic = key;
            vehicles.push_back(keyed);
        }
    }
    return vehicles;
}

/// The vehicle of each resource key: its camera, which is the car, and its dashboard, with the stamp board taken
/// out onto a canvas of its own.
Node Vehicle(Pack& pack, const Node& vehicles, const Look& look, const Node& board) {
    const Node vehicle = vehicles.Child(look.topic).Hidden();
    const Node camera =
        vehicle.Child("Main Camera")
            .PerspectiveCamera({0, Drive::EYE, 0}, {0, Drive::EYE - 2.2f, 14}, 62, SKY, HORIZON, FIELDS);
    camera.Get<Camera>()->farClip = 240;
    camera.Get<Camera>()->cullingMask = ~Layers::Mask(GameDrive::ENDING_LAYER);
    const auto box = camera.Add<BoxCollider3D>();
    box->center = NewCarMove::BOX_CENTER;
    box->size = NewCarMove::BOX_SIZE;
    camera.Add<DriveCamController>();

    const Drive::Dashboard dash = Drive::MakeDashboard(pack, vehicle, look, nullptr);
    dash.canvas.Named("PlayerUI");
    // The drive hangs the guide arrow far up and to the right of the start button: it is set back by as much, so
    // that it points at the button from just above it.
    const Node arrow =
        dash.start.Child("img_arrow").At(ARROW_NEAR_START - Vec2{GameDrive::ARROW_AT.x, GameDrive::ARROW_AT.y});
    dash.arrow.Named("arrow_picture")->SetParent(arrow, Keep::LocalPose);
    const auto wheel = dash.wheel.Add<Handle>();
    const auto wheelEvents = dash.wheel.Add<PointerEvents>();
    wheelEvents->onDown.Bind(wheel, "HandleDown");
    wheelEvents->onUp.Bind(wheel, "HandleUp");
    wheelEvents->onDrag.Bind(wheel, "TouchMovedEvent");
    const auto pedal = dash.pedal.Add<DriveUISpeed>();
    dash.pedal.Add<PointerEvents>()->onClick.Bind(pedal, "TouchEndedEvent");

    // The board is the data's own; each vehicle's board holds its own slots.
    const Node stamps = board.Child(look.topic).Stretch().Hidden();
    dash.stamps->SetParent(stamps, Keep::LocalPose);
    const auto slots = stamps.Add<StampAniCon>();
    stamps.Tag("anis");
    for (const Node& slot : dash.slots) {
        slots->anis.Add(slot.Get<Animator>());
        slots->stamps.Add(slot.Find("stamp").Add<StampSpriteConverter>());
    }
    return vehicle;
}

Node Zone(Pack& pack) {
    const Node zone = pack.Template("DriveTrigger");
    zone.Add<DriveObjTrigger>();
    const auto box = zone.Add<BoxCollider3D>();
    box->isTrigger = true;
    box->center = {0, 2, 0};
    // From 5.5 to 14.5 across the road: the vehicle's box, 10 wide, meets it once steered a little towards its side.
    box->size = {9, 8, 4};
    return zone;
}

Node Character(Pack& pack, const std::vector<Look>& looks, int which, const Node& zone) {
    const Node character = pack.Template(Format("character_{}", which));
    const auto roadside = character.Add<DriveObjCharacter>();
    roadside->DriveTrigger = zone;
    const List<Ref<Sprite>> stamps = Drive::MakeCharacterVariants(pack, character, looks, which);
    for (int variant = 0; variant < stamps.Count(); ++variant) {
        character[variant].Add<CharacterTriggerInfo>()->spriteImg = stamps[variant];
        // The little star over the bubble, which pops with a burst when the friend is reached and is back with the
        // friend for its next pass.
        const Node star = character[variant].Child("sparkle");
        Drive::MakeStar(pack, star, 0.5f, true);
        star->SetLocalPosition({0, character[variant].Find("bubble")->LocalPosition().y + 2.2f, 0});
        star.Add<DriveObjStar>();
        if (variant == 0)
            roadside->star = star;
        // The bubble floats up and down over the friend.
        character[variant].Find("bubble").Add<DriveObjAnim>()->length = 0.35f;
    }
    return character;
}

Node Tree(Pack& pack, int which) {
    const Node tree = pack.Template(Format("roadside_tree_{}", which));
    tree.Add<DriveObj>();
    Drive::MakeRoadsideTree(pack, tree, which);
    return tree;
}

Node Road(Pack& pack, const Look& look) {
    const Node star = pack.Template("road_star").Tag("star");
    Drive::MakeStar(pack, star, 1);
    star.Add<DriveObjStar>();
    const auto starBox = star.Add<BoxCollider3D>();
    starBox->isTrigger = true;
    starBox->size = {1.6f, 1.6f, 1.6f};

    const Node road = pack.Template("road");
    road.Add<DriveObj>()->type = NewDriveObj::ROAD;
    const auto tile = road.Add<DriveRoad>();
    tile->colorCode = look.verge;
    tile->loadStar = star;
    Drive::MakeRoadTile(pack, road, look);
    return road;
}

/// Each vehicle's destination, the one of the run's resource key kept.
Node Destination(Pack& pack, const std::vector<Look>& vehicles) {
    const Node destination = pack.Template("destination");
    destination.Add<TopicChoice>();
    for (const Look& look : vehicles) {
        const Node place = destination.Child(look.topic).Hidden();
        Drive::MakeDestination(pack, place, look, GameDrive::DESTINATION_AT.y / GameDrive::DESTINATION_SCALE.y);
        const Node end = place.Child("end_trigger");
        end.Add<NewEndTrigger>();
        const auto endBox = end.Add<BoxCollider3D>();
        endBox->isTrigger = true;
        endBox->center = {0, -5, 0};
        endBox->size = {24, 7, 3};
    }
    return destination;
}

void AddData(Pack& pack, const std::vector<Look>& vehicles) {
    const auto data = pack.Asset<DriveData>("drive_vehicle_1");
    data->m_soundData = pack.Sounds({{Names::BGM, Sound(Tune::Race).Louder(-3)}},
                                    {{Names::SFX_START, Sound(Effect::Engine).Lasting(1.4f)},
                                     {Names::SFX_ACCELERATE, Sound(Effect::Zoom).Pitched(-3)},
                                     {Names::SFX_STAR, Effect::Coin},
                                     {Names::SFX_SIGNAL, Sound(Effect::Tick).Then(Effect::Tick)},
                                     {Names::SFX_PHONE, Sound(Effect::Beep).Then(Say("Over!", Voice::Deep))},
                                     {Names::SFX_SPEEDOMETER, Effect::Click},
                                     {Names::SFX_MISSION, Effect::Chime},
                                     {Names::SFX_MISSIONCOMPLETE, Sound(Effect::Zoom).Louder(-4)},
                                     {Names::SFX_TRUMPET, Effect::Fanfare},
                                     {Names::SFX_ARRIVE_POLICE, Effect::Whistle}});
    data->m_locSoundData = pack.Voices({{"goodmorning", Say("Good morning!", Voice::Child)},
                                        {"hi", Say("Hi there!", Voice::Child)},
                                        {"imhere", Say("I'm here! Over here!", Voice::Child)},
                                        {"meme", Say("Me, me! Look at me!", Voice::Child)},
                                        {"thankyou", Say("Thank you for coming!", Voice::Child)},
                                        {Names::SFX_ARRIVE, Say("Hooray, you're here!", Voice::Child)},
                                        {Names::LOC_GOTCHA, Say("Got you! Have a good day!", Voice::Deep)},
                                        {Names::LOC_DONTMOVE, Say("Don't move! I'm coming to help!", Voice::Deep)}});

    // The vehicle: the one of the run's resource key, named after it, so that the police car is known as such.
    const Node player = pack.Template("vehicle");
    player.Add<TopicChoice>()->takesName = true;
    const Node board = pack.Template("stamp_board").OverlayCanvas(11);
    board.Add<TopicChoice>();
    for (const Look& look : vehicles)
        Vehicle(pack, player, look, board);
    data->m_player = player;
    data->m_stamp_ui = board;

    data->m_road = Road(pack, vehicles.front());
    data->m_destination = Destination(pack, vehicles);

    const Node zone = Zone(pack);
    List<Node> characters;
    for (int which = 0; which < 4; ++which)
        characters.Add(Character(pack, vehicles, which, zone));
    int tree = 0;
    for (int place = 0; place < ROW; ++place) {
        const bool right = std::ranges::find(RIGHT_CHARACTERS, place) != std::end(RIGHT_CHARACTERS);
        const bool left = std::ranges::find(LEFT_CHARACTERS, place) != std::end(LEFT_CHARACTERS);
        data->m_rightObj.Add(right ? characters[place / 4] : Tree(pack, tree++));
        data->m_leftObj.Add(left ? characters[2 + place / 4] : Tree(pack, tree++));
    }

    const Node tutorial = pack.Template("TutorialRoot");
    Drive::MakeTutorialHands(pack, tutorial);
    data->m_tutorialObj = tutorial;
    const Node burst = pack.Template("drive_fx");
    Drive::MakeBurst(pack, burst);
    data->m_fx_particle = burst;
    // The town's drive of the police car and the ambulance: its friends greet the vehicle.
    data->m_motorValeIndex = 1;
}

}

RECIPE("lb_drive") {
    const std::vector<Look> vehicles = KeyedVehicles();
    const Node root = pack.Controller();
    root.Add<GameDrive>();
    // Child 0: the camera that shows the dashboard and the ending over the road once the drive is over.
    root.Child("EndingCamera").TopCamera(Layers::Mask(GameDrive::ENDING_LAYER), 5, 5);
    root.Child("ObjContainer");
    // The vehicle, the drive's camera, comes with the data: the scene's own camera gives way to it all the same.
    root.Child("vehicle_seat").Hidden().Tag(Camera::MAIN_TAG).Add<Camera>();
    root.Child("sun").KeyLight();
    AddData(pack, vehicles);
}

}
