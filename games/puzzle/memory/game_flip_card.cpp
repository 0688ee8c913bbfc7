/*
 * Deals pairs of cards onto shuffled slots, shows them once, and then lets two be opened at a
 * time. Taps arrive through OnTapAction, which only stores the cards; OnGameLoop polls
 * EndGameCheck each frame, and that compares them once CorActionDelay allows it. InitGame builds
 * the board from the data that SetAddressableBundle loads, so the loading has to be finished
 * first.
 */
#include "games/puzzle/memory/game_flip_card.h"

namespace Quorbel::FlipCard {
namespace {

using Names = FlipCardSoundNames;

constexpr int ROTATING_SETS = 3;
// The rotating set's list is read in blocks of five, so it needs at least 15 cards, and its board
// may have at most ten slots.
constexpr int CARDS_IN_ROTATING_SET = 5;

List<Ref<SceneObject>> HiddenChildrenOf(const Ref<SceneObject>& group) {
    const List<Ref<SceneObject>> children = group ? group->Children() : List<Ref<SceneObject>>();
    for (const auto& child : children)
        child->SetActive(false);
    return children;
}

void SetParticles(const List<Ref<SceneObject>>& particles, int slot, bool on) {
    if (!particles.Empty())
        particles[slot]->SetActive(on);
}

}

Ref<GameFlipCard> GameFlipCard::Instance() {
    if (!instance)
        instance = Scenes::FindComponent<GameFlipCard>();
    return *instance;
}

Task<> GameFlipCard::SetAddressableBundle() {
    m_flipCardData = co_await LoadGameData<FlipCardData>(DataKey::ByResKey());
    m_soundData = m_flipCardData->GetSoundData();
    m_locSoundData = m_flipCardData->GetLocSoundData();
}

void GameFlipCard::InitGame() {
    m_touchEventSystem = Get<TouchEventSystem>();
    // A card tapped before the intro shows them all would stay held, and could later match itself.
    m_touchEventSystem->isActive = false;
    m_cardPosRoot = m_flipCardData->GetCardPosRoot()->Copy(m_playableRoot);
    // IsRotatingSet compares this name, so it must be set before SortCardPair deals.
    flipCardName = m_flipCardData->GetFlipCardName();
    CreateBG();
    SortCardPair();
}

void GameFlipCard::CreateBG() {
    const Ref<SceneObject> board = m_flipCardData->GetCardBoard()->Copy(m_playableRoot);
    m_lstRightParticles = HiddenChildrenOf(board->Find("Right_particles"));
    m_lstTouchParticles = HiddenChildrenOf(board->Find("Touch_particles"));
}

void GameFlipCard::SortCardPair() {
    const List<Ref<SceneObject>> slots = IEnumerableUtil::RandomSort(m_cardPosRoot->Children());
    const List<Ref<SceneObject>> templates = IEnumerableUtil::RandomSort(ChooseCards());
    m_nEndPairCount = slots.Count() / 2;

    for (int k = 0; k < m_nEndPairCount * 2; ++k) {
        const Ref<SceneObject>& slot = slots[k];
        // With ten slots there are five pairs, so k = 0 and k = 5 copy the same template. Surplus
        // templates stay out of this deal; fewer templates than pairs would index past the list.
        const Ref<SceneObject> copy = templates[k % m_nEndPairCount]->Copy(slot);
        if (IsRotatingSet())
            copy->SetRotation(slot->Rotation());

        // InitCard fetches the receiver from the slot and takes the slot's first child as the
        // card, so this and the copy must come before it.
        slot->Add<TouchReciever>();
        const Ref<CardInteractive> card = m_lstCardInteractive.Add(slot->Add<CardInteractive>());
        // Particles lie in slot order, so the card is given its slot's place among the siblings
        // and not the shuffled k.
        card->InitCard(slot->SiblingIndex(), copy->name);
        card->OnTap = std::bind_front(&GameFlipCard::OnTapAction, this);
        card->OnReset = std::bind_front(&GameFlipCard::OnResetAction, this);
    }
}

List<Ref<SceneObject>> GameFlipCard::ChooseCards() const {
    const List<Ref<SceneObject>>& all = m_flipCardData->GetCardList();
    if (!IsRotatingSet())
        return all;

    const int saved = Store::GetInt(PPK_NUVADEL);
    // A saved number outside 0 to 2 counts as 0. With 2 saved, the cards at 10 to 14 are dealt and
    // 0 is stored for the next deal.
    const int set = saved >= 0 && saved < ROTATING_SETS ? saved : 0;
    Store::SetInt(PPK_NUVADEL, (set + 1) % ROTATING_SETS);
    List<Ref<SceneObject>> chosen;
    for (int i = 0; i < CARDS_IN_ROTATING_SET; ++i)
        chosen.Add(all[set * CARDS_IN_ROTATING_SET + i]);
    return chosen;
}

Routine GameFlipCard::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), IsRotatingSet() ? 0.75f : 1);
    if (!IsRotatingSet()) {
        co_await Seconds(0.5f);
        PlayVoice(Names::SFX_OPENING);
    }
    for (const auto& card : m_lstCardInteractive)
        card->ShowCardIntro();
    if (IsRotatingSet()) {
        co_await Seconds(0.5f);
        SoundPlayer::Instance()->PlayWithMixer(m_locSoundData->GetLocAudioClip(Names::SFX_OPENING), 10, 1);
    }

    // ShowCardIntro keeps the cards busy for two seconds and SetReadyCard for one more. Without
    // the second wait the loop would switch touches on while cards are still turning.
    co_await Until([this] { return IsAllCardReady(); });
    for (const auto& card : m_lstCardInteractive)
        card->SetReadyCard();
    co_await Until([this] { return IsAllCardReady(); });
}

