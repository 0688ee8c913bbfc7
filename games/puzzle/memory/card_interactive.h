#pragma once

#include "framework/framework.h"

namespace Quorbel::FlipCard {

/// On a slot, for the card that is its first child. The card can be tapped exactly while it has no routine.
class CardInteractive : public Component {
public:
    static constexpr const char* ANI_CARD_TAP = "tap";
    static constexpr const char* ANI_CARD_WRONG = "wrong";
    static constexpr const char* ANI_CARD_FLIP = "flip";
    static constexpr const char* ANI_CARD_RIGHT = "right";

    std::function<void(int index, Ref<CardInteractive> card)> OnTap;
    std::function<void(int index, const std::string& name)> OnReset;
    CONTENT_FIELDS(CardInteractive)

    void InitCard(int index, const std::string& cardName);
    const std::string& GetCardName() const { return m_cardName; }
    int GetCardIndex() const { return m_cardIndex; }
    bool IsEndShowAni() const { return !m_corOpenedCard; }

    void OnTapCard();
    void PlayAnimation(const std::string& state, float nor);
    void SetRightCard();
    void SetWrongCard();
    void SetReadyCard();
    void ShowCardIntro();
    void ShowCardOutro();

private:
    void PlayAndBeBusy(const std::string& state, float nor, float seconds);
    Routine CorCardOpen(bool isAniPause);
    Routine CorDelayAni(float fTime);
    Routine CorSetWrongCard();

    Ref<TouchReciever> m_touchReciever;
    Ref<Animator> m_animator;
    int m_cardIndex = 0;
    std::string m_cardName;
    RoutineHandle m_corOpenedCard;
};

/// Lets a card's clip play the game's "wrong" effect.
class FlipCard_CardSound : public Component {
public:
    CONTENT_FIELDS(FlipCard_CardSound)
    CONTENT_METHODS(FlipCard_CardSound, PlayWrongSound)

    void PlayWrongSound();
};

}
