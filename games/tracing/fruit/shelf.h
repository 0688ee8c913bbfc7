#pragma once

#include "framework/framework.h"

namespace Quorbel::FruitTracing {

class TracingHabitSelectionObjContainer;

/// A fruit that falls through the screen until the child picks one.
class TracingHabitSelectionObj : public Component {
public:
    enum class FruitType { apple, carrot, cucumber, kiwi, lemon, mango, mushroom, orange, pineapple };
    static constexpr float MIN_SPEED = 4, MAX_SPEED = 7;

    FruitType fruitType = FruitType::apple;
    float rotateSpeed = -20; ///< Degrees a second.
    CONTENT_FIELDS(TracingHabitSelectionObj, fruitType, rotateSpeed)

    Vec2 startPos;
    float speed = 7;
    bool isSelected = false;

    /// Stands still, and the apple comes forward with a pointing finger.
    void PlayTutorial(const Ref<SceneObject>& fingerPrefab);
    /// The picked fruit flies to the middle and the others shrink away. It outlasts the fruit, so the shelf runs it.
    Routine CorLeave();
    void Reset();

protected:
    void OnStart() override;
    void OnStep() override;

private:
    bool IsApple() const { return Name().find("Apple") != std::string::npos; }
    void SetVelocity(Vec2 velocity);
    void Fall();
    void OnTouchBegin();

    Ref<TracingHabitSelectionObjContainer> container;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<TouchReciever> touchReciever;
    Ref<Body2D> rigid;
    float screenX = 0, screenY = 0;
};

/// The parent of the falling fruits, just above the screen.
class TracingHabitSelectionObjContainer : public Component {
public:
    Ref<SceneObject> fingerPrefab;
    CONTENT_FIELDS(TracingHabitSelectionObjContainer, fingerPrefab)

    List<Ref<TracingHabitSelectionObj>> listSelectionObj;
    float screenX = 0, screenY = 0;

    void SelectFruit();
    void ResetChild();
    void PlayTutorial();
    /// Somewhere in the middle, the left and the right lane in turn.
    float GetPosX();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void PutInLane(const Ref<TracingHabitSelectionObj>& fruit) {
        fruit->SetPosition(fruit->Position().WithX(GetPosX()));
    }

    int place = 1;
};

}
