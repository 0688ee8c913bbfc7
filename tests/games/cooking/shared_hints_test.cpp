/*
 * Steps a small engine frame by frame to check when the cooking games' finger hints appear, move,
 * pause and return, and which picture a language image takes. The finger hints share one component
 * that shows a single hint at a time and remembers its kind and points, so a paused hint can come
 * back by itself. Positions are compared at chosen moments, which makes the tests depend on the
 * exact durations of the movements. The language image and the taco finger have tests that build
 * their own engine.
 */
#include "games/cooking/shared/finger_hints.h"
#include "games/cooking/shared/language_images.h"

#include "engine/core/frame.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

namespace Quorbel::Cooking {
namespace {

class CookingHints : public testing::Test {
protected:
    // The finger stays inactive while its two pictures are hung in, so the component first becomes
    // active with both fields set.
    CookingHints() {
        const Ref<SceneObject> finger = SceneObject::Create("finger");
        lifted = SceneObject::Create("NoneTouch", finger);
        pressing = SceneObject::Create("Touch", finger);
        lifted->SetActive(false);
        pressing->SetActive(false);
        finger->SetActive(false);
        hint = finger->Add<PastaTutorial>();
        hint->NoneTouch = lifted;
        hint->Touch = pressing;
        finger->SetActive(true);
    }

    // Rounds to whole frames: at 60 a second, 0.26 s is 15.6 and becomes 16 frames.
    void Seconds(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * Time::FRAMES_PER_SECOND); ++frame)
            Engine::Step();
    }
    // The button is down for one frame and up for the next, so the engine sees both changes. This
    // uses up two frames of the time being measured.
    void Press() {
        InputFeed::SetMouseButton(MouseButton::Left, true);
        Engine::Step();
        InputFeed::SetMouseButton(MouseButton::Left, false);
        Engine::Step();
    }
    Vec3 At() const { return hint->LocalPosition(); }

    // Declared before the engine, so it is built earlier and destroyed later, and can catch what
    // is logged while the engine starts and ends. The object references below are released before
    // the engine goes.
    LogCapture log;
    Engine engine{{.width = 320, .height = 240, .builtinPath = Testing::BuildDir() + "/builtin.zip"}};
    Ref<SceneObject> lifted, pressing;
    Ref<PastaTutorial> hint;
};

TEST_F(CookingHints, ATapBlinksInPlaceAndABusyFingerTakesNoOtherHint) {
    EXPECT_EQ(*PastaTutorial::Instance, hint);
    hint->TouchTutorial({10, 20, 0}, false);
    EXPECT_EQ(At(), Vec3(10, 20, 0));
    EXPECT_TRUE(lifted->IsActiveSelf());
    EXPECT_FALSE(pressing->IsActiveSelf());
    Seconds(0.26f);
    EXPECT_FALSE(lifted->IsActiveSelf());
    EXPECT_TRUE(pressing->IsActiveSelf());

    // Refused, because a tap hint is showing: the kind and the saved start remain those of the
    // tap, and the finger does not drift towards 100.
    hint->DrawTutorial({0, 0, 0}, {100, 0, 0}, false);
    EXPECT_EQ(hint->m_tutoState, TutorialState::Touch);
    EXPECT_EQ(hint->startSavePos, Vec3(10, 20, 0));
    Seconds(1);
    EXPECT_EQ(At(), Vec3(10, 20, 0));
}

