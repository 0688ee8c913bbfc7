/*
 * Drives routines and tasks on a component through hand-stepped frames and checks when they resume
 * and what ends them. Routines leave notes stamped with the frame they ran in, so the expected
 * lists fix both order and timing. The numbers rest on 60 frames to a second and on the frame
 * count being 0 until the first step.
 */
#include "engine/engine.h"

#include <gmock/gmock.h>

namespace Quorbel::RoutineTest {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Runner : public Component {
public:
    std::vector<std::string> notes;
    RoutineHandle handle;

    void Note(const std::string& what) { notes.push_back(Format("{}@{}", what, Time::FrameCount())); }

    Routine AtOnce() { co_return; }
    Routine After(float seconds, std::string note) {
        co_await Seconds(seconds);
        Note(note);
    }
    Routine Nesting() {
        co_await AtOnce();
        Note("empty");
        co_await After(0.1f, "inner");
        Note("outer");
    }
    Routine StoppingItself() {
        co_await NextFrame();
        handle.Stop();
        Note("ran on");
        co_await NextFrame();
        Note("too far");
    }
    /// Writes to `heard`, which outlives it.
    Routine Leaving(std::vector<std::string>* heard) {
        co_await NextFrame();
        // The object is gone after this call, yet the code up to the next wait still runs and
        // still reads `notes`. Hence "0 ran on" is expected and "too far" is not.
        Owner()->DestroyNow();
        heard->push_back(Format("{} ran on", notes.size()));
        co_await NextFrame();
        heard->push_back("too far");
    }
    Routine Throwing() {
        co_await NextFrame();
        throw Error("broken");
    }
    Routine AroundThrowing() {
        co_await Throwing();
        Note("went on");
    }
    // An error thrown by the await passes on to whoever awaits this task, which is how `Reporting`
    // gets to catch it.
    Task<int> Doubled(Task<int> source) { co_return 2 * co_await source; }
    Routine Reporting(Task<int> task) {
        try {
            Note(std::to_string(co_await task));
        } catch (const Error& error) {
            Note(error.what());
        }
    }
};

class Routines : public testing::Test {
protected:
    // Declared before the engine, so it is built first and destroyed after it.
    LogCapture m_log;
    Engine m_engine;
    Ref<Runner> m_runner = SceneObject::Create("runner")->Add<Runner>();
};

TEST_F(Routines, WaitsTakeWholeFramesAndResumeInStartOrder) {
    // A routine that ends within the start call gives back an empty handle.
    EXPECT_FALSE(m_runner->StartRoutine(m_runner->AtOnce()));
    const RoutineHandle nesting = m_runner->StartRoutine(m_runner->Nesting());
    m_runner->StartRoutine(m_runner->After(0, "zero"));
    m_runner->StartRoutine(m_runner->After(-1, "negative"));
    Engine::Step(10);
    // Awaiting even an empty routine costs a frame. The inner wait then starts in frame 1 and
    // lasts 0.1 s, 6 frames, so it ends in frame 7, and the outer routine goes on in that same
    // frame. Waits of zero or less end in the next frame.
    EXPECT_THAT(m_runner->notes, ElementsAre("empty@1", "zero@1", "negative@1", "inner@7", "outer@7"));
    EXPECT_TRUE(nesting && !nesting.IsRunning());
}

TEST_F(Routines, HidingStopsNestedRoutinesButDisablingDoesNot) {
    m_runner->StartRoutine(m_runner->Nesting());
    m_runner->SetEnabled(false);
    Engine::Step(2);
    m_runner->SetActive(false);
    EXPECT_FALSE(m_runner->StartRoutine(m_runner->After(0, "hidden")));
    // Showing the object again does not revive what hiding it stopped.
    m_runner->SetActive(true);
    Engine::Step(10);
    EXPECT_THAT(m_runner->notes, ElementsAre("empty@1"));
}

TEST_F(Routines, DestroyingTheOwnerStopsThemAndNestedOnesButLetsTheRunningStepFinish) {
    const auto nesting = SceneObject::Create("nesting")->Add<Runner>();
    nesting->StartRoutine(nesting->Nesting());
    Engine::Step(2);
    nesting->Owner()->Destroy();
    const Runner* kept = nesting.Get(); // Its memory stays while the scene does.
    std::vector<std::string> heard;
    m_runner->StartRoutine(m_runner->Leaving(&heard));
    Engine::Step(10);
    EXPECT_THAT(heard, ElementsAre("0 ran on"));
    EXPECT_THAT(kept->notes, ElementsAre("empty@1"));
    EXPECT_FALSE(nesting || m_runner);
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(Routines, OneThatStopsItselfRunsToItsNextWait) {
    m_runner->handle = m_runner->StartRoutine(m_runner->StoppingItself());
    Engine::Step(5);
    EXPECT_THAT(m_runner->notes, ElementsAre("ran on@1"));
}

TEST_F(Routines, AnErrorEndsOnlyTheRoutineThatThrew) {
    m_runner->StartRoutine(m_runner->AroundThrowing());
    Engine::Step(2);
    // The error goes to the log and not to the `co_await`, so the outer routine carries on in the
    // same frame.
    EXPECT_THAT(m_runner->notes, ElementsAre("went on@1"));
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Routines, TasksPassOnResultsAndErrors) {
    const TaskSource<int> good, bad, ignored;
    m_runner->StartRoutine(m_runner->Reporting(m_runner->Doubled(good.GetTask())));
    m_runner->StartRoutine(m_runner->Reporting(m_runner->Doubled(bad.GetTask())));
    // Nobody awaits this task, so its failure below can only surface in the log.
    m_runner->Doubled(ignored.GetTask());
    good.Complete(21);
    bad.Fail("lost");
    Engine::Step();
    EXPECT_THAT(m_runner->notes, ElementsAre("42@0", "lost@0"));
    EXPECT_THAT(m_log.Errors(), IsEmpty());

    ignored.Fail("unheard");
    Engine::Step();
    EXPECT_THAT(m_log.Errors(), ElementsAre("unheard"));
}

TEST_F(Routines, ATaskIsDroppedWithItsObject) {
    const auto other = SceneObject::Create("other")->Add<Runner>();
    const TaskSource<int> source;
    const RoutineHandle waiting = m_runner->StartRoutine(m_runner->Reporting(other->Doubled(source.GetTask())));
    other->Owner()->Destroy();
    Engine::Step();
    source.Complete(1);
    EXPECT_FALSE(waiting.IsRunning());
    // Neither the result nor an error reaches `Reporting`: it ends at its await, without entering
    // its catch block.
    EXPECT_THAT(m_runner->notes, IsEmpty());
}

}
