/*
 * Gives the shared kitchen flow the pasta's numbers and switches, keeps the first manager created
 * in Instance, and loads the data asset. LoadKitchenData sets the shared sound and picture tables
 * and then pastaResourceData. The three sprite getters look a name up in that last one, so before
 * loading ends they give null rather than fail. Hint passes on whatever PastaNewTutorial::Instance
 * holds at the moment, and that may be null too.
 */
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
    .cooling = 1.2f,
    .cookingWaitsAFrame = true,
};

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
    // A later manager never took Instance, so its end must not clear the one that did.
    if (*Instance == this)
        Instance = nullptr;
    KitchenGameManager::OnDestroy();
}

Task<> PastaBaseGameManager::LoadKitchenData() {
    // The load is awaited before any table is read, as the tables come out of m_GameData.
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
