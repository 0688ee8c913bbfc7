#pragma once

#include "games/cooking/shared/kitchen.h"

namespace Quorbel::Cooking {

/// The pasta's pictures and objects, each found by its exact name.
class PastaResourceData : public Asset {
public:
    List<Ref<Sprite>> bg_sprites, common_sprites, panNoodle_sprites, topping_sprites;
    List<Ref<Sprite>> dough_sprites_default, dough_sprites_fusili;
    List<Ref<SceneObject>> commonObjs;
    CONTENT_FIELDS(PastaResourceData, bg_sprites, common_sprites, panNoodle_sprites, topping_sprites,
                   dough_sprites_default, dough_sprites_fusili, commonObjs)

    const List<Ref<Sprite>>& GetBgSpriteData() const { return Logged(bg_sprites, "bg_sprites"); }
    const List<Ref<Sprite>>& GetCommonSpriteData() const { return Logged(common_sprites, "common_sprites"); }
    const List<Ref<Sprite>>& GetPanNoodleSpriteData() const { return Logged(panNoodle_sprites, "panNoodle_sprites"); }
    const List<Ref<Sprite>>& GetToppingSpriteData() const { return Logged(topping_sprites, "topping_sprites"); }
    const List<Ref<Sprite>>& GetDoughDefaultSpriteData() const {
        return Logged(dough_sprites_default, "dough_sprites_default");
    }
    const List<Ref<Sprite>>& GetDoughFusiliSpriteData() const {
        return Logged(dough_sprites_fusili, "dough_sprites_fusili");
    }
    const List<Ref<SceneObject>>& GetCommonObjs() const;

    /// The first of that name; absent when there is none.
    template <class T>
    static Ref<T> Named(const List<Ref<T>>& list, const std::string& name) {
        return list.Find([&](const Ref<T>& item) { return item && item->name == name; });
    }

private:
    static const List<Ref<Sprite>>& Logged(const List<Ref<Sprite>>& list, const char* what);
};

/// The pasta's data asset, under "pizza_" and the topic.
class PastaGameData : public Asset {
public:
    Ref<::Quorbel::LocSoundData> m_locSoundData;
    Ref<SoundData> m_soundData;
    Ref<::Quorbel::LocSpriteData> m_locSpriteData;
    Ref<PastaResourceData> m_locResourceData;
    CONTENT_FIELDS(PastaGameData, m_locSoundData, m_soundData, m_locSpriteData, m_locResourceData)

    const Ref<::Quorbel::LocSoundData>& GetLocSoundData() const;
    const Ref<SoundData>& GetSoundData() const;
    const Ref<::Quorbel::LocSpriteData>& GetLocSpriteData() const;
    const Ref<PastaResourceData>& GetLocResourceData() const;
};

/// The parts of clip names that the pasta knows; only the music's is read.
class PastaSoundName : public SoundNames {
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
