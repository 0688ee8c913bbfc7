/*
 * Checks the layer that the body games share: adapters that start a game from its data, the
 * component that plays clips for animation events, touch calls and queries, and collisions
 * filtered by tag. WithData fills an adapter by hand and InitGame then makes the game from it,
 * which is when Reader records what is ready. Game writes its touch calls into a string, so their
 * order can be compared.
 */
#include "games/body/shared/animation_event_controller.h"
#include "games/body/shared/my_body_adapters.h"
#include "games/body/shared/my_body_base_framework.h"
#include "tests/support/test_clips.h"
#include "tests/support/touch_bench.h"

namespace Quorbel {
namespace {

using namespace MyBody;
using namespace Dev;

/// What a game in the adapter's scene finds of its adapter as it is made.
class Reader : public Component {
public:
    // The start values differ from what the test expects (true, false, 3 and 1), so it cannot pass
    // if OnCreate did not run. They are static because the test holds no reference to the Reader
    // in the game that InitGame makes.
    static inline bool sawInstance = false, sawFlag = true;
    static inline int sawClips = -1, sawVoices = -1;
    CONTENT_FIELDS(Reader)

protected:
    void OnCreate() override {
        const auto adapter = MyBodyDigestGameFramework::Instance();
        sawInstance = bool(adapter);
        sawFlag = *MyBodyDigestGameFramework::isGameEnd;
        sawClips = adapter ? adapter->LSTSoundDataList().Count() : -1;
        sawVoices = adapter ? adapter->LSTLocSoundDataList().Count() : -1;
    }
};

/// Writes b, m, s and e for what it is called.
class Game : public MyBodyBaseFramework {
public:
    std::string heard;

    void TouchBeganEvent() override { heard += "b"; }
    void TouchMovedEvent() override { heard += "m"; }
    void TouchStayEvent() override { heard += "s"; }
    void TouchEndedEvent() override { heard += "e"; }
};

class BodyAdapters : public TouchBench {
protected:
    /// An adapter with the data that a load would have given it.
    template <class Adapter>
    Ref<Adapter> WithData() {
        const Ref<Adapter> adapter = controller->Add<Adapter>();
        adapter->_gamePlayingPrefabParentObj = SceneObject::Create("Playing");
        adapter->m_dataContainer = Make<MyBodyGameDataContainer>();
        const Ref<SceneObject> scene = SceneObject::CreateInert("scene");
        scene->Add<Reader>();
        adapter->m_dataContainer->m_gameObject = scene;
        adapter->m_soundData = Make<SoundData>();
        adapter->m_soundData->m_lstSFX = {ToneClip("one"), ToneClip("two"), ToneClip("three")};
        adapter->m_locSoundData = Make<LocSoundData>();
        adapter->m_locSoundData->m_lstEN = {ToneClip("hello")};
        return adapter;
    }
};

TEST_F(BodyAdapters, TheGameFindsItsAdapterAndListsWhenItIsMade) {
    // Starting from true shows that InitGame clears the flag before the game is made, not
    // afterwards.
    MyBodyDigestGameFramework::isGameEnd = true;
    const auto adapter = WithData<MyBodyDigestGameFramework>();
    adapter->InitGame();
    EXPECT_TRUE(Reader::sawInstance);
    EXPECT_FALSE(Reader::sawFlag);
    EXPECT_EQ(Reader::sawClips, 3);
    EXPECT_EQ(Reader::sawVoices, 1);
    EXPECT_EQ(adapter->_gamePlayingPrefabParentObj->ChildCount(), 1);
    EXPECT_FALSE(*MybodyEatFoodGameFramework::isGameEnd) << "each adapter has a flag of its own";
}

TEST_F(BodyAdapters, TheSkeletonsEventsPlayItsEffectsForVoices) {
    const auto adapter = WithData<MybodySkeletonPuzzleGameFramework>();
    adapter->m_dataContainer->m_gameObject = SceneObject::CreateInert("empty");
    adapter->InitGame();
    // WithData supplied one voice, yet this adapter's voice list stays empty; the event controller
    // below gets the three effects in its place.
    EXPECT_TRUE(adapter->m_lstLocSoundDataList.Empty());

    const Ref<SceneObject> animated = SceneObject::Create("animated");
    // The object is off while the controller is added, so that mybodyType is set before the
    // controller wakes and picks its clips.
    animated->SetActive(false);
    const auto events = animated->Add<AnimationEventController>();
    events->mybodyType = AnimationEventController::MyBodyType::SKELETONPUZZLE;
    animated->SetActive(true);
    EXPECT_EQ(events->locSoundDataList.Count(), 3);
    EXPECT_EQ(events->locSoundDataList[2]->name, "three");

    const LogCapture heard;
    // Three clips have indexes 0 to 2, so 3 is just past the end and -1 just before the start.
    events->PlayLanguageAudio(3);
    events->PlayAudio(-1);
    Engine::Step(2);
    EXPECT_TRUE(heard.Has("[AnimationEventController] PlayLanguageAudio : 3"));
}

TEST_F(BodyAdapters, OnlyTouchZeroCountsAndACancelEndsNothing) {
    const Ref<Game> game = controller->Add<Game>();
    Down(At(0, 0)), Down(At(2, 2), 1), Move(At(3, 3), 1), Move(At(1, 0)), Up(At(1, 0));
    Down(At(0, 0)), InputFeed::FingerCancel(0), Engine::Step(2);
    // Finger 0 goes down (b), stays while finger 1 goes down and moves (ss), then moves (m) and
    // lifts (e). The second touch is cancelled, so no e may follow from position 5 on.
    EXPECT_EQ(game->heard.substr(0, 5), "bssme");
    EXPECT_EQ(game->heard.find('e', 5), std::string::npos) << game->heard;
}

TEST_F(BodyAdapters, AQueryLooksOnlyAtTheForemostCollider) {
    const Ref<Game> game = controller->Add<Game>();
    // Front has the smaller z and covers back. A query that fails on it does not look further, so
    // back is found only once front is off.
    const Ref<SceneObject> front = Thing("front", {0, 0, -1}), back = Thing("back", {0, 0, 1});
    back->tag = "Food";
    Down(At(0, 0));
    EXPECT_FALSE(game->OnClickObj2DByTag("Food"));
    EXPECT_FALSE(game->OnClickObj2DByObjectNames({"back"}));
    EXPECT_EQ(game->OnClickObj2DByObjectNames({"front"}), front);
    front->SetActive(false);
    EXPECT_EQ(game->OnClickObj2DByTag("Food"), back);
}

TEST_F(BodyAdapters, TheDetectorCountsOnlyItsTags) {
    const Ref<SceneObject> mover = Thing("mover", {-5, 0, 0});
    const auto detect = mover->Add<Kapo::Mybody::CollisionDetect>();
    detect->SetTagList({"Mouth"});
    const Ref<SceneObject> mouth = Thing("mouth", {0, 0, 0});
    mouth->tag = "Mouth";
    // Contacts are worked out as the engine steps, so a move needs a step before the detector is
    // asked.
    mover->SetPosition({0, 0, 0}), Engine::Step();
    EXPECT_TRUE(detect->IsCollision());
    EXPECT_EQ(detect->CollisionObj(), mouth);
    mover->SetPosition({-5, 0, 0}), Engine::Step();
    EXPECT_TRUE(detect->IsOut());
    EXPECT_EQ(detect->OutObj(), mouth);
}

}
}
