#pragma once

#include "engine/particles/particle_emitter.h"
#include "framework/touch/touch_framework_3d.h"
#include "games/rescue/toycar_wash/toycar_wash_game_manager.h"

namespace Quorbel::ToycarWash {

/// Starts a looping effect again once the last round of it has ended: `started` and `length` belong to that sound.
void RepeatSound(const std::string& name, float& started, float& length);

/// The bubble station's small brush: it follows the finger over the car, and the foam grows a size for each 2.3
/// seconds of rubbing. The third size ends the step.
class ToycarWashBrush : public TouchFramework3D {
public:
    static constexpr float SECONDS_A_STAGE = 2.3f;
    static constexpr int LAST_STAGE = 3;
    static constexpr float OUT_SECONDS = 0.999f;

    float bubbleProgress = 0;
    float bubbleThreshold = 1;
    int bubbleStage = 0;
    Ref<SceneObject> paticle; ///< The brush that is seen, which follows the finger.
    Ref<Animator> anim;
    float soundTime = 0, delay = 0, soundTime2 = 0, delay2 = 0;
    bool stepDone = false;
    Ref<ParticleEmitter> bubble; ///< The foam's particles.
    CONTENT_FIELDS(ToycarWashBrush, paticle)

    /// Called by the bubble station with its foam effect: the brush comes out.
    void Setting(Ref<SceneObject> obj);
    Routine BrushOut();

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;
};

/// The polish station's big brush: it stays where it is, and six seconds of rubbing on it polish the car.
class ToycarWashBigBrush : public TouchFramework3D {
public:
    float brushProgress = 0;
    float brushDuration = 6;
    bool stepDone = false;
    float maxHorizontalDistance = 200;
    Ref<Animator> anim;
    Vec3 startPosition;
    float soundTime = 0, delay = 0;
    Ref<SceneObject> water; ///< Shown while the child rubs.
    Ref<SceneObject> clear;
    CONTENT_FIELDS(ToycarWashBigBrush, water, clear)

    /// Called by the polish station.
    void Setting();

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;

protected:
    void OnCreate() override;
};

/// The rinse station's water bar, swiped right and left along the band in front of the car: each time it turns
/// past an end of the band, more foam is rinsed off, and the fourth time ends the step.
class ToycarWashWaterBar : public TouchFramework3D {
public:
    static constexpr Vec3 START{-1.2f, 0.8f, 0.61f};
    /// The band's ends: past the left one the bar turns to go right, past the right one to go left.
    static constexpr float LEFT_END = -3.5f, RIGHT_END = -1.56f;
    static constexpr int LAST_STAGE = 4;
    static constexpr float PARTICLE_AFTER = 0.47f;

    float maxHorizontalDistance = 200;
    Vec3 startPosition;
    int waterStage = 0;
    bool stepDone = false;
    float soundTime = 0, soundTime2 = 0, delay = 0, delay2 = 0;
    bool movingRight = true;
    bool waterMotion = false;
    bool lastMovingRight = true;
    Ref<SceneObject> clear; ///< Shown when the rinse is done.
    CONTENT_FIELDS(ToycarWashWaterBar, clear)
    CONTENT_METHODS(ToycarWashWaterBar, Particle)

    void Particle();
    void OnDirectionChanged(bool nowRight);

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override {}

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}
