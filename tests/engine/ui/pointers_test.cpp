/*
 * Sends finger gestures to panels, buttons, toggles and sliders and checks who hears of them, in
 * what order and with what outcome. Finger helpers take points measured from the middle of the
 * screen, as panel positions are, while raycast queries take screen points built on MIDDLE.
 * Listeners write into two fixture members, a click count and a string of words, which the tests
 * compare after their gestures. The raycast tests change canvases, groups and masks step by step,
 * so each expectation rests on the changes before it.
 */
#include "tests/support/ui_bench.h"

namespace Quorbel {
namespace {

class PointersTest : public UiBench {
protected:
    // Every button made here adds to the same count, so a test with two buttons can't tell from it
    // which one was clicked.
    Ref<Button> AddButton(AnyObject parent, Vec2 at) {
        const auto button = Panel(parent, at, {100, 100})->Owner()->Add<Button>();
        button->onClick.Add([this] { ++clicks; });
        return button;
    }

    // Hangs one listener on each of nine events, and each appends its word and a space to the
    // shared string. The word is captured by value because the prefix and the table are gone once
    // this returns.
    Ref<PointerEvents> Record(AnyObject object, std::string prefix = "") {
        const auto events = object->Add<PointerEvents>();
        const std::pair<Event<PointerEvent>*, const char*> kinds[] = {
            {&events->onDown, "down"},   {&events->onUp, "up"},       {&events->onClick, "click"},
            {&events->onEnter, "enter"}, {&events->onExit, "exit"},   {&events->onBeginDrag, "begin"},
            {&events->onDrag, "drag"},   {&events->onEndDrag, "end"}, {&events->onDrop, "drop"}};
        for (const auto& [event, name] : kinds)
            event->Add([this, word = prefix + name](PointerEvent) { heard += word + " "; });
        return events;
    }

