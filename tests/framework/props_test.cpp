/*
 * Tries out small scene components: camera zoom and width, background colour, a limited drag,
 * scaled gravity and the choice of a scene by topic. The tests build on a shared bench with a
 * camera, a canvas and a controller object, and they compare results with values worked out by
 * hand.
 */
#include "framework/game/run_game_setting.h"
#include "framework/props/camera_props.h"
#include "framework/props/limit_ui_drag.h"
#include "framework/props/small_props.h"
#include "tests/support/touch_bench.h"

#include <cmath>

namespace Quorbel {
namespace {

using Props = TouchBench;

TEST_F(Props, TheWheelZoomsWithinLimits) {
    camera->Owner()->Add<CameraController>();
    // The turns build on each other: two notches back give 7, then 99 back stop at 15 and 99
    // forward stop at 5.
    for (const auto& [notches, size] : {std::pair(-2, 7), {-99, 15}, {99, 5}}) {
        InputFeed::TurnWheel({0, notches});
        Engine::Step();
        EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    }
}

TEST_F(Props, APerspectiveCameraWidensOnlyOnAScreenNarrowerThanItKeeps) {
    camera->orthographic = false;
    camera->fieldOfView = 40;
    const auto keep = camera->Owner()->Add<CameraKeepsWidth>();
    keep->halfHeight = 5;
    keep->halfWidth = 10;
    const auto sideways = [&] { return std::tan(camera->fieldOfView * Math::DEG_TO_RAD / 2) * camera->Aspect(); };
    // Half sizes of 10 by 5 mean an aspect of 2. On the square screen the aspect is 1, so the view
    // must open from 40 to about 72.1 degrees to show the same width. The wider screens come
    // first, while the angle is still untouched.
    const float kept = std::tan(20 * Math::DEG_TO_RAD) * 2;
    for (const auto& [width, height, widened] :
         {std::tuple{2400, 1200, false}, {3000, 1200, false}, {1200, 1200, true}}) {
        Screen::Resize(width, height);
        keep->OnResolutionChanged();
        if (widened)
            EXPECT_NEAR(sideways(), kept, 1e-4f) << width << " by " << height;
        else
            EXPECT_FLOAT_EQ(camera->fieldOfView, 40) << width << " by " << height;
    }
}

TEST_F(Props, TheBackgroundComesFromATaggedName) {
    camera->Owner()->Add<UICameraColorDetector>();
    // The object's name is the colour in hex, and the tag is how it is found.
    controller->name = "FFCC00";
    controller->tag = "BGColorCode";
    camera->Owner()->Send("DecteCameraColor");
    EXPECT_EQ(camera->backgroundColor, Color::Hex(0xffcc00));
    // An inactive object is not found, so the colour falls back to black and an error is logged.
    controller->SetActive(false);
    camera->Owner()->Send("DecteCameraColor");
    EXPECT_EQ(camera->backgroundColor, Color::BLACK);
    EXPECT_TRUE(log.Has("[Exception] can't find color code obj"));
    log.Clear();
}

TEST_F(Props, ALimitedDragStaysInsideItsContainer) {
    const Ref<UiRect> container = Box(canvas, {20, 0}, {500, 300});
    const Ref<LimitUIDrag> drag = Panel(container, {}, {100, 100})->Owner()->Add<LimitUIDrag>();
    drag->LimitContainer = container;
    drag->rt = drag->Get<UiRect>();
    drag->canvasName = "canvas";
    // The first move just starts the drag, so the distance counts from (50, 0): moving on to (100,
    // 10) gives (50, 10).
    Down({20, 0}), Move({50, 0}), Move({100, 10});
    EXPECT_VEC2(drag->LocalPosition(), 50, 10);
    // The container is 500 by 300 and the panel 100 by 100, so its centre can go (500 - 100) / 2 =
    // 200 sideways and (300 - 100) / 2 = 100 up or down.
    Move({390, -290});
    EXPECT_VEC2(drag->LocalPosition(), 200, -100);
    Move({-390, 290});
    EXPECT_VEC2(drag->LocalPosition(), -200, 100);
}

TEST_F(Props, AScaledGravityReplacesTheEnginesWhateverTheMass) {
    const Ref<Body3D> body = controller->Add<Body3D>();
    body->mass = 7;
    controller->Add<GravityScale>()->gravityScale = 0.5f;
    Engine::StepSeconds(1);
    EXPECT_VEC2(body->velocity, 0, -4.905f);
    // Half of 9.81 is 4.905. With 60 steps that change the speed before the position, the fall is
    // 4.905 / 2 * 61 / 60, about 2.493, and not the 2.4525 of a smooth fall.
    EXPECT_VEC2(body->Position(), 0, -2.49f);
}

TEST_F(Props, OneTemplateKeepsTheSceneOfTheRunsTopicOrElseOfItsResourceKeyOrElseItsFirst) {
    const Ref<SceneObject> scenes = SceneObject::CreateInert("scenes");
    scenes->Add<TopicChoice>();
    for (const char* topic : {"car", "bus", "boat"}) {
        const Ref<SceneObject> scene = SceneObject::CreateInert(topic);
        scene->SetActive(false);
        scene->SetParent(scenes, Keep::LocalPose);
    }
    // A topic that names a scene wins over this key. For "plane" there is no scene, so the key
    // decides.
    RunGameSetting::ResKey = "boat";
    for (const auto& [topic, kept] : {std::pair("bus", "bus"), {"car", "car"}, {"plane", "boat"}}) {
        RunGameSetting::GameTopic = topic;
        const Ref<SceneObject> copy = scenes->Copy();
        // The kept scene is active straight after the copy. The others may take until the next
        // frame to go.
        EXPECT_TRUE(copy->Find(kept)->IsActive()) << topic;
        Engine::Step();
        ASSERT_EQ(copy->ChildCount(), 1) << topic;
        EXPECT_EQ(copy->Child(0)->name, kept);
        EXPECT_EQ(copy->name, "scenes(Clone)") << "only a choice that takes its name is renamed";
        copy->DestroyNow();
    }
    // The topic is still "plane" from the loop, so now neither name matches.
    RunGameSetting::ResKey = "default";
    const Ref<SceneObject> copy = scenes->Copy();
    EXPECT_EQ(copy->Child(0)->name, "car") << "with neither name, the first";
    copy->DestroyNow();

    scenes->Get<TopicChoice>()->takesName = true;
    RunGameSetting::ResKey = "bus";
    EXPECT_EQ(scenes->Copy()->name, "bus");
}

}
}