TEST_F(CookingHints, APausedHintComesBackFiveSecondsAfterTheLastPress) {
    hint->DrawTutorial({0, 0, 0}, {300, 0, 0}, false);
    Seconds(0.7f);
    EXPECT_GT(At().x, 50);
    // False only pauses: the pictures go but the kind of hint stays, which is what lets it return.
    // True, used further down, wipes it.
    hint->StopTutorial(false);
    EXPECT_FALSE(lifted->IsActiveSelf());
    EXPECT_EQ(hint->m_tutoState, TutorialState::Draw);

    Press();
    // Together with the next wait this brackets the five seconds: still hidden at 4.9 s, back at
    // 5.1 s.
    Seconds(4.9f);
    EXPECT_FALSE(hint->IsShowing());
    Seconds(0.2f);
    EXPECT_TRUE(hint->IsShowing());
    EXPECT_TRUE(lifted->IsActiveSelf());
    Seconds(0.1f);
    EXPECT_EQ(At(), Vec3(0, 0, 0)); // resting at its start before it drags again
    Seconds(1.2f);
    EXPECT_EQ(At(), Vec3(300, 0, 0));

    // Stopped for good, it forgets the hint and its points.
    hint->StopTutorial(true);
    EXPECT_EQ(hint->m_tutoState, TutorialState::None);
    EXPECT_EQ(hint->endSavePos, Vec3::ZERO);
    EXPECT_EQ(hint->LocalScale(), FingerHint::STOPPED_SCALE);
    // Longer than the five seconds, so a hint that was still remembered would have come back.
    Seconds(8);
    EXPECT_FALSE(hint->IsShowing());
    EXPECT_FALSE(lifted->IsActiveSelf());
}

TEST_F(CookingHints, EachKindOfHintMovesWhereItShould) {
    // Back and forth, shifted once, also when it comes back.
    hint->LoopDrawTutorial({0, 0, 0}, {100, 0, 0}, false);
    Seconds(0.05f);
    // The loop hint is moved by (160, -100) from the points given, so x runs from 160 to 260. The
    // saved start stays unshifted; were the shift saved too, the returning hint would be moved
    // twice and end near 420.
    EXPECT_NEAR(At().x, 160, 15);
    EXPECT_EQ(At().y, -100);
    Seconds(0.7f);
    EXPECT_NEAR(At().x, 260, 15);
    hint->StopTutorial(false);
    Seconds(5.1f);
    EXPECT_TRUE(hint->IsShowing());
    Seconds(0.75f);
    EXPECT_NEAR(At().x, 260, 15);
    EXPECT_EQ(hint->startSavePos, Vec3::ZERO);
    hint->StopTutorial(true);

    // Through three points.
    hint->ThreeDrawTutorial({0, 0, 0}, {100, 0, 0}, {100, 100, 0}, false);
    Seconds(0.95f); // most of the way to the middle, which is cut short at 0.8 s
    EXPECT_NEAR(At().x, 93, 6);
    EXPECT_EQ(At().y, 0);
    Seconds(0.4f);
    EXPECT_EQ(At(), Vec3(100, 100, 0));
    hint->StopTutorial(true);

    // A stirring circle, which takes over from a hint that shows.
    hint->DrawTutorial({500, 500, 0}, {600, 500, 0}, false);
    hint->MixTutorial(false);
    // The circle has its middle at (97, -51) and a radius of 125, and starts at angle 0, to the
    // right of the middle.
    EXPECT_EQ(At(), Vec3(125 + 97, -51, 0));
    EXPECT_EQ(hint->m_tutoState, TutorialState::Rotate);
    Seconds(1);
    EXPECT_NEAR((At() - Vec3(97, -51, 0)).Length(), 125, 0.01f);
    const float angle = std::atan2(At().y + 51, At().x - 97);
    // The finger turns about 7 radians in a second, more than a full circle, while atan2 gives at
    // most pi. The remainder drops whole turns, so 7 matches 7 - 2 * pi = 0.717.
    EXPECT_NEAR(std::remainder(angle - 7.0f, 2 * 3.14159265f), 0, 0.15f);

    // Once stopped, nothing of the drag it replaced lives on to pull a later hint away.
    hint->StopTutorial(true);
    hint->TouchTutorial({-300, 0, 0}, false);
    Seconds(3);
    EXPECT_EQ(At(), Vec3(-300, 0, 0));
}

