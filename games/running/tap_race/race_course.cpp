/*
 * Supplies the race's short-lived effects and its scrolling scenery. Effects are loaded once at
 * creation and copied for each showing, and a routine destroys the copy afterwards. The scenery
 * stands still while the player runs past it; UpdateMove adds up the distance and sends the rear
 * piece to the front.
 */
#include "games/running/tap_race/race_course.h"

namespace Quorbel::TapRace {

void EffectSpawnController::OnCreate() {
    const std::string folder = QBListDataManager::GetResourceCommonBasePath(Util::ResourceTypes::PREFABS);
    for (const int number : lstEffectIndex)
        lstEffect.Add(QBResourceLoader::Load<SceneObject>(Format("{}fx_{:02}", folder, number)));
}

void EffectSpawnController::ShowEffect(float x, float y, float z, int index, float scaleFactor) {
    const Ref<SceneObject> effect = lstEffect[index]->CopyAt({x, y, z}, {}, Owner());
    effect->SetLocalScale(effect->LocalScale() * scaleFactor);
    StartRoutine(CorRemoveWhenDone(effect));
}

Routine EffectSpawnController::CorRemoveWhenDone(Ref<SceneObject> effect) {
    const Ref<Animator> animator = effect->Get<Animator>();
    // A normalized time above 1 means that the animation's first pass is over.
    while (effect->IsActive() && animator->NormalizedTime() <= 1)
        co_await NextFrame();
    co_await EndOfFrame();
    effect->Destroy(0.2f);
}

void RunningBGScroll::OnCreate() {
    fScreenXOffset = Camera::Main()->ScreenToWorld({float(Screen::Width()), 0, 0}).x;
    lstScrollObj = Owner()->Children();
    fMaxMoveDistance = lstScrollObj.Last()->LocalPosition().x;
    for (const Ref<SceneObject>& piece : lstScrollObj)
        piece->Translate(Vec3::RIGHT * -fScreenXOffset);
}

void RunningBGScroll::UpdateMove(float move) {
    // With the last piece at local x = 20, the current piece jumps 40 units once 22 have been
    // counted, and the next piece becomes current.
    if (fMoveDistance >= fMaxMoveDistance + 2) {
        fMoveDistance = 0;
        lstScrollObj[nCurrentVisableBGIndex]->Translate(Vec3::RIGHT * (2 * fMaxMoveDistance));
        nCurrentVisableBGIndex = (nCurrentVisableBGIndex + 1) % lstScrollObj.Count();
    }
    fMoveDistance += move;
}

}
