#include "content/kit/kit.h"
#include "content/vehicletown/shared_drive.h"
#include "games/vehicletown/driving/camera_drive.h"

namespace Quorbel::Kit {
namespace {

using namespace VehicleTown;
using Drive::Look;
using Names = DriveSoundName;

constexpr Ink SKY = 0x9ad9ff, HORIZON = 0xfff1d6, FIELDS = 0xa8dc7f;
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
    Drive::AddControls<Handle, DriveUISpeed>(dash);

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

Node Character(Pack& pack, const std::vector<Look>& looks, int which, const Node& zone) {
    // The star over each friend's bubble is back with the friend for its next pass.
    return Drive::MakeCharacter<DriveObjCharacter, DriveObjStar>(
        pack, looks, which, zone, true, [](const Node& variant) {
            // The bubble floats up and down over the friend.
            variant.Find("bubble").Add<DriveObjAnim>()->length = 0.35f;
        });
}

Node Road(Pack& pack, const Look& look) {
    const Node star = Drive::MakeRoadStar<DriveObjStar>(pack);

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
        Drive::MakeEndTrigger<NewEndTrigger>(place);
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

    const Node zone = Drive::MakeZone<DriveObjTrigger>(pack);
    List<Node> characters;
    for (int which = 0; which < 4; ++which)
        characters.Add(Character(pack, vehicles, which, zone));
    const Drive::Rows rows =
        Drive::LayRows(characters, [&](int which) { return Drive::MakeTree<DriveObj>(pack, which); });
    for (const Node& object : rows.right)
        data->m_rightObj.Add(object);
    for (const Node& object : rows.left)
        data->m_leftObj.Add(object);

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
