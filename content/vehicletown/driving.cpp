/*
 * Builds driving scenes, one per vehicle topic, and the data assets of sounds and effects that go
 * with them. AddController turns topic names into looks, lays one road with its roadside rows,
 * then hands that road to AddDrive, which gives each look a hidden child with its own camera,
 * dashboard, tutorial and destination. AddData fills a separate asset per topic, tied to the scene
 * by the topic name. The fire truck's scene goes into the built-in pack and its data into another
 * package, while the nine other topics keep both together.
 */
#include "content/kit/kit.h"
#include "content/vehicletown/shared_drive.h"
#include "games/vehicletown/driving/driving_game.h"
#include "games/vehicletown/driving/driving_vehicle.h"

namespace Quorbel::Kit {
namespace {

using namespace VehicleTown;
using Drive::Look;

constexpr Ink SKY = 0x8fd6ff, HORIZON = 0xfff4dc, FIELDS = 0xa8dc7f;

// Searches the looks in order and returns the first whose topic matches exactly. An unknown topic
// throws, so a misspelt name stops the recipe instead of yielding a drive without a look.
const Look& LookOf(const std::string& topic) {
    for (const Look& look : Drive::Looks()) {
        if (look.topic == topic)
            return look;
    }
    throw Error("no drive for " + topic);
}

/// The road and its roadside objects, which every vehicle of a package shares.
struct Road {
    Node road;
    Drive::Rows rows;
};

/// One vehicle's drive: its camera and vehicle, its dashboard, its road and its destination.
void AddDrive(Pack& pack, const Node& scene, const Look& look, const Road& shared) {
    // The second point lies 2.2 lower and 14 further along z than the first, so the line between
    // them dips about 9 degrees towards the road.
    const Node camera =
        scene.Child("Main Camera")
            .PerspectiveCamera({0, Drive::EYE, 0}, {0, Drive::EYE - 2.2f, 14}, 62, SKY, HORIZON, FIELDS);
    camera.Get<Camera>()->farClip = 240;
    const auto box = camera.Add<BoxCollider3D>();
    box->center = NewCarMove::BOX_CENTER;
    box->size = NewCarMove::BOX_SIZE;
    camera.Add<NewCarMove>();
    scene.Child("sun").KeyLight();

    const Node control = scene.Child("GameController").Tag("gamecontroller");
    const auto controller = control.Add<DriveGameController>();
    // The manager has to exist before the dashboard below, which is built with it.
    const auto manager = control.Add<NewDriveGameManager>();
    controller->newDriveGameManager = manager;

    const Drive::Dashboard dash = Drive::MakeDashboard(pack, scene, look, manager);
    Drive::AddControls<NewHandle, NewDriveSpeed>(dash);
    manager->arrow = dash.arrow;
    manager->driveUI = dash.canvas.Get<Canvas>();
    // Both lists grow in the same pass, so one index means the same slot in stampsAnimator and in
    // stampSpriteConverter.
    for (const Node& slot : dash.slots) {
        controller->stampsAnimator.Add(slot.Get<Animator>());
        controller->stampSpriteConverter.Add(slot.Find("stamp").Add<StampSpriteConverter>());
    }

    const Node tutorial = pack.Template("TutorialRoot_" + look.topic).Named("TutorialRoot");
    tutorial.Add<DriveTutoObj>();
    Drive::MakeTutorialHands(pack, tutorial);
    controller->tutorialObj = tutorial;
    controller->accelerateClip = pack.Clip("accelerate", Sound(Effect::Zoom).Pitched(-3));

    manager->startClip = pack.Clip("vroom", Sound(Effect::Engine).Lasting(1.4f));
    manager->endingClip = pack.Clip("brake", Effect::Brake);
    manager->missionClip = pack.Clip("mission", Effect::Chime);
    manager->missionCompleteClip = pack.Clip("mission complete", Sound(Effect::Zoom).Louder(-4));

    for (const Node& object : shared.rows.right)
        manager->RightObj.Add(object);
    for (const Node& object : shared.rows.left)
        manager->LeftObj.Add(object);
    manager->road = shared.road;

    const Node destination = pack.Template("destination_" + look.topic);
    // Dividing by the destination's scale turns a height in the parent's units into the
    // destination's own: a height of 3 under a scale of 1.5 would be 2.
    Drive::MakeDestination(pack, destination, look,
                           NewDriveGameManager::DESTINATION_AT.y / NewDriveGameManager::DESTINATION_SCALE.y);
    Drive::MakeEndTrigger<EndTrigger>(destination);
    manager->endGameObj = destination;
}

void AddData(Pack& pack, const Look& look) {
    const auto data = pack.Asset<DrivingGameData>("driving_" + look.topic + "_1");
    const auto sounds = Make<DrivingSoundData>();
    sounds->name = "drive_sounds_" + look.topic;
    sounds->m_lstTrumpet = pack.Clips({{"trumpet", Effect::Fanfare},
                                       {"trumpet2", Sound(Effect::Fanfare).Pitched(2)},
                                       {"trumpet3", Sound(Effect::Fanfare).Pitched(-2)}});
    sounds->m_lstSFX = pack.Clips({{"turnsignal", Sound(Effect::Tick).Then(Effect::Tick)},
                                   {"walkietalkie", Sound(Effect::Beep).Then(Say("Over!", Voice::Deep))},
                                   {"bell", Effect::Ding},
                                   {"click-2", Effect::Click}});
    sounds->m_bgm = pack.Clip("DriveBGM", Sound(Tune::Race).Louder(-MUSIC_UNDER_SOFT_LINES));
    sounds->m_startClip = pack.Clip("ding", Effect::Coin);
    sounds->m_endClip = pack.Clip("end", Effect::Fanfare);
    sounds->m_arriveClip = pack.Clip("arrive", Effect::Cheer);
    data->m_soudData = sounds;

    data->m_loadStar = Drive::MakeRoadStar<NewDriveObjStar>(pack);

    const Node burst = pack.Template("drive_fx");
    Drive::MakeBurst(pack, burst);
    data->m_fxparticle = burst;
    data->m_loc_sounds = Drive::Voices(pack, look);
}

// Works from the inside out: the zone goes into each character, the characters go into the rows,
// and trees are made on request through the callback. The verge colour and the road tile come from
// the first look alone, so the order of the topics matters, and looks must not be empty because
// front() has no meaning on an empty vector.
Road MakeRoad(Pack& pack, const std::vector<Look>& looks) {
    const Node zone = Drive::MakeZone<NewDriveObjTrigger>(pack);
    List<Node> characters;
    for (int which = 0; which < 4; ++which)
        characters.Add(Drive::MakeCharacter<NewDriveObjCharacter, NewDriveObjStar>(pack, looks, which, zone));
    Road shared{pack.Template("road"), {}};
    shared.rows = Drive::LayRows(characters, [&](int which) { return Drive::MakeTree<NewDriveObj>(pack, which); });
    shared.road.Add<NewDriveObj>()->type = NewDriveObj::ROAD;
    shared.road.Add<NewDriveRoad>()->colorCode = looks.front().verge;
    Drive::MakeRoadTile(pack, shared.road, looks.front());
    return shared;
}

/// A controller that keeps the scene of the run's topic: each vehicle's camera, dashboard and destination, on one
/// road.
void AddController(Pack& pack, const Node& root, const std::vector<std::string>& topics) {
    root.Add<TopicChoice>();
    root.Add<DrivingGameFramework>();
    std::vector<Look> looks;
    // All topics are resolved before the road is laid, so an unknown one fails before any drive is
    // built.
    for (const std::string& topic : topics)
        looks.push_back(LookOf(topic));
    const Road shared = MakeRoad(pack, looks);
    for (const Look& look : looks)
        AddDrive(pack, root.Child(look.topic).Hidden(), look, shared);
}

// The police car comes first, so its look colours the road that all nine share. Both the scenes
// and the data assets are made from this one list, which keeps them in step.
const std::vector<std::string> PRE_TOPICS = {"policecar", "ambulance", "car",        "garbagetruck", "mailtruck",
                                             "schoolbus", "bulldozer", "helicopter", "excavator"};

}

RECIPE(Pack::BUILT_IN) {
    AddController(pack, pack.Keyed("Activity/Games/driving/lb_driving"), {"firetruck"});
}

RECIPE("lb_driving") {
    AddData(pack, LookOf("firetruck"));
}

RECIPE("lb_driving_pre") {
    AddController(pack, pack.Controller(), PRE_TOPICS);
    for (const std::string& topic : PRE_TOPICS)
        AddData(pack, LookOf(topic));
}

}
