/*
 * Gives UI tests a running engine with a canvas, and helpers that build rectangles, feed finger
 * input and compare positions. The finger helpers feed an event and then step the engine, so a
 * test can check the outcome right after the call. Errors captured in the log by the end of a test
 * make it fail.
 */
#pragma once

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

#include <gtest/gtest.h>

// Variadic so that the coordinates can be given bare: EXPECT_VEC2(p, 3, 4) compares with Vec2(3,
// 4).
#define EXPECT_VEC2(actual, ...) EXPECT_TRUE(::Quorbel::IsNear(actual, Vec2(__VA_ARGS__)))

namespace Quorbel {

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected) {
    if (Vec2::Distance(actual, expected) < 0.02f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Format("({}, {}) is not ({}, {})", actual.x, actual.y, expected.x,
                                                 expected.y);
}

/// An overlay canvas on a screen of 800 by 600, a unit to a pixel.
class UiBench : public testing::Test {
protected:
    static constexpr Vec2 MIDDLE{400, 300};

    // Runs before the members below are destroyed, so what the engine logs while shutting down is
    // not checked.
    ~UiBench() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

    /// `at` is from the middle of the parent.
    static Ref<UiRect> Box(AnyObject parent, Vec2 at, Vec2 size, std::string name = "box") {
        const Ref<UiRect> rect = UiRect::Of(SceneObject::Create(std::move(name), parent));
        rect->SetSize(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }

    template <class T = Image>
    static Ref<T> Panel(AnyObject parent, Vec2 at, Vec2 size, Color color = Color::WHITE) {
        const Ref<T> graphic = Box(parent, at, size)->Owner()->Add<T>();
        graphic->color = color;
        return graphic;
    }

    static Ref<Camera> MainCamera() {
        const Ref<SceneObject> object = SceneObject::Create("camera");
        object->tag = Camera::MAIN_TAG;
        object->SetPosition({0, 0, -10});
        return object->Add<Camera>();
    }

    void Resize(int width, int height) {
        Screen::Resize(width, height);
        Canvas::RefreshAll();
    }

    // Each takes a frame. Points are from the middle of the screen.
    static void Down(Vec2 at, int finger = 0) { InputFeed::FingerDown(finger, MIDDLE + at), Engine::Step(); }
    static void Move(Vec2 to, int finger = 0) { InputFeed::FingerMove(finger, MIDDLE + to), Engine::Step(); }
    static void Up(Vec2 at, int finger = 0) { InputFeed::FingerUp(finger, MIDDLE + at), Engine::Step(); }
    // Takes two frames, as press and release each step the engine.
    static void Tap(Vec2 at) { Down(at), Up(at); }

    // The order of these three matters: the capture starts before the engine and outlives it, and
    // the canvas is created once the engine exists.
    LogCapture log;
    Engine engine{{.seed = 1, .width = 800, .height = 600}};
    Ref<Canvas> canvas = SceneObject::Create("canvas")->Add<Canvas>();
};

}
