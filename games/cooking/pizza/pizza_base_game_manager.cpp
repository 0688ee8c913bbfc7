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
};

Ref<Sprite> PizzaResourceData::Named(const List<Ref<Sprite>>& list, const std::string& name) {
    const Ref<Sprite> found = list.Find([&](const Ref<Sprite>& sprite) { return sprite && sprite->name == name; });
    return found;
}

const List<Ref<Sprite>>& PizzaResourceData::Logged(const List<Ref<Sprite>>& list, const char* what) {
    if (list.Empty())
        Log::Info("[Exception] {} is null or empty", what);
    return list;
}

namespace {

template <class T>
const Ref<T>& Logged(const Ref<T>& field, const char* what) {
    if (!field)
        Log::Info("[Exception] {} is null", what);
    return field;
}

}

const Ref<LocSoundData>& PizzaGameData::GetLocSoundData() const {
    return Logged(m_locSoundData, "m_locSoundData");
}

const Ref<SoundData>& PizzaGameData::GetSoundData() const {
    return Logged(m_soundData, "m_soundData");
}

const Ref<LocSpriteData>& PizzaGameData::GetLocSpriteData() const {
    return Logged(m_locSpriteData, "m_locSpriteData");
}

const Ref<PizzaResourceData>& PizzaGameData::GetLocResourceData() const {
    return Logged(m_locResourceData, "m_locResourceData");
}

void PizzaBaseGameManager::OnCreate() {
    if (!*Instance)
        Instance = this;
    KitchenGameManager::OnCreate();
}

void PizzaBaseGameManager::OnDestroy() {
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
