/*
 * Drives the microphone through a cycle of states, each reported as it is entered. The microphone
 * is opened when no stretch is held; after that it runs on, and a recording is just a start and a
 * length within its clip. A listening routine follows the level or, in manual mode, records at
 * once. Stopping hands the stretch to the player, waits, and returns to Initialized, from where
 * Auto starts itself again. The routines sit in separate handles, so that one can start the next
 * without stopping itself.
 */
#include "games/words_and_toys/recording/audio_rec_controller.h"
#include "games/words_and_toys/recording/audio_rec_player.h"

namespace Quorbel::Recording {
namespace {

constexpr float REFERENCE_AMPLITUDE = 0.1f;
constexpr float QUIET_VOICE_BOOST = 20;

void Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    handle = StaticCoroutine::Instance()->StartStaticCoroutine(std::move(routine));
}

bool IsAuto() {
    return AudioRecController::RecordMode() == RecMode::Auto;
}

}

MicListener::MicListener(Event<MicState>::Listener onChange) : m_audioRecInfo(AudioRecInfo()) {
    onChangeMicState.Add(std::move(onChange));
    m_audioRecInfo->SetAutoSpec();
    int best = 0;
    for (const SoundInput::Device& device : Microphone::Devices()) {
        Log::Info("[Mic] device : {} / {}", device.name, device.highestRate);
        // On equal rates the later device wins. Without a device, the default name and rate from
        // SetAutoSpec stay.
        if (device.highestRate >= best) {
            best = device.highestRate;
            m_audioRecInfo->RecDeviceName(device.name);
            m_audioRecInfo->RecFrequency(best);
        }
    }
    CurrentMicState(MicState::ReadyToInit);
}

void MicListener::CurrentMicState(MicState state) {
    // Set before the call, as a listener may release the microphone from within it and so change
    // the state again.
    m_micState = state;
    onChangeMicState(state);
}

void MicListener::ResetLevels() {
    m_muteTime = 0;
    m_maxInputDecibel = MUTE_DECIBEL;
}

void MicListener::InitMicListener() {
    if (m_micState != MicState::ReadyToInit)
        return Log::Info("[MicListener] Not ready init mic listen");
    if (!m_audioRecInfo) {
        Log::Info("[Error] Listen mic info is null");
        return CurrentMicState(MicState::Error);
    }
    ResetLevels();
    CurrentMicState(MicState::Initialized);
}

void MicListener::StartMicListen() {
    if (m_micState != MicState::Initialized)
        return Log::Info("[MicListener] Not ready start mic listen");
    ResetLevels();
    // A device that reports 0 as its highest rate is recorded at 44100.
    if (m_audioRecInfo->RecFrequency() <= 10)
        m_audioRecInfo->RecFrequency(AudioRecInfo::MAX_REC_FREQUENCY);
    Log::Info("[Mic] device start : {} / {}", m_audioRecInfo->RecDeviceName(), m_audioRecInfo->RecFrequency());
    Restart(m_corStart, CorStartMic());
}

Ref<SoundTape> MicListener::StartMicrophone() const {
    const AudioRecInfo& info = *m_audioRecInfo;
    return Microphone::Start(info.RecDeviceName(), info.IsLoopAfterRec(), info.RecTimeSec(), info.RecFrequency());
}

Routine MicListener::CorStartMic() {
    if (m_audioPlayInfo) {
        // So near the end of the clip, a recording would be cut in two.
        const double length = m_audioRecInfo->RecTimeSec();
        // For a clip of 180 seconds this means past 162: at 170 the routine waits 10, and
        // CorTimeCheck starts a new clip once the state is Listen.
        if (m_timeDuringStartRec > 0.9 * length)
            co_await Seconds(static_cast<float>(length - m_timeDuringStartRec));
        m_audioPlayInfo->ResetPlayInfo();
    } else if (const Ref<SoundClip> clip = StartMicrophone()) {
        m_audioPlayInfo.emplace(clip);
        Restart(m_corTimeCheck, CorTimeCheck());
    } else {
        Log::Info("[Error] Fail start mic rec");
        // m_micState stays Initialized, so a later StartMicListen can try again.
        co_return onChangeMicState(MicState::Error);
    }
    CurrentMicState(MicState::Listen);
    Restart(m_corListen, IsAuto() ? CorAutoListen() : CorManuelListen());
}

Routine MicListener::CorTimeCheck() {
    for (m_timeDuringStartRec = 0;;) {
        co_await NextFrame();
        m_timeDuringStartRec += Time::Delta();
        // Only in Listen, since a stretch being recorded points into the clip it was started in.
        if (m_micState == MicState::Listen && m_timeDuringStartRec >= m_audioRecInfo->RecTimeSec()) {
            Log::Info("[Mic] change rec clip");
            Microphone::End(m_audioRecInfo->RecDeviceName());
            m_timeDuringStartRec = 0;
            m_audioPlayInfo->SetAudioClip(StartMicrophone());
            m_audioPlayInfo->PlayStartTime(0);
        }
    }
}

