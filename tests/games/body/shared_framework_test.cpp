/*
 * Tests the base that body games are built on: a scene manager that passes touches to the game,
 * its input manager for hit tests, drags and flings, and two components, a drawn trail and a
 * collision relay. Listener turns the calls it gets into letters, so one string shows their order.
 * The sticker tests work on stored keys: SetUpStickers reads or resets them, GetRandomList gives
 * the stickers still to collect, and ActiveSticker saves a gift.
 */
#include "games/body/shared/sc_base_fw.h"
#include "games/body/shared/sc_draw_point.h"
#include "games/body/shared/sc_input_manager.h"
#include "games/body/shared/sc_scene_manager.h"
#include "tests/support/touch_bench.h"

#include <gmock/gmock.h>

namespace Quorbel {
namespace {

using namespace MyBody;

/// Writes what the scene manager calls: b, m, s, e and c.
class Listener : public Sc_BaseFW {
public:
    std::string heard;
    int inits = 0;

    void Init() override { ++inits; }
    void TouchBeganEvent() override { heard += "b"; }
    void TouchMovedEvent() override { heard += "m"; }
    void TouchStayEvent() override { heard += "s"; }
    void TouchEndedEvent() override { heard += "e"; }
    void TouchCancleEvent() override { heard += "c"; }
};

class BodyFramework : public TouchBench {
protected:
    Ref<Listener> Game() {
        const Ref<Listener> game = controller->Add<Listener>();
        // The step lets the game start, so Init has run and the scene manager knows the game when
        // it is returned.
        Engine::Step();
        return game;
    }

