/*
 * Tests the frame in two ways. The first writes down, in one shared string, the order in which a
 * single Engine::Step reaches input, physics, callbacks, routines, tweens, animation, layout and
 * destruction. The second plays a small scene of falling balls and fingers twice from one seed and
 * compares the places of its objects as text, so a random draw or an order of work that varied
 * between runs would show as a difference.
 */
#include "engine/animation/animation.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "tests/support/ui_bench.h"

namespace Quorbel {
namespace {

PerRun<std::string> heard;

void Hear(const std::string& what) {
    *heard += (heard->empty() ? "" : " ") + what;
}

/// Says what reached it, and when in the frame.
class Witness : public Component {
public:
    Ref<SceneObject> stacked; ///< The first child of a column, which the layout places.
    CONTENT_METHODS(Witness, Hear)

    void Hear(const std::string& what) { Quorbel::Hear(what); }
    // Only the layout is expected to move the child off zero height, so this tells whether it has
    // run yet.
    bool IsStacked() const { return stacked->LocalPosition().y != 0; }

    Routine NextFrameWaiter() {
        co_await NextFrame();
        Hear("routine");
    }
    Routine EndOfFrameWaiter() {
        co_await EndOfFrame();
        Hear(IsStacked() ? "end of frame, laid out" : "end of frame, not laid out");
    }

private:
    void OnStart() override { Hear(Input::Touches().Count() == 1 ? "start, touched" : "start, not touched"); }
    void OnStep() override { Hear("step"); }
    void OnOverlapBegin(Ref<Collider2D>) override { Hear("contact"); }
    void OnFrame() override { Hear("frame"); }
    void OnLateFrame() override { Hear(IsStacked() ? "late, laid out" : "late"); }
};

class Doomed : public Component {
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }
};

class FrameOrder : public UiBench {};

TEST_F(FrameOrder, EachServiceHasItsPlaceInTheFrame) {
    const Ref<UiRect> column = Box(canvas, {}, {400, 300});
    // The column is 300 high and the child 40, so aligning to the top takes the child away from
    // the middle.
    column->Owner()->Add<VerticalLayout>()->alignment = Align::TOP;
    const Ref<SceneObject> stacked = Box(column, {}, {50, 40})->Owner();

    const Ref<SceneObject> object = SceneObject::Create("witness");
    object->Add<BoxCollider2D>()->isTrigger = true;
    SceneObject::Create("other")->Add<BoxCollider2D>()->isTrigger = true;
    const Ref<Witness> witness = object->Add<Witness>();
    witness->stacked = stacked;

    auto clip = Make<AnimationClip>();
    clip->length = 1;
    // Time 0 makes the event due in the very first step, and its text is handed to Hear as the
    // argument.
    clip->events = {{.time = 0, .name = "Hear", .text = "animation"}};
    const Ref<Animator> animator = object->Add<Animator>();
    animator->states = {{"idle", clip, 0, true}};
    animator->Play("idle");

    Tween::MoveX(SceneObject::Create("moved"), 1, 1).OnUpdate([] { Hear("tween"); });
    witness->CallAfter(0, [] { Hear("delayed"); });
    witness->StartRoutine(witness->NextFrameWaiter());
    witness->StartRoutine(witness->EndOfFrameWaiter());
    SceneObject::Create("doomed")->Add<Doomed>()->Owner()->Destroy();
    // Fed before the step, since OnStart says whether it sees exactly one touch.
    InputFeed::FingerDown(0, MIDDLE);
    // Setting up must have no effect of its own: Play, CallAfter, StartRoutine and Destroy above
    // leave their words to the step.
    EXPECT_EQ(*heard, "");

    Engine::Step();
    // A change in the order of the frame shows here as words that have changed places, so content
    // that relies on the old order is affected too.
    EXPECT_EQ(*heard, "start, touched step contact frame delayed routine tween animation late end of frame, laid out "
                      "disable destroy");
}

/// Drops balls from the sky at random times, and each new finger throws the latest one up again.
class Juggler : public Component {
public:
    // Has no end of its own and runs until the engine of the run is gone. Gap, place and size come
    // from Random, so the order of these draws is part of what a seed decides.
    Routine Dropping() {
        while (true) {
            co_await Seconds(Random::Float(0.1f, 0.6f));
            const Ref<SceneObject> drop = SceneObject::Create("drop");
            drop->SetPosition({Random::Float(-4, 4), 8});
            drop->Add<CircleCollider2D>()->radius = Random::Float(0.2f, 0.8f);
            drop->Add<Body2D>();
            m_drops.Add(drop);
        }
    }

private:
    void OnFrame() override {
        for (const Touch& touch : Input::Touches()) {
            // Only a finger that has just come down throws, so a held one does not throw again on
            // each frame, and before the first drop there is nothing to throw. Screen x from 0 to
            // 800 becomes -4 to 4, the range the drops start in: 600 gives 2.
            if (touch.phase == TouchPhase::Began && !m_drops.Empty())
                Tween::Move(m_drops.Last(), {touch.position.x / 100 - 4, 6}, Random::Float(0.2f, 0.5f));
        }
    }

    // Drops are added at the end and never taken out, so the last one is the latest.
    List<Ref<SceneObject>> m_drops;
};

/// Where everything is after a few seconds of falling, juggling and prodding fingers, all drawn from the seed.
std::string PlayedWith(std::uint64_t seed) {
    // Local to the call, so each play starts a new engine from its seed and leaves no scene to the
    // next.
    const Engine engine({.seed = seed});
    const Ref<SceneObject> floor = SceneObject::Create("floor");
    floor->SetPosition({0, -6});
    floor->Add<BoxCollider2D>()->size = {30, 1};
    const Ref<Juggler> juggler = floor->Add<Juggler>();
    juggler->StartRoutine(juggler->Dropping());
    // The fingers draw from a stream of their own, so their draws do not shift those the Juggler
    // takes from Random.
    RandomStream hands(seed);
    for (int frame = 0; frame < 300; ++frame) {
        // Fingers 0 and 1 take turns: finger 0 goes down at frame 0 and up at 4, finger 1 down at
        // 9 and up at 13. The release comes an even number of frames later, which keeps frame % 2
        // on the same finger.
        if (frame % 9 == 0)
            InputFeed::FingerDown(frame % 2, {hands.Float(0, 800), hands.Float(0, 600)});
        if (frame % 9 == 4)
            InputFeed::FingerUp(frame % 2, {hands.Float(0, 800), hands.Float(0, 600)});
        Engine::Step();
    }
    std::string places;
    // The condition lets every object through, and each adds one semicolon, which the test counts.
    for (const Ref<SceneObject>& object : Scenes::FindAllWhere([](const SceneObject&) { return true; }))
        places += Format("{} {} {};", object->name, object->Position().x, object->Position().y);
    return places;
}

TEST(Replay, ASeedAndItsTouchesGiveTheSameScene) {
    const std::string first = PlayedWith(7);
    // Makes sure that drops did appear, since two nearly empty scenes would be equal whatever the
    // seed did.
    EXPECT_GT(std::ranges::count(first, ';'), 6);
    EXPECT_EQ(PlayedWith(7), first);
    // Another seed must change the outcome, or the equality above would prove nothing about the
    // seed.
    EXPECT_NE(PlayedWith(8), first);
}

}
}
