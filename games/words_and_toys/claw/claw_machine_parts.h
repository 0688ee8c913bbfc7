#pragma once

#include "framework/framework.h"

namespace Quorbel::ClawMachine {

/// A direction button: the carriage moves for as long as it is held.
class ClawMachineController : public Component {
public:
    bool isLeft = false;
    CONTENT_FIELDS(ClawMachineController, isLeft)

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    void Press();
    void Release();

    Ref<TouchReciever> _touchReciever;
    Ref<Animator> m_animator;
    std::string _upAnimName, _downAnimName, _craneMoveAnimName;
    bool nowTouch = false;
};

/// Sticks to a collider whose name contains "Capsule", and leaves a hidden copy in its place for the next turn.
class ClawMachineCapsule : public Component {
public:
    float gravity = 1; ///< Of its body, once the claw lets go.
    CONTENT_FIELDS(ClawMachineCapsule, gravity)

    Ref<SpriteRenderer> spriteRenderer;
    std::string myObjectStr; ///< The name of the picture.

    void CapsuleSetting(Ref<Sprite> picture);
    void SetGravity();
    void DestroySelf() { Owner()->Destroy(); }

    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnCreate() override { spriteRenderer = Child(0)->Child(1)->Get<SpriteRenderer>(); }

private:
    Routine LeaveCopy(Vec3 position, Ref<SceneObject> parent, int index);
};

}
