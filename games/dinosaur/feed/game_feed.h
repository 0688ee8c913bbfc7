#pragma once

#include "games/dinosaur/feed/dino_feed_data.h"

namespace Quorbel::Fossara::Game::Feed {

/// Food drifts from a spawn line towards an end line, each item sooner than the last, for a fixed time. A tapped item
/// flies into the dinosaur's mouth, which is happy with food and angry with anything else. Nothing is counted: the
/// game always ends in success.
class GameFeed : public BaseGameFramework {
public:
    // Seconds, and a share.
    float playTime = 22;
    float startSpawnInterval = 2;
    float endSpawnInterval = 0.3f;
    float positivePercentage = 0.7f;
    float itemMoveTime = 5;
    float moveToMouthTime = 1;
    float itemDisapearTime = 0.3f;

    Ref<Animator> playerAnimator; ///< States "Open", "Happy" and "Angry".
    Ref<SceneObject> eatPosition;
    Ref<TouchReciever> touchArea;
    Ref<SceneObject> itemParent;
    Ref<UiRect> spawnRectTransform, endRectTransform;
    Ref<SoundClip> bgm, soundItemTouch, soundItemPositive, soundItemNegative;
    CONTENT_FIELDS(GameFeed, playTime, startSpawnInterval, endSpawnInterval, positivePercentage, itemMoveTime,
                   moveToMouthTime, itemDisapearTime, playerAnimator, eatPosition, touchArea, itemParent,
                   spawnRectTransform, endRectTransform, bgm, soundItemTouch, soundItemPositive, soundItemNegative)

    // From the data assets.
    List<Ref<TouchReciever>> positiveItems, negativeItems;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

private:
    struct Line {
        Vec3 from, to;
        Vec3 RandomPoint() const { return Vec3::Lerp(from, to, Random::Float(0, 1)); }
    };
    Line MiddleLine(const Ref<UiRect>& rect, float depth) const;
    void Spawn(const Line& spawnLine, const Line& endLine);
    void OnItemTouched(Ref<TouchReciever> item, bool eatable);
    void Eat(Ref<TouchReciever> item, bool eatable);
    void PlaySound(const Ref<SoundClip>& clip) const;

    float m_spawnInterval = 0;
};

}
