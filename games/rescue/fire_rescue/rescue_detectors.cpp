/*
 * Turns 2D overlaps into reports to a stage by comparing the name of the carried thing with the
 * name of what was touched. The stage first registers through SetCallback, and hands over the
 * carried name through SetCurrentSticky when something is picked up; an overlap that fits no known
 * pair is ignored. The dress-up and helicopter item detectors look pairs up in tables, report an
 * index and show a star on the target. The rescue detector instead asks the stage whether it takes
 * the report, and marks a helicopter friend as done only on a yes.
 */
#include "games/rescue/fire_rescue/rescue_detectors.h"

namespace Quorbel::Rescue {
namespace {

constexpr float HAND_OVER = 0.9f;

// One row ties a dragged name to the target it fits and to the index reported for it. Garments and
// items share the index range, so 0 is reported both for "img_shirth" and for
// "img_fire_extinguisher", and the listener has to know which of them its stage uses. A row with a
// flag also needs a wearAnimation, because the two are used together.
struct GarmentPair {
    const char* dragged;
    const char* target;
    const char* otherTarget;
    int index;
    bool CollisionDetect::* flag;
    const char* wearAnimation;
};

// Tested in this order; the items have no flag and no animation.
constexpr GarmentPair PAIRS[] = {
    {"img_hat", "HatTarget", nullptr, 4, &CollisionDetect::isHat, "ch_tollo_wearing_hat"},
    {"img_gloves", "GlovesTarget_R", "GlovesTarget_L", 1, &CollisionDetect::isGloves, "ch_tollo_wearing_gloves"},
    {"img_shirth", "ClothTarget", nullptr, 0, &CollisionDetect::isClothes, "ch_tollo_wearing_clothes"},
    {"img_pants", "PantsTarget", nullptr, 2, &CollisionDetect::isPants, "ch_tollo_wearing_pants"},
    {"img_shoes", "ShoesTarget", nullptr, 3, &CollisionDetect::isShoes, "ch_tollo_wearing_shoes"},
    {"img_fire_extinguisher", "guide_fire_extinguisher", nullptr, 0, nullptr, nullptr},
    {"img_hose", "guide_hose", nullptr, 1, nullptr, nullptr},
    {"img_ladder", "guide_ladder", nullptr, 2, nullptr, nullptr},
    {"img_shovel", "guide_shovel", nullptr, 3, nullptr, nullptr},
};

struct PartPair {
    const char* dragged;
    const char* target;
    int index;
    bool HeliCollisionDetect::* flag;
};

constexpr PartPair PARTS[] = {
    {"item_glasses", "glasses_blank", 0, &HeliCollisionDetect::isGlasses},
    {"item_hat", "hat_blank", 1, &HeliCollisionDetect::isHat},
    {"item_propeller_small", "propeller_small_blank", 2, &HeliCollisionDetect::isPropellerSmall},
    {"item_propeller_big", "propeller_blank", 3, &HeliCollisionDetect::isPropellerBig},
};

// A null animator ends the wait at once, so callers need no test of their own. The pointer is
// tested again on every frame.
Routine UntilPlayed(Ref<Animator> animator) {
    while (animator && animator->NormalizedTime() < HAND_OVER)
        co_await NextFrame();
}

}

Routine PlayStarParticleAt(Ref<SceneObject> star, Ref<SceneObject> secondStar, Ref<SceneObject> target,
                           Ref<SceneObject> secondTarget) {
    // The second star needs both itself and its target, and it brings no animator of its own: it
    // stays visible for as long as the first star's animation runs.
    if (secondStar && secondTarget) {
        secondStar->SetPosition(secondTarget->Position());
        secondStar->SetActive(true);
    }
    Ref<Animator> animator;
    if (star) {
        // The target is used without a test, so it may not be null when there is a star.
        star->SetPosition(target->Position());
        star->SetActive(true);
        animator = star->GetInChildren<Animator>();
    }
    // Gives the animation time to start before its progress is read. Without a star or an animator
    // only the two short pauses remain, 0.2 seconds together.
    co_await Seconds(0.1f);
    co_await UntilPlayed(animator);
    co_await Seconds(0.1f);
    if (star)
        star->SetActive(false);
    if (secondStar)
        secondStar->SetActive(false);
}

void CollisionDetect::OnCreate() {
    isHat = isClothes = isGloves = isPants = isShoes = false;
    if (starParticleObj)
        starParticleObj->SetActive(false);
    if (starParticleObj_2)
        starParticleObj_2->SetActive(false);
}

void CollisionDetect::SetCallback(const Component* owner, std::function<void(int)> callback) {
    m_detectEnterTriggerEvent->Set(owner, std::move(callback));
    // The animator is looked up at registration. If it is missing, PlayAnimation still waits and
    // still calls the after-animation listener, but plays nothing.
    if (const Ref<SceneObject> tollo = Scenes::Find("ch_tollo"))
        tolloAnimator = tollo->Get<Animator>();
}

void CollisionDetect::SetAfterAnimeCallback(const Component* owner, std::function<void()> callback) {
    m_afterAnimeTriggerEvent->Set(owner, std::move(callback));
}

void CollisionDetect::OnOverlapBegin(Ref<Collider2D> other) {
    DetectedEnterTrigger(other->Owner());
}

void CollisionDetect::DetectedEnterTrigger(const Ref<SceneObject>& other) {
    for (const GarmentPair& pair : PAIRS) {
        // The second target name serves the gloves, which may land on either hand; for the other
        // rows it is null and must be tested before the comparison.
        if (m_currentStickyName != pair.dragged ||
            (other->name != pair.target && !(pair.otherTarget && other->name == pair.otherTarget)))
            continue;
        if (pair.flag) {
            // The flag has to be set before CheckEndingAnimation is called. When the hat comes
            // last, the other four flags are already true, and only with isHat set does the answer
            // become "ch_tollo_idle_dressed".
            this->*pair.flag = true;
            StartRoutine(PlayAnimation(pair.wearAnimation, CheckEndingAnimation()));
        }
        (*m_detectEnterTriggerEvent)(pair.index);
        StartRoutine(PlayStarParticle(other));
        return;
    }
}

std::string CollisionDetect::CheckEndingAnimation() const {
    return isHat && isClothes && isGloves && isPants && isShoes ? "ch_tollo_idle_dressed" : "ch_tollo_front_idle";
}

// Takes its strings by value because the routine outlives the call that started it. The closing
// animation was chosen at the start, and the listener is told after the wearing animation but
// before the closing one begins.
Routine CollisionDetect::PlayAnimation(std::string anim01, std::string anim02) {
    if (tolloAnimator)
        tolloAnimator->Play(anim01);
    co_await Seconds(0.1f);
    co_await UntilPlayed(tolloAnimator);
    co_await Seconds(0.1f);
    (*m_afterAnimeTriggerEvent)();
    if (tolloAnimator)
        tolloAnimator->Play(anim02);
    co_await NextFrame();
}

Routine CollisionDetect::PlayStarParticle(Ref<SceneObject> target) {
    // Whichever glove target was touched, the other one is looked up so that both hands get a
    // star. For any other target this stays null and the second star is not shown.
    Ref<SceneObject> otherGlove;
    if (target->name == "GlovesTarget_R")
        otherGlove = Scenes::Find("GlovesTarget_L");
    else if (target->name == "GlovesTarget_L")
        otherGlove = Scenes::Find("GlovesTarget_R");
    co_await PlayStarParticleAt(starParticleObj, starParticleObj_2, target, otherGlove);
}

void HeliCollisionDetect::OnCreate() {
    isGlasses = isHat = isPropellerSmall = isPropellerBig = false;
    if (starParticleObj)
        starParticleObj->SetActive(false);
}

void HeliCollisionDetect::SetCallback(const Component* owner, std::function<void(int)> callback) {
    m_detectEnterTriggerEvent->Set(owner, std::move(callback));
}

void HeliCollisionDetect::OnOverlapBegin(Ref<Collider2D> other) {
    DetectedEnterTrigger(other->Owner());
}

void HeliCollisionDetect::DetectedEnterTrigger(const Ref<SceneObject>& other) {
    // An empty collisionTag matches nothing, so a detector without a tag reports no part at all.
    if (collisionTag.empty() || other->tag != collisionTag)
        return;
    for (const PartPair& pair : PARTS) {
        if (m_currentStickyName != pair.dragged || other->name != pair.target)
            continue;
        // A part already in place ends the search without a report or a star, so each part is told
        // once until OnCreate clears the flags.
        if (this->*pair.flag)
            return;
        this->*pair.flag = true;
        (*m_detectEnterTriggerEvent)(pair.index);
        StartRoutine(PlayStarParticle(other));
        return;
    }
}

Routine HeliCollisionDetect::PlayStarParticle(Ref<SceneObject> target) {
    co_await PlayStarParticleAt(starParticleObj, nullptr, target, nullptr);
}

void CollisionDetectRescue::OnEnable() {
    // Cleared on every enable, so all three friends of the helicopter can be reported anew.
    isGVTRescue = isTamselRescue = isMolvaneRescue = false;
}

void CollisionDetectRescue::SetCallback(const Component* owner, std::function<bool(int)> callback) {
    m_detectEnterTriggerEvent->Set(owner, std::move(callback));
}

// The index is 0 for every friend, because the stages ignore it and go by their own count. Without
// a live listener the answer is false, which counts as a refusal.
bool CollisionDetectRescue::DetectedEnterTrigger() {
    return (*m_detectEnterTriggerEvent)(0);
}

void CollisionDetectRescue::OnOverlapBegin(Ref<Collider2D> collider) {
    const std::string& other = collider->Owner()->name;
    if (m_currentStickyName == FireTruckRescueItemName) {
        if (other == "Ladder" || other == "tutorial")
            return;
        // Any of the three places will do, since the stage knows whose turn it is. The answer is
        // dropped here: the truck's friends have no flags, and repeats are held off by the stage.
        if (other == "tamsel_pos" || other == "nuvadel_pos" || other == "gvt_pos")
            DetectedEnterTrigger();
        return;
    }
    // The carried name stays set after the finger lifts, so overlaps on the way home get this far
    // too, and it is left to the stage to refuse them.
    if (m_currentStickyName != FireHeliRescueItemName || other == "Tube" || other == "tutorial")
        return;
    struct Friend {
        const char* area;
        bool CollisionDetectRescue::* flag;
        const char* log;
    };
    static constexpr Friend FRIENDS[] = {
        {"TouchArea_GVT", &CollisionDetectRescue::isGVTRescue, "coop Rescue GVT"},
        {"TouchArea_Tamsel", &CollisionDetectRescue::isTamselRescue, "coop Rescue Tamsel"},
        {"TouchArea_Molvane", &CollisionDetectRescue::isMolvaneRescue, "coop Rescue Molvane"},
    };
    for (const Friend& each : FRIENDS) {
        // A friend already marked is passed over like a name that does not fit, so a second touch
        // is neither logged nor reported.
        if (other != each.area || this->*each.flag)
            continue;
        Log::Info("{}", each.log);
        // A friend is spent only when the stage takes the rescue.
        if (DetectedEnterTrigger())
            this->*each.flag = true;
        return;
    }
}

Routine CollisionDetectRescue::EventOccure() {
    co_await Seconds(0.5f);
    DetectedEnterTrigger();
    co_await NextFrame();
}

}
