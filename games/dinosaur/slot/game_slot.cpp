/*
 * Runs the rounds of a matching game on several reels. InitGame spreads the loaded set over the
 * reels, the flying pictures and the board, all tied together by one picture index. OnGameLoop
 * then repeats a round until no index remains: mix the reels, let the child drag, wait for a
 * match, send the picture to the board. The reels move by themselves and are polled through
 * selfMoving and currentIndex, while the interactable flag decides when they listen to touches.
 * The ending relies on the last flight being over before it reads the pictures' scales.
 */
#include "games/dinosaur/slot/game_slot.h"

namespace Quorbel::Fossara::Game::Slot {
namespace {

using Names = SlotSoundNames;
using InteractiveCore::ParticleSystemPlayer;

// Place among the children of this object's parent, counted from 0.
constexpr int PLAYABLE_CHILD = 3;
constexpr float MIX_SECONDS = 1;

void PlayParticle(const Ref<ParticleEmitter>& effect, Vec3 at) {
    ParticleSystemPlayer::current()->Play(effect)->SetWorldPosition(at);
}

}

// InitGame reads m_slotData at once, so the load has to be complete before it runs.
Task<> GameSlot::SetAddressableBundle() {
    m_slotData = co_await LoadGameData<SlotData>(DataKey::ByResKey());
}

void GameSlot::InitGame() {
    m_soundData = m_slotData->GetSoundData();
    playableObj = Owner()->Parent()->Child(PLAYABLE_CHILD);
    frameImage->sprite = GraphicUtil::ConvertTextureToSprite(m_slotData->GetFrameTexture());
    bgImage->sprite = GraphicUtil::ConvertTextureToSprite(m_slotData->GetBGTexture());

    m_correctParticle = m_slotData->GetCorrectEffect();
    m_clearParticle = m_slotData->GetClearEffect();
    m_slotResources = m_slotData->GetTargetTextureList();
    playableObj->SetActive(true);

    m_slotData->GetGroupObj()->Copy(shadowHolder);
    // The reel fills its index map in OnCreate, so it must have been created by now. The count of
    // reel 0 stands for all reels.
    containerLength = slots[0]->containerLength();
    for (int i = 0; i < m_slotResources.Count(); ++i) {
        for (const Ref<Image>& image : slotImageTargets[i].list)
            image->sprite = m_slotResources[i];
        matchResults[i]->sprite = m_slotResources[i];
    }
    // Child 0 is taken to be the board just copied in, so the holder has to start out empty. Its
    // children are read in order, which makes matchTargets[i] the place for picture i.
    for (const Ref<SceneObject>& place : shadowHolder->Child(0)->Children())
        matchTargets.Add(place->Get<Image>());

    // All reels start on the same picture. This does not count as a match, because matches are
    // first looked for after the opening mix.
    const int start = Random::Int(0, containerLength);
    for (const Ref<SlotController>& slot : slots) {
        slot->InitPuzzle(start);
        slot->ScrollAction = [this](const std::string& name) { PlayEffect(name); };
    }
}

Routine GameSlot::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 1);
    co_await Seconds(0.5f);
    for (const Ref<SlotController>& slot : slots) {
        slot->interactable = false;
        slot->SetEvent();
    }
    co_await NextFrame();
}

Routine GameSlot::OnGameLoop() {
    m_remaining.Clear();
    for (int i = 0; i < containerLength; ++i)
        m_remaining.Add(i);

    while (!m_remaining.Empty()) {
        co_await NextFrame();
        List<int> all;
        for (int i = 0; i < containerLength; ++i)
            all.Add(i);
        // A shuffled list without repeats gives the reels different pictures, so a mix cannot end
        // in a match. With five pictures, three reels and the order 3, 0, 4, 1, 2, the reels get
        // 3, 0 and 4. There must be at least as many pictures as reels, or the queue runs out.
        std::deque<int> queue = IEnumerableUtil::ToQueue(IEnumerableUtil::RandomSort(all));
        for (const Ref<SlotController>& slot : slots) {
            StartRoutine(slot->MixSlot(queue.front(), MIX_SECONDS));
            queue.pop_front();
        }
        // As long as the pause in MixSlot before the spin, so that the sound falls together with
        // the movement.
        co_await Seconds(waitTime);
        PlayEffect(Names::SFX_MIX);
        co_await While([this] { return IsSlotsSelfMoving(); });
        SetInteractable(true);

        // A held or moving reel has no index, so a match is found only with all reels at rest.
        // Switching off touch afterwards therefore cannot cut off a drag.
        co_await Until([this] { return (m_matched = MatchedIndex()).has_value(); });
        SetInteractable(false);
        ShowMatch(*m_matched);
        m_remaining.Remove(*m_matched);
        // Half the flight time: the next mix begins while the matched picture is still on its way.
        co_await Seconds(waitTime);
    }
}

std::optional<int> GameSlot::MatchedIndex() const {
    const std::optional<int> first = slots[0]->currentIndex();
    // A picture matched in an earlier round no longer counts, even when all reels show it.
    if (!first || !m_remaining.Contains(*first))
        return std::nullopt;
    for (const Ref<SlotController>& slot : slots) {
        if (slot->currentIndex() != first)
            return std::nullopt;
    }
    return first;
}

void GameSlot::ShowMatch(int index) {
    PlayEffect(Names::SFX_MATCH);
    const Ref<Image> result = matchResults[index], place = matchTargets[index];
    const Ref<SceneObject> resultObject = result->Owner(), placeObject = place->Owner();
    // Read before the tweens start, as both of them change the scale.
    const Vec3 from = resultObject->Position(), fromScale = resultObject->LocalScale();
    PlayParticle(m_correctParticle, from);
    resultObject->SetActive(true);
    placeObject->SetActive(true);

    Tween::PunchScale(resultObject, fromScale * 0.5f, matchEffectTime);
    Tween::Value(this, 0, 1, matchEffectTime,
                 [resultObject, placeObject, from, fromScale](float t) {
                     // Read anew at every step, so the flight still lands correctly if the board
                     // moves or changes size.
                     const Vec3 to = placeObject->Position(), toScale = placeObject->LocalScale();
                     resultObject->SetPosition(Vec3::Lerp(from, to, t).WithZ(0));
                     resultObject->SetLocalScale(Vec3::Lerp(fromScale, toScale, t).WithZ(0));
                 })
        .Eased(Ease::InOutCubic)
        .OnComplete([placeObject] { placeObject->SetActive(false); });
}

Routine GameSlot::OnGameOutro() {
    co_return;
}

Routine GameSlot::OnGameEnding() {
    // The loop leaves half a second after the last match and the flight takes one second, so this
    // wait lets the picture land before its scale is read below.
    co_await Seconds(1);
    PlayEffect(Names::SFX_CLEAR);
    for (const Ref<Image>& result : matchResults) {
        const Ref<SceneObject> object = result->Owner();
        Tween::Scale(object, object->LocalScale() * 1.2f, 0.25f).Eased(Ease::InCirc).PingPong(1);
        PlayParticle(m_clearParticle, object->Position());
        // Shorter than one swing of 0.25 seconds, so neighbouring pulses overlap.
        co_await Seconds(0.2f);
    }
    co_await Seconds(3);
    ShowEnding(true);
}

bool GameSlot::IsSlotsSelfMoving() const {
    return slots.Any([](const Ref<SlotController>& slot) { return slot->selfMoving(); });
}

void GameSlot::SetInteractable(bool interactable) {
    for (const Ref<SlotController>& slot : slots)
        slot->interactable = interactable;
}

void GameSlot::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), 1);
}

}
