/*
 * Plays the driving game through both vehicle entries and checks the road, the greetings, the
 * stops at friends, the hint and the ending. CameraDrive wraps a running Play and finds the game
 * through it, so the Play has to be made first. Some tests then switch off the friends' zones so
 * that no stop disturbs the drive, while others steer from friend to friend with ReachFriends.
 * What they check are the sounds heard and the flags and objects that the game keeps, some of them
 * static and so reached without an object.
 */
#include "engine/store/store.h"
#include "games/vehicletown/driving/camera_drive.h"
#include "games/vehicletown/shared/motor_vale_game_data.h"
#include "tests/support/paths.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace VehicleTown;

constexpr const char* POLICE = "entry:DriveCar01";
constexpr const char* AMBULANCE = "entry:DriveCar02";
// The clips expected for drive index 1. HeardGreetings adds up these alone, so the whistle is not
// counted as a greeting.
const std::vector<std::string> GREETINGS = {"goodmorning", "hi", "imhere", "meme", "thankyou"};

struct CameraDrive {
    Play& play;
    // Initialised through play, which is declared before it and so is already bound.
    Ref<GameDrive> game = play.The<GameDrive>();

    Ref<NewCarMove> Car() const { return NewCarMove::Instance; }
    void Start() const {
        play.Tap(play.Find("Start"));
        // A missed start throws, so that the test ends here instead of going on with a vehicle
        // that stands still.
        if (!game->isGameStart)
            throw Error("the start button did not start the drive");
    }
    // Only the colliders of the zones present at the time of the call are switched off. The
    // friends stay in the scene but are no longer reached.
    void NoCharacters() const {
        for (const Ref<NewDriveObjTrigger>& zone : play.All<NewDriveObjTrigger>())
            zone->Get<BoxCollider3D>()->SetEnabled(false);
    }
    /// Keeps the vehicle at the edge of the road on the side of the next friend, until `count` have been reached.
    bool ReachFriends(int count) const {
        // The condition does the steering as well: each time it is asked, it picks the side and
        // moves the car before it reads the count. When the limit of 30 runs out first the result
        // is false, so callers assert on it.
        return play.WaitUntil(
            [&] {
                const Ref<NewCarMove> car = Car();
                float side = 0, nearest = 1e9f;
                for (const Ref<NewDriveObjTrigger>& zone : play.All<NewDriveObjTrigger>()) {
                    const float ahead = zone->Position().z - car->Position().z;
                    // Zones level with the car or behind it do not count. With the car at z 100,
                    // zones at 90, 140 and 200 are -10, 40 and 100 ahead, and the one at 140 sets
                    // the side.
                    if (ahead > 0 && ahead < nearest) {
                        nearest = ahead;
                        side = zone->Position().x < 0 ? -1.0f : 1.0f;
                    }
                }
                // Only x changes, so the drive forward is left to the game. With no zone ahead,
                // side is still 0 and the car goes to x 0.
                car->SetPosition({side * NewCarMove::EDGE, car->Position().y, car->Position().z});
                // The count is a total for the drive: asking for 3 after 2 were reached waits for
                // one more friend.
                return *NewDriveObjTrigger::triggerCnt >= count;
            },
            30);
    }
    List<Ref<DriveObjCharacter>> Characters() const { return play.All<DriveObjCharacter>(); }
    int HeardGreetings() const {
        int heard = 0;
        for (const std::string& greeting : GREETINGS)
            heard += play.Heard(greeting);
        return heard;
    }
};

