/*
 * Exercises scene objects and their components: callback order, copying, error containment, field
 * loading, poses, searches, kinds, scene loads and seeded runs. Probes append their callbacks to
 * one shared list, which a test drains with `Calls()` after each action, so every expectation
 * covers only what happened since the last drain. Changes to an object's active state take effect
 * at once, while starting and destroying wait for `Engine::Step()`. Most expectations depend on
 * that difference.
 */
#include "engine/engine.h"
#include "engine/scene/component_kinds.h"

#include <gmock/gmock.h>

namespace Quorbel::SceneTest {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all probes, and fresh for each engine, so no test sees the calls of another.
PerRun<std::vector<std::string>> calls;

class Probe : public Component {
public:
    Ref<SceneObject> target;
    Ref<Probe> partner;
    List<int> numbers;
    Event<> pressed;
    // Fields listed here are copied by `CopyOf` and can be loaded by name. `counted` is left out,
    // so a copy starts with 0.
    CONTENT_FIELDS(Probe, target, partner, numbers, pressed)
    CONTENT_METHODS(Probe, Count, Fail)

    int counted = 0;
    void Count(int amount) { counted += amount; }
    // Using an empty reference throws, which makes this a method that fails when called by name.
    void Fail() { Ref<SceneObject>()->SetActive(false); }

private:
    void Note(const char* what) { calls->push_back(Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
};

class Scene : public testing::Test {
protected:
    // Empties the list as it returns it.
    static std::vector<std::string> Calls() { return std::exchange(*calls, {}); }

    LogCapture m_log;
    Engine m_engine{{.seed = 1}};
};

TEST_F(Scene, CallbacksComeInOrderAndOnlyWhileActive) {
    const auto parent = SceneObject::Create("parent");
    parent->SetActive(false);
    const auto probe = SceneObject::Create("a", parent)->Add<Probe>();
    Engine::Step();
    // Under a hidden parent not even the create callback has run. It waits until the object first
    // becomes active.
    EXPECT_THAT(Calls(), IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(Calls(), ElementsAre("a create", "a enable"));
    Engine::Step();
    EXPECT_THAT(Calls(), ElementsAre("a start", "a frame", "a late"));
    // Destroying is put off to the end of the frame, so the copy still gets its start, frame and
    // late calls in the next step before it is disabled and destroyed.
    CopyOf(probe, parent)->Owner()->Destroy();
    EXPECT_THAT(Calls(), ElementsAre("a(Clone) create", "a(Clone) enable"));
    Engine::Step();
    EXPECT_THAT(Calls(), ElementsAre("a(Clone) start", "a frame", "a(Clone) frame", "a late", "a(Clone) late",
                                     "a(Clone) disable", "a(Clone) destroy"));

    probe->SetEnabled(false);
    // Enabling again repeats neither create nor start.
    probe->SetEnabled(true);
    parent->Destroy();
    // The reference stays good until the step carries the destruction out. After that it reads as
    // empty, and using it throws.
    EXPECT_TRUE(probe);
    Engine::Step();
    EXPECT_THAT(Calls(), ElementsAre("a disable", "a enable", "a frame", "a late", "a disable", "a destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Name(), Error);
}

TEST_F(Scene, PauseFocusAndQuitReachActiveObjectsAndAPauseHoldsTheFrames) {
    SceneObject::Create("a")->Add<Probe>();
    SceneObject::Create("hidden")->Add<Probe>()->SetActive(false);
    Engine::Step();
    // Throws away the calls made while setting up, among them those of "hidden" before it was
    // hidden.
    Calls();

    Engine::SetPaused(true);
    Engine::Step(3);
    EXPECT_EQ(Time::FrameCount(), 1);
    Engine::SetPaused(false);
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    Engine::RequestUnload();
    Engine::Step();
    // The step that unloads runs no frame callbacks. The hidden object hears of neither pause,
    // focus nor quit, and since it is already disabled it gets only its destroy call.
    EXPECT_THAT(Calls(), ElementsAre("a pause", "a resume", "a blur", "a focus", "a quit", "a disable", "a destroy",
                                     "hidden destroy"));
    EXPECT_TRUE(Engine::HasUnloaded());
}

TEST_F(Scene, ACopyRemapsInnerReferencesAndDropsListeners) {
    const auto outside = SceneObject::Create("outside");
    const auto original = SceneObject::Create("root")->Add<Probe>();
    original->partner = SceneObject::Create("child", original->Owner())->Add<Probe>();
    original->partner->target = original->Owner();
    original->target = outside;
    original->numbers = {1, 2};
    original->counted = 7;
    // A method bound by name is copied, and its target is remapped like any other inner reference.
    // A listener added as a lambda is not copied.
    original->pressed.Bind(original->partner, "Count", 3);
    original->pressed.Add([] { FAIL() << "a listener was copied"; });

    // Below itself, which must not copy the copy.
    const auto copy = CopyOf(original, original->Child(0));
    EXPECT_EQ(copy->Name(), "root(Clone)");
    EXPECT_EQ(copy->Child(0)->ChildCount(), 0);
    // A reference to something outside the copied hierarchy keeps its target, while one to
    // something inside it moves to the matching copy.
    EXPECT_EQ(copy->target, outside);
    EXPECT_EQ(copy->partner->target, copy->Owner());
    EXPECT_THAT(copy->numbers, ElementsAre(1, 2));
    EXPECT_EQ(copy->counted, 0);
    // Calls `Count(3)` on the copied child, so the original's child stays at 0.
    copy->pressed();
    EXPECT_EQ(copy->partner->counted, 3);
    EXPECT_EQ(original->partner->counted, 0);
}

TEST_F(Scene, AnErrorEndsOneCallOnly) {
    const auto object = SceneObject::Create("a");
    const auto probe = object->Add<Probe>();
    probe->CallAfter(0, [&] { probe->numbers[0] = 1; });
    // The lookup throws before `Count` is entered, so only the third call adds to `counted`.
    probe->CallAfter(0, [&] { probe->Count(Map<std::string, int>{{"one", 1}}["two"]); });
    probe->CallAfter(0, [&] { probe->Count(1); });
    // True means that the method was found, not that it succeeded: its error is logged. An unknown
    // name gives false and logs nothing.
    EXPECT_TRUE(object->Send("Fail"));
    EXPECT_FALSE(object->Send("Unknown"));
    Engine::Step();
    EXPECT_EQ(probe->counted, 1);
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("is empty"), HasSubstr("index 0"), HasSubstr("two")));
}

TEST_F(Scene, BadFieldsAreRefusedByName) {
    const auto probe = SceneObject::Create("a")->Add<Probe>();
    // An unknown field, a value of the wrong type, and a reference to a scene object where a probe
    // belongs.
    const std::pair<const char*, Value> cases[] = {{"missing", 1}, {"numbers", "text"}, {"partner", probe->Owner()}};
    for (const auto& [name, value] : cases) {
        Value record = Value::EmptyRecord();
        record.Add(name, value);
        EXPECT_THAT([&] { Types::Load(*probe, record); }, testing::ThrowsMessage<Error>(HasSubstr(name)));
    }
}

TEST_F(Scene, ReparentingKeepsTheWorldPose) {
    const auto parent = SceneObject::Create("parent");
    parent->SetPosition({1, 2});
    parent->SetEuler({0, 0, 90});
    parent->SetLocalScale({-2, 2, 2});
    const auto child = SceneObject::Create("child");
    child->SetPosition({1, 4});
    child->SetEuler({0, 0, -30});
    const Vec3 corner = child->ToWorld({1, 1});

    child->SetParent(parent);
    // The world offset is (0, 2). Turned back by 90 degrees it is (2, 0), and divided by the
    // parent's scale of (-2, 2) it is (-1, 0).
    EXPECT_EQ(child->LocalPosition(), Vec3(-1, 0));
    EXPECT_EQ(child->ToWorld({1, 1}), corner);
    // The angle set as -30 is read back as 330.
    EXPECT_NEAR(child->Euler().z, 330, 1e-3);
    // A parent can't be put under its own descendant, as that would close a loop.
    EXPECT_THROW(parent->SetParent(child), Error);

    const auto sibling = SceneObject::Create("sibling", parent);
    child->SetParent(parent);
    EXPECT_EQ(child->SiblingIndex(), 1) << "the same parent again still makes it the last child";
    EXPECT_EQ(child->ToWorld({1, 1}), corner);
    sibling->SetParent(nullptr);
    const auto top = SceneObject::Create("top");
    sibling->SetParent(nullptr);
    // At the top level too, setting the same absent parent again moves the object behind the
    // others.
    EXPECT_GT(sibling->SiblingIndex(), top->SiblingIndex());
}

TEST_F(Scene, SearchesSkipHiddenObjectsAndFollowTheHierarchy) {
    const auto root = SceneObject::Create("root");
    const auto first = SceneObject::Create("item", root)->Add<Probe>();
    const auto second = SceneObject::Create("item", root)->Add<Probe>();
    second->Owner()->SetAsFirstSibling();
    EXPECT_THAT(Scenes::FindComponents<Probe>(), ElementsAre(second, first));
    second->SetActive(false);
    // Both children are named "item" and the hidden one comes first, so the search has to pass
    // over it.
    EXPECT_EQ(Scenes::Find("root/item"), first->Owner());
    EXPECT_EQ(Scenes::FindComponent<Probe>(Hidden::Include), second);
}

// Not a component itself: components take it on as a second base.
struct Rolls {
    virtual ~Rolls() = default;
};
struct Glows {
    virtual ~Glows() = default;
};
class Ball : public Component, public Rolls {};
class Lamp : public Component, public Glows {};
class GlowingBall : public Ball, public Glows {};
class Pebble : public Component {};

// `KindsOf` sets one bit for each listed type that the component has, with the first type in the
// lowest bit. For <Rolls, Glows> a Lamp gives 2, a Ball 1 and a GlowingBall 1 + 2 = 3. The second
// round asks again about types that have already been answered for.
TEST_F(Scene, AComponentsKindsAreItsOwnTypesAndStayTheSameWhenItsTypeComesAgain) {
    const auto object = SceneObject::Create("shelf");
    const Component& lamp = *object->Add<Lamp>();
    const Component& ball = *object->Add<Ball>();
    const Component& glowing = *object->Add<GlowingBall>();
    const Component& pebble = *object->Add<Pebble>();
    const Component& another = *SceneObject::Create("second shelf")->Add<GlowingBall>();
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        EXPECT_EQ((KindsOf<Rolls, Glows>(lamp)), 2u);
        EXPECT_EQ((KindsOf<Rolls, Glows>(ball)), 1u);
        EXPECT_EQ((KindsOf<Rolls, Glows>(glowing)), 3u);
        EXPECT_EQ((KindsOf<Rolls, Glows>(another)), 3u);
        EXPECT_EQ((KindsOf<Rolls, Glows>(pebble)), 0u);
        // Each list of kinds keeps its own answers.
        EXPECT_EQ((KindsOf<Glows, Rolls>(ball)), 2u);
        EXPECT_EQ((KindsOf<Glows>(glowing)), 1u);
    }
}

TEST_F(Scene, ALoadWaitsForPermissionAndSparesSurvivors) {
    const Scenes::Source usual = Scenes::SetSource([](const std::string& name) -> Ref<SceneObject> {
        const auto scene = SceneObject::CreateInert(name);
        SceneObject::Create("new", scene)->Add<Probe>();
        // Any name but "next" yields no scene, and the load then logs an error and leaves the
        // current scene alone.
        return name == "next" ? scene : nullptr;
    });
    const auto old = SceneObject::Create("old"), survivor = SceneObject::Create("survivor");
    Scenes::KeepAcrossLoads(survivor);
    const auto kept = SceneObject::CreateInert("kept");
    // The object's own component refers back to it, but nothing outside does. The load must still
    // let it go, while `kept`, held by a reference here, stays.
    const Weak<SceneObject> dropped = [] {
        const auto object = SceneObject::CreateInert("dropped");
        object->Add<Probe>()->target = object;
        return object;
    }();

    Scenes::Load("unknown");
    const auto load = Scenes::LoadAsync("next");
    // Holds the finished load at READY, with the old scene in place, until permission is given.
    load->allowActivation = false;
    Engine::Step(5);
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("unknown")));
    EXPECT_TRUE(old && !load->isDone && load->progress == SceneLoad::READY);

