/*
 * Creates the series' manager on first use and feeds touch 0 to the registered game. Creating it
 * adds the input component and sets up the language, the screen and the sticker store. In each
 * frame with a game and a touch it updates the positions first and then calls the game by the
 * touch's phase, so the game and the input manager read that frame's values.
 */
#include "games/body/shared/sc_scene_manager.h"

#include "games/body/shared/sc_base_fw.h"
#include "games/body/shared/sc_input_manager.h"

namespace Quorbel::MyBody {
namespace {

PerRun<Ref<Sc_SceneManager>> _instance;
Singletons::Lock _syncobj;

int LanguageIndexOf(Language language) {
    // clang-format off
    static const Map<Language, int> INDEX = {
        {Language::Korean, 1},
        {Language::Chinese, 2}, {Language::ChineseSimplified, 2}, {Language::ChineseTraditional, 2},
        {Language::Japanese, 3},
        {Language::Spanish, 4},
    };
    // clang-format on
    return INDEX.GetOr(language, 0);
}

}

void UnloadUnusedAssets() {}

Ref<Sc_SceneManager> Sc_SceneManager::Instance() {
    // Checked without the lock to keep later calls cheap, and again under it: of two threads that
    // both find no instance, the second waits and then finds the one the first has made.
    if (!*_instance) {
        const std::lock_guard lock(_syncobj);
        if (!*_instance) {
            const Ref<SceneObject> object = SceneObject::Create("SceneManager");
            _instance = object->Add<Sc_SceneManager>();
            (*_instance)->StartRoutine((*_instance)->CorReleaseMemoryUnused());
            // Without this the object would go with the scene that happened to be loaded at first
            // use.
            Scenes::KeepAcrossLoads(object);
        }
    }
    return *_instance;
}

void Sc_SceneManager::OnCreate() {
    // If no component could be added, one already on the object is used.
    inputManager = Owner()->Add<Sc_InputManager>();
    if (!inputManager)
        inputManager = Get<Sc_InputManager>();
    Device::Display().neverSleep = true;
    const Language language = Device::SystemLanguage();
    QBLanguageManager::SetContentsLanguage(language);
    nActiveLanguageIndex = LanguageIndexOf(language);
    // The cursor is a desktop's, and a window here never holds it in.
    SetUpStickers();
}

void Sc_SceneManager::OnFrame() {
    if (!framework || Input::TouchCount() == 0)
        return;
    const Touch touch = Input::GetTouch(0);
    // Must come before the new position is stored, or both would be equal. Frames without a touch
    // or a game leave all three values as they were.
    vLastTouchPos = vCurrTouchPos;
    vCurrTouchPos = touch.position;
    vDeltaPos = touch.delta;

    // Kept, so that a game that drops its component during the call is still called once.
    const Ref<Sc_BaseFW> game = framework;
    switch (touch.phase) {
    case TouchPhase::Began:
        return game->TouchBeganEvent();
    case TouchPhase::Moved:
        return game->TouchMovedEvent();
    case TouchPhase::Stationary:
        return game->TouchStayEvent();
    case TouchPhase::Ended:
        return game->TouchEndedEvent();
    case TouchPhase::Canceled:
        return game->TouchCancleEvent();
    }
}

void Sc_SceneManager::OnDestroy() {
    UnloadUnusedAssets();
}

void Sc_SceneManager::GetTouchPos(Vec2& lastPos, Vec2& currPos, Vec2& deltaPos) const {
    lastPos = vLastTouchPos;
    currPos = vCurrTouchPos;
    deltaPos = vDeltaPos;
}

Routine Sc_SceneManager::CorReleaseMemoryUnused() {
    while (true) {
        // The first pass comes at once, the later ones after each wait.
        UnloadUnusedAssets();
        co_await Seconds(fReleaseRate);
    }
}

}
