/*
 * Checks which handlers an event reaches, in what order, and what becomes of them when their owner
 * is hidden or destroyed. The listeners are children of one parent, so a test can hide or destroy
 * them all at once. Handlers append letters to a shared string, which then shows who ran and when.
 */
#include "framework/events/msg.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace Quorbel::MsgTest {

enum class Signal { Jump };

// Gives the enum value the same name as the string, so both lead to the same handlers.
const char* NameOf(Signal) {
    return "Jump";
}

struct Listener : Component {
    std::string heard;

    void Hear(const std::string& word, int times) { heard += Format("{}x{}", word, times); }
};

class EventBus : public testing::Test {
protected:
    Ref<Listener> MakeListener() { return SceneObject::Create("listener", parent)->Add<Listener>(); }
    Callback<> Noting(char letter) {
        return [this, letter] { calls += letter; };
    }

    LogCapture log;
    Engine engine;
    Ref<SceneObject> parent = SceneObject::Create("parent");
    Ref<Listener> owner = MakeListener();
    std::string calls;
};

TEST_F(EventBus, HandlersHaveIdentityAndRunInOrder) {
    Callback<> a = Noting('a');
    Msg::Add("Jump", a, owner);
    Msg::Add(Signal::Jump, Noting('b'), owner);
    Msg::Add("Jump", a, owner);
    Msg::Add("", a, owner);

    Msg::Send("");
    EXPECT_TRUE(log.Lines().empty());
    // This is a new callback that merely does the same, so nothing is removed and the b added
    // above still runs.
    Msg::Remove("Jump", Noting('b'));
    Msg::Send(Signal::Jump);
    Msg::Remove(Signal::Jump, a);
    Msg::Send("Jump");
    Msg::MarkAsPermanent("Jump");
    Msg::Cleanup();
    Msg::Send("Jump");
    EXPECT_EQ(calls, "abab");
    EXPECT_TRUE(log.Has("Send eventname:Jump"));
}

TEST_F(EventBus, HiddenOwnersAreSkippedAndDeadOnesDroppedByName) {
    Msg::Add("one", Noting('a'), owner);
    Msg::Add("two", Noting('b'), owner);
    parent->SetActive(false);
    Msg::Send("one");
    parent->SetActive(true);
    Msg::Send("one");
    parent->DestroyNow();
    // The dead owner's entry under "one" is dropped by this send. The one under "two" stays
    // because nothing was sent to it, hence the count of 1.
    Msg::Send("one");
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(Msg::EntryCount(), 1);
}

TEST_F(EventBus, ChangesDuringASendCountFromTheNext) {
    Callback<> later = Noting('l');
    Msg::Add(
        "go",
        [&] {
            // The first send still runs later and does not yet run the new handler, giving "l".
            // The second runs one new handler, giving "n", though another is added meanwhile.
            Msg::Remove("go", later);
            Msg::Add("go", Noting('n'), owner);
        },
        owner);
    Msg::Add("go", later, owner);
    Msg::Send("go");
    Msg::Send("go");
    EXPECT_EQ(calls, "ln");
}

TEST_F(EventBus, AHandlerOfOtherArgumentsStopsTheDelivery) {
    Ref<Listener> last = MakeListener();
    Msg::Add("say", &Listener::Hear, owner.Get());
    Msg::Add("say", [](bool) {}, owner);
    Msg::Add("say", &Listener::Hear, last.Get());

    // The handler for a bool stops the delivery in the middle: the one before it has run, the one
    // after it has not, and all three stay registered.
    EXPECT_THROW(Msg::Send("say", "hop", 2), Error);
    EXPECT_EQ(owner->heard, "hopx2");
    EXPECT_EQ(last->heard, "");
    EXPECT_EQ(Msg::EntryCount(), 3);
    EXPECT_TRUE(log.Lines().empty());
}

}
