/*
 * Declares the brushing game's sound names, tuning values and shared state. The content fields
 * come from the scene, InitGame fills most of the references from them, and the intro, loop and
 * outro then work on the same members as the touch and trigger handlers. The germ lists, the spawn
 * counters and the alpha baseline together decide when the game is over.
 */
#pragma once

#include "games/body/shared/teeth_data.h"
#include "games/body/teeth/teeth_enermy.h"
#include "games/tracing/painter/painter.h"

namespace Quorbel::Dev {

// Clip names for the game's sounds, plus a list of hit sounds from which GetRandomName draws when
// the brush meets a big germ.
class TeethSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_teeth";
    static constexpr const char* SFX_IDLE = "motion_idle_sound";
    static constexpr const char* SFX_BRUSH_TOUCH = "toothbrush";
    static constexpr const char* SFX_BOING = "boing3";
    static constexpr const char* SFX_INTRO = "intro";
    static constexpr const char* SFX_OPENING = "opening";
    static constexpr const char* SFX_ENDING = "ending";
    static constexpr const char* SFX_PLAY = "play";
    static constexpr const char* SFX_WAIT = "touch_x";

    List<std::string> m_lstAtkNames = {"ak1", "ak2", "ak3", "ak4"};

    std::string GetNameInList(int index) const override { return SoundNames::GetNameInList(m_lstAtkNames, index); }
    std::string GetRandomName() const override { return SoundNames::GetRandomName(m_lstAtkNames); }
};

/// A mouth with dirty teeth and germs on them: the child brushes the dirt away and the germs off. Germs come back a few
/// times; when none is left and the teeth are clean enough, the mouth smiles and the game ends well.
class GameTeeth : public BaseGameFramework {
public:
    static constexpr const char* TARGET_TAG = "Target";
    static constexpr const char* TRACING_TAG = "TracingPoint";
    static constexpr const char* BRUSH_IDLE = "brush_idle";
    static constexpr const char* BRUSH_TOUCH = "brush";
    static constexpr const char* BRUSH = "brush";
    static constexpr const char* ANI_STATE_WAIT = "wait";
    static constexpr const char* ANI_STATE_IDLE = "idle";
    static constexpr const char* ANI_STATE_END = "ending";
    // Germs that may come back in one game, big and middle together, beyond those awake at the
    // start.
    static constexpr int MAX_SPAWN_COUNT = 4;
    // Not a cap on middle germs: after this many the big one is due, and once it has come, middle
    // ones use up the rest of the budget.
    static constexpr int MAX_SPAWN_MIDDLE_COUNT = 2;
    static constexpr int MAX_SPAWN_BIG_COUNT = 1;
    // A germ comes back only while fewer than this many are alive.
    static constexpr int MIN_REMAIN_COUNT = 3;
    // Hit points set once in InitGame.
    static constexpr int HP_BIG_ENERMY = 2;
    static constexpr int HP_MIDDLE_ENERMY = 1;
    static constexpr int ALPHA_CHECK_INTERVAL_FRAME = 30;
    // Shares of the starting alpha below which the teeth count as clean; the higher "habit" value
    // is reached with much less brushing.
    static constexpr float TARGET_ALPHA_VALUE = 0.3f;
    static constexpr float HABIT_TARGET_ALPHA_VALUE = 0.9f;
    static constexpr float TOUCH_WAIT_TIME = 5.0f;

    Ref<Texture> BrushTexture;
    float BrushAlpha = 1, BrushScale = 0.05f;
    Ref<SceneObject> m_playerL, m_playerR, m_openingObj, m_gameObj;
    CONTENT_FIELDS(GameTeeth, BrushTexture, BrushAlpha, BrushScale, m_playerL, m_playerR, m_openingObj, m_gameObj)

    Ref<TeethData> m_teethData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    std::shared_ptr<SoundNames> m_soundNames;
    // Whichever of m_playerL and m_playerR the topic chose.
    Ref<SceneObject> m_player;
    Ref<Animator> m_playerAnimator, m_gameObjAnimator;
    Painter::Brush m_brush;
    Ref<Collider2D> m_brushCollider;
    Ref<SceneObject> m_brushParticleGroup;
    Ref<TouchReciever> m_touchReciever;
    Ref<Physics2DEventSender> m_playerPhysics;
    Touch m_currentTouch;
    // Frames since the last end check, not since the start.
    int m_currentFrame = 0;
    List<Ref<TeethEnermy>> m_lstBigEnermy, m_lstMiddleEnermy;
    // The spawn counts cover returns only; m_endCount is recounted from both lists each time.
    int m_spawnBigCount = 0, m_spawnMiddleCount = 0, m_endCount = 0;
    Ref<MeshRenderer> m_teethQuad;
    // Average alpha times 1000 before any brushing; -1 until OnGameLoop measures it.
    float m_originalAlpha = -1;
    // True while the brush works on something. CorTouchWait reads it to decide on the hint, and
    // the outro sets it after the last stroke has been ended.
    bool m_isTriggerEnter = false;
    // m_corBrushDelay is also a lock: PlayAsyncAnimation does nothing until it is empty.
    RoutineHandle m_corWait, m_corTouchSound, m_corIdleSound, m_corBrushDelay;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void BeginBrushTouch(Touch touch);
    void DragBrushTouch(Touch touch);
    void EndBrushTouch(Touch touch);
    void EnterPlayerTrigger(Ref<Collider2D> other);
    void StayPlayerTrigger(Ref<Collider2D> other);
    void ExitPlayerTrigger(Ref<Collider2D> other);
    void SetPlayPos(Touch touch);
    void GameStateUpdate();
    bool CheckEndGame();
    void PlayAnimation(Ref<Animator> animator, const std::string& state);
    // Starts the state unless an earlier start is still held by m_corBrushDelay; PlayAnimation
    // restarts regardless.
    void PlayAsyncAnimation(Ref<Animator> animator, const std::string& state);

    /// Germs of both lists.
    int GermCount() const { return m_lstBigEnermy.Count() + m_lstMiddleEnermy.Count(); }

private:
    Routine CorPlayAsyncAnimation(Ref<Animator> animator, std::string state);
    Routine CorSoundLoop(std::string clipName);
    Routine CorTouchWait();
    bool Brushable(const Ref<Collider2D>& other) const;
    void StartBrushing();
    int CountGone() const;
    void Play(const std::string& clip);
};

}
