#pragma once

#include "games/body/nuvadel/nuvadel_tooth_brush_manager.h"

namespace Quorbel::Dev {

enum class ToothVirusType { VIRUS = 0, FOOD = 1 };

/// A virus or a food bit on the toddler's teeth. Every collider that enters its sphere trigger takes a point off; at
/// none it counts itself killed, plays its sound and goes: a virus by its death animation, a food bit by fading.
class ToothVirusManager : public Component {
public:
    static constexpr const char* DeathAnimationKW = "Death";

    int virusHealth = 10;
    Ref<Animator> animator;
    Ref<SphereCollider3D> collider;
    ToothVirusType virusType = ToothVirusType::VIRUS;
    Ref<SpriteRenderer> foodVirusSR;
    float fadeDuration = 2;
    Ref<SoundClip> clip;
    float deathAnimationTime = 0.5f;
    CONTENT_FIELDS(ToothVirusManager, virusHealth, animator, collider, virusType, foodVirusSR, fadeDuration, clip,
                   deathAnimationTime)

    /// The wait after the death trigger, as `deathAnimationTime` was when the virus was made.
    float deathWaitSecond = 0.5f;

    void OnOverlapBegin3D(Ref<Collider3D> other) override;

protected:
    void OnCreate() override;

private:
    Routine DeathRoutine();
};

/// Places the viruses on the teeth: two at the start, then one more each `spawnSeconds` while fewer than three are
/// there, until `MaxNumberOfVirus` have been placed in all.
class VirusSpawnManager : public Component {
public:
    static constexpr int MAX_PRESENT = 3;
    static constexpr float MIN_X = -80, MAX_X = 80, MIN_Y = -240, MAX_Y = -180;

    List<Ref<SceneObject>> virusTransform;
    float spawnSeconds = 1.5f;
    CONTENT_FIELDS(VirusSpawnManager, virusTransform, spawnSeconds)

    /// The pause before each further spawn, as `spawnSeconds` was when the spawner was made.
    float virusSpawnTerm = 1.5f;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Spawn(int index);
    Routine SpawnRoutine();
};

}
