/*
 * Plays simulated fingers against the 2D and 3D touch dispatchers and compares the marks that
 * receivers write into one shared string. The fixture adds the 2D dispatcher and two listeners, a
 * in the middle and b three units to its right. Heard() must hand over only what was added since
 * its last call, as later expectations leave out earlier marks. Gesture calls pass frames
 * themselves, so the number of dots depends on the calls between a begin and its end.
 */
#include "engine/device/device.h"
#include "framework/touch/touch.h"
#include "tests/support/touch_bench.h"

namespace Quorbel {
namespace {

class TouchDispatch : public TouchBench {
protected:
    /// It writes "<name" for a begin, "." for a drag and ">" for an end.
    template <class T = TouchReciever>
    Ref<T> Listen(const Ref<SceneObject>& object) {
        return object->GetOrAdd<T>()
            ->SetOnTouchBegin([this, object](Touch) { heard += "<" + object->name; })
            ->SetOnTouchDrag([this](Touch) { heard += "."; })
            ->SetOnTouchEnd([this](Touch) { heard += ">"; });
    }

    Ref<TouchEventSystem> dispatcher = controller->Add<TouchEventSystem>();
    Ref<TouchReciever> a = Listen(Thing("a")), b = Listen(Thing("b", {3, 0}));
};

TEST_F(TouchDispatch, AFingerStaysWithTheFirstReceiverUnderIt) {
    Thing("no receiver", {0, 0, -1});
    Listen(Thing("behind", {0, 0, 1}));
    // Down writes "<a", the idle step ".", the move "." and the lift ">": a resting finger counts
    // as a drag too, and a keeps it even over b.
    Down(At(0, 0)), Engine::Step(), Move(At(3, 0)), Up(At(3, 0));
    EXPECT_EQ(Heard(), "<a..>");
    Down(At(3, 0)), InputFeed::FingerCancel(0), Engine::Step();
    EXPECT_EQ(Heard(), "<b>");
    Down(At(0, 3)), Move(At(0, 0)), Up(At(0, 0));
    EXPECT_EQ(Heard(), "");
}

TEST_F(TouchDispatch, ABodysPartsTouchForItUnlessTheyListenThemselves) {
    const Ref<SceneObject> cart = SceneObject::Create("cart");
    // The cart gets no collider here, so touches reach it only through its parts; a kinematic body
    // keeps gravity from pulling it away between taps.
    cart->Add<Body2D>()->type = BodyType::Kinematic;
    Listen(cart);
    const Ref<SceneObject> wheel = Thing("wheel", {0, 3}), horn = Thing("horn", {3, 3});
    wheel->SetParent(cart), horn->SetParent(cart), Listen(horn);
    Tap(At(0, 3)), Tap(At(3, 3));
    EXPECT_EQ(Heard(), "<cart><horn>");
    wheel->SetActive(false), Tap(At(0, 3));
    EXPECT_EQ(Heard(), "") << "a hidden part takes nothing";
}

TEST_F(TouchDispatch, SwitchingOffOrDestroyingEndsNothing) {
    Listen(Thing("behind", {0, 0, 1}));
    Down(At(0, 0)), a->isActive = false, Up(At(0, 0));
    EXPECT_TRUE(a->isTouchBegan());
    Tap(At(0, 0));
    EXPECT_EQ(Heard(), "<a");

    // One step without the dispatcher is enough to drop the finger: the lift comes after it is
    // back on and still writes no ">".
    Down(At(3, 0)), dispatcher->isActive = false, Engine::Step(), dispatcher->isActive = true, Up(At(3, 0));
    EXPECT_EQ(Heard(), "<b");
    Down(At(3, 0)), b->Owner()->DestroyNow(), Engine::Step(), Up(At(3, 0));
    EXPECT_EQ(Heard(), "<b");
}

TEST_F(TouchDispatch, AClearedReceiverKeepsWorking) {
    a->ClearAllEvents();
    a->SetOnTouchBegin([this](Touch) { heard += FlagText(a->isTouchBegan()); })->SetOnTouchEnd([this](Touch) {
        heard += FlagText(a->isTouchBegan());
    });
    Tap(At(0, 0));
    EXPECT_EQ(Heard(), "TrueFalse");
}

TEST_F(TouchDispatch, OnlyMultiTouchReadsASecondFingerAndYieldsToTheUi) {
    const Ref<Image> cover = Panel(canvas, At(0, 0), {100, 100});
    // The second finger is not read, yet its two calls each pass a frame and add a "." to the
    // first finger's drag.
    Down(At(0, 0)), Down(At(3, 0), 1), Up(At(3, 0), 1), Up(At(0, 0));
    EXPECT_EQ(Heard(), "<a..>");

    dispatcher->enableMultiTouch = true;
    Down(At(0, 0)), Down(At(3, 0), 1), Up(At(3, 0), 1), Up(At(0, 0));
    EXPECT_EQ(Heard(), "<b>");

    cover->SetActive(false);
    // Both fingers land on a: "<a", then "." from the first and "<a" from the second, then ">"
    // from the first lift, after which a hears no more.
    Down(At(0, 0)), Down(At(0, 0), 1), Up(At(0, 0)), Engine::Step(), Up(At(0, 0), 1);
    EXPECT_EQ(Heard(), "<a.<a>") << "the first end silences the second finger";
}

TEST_F(TouchDispatch, WithoutTouchesTheMouseMakesOne) {
    using Wrapper = InteractiveCore::Utils::Input;
    Device::Facts().reportsTouches = false;
    // The second finger is not seen, but its call passes a frame in which the mouse rests, hence
    // one touch, and Stationary rather than Began.
    Down(At(0, 0)), Down(At(3, 0), 1);
    ASSERT_EQ(Wrapper::touches().Count(), 1);
    EXPECT_EQ(Wrapper::GetTouch(0).phase, TouchPhase::Stationary);
    Move({5, 0});
    EXPECT_EQ(Wrapper::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_VEC2(Wrapper::GetTouch(0).delta, 5, 0);
    Up({5, 0}), Engine::Step();
    EXPECT_EQ(Wrapper::touchCount(), 0);
    EXPECT_EQ(Heard(), "<a..>");
}

TEST_F(TouchDispatch, InSpaceItReachesAHundredUnitsAndAlwaysYieldsToTheUi) {
    controller->Add<TouchEventSystem3D>();
    const Ref<SceneObject> toy = SceneObject::Create("toy");
    toy->Add<BoxCollider3D>();
    Listen<TouchReciever3D>(toy);
    toy->SetPosition({0, 3, 92}), Tap(At(0, 3));
    EXPECT_EQ(Heard(), "");
    toy->SetPosition({0, 3, 88}), Tap(At(0, 3));
    EXPECT_EQ(Heard(), "<toy>");
    Panel(canvas, At(0, 3), {100, 100}), Tap(At(0, 3));
    EXPECT_EQ(Heard(), "");
}

TEST_F(TouchDispatch, TheSenderRelaysContactsUntilItIsReset) {
    const auto note = [this](const char* mark) { return [this, mark](const auto&) { heard += mark; }; };
    const Ref<Physics2DEventSender> sender = a->Owner()->Add<Physics2DEventSender>();
    sender->SetOnTriggerEnter2D(note("+"))->SetOnTriggerStay2D(note("="))->SetOnTriggerExit2D(note("-"));
    sender->SetOnCollisionEnter2D(note("["))->SetOnCollisionExit2D(note("]"));
    // Two steps give one enter and one stay; turning both triggers off then yields "-" and lets
    // the two meet as solid bodies, "[".
    b->SetPosition({0, 0.95f}), Engine::Step(2);
    a->Get<Collider2D>()->isTrigger = b->Get<Collider2D>()->isTrigger = false;
    b->Owner()->Add<Body2D>(), Engine::Step(3);
    b->SetActive(false);
    EXPECT_EQ(Heard(), "+=-[]");
    sender->ResetEvents();
    b->SetActive(true), Engine::Step(3);
    EXPECT_EQ(Heard(), "");
}

TEST_F(TouchDispatch, TheEffectPoolServesTenFingersForASecond) {
    controller->SetActive(false);
    const Ref<TouchParticle> particles = controller->Add<TouchParticle>();
    // The controller is switched off while this is set, so the template is in place before the
    // component first becomes active.
    particles->particleObj = SceneObject::CreateInert("spark");
    controller->SetActive(true);
    const auto shown = [&] {
        return particles->cachingParticleObj.CountIf([](const auto& copy) { return copy->IsActive(); });
    };
    for (int finger = 0; finger < 11; ++finger)
        Down(At(finger * 0.5f, 2), finger);
    EXPECT_EQ(shown(), 10);
    // Finger 9 got the last copy, at 9 * 0.5 = 4.5; finger 10, the eleventh, found none left.
    EXPECT_VEC2(particles->cachingParticleObj.Last()->Position(), 4.5f, 2);
    Engine::StepSeconds(1);
    EXPECT_EQ(shown(), 0);
}

}
}
