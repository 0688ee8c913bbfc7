#pragma once

#include "framework/framework.h"

namespace Quorbel::ToyCarRun {

/// The runner's clips: all effects, but for the music.
class ToyCarRunGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "toycar bgm";
    static constexpr const char* ENGINE_START = "start";
    static constexpr const char* COUNT_DOWN = "1,2,3";
    static constexpr const char* COUNT_DOWN_GO = "countdown";
    static constexpr const char* DRIVE = "drive";
    static constexpr const char* LANE_MOVE = "move";
    static constexpr const char* COIN = "coin";
    static constexpr const char* NEAR_OBSTACLE = "honkhonk";
    static constexpr const char* BANANA = "banana";
    static constexpr const char* HIT = "hit";
    static constexpr const char* HAMMER = "hammer";
    static constexpr const char* ENDING = "end";
};

/// The toy-car lane runner. The child's car drives along a three-lane road by itself; a swipe to the side changes lane
/// and a swipe up jumps. Obstacles stop it, and the third hit ends the run; coins make it grow. After the last row of
/// obstacles the road holds the finish with the friend cars: the car steers to the middle, stops at the finish and
/// the friends cheer. The success ending follows either way.
class ToyCarRunGameManager : public BaseGameFramework {
public:
    static constexpr int HITS_ALLOWED = 2;
    static constexpr float CAR_START_TIME_SCALE = 1.2f;

    /// The running game, from `InitGame` on; the car, the swipes, the warning and the road reach the game through it.
    static inline PerRun<Ref<ToyCarRunGameManager>> Instance;

    /// The finish group: each child is a friend car whose first child carries its animator.
    Ref<SceneObject> EndingObjs;
    /// The caption of the countdown.
    Ref<SceneObject> startingText;
    /// The car's template.
    Ref<SceneObject> characterPrefabs;
    CONTENT_FIELDS(ToyCarRunGameManager, EndingObjs, startingText, characterPrefabs)

    /// The game's data asset is the sound data itself.
    Ref<SoundData> soundData;
    int gameOverCount = 0;
    bool gameOver = false;
    bool gameClear = false;
    bool isGameStarted = false;
    /// From a hit until the car has regained its speed.
    bool isHit = false;
    /// The car made from the template.
    Ref<SceneObject> player;
    Ref<Material> skybox;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// Plays one of the effects through the shared sound service; a missing clip is logged and plays nothing.
    void PlaySfx(const std::string& name) const;
    Ref<SoundClip> Sfx(const std::string& name) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}
