#include "host/launcher/start_scene_manager.h"

#include "engine/ui/canvas.h"
#include "framework/sound/qb_sound_manager.h"

namespace Quorbel {

void StartSceneManager::OnEnable() {
    if (targetScrollRect)
        StartRoutine(CorRestoreScroll());
    QBSoundManager::Instance()->StopBGM();
}

void StartSceneManager::OnDisable() {
    SaveScroll();
}

Routine StartSceneManager::CorRestoreScroll() {
    co_await NextFrame(); // the list has its size only after its first layout
    if (!RuntimeScrollY->Contains(prefKey))
        co_return;
    targetScrollRect->SetVerticalPosition(Math::Clamp01((*RuntimeScrollY)[prefKey]));
    Canvas::RefreshAll();
}

void StartSceneManager::SaveScroll() {
    if (targetScrollRect)
        RuntimeScrollY->Set(prefKey, targetScrollRect->NormalizedPosition().y);
}

}
