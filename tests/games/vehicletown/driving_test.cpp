/*
 * Drives the steering-wheel game by simulated touches and checks its endless road, steering,
 * characters, destination, hint and dashboard, along with the shape of the road's models and the
 * size of the rotor's pictures. The scene tests open a Play, and most of them wrap it in a Drive,
 * which looks up the manager and the wheel and offers the common moves. Start has to come before
 * anything that needs the vehicle to move, and NoCharacters before a stretch that no stop may
 * interrupt. The last test needs no scene: it fills the sound data by hand and reads the log.
 */
#include "engine/render/gl/pixel_transfer.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "games/vehicletown/driving/driving_game.h"
#include "games/vehicletown/driving/driving_vehicle.h"
#include "tests/support/paths.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

#include <set>

namespace Quorbel::Testing {
namespace {

using namespace VehicleTown;

constexpr const char* DRIVE = "host:DRIVING/FIRETRUCK/DEFAULT";
constexpr const char* BUS = "entry:DrivingSchoolBus";

// The manager and the wheel are looked up once, when the struct is made, so a reopened game needs
// a new Drive. Car() reads the static instance anew at each call.
struct Drive {
    Play& play;
    Ref<NewDriveGameManager> manager = play.The<NewDriveGameManager>();
    Ref<SceneObject> wheel = play.Find("Handle");

