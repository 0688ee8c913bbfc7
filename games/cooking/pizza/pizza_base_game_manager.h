#pragma once

#include "games/cooking/shared/kitchen.h"

namespace Quorbel::Cooking {

/// The pizza's pictures: the step backgrounds by index, every other picture by its name, and the dough of each of
/// the three pizza shapes.
class PizzaResourceData : public Asset {
public:
    List<Ref<Sprite>> bg_sprites, common_sprites;
    List<Ref<Sprite>> selectDoughs_sprites_gvt, selectDoughs_sprites_heart, selectDoughs_sprites_default;
    CONTENT_FIELDS(PizzaResourceData, bg_sprites, common_sprites, selectDoughs_sprites_gvt, selectDoughs_sprites_heart,
                   selectDoughs_sprites_default)

    const List<Ref<Sprite>>& GetBgSpriteData() const { return Logged(bg_sprites, "bg_sprites"); }
    const List<Ref<Sprite>>& GetCommonSpriteData() const { return Logged(common_sprites, "common_sprites"); }
    const List<Ref<Sprite>>& GetSelectDoughSprite_gvtData() const {
        return Logged(selectDoughs_sprites_gvt, "selectDoughs_sprites_gvt");
    }
    const List<Ref<Sprite>>& GetSelectDoughSprite_heartData() const {
        return Logged(selectDoughs_sprites_heart, "selectDoughs_sprites_heart");
    }
    const List<Ref<Sprite>>& GetSelectDoughSprite_defaultData() const {
        return Logged(selectDoughs_sprites_default, "selectDoughs_sprites_default");
    }
    /// The first of that name in a list; absent when there is none.
    static Ref<Sprite> Named(const List<Ref<Sprite>>& list, const std::string& name);

private:
    static const List<Ref<Sprite>>& Logged(const List<Ref<Sprite>>& list, const char* what);
};

/// The pizza's data asset.
class PizzaGameData : public Asset {
public:
    Ref<::Quorbel::LocSoundData> m_locSoundData;
    Ref<SoundData> m_soundData;
    Ref<::Quorbel::LocSpriteData> m_locSpriteData;
    Ref<PizzaResourceData> m_locResourceData;
    CONTENT_FIELDS(PizzaGameData, m_locSoundData, m_soundData, m_locSpriteData, m_locResourceData)

    const Ref<::Quorbel::LocSoundData>& GetLocSoundData() const;
    const Ref<SoundData>& GetSoundData() const;
    const Ref<::Quorbel::LocSpriteData>& GetLocSpriteData() const;
    const Ref<PizzaResourceData>& GetLocResourceData() const;
};

/// The parts of clip names that the pizza's kitchen knows; only the music's is read.
class SoundName : public SoundNames {
public:
    static constexpr const char* BGM = "_bgm";
    static constexpr const char* COMMON_BTN = "";
    static constexpr const char* COMMON_CLEAR = "";
    static constexpr const char* LOADING_SPEECH = "loading_0";
    static constexpr const char* STEP_01 = "step1_";
    static constexpr const char* STEP_02 = "step2_";
    static constexpr const char* STEP_03 = "step3_";
    static constexpr const char* STEP_04 = "step4_";
    static constexpr const char* STEP_05 = "step5_";
    static constexpr const char* STEP_06 = "step6_";
    static constexpr const char* REACTION = "_reaction";
};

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
