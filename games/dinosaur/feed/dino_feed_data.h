#pragma once

#include "framework/framework.h"

namespace Quorbel::Fossara::Game::Feed {

/// One dinosaur's food. The game reads only the items: each is a template with a touch receiver and a 2D collider.
class DinoFeedGameData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    List<Ref<TouchReciever>> m_Positive_Items;
    CONTENT_FIELDS(DinoFeedGameData, m_soundData, m_locSoundData, m_Positive_Items)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] dino feed sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] dino feed loc sound data is null")
    const List<Ref<TouchReciever>>& GetPositiveItems() const { return m_Positive_Items; }
};

/// What is not food, shared by every dinosaur.
class DinoNegativeItemsData : public Asset {
public:
    static constexpr const char* KEY = "dino_feed_negative_items";

    List<Ref<TouchReciever>> m_Negative_Items;
    CONTENT_FIELDS(DinoNegativeItemsData, m_Negative_Items)

    const List<Ref<TouchReciever>>& GetNegativeItems() const { return m_Negative_Items; }
};

}