    int clicks = 0;
    std::string heard;
};

// The move to 5 adds nothing, being too short to begin a drag, and neither do the three still
// frames. The move to 20 gives "begin drag". The object that was pressed goes on getting the drag
// over B, and hears "up" before B's "drop" and its own "end". No click follows.
TEST_F(PointersTest, ADragSendsItsEventsInOrder) {
    Record(Panel(canvas, {}, {100, 100}));
    Record(Panel(canvas, {200, 0}, {100, 100}), "B:");
    Down({0, 0});
    Move({5, 0});
    Move({20, 0});
    Engine::Step(3);
    Move({200, 0});
    Up({200, 0});
    EXPECT_EQ(heard, "enter down begin drag exit B:enter drag up B:drop end B:exit ");
}

TEST_F(PointersTest, AButtonClicksOnlyForAFingerThatLiftsOnIt) {
    const auto button = AddButton(canvas, {});
    // The child spans 40 to 80 and the button ends at 50, so a tap at 70 touches the child alone.
    Panel(button, {60, 0}, {40, 40});
    Tap({70, 0});
    EXPECT_EQ(clicks, 1) << "a child's graphic counts";
    Down({0, 0}), Move({30, 0}), Up({30, 0});
    EXPECT_EQ(clicks, 2) << "a wobbly finger counts";

    // Three presses that must not count: lifted elsewhere, begun elsewhere, and cancelled.
    Down({0, 0}), Up({200, 0});
    Down({200, 0}), Up({0, 0});
    Down({0, 0}), InputFeed::FingerCancel(0), Engine::Step();
    EXPECT_FALSE(button->IsPressed());
    button->interactable = false;
    Tap({0, 0});
    button->interactable = true;
    canvas->Owner()->Add<CanvasGroup>()->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointersTest, FingersActApartAndAreOverTheUiUntilTheyHaveLifted) {
    const auto left = AddButton(canvas, {-200, 0});
    AddButton(canvas, {200, 0});
    // Finger 9, pressed third, is asked for as number 2. It still counts as over the interface in
    // the frame in which it lifts, and no longer once finger 8's lift has gone through.
    Down({0, 0}, 7), Down({-200, 0}, 8), Down({200, 0}, 9), Up({200, 0}, 9);
    EXPECT_EQ(Input::Touches().Count(), 3) << "the buttons hide no finger from the game";
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(left->Look(), ControlLook::Pressed);
    EXPECT_FALSE(Pointers::IsFingerOverUi(0));
    EXPECT_TRUE(Pointers::IsFingerOverUi(2));
    Up({-200, 0}, 8);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(Pointers::IsFingerOverUi(2));
}

TEST_F(PointersTest, AHandlerMayDestroyItsObjectOrThrow) {
    const auto events = Record(Panel(canvas, {}, {100, 100}));
    // The recording listener was added first, so "begin" is heard before the object goes. Nothing
    // after it may arrive: no drag, up, end or exit.
    events->onBeginDrag.Add([=](PointerEvent) { events->Owner()->DestroyNow(); });
    Down({0, 0}), Move({30, 0}), Up({30, 0});
    EXPECT_EQ(heard, "enter down begin ");

    AddButton(canvas, {})->onClick.Add([] { throw Error("oops"); });
    // The second tap shows that a throw in the first leaves the button working: one logged error
    // for each.
    Tap({0, 0}), Tap({0, 0});
    EXPECT_EQ(log.Errors().size(), 2u);
    log.Clear();
}

TEST_F(PointersTest, TheForemostGraphicIsHit) {
    const auto first = Panel(canvas, {}, {100, 100});
    const auto second = Panel(canvas, {}, {100, 100});
    const auto inFirst = Panel(first, {}, {50, 50});
    const auto ofCamera = SceneObject::Create("far")->Add<Canvas>();
    ofCamera->SetCamera(MainCamera());
    ofCamera->sortingOrder = 99;
    const auto behind = Panel(ofCamera, {}, {100, 100});
    using Objects = List<Ref<SceneObject>>;
    // A later sibling comes before an earlier one with its children, and a child before its
    // parent. The camera's canvas comes last in spite of its order of 99.
    EXPECT_EQ(Pointers::Raycast(MIDDLE), (Objects{second->Owner(), inFirst->Owner(), first->Owner(), behind->Owner()}));

    const auto nested = inFirst->Owner()->Add<Canvas>();
    nested->sortingOrder = 1;
    EXPECT_EQ(Pointers::Top(MIDDLE), second->Owner());
    nested->overrideSorting = true;
    EXPECT_EQ(Pointers::Top(MIDDLE), inFirst->Owner());
    // The group takes out the first panel and its child, though the child has a sorting canvas of
    // its own.
    first->Owner()->Add<CanvasGroup>()->blocksRaycasts = false;
    second->raycastTarget = false;
    EXPECT_EQ(Pointers::Raycast(MIDDLE), Objects{behind->Owner()});
    ofCamera->SetEnabled(false);
    EXPECT_FALSE(Pointers::IsOverUi(MIDDLE));
}

TEST_F(PointersTest, WhatAMaskHidesIsNotHit) {
    const auto window = Box(canvas, {}, {100, 100});
    window->Owner()->Add<RectMask>();
    Panel(window, {}, {400, 400});
    // The window reaches 50 from the middle and its content 200, so 60 lies on the content but
    // outside the window.
    EXPECT_TRUE(Pointers::IsOverUi(MIDDLE + Vec2{40, 0}));
    EXPECT_FALSE(Pointers::IsOverUi(MIDDLE + Vec2{60, 0}));
}

TEST_F(PointersTest, ToggleAndSliderReportChanges) {
    const auto toggle = Panel(canvas, {0, 200}, {100, 100})->Owner()->Add<Toggle>();
    toggle->mark = Panel(toggle, {}, {10, 10});
    toggle->onValueChanged.Add([&](bool on) { heard += FlagText(on); });
    Tap({0, 200});
    // Already on, so this reports nothing.
    toggle->SetOn(true);
    toggle->SetOn(false);
    EXPECT_EQ(heard, "TrueFalse");
    EXPECT_FALSE(toggle->mark->IsEnabled());

    const auto slider = Panel(canvas, {}, {200, 40})->Owner()->Add<Slider>();
    slider->fill = Box(slider, {}, {});
    slider->fill->Stretch();
    slider->maxValue = 10;
    // The slider spans -100 to 100, so -50 is a quarter of the way: 2.5 of 10, and 50 of the
    // fill's 200.
    Down({-50, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    EXPECT_FLOAT_EQ(slider->fill->Width(), 50);
    Move({300, 100});
    EXPECT_EQ(slider->Value(), 10);
    slider->SetValue(-3);
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_FLOAT_EQ(slider->fill->Width(), 0);
}

TEST_F(PointersTest, AToggleGroupKeepsOneOn) {
    const auto group = canvas->Owner()->Add<ToggleGroup>();
    List<Ref<Toggle>> tabs;
    for (int i = 0; i < 3; ++i) {
        const auto tab = Panel(canvas, {-200 + 200 * i, 0}, {100, 100})->Owner()->Add<Toggle>();
        tab->group = group;
        // The index is captured by value, as the loop's variable is gone when the tabs are tapped.
        tab->onValueChanged.Add([&, i](bool on) { heard += std::to_string(i) + FlagText(on) + " "; });
        tabs.Add(tab);
    }
    Tap({-200, 0});
    Tap({0, 0});
    Tap({0, 0}); // the one that is on stays on
    // The tab that was on reports its going off before the new one reports on.
    EXPECT_EQ(heard, "0True 0False 1True ");
    EXPECT_EQ(group->ActiveToggles(), List<Ref<Toggle>>{tabs[1]});

    heard.clear();
    tabs[1]->Owner()->SetActive(false); // a hidden one leaves the group
    tabs[2]->SetOn(true);
    EXPECT_TRUE(tabs[1]->IsOn());
    group->allowSwitchOff = true;
    Tap({200, 0});
    EXPECT_EQ(heard, "2True 2False ");
    // The hidden tab is still on, yet the group does not count it.
    EXPECT_FALSE(group->AnyTogglesOn());
}

}
}