/// Each launcher entry drives its own vehicle, with its dashboard, friends' wishes and destination, on the same road.
TEST(CameraDrive, EachEntryDrivesItsOwnVehicleOnOneRoadOfRowsAndTilesThatMoveAheadOncePassed) {
    // The first element spells out std::pair, and the braces after it take their type from that.
    for (const auto& [entry, vehicle] : {std::pair(POLICE, "police"), {AMBULANCE, "ambulance"}}) {
        Play play(entry);
        const CameraDrive drive{play};
        EXPECT_EQ(drive.game->player->name, vehicle);
        // The friends' greetings are chosen by this index, so it has to agree with the data of the
        // vehicle being driven.
        EXPECT_EQ(*MotorValeGameData::curDriveIdx, drive.game->m_driveData->m_motorValeIndex);
        EXPECT_EQ(play.All<DriveCamController>().Count(), 1);
        EXPECT_EQ(drive.game->mainCam, drive.Car());
        EXPECT_EQ(drive.game->stampSpriteConverter.Count(), NewDriveObjTrigger::STAMP_SLOTS);
        for (const Ref<NewDriveObj>& each : play.All<NewDriveObj>())
            EXPECT_EQ(each->Parent(), drive.game->m_objContainer);
        // Rows and road tiles are both NewDriveObj, and the type tells them apart.
        const List<Ref<NewDriveObj>> tiles =
            play.All<NewDriveObj>().Where([](const Ref<NewDriveObj>& each) { return each->type == NewDriveObj::ROAD; });
        ASSERT_EQ(tiles.Count(), GameDrive::ROAD_TILES);
        EXPECT_FLOAT_EQ(drive.game->roadTailPos.z, 350);
        EXPECT_FLOAT_EQ(drive.game->rightTailPos.z, 210);
        // Compared as a std::string, because vehicle is a const char* and == between two pointers
        // would compare addresses.
        EXPECT_TRUE(play.Find(vehicle == std::string("police") ? "police" : "ambulance"));

        drive.NoCharacters();
        drive.Start();
        // The first tile's z turning positive is taken as the sign that it was moved ahead. It
        // then stands at 375, which is 25 beyond the road tail of 350 read before the start.
        ASSERT_TRUE(play.WaitUntil([&] { return tiles[0]->Position().z > 0; }, 5));
        EXPECT_FLOAT_EQ(tiles[0]->Position().z, 375);
        EXPECT_TRUE(tiles[0]->Get<DriveRoad>()->starObj->IsActiveSelf());
        EXPECT_THAT(play.Errors(), testing::IsEmpty()) << entry;
    }
}

