/*
 * Pins the order in which one Engine::Step serves input, physics, component callbacks, delayed
 * calls, routines, tweens, animation, layout and destruction. Each of them appends a word to one
 * shared string, through Hear, and the test compares the whole string after a single step.
 * Everything is set up before that step, and nothing may be heard until it runs.
 */
#include "engine/animation/animation.h"
#include "engine/core/per_run.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "tests/support/ui_bench.h"

namespace Quorbel {
namespace {

PerRun<std::string> heard;

// No space goes before the first word, so the expected text can be written as one plain sentence.
void Hear(const std::string& what) {
    *heard += (heard->empty() ? "" : " ") + what;
}

/// Says what reached it, and when in the frame.
class Witness : public Component {
public:
    Ref<SceneObject> stacked; ///< The first child of a column, which the layout places.
    CONTENT_METHODS(Witness, Hear)

    void Hear(const std::string& what) { Quorbel::Hear(what); }
    // A height other than zero is the sign that the layout has run, so the column must place its
    // child off zero.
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
    // Tells whether a finger put down before the step is already visible to OnStart.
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
    column->Owner()->Add<VerticalLayout>()->alignment = Align::TOP;
    const Ref<SceneObject> stacked = Box(column, {}, {50, 40})->Owner();

    const Ref<SceneObject> object = SceneObject::Create("witness");
    // Neither this object nor the other is moved, so the two triggers overlap and the first step
    // reports a contact.
    object->Add<BoxCollider2D>()->isTrigger = true;
    SceneObject::Create("other")->Add<BoxCollider2D>()->isTrigger = true;
    const Ref<Witness> witness = object->Add<Witness>();
    witness->stacked = stacked;

    auto clip = Make<AnimationClip>();
    clip->length = 1;
    // The event finds the method by its name, so Hear must stay listed in CONTENT_METHODS.
    clip->events = {{.time = 0, .name = "Hear", .text = "animation"}};
    const Ref<Animator> animator = object->Add<Animator>();
    animator->states = {{"idle", clip, 0, true}};
    animator->Play("idle");

    Tween::MoveX(SceneObject::Create("moved"), 1, 1).OnUpdate([] { Hear("tween"); });
    // A delay of zero still waits for the step, and comes after OnFrame there.
    witness->CallAfter(0, [] { Hear("delayed"); });
    witness->StartRoutine(witness->NextFrameWaiter());
    witness->StartRoutine(witness->EndOfFrameWaiter());
    // Destroyed before the step, yet OnDisable and OnDestroy come last in the frame.
    SceneObject::Create("doomed")->Add<Doomed>()->Owner()->Destroy();
    InputFeed::FingerDown(0, MIDDLE);
    EXPECT_EQ(*heard, "");

    Engine::Step();
    // The late word has no layout beside it and the end of frame has, which places the layout
    // between the two.
    EXPECT_EQ(*heard, "start, touched step contact frame delayed routine tween animation late end of frame, laid out "
                      "disable destroy");
}

}
}
