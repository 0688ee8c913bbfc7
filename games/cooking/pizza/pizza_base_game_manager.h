#pragma once

#include "games/cooking/shared/kitchen.h"
#include "games/cooking/shared/kitchen_data.h"

namespace Quorbel::Cooking {

/// The pizza's pictures: the kitchen's, and the dough of each of the three pizza shapes.
class PizzaResourceData : public KitchenResourceData {
public:
    List<Ref<Sprite>> selectDoughs_sprites_gvt, selectDoughs_sprites_heart, selectDoughs_sprites_default;
    CONTENT_FIELDS(PizzaResourceData, selectDoughs_sprites_gvt, selectDoughs_sprites_heart,
                   selectDoughs_sprites_default)

    const List<Ref<Sprite>>& GetSelectDoughSprite_gvtData() const {
        return Logged(selectDoughs_sprites_gvt, "selectDoughs_sprites_gvt");
    }
    const List<Ref<Sprite>>& GetSelectDoughSprite_heartData() const {
        return Logged(selectDoughs_sprites_heart, "selectDoughs_sprites_heart");
    }
    const List<Ref<Sprite>>& GetSelectDoughSprite_defaultData() const {
        return Logged(selectDoughs_sprites_default, "selectDoughs_sprites_default");
    }
};

/// The pizza's data asset.
class PizzaGameData : public KitchenGameData<PizzaResourceData> {
public:
    CONTENT_FIELDS(PizzaGameData, m_locSoundData, m_soundData, m_locSpriteData, m_locResourceData)
};

class SoundName : public KitchenSoundName {};

/// The pizza's kitchen: the shared cooking flow with the pizza's flame (bands from 4, 8 and 12, a floor of 8), its
/// sounds through SoundPlayer at their volumes, and a press at the ending that stays there.
class PizzaBaseGameManager : public KitchenGameManager {
public:
    static const KitchenRules RULES;
    static inline PerRun<Ref<PizzaBaseGameManager>> Instance;

    Ref<PizzaResourceData> pizzaResourceData;
    Ref<PizzaGameData> m_GameData;
    CONTENT_FIELDS(PizzaBaseGameManager)

    PizzaBaseGameManager() : KitchenGameManager(RULES) {}

    Ref<Sprite> CommonSprite(const std::string& name) const override;
    Ref<KitchenHint> Hint() const override;
    Ref<Sprite> PanNoodleSprite(const std::string& name) const override;
    Ref<Sprite> EndingDishSprite(const std::string& name) const override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> LoadKitchenData() override;
};

}
