/*
 * Holds what the taco pages share: the loaded data, the step counter and the ending's number. The
 * game loop does nothing but wait for the counter to reach End, so moving between steps is left to
 * whoever writes it.
 */
#include "games/cooking/taco/taco_flow.h"

#include "games/cooking/taco/audio_mgr.h"

namespace Quorbel::Cooking {

void TacoBaseGameManager::OnCreate() {
    // A second manager in the same run leaves the first in charge.
    if (!Instance)
        Instance = Ref<TacoBaseGameManager>(this);
}

void TacoBaseGameManager::OnDisable() {
    endingIdx = -1;
}

Task<> TacoBaseGameManager::SetAddressableBundle() {
    m_GameData = co_await LoadGameData<TacoGameData>(DataKey::Prefixed("taco_"));
}

void TacoBaseGameManager::InitGame() {
    FindCheckButton();
}

Routine TacoBaseGameManager::OnGameIntro() {
    AudioMgr::Instance()->PlayVoice("02.taco_make tortilla");
    co_return;
}

Routine TacoBaseGameManager::OnGameLoop() {
    co_await Until([] { return *curStep == TacoStepType::End; });
}

void TacoBaseGameManager::DoNextStep() {
    AudioMgr::Instance()->PlayEffect("ok");
}

void TacoBaseGameManager::ShowCheckBtn() {
    AudioMgr::Instance()->PlayEffect("progress done");
    CookingGameManager::ShowCheckBtn();
}

Ref<Sprite> TacoBaseGameManager::GetSprite(const std::string& key) const {
    // Until the data has loaded, a lookup finds nothing rather than failing, so a caller has to
    // cope with an empty result.
    if (!m_GameData)
        return {};
    for (const Ref<Sprite>& sprite : m_GameData->m_sourceSprite) {
        if (sprite && sprite->name == key)
            return sprite;
    }
    return {};
}

Ref<SceneObject> TacoBaseGameManager::GetObjs(const std::string& key) const {
    if (!m_GameData)
        return {};
    for (const Ref<SceneObject>& object : m_GameData->m_sceneObjects) {
        if (object && object->name == key)
            return object;
    }
    return {};
}

}
