/*
 * Washes vehicles by stroking over their bubbles and checks the two stages, soap and then sponge,
 * followed by one ending and the vehicle's name. Opened waits for the scene, Stroke moves the
 * tool, and the bubbles' static counters are compared with what the bubbles themselves report. The
 * stages have to run in this order, because the sponge becomes active only after the soap has
 * brought out every bubble. A second test opens vehicles in several languages and reads only their
 * names.
 */
#include "engine/render/camera.h"
#include "games/vehicletown/shared/motor_vale_game_data.h"
#include "games/vehicletown/wash/wash_game_manager.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace VehicleTown;

// Waits for the car as well as the manager, since the tests go on to use both.
Ref<WashGameManager> Opened(Play& play) {
    EXPECT_TRUE(play.WaitUntil([] { return WashGameManager::Instance && WashGameManager::Instance->car; }, 10));
    return *WashGameManager::Instance;
}

/// One stroke from the left of the bubble to its right and back, so that the tool enters it twice.
void Stroke(Play& play, const Ref<Bubble>& bubble) {
    const Vec3 middle = bubble->Position();
    const Vec2 low = Camera::Main()->ScreenToWorld(Vec3()),
               high = Camera::Main()->ScreenToWorld(Vec3(Screen::Size(), 0));
    // Keeps the finger 0.3 inside the screen edges. With the right edge at 8 and a bubble at 7,
    // the aim of 9.2 becomes 7.7.
    const auto at = [&](float dx) {
        return Aim::World({Math::Clamp(middle.x + dx, low.x + 0.3f, high.x - 0.3f), middle.y, 0});
    };
    play.Press(at(-2.2f));
    play.MoveTo(at(2.2f), 0.15f);
    play.MoveTo(at(-2.2f), 0.15f);
    play.Release();
    play.Frame();
}

// Counts from the bubbles' own flags, as an independent check on the static bubbleCnt.
int Out(const List<Ref<Bubble>>& bubbles) {
    return int(
        std::count_if(bubbles.begin(), bubbles.end(), [](const Ref<Bubble>& bubble) { return bubble->upState; }));
}

struct Washed {
    const char* play;
    // Written to the game data once the scene is open and before the first stroke.
    std::pair<int, int> washPair;
    const char* name;
    const char* ending; ///< The effect that shows, and not the other one.
    const char* notShown;
};