    static Ref<SceneObject> Tagged(const std::string& name, const std::string& tag, Vec3 at) {
        const Ref<SceneObject> thing = Thing(name, at);
        thing->tag = tag;
        return thing;
    }
};

TEST_F(BodyFramework, OnlyTouchZeroReachesTheGameAndAStillFingerStays) {
    const Ref<Listener> game = Game();
    EXPECT_EQ(game->inits, 1);
    EXPECT_EQ(Sc_SceneManager::Instance()->framework, game);
    Down(At(0, 0)), Down(At(2, 2), 1), Engine::Step(2), Move(At(3, 3), 1), Move(At(1, 0));
    Up(At(2, 2), 1), Up(At(1, 0));
    // Finger 0 gives b; finger 1 going down, two plain steps and finger 1 moving give four s. Then
    // finger 0 moves (m), waits while finger 1 lifts (s) and lifts itself (e).
    EXPECT_EQ(game->heard, "bssssmse");

    Down(At(0, 0)), InputFeed::FingerCancel(0), Engine::Step();
    EXPECT_EQ(game->heard, "bssssmsebc");
    EXPECT_VEC2(Sc_SceneManager::Instance()->vCurrTouchPos, MIDDLE);

    // The first frame of a new touch still remembers where the last one was.
    Down(At(1, 1));
    Vec2 last, current, delta;
    Sc_SceneManager::Instance()->GetTouchPos(last, current, delta);
    EXPECT_VEC2(last, MIDDLE);
    EXPECT_VEC2(current, MIDDLE + At(1, 1));
}

TEST_F(BodyFramework, TheManagerIsOneAndKeepsTheScreenAwake) {
    const Ref<Sc_SceneManager> manager = Sc_SceneManager::Instance();
    EXPECT_EQ(Sc_SceneManager::Instance(), manager);
    EXPECT_EQ(manager->Name(), "SceneManager");
    EXPECT_TRUE(manager->inputManager);
    EXPECT_TRUE(Device::Display().neverSleep);
    EXPECT_EQ(manager->GetLanguageIndex(), 0);
}

TEST_F(BodyFramework, TheLayoutFollowsTheScreensShape) {
    const Ref<SceneObject> wide = SceneObject::Create("BaseUI"), wider = SceneObject::Create("BaseUI3326");
    const Ref<Listener> game = Game();
    // Width over height is 1.78, 2.17 and 2.0. The last still keeps the normal layout, so the
    // change comes above 2.0 and no later than 2.17.
    for (const auto& [width, height, kept] : {std::tuple{1920, 1080, wide}, {2340, 1080, wider}, {2160, 1080, wide}}) {
        // Both are switched on again, so that each size has to switch off the other layout itself.
        wide->SetActive(true), wider->SetActive(true);
        Resize(width, height);
        game->ReSizeUI();
        EXPECT_EQ(game->ui, kept) << width;
        EXPECT_TRUE(kept->IsActive());
        EXPECT_FALSE((kept == wide ? wider : wide)->IsActive()) << width;
    }
}

TEST_F(BodyFramework, AHitTestKeepsWhatItHitEvenWithTheWrongTag) {
    Game();
    const Ref<Sc_InputManager> input = Sc_SceneManager::Instance()->inputManager;
    const Ref<SceneObject> plain = Tagged("plain", "Untagged", {0, 0, 0});
    Tagged("behind", "Player", {0, 0, 1});
    Down(At(0, 0));
    EXPECT_FALSE(input->OnClickObj2DByTag("Player"));
    // The query stops at the front collider and returns nothing, yet dragObj now holds plain. A
    // caller must go by the returned value, not by dragObj.
    EXPECT_EQ(input->dragObj, plain);
    // The list query looks past plain and finds the tag behind it, but leaves dragObj empty.
    EXPECT_EQ(input->OnClickObj2DByTagInList("Player")->name, "behind");
    EXPECT_FALSE(input->dragObj);
    EXPECT_EQ(input->GetDeltaPosPre(), Vec2());
    Move(At(1, 0));
    input->OnTouchScreen();
    EXPECT_VEC2(input->GetDeltaPosPre(), At(1, 0));
}

TEST_F(BodyFramework, ADragStaysInsideItsRectangle) {
    const Ref<Sc_InputManager> input = Sc_SceneManager::Instance()->inputManager;
    input->SetScreenSize({80, 60}, {720, 540});
    const Ref<SceneObject> thing = Thing("thing", {0, 0, 3});
    Down(At(-7, 0));
    input->EventDragMove(thing);
    // The rectangle's middle is x 400 and its left edge, 80, lies 320 to the left; divided by 60
    // that is -5.33. The finger at -7 is beyond it, so the thing stops at the edge.
    EXPECT_VEC2(Vec2(thing->Position().x, thing->Position().y), -320 / 60.0f, 0);
    EXPECT_EQ(thing->Position().z, 3);
}

TEST_F(BodyFramework, AFlingThatLeavesTheRectangleStopsOnItsEdge) {
    const Ref<Sc_InputManager> input = Sc_SceneManager::Instance()->inputManager;
    input->SetScreenSize({-1, -1}, {1, 1});
    const Ref<SceneObject> thing = Thing("thing", {0.5f, 0, 2});
    input->DragVelocity(thing, false);
    EXPECT_TRUE(input->isDragMove());
    Engine::Step(30);
    EXPECT_FALSE(input->isDragMove());
    // Here the rectangle's numbers act as local positions: x goes from 0.5 to the edge at 1.
    // Unlike the drag, which keeps the depth, the fling ends with z at 0, although the thing
    // started at 2.
    EXPECT_EQ(thing->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(BodyFramework, TheTrailSkipsCloseAndFarPointsAndRewindsFromItsEnd) {
    const Ref<SceneObject> line = SceneObject::Create("LineRender");
    line->Add<LineRenderer>();
    const Ref<Sc_DrawPoint> trail = line->Add<Sc_DrawPoint>();
    trail->pointObj = SceneObject::CreateInert("mark");
    trail->SetScaleFactor(2);
    Engine::Step();

    // Distance counts from the last point kept: 0.03 is too close to 0, while 0.5 and 0.35 are 0.3
    // and 0.15 away from 0.2, too far.
    for (const float x : {0.0f, 0.03f, 0.1f, 0.2f, 0.5f, 0.35f, 0.3f})
        trail->AddPoint({x, 0, 0});
    EXPECT_EQ(trail->GetPointCount(), 4); // 0, 0.1, 0.2 and, back within reach, 0.3
    EXPECT_EQ(trail->line->points.Count(), 4);
    EXPECT_EQ(trail->GetPointInfo(3)->obj->LocalScale(), Vec3::ONE * 2);
    EXPECT_FALSE(trail->GetPointInfo(4));

    // Four points have indexes 0 to 3, so -1 and 4 lie just outside and must change nothing.
    trail->RemovePointByIndex(-1), trail->RemovePointByIndex(4);
    EXPECT_EQ(trail->GetPointCount(), 4);
    trail->RemovePointByIndex(3);
    EXPECT_EQ(trail->GetPointCount(), 3);
    EXPECT_EQ(trail->line->points.Count(), 3);

    // The trail shows either its line or its marks, and each call swaps the two.
    trail->ChangeLineMode();
    EXPECT_TRUE(trail->line->IsEnabled());
    EXPECT_FALSE(trail->GetPointInfo(0)->obj->IsActiveSelf());
    trail->ChangeLineMode();
    EXPECT_FALSE(trail->line->IsEnabled());
    EXPECT_TRUE(trail->GetPointInfo(0)->obj->IsActiveSelf());
}

TEST_F(BodyFramework, TheRelayKeepsTheLastContactOfEachKind) {
    const Ref<SceneObject> mover = Thing("mover", {-5, 0, 0});
    const Ref<Sc_CollisionDetect> relay = mover->Add<Sc_CollisionDetect>();
    const Ref<SceneObject> path = Tagged("path", "Path", {0, 0, 0});
    Tagged("rock", "Rock", {5, 0, 0});

    mover->SetPosition({0, 0, 0}), Engine::Step();
    EXPECT_FALSE(relay->IsCollision()) << "nothing counts without a list";

    relay->SetTagList({"Path", "Target"});
    // An enter comes only with a new contact, so the mover has to leave the path and return once
    // the list is set.
    mover->SetPosition({-5, 0, 0}), Engine::Step();
    mover->SetPosition({0, 0, 0}), Engine::Step();
    EXPECT_TRUE(relay->IsEnter());
    EXPECT_EQ(relay->CollisionObj(), path);
    Engine::Step();
    EXPECT_TRUE(relay->IsStay());

    // One jump leaves the path and meets the rock in the same step. Rock is not on the list, so
    // its enter cannot replace the remembered object.
    mover->SetPosition({5, 0, 0}), Engine::Step();
    EXPECT_FALSE(relay->IsEnter()) << "the rock's enter clears the flag";
    EXPECT_EQ(relay->CollisionObj(), path);
    EXPECT_TRUE(relay->IsOut());
    EXPECT_EQ(relay->OutObj(), path);
    EXPECT_TRUE(relay->IsStay()) << "an exit leaves the stay alone";
}

class Stickers : public BodyFramework {
protected:
    // Taking the list by value sorts a copy, so shuffled lists can be compared by content.
    static List<int> Sorted(List<int> numbers) {
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    static List<int> AllButSeven() {
        List<int> numbers;
        for (int n = 0; n < 30; ++n) {
            if (n != 7)
                numbers.Add(n);
        }
        return numbers;
    }
};

TEST_F(Stickers, AFreshDeviceHasAllThirtyToCollect) {
    Sc_SceneManager::Instance();
    for (int n = 0; n < 30; ++n)
        EXPECT_TRUE(Store::HasKey(Format("Sticker{}", n)) && Store::GetInt(Format("Sticker{}", n)) == 0) << n;
    // StickerCount counts the stickers still to collect, so it starts at 30 and falls with each
    // gift.
    EXPECT_EQ(Store::GetInt("StickerCount"), 30);
    EXPECT_TRUE(Store::HasKey("StampCount") && Store::GetInt("StampCount") == 0);
    EXPECT_EQ(Sorted(Sc_SceneManager::GetRandomList()).Count(), 30);
    EXPECT_NE(Sc_SceneManager::GetRandomList(), Sorted(Sc_SceneManager::GetRandomList())) << "it is shuffled";
}

TEST_F(Stickers, ACollectionUnderWayIsKeptAndAFinishedOneStartsAgain) {
    Store::SetInt("Sticker7", 1), Store::SetInt("StickerCount", 29);
    Sc_SceneManager::SetUpStickers();
    EXPECT_EQ(Sorted(Sc_SceneManager::GetRandomList()), AllButSeven());
    EXPECT_EQ(Store::GetInt("Sticker7"), 1);

    // A count of 0 means that nothing is left to collect, which makes the setup clear the flags
    // and begin again at 30.
    Store::SetInt("StickerCount", 0);
    Sc_SceneManager::SetUpStickers();
    EXPECT_EQ(Store::GetInt("Sticker7"), 0);
    EXPECT_EQ(Store::GetInt("StickerCount"), 30);
    EXPECT_EQ(Sc_SceneManager::GetRandomList().Count(), 30);
}

TEST_F(Stickers, ADamagedFlagIsNoStickerAndADamagedCountStartsTheCollectionAfresh) {
    const LogCapture log;
    Store::SetInt("StickerCount", 28);
    // Collected means the integer 1 exactly: 2 and the text "1" both leave their sticker in the
    // list.
    Store::SetInt("Sticker7", 1), Store::SetInt("Sticker3", 2), Store::SetString("Sticker9", "1");
    Sc_SceneManager::SetUpStickers();
    EXPECT_EQ(Sorted(Sc_SceneManager::GetRandomList()), AllButSeven()) << "only the sticker marked 1 is collected";

    // A usable count is an integer from 0 to 30: 31 and -2 fall outside, and the third is text.
    // Sticker 7 is marked again before each, so that the clearing shows.
    for (const auto& damage : std::initializer_list<std::function<void()>>{
             [] { Store::SetInt("StickerCount", 31); }, [] { Store::SetInt("StickerCount", -2); },
             [] { Store::SetString("StickerCount", "29"); }}) {
        Store::SetInt("Sticker7", 1);
        damage();
        Sc_SceneManager::SetUpStickers();
        EXPECT_EQ(Store::GetInt("Sticker7"), 0);
        EXPECT_EQ(Store::GetInt("StickerCount"), 30);
        EXPECT_EQ(Sc_SceneManager::GetRandomList().Count(), 30);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Stickers, AGivenStickerIsSavedAndReportedOnce) {
    Sc_SceneManager::Instance();
    Sc_SceneManager::ActiveSticker("Fruit", 2);
    // A sticker's number is its group times five plus its index: Fruit is group 4, so index 2
    // gives 22.
    EXPECT_EQ(Store::GetInt("Sticker22"), 1);
    EXPECT_EQ(Store::GetInt("StickerCount"), 29);
    EXPECT_FALSE(Sc_SceneManager::GetRandomList().Contains(22));
    EXPECT_TRUE((*Sc_SceneManager::diPrize)["Fruit"][2]);

    int group = -5, index = -5;
    Sc_SceneManager::SetStickerInfo(group, index);
    EXPECT_EQ(std::pair(group, index), std::pair(4, 2));
    // Reading the gift also uses it up: a second call gives group 0 and index -1, which stands for
    // nothing to report.
    Sc_SceneManager::SetStickerInfo(group, index);
    EXPECT_EQ(std::pair(group, index), std::pair(0, -1));

    // A name not in the table keeps the group of the last gift.
    Sc_SceneManager::ActiveSticker("Fruit", 0);
    Sc_SceneManager::ActiveSticker("Robot", 4);
    // Robot falls back on group 4, so index 4 gives 24. With 22 and 20 given before it, 27 are
    // left.
    EXPECT_EQ(Store::GetInt("Sticker24"), 1);
    EXPECT_EQ(Store::GetInt("StickerCount"), 27);
}

/// An engine whose device speaks `code`.
class Speaking : public testing::Test {
protected:
    static void Expect(const char* code, int index, Language saved) {
        SCOPED_TRACE(code);
        // The language must be set before Instance first makes the manager, so each code gets an
        // engine of its own that ends with the call.
        Engine engine{{.seed = 1, .language = code}};
        const LogCapture log;
        EXPECT_EQ(Sc_SceneManager::Instance()->GetLanguageIndex(), index);
        EXPECT_EQ(QBLanguageManager::ContentsLanguage(), saved);
    }
};

TEST_F(Speaking, TheDevicesLanguageBecomesTheContents) {
    Expect("zh-TW", 2, Language::Chinese);
    Expect("ko", 1, Language::Korean);
    Expect("es", 4, Language::Spanish);
    // French has no index of its own here and falls back to English, 0.
    Expect("fr", 0, Language::English);
}

}
}
