/*
 * Runs the feeding game: items spawn at a quickening pace, drift across and can be tapped into the
 * mouth. OnGameLoop drives Spawn from a timed tween. Spawn gives each copy its drift and a handler
 * that remembers whether it is food, and a tap then leads through OnItemTouched to Eat, where the
 * dinosaur reacts. The item lists must be loaded before the loop starts.
 */
#include "games/dinosaur/feed/game_feed.h"

namespace Quorbel::Fossara::Game::Feed {
namespace {

constexpr const char* ANI_OPEN = "Open";
constexpr const char* ANI_HAPPY = "Happy";
constexpr const char* ANI_ANGRY = "Angry";

}

Task<> GameFeed::SetAddressableBundle() {
    const Ref<DinoFeedGameData> food = co_await LoadGameData<DinoFeedGameData>(DataKey::ByIndex().Released());
    const Ref<DinoNegativeItemsData> others =
        co_await LoadGameData<DinoNegativeItemsData>(DataKey::Fixed(DinoNegativeItemsData::KEY).Unlogged().Released());
    positiveItems = food->m_Positive_Items;
    negativeItems = others->m_Negative_Items;
}

void GameFeed::InitGame() {
    playerAnimator->Play(ANI_OPEN);
    QBSoundManager::Instance()->PlayBGM(bgm);
}

Routine GameFeed::OnGameIntro() {
    co_await NextFrame();
}

Routine GameFeed::OnGameLoop() {
    touchArea->SetOnTouchBegin([this](Touch) { playerAnimator->Play(ANI_OPEN); });

    // Both lines take the spawn rect's depth, so items cross without drifting nearer or farther.
    const float depth = spawnRectTransform->Owner()->Position().z;
    const Line spawnLine = MiddleLine(spawnRectTransform, depth), endLine = MiddleLine(endRectTransform, depth);
    m_spawnInterval = startSpawnInterval;
    // One tween is both the clock and the pace. With the defaults it runs 22 seconds from 2 down
    // to 0.3, so halfway, at 11 seconds, the gap is 1.15.
    const Tween interval = Tween::Value(this, startSpawnInterval, endSpawnInterval, playTime, [this](float value) {
                               m_spawnInterval = value;
                           }).Eased(Ease::Linear);
    // Tested again only after a full wait, so the last gap may run a little past playTime.
    while (interval.IsActive()) {
        Spawn(spawnLine, endLine);
        co_await Seconds(m_spawnInterval);
    }
    co_await NextFrame();
}

Routine GameFeed::OnGameOutro() {
    co_await NextFrame();
}

Routine GameFeed::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

GameFeed::Line GameFeed::MiddleLine(const Ref<UiRect>& rect, float depth) const {
    const auto corners = rect->WorldCorners();
    // Corners 0 and 2 are taken as opposite ones: heights of 1 and 3 give a line at height 2.
    const float middle = (corners[0].y + corners[2].y) / 2;
    return {{corners[0].x, middle, depth}, {corners[2].x, middle, depth}};
}

void GameFeed::Spawn(const Line& spawnLine, const Line& endLine) {
    const bool eatable = Random::Float(0, 1) < positivePercentage;
    const List<Ref<TouchReciever>>& templates = eatable ? positiveItems : negativeItems;
    // Either list can be picked, so both need at least one template.
    const Ref<TouchReciever> item = CopyOf(templates[Random::Int(0, templates.Count())], itemParent);
    item->Owner()->SetPosition(spawnLine.RandomPoint());
    item->Owner()->SetActive(true);

    Tween::Move(item->Owner(), endLine.RandomPoint(), itemMoveTime).Eased(Ease::Linear);
    item->SetOnTouchBegin([this, item, eatable](Touch) { OnItemTouched(item, eatable); });
}

void GameFeed::OnItemTouched(Ref<TouchReciever> item, bool eatable) {
    const Ref<SceneObject> object = item->Owner();
    // The drift must end first, or two tweens would pull the item to different places.
    Tween::CancelOn(object);
    // Receiver and collider both go off, so an item already on its way to the mouth cannot be
    // tapped and eaten twice.
    item->isActive = false;
    if (const auto collider = object->Get<Collider2D>())
        collider->SetEnabled(false);
    PlaySound(soundItemTouch);
    Tween::Move(object, eatPosition->Position(), moveToMouthTime)
        .Eased(Ease::OutSine)
        .OnComplete([this, item, eatable] { Eat(item, eatable); });
}

void GameFeed::Eat(Ref<TouchReciever> item, bool eatable) {
    playerAnimator->Play(eatable ? ANI_HAPPY : ANI_ANGRY);
    PlaySound(eatable ? soundItemPositive : soundItemNegative);
    const Ref<SceneObject> object = item->Owner();
    Tween::Scale(object, 0, itemDisapearTime).Eased(Ease::InBack).OnComplete([object] { object->SetActive(false); });
}

void GameFeed::PlaySound(const Ref<SoundClip>& clip) const {
    QBSoundManager::Instance()->PlaySound(clip);
}

}