TEST(CameraDrive, PressingStartAgainOnlySoundsTheEngineAgain) {
    Play play(AMBULANCE);
    const CameraDrive drive{play};
    EXPECT_TRUE(drive.game->arrow->IsActive());
    drive.Start();
    EXPECT_FALSE(drive.game->arrow->IsActive());
    play.Wait(1);
    // Read while the car is already rolling. The second press must neither put the car back nor
    // hold it, so its z afterwards has to be greater.
    const float z = drive.Car()->Position().z;
    drive.Start();
    EXPECT_EQ(play.Heard("vroom"), 2);
    EXPECT_TRUE(drive.game->isGameStart);
    EXPECT_GT(drive.Car()->Position().z, z);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

/// The rows are made before the police car's sounds are chosen, so every friend chose a greeting of its own; the
/// whistle is only for a friend without one.
TEST(CameraDrive, APoliceCarHearsEachFriendsGreetingAndAnswersWithOneOfItsTwoCallsForTheWholeDrive) {
    Play play(POLICE);
    const CameraDrive drive{play};
    for (const Ref<DriveObjCharacter>& character : drive.Characters()) {
        EXPECT_THAT(GREETINGS, testing::Contains(character->arriveclipName));
        EXPECT_TRUE(character->arriveClip);
    }
    ASSERT_TRUE(drive.game->arriveClip);
    EXPECT_EQ(drive.game->arriveClip->name, DriveSoundName::SFX_ARRIVE_POLICE);
    // Read once before the drive, so the two plays counted below must both be of this same clip
    // and not of a new choice for each friend.
    const std::string answer = drive.game->missionClip->name;
    EXPECT_THAT(answer, testing::AnyOf(DriveSoundName::LOC_GOTCHA, DriveSoundName::LOC_DONTMOVE));

    drive.Start();
    ASSERT_TRUE(drive.ReachFriends(2));
    EXPECT_EQ(drive.HeardGreetings(), 2);
    EXPECT_EQ(play.Heard(answer), 2);
    EXPECT_EQ(play.Heard(DriveSoundName::SFX_ARRIVE_POLICE), 0);
    // Index 1 is the second stamp, which belongs to the second friend reached.
    EXPECT_TRUE(drive.game->stampAnis[1]->IsInState("In"));
    EXPECT_TRUE(drive.game->stampSpriteConverter[1]->image->sprite);

    // A friend without a greeting gets the whistle.
    for (const Ref<DriveObjCharacter>& character : drive.Characters())
        character->arriveClip = nullptr;
    // The third friend adds one whistle and leaves the greetings at 2, which shows that the two
    // sounds replace each other.
    ASSERT_TRUE(drive.ReachFriends(3));
    EXPECT_EQ(play.Heard(DriveSoundName::SFX_ARRIVE_POLICE), 1);
    EXPECT_EQ(drive.HeardGreetings(), 2);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(CameraDrive, AReachedFriendStopsTheVehiclePopsItsStarGreetsAndChoosesANewGreetingOnceBackForItsNextPass) {
    Play play(AMBULANCE);
    const CameraDrive drive{play};
    // Unlike the police car, the ambulance has no arrival clip, and its answer is the one mission
    // sound.
    EXPECT_FALSE(drive.game->arriveClip);
    EXPECT_EQ(drive.game->missionClip->name, DriveSoundName::SFX_MISSION);
    drive.Start();
    ASSERT_TRUE(drive.ReachFriends(1));
    EXPECT_FALSE(drive.Car()->canMove);
    EXPECT_EQ(drive.HeardGreetings(), 1);
    EXPECT_EQ(play.Heard(DriveSoundName::SFX_MISSION), 1);
    // ReachFriends does not tell which friend was reached, so the zone is found by its collider
    // still touching the stopped car.
    const Ref<NewDriveObjTrigger> zone = play.All<NewDriveObjTrigger>().Find([&](const Ref<NewDriveObjTrigger>& each) {
        return each->Get<BoxCollider3D>()->IsTouching(drive.Car()->boxCollider);
    });
    ASSERT_TRUE(zone);
    ASSERT_TRUE(zone->_driveObjStar);
    EXPECT_TRUE(zone->_driveObjStar->anim->IsInState("pop")) << "the zone pops the friend's star";
    const Ref<DriveObjCharacter> friendly = zone->doc.As<DriveObjCharacter>();
    ASSERT_TRUE(friendly);
    // The friend is active to begin with, so its disappearance is awaited first. Waiting only for
    // an active friend would succeed at once.
    ASSERT_TRUE(play.WaitUntil([&] { return friendly->OwnerObject().IsActiveSelf() == false; }, 2));
    ASSERT_TRUE(play.WaitUntil([&] { return friendly->OwnerObject().IsActiveSelf(); }, 3));
    // Back, the friend has its star again, for its next pass.
    const Ref<NewDriveObjStar> star = zone->_driveObjStar;
    play.Frame();
    EXPECT_TRUE(star->IsActive());
    EXPECT_TRUE(star->anim->IsInState("idle"));
    EXPECT_TRUE(star->OwnerObject().Find("shape")->IsActive());
    // The scale has to be back at 1 as well, so that nothing of the pop is left on the star.
    EXPECT_NEAR(star->LocalScale().x, 1, 1e-3f);
    EXPECT_EQ(friendly->GetInChildren<NewDriveObjStar>(), star);
    EXPECT_TRUE(friendly->arriveClip);
    EXPECT_THAT(GREETINGS, testing::Contains(friendly->arriveclipName));
    ASSERT_TRUE(play.WaitUntil([&] { return drive.Car()->canMove; }, 2));
    // By the time the car may move again, the completion sound has been heard once.
    EXPECT_EQ(play.Heard(DriveSoundName::SFX_MISSIONCOMPLETE), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

/// The drive index of the vehicle town picks the greetings; 6 and 9 are read as 1, and an index without greetings
/// says the localized "arrive".
TEST(CameraDrive, AFriendsGreetingsGoByTheDriveIndex) {
    Play play(AMBULANCE);
    const CameraDrive drive{play};
    const Ref<SceneObject> model = &drive.Characters()[0]->OwnerObject();
    const std::vector<std::string> calls = {"fire", "help"}, cries = {"help", "helpme", "imhere"};
    for (const auto& [index, read, names] : {std::tuple{6, 1, GREETINGS},
                                             {9, 1, GREETINGS},
                                             {2, 2, calls},
                                             {7, 7, cries},
                                             {8, 8, std::vector<std::string>{"imhere", "thankyou"}},
                                             {3, 3, std::vector<std::string>{"null"}}}) {
        // Set before the copy is made, because the new character has already read the index and
        // chosen its greeting when Copy returns. The first character serves only as the model.
        MotorValeGameData::curDriveIdx = index;
        const Ref<DriveObjCharacter> character = model->Copy()->Get<DriveObjCharacter>();
        EXPECT_EQ(character->curDriveIdx, read) << index;
        // Which name of the set is chosen is left open, so any one of them will do.
        EXPECT_THAT(names, testing::Contains(character->arriveclipName)) << index;
        // With index 3 the name reads "null" although there is a clip, so the clip itself is
        // checked too.
        if (index == 3) {
            ASSERT_TRUE(character->arriveClip);
            EXPECT_EQ(character->arriveClip->name, DriveSoundName::SFX_ARRIVE);
        }
    }
}

TEST(CameraDrive, TheHintShowsFiveSecondsAfterTheStartUnlessAFriendWasReachedAndGoesFiveSecondsLater) {
    const TempDir folder;
    Play play(POLICE, {.dataDir = folder.Path()});
    const CameraDrive drive{play};
    // A friend reached in the first five seconds would keep the hint away.
    drive.NoCharacters();
    drive.Start();
    // The two waits close in on the fifth second: no hint at 4.9, and the hint there at 5.1.
    play.Wait(4.9f);
    EXPECT_FALSE(Scenes::Find("TutorialRoot(Clone)"));
    play.Wait(0.2f);
    const Ref<SceneObject> hint = play.Find("TutorialRoot(Clone)");
    ASSERT_TRUE(hint);
    // The hint hangs on the main camera, so it keeps its place in the view while the car drives
    // on.
    EXPECT_EQ(hint->Parent(), Camera::Main()->Owner());
    EXPECT_EQ(hint->LocalPosition(), GameDrive::TUTORIAL_AT);
    // This brings the time to 10.1 seconds after the start, just past the moment when the hint
    // goes.
    play.Wait(5);
    EXPECT_FALSE(Scenes::Find("TutorialRoot(Clone)"));
    EXPECT_FALSE(Store::HasKey(GameDrive::TUTO_KEY));
}

/// The destination stops the vehicle from either edge of the road; the trumpet plays out before the ending, which
/// shows with the dashboard through the ending camera.
TEST(CameraDrive, TheDestinationEndsTheDriveAndTheEndingWaitsForTheTrumpet) {
    for (const float x : {-NewCarMove::EDGE, NewCarMove::EDGE}) {
        // Each edge is tried with a different vehicle, so the two rounds cover both entries as
        // well.
        Play play(x < 0 ? POLICE : AMBULANCE);
        const CameraDrive drive{play};
        drive.NoCharacters();
        drive.Start();
        const Ref<NewCarMove> car = drive.Car();
        // Puts the car far along the road, so that the end begins within the limit of 2 instead of
        // after a whole drive.
        car->SetPosition({x, car->Position().y, 470});
        ASSERT_TRUE(play.WaitUntil([&] { return drive.game->isDoGameEnd; }, 2));
        const Ref<NewEndTrigger> end = play.The<NewEndTrigger>();
        const Ref<SceneObject> destination = end->parentObj->Parent();
        EXPECT_NEAR(destination->Position().y, GameDrive::DESTINATION_AT.y, 1e-4f);
        // Measured from where the car is once the flag has turned, not from the 470 it was put at.
        EXPECT_NEAR(destination->Position().z, car->Position().z + 180, 0.5f);
        EXPECT_NEAR(destination->LocalScale().x, 1.3f, 1e-4f);

        ASSERT_TRUE(play.WaitUntil([&] { return drive.game->isEnd; }, 20)) << "at x " << x;
        EXPECT_FALSE(*NewHandle::handleUpdate);
        ASSERT_TRUE(play.WaitUntil([&] { return play.Heard(DriveSoundName::SFX_TRUMPET) == 1; }, 1));
        // The frame at which the trumpet is first seen to have sounded, from which the wait for
        // the ending is measured.
        const int trumpet = play.Frames();
        ASSERT_TRUE(play.WaitUntil([&] { return bool(drive.game->ending); }, 10));
        const float length = drive.game->m_soundData->GetSFXClip(DriveSoundName::SFX_TRUMPET)->Length();
        // With a clip of almost no length, an ending that did not wait would pass the next check
        // too.
        EXPECT_GT(length, 0.5f);
        // Frames become seconds at 60 a second: 90 frames are 1.5 seconds, and the tolerance of
        // 0.05 is three frames.
        EXPECT_NEAR(float(play.Frames() - trumpet) / 60, length, 0.05f);
        EXPECT_EQ(drive.game->ending->Parent(), drive.game->endingCam->Owner());
        // The ending and the dashboard have to share this layer to be shown together by the ending
        // camera.
        const int layer = Layers::Named(GameDrive::ENDING_LAYER);
        EXPECT_EQ(drive.game->ending->layer, layer);
        EXPECT_EQ(drive.game->playerUI->layer, layer);
        EXPECT_EQ(drive.game->playerUI->Get<Canvas>()->ViewCamera(), drive.game->endingCam);
        EXPECT_EQ(play.Finish(), Outcome::Success);
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

}
}