TEST(VehicleWash, SoapRaisesMostBubblesOneByOneThenTheRestAndTheSpongeWipesEachOnceBeforeOneEnding) {
    const Washed WASHED[] = {
        {"host:MOTORVALE/SCHOOLBUS/WASH", {0, 0}, "School Bus", "EndingParticle", "EndingParticle_MailTruck"},
        {"entry:Motorvale_Car_MailTruckWash", {0, 1}, "Mail Truck", "EndingParticle_MailTruck", "EndingParticle"},
    };
    for (const Washed& washed : WASHED) {
        SCOPED_TRACE(washed.play);
        Play play(washed.play);
        const auto wash = Opened(play);
        *MotorValeGameData::washPair = washed.washPair;
        // Fetched once and kept, so the same bubbles can be followed through both stages, even
        // after they are wiped.
        const List<Ref<Bubble>> bubbles = play.All<Bubble>();
        const int count = bubbles.Count();
        ASSERT_GE(count, 8);
        EXPECT_EQ(*Bubble::bubbleMaxCnt, count);
        // Seventy percent, rounded down: 12 bubbles give 8.4 and so a threshold of 8.
        EXPECT_EQ(*Bubble::applyBubbleMaxCnt, int(float(count) * 0.7f));
        for (const Ref<Bubble>& bubble : bubbles) {
            EXPECT_THAT(bubble->soapMaxColideCnt, testing::AllOf(testing::Ge(5), testing::Le(12)));
            EXPECT_THAT(bubble->spongeMaxColideCnt, testing::AllOf(testing::Ge(5), testing::Le(12)));
        }
        EXPECT_EQ(wash->carText->text, "?");

        // Until the threshold each bubble comes out by its own rubs; at the threshold all the others at once.
        while (Out(bubbles) < count) {
            // Picks a bubble that is still hidden. Its limit is 5 to 12 contacts and a stroke
            // enters it twice, so several strokes are needed for one bubble.
            Stroke(play, bubbles.Find([](const Ref<Bubble>& bubble) { return !bubble->upState; }));
            const int out = Out(bubbles);
            EXPECT_EQ(out, *Bubble::bubbleCnt);
            // With 12 bubbles the number out may be 1 to 7 or 12, but never 8 to 11: the eighth
            // brings the last four with it.
            EXPECT_TRUE(out < *Bubble::applyBubbleMaxCnt || out == count) << out;
        }
        // Bubbles raised along with the rest have not reached their own limit, so this count must
        // equal the threshold and not the total.
        const int byRubbing = int(std::count_if(bubbles.begin(), bubbles.end(), [](const Ref<Bubble>& bubble) {
            return bubble->soapCollideCnt >= bubble->soapMaxColideCnt;
        }));
        EXPECT_EQ(byRubbing, *Bubble::applyBubbleMaxCnt);
        play.Wait(1);
        EXPECT_FALSE(wash->dirtyObj) << "the mud is gone";
        EXPECT_FALSE(wash->soap->IsActive());
        EXPECT_TRUE(wash->sponge->IsActive());
        EXPECT_EQ(play.Heard("change"), 1);

        // The sponge wipes each bubble away once, however often it passes.
        while (!wash->isGameEnd)
            Stroke(play, bubbles.Find([](const Ref<Bubble>& bubble) {
                return bubble->spongeCollideCnt < bubble->spongeMaxColideCnt;
            }));
        EXPECT_EQ(*Bubble::popCnt, count);
        EXPECT_EQ(play.Heard("erase"), count);
        EXPECT_EQ(wash->carText->text, "?") << "until the end sequence shows the name";
        // Rubs a bubble that is already wiped, which must not count as another pop.
        Stroke(play, bubbles.First());
        EXPECT_EQ(*Bubble::popCnt, count);
        // Wiping lowers this counter again, so it ends at 0 while popCnt keeps the total.
        EXPECT_EQ(*Bubble::bubbleCnt, 0);

        play.Wait(1.2f);
        EXPECT_EQ(wash->carText->text, washed.name);
        EXPECT_EQ(play.Heard("clean"), 1);
        EXPECT_TRUE(play.Find(washed.ending)->IsActive());
        EXPECT_FALSE(Scenes::Find(washed.notShown));
        // The clean vehicle blows bubbles where it is tapped, for a second.
        play.Tap(Aim::World(wash->car->Position()));
        EXPECT_TRUE(Scenes::Find("fx_02(Clone)"));
        // Slightly longer than the second for which the tapped bubbles last.
        play.Wait(1.1f);
        EXPECT_FALSE(Scenes::Find("fx_02(Clone)"));
        EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 5));
        EXPECT_EQ(play.Ending(), Outcome::Success);
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

TEST(VehicleWash, TheNameIsInTheDevicesLanguage) {
    struct Named {
        const char* play;
        const char* language;
        const char* name;
    };
    // Not every name is translated: the French row expects the English "Fire Truck".
    const Named NAMED[] = {
        {"host:MOTORVALE/BULLDOZER/WASH", "pt", "Bulldozer"},
        {"host:MOTORVALE/HELICOPTER/WASH", "es", "Helicóptero"},
        {"host:MOTORVALE/HELICOPTER/WASH", "pt", "Helicóptero"},
        {"host:MOTORVALE/FIRETRUCK/WASH", "fr", "Fire Truck"},
        {"host:MOTORVALE/MAILTRUCK/WASH", "ko", "택배차"},
        {"host:MOTORVALE/AMBULANCE/WASH", "ja", "きゅうきゅうしゃ"},
        {"host:MOTORVALE/POLICECAR/WASH", "ru", "Полицейская Машина"},
        {"host:MOTORVALE/CAR/WASH", "zh", "小汽车"},
    };
    for (const Named& named : NAMED) {
        SCOPED_TRACE(Format("{} {}", named.play, named.language));
        // The language is given when the Play is made, so every row needs a new one.
        Play play(named.play, {.language = named.language});
        // Asked of the manager directly, because the label shows "?" until the end of a wash.
        EXPECT_EQ(Opened(play)->GetCarName(), named.name);
    }
}

}
}
