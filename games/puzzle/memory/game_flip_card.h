#pragma once

#include "games/puzzle/memory/card_interactive.h"
#include "games/puzzle/memory/flip_card_data.h"

namespace Quorbel::FlipCard {

/// The cards are shown and turned down; the child turns up two at a time until every pair is found.
class GameFlipCard : public BaseGameFramework {
public:
    /// The set that deals other cards at each launch, and the saved number of its next deal.
    static constexpr const char* FLIPCARD_NUVADEL = "flipcard_nuvadel_1";
    static constexpr const char* PPK_NUVADEL = "PPK_NUVADEL";

    static Ref<GameFlipCard> Instance();

    Ref<SceneObject> m_playableRoot;
    CONTENT_FIELDS(GameFlipCard, m_playableRoot)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_return; }
    Routine OnGameEnding() override;

    bool IsRotatingSet() const { return flipCardName == FLIPCARD_NUVADEL; }
    void PlayEffect(const std::string& name) const;
    /// The card that lies open and waits for its twin; absent when there is none.
    Ref<CardInteractive> FirstTapCard() const { return m_firstTapCard; }

private:
    void CreateBG();
    void SortCardPair();
    List<Ref<SceneObject>> ChooseCards() const;
    bool IsAllCardReady() const;
    void OnTapAction(int index, Ref<CardInteractive> card);
    void OnResetAction(int index, const std::string& tapObjName);
    Routine CorActionDelay();
    bool EndGameCheck();
    void CheckCardPair();
    void SetRightCardPair();
    void SetWrongCardPair();
    void PlayNuvadinSound() const;
    void PlayVoice(const std::string& name) const;

    static inline PerRun<Ref<GameFlipCard>> instance;

    Ref<FlipCardData> m_flipCardData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    std::string flipCardName;

    Ref<SceneObject> m_cardPosRoot;
    Ref<TouchEventSystem> m_touchEventSystem;
    List<Ref<CardInteractive>> m_lstCardInteractive;
    List<Ref<SceneObject>> m_lstRightParticles, m_lstTouchParticles;

    Ref<CardInteractive> m_firstTapCard, m_secondTapCard;
    int m_nEndPairCount = 0;
    int m_nPairCount = 0;
    bool m_isDelayAction = false;
    RoutineHandle m_corDelayAciton;
};

}
