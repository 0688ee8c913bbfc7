#pragma once

#include "games/rescue/recycling/separate_recycling_data.h"

namespace Quorbel::Recycling {

/// The recycling story: a dirty park, a transition, the garbage truck arriving, the collection part and the sorting
/// part, each a scene copied from the data asset one step before it is needed and handed over by its clip events.
/// The game plays every sound of the story and ends after the sixth right sort.
class GameSeparateRecycling : public BaseGameFramework {
public:
    static constexpr int RECYCLING_COUNT = 6;
    static constexpr float FINGER_GUIDE_INTERVAL = 2;
    static constexpr float SE_DELAY = 1.5f;

    /// The running game, set in InitGame and never cleared.
    static inline PerRun<Ref<GameSeparateRecycling>> I;

    Ref<SceneObject> openingParentObj; ///< Holds the openings and the transition.
    Ref<SceneObject> gameParentObj;    ///< Holds the collection and sorting parts.
    Ref<SceneObject> gameUIObj;        ///< The collection part's gauge, shown only during that part.
    CONTENT_FIELDS(GameSeparateRecycling, openingParentObj, gameParentObj, gameUIObj)
    CONTENT_METHODS(GameSeparateRecycling, PlayGarbageTruckGlowSound, StopGarbageTruckGlowSound)

    bool isGameEnd = false;
    Ref<SceneObject> firstOpeningObj, transitionObj, secondOpeningObj, trashGameObj, recyclingGameObj;
    Ref<SeparateRecyclingData> recyclingData;
    Ref<SoundData> soundData;
    bool isPlayFingerGuideAudio = false;
    Ref<SoundSource> glowAudioSource;
    float fingerGuideLoopInterval = 0;
    RoutineHandle fingerGuideAudioLoop;
    int currentRecyclingCount = 0;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;
    void OnDestroy() override;

    // The hand-overs, each called by a scene's clip event.
    void ActivateOpeningTransition();
    void ActivateSecondOpening();
    void DisableTransition();
    void StartFirstGame();
    void EndFirstGame();
    void StartSecondGame();

    Routine DestroyFirstOpeningObj(float time);
    Routine DestroyTransitionObj(float time);
    Routine DestroySecondOpeningObj(float time);
    Routine DestroyTrashGameObj(float time);

    void PlayDirtySound() { PlaySound(RecyclingGameSoundNames::DIRTY); }
    void PlaySadSound() { PlaySound(RecyclingGameSoundNames::SAD); }
    void PlayOpenDoorSound() { PlaySound(RecyclingGameSoundNames::OPEN); }
    void PlayGarbageTruckMovingSound() { PlaySound(RecyclingGameSoundNames::MOVE); }
    void PlayRecyclingTruckJumpSound() { PlaySound(RecyclingGameSoundNames::JUMP); }
    void PlayRecyclingGiggleSound() { PlaySound(RecyclingGameSoundNames::GIGGLE); }
    void PlayGatheringTrashSound() { PlaySound(RecyclingGameSoundNames::ONETOUCH); }
    void CompleteGatheringTrashSound() { PlaySound(RecyclingGameSoundNames::COMPLETE_1); }
    void PlayRecyclingSuccessSound() { PlaySound(RecyclingGameSoundNames::CORRECT); }
    void PlayRecyclingWrongSound() { PlaySound(RecyclingGameSoundNames::WRONG); }
    void PlayWrongItemSound() { PlaySound(RecyclingGameSoundNames::WRONGITEM); }
    void PlayRecyclingCompleteSound() { PlaySound(RecyclingGameSoundNames::COMPLETE_2); }
    void PlayRecyclingTruckSESound();
    Routine PlaySoundWithDelay(float time, std::string name);
    /// Never lets the eating sound overlap itself.
    void PlayRecyclingTruckEatSound();
    void PlayFingerGuideSoundLoop();
    Routine FingerGuideLoop();
    void StopFingerGuideSound();
    /// Only while no glow source is recorded.
    void PlayGarbageTruckGlowSound();
    void StopGarbageTruckGlowSound();

    /// One right sort; the sixth ends the game.
    void CountRecyclingTrash();

private:
    void PlaySound(const std::string& name);
    Ref<SceneObject> MakeScene(const Ref<SceneObject>& original, const Ref<SceneObject>& parent, bool active) const;
};

/// On the first opening: its clip's events.
class OpeningAnimatorCallback : public Component {
public:
    bool isGrimaceOnce = false;
    CONTENT_FIELDS(OpeningAnimatorCallback)
    CONTENT_METHODS(OpeningAnimatorCallback, RecognizeDirtyPark, OpeningGrimaceTolloAndShark, OpeningEndCallback)

    void RecognizeDirtyPark();
    /// The sad sound plays the first time only.
    void OpeningGrimaceTolloAndShark();
    void OpeningEndCallback();

protected:
    void OnCreate() override { isGrimaceOnce = false; }
};

/// On the transition.
class TransitionAnimatorCallback : public Component {
public:
    CONTENT_FIELDS(TransitionAnimatorCallback)
    CONTENT_METHODS(TransitionAnimatorCallback, ActivateSecondOpeningCallback, TransitionAnimationEndCallback)

    void ActivateSecondOpeningCallback();
    void TransitionAnimationEndCallback();
};

/// On the second opening.
class SecondOpeningAnimatorCallback : public Component {
public:
    CONTENT_FIELDS(SecondOpeningAnimatorCallback)
    CONTENT_METHODS(SecondOpeningAnimatorCallback, OpenTheDoor, PlayTruckMovingSound, PlayTruckJumpingSound,
                    EndOfSecondOpeningAnimation)

    void OpenTheDoor();
    void PlayTruckMovingSound();
    void PlayTruckJumpingSound();
    void EndOfSecondOpeningAnimation();
};

}
