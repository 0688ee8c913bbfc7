#pragma once

#include "framework/framework.h"

namespace Quorbel::FlipCard {

/// One topic's board and cards.
class FlipCardData : public Asset {
public:
    std::string m_flipCardName;
    Ref<SceneObject> m_cardPosRoot;   ///< Its children are the slots: an even number, each empty and with a collider.
    List<Ref<SceneObject>> m_lstCard; ///< With distinct names, which are also the names of their voices.
    /// May have "Right_particles" and "Touch_particles", each with a child for every slot.
    Ref<SceneObject> m_cardBoard;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(FlipCardData, m_flipCardName, m_cardPosRoot, m_lstCard, m_cardBoard, m_soundData, m_locSoundData)

    const std::string& GetFlipCardName() const { return m_flipCardName; }
    CHECKED_GETTER(GetCardPosRoot, m_cardPosRoot, "[Exception] Card board is null or empty")
    CHECKED_GETTER(GetCardList, m_lstCard, "[Exception] Card list is null or empty")
    CHECKED_GETTER(GetCardBoard, m_cardBoard, "[Exception] Card board is null or empty")
    Ref<SoundData> GetSoundData() const { return m_soundData; }
    Ref<LocSoundData> GetLocSoundData() const { return m_locSoundData; }
};

class FlipCardSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm";
    static constexpr const char* SFX_OPENING = "opening";
    static constexpr const char* SFX_TAP = "tap";
    static constexpr const char* SFX_RIGHT = "right";
    static constexpr const char* SFX_WRONG = "wrong";
};

}
