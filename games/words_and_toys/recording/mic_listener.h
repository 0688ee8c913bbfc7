#pragma once

#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "games/words_and_toys/recording/audio_rec_info.h"

#include <array>

namespace Quorbel::Recording {

/// Keeps the microphone running, and marks the stretches of its clip that are recordings. Its routines run on the
/// shared host, so it must be released before it goes. Levels are decibels above a tenth of full scale.
class MicListener {
public:
    static constexpr int MAX_MIC_SAMPLES = 128;
    static constexpr float MUTE_TIME = 1; ///< Seconds of quiet that end an automatic recording.
    static constexpr float MUTE_DECIBEL = -160;
    static constexpr float REC_START_DECIBEL = -10;
    static constexpr float REC_MIN_DECIBEL = -5;

    Event<MicState> onChangeMicState;
    Event<float> onInputMicDecibel;

    explicit MicListener(Event<MicState>::Listener onChange);

    MicState CurrentMicState() const { return m_micState; }
    void CurrentMicState(MicState state);

    void InitMicListener();
    void StartMicListen();
    /// Hands the stretch to the `AudioRecPlayer`.
    void StopMicListen();
    void ReleaseMic();

private:
    Ref<SoundTape> StartMicrophone() const;
    void ResetLevels();
    float UpdateRecSamples();
    void StartMicRec();
    void LengthenStretch();
    void FollowLevel(float level);

    Routine CorStartMic();
    Routine CorTimeCheck();
    Routine CorAutoListen();
    Routine CorManuelListen();
    Routine CorWaitNextRec();

    MicState m_micState = MicState::ReadyToInit;
    std::optional<AudioRecInfo> m_audioRecInfo;
    std::optional<AudioPlayInfo> m_audioPlayInfo;
    std::array<float, MAX_MIC_SAMPLES> m_samples{};
    float m_muteTime = 0;
    float m_maxInputDecibel = MUTE_DECIBEL;
    double m_timeDuringStartRec = 0; ///< Seconds since the clip was started.
    RoutineHandle m_corStart, m_corListen, m_corDelay, m_corTimeCheck;
};

}