    load->allowActivation = true;
    Engine::Step();
    EXPECT_TRUE(!old && survivor && load->isDone && Scenes::Find("new"));
    EXPECT_TRUE(kept && !dropped);
    Scenes::SetSource(usual);
}

TEST(Run, StartsFreshAndReplaysFromASeed) {
    static PerRun<int> counter{5};
    const auto draws = [](std::uint64_t seed) {
        const Engine engine({.seed = seed});
        // Reads 5 in every run although the run before raised it, because the value starts anew
        // with each engine.
        EXPECT_EQ(counter++, 5);
        EXPECT_TRUE(Scenes::Roots().Empty());
        // Left behind on purpose: the next run must find no roots.
        SceneObject::Create("left over");
        return std::vector{Random::Int(0, 1 << 30), Random::Int(0, 1 << 30)};
    };
    EXPECT_EQ(draws(3), draws(3));
    EXPECT_NE(draws(3), draws(4));
}

TEST(Run, IntegerDrawsExcludeTheSecondBound) {
    RandomStream random(1);
    std::set<int> rising, falling;
    for (int i = 0; i < 100; ++i) {
        rising.insert(random.Int(1, 4));
        // With the bounds swapped it is still the second that is left out, so 4 can come up and 1
        // can't. Equal bounds give that value.
        falling.insert(random.Int(4, 1));
    }
    EXPECT_THAT(rising, ElementsAre(1, 2, 3));
    EXPECT_THAT(falling, ElementsAre(2, 3, 4));
    EXPECT_EQ(random.Int(7, 7), 7);
}

}
