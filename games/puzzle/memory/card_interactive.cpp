/*
 * Plays one card's clips and bars taps through a single handle, m_corOpenedCard. A tap or a found
 * pair fills it with CorCardOpen, which never ends by itself, while PlayAndBeBusy puts in a timed
 * routine that empties it again. The game hears of taps and resets through OnTap and OnReset.
 */
#include "games/puzzle/memory/card_interactive.h"

#include "games/puzzle/memory/game_flip_card.h"

namespace Quorbel::FlipCard {

void CardInteractive::InitCard(int index, const std::string& cardName) {
    m_touchReciever = Get<TouchReciever>()->SetOnTouchBegin([this](Touch) { OnTapCard(); });
    m_cardIndex = index;
    // A copy named "card_A_1(Clone)" becomes "card_A_1"; without the suffix find gives npos and
    // the whole name stays. The game recognises twins by this name.
    m_cardName = cardName.substr(0, cardName.find("(Clone)"));
    Child(0)->name = m_cardName;
    m_animator = Child(0)->Get<Animator>();
}

void CardInteractive::OnTapCard() {
    if (m_corOpenedCard)
        return;
    PlayAnimation(ANI_CARD_TAP, 0);
    m_corOpenedCard = StartRoutine(CorCardOpen(false));
    OnTap(m_cardIndex, this);
}

void CardInteractive::PlayAnimation(const std::string& state, float nor) {
    m_animator->Rebind();
    // CorCardOpen may have left the speed at 0, and the next clip would then stand still.
    m_animator->speed = 1;
    m_animator->Play(state, nor);
}

void CardInteractive::SetRightCard() {
    PlayAnimation(ANI_CARD_RIGHT, 0);
    m_corOpenedCard = StartRoutine(CorCardOpen(RunGameSetting::GameTopic != "color"));
}

void CardInteractive::SetWrongCard() {
    if (GameFlipCard::Instance()->IsRotatingSet()) {
        // With the handle emptied, the card itself does not bar taps until CorSetWrongCard flips
        // it a second later; the game's CorActionDelay has touches off for about that second.
        std::exchange(m_corOpenedCard, nullptr).Stop();
        PlayAnimation(ANI_CARD_WRONG, 0);
        StartRoutine(CorSetWrongCard());
    } else {
        PlayAndBeBusy(ANI_CARD_WRONG, 0, 2);
        OnReset(m_cardIndex, m_cardName);
    }
}

// Outside the rotating set only the last tenth of the "wrong" clip is played, from 0.9 on.
void CardInteractive::SetReadyCard() {
    if (GameFlipCard::Instance()->IsRotatingSet())
        PlayAndBeBusy(ANI_CARD_FLIP, 0, 1);
    else
        PlayAndBeBusy(ANI_CARD_WRONG, 0.9f, 1);
}

void CardInteractive::ShowCardIntro() {
    PlayAndBeBusy(ANI_CARD_TAP, 0, 2);
}
void CardInteractive::ShowCardOutro() {
    PlayAndBeBusy(ANI_CARD_RIGHT, 0, 2);
}

void CardInteractive::PlayAndBeBusy(const std::string& state, float nor, float seconds) {
    m_corOpenedCard.Stop();
    PlayAnimation(state, nor);
    m_corOpenedCard = StartRoutine(CorDelayAni(seconds));
}

Routine CardInteractive::CorCardOpen(bool isAniPause) {
    while (true) {
        co_await NextFrame();
        if (isAniPause && m_animator->NormalizedTime() >= 0.95f)
            m_animator->speed = 0;
    }
}

Routine CardInteractive::CorDelayAni(float fTime) {
    co_await Seconds(fTime);
    m_corOpenedCard = nullptr;
}

Routine CardInteractive::CorSetWrongCard() {
    co_await Seconds(1);
    PlayAndBeBusy(ANI_CARD_FLIP, 0, 1);
    OnReset(m_cardIndex, m_cardName);
}

void FlipCard_CardSound::PlayWrongSound() {
    GameFlipCard::Instance()->PlayEffect(FlipCardSoundNames::SFX_WRONG);
}

}
