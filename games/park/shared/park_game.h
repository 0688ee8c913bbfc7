#pragma once

#include "games/park/shared/park_helpers.h"

namespace Quorbel::Park {

/// How one park game differs in the phases that all of them share.
struct ParkPattern {
    const char* music;
    const char* jingle;     ///< Played by the usual outro.
    float endingWait = 3;   ///< Seconds from the outro to the success screen.
    bool keepsLoad = false; ///< Holds the data's load until the game is destroyed.
};

/// The sounds and the usual phases of a park game. A game that adds to a phase overrides it.
class ParkGameBase : public BaseGameFramework {
public:
    Ref<Quorbel::SoundData> SoundData;
    Ref<Quorbel::LocSoundData> LocSoundData;

    /// Starts the music, and takes a frame.
    Routine OnGameIntro() override;
    /// Plays the jingle, and takes a frame.
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void PlayMusic() const;
    void PlayJingle() const { PlayEffect(m_pattern.jingle); }
    void PlayEffect(const std::string& name) const;
    void PlayVoice(const std::string& name) const;
    /// In seconds; 0 for a clip that is missing.
    float EffectLength(const std::string& name) const;

protected:
    explicit ParkGameBase(ParkPattern pattern) : m_pattern(pattern) {}

    Task<Ref<BaseActivityData>> LoadActivityData();
    /// The whole loop of a game played in steps: waits until `step` is past `lastStep`, and then `seconds` more.
    /// `step` is a member of the game.
    Routine WaitForSteps(const int* step, int lastStep, float seconds = 1);

private:
    ParkPattern m_pattern;
};

/// The base of the twelve shapes-and-colours games. Each writes `SetUpPlay` and `OnGameLoop`:
///
///     class KiteGame : public Park::ParkGame<KiteGame, KiteGameData> {
///     public:
///         KiteGame() : ParkGame({KiteSoundNames::BGM, KiteSoundNames::ENDING_SOUND}) {}
template <class Game, class Data>
class ParkGame : public ParkGameBase {
public:
    /// Set before `SetUpPlay`: pieces of the scene itself wake earlier, and must not read it until they are touched.
    static inline PerRun<Ref<Game>> Instance;

    Task<> SetAddressableBundle() override {
        const Ref<BaseActivityData> loaded = co_await LoadActivityData();
        _data = loaded.template As<Data>();
    }

    void InitGame() final {
        Instance = Ref<Game>(static_cast<Game*>(this));
        SoundData = _data->soundData;
        LocSoundData = _data->locSoundData;
        SetUpPlay();
    }

protected:
    explicit ParkGame(ParkPattern pattern) : ParkGameBase(pattern) {}

    /// The game's own part of `InitGame`: its random choices, pieces, targets and counters.
    virtual void SetUpPlay() = 0;

    Ref<Data> _data;
};

/// A data asset with nothing but sounds, to start a new game from.
class DemoData : public BaseActivityData {
public:
    CONTENT_FIELDS(DemoData)
};

}
