/*
 * Gives the shared kitchen flow the pizza's numbers and switches, keeps the first manager created
 * in Instance, and loads the data asset. LoadKitchenData sets the shared sound and picture tables,
 * then pizzaResourceData, in which CommonSprite looks names up; until then it gives null. Noodle
 * and ending dish pictures don't come from that asset but are loaded by path from the pasta's
 * image folder.
 */
#include "games/cooking/pizza/pizza_base_game_manager.h"

#include "games/cooking/pizza/pizza_parts.h"

namespace Quorbel::Cooking {

const KitchenRules PizzaBaseGameManager::RULES = {
    .commonPath = "pizza",
    .managerName = "PizzaBaseGameManager",
    .smallFrom = 4,
    .mediumFrom = 8,
    .bigFrom = 12,
    .floor = 8,
    .weakHint = {350, -40, 0},
    .drawFrom = {-600, -385, 0},
    .drawTo = {0, 0, 0},
    .dishHint = {-571, 50, 0},
    .chosenToppingHint = {650, 50, 0},
    .endingPlace = {410, 140, 0},
    .popupTitle = "title",
    .throughOldSounds = false,
    .wrapsAfterEnding = false,
    .showsSauceBackdrop = false,
    .mixShowsLastPart = false,
    .endsByItself = false,
    .tintsJellybeans = true,
    .logsEndingDish = true,
    .cooling = 1.3f,
    .cookingWaitsAFrame = false,
};

void PizzaBaseGameManager::OnCreate() {
    if (!*Instance)
        Instance = this;
    KitchenGameManager::OnCreate();
}

void PizzaBaseGameManager::OnDestroy() {
    // Only the holder clears Instance, so destroying a second manager leaves the first one
    // reachable.
    if (*Instance == this)
        Instance = nullptr;
    KitchenGameManager::OnDestroy();
}

Task<> PizzaBaseGameManager::LoadKitchenData() {
    m_GameData = co_await LoadGameData<PizzaGameData>(DataKey::ByIndex());
    CommonSoundData = m_GameData->GetSoundData();
    LocSoundData = m_GameData->GetLocSoundData();
    LocSpriteData = m_GameData->GetLocSpriteData();
    pizzaResourceData = m_GameData->GetLocResourceData();
    if (pizzaResourceData) {
        const List<Ref<Sprite>>& backgrounds = pizzaResourceData->GetBgSpriteData();
        // The shorter list sets the limit: with six places and four pictures, the first four are
        // replaced and the last two keep what they had.
        for (int index = 0; index < bgList.Count() && index < backgrounds.Count(); ++index)
            bgList[index] = backgrounds[index];
    }
}

Ref<Sprite> PizzaBaseGameManager::CommonSprite(const std::string& name) const {
    return pizzaResourceData ? PizzaResourceData::Named(pizzaResourceData->GetCommonSpriteData(), name) : nullptr;
}

Ref<KitchenHint> PizzaBaseGameManager::Hint() const {
    return *PizzaPastaTutorial::Instance;
}

Ref<Sprite> PizzaBaseGameManager::PanNoodleSprite(const std::string& name) const {
    return QBResourceLoader::Load<Sprite>("images/pasta/PanNoodle/" + name);
}

Ref<Sprite> PizzaBaseGameManager::EndingDishSprite(const std::string& name) const {
    return QBResourceLoader::Load<Sprite>("images/pasta/" + name);
}

}
