#pragma once

#include "framework/framework.h"

namespace Quorbel {

/// The data of both doctor games: their effects and music, and their spoken lines.
class TurtleData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(TurtleData, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] TurtleData has no sound data")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] TurtleData has no localized sound data")
};

}

namespace Quorbel::Hospital {

class StampCtrl;

/// The effects that the tools, germs and stamp of both doctor games play; each game's names add its music and lines.
class HospitalSoundNames : public SoundNames {
public:
    static constexpr const char* BO = "bo";
    static constexpr const char* DOWN = "down";
    static constexpr const char* GLOW = "glow";
    static constexpr const char* HOLD = "hold";
    static constexpr const char* NOSE = "nose";
    static constexpr const char* SMEAR = "smear";
    static constexpr const char* OINTMENT = "ointment";
    static constexpr const char* PARTICLE = "particle";
    static constexpr const char* START = "start";
    static constexpr const char* TURTLE_WATERING_CAN = "watering can";
    static constexpr const char* TURTLE_GIGGLE = "turtle_giggle";
    static constexpr const char* TURTLE_GERM_DIE = "germ_die";
};

/// A pooled source that someone keeps to stop later. The pool lends a source to other sounds once its own has ended, so
/// it is stopped only while it still holds the clip it was kept with and plays.
struct KeptSound {
    Ref<SoundSource> source;
    Ref<SoundClip> clip;

    void Keep(Ref<SoundSource> played) {
        source = std::move(played);
        clip = source ? source->Clip() : nullptr;
    }
    bool IsPlaying() const { return source && clip && source->Clip() == clip && source->IsPlaying(); }
    /// Stops it if it is still ours, and forgets it.
    void Stop();
    explicit operator bool() const { return bool(source); }
};

/// The doctor games' base: it loads their data, plays the intro with its skip button, and offers the sounds that every
/// piece of these games plays. The intro ends in the game's own transition, which runs once; the treatment then goes
/// on in the game's routines and the tools' callbacks, and the game shows the ending itself.
class HospitalBaseGameFramework : public BaseGameFramework {
public:
    /// The running doctor game, for its tools and triggers.
    static inline PerRun<Ref<HospitalBaseGameFramework>> instance;

    Ref<Button> skinBtn;
    Ref<Animator> introAnimator;
    CONTENT_FIELDS(HospitalBaseGameFramework, skinBtn, introAnimator)

    Ref<TurtleData> m_turtleData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    KeptSound introAudioSource;
    RoutineHandle introCoroutine;
    RoutineHandle skipIntroCoroutine;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    virtual Routine PlayIntro();
    virtual Routine SkipIntroSequenceCoroutine();

    /// The skip button's listener, also called when the intro ends: it starts the transition, once.
    void OnSkipIntroButtonClicked();

    // Sounds at volume 1, by their names in the data. An absent clip plays nothing and gives an absent source.
    Ref<SoundSource> PlayLocSound(const std::string& soundName);
    Ref<SoundSource> PlaySound(const std::string& soundName);
    void PlayBGM(const std::string& bgmName);
    /// Last as long as the clip plays; end at once without it.
    Routine PlayLocSoundCoroutine(std::string soundName);
    Routine PlaySoundCoroutine(std::string soundName);

    static void StopAndClearCoroutine(RoutineHandle& routine);

protected:
    /// The intro as both games play it: the intro scene shows and moves while its two voice lines follow each other,
    /// the first from `firstLineSkip` seconds into its clip. A missing line is passed over.
    Routine PlayIntroLines(std::string firstLine, std::string secondLine, float firstLineSkip = 0);
    /// The transition as both games play it: the intro's voice stops and the sad stamp lands; as it does, the intro
    /// scene stops and goes, and `firstScene` shows.
    Routine StampIntroAway(Ref<StampCtrl> stamp, Ref<Animator> firstScene);

    void OnCreate() override;
    void OnDisable() override;
    /// The game's own routines, stopped with the rest when it is disabled.
    virtual List<RoutineHandle*> StepRoutines() { return {}; }

private:
    ListenerId m_skipListener = 0;
    bool m_skipBegun = false;
};

/// The running doctor game as `T`, or absent when another runs.
template <class T>
Ref<T> RunningAs() {
    const Ref<HospitalBaseGameFramework> game = *HospitalBaseGameFramework::instance;
    return game ? game.template As<T>() : nullptr;
}

}
