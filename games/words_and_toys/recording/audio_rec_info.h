#pragma once

#include "engine/audio/microphone.h"

#include <algorithm>

namespace Quorbel::Recording {

/// In `Manuel` the caller ends each recording; in `Auto` they start and end by level, and repeat.
enum class RecMode { Manuel, Auto };
enum class MicState { ReadyToInit, Initialized, Listen, StartRec, EndRec, WaitNextWork, Error };

/// How to record.
class AudioRecInfo {
public:
    static constexpr int MAX_REC_TIME_SEC = 180;
    static constexpr int MAX_REC_FREQUENCY = 44100;

    const std::string& RecDeviceName() const { return m_recDeviceName; }
    /// An unknown name stands for the default device.
    void RecDeviceName(const std::string& name) {
        const bool known = Microphone::Devices().Any([&](const auto& device) { return device.name == name; });
        m_recDeviceName = known ? name : "";
    }
    /// The length of the microphone's clip.
    int RecTimeSec() const { return m_recTimeSec; }
    void RecTimeSec(int seconds) { m_recTimeSec = std::clamp(seconds, 1, MAX_REC_TIME_SEC); }
    int RecFrequency() const { return m_recFrequency; }
    void RecFrequency(int rate) { m_recFrequency = rate; }
    bool IsLoopAfterRec() const { return m_isLoopAfterRec; }
    void IsLoopAfterRec(bool loop) { m_isLoopAfterRec = loop; }
    /// Seconds from the end of a recording until listening again.
    float DelayNexRec() const { return m_delayNextRec; }
    void DelayNexRec(float seconds) { m_delayNextRec = seconds; }

    void SetAutoSpec() {
        *this = {};
        m_recTimeSec = MAX_REC_TIME_SEC;
    }

private:
    std::string m_recDeviceName;
    int m_recTimeSec = 10;
    int m_recFrequency = MAX_REC_FREQUENCY;
    bool m_isLoopAfterRec = true;
    float m_delayNextRec = 5;
};

/// One recorded stretch of the microphone's clip. Times are seconds.
class AudioPlayInfo {
public:
    explicit AudioPlayInfo(Ref<SoundClip> clip) : m_playAudioClip(clip), m_playEndTime(clip->Length()) {}

    Ref<SoundClip> PlayAudioClip() const { return m_playAudioClip; }
    void SetAudioClip(Ref<SoundClip> clip) { m_playAudioClip = std::move(clip); }
    float PlayStartTime() const { return m_playStartTime; }
    void PlayStartTime(float seconds) { m_playStartTime = seconds; }
    /// The length of the stretch, despite the name.
    float PlayEndTime() const { return m_playEndTime; }
    void PlayEndTime(float seconds) { m_playEndTime = seconds; }
    /// How much louder it is to be played.
    float AmpleDecibel() const { return m_amplDecibel; }
    void AmpleDecibel(float decibels) { m_amplDecibel = decibels; }

    void ResetPlayInfo() { m_playEndTime = m_amplDecibel = 0; }

private:
    Ref<SoundClip> m_playAudioClip;
    float m_playStartTime = 0;
    float m_playEndTime;
    float m_amplDecibel = 0;
};

}
