#pragma once

#include "framework/framework.h"

namespace Quorbel::Cooking {

/// What the pizza's and the pasta's pictures share: the step backgrounds by index and every other picture by its
/// name. A getter notes in the log when its list is empty.
class KitchenResourceData : public Asset {
public:
    List<Ref<Sprite>> bg_sprites, common_sprites;
    CONTENT_FIELDS(KitchenResourceData, bg_sprites, common_sprites)

    const List<Ref<Sprite>>& GetBgSpriteData() const { return Logged(bg_sprites, "bg_sprites"); }
    const List<Ref<Sprite>>& GetCommonSpriteData() const { return Logged(common_sprites, "common_sprites"); }

    /// The first of that name; absent when there is none.
    template <class T>
    static Ref<T> Named(const List<Ref<T>>& list, const std::string& name) {
        return list.Find([&](const Ref<T>& item) { return item && item->name == name; });
    }

protected:
    template <class T>
    static const List<T>& Logged(const List<T>& list, const char* what) {
        if (list.Empty())
            Log::Info("[Exception] {} is null or empty", what);
        return list;
    }
};

/// The data asset of a kitchen: its voices, its sounds, its localized pictures and the dish's own pictures. A getter
/// notes in the log when its part is missing.
template <class Resources>
class KitchenGameData : public Asset {
public:
    Ref<::Quorbel::LocSoundData> m_locSoundData;
    Ref<SoundData> m_soundData;
    Ref<::Quorbel::LocSpriteData> m_locSpriteData;
    Ref<Resources> m_locResourceData;

    const Ref<::Quorbel::LocSoundData>& GetLocSoundData() const { return Logged(m_locSoundData, "m_locSoundData"); }
    const Ref<SoundData>& GetSoundData() const { return Logged(m_soundData, "m_soundData"); }
    const Ref<::Quorbel::LocSpriteData>& GetLocSpriteData() const { return Logged(m_locSpriteData, "m_locSpriteData"); }
    const Ref<Resources>& GetLocResourceData() const { return Logged(m_locResourceData, "m_locResourceData"); }

private:
    template <class T>
    static const Ref<T>& Logged(const Ref<T>& field, const char* what) {
        if (!field)
            Log::Info("[Exception] {} is null", what);
        return field;
    }
};

/// The parts of clip names that the kitchens know; only the music's is read.
class KitchenSoundName : public SoundNames {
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

}