    Ref<NewCarMove> Car() const { return NewCarMove::Instance; }
    void Start() const {
        play.Tap(play.Find("Start"));
        if (!manager->isGameStart)
            throw Error("the start button did not start the drive");
    }
    /// Towards the characters on the right, which the vehicle then meets.
    void SteerRight() const { play.Hold(Aim::Share({0.9f, 0.8f}), 0.6f); }
    /// Keeps the characters out of reach, so that nothing stops the vehicle.
    void NoCharacters() const {
        // The characters stay in the scene; it is their trigger boxes that are switched off, so
        // the vehicle passes through without braking.
        for (const Ref<NewDriveObjTrigger>& zone : play.All<NewDriveObjTrigger>())
            zone->Get<BoxCollider3D>()->SetEnabled(false);
    }
    // The pieces come in the order in which All lists them, and the row test relies on that being
    // their order along the road at the start.
    List<Ref<NewDriveObj>> Row(int type) const {
        return play.All<NewDriveObj>().Where([type](const Ref<NewDriveObj>& each) { return each->type == type; });
    }
};

TEST(SteeringWheelDrive, EachRowHoldsOneCopyOfEachTemplateInOrderAndMovesItAheadOnceItIsPassed) {
    Play play(DRIVE);
    const Drive drive{play};
    for (const auto& [type, count, spacing] : {std::tuple{NewDriveObj::RIGHT, drive.manager->RightObj.Count(), 30.0f},
                                               std::tuple{NewDriveObj::LEFT, drive.manager->LeftObj.Count(), 30.0f},
                                               std::tuple{NewDriveObj::ROAD, NewDriveGameManager::ROAD_TILES, 25.0f}}) {
        const List<Ref<NewDriveObj>> row = drive.Row(type);
        ASSERT_EQ(row.Count(), count) << "type " << type;
        for (int index = 0; index < count; ++index)
            EXPECT_FLOAT_EQ(row[index]->Position().z, spacing * float(index)) << "type " << type;
    }
    // 210 is seven steps of 30 and 350 is fourteen steps of 25. A piece put one step past the tail
    // therefore lands at 240 or 375, the places checked after the drive.
    EXPECT_FLOAT_EQ(drive.manager->rightTailPos.z, 210);
    EXPECT_FLOAT_EQ(drive.manager->roadTailPos.z, 350);

    drive.NoCharacters();
    drive.Start();
    const Ref<NewDriveObj> first = drive.Row(NewDriveObj::RIGHT)[0];
    const Ref<NewDriveObj> tile = drive.Row(NewDriveObj::ROAD)[0];
    // Both pieces start at z 0, so a z above 0 means that they have been moved ahead.
    ASSERT_TRUE(play.WaitUntil([&] { return first->Position().z > 0 && tile->Position().z > 0; }, 5));
    EXPECT_FLOAT_EQ(first->Position().z, 240);
    EXPECT_FLOAT_EQ(tile->Position().z, 375);
    EXPECT_GT(drive.Car()->Position().z, 10);
    // The first tile, at 0, is due when the vehicle passes 10, and the second, at 25, when it
    // passes 35.
    EXPECT_LT(drive.Car()->Position().z, 36) << "a tile moves once it is 10 behind";
    EXPECT_TRUE(tile->Get<NewDriveRoad>()->starObj->IsActiveSelf()) << "its star shows again";
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(SteeringWheelDrive, AFingerOnTheUpperHalfSteersTowardsItsSideOneBelowItDoesNotAndTheVehicleStaysOnTheRoad) {
    Play play(DRIVE);
    const Drive drive{play};
    drive.NoCharacters();
    drive.Start();
    // The share's y grows upwards, so 0.3 lies on the lower half. The finger is far to the right,
    // yet the vehicle must keep to the middle.
    play.Press(Aim::Share({0.9f, 0.3f}));
    play.Wait(0.3f);
    EXPECT_EQ(drive.Car()->moveTouchX, 0);
    EXPECT_FLOAT_EQ(drive.Car()->Position().x, 0);
    play.Release();

    play.Press(Aim::Share({0.9f, 0.8f}));
    play.Wait(0.2f);
    EXPECT_EQ(drive.Car()->moveTouchX, NewCarMove::TOUCH_STEER);
    play.Wait(1);
    // By now the finger has been down for 1.2 seconds, enough to reach the edge, where the vehicle
    // is held exactly.
    EXPECT_FLOAT_EQ(drive.Car()->Position().x, NewCarMove::EDGE);
    play.Release();
    // One frame passes so that the vehicle can take in the release before its steering is read.
    play.Frame();
    EXPECT_EQ(drive.Car()->moveTouchX, 0);

    // Held longer than before, since the vehicle has to cross the whole road, from one edge to the
    // other.
    play.Hold(Aim::Share({0.1f, 0.8f}), 2);
    EXPECT_FLOAT_EQ(drive.Car()->Position().x, -NewCarMove::EDGE);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

/// The wheel turns by 0.3 degrees a pixel of the drag; on the left half of the screen a drag to the left turns it
/// anticlockwise.
TEST(SteeringWheelDrive, TheWheelStaysWithinFortyFiveDegreesOfStraightSteersWhileHeldAndTurnsBackWhenLetGo) {
    Play play(DRIVE);
    const Drive drive{play};
    drive.NoCharacters();
    drive.Start();
    // Starting at 40 leaves 5 degrees up to the limit, so a short drag is enough to go past it.
    drive.wheel->SetLocalEuler({0, 0, 40});
    const Vec2 at = Aim(drive.wheel).Place();
    // The sense of the drag depends on the half of the screen, and the numbers below hold for the
    // left one.
    ASSERT_LT(at.x, float(Screen::Width()) / 2);
    play.Press(Aim::Pixel(at));
    // The first move only begins the turn. Its 12 pixels would otherwise add 3.6 degrees and give
    // 43.6, which the limit would allow, but the wheel stays at 40.
    play.MoveTo(Aim::Pixel(at + Vec2{-12, 0}));
    EXPECT_TRUE(*NewHandle::handleTouch);
    EXPECT_NEAR(drive.wheel->LocalEuler().z, 40, 0.01f);

    // From -12 to -46 is 34 pixels, or 10.2 degrees, which would give 50.2. The move is refused as
    // a whole: the wheel stays at 40 and is not brought to 45.
    play.MoveTo(Aim::Pixel(at + Vec2{-46, 0}));
    EXPECT_NEAR(drive.wheel->LocalEuler().z, 40, 0.01f) << "a turn to 50 degrees";
    // The refused move left the starting point at -12, so this one counts 34 pixels to the right:
    // 40 - 10.2 = 29.8. Counted from -46 it would be 68 pixels and give 19.6.
    play.MoveTo(Aim::Pixel(at + Vec2{22, 0}));
    EXPECT_NEAR(drive.wheel->LocalEuler().z, 29.8f, 0.01f) << "from where the refused move began";
    play.Wait(0.5f);
    EXPECT_LT(drive.Car()->Position().x, -2) << "an anticlockwise wheel steers left";

    play.Release();
    EXPECT_FALSE(*NewHandle::handleTouch);
    play.Wait(0.3f);
    EXPECT_NEAR(drive.wheel->LocalEuler().z, 0, 0.01f);
    // With the wheel straight again and no finger down, the vehicle must hold its place across the
    // road.
    const float x = drive.Car()->Position().x;
    play.Wait(0.5f);
    EXPECT_NEAR(drive.Car()->Position().x, x, 0.01f);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(SteeringWheelDrive, AReachedCharacterBrakesTheVehicleCallsOutAndStampsItsPictureThenTheVehicleDrivesOn) {
    Play play(DRIVE);
    const Drive drive{play};
    drive.Start();
    drive.SteerRight();
    ASSERT_TRUE(play.WaitUntil([] { return *NewDriveObjTrigger::triggerCnt == 1; }, 12));
    const Ref<NewCarMove> car = drive.Car();
    EXPECT_FALSE(car->canMove);
    int braking = 0;
    // Counts the frames until the vehicle stands. At 60 frames a second the time must be the
    // cruising speed divided by the braking rate, give or take three frames.
    while (car->applySpeed > 0) {
        play.Frame();
        ++braking;
    }
    EXPECT_NEAR(float(braking) / 60, NewCarMove::CRUISE / NewCarMove::stopSpeed, 0.05f);
    // The standing time is measured from this frame, so the frames taken by the tap and the checks
    // below are part of it.
    const int stopped = play.Frames();
    // The pedal still switches while the vehicle stands, but the speed stays.
    play.Tap(play.Find("Pedal"));
    EXPECT_TRUE(play.The<NewDriveSpeed>()->curState);
    // Either call will do, but only one of the two may have sounded, and only once.
    EXPECT_EQ(play.Heard("help") + play.Heard("fire"), 1);
    EXPECT_EQ(play.Heard("mission"), 1);

    const Ref<DriveGameController> controller = DriveGameController::Instance;
    // Picks out the zone that the vehicle is in: its box touches the vehicle's, and the character
    // that its doc's index names is the one switched on.
    const Ref<NewDriveObjTrigger> zone = play.All<NewDriveObjTrigger>().Find([&](const Ref<NewDriveObjTrigger>& each) {
        return each->go_character->Child(each->doc->idx)->IsActiveSelf() &&
               each->Get<BoxCollider3D>()->IsTouching(car->boxCollider);
    });
    ASSERT_TRUE(zone);
    const Ref<Sprite> picture = zone->go_character->Child(zone->doc->idx)->Get<CharacterTriggerInfo>()->spriteImg;
    EXPECT_EQ(controller->stampSpriteConverter[0]->image->sprite, picture);
    EXPECT_TRUE(controller->stampsAnimator[0]->IsInState("In"));
    // One character fills one slot, so the second slot has not begun to move.
    EXPECT_TRUE(controller->stampsAnimator[1]->IsInState("Idle"));
    // The data's effect is a template: what bursts at the character's star is its copy in the scene.
    const Ref<SceneObject> burst = DrivingGameFramework::Instance->particleObj;
    ASSERT_TRUE(burst);
    EXPECT_FALSE(burst->IsInert());
    ASSERT_TRUE(zone->_driveObjStar);
    EXPECT_LT((burst->Position() - zone->_driveObjStar->Position()).Length(), 1e-3f);
    EXPECT_TRUE(burst->Find("burst")->IsActiveSelf());

    EXPECT_EQ(car->applySpeed, 0);
    ASSERT_TRUE(play.WaitUntil([&] { return car->canMove; }, 2));
    EXPECT_NEAR(float(play.Frames() - stopped) / 60, NewCarMove::STAND_SECONDS, 0.05f);
    // The speed is already back at cruising when canMove is seen to be true; the test expects no
    // slow start.
    EXPECT_EQ(car->applySpeed, NewCarMove::CRUISE);
    EXPECT_EQ(play.Heard("mission complete"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(SteeringWheelDrive, TheEighthCharacterStampsTheFirstSlotWithoutFlyingIn) {
    Play play(DRIVE);
    const Drive drive{play};
    drive.Start();
    // Stands in for seven characters already met: the next one makes the count 8, and its picture
    // goes round to slot 0.
    NewDriveObjTrigger::triggerCnt = NewDriveObjTrigger::STAMP_SLOTS;
    drive.SteerRight();
    ASSERT_TRUE(play.WaitUntil([] { return *NewDriveObjTrigger::triggerCnt == 8; }, 12));
    const Ref<DriveGameController> controller = DriveGameController::Instance;
    EXPECT_TRUE(controller->stampSpriteConverter[0]->image->sprite);
    for (const Ref<Animator>& slot : controller->stampsAnimator)
        EXPECT_TRUE(slot->IsInState("Idle"));
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

/// From either edge of the road the destination stops the vehicle for good, and a character reached as it brakes no
/// longer sends it on past the destination.
TEST(SteeringWheelDrive, TheDestinationAheadStopsTheVehicleForGoodFromAnyPlaceAcrossTheRoadAndTheEndingFollows) {
    for (const float x : {-NewCarMove::EDGE, NewCarMove::EDGE}) {
        Play play(BUS);
        const Drive drive{play};
        drive.NoCharacters();
        drive.Start();
        const Ref<NewCarMove> car = drive.Car();
        // Puts the vehicle far along the road, so that the end of the drive comes within the limit
        // of the wait.
        car->SetPosition({x, car->Position().y, 470});
        ASSERT_TRUE(play.WaitUntil([&] { return drive.manager->isDoGameEnd; }, 2));
        const Ref<EndTrigger> end = play.The<EndTrigger>();
        const Ref<SceneObject> destination = end->parentObj;
        EXPECT_NEAR(destination->Position().x, -1.2f, 1e-4f);
        // The destination is set relative to the vehicle along the road, 180 ahead, but at a fixed
        // x of -1.2 whichever edge the vehicle is on.
        EXPECT_NEAR(destination->Position().z, car->Position().z + 180, 0.5f);
        EXPECT_NEAR(destination->LocalScale().x, 1.5f, 1e-4f);
        EXPECT_FALSE(end->fxObj->IsActiveSelf());

        ASSERT_TRUE(play.WaitUntil([&] { return car->isStoppedForGood; }, 20)) << "at x " << x;
        EXPECT_TRUE(end->fxObj->IsActiveSelf());
        // The same kind of stop that a character causes, asked for after the final one. An
        // ordinary stop is over within 2 seconds, as the character test expects, so a speed of 0
        // after the wait shows that the vehicle did not set off again.
        car->Stop(true);
        play.Wait(2);
        EXPECT_EQ(car->applySpeed, 0) << "at x " << x;
        EXPECT_FALSE(*NewHandle::handleUpdate);
        EXPECT_NEAR(drive.wheel->LocalEuler().z, 0, 1e-4f);
        EXPECT_EQ(play.Finish(), Outcome::Success);
        // The second call to Stop must not sound the brake again.
        EXPECT_EQ(play.Heard("brake"), 1);
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

TEST(SteeringWheelDrive, TheHintComesFiveSecondsAfterEachStartUntilATouchAwayFromTheWheelPutsItAwayForGood) {
    // Keeps the stored key on disk across Reopen. It is declared before play, so it is destroyed
    // after it and the folder outlives the game that uses it.
    const TempDir folder;
    Play play(DRIVE, {.dataDir = folder.Path()});
    {
        // This Drive lives in a block of its own, so its references are gone before the game is
        // reopened.
        const Drive drive{play};
        drive.NoCharacters();
        drive.Start();
        // The two waits close in on the five seconds: nothing yet at 4.9, one hint at 5.1.
        play.Wait(4.9f);
        EXPECT_TRUE(play.All<DriveTutoObj>().Empty());
        play.Wait(0.2f);
        ASSERT_EQ(play.All<DriveTutoObj>().Count(), 1);
        EXPECT_EQ(play.All<DriveTutoObj>()[0]->Parent(), Camera::Main()->Owner());
        play.Wait(5);
        EXPECT_TRUE(play.All<DriveTutoObj>().Empty()) << "it goes by itself";
        // A hint that goes by itself leaves no key, which is why the second start shows it again.
        // The touch below is what stores the key.
        EXPECT_FALSE(Store::HasKey(DriveTutoObj::KEY));

        drive.Start();
        play.Wait(5.1f);
        ASSERT_EQ(play.All<DriveTutoObj>().Count(), 1) << "a second start, a second hint";
        play.Tap(Aim::Share({0.5f, 0.8f}));
        EXPECT_TRUE(play.All<DriveTutoObj>().Empty());
        EXPECT_EQ(Store::GetInt(DriveTutoObj::KEY), 1);
        play.Wait(5);
        EXPECT_THAT(play.Errors(), testing::IsEmpty()) << "the hint's time is up after it has gone";
    }
    play.Reopen();
    const Drive drive{play};
    drive.NoCharacters();
    drive.Start();
    // A second longer than the hint would take, so finding none means that the stored key held it
    // back.
    play.Wait(6);
    EXPECT_TRUE(play.All<DriveTutoObj>().Empty());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(SteeringWheelDrive, EachToyOfTheDashboardSoundsOnceATouchAndTheSirenBlinksTwiceInTwoSeconds) {
    Play play(DRIVE);
    const auto said = [&](const std::string& line) {
        int count = 0;
        for (const auto& each : play.Logged().Lines())
            count += each.text == line;
        return count;
    };
    for (const auto& [toy, clip] : {std::pair{"Klaxon", "klaxon_firetruck"},
                                    {"img_signal_left", "turnsignal"},
                                    {"img_signal_right", "turnsignal"},
                                    {"img_phone", "walkietalkie"},
                                    {"img_speedometer", "click-2"}}) {
        // Both turn signals play the same clip, so the second of them is heard for the second
        // time. Comparing with the count before the tap keeps the check the same for each toy.
        const int before = play.Heard(clip);
        play.Tap(play.Find(toy));
        EXPECT_EQ(play.Heard(clip), before + 1) << toy;
    }

    const Ref<DrivePannelObj> siren = play.Find("Siren")->Get<DrivePannelObj>();
    play.Tap(play.Find("Siren"));
    EXPECT_EQ(siren->image->sprite, siren->animSprite);
    play.Wait(0.5f);
    play.Tap(play.Find("Siren"));
    EXPECT_EQ(play.Heard("siren_firetruck"), 1) << "a press while it blinks";
    // Together with the 0.5 above this makes 2.1 seconds since the first press, just past the
    // blink. Had the second press begun it anew, it would last until 2.5 and the old picture would
    // not be back yet.
    play.Wait(1.6f);
    EXPECT_EQ(siren->image->sprite, siren->oldSprite);
    play.Tap(play.Find("Siren"));
    EXPECT_EQ(play.Heard("siren_firetruck"), 2);

    play.Tap(play.Find("music"));
    EXPECT_EQ(said("Off!"), 1);
    play.Tap(play.Find("music"));
    EXPECT_EQ(said("ON!"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

/// A verge is the grass's top alone: its inner edge lies in the kerb and its ends in the verges of the tiles before and
/// after it, where its sides and rounding showed nothing.
TEST(SteeringWheelDrive, TheVergesAreTheGrassTopsAloneWhoseInnerEdgesLieInTheKerbsAndWhoseEndsLieInTheNextVerges) {
    Play play(DRIVE);
    const Drive drive{play};
    const List<Ref<NewDriveObj>> tiles = drive.Row(NewDriveObj::ROAD);
    ASSERT_GE(tiles.Count(), 2);
    // Gives null when the tile has no such part, so that the assertion below can report it instead
    // of the lookup failing here.
    const auto verge = [&](int tile, const char* side) {
        const Ref<SceneObject> found = tiles[tile]->OwnerObject().Find(side);
        return found ? found->Get<MeshRenderer>() : nullptr;
    };
    const Ref<SceneObject> road = tiles[0]->OwnerObject().Find("road");
    ASSERT_TRUE(road);
    const Ref<Mesh> roadMesh = road->Get<MeshRenderer>()->mesh;
    for (const char* side : {"verge_left", "verge_right"}) {
        SCOPED_TRACE(side);
        const Ref<MeshRenderer> first = verge(0, side), next = verge(1, side);
        ASSERT_TRUE(first && next);
        // Every face, at every level, lies flat at the top, facing up, or under it, facing down.
        const Mesh& mesh = *first->mesh;
        const Bounds own = first->WorldBounds(), after = next->WorldBounds();
        int standing = 0;
        for (int at = 0; at + 2 < mesh.triangles.Count(); at += 3) {
            const Vec3 a = mesh.vertices[mesh.triangles[at]], b = mesh.vertices[mesh.triangles[at + 1]],
                       c = mesh.vertices[mesh.triangles[at + 2]];
            const Vec3 normal = Vec3::Cross(b - a, c - a).Normalized();
            // A flat face has a normal of y 1 or -1, so a smaller size means that it is tilted or
            // upright. The comparison adds 1 for each such face.
            standing += std::abs(normal.y) < 1 - 1e-5f;
        }
        EXPECT_EQ(standing, 0) << "of " << mesh.triangles.Count() / 3 << " faces";
        EXPECT_LT(own.size.y, 1e-5f);
        // Two stretches overlap when the larger start lies before the smaller end: 0 to 26 and 25
        // to 51 do, as 25 < 26. The comparison is strict, so ends that merely touch fail.
        EXPECT_LT(std::max(own.Min().z, after.Min().z), std::min(own.Max().z, after.Max().z)) << "the ends overlap";
        // The kerb on the verge's side, where the road's model has it.
        int kerbPart = -1;
        for (int part = 0; part < roadMesh->subMeshes.Count(); ++part)
            if (roadMesh->subMeshes[part].name == "kerb")
                kerbPart = part;
        ASSERT_GE(kerbPart, 0);
        const bool right = own.center.x > 0;
        // Starts as an inside-out box, so the first vertex taken in sets both corners.
        Vec3 low{INFINITY, INFINITY, INFINITY}, high = -low;
        for (const int index : roadMesh->SubMeshTriangles(kerbPart)) {
            const Vec3 at = road->LocalToWorld().TransformPoint(roadMesh->vertices[index]);
            // The kerb part holds the kerbs of both sides, so vertices across the middle of the
            // road from this verge are left out.
            if ((at.x > 0) == right)
                low = Vec3::Min(low, at), high = Vec3::Max(high, at);
        }
        // The inner edge is the one nearer the middle of the road, at x 0: the lowest x of a right
        // verge, the highest of a left one.
        const float inner = right ? own.Min().x : own.Max().x;
        EXPECT_GT(inner, low.x) << "the inner edge lies in the kerb";
        EXPECT_LT(inner, high.x) << "the inner edge lies in the kerb";
        EXPECT_LT(own.Max().y, high.y) << "under its top";
        EXPECT_GT(own.Max().y, low.y) << "over its foot";
    }
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

/// The asphalt and the kerbs of one tile meet the next tile's face to face: as high and as wide at their ends as along
/// the tile, with no notch across the road between them.
TEST(SteeringWheelDrive, TheRoadsAsphaltAndKerbsMeetTheNextTilesFaceToFace) {
    Play play(DRIVE);
    const Drive drive{play};
    const List<Ref<NewDriveObj>> tiles = drive.Row(NewDriveObj::ROAD);
    ASSERT_GE(tiles.Count(), 2);
    const Ref<SceneObject> road = tiles[0]->OwnerObject().Find("road"), next = tiles[1]->OwnerObject().Find("road");
    ASSERT_TRUE(road && next);
    const Mesh& mesh = *road->Get<MeshRenderer>()->mesh;
    // Both tiles share one mesh, so examining the two ends of a single tile covers the joint
    // between neighbours.
    EXPECT_EQ(next->Get<MeshRenderer>()->mesh.Get(), &mesh);
    const float length = road->Get<MeshRenderer>()->WorldBounds().size.z;
    EXPECT_NEAR(next->Position().z - road->Position().z, length, 1e-3f) << "end to end";
    for (const char* name : {"road", "kerb"}) {
        SCOPED_TRACE(name);
        const int part = mesh.FindSubMesh(name);
        ASSERT_GE(part, 0);
        // In the road's own space, where the tile runs along z: the part's highest and widest at each end and along it.
        float end = 0;
        // The farthest z of the part. The ends are then taken to lie at plus and minus this value,
        // so the mesh has to be centred on its origin along z.
        for (const int index : mesh.SubMeshTriangles(part))
            end = std::max(end, mesh.vertices[index].z);
        float top = -INFINITY, topAtEnds = -INFINITY, wide = 0, wideAtEnds = 0;
        for (const int index : mesh.SubMeshTriangles(part)) {
            const Vec3 at = mesh.vertices[index];
            top = std::max(top, at.y);
            wide = std::max(wide, std::abs(at.x));
            if (std::abs(std::abs(at.z) - end) < 1e-5f)
                topAtEnds = std::max(topAtEnds, at.y), wideAtEnds = std::max(wideAtEnds, std::abs(at.x));
        }
        EXPECT_FLOAT_EQ(topAtEnds, top);
        EXPECT_FLOAT_EQ(wideAtEnds, wide);
        // Its ends are flat, square across the road.
        const std::span<const int> triangles = mesh.SubMeshTriangles(part);
        for (size_t at = 0; at + 2 < triangles.size(); at += 3) {
            const Vec3 a = mesh.vertices[triangles[at]], b = mesh.vertices[triangles[at + 1]],
                       c = mesh.vertices[triangles[at + 2]];
            const Vec3 normal = Vec3::Cross(b - a, c - a).Normalized();
            // A face along the tile has a normal with z 0 and is passed over; an end face has 1 or
            // -1. A slanted one, say at 45 degrees with z 0.71, would leave a notch at the joint
            // and fails.
            if (std::abs(normal.z) > 1e-5f)
                EXPECT_GT(std::abs(normal.z), 1 - 1e-5f) << "a face turned across the road's end";
        }
    }
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(SteeringWheelDrive, TheHelicoptersRotorTurnsOverTheCockpitFromPicturesThatTheDeviceKeepsSmall) {
    Play play("host:DRIVING/HELICOPTER/DEFAULT");
    const Ref<SceneObject> rotor = play.Find("rotor");
    const Ref<UiRect> frame = rotor->Get<UiRect>();
    EXPECT_FLOAT_EQ(frame->SizeDelta().x, 1500);

    // What the device keeps of each picture: a picture of one colour as its coverage, a byte a pixel.
    std::set<const Texture*> textures;
    long bytes = 0;
    const List<Ref<Image>> pictures = rotor->GetAllInChildren<Image>();
    for (const Ref<Image>& picture : pictures) {
        const Texture& texture = *picture->sprite->texture;
        // The insertion succeeds only the first time a texture is met, so the picture that the
        // blades share is counted once.
        if (textures.insert(&texture).second)
            bytes += long(texture.width) * texture.height *
                     (Drawing::OneColour(PixelView::Borrowing(texture.Pixels())) ? 1 : 4);
    }
    EXPECT_EQ(pictures.Count(), 3) << "two blades and the hub";
    EXPECT_EQ(textures.size(), 2u) << "the blades share one picture";
    // The limit is 225,000 bytes, a tenth of the 2,250,000 that a full square of 1500 pixels would
    // take at a byte each.
    EXPECT_LT(bytes, 1500L * 1500 / 10) << "a tenth of the whole rotor's coverage";

    const Quat before = rotor->LocalRotation();
    play.Wait(0.1f);
    EXPECT_GT(Quat::Angle(before, rotor->LocalRotation()), 10.0f) << "it spins";
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(DrivingSounds, AnEmptyListIsAbsentAndAClipIsFoundByItsWholeNameAndRemembered) {
    // Capturing begins before the first lookup, because the lookups that fail are expected to
    // leave their lines in the log.
    const LogCapture log;
    const auto sounds = Make<DrivingSoundData>();
    EXPECT_TRUE(sounds->GetTrmpfetList().Empty());
    EXPECT_FALSE(sounds->GetSFXClip("click"));
    const auto clip = [](const std::string& name) {
        const auto made = Make<SoundClip>();
        made->name = name;
        return made;
    };
    // The longer name comes first, so a match on the beginning of the name alone would return the
    // wrong clip.
    sounds->m_lstSFX = {clip("click-2"), clip("click")};
    sounds->m_lstAudioClip = {clip("common")};
    const Ref<SoundClip> click = sounds->GetSFXClip("click");
    EXPECT_EQ(click, sounds->m_lstSFX[1]);
    // After the renaming no clip in the list is called "click", so a new search could not find it;
    // the same clip must come from what was remembered.
    click->name = "renamed";
    EXPECT_EQ(sounds->GetSFXClip("click"), click) << "remembered by the name it was found by";
    EXPECT_FALSE(sounds->GetCommonClip("missing"));
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        lines.push_back(line.text);
    EXPECT_THAT(lines, testing::Contains("[Exception] SFX list is null or empty"));
    EXPECT_THAT(lines, testing::Contains("[Exception] Not find clip in list"));
}

}
}
