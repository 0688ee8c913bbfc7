#include "games/cooking/pasta/pasta_base_game_manager.h"

#include "games/cooking/pasta/pasta_parts.h"

namespace Quorbel::Cooking {

const KitchenRules PastaBaseGameManager::RULES = {
    .commonPath = "pasta",
    .managerName = "PastaBaseGameManager",
    .smallFrom = 2,
    .mediumFrom = 6,
    .bigFrom = 10,
    .floor = 6,
    .weakHint = {-50, -200, 0},
    .drawFrom = {-800, -350, 0},
    .drawTo = {-60, 0, 0},
    .dishHint = {-700, 50, 0},
    .chosenToppingHint = {440, 0, 0},
    .endingPlace = {0, -399, 0},
    .popupTitle = "resources_title",
    .throughOldSounds = true,
    .wrapsAfterEnding = true,
    .showsSauceBackdrop = true,
    .mixShowsLastPart = true,
    .endsByItself = true,
    .tintsJellybeans = false,
    .logsEndingDish = false,
};

namespace {

template <class T>
const Ref<T>& Logged(const Ref<T>& field, const char* what) {
    if (!field)
        Log::Info("[Exception] {} is null", what);
    return field;
}

}

const List<Ref<Sprite>>& PastaResourceData::Logged(const List<Ref<Sprite>>& list, const char* what) {
    if (list.Empty())
        Log::Info("[Exception] {} is null or empty", what);
    return list;
}

const List<Ref<SceneObject>>& PastaResourceData::GetCommonObjs() const {
    if (commonObjs.Empty())
        Log::Info("[Exception] commonObjs is null or empty");
    return commonObjs;
}

const Ref<LocSoundData>& PastaGameData::GetLocSoundData() const {
    return Logged(m_locSoundData, "m_locSoundData");
}

const Ref<SoundData>& PastaGameData::GetSoundData() const {
    return Logged(m_soundData, "m_soundData");
}

const Ref<LocSpriteData>& PastaGameData::GetLocSpriteData() const {
    return Logged(m_locSpriteData, "m_locSpriteData");
}

const Ref<PastaResourceData>& PastaGameData::GetLocResourceData() const {
    return Logged(m_locResourceData, "m_locResourceData");
}

void PastaBaseGameManager::OnCreate() {
    if (!*Instance)
        Instance = this;
    KitchenGameManager::OnCreate();
}

void PastaBaseGameManager::OnStart() {
    KitchenGameManager::OnStart();
    BackgroundSpriteChange(0);
}

void PastaBaseGameManager::OnDestroy() {
    if (*Instance == this)
        Instance = nullptr;
    KitchenGameManager::OnDestroy();
}

Task<> PastaBaseGameManager::LoadKitchenData() {
    m_GameData = co_await LoadGameData<PastaGameData>(DataKey::Prefixed("pizza_"));
    CommonSoundData = m_GameData->GetSoundData();
    LocSoundData = m_GameData->GetLocSoundData();
    LocSpriteData = m_GameData->GetLocSpriteData();
    pastaResourceData = m_GameData->GetLocResourceData();
}

Ref<Sprite> PastaBaseGameManager::CommonSprite(const std::string& name) const {
    return pastaResourceData ? PastaResourceData::Named(pastaResourceData->GetCommonSpriteData(), name) : nullptr;
}

Ref<Sprite> PastaBaseGameManager::ToppingSprite(const std::string& name) const {
    return pastaResourceData ? PastaResourceData::Named(pastaResourceData->GetToppingSpriteData(), name) : nullptr;
}

Ref<Sprite> PastaBaseGameManager::PanNoodleSprite(const std::string& name) const {
    return pastaResourceData ? PastaResourceData::Named(pastaResourceData->GetPanNoodleSpriteData(), name) : nullptr;
}

Ref<KitchenHint> PastaBaseGameManager::Hint() const {
    return *PastaNewTutorial::Instance;
}

}