TEST_F(CookingHints, ALaterGameOnlyRemembersUntilTheHintComesBack) {
    // With this flag a new hint is stored but not shown; the timed return brings it up, here
    // between 2.9 and 3.1 s.
    hint->m_isNotFirstGame = true;
    hint->TouchTutorial({40, 0, 0}, false);
    EXPECT_FALSE(hint->IsShowing());
    EXPECT_FALSE(lifted->IsActiveSelf());
    Seconds(2.9f); // the first return, 3 s after the finger came
    EXPECT_FALSE(hint->IsShowing());
    Seconds(0.2f);
    EXPECT_TRUE(hint->IsShowing());
    EXPECT_EQ(At(), Vec3(40, 0, 0));

    // A prepared canvas stands for the sauce hint, and shows again while nothing else does.
    const Ref<SceneObject> canvas = SceneObject::Create("tuto canvas");
    hint->CustomTutoCanvas = canvas;
    hint->StopTutorial(true);
    EXPECT_FALSE(canvas->IsActiveSelf());
    // The call by itself leaves the canvas hidden; it comes up in the frames that follow.
    hint->CustomTuto(false);
    EXPECT_FALSE(canvas->IsActiveSelf());
    Seconds(0.1f);
    EXPECT_TRUE(canvas->IsActiveSelf());
}

TEST(CookingLanguageImage, FollowsTheDeviceLanguageAndNotTheContentLanguage) {
    // French has no picture and falls back to English, and es-MX is matched by its language
    // without the region.
    for (auto [code, expected] : {std::pair{"pt", "pt"}, {"fr", "en"}, {"ko", "ko"}, {"es-MX", "es"}}) {
        const Engine engine({.width = 320, .height = 240, .language = code});
        const Ref<SceneObject> owner = SceneObject::Create("title");
        owner->SetActive(false);
        const Ref<Image> image = owner->Add<Image>();
        const Ref<LanguageImage> picture = owner->Add<LanguageImage>();
        const auto sprite = [](const char* name, float width) {
            // Each picture has its own width, so the size check below also shows that the
            // rectangle was fitted to the picture chosen.
            const Ref<Sprite> made = Sprite::Create(Texture::Create(int(width), 10), {0, 0, width, 10});
            made->name = name;
            return made;
        };
        picture->enSpr = sprite("en", 40);
        picture->esSpr = sprite("es", 50);
        picture->ptSpr = sprite("pt", 60);
        picture->koSpr = sprite("ko", 70);
        // Korean is stored as the content language for all four devices, so a picture chosen by it
        // would fail in every round but the Korean one.
        Store::SetInt("contentsLanguage", int(Language::Korean));
        owner->SetActive(true);
        Engine::Step();
        ASSERT_TRUE(image->sprite) << code;
        EXPECT_EQ(image->sprite->name, expected) << code;
        EXPECT_EQ(UiRect::Of(owner)->Size(), image->NativeSize()) << code;
        // Announcing a language change makes the image choose again, and the choice must still
        // follow the device.
        Msg::Send(LanguageImage::CHANGE_LANGUAGE_EVENT);
        EXPECT_EQ(image->sprite->name, expected) << code;
    }
}

}
}

namespace Quorbel::Cooking {
namespace {

TEST(CookingTacoFinger, DragsFromItsPlaceForAsLongAsItIsShown) {
    const Engine engine({.width = 320, .height = 240});
    const Ref<SceneObject> finger = SceneObject::Create("finger");
    finger->SetActive(false);
    const Ref<SceneObject> lifted = SceneObject::Create("NoneTouch", finger);
    lifted->SetActive(false);
    const Ref<TacoFingerTotu> hint = finger->Add<TacoFingerTotu>();
    hint->NoneTouch = lifted;
    hint->startPos = {-50, 0, 0};
    hint->endPos = {150, 0, 0};
    finger->SetActive(true);
    EXPECT_EQ(finger->LocalPosition(), Vec3(-50, 0, 0));
    EXPECT_TRUE(lifted->IsActiveSelf());
    const auto seconds = [](float count) {
        for (int frame = 0; frame < std::lround(count * Time::FRAMES_PER_SECOND); ++frame)
            Engine::Step();
    };
    // One round in steps: resting at the start at 0.15 s, at the end by 1.35 s, and back at the
    // start by 1.57 s.
    seconds(0.15f);
    EXPECT_EQ(finger->LocalPosition(), Vec3(-50, 0, 0));
    seconds(1.2f);
    EXPECT_EQ(finger->LocalPosition(), Vec3(150, 0, 0));
    seconds(0.22f); // back at the start for the next round
    EXPECT_EQ(finger->LocalPosition(), Vec3(-50, 0, 0));
}

}
}