float MicListener::UpdateRecSamples() {
    // Stays 129 samples behind the microphone, so that the 128 read are already written: at 1000
    // it reads from 871. Below 129 the result is negative, and the level counts as mute.
    const int position = Microphone::Position(m_audioRecInfo->RecDeviceName()) - (MAX_MIC_SAMPLES + 1);
    const Ref<SoundTape> tape = m_audioPlayInfo ? m_audioPlayInfo->PlayAudioClip().As<SoundTape>() : nullptr;
    if (position < 0 || !tape)
        return MUTE_DECIBEL;
    tape->Read(position, m_samples);
    float squares = 0;
    for (const float sample : m_samples)
        squares += sample * sample;
    // An RMS of 0.1 gives 0, 0.01 gives -20 and 1 gives 20. Silence gives minus infinity, which
    // the floor lifts to -160.
    const float level =
        std::max(MUTE_DECIBEL, 20 * std::log10(std::sqrt(squares / MAX_MIC_SAMPLES) / REFERENCE_AMPLITUDE));
    m_maxInputDecibel = std::max(m_maxInputDecibel, level);
    onInputMicDecibel(level);
    return level;
}

Routine MicListener::CorAutoListen() {
    for (; m_micState != MicState::EndRec; co_await NextFrame()) {
        if (Microphone::IsRecording(m_audioRecInfo->RecDeviceName()))
            FollowLevel(UpdateRecSamples());
    }
}

// Quiet time adds up by frames and goes back to 0 at a single level of -5 or more, so only a full
// second of unbroken quiet ends the recording.
void MicListener::FollowLevel(float level) {
    if (m_micState == MicState::Listen && level >= REC_START_DECIBEL)
        StartMicRec();
    else if (m_micState == MicState::StartRec)
        m_muteTime = level < REC_MIN_DECIBEL ? m_muteTime + Time::Delta() : 0;

    if (m_micState == MicState::StartRec && m_muteTime >= MUTE_TIME)
        StopMicListen();
    LengthenStretch();
}

Routine MicListener::CorManuelListen() {
    StartMicRec();
    for (; m_micState != MicState::EndRec; co_await NextFrame()) {
        UpdateRecSamples();
        LengthenStretch();
    }
}

void MicListener::LengthenStretch() {
    if (m_micState == MicState::StartRec)
        m_audioPlayInfo->PlayEndTime(m_audioPlayInfo->PlayEndTime() + Time::Delta());
}

void MicListener::StartMicRec() {
    // The boost in StopMicListen goes by the loudest level of this recording alone.
    m_maxInputDecibel = MUTE_DECIBEL;
    m_audioPlayInfo->PlayEndTime(0);
    // Manual recordings never rest in Listen, where the clip is changed, so theirs goes round.
    m_audioPlayInfo->PlayStartTime(static_cast<float>(std::fmod(m_timeDuringStartRec, m_audioRecInfo->RecTimeSec())));
    CurrentMicState(MicState::StartRec);
}

void MicListener::StopMicListen() {
    // If even the loudest level was under an RMS of 0.1, the stretch is to be played 20 decibels
    // louder, which is ten times the amplitude.
    if (m_audioPlayInfo)
        m_audioPlayInfo->AmpleDecibel(m_maxInputDecibel < 0 ? QUIET_VOICE_BOOST : 0);
    // Handed over before CorWaitNextRec reports EndRec, whose listeners may play it straight away.
    AudioRecPlayer::Instance()->SetPlayInfo(m_audioPlayInfo);
    Restart(m_corDelay, CorWaitNextRec());
}

Routine MicListener::CorWaitNextRec() {
    CurrentMicState(MicState::EndRec);
    // A client may let the microphone go on hearing that the recording has ended.
    if (m_micState != MicState::EndRec)
        co_return;
    CurrentMicState(MicState::WaitNextWork);
    co_await Seconds(m_audioRecInfo->DelayNexRec());
    CurrentMicState(MicState::Initialized);
    if (IsAuto())
        StartMicListen();
}

void MicListener::ReleaseMic() {
    if (!m_audioRecInfo)
        return;
    onInputMicDecibel.Clear();
    Microphone::End(m_audioRecInfo->RecDeviceName());
    CurrentMicState(MicState::ReadyToInit);
    // Without a stretch, the next CorStartMic opens the microphone anew.
    m_audioPlayInfo.reset();
    for (RoutineHandle* routine : {&m_corStart, &m_corTimeCheck, &m_corListen, &m_corDelay})
        std::exchange(*routine, nullptr).Stop();
}

}