bool GameFlipCard::IsAllCardReady() const {
    return m_lstCardInteractive.All([](const auto& card) { return card->IsEndShowAni(); });
}

Routine GameFlipCard::OnGameLoop() {
    m_touchEventSystem->isActive = true;
    while (!EndGameCheck())
        co_await NextFrame();
    m_touchEventSystem->isActive = false;
}

Routine GameFlipCard::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

void GameFlipCard::OnTapAction(int index, Ref<CardInteractive> card) {
    SetParticles(m_lstTouchParticles, index, true);
    if (!m_firstTapCard) {
        m_firstTapCard = card;
    } else if (!m_secondTapCard) {
        m_corDelayAciton = StartRoutine(CorActionDelay());
        m_secondTapCard = card;
    }
    PlayEffect(Names::SFX_TAP);
}

void GameFlipCard::OnResetAction(int index, const std::string& tapObjName) {
    SetParticles(m_lstTouchParticles, index, false);
    SetParticles(m_lstRightParticles, index, false);
}

// Counted from the second tap, touches go off at once, the pair may be compared after one second,
// and touches come back after two. The result thus has about a second to play before the next tap.
Routine GameFlipCard::CorActionDelay() {
    m_isDelayAction = true;
    m_touchEventSystem->isActive = false;
    co_await Seconds(1);
    m_isDelayAction = false;
    co_await Seconds(1);
    m_touchEventSystem->isActive = true;
    m_corDelayAciton = nullptr;
}

// Besides testing for the end, this settles an open pair. That call returns false even for the
// last one: with five pairs the count reaches 5, and the next call ends the loop.
bool GameFlipCard::EndGameCheck() {
    if (m_isDelayAction)
        return false;
    if (m_firstTapCard && m_secondTapCard) {
        CheckCardPair();
        return false;
    }
    return m_nPairCount >= m_nEndPairCount;
}

void GameFlipCard::CheckCardPair() {
    if (m_firstTapCard->GetCardName() == m_secondTapCard->GetCardName()) {
        ++m_nPairCount;
        SetRightCardPair();
    } else {
        SetWrongCardPair();
    }
    // Cleared last, because the methods above still read both cards. The empty places make the
    // next tapped card a first card again.
    m_firstTapCard = m_secondTapCard = nullptr;
}

void GameFlipCard::SetRightCardPair() {
    for (const auto& card : {m_firstTapCard, m_secondTapCard}) {
        card->SetRightCard();
        SetParticles(m_lstRightParticles, card->GetCardIndex(), true);
    }
    PlayEffect(Names::SFX_RIGHT);
    Log::Info("m_firstTapCard.GetCardName(){}", m_firstTapCard->GetCardName());
    if (IsRotatingSet())
        PlayNuvadinSound();
    else
        PlayVoice(m_firstTapCard->GetCardName());
}

void GameFlipCard::SetWrongCardPair() {
    // In the rotating set the effect is not started here; a card's clip can play it through
    // FlipCard_CardSound.
    if (!IsRotatingSet())
        PlayEffect(Names::SFX_WRONG);
    m_firstTapCard->SetWrongCard();
    m_secondTapCard->SetWrongCard();
}

// The number in a card's name does not give the voice: card_B_5 is the sister's, card_C_5 the
// brother's. Twins share a name, so looking up the first card is enough.
void GameFlipCard::PlayNuvadinSound() const {
    // Any other card is the baby's too.
    // clang-format off
    static const Map<std::string, List<std::string>> CARDS_OF_VOICE = {
        {"card_baby",    {"card_A_1", "card_B_1", "card_C_1"}},
        {"card_sister",  {"card_A_2", "card_B_5", "card_C_4"}},
        {"card_brother", {"card_A_3", "card_B_4", "card_C_5"}},
        {"card_mom",     {"card_A_4", "card_B_2", "card_C_3"}},
        {"card_daddy",   {"card_A_5", "card_B_3", "card_C_2"}},
    };
    // clang-format on
    for (const auto& [voice, cards] : CARDS_OF_VOICE) {
        if (cards.Contains(m_firstTapCard->GetCardName()))
            return PlayVoice(voice);
    }
    PlayVoice("card_baby");
}

void GameFlipCard::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name));
}
void GameFlipCard::PlayVoice(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(name));
}

}
