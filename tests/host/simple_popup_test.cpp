/*
 * Shows popups on a bare engine and clicks them through pointer input. The fixture makes the
 * manager that the tests fetch by Instance, and checks at the end that no error was logged.
 */
#include "framework/props/simple_popup.h"

#include "engine/engine.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

namespace Quorbel::SimplePopup {
namespace {

class Popup : public testing::Test {
protected:
    Popup() { SceneObject::Create("popups")->Add<SimplePopupManager>(); }
    ~Popup() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

    static void Click(const Ref<Button>& button) {
        const Vec2 point = button->Get<UiRect>()->ScreenCenter();
        InputFeed::FingerDown(0, point), InputFeed::FingerUp(0, point), Engine::Step(2);
    }

    static std::string Texts() {
        std::string texts;
        for (const Ref<Text>& label : Scenes::FindComponents<Text>())
            texts += label->text + ";";
        return texts;
    }

    // Made before the engine and destroyed after it, so it also catches errors from the engine's
    // start.
    LogCapture log;
    Engine engine{{.builtinPath = Testing::BuildDir() + "/builtin.zip"}};
    int clicks = 0;
};

TEST_F(Popup, AButtonWorksOnceItHasFadedInAndThenHidesIt) {
    const Ref<SimplePopupManager> popup = SimplePopupManager::Instance();
    popup->CreatePopup("Again?");
    popup->AddButton("Yes", [this] { ++clicks; });
    popup->ShowPopup();
    Engine::Step();
    const Ref<Button> yes = Scenes::FindComponent<Button>();
    // One frame into the fade the button must not work yet.
    Click(yes);
    EXPECT_EQ(clicks, 0);
    // The first click starts hiding the popup, so the second no longer counts.
    Engine::StepSeconds(0.5f), Click(yes), Click(yes), Engine::StepSeconds(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scenes::FindComponent<CanvasGroup>()->Alpha(), 0);
    // A hidden popup must let pointers through in the middle of the screen.
    EXPECT_FALSE(Pointers::IsOverUi(Screen::Size() / 2));
}

TEST_F(Popup, ShowingAgainNeitherDoublesButtonsNorHangsTheFade) {
    const Ref<SimplePopupManager> popup = SimplePopupManager::Instance();
    popup->CreatePopup("old"), popup->AddButton("gone", {}), popup->ShowPopup();
    // Creating a popup drops the old text and button. "b" is added after ShowPopup, so it appears
    // only with the next one.
    popup->CreatePopup("new"), popup->AddButton("a", {}), popup->ShowPopup(), popup->AddButton("b", {});
    Engine::Step();
    EXPECT_EQ(Texts(), "new;a;");
    // Hiding and showing fall into one frame; the fade must still finish and leave the buttons
    // usable.
    popup->HidePopup(), popup->ShowPopup(), Engine::StepSeconds(0.6f);
    EXPECT_EQ(Texts(), "new;a;b;");
    EXPECT_TRUE(Scenes::FindComponent<CanvasGroup>()->interactable);
}

}
}
