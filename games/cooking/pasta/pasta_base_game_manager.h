#pragma once

#include "games/cooking/shared/kitchen.h"
#include "games/cooking/shared/kitchen_data.h"

namespace Quorbel::Cooking {

/// The pasta's pictures and objects: the kitchen's, and its noodles, toppings, dough sheets and objects, each found
/// by its exact name.
class PastaResourceData : public KitchenResourceData {
public:
    List<Ref<Sprite>> panNoodle_sprites, topping_sprites;
    List<Ref<Sprite>> dough_sprites_default, dough_sprites_fusili;
    List<Ref<SceneObject>> commonObjs;
    CONTENT_FIELDS(PastaResourceData, panNoodle_sprites, topping_sprites, dough_sprites_default, dough_sprites_fusili,
                   commonObjs)

    const List<Ref<Sprite>>& GetPanNoodleSpriteData() const { return Logged(panNoodle_sprites, "panNoodle_sprites"); }
    const List<Ref<Sprite>>& GetToppingSpriteData() const { return Logged(topping_sprites, "topping_sprites"); }
    const List<Ref<Sprite>>& GetDoughDefaultSpriteData() const {
        return Logged(dough_sprites_default, "dough_sprites_default");
    }
    const List<Ref<Sprite>>& GetDoughFusiliSpriteData() const {
        return Logged(dough_sprites_fusili, "dough_sprites_fusili");
    }
    const List<Ref<SceneObject>>& GetCommonObjs() const { return Logged(commonObjs, "commonObjs"); }
};

/// The pasta's data asset, under "pizza_" and the topic.
class PastaGameData : public KitchenGameData<PastaResourceData> {
public:
    CONTENT_FIELDS(PastaGameData, m_locSoundData, m_soundData, m_locSpriteData, m_locResourceData)
};

class PastaSoundName : public KitchenSoundName {};

/// The pasta's kitchen: the shared cooking flow with the pasta's flame (bands from 2, 6 and 10, a floor of 6), every
/// sound through QBSoundManager, its own backgrounds for each step, and an ending that shows the ending screen.
class PastaBaseGameManager : public KitchenGameManager {
public:
    static const KitchenRules RULES;
    static inline PerRun<Ref<PastaBaseGameManager>> Instance;

    Ref<PastaResourceData> pastaResourceData;
    Ref<PastaGameData> m_GameData;
    CONTENT_FIELDS(PastaBaseGameManager)

    PastaBaseGameManager() : KitchenGameManager(RULES) { nowStep = PastaStep::Mix; }

    Ref<Sprite> CommonSprite(const std::string& name) const override;
    Ref<Sprite> ToppingSprite(const std::string& name) const override;
    Ref<KitchenHint> Hint() const override;
    Ref<Sprite> PanNoodleSprite(const std::string& name) const override;
    Ref<Sprite> EndingDishSprite(const std::string& name) const override { return CommonSprite(name); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Task<> LoadKitchenData() override;
};

}
