#pragma once

#include "framework/framework.h"

namespace Quorbel::Dessert {

class BubbleSpawner;

/// The shop's bonus: bubbles rise, each one popped fills a fifteenth of the gauge, and once it is full and the last
/// bubble is gone the ending shows and the shop's main scene comes back with the stars raised.
class BubbleGameManager : public BaseGameFramework {
public:
    static constexpr float MAX_GAUGE_CNT = 15;
    static constexpr float ENDING_SECONDS = 3;
    static inline PerRun<Ref<BubbleGameManager>> instance;
    /// The running manager; else the scene's.
    static Ref<BubbleGameManager> Instance();

    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> endingPrefab;
    Ref<Image> gaugeBar;
    Ref<BubbleSpawner> spawner;
    CONTENT_FIELDS(BubbleGameManager, m_soundData, m_locSoundData, endingPrefab, gaugeBar, spawner)

    float curGaugeCnt = 0;
    bool IsGameEnd = false;

    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// One pop.
    void IncreaseGauge();
    /// The stars after the bonus: at least 3 for a cupcake or an ice cream, at least 2 for a juice.
    static float RaisedStars(int gameType, float stars);

protected:
    void OnCreate() override { instance = Ref<BubbleGameManager>(this); }
};

/// Sends bubbles up from below the screen, by turns into its left and right halves.
class BubbleSpawner : public Component {
public:
    Ref<SceneObject> bubblePrefab;
    Ref<SceneObject> bubbleParent;
    float leftPos = -6.5f, rightPos = 6.5f, bottomPos = -11;
    float minScale = 0.35f, maxScale = 0.6f;
    float spawnTerm = 0.4f; ///< Seconds between bubbles.
    CONTENT_FIELDS(BubbleSpawner, bubblePrefab, bubbleParent, leftPos, rightPos, bottomPos, minScale, maxScale,
                   spawnTerm)

    List<Ref<SceneObject>> list_bubble; ///< Every bubble sent, gone or not.
    RoutineHandle corSpawn;
    bool side = false; ///< True: the next goes into the right half.

    void Spawn();
    Routine CorSpawn();
};

/// A bubble: it rises until it leaves the top, and pops at the first touch.
class BubbleCtrl : public Component {
public:
    static constexpr float TOP = 15;
    CONTENT_FIELDS(BubbleCtrl)
    CONTENT_METHODS(BubbleCtrl, DestroyBubble)

    Ref<Animator> anim_bubble;
    Ref<TouchReciever> touchReciever;
    bool isTouched = false;
    float speed = 0; ///< World units a second.

    void OnTouch();
    void DestroyBubble();

protected:
    void OnCreate() override;
    void OnFrame() override;
};

/// Plays the bonus in the shop's scene "SubGame_BubbleScene", as the game player plays a game in "Activity": the
/// manager of the scene is set up and then runs its four phases, each to its end.
class BubbleSceneDirector : public Component {
public:
    CONTENT_FIELDS(BubbleSceneDirector)

protected:
    void OnStart() override;

private:
    Routine CorRunGame(Ref<BubbleGameManager> game);
};

class DessertBubbleSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm";
    static constexpr const char* SFX_ENDING = "endingpop";
    static constexpr const char* SFX_BUBBLEPOP = "bubblepop";
    static constexpr const char* LOC_VOICE_INTRO = "13.bubble_pop the bubbles to earn";
    static inline const List<std::string> m_lstRandom = {"bubblepop1", "bubblepop2", "bubblepop3"};

    static std::string GetRandom() { return m_lstRandom[Random::Int(0, m_lstRandom.Count())]; }
};

}
