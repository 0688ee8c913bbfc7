#pragma once

#include "framework/framework.h"

namespace Quorbel::Rescue {

/// A class-wide listener: registering replaces the one before for every detector of the class. It is held with the
/// component that registered it, and goes quiet once that component is gone.
template <class Signature>
class ClassListener;

template <class R, class... Args>
class ClassListener<R(Args...)> {
public:
    void Set(const Component* owner, std::function<R(Args...)> call) {
        m_owner = Ref<Object>(const_cast<Component*>(owner));
        m_call = std::move(call);
    }
    void Clear() { m_call = nullptr; }
    bool IsSet() const { return m_call && m_owner; }
    /// Without a listener, the report goes nowhere.
    R operator()(Args... args) const {
        if (IsSet())
            return m_call(args...);
        return R();
    }

private:
    Ref<Object> m_owner;
    std::function<R(Args...)> m_call;
};

/// Star effects on a drop target: shown there until their animation has played, then hidden.
Routine PlayStarParticleAt(Ref<SceneObject> star, Ref<SceneObject> secondStar, Ref<SceneObject> target,
                           Ref<SceneObject> secondTarget);

/// On the follower of the dress-up and loading stages: tells a garment or an item that reached its place.
class CollisionDetect : public Component {
public:
    Ref<Animator> tolloAnimator;
    Ref<SceneObject> starParticleObj;
    Ref<SceneObject> starParticleObj_2;
    std::string m_currentStickyName;
    bool isHat = false, isClothes = false, isGloves = false, isPants = false, isShoes = false;
    CONTENT_FIELDS(CollisionDetect, starParticleObj, starParticleObj_2)

    static inline PerRun<ClassListener<void(int)>> m_detectEnterTriggerEvent;
    static inline PerRun<ClassListener<void()>> m_afterAnimeTriggerEvent;

    /// Also takes the animator of "ch_tollo", when there is one.
    void SetCallback(const Component* owner, std::function<void(int)> callback);
    void SetAfterAnimeCallback(const Component* owner, std::function<void()> callback);
    void RemoveAllCallbacks() { m_detectEnterTriggerEvent->Clear(); }
    void SetCurrentSticky(std::string name) { m_currentStickyName = std::move(name); }

    void DetectedEnterTrigger(const Ref<SceneObject>& other);
    std::string CheckEndingAnimation() const;
    Routine PlayAnimation(std::string anim01, std::string anim02);
    Routine PlayStarParticle(Ref<SceneObject> target);

protected:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
};

/// On the follower of the helicopter item stage: tells each part once, when it reaches its outline.
class HeliCollisionDetect : public Component {
public:
    std::string collisionTag;
    Ref<SceneObject> starParticleObj;
    std::string m_currentStickyName;
    bool isGlasses = false, isHat = false, isPropellerSmall = false, isPropellerBig = false;
    CONTENT_FIELDS(HeliCollisionDetect, collisionTag, starParticleObj)

    static inline PerRun<ClassListener<void(int)>> m_detectEnterTriggerEvent;

    void SetCallback(const Component* owner, std::function<void(int)> callback);
    void RemoveAllCallbacks() { m_detectEnterTriggerEvent->Clear(); }
    void SetCurrentSticky(std::string name) { m_currentStickyName = std::move(name); }

    void DetectedEnterTrigger(const Ref<SceneObject>& other);
    Routine PlayStarParticle(Ref<SceneObject> target);

protected:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
};

/// On the ladder or the tube: tells that it reached a friend in need.
///
/// The stage answers whether it takes the report: a friend met while nothing is carried (the ladder or tube on its
/// way home, a touch too short to drag) is refused, and a refused friend of the helicopter is still to be rescued.
class CollisionDetectRescue : public Component {
public:
    std::string m_currentStickyName;
    std::string FireTruckRescueItemName = "Ladder";
    std::string FireHeliRescueItemName = "Tube";
    bool isGVTRescue = false, isTamselRescue = false, isMolvaneRescue = false;
    CONTENT_FIELDS(CollisionDetectRescue, FireTruckRescueItemName, FireHeliRescueItemName)

    /// Answers whether the report was taken.
    static inline PerRun<ClassListener<bool(int)>> m_detectEnterTriggerEvent;

    void SetCallback(const Component* owner, std::function<bool(int)> callback);
    void SetCurrentSticky(std::string name) { m_currentStickyName = std::move(name); }

    /// Whether the stage took it.
    bool DetectedEnterTrigger();
    Routine EventOccure();

protected:
    void OnEnable() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
};

}
