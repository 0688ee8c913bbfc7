/*
 * Feeds raw mouse and finger events in and checks, frame by frame, the touches that come out.
 * NextTouches steps the engine once and spells that frame's touches, so each expectation on it
 * also uses up a frame, and the order of the lines is part of the test.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

/// One frame's touches, such as "0B 1S": finger id and the phase's letter.
std::string NextTouches() {
    Engine::Step();
    std::string text;
    for (const Touch& touch : Input::Touches())
        text += Format("{}{}{}", text.empty() ? "" : " ", touch.fingerId, "BMSEC"[int(touch.phase)]);
    return text;
}

TEST(Input, AQuickClickIsSpreadOverFramesAndIsATouchToo) {
    const Engine engine;
    InputFeed::MouseMove({10, 20});
    for (const bool down : {true, false, true})
        InputFeed::SetMouseButton(MouseButton::Left, down);
    EXPECT_EQ(NextTouches(), "0B");
    EXPECT_TRUE(Input::MousePressed());
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 20));
    EXPECT_EQ(NextTouches(), "0E");
    EXPECT_TRUE(Input::MouseReleased());
    EXPECT_EQ(NextTouches(), "0B");
    EXPECT_EQ(NextTouches(), "0S");
    EXPECT_TRUE(Input::MouseHeld() && !Input::MousePressed());
}

TEST(Input, FingerIdsAreReusedAndAPauseCancels) {
    const Engine engine;
    InputFeed::FingerDown(70, {1, 1});
    InputFeed::FingerDown(80, {2, 2});
    EXPECT_EQ(NextTouches(), "0B 1B");
    EXPECT_EQ(Input::MousePosition(), Vec2(1, 1));
    InputFeed::FingerUp(70, {1, 1});
    InputFeed::FingerMove(80, {5, 2});
    EXPECT_EQ(NextTouches(), "0E 1M");
    EXPECT_EQ(Input::GetTouch(1).delta, Vec2(3, 0));
    // Finger 70 gave up id 0 when it ended, so finger 90 takes 0, while 80 keeps 1.
    InputFeed::FingerDown(90, {3, 3});
    EXPECT_EQ(NextTouches(), "1S 0B");

    Engine::SetPaused(true);
    // Finger 100 goes down within the pause and never becomes a touch: only ids 1 and 0 are
    // cancelled.
    InputFeed::FingerDown(100, {4, 4});
    Engine::SetPaused(false);
    EXPECT_EQ(NextTouches(), "1C 0C");
    EXPECT_EQ(NextTouches(), "");
}

}
}
