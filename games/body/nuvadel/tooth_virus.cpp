/*
 * Keeps the viruses coming and counts them out. VirusSpawnManager copies templates into place and
 * raises the spawn count; ToothVirusManager loses health with each overlap and, at zero, raises
 * the kill count and plays its death. The two meet only in the shared counts: a kill makes room
 * for the next spawn, and the brush manager ends the game on the kill total.
 */
#include "games/body/nuvadel/tooth_virus.h"

namespace Quorbel::Dev {

void ToothVirusManager::OnCreate() {
    deathWaitSecond = deathAnimationTime;
}

void ToothVirusManager::OnOverlapBegin3D(Ref<Collider3D> other) {
    if (!collider || !collider->IsEnabled())
        return;
    --virusHealth;
    if (virusHealth > 0)
        return;
    // Disabled before the death routine, so later overlaps can't count the same virus twice. The
    // kill counts at once, while the death is still playing.
    collider->SetEnabled(false);
    *NuvadelToothBrushParameters::NumberOfKillVirus += 1;
    StartRoutine(DeathRoutine());
}

Routine ToothVirusManager::DeathRoutine() {
    QBSoundManager::Instance()->PlaySound(clip);
    switch (virusType) {
    case ToothVirusType::VIRUS:
        if (animator)
            animator->SetTrigger(DeathAnimationKW);
        co_await Seconds(deathWaitSecond);
        Owner()->Destroy();
        break;
    case ToothVirusType::FOOD: {
        if (foodVirusSR) {
            const Color start = foodVirusSR->color;
            float elapsed = 0;
            // With a fadeDuration of 0.5 and frames of 0.1, the first step leaves 80% of the
            // starting alpha. A duration of 0 skips the loop, and so the division.
            while (elapsed < fadeDuration) {
                elapsed += Time::Delta();
                Color color = start;
                color.a = start.a * (1 - Math::Clamp01(elapsed / fadeDuration));
                foodVirusSR->color = color;
                co_await NextFrame();
            }
            Color color = start;
            color.a = 0;
            foodVirusSR->color = color;
        }
        Owner()->Destroy();
        break;
    }
    default:
        Owner()->Destroy();
    }
}

void VirusSpawnManager::OnCreate() {
    virusSpawnTerm = spawnSeconds;
}

void VirusSpawnManager::OnStart() {
    *NuvadelToothBrushParameters::NumberOfSpawnVirus = 0;
    Spawn(0);
    Spawn(2);
    *NuvadelToothBrushParameters::NumberOfSpawnVirus += 2;
    StartRoutine(SpawnRoutine());
}

void VirusSpawnManager::Spawn(int index) {
    if (index < 0 || index >= virusTransform.Count() || !virusTransform[index]) {
        Log::Error("[Exception] virus template " + std::to_string(index) + " is missing");
        return;
    }
    const Ref<SceneObject> virus = virusTransform[index]->Copy(Owner());
    virus->SetLocalPosition({Random::Float(MIN_X, MAX_X), Random::Float(MIN_Y, MAX_Y), 0});
    virus->SetLocalRotation(Quat::IDENTITY);
}

Routine VirusSpawnManager::SpawnRoutine() {
    using Params = NuvadelToothBrushParameters;
    // Starts at 2 for the pair OnStart has placed: a maximum of 5 adds three more.
    for (int i = 2; i < *Params::MaxNumberOfVirus; ++i) {
        // Spawned minus killed is the number present; the spawn delay begins only once that is
        // below MAX_PRESENT.
        while (*Params::NumberOfSpawnVirus - *Params::NumberOfKillVirus >= MAX_PRESENT)
            co_await EndOfFrame();
        co_await Seconds(virusSpawnTerm);
        Spawn(Random::Int(0, virusTransform.Count()));
        *Params::NumberOfSpawnVirus += 1;
    }
}

}
