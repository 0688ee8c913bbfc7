/*
 * Declares the track game as a StripRunner whose stages share the runner, the other characters'
 * animators and the list of item effects, all set up in InitGame.
 */
#pragma once

#include "games/running/shared/strip_runner.h"
#include "games/running/track/running_player.h"

namespace Quorbel::Running {

/// A tap makes the runner jump over a bump to the item above it. Whatever happens, the track ends at the goal.
class GameRun : public StripRunner {
public:
    // How the effect for a collected item is picked; InitGame chooses Sequential for the topic
    // "color" and Random for the rest.
    enum class ParticleMode { Random = 0, Sequential = 1 };

    static constexpr const char* STATE_PLAYER_RUN = "Run";
    static constexpr const char* STATE_PLAYER_STOP = "Stop";
    static constexpr const char* STATE_PLAYER_JUMP = "Jump";
    // Compared with the name of the object that owns the touched collider, so objects in the scene
    // must bear exactly these names.
    static constexpr const char* OBJECT_NAME_ITEM = "Item";
    static constexpr const char* OBJECT_NAME_HUMBLE = "Humble";
    static constexpr const char* IDLE_TAG = "Game_Run_IdleObj";

    Ref<UiRect> m_playableLerpRect;
    Ref<SceneObject> m_endingPosition;
    float movePosition = 100; ///< The full height of an idle object's bobbing.
    float time = 1;           ///< Seconds of one bob.
    CONTENT_FIELDS(GameRun, m_playableLerpRect, m_endingPosition, movePosition, time)

    ParticleMode m_particleMode = ParticleMode::Random;
    // Index of the last effect used. It starts at -1 so that the first sequential pick is 0.
    int m_particleIndex = -1;
    // The entry last picked from m_lstParticles, not the copy or the playing effect made from it.
    Ref<SceneObject> m_itemEffect;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameEnding() override;
    void OnDestroy() override;

private:
    void PlaceOthers(const Ref<SceneObject>& world);
    bool TryJump();
    void OnContact(const Ref<SceneObject>& other);
    void Stumble(const Ref<SceneObject>& bump);
    void Collect(const Ref<SceneObject>& item);
    void ShowItemEffect(const Ref<SceneObject>& item);
    void PlayEffect(const std::string& name);
    void PlayOtherCharactorAnimation(const std::string& state);
    Routine CorIdleMotion(Ref<SceneObject> target);

    List<Ref<Animator>> m_lstOtherAnimator;
    // Null when the scene has no goal animation.
    Ref<Animator> m_endingOtherAnimator;
    List<Ref<SceneObject>> m_lstParticles;
    // Empty until InitGame, since the runner is copied from the loaded data.
    std::optional<RunningPlayer> m_runningPlayer;
    RunningSoundNames m_soundNames;
};

}
