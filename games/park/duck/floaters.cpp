#include "games/park/duck/floaters.h"

namespace Quorbel::DuckPond {
namespace {

using namespace Park;
using Names = DuckGameSoundName;

constexpr float DUCK_SPEED = 4, WRONG_OBJECT_SPEED = 3.8f;
constexpr int HELD_ORDER = 100;

/// False once it has left the pond.
bool FloatLeft(const Ref<SceneObject>& floater, float speed) {
    floater->Translate({-speed * Time::Delta(), 0, 0}, Space::World);
    return floater->LocalPosition().x >= DuckGame::POND_END;
}

}

void DuckTouchSystem::OnCreate() {
    ReturnBackPos = Position();
    _correctIndex = DuckGame::Instance->GetColorIndex();
    PictureOf(Child(0))->sprite = DuckGame::Instance->DuckSprites[_correctIndex];
    Swim();
}

void DuckTouchSystem::OnFrame() {
    ReturnBackPos.x -= DUCK_SPEED * Time::Delta();
}

void DuckTouchSystem::Swim() {
    // A touch that began and ended between two of its steps has left the last routine running.
    m_swimming.Stop();
    m_swimming = StartRoutine(MoveCor());
}

Routine DuckTouchSystem::MoveCor() {
    do {
        co_await NextFrame();
        if (nowTouch)
            co_return;
    } while (FloatLeft(Owner(), DUCK_SPEED));
    Owner()->Destroy();
}

void DuckTouchSystem::SetHeld(bool held) {
    Get<Animator>()->speed = held ? 0 : 1;
    Get<Animator>()->Play("ani_duck");
    Get<SortingGroup>()->sortingOrder += held ? HELD_ORDER : -HELD_ORDER;
}

void DuckTouchSystem::TouchBeginCustom() {
    ReturnBackPos = Position();
    _resetPos = false;
    DuckGame::Instance->PlayEffect(Names::TOUCH);
    DuckGame::Instance->PlayVoice(Names::OfColor(_correctIndex));
    SetHeld(true);
}

void DuckTouchSystem::CheckCorrect(Ref<SceneObject> target) {
    const std::string color = std::to_string(_correctIndex);
    if (NameHas(target, "duck"))
        _resetPos = true;

    if (target->name == color) {
        DuckGame::Instance->PlayEffect(Names::RIGHT);
        _correctEffect = true;
        return ResetPos();
    }
    if (target->Parent()->name != DuckGame::HOLDER_NAME) {
        if (const auto basket = target->Parent()->Parent()->Parent(); basket->name == color)
            return SitIn(basket, target);
    }
    DuckGame::Instance->PlayEffect(Names::WRONG);
    ResetPos();
}

void DuckTouchSystem::SitIn(const Ref<SceneObject>& basket, const Ref<SceneObject>& place) {
    DuckGame::Instance->PlayEffect(Names::RIGHT);
    AnimatorOf(basket->Child(1))->Play("ani_basket_light");
    const Ref<SceneObject> seated = place->Parent()->Child(0);
    PictureOf(seated)->sprite = PictureOf(Child(0))->sprite;
    seated->SetActive(true);
    place->SetActive(false);
    place->Parent()->Child(2)->SetActive(true);
    DuckGame::Instance->CorrectCountUp(basket);
    Owner()->Destroy();
}

void DuckTouchSystem::ResetPos() {
    DuckGame::Instance->PlayEffect(Names::SPLASH);
    if (LstBasketTrans.Empty() || _resetPos) {
        SetHeld(false);
        TouchFramework::ResetPos();
        return Swim();
    }
    Get<Collider2D>()->SetEnabled(false);
    Child(_correctEffect ? 2 : 1)->SetActive(true);
    Child(0)->SetActive(false);
    CallAfter(0.6f, [this] { DestroyInvoke(); });
}

void DuckWrongObject::OnCreate() {
    StartRoutine(MoveCor());
    _touchReciever = Get<TouchReciever>();
    _touchReciever->SetOnTouchBegin([this](Touch) {
        if (!_motionCor)
            _motionCor = StartRoutine(MotionCor());
    });
}

Routine DuckWrongObject::MoveCor() {
    while (FloatLeft(Owner(), WRONG_OBJECT_SPEED) && !touchDone)
        co_await NextFrame();
    Owner()->Destroy();
}

Routine DuckWrongObject::MotionCor() {
    DuckGame::Instance->PlayEffect(Names::TOBREK);
    AnimatorOf(Child(0))->Play(_touchAnim);
    co_await Seconds(0.7f);
    Child(1)->SetActive(true);
    co_await Seconds(0.2f);
    Child(0)->SetActive(false);
    co_await Seconds(1.5f);
    touchDone = true;
}

}
