#pragma once

#include "games/vehicletown/shared/motor_vale_quiz_game_data.h"

namespace Quorbel::VehicleTown::MiniGames {

/// The host of the vehicle-town mini-games: the launch's resource key picks the data, whose template is the
/// mini-game itself. It waits until the mini-game says that it is over, and the ending follows.
///
/// The mini-game is made while the data comes in, before `InitGame`: its own set-up must not reach the host.
class MotorValeGameBundleManager : public BaseGameFramework {
public:
    static inline PerRun<Ref<MotorValeGameBundleManager>> Instance;
    Ref<MotorValeQuizGameData> _gameData;
    Ref<SoundData> soundData;
    Ref<LocSoundData> locSoundData;
    bool gameEnd = false; ///< Set by the mini-game when it is over.
    CONTENT_FIELDS(MotorValeGameBundleManager)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// What a mini-game says when it is over.
    static void EndGame();
    /// A voice of the host's data, such as a number.
    static Ref<SoundClip> Voice(const std::string& name);
    /// Through the shared sound manager, as every effect of the mini-games.
    static void PlaySound(const Ref<SoundClip>& clip);
};

}
