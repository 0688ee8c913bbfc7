/*
 * Keeps one level and one event for each mixer group, shared by the whole program. Each setter
 * goes through Change, and SoundPlayer listens to the events to move the mixer.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"

#include <algorithm>

namespace Quorbel {

/// The levels of the three mixer groups, in decibels. Setting one clamps it and tells the listeners.
class SoundSetting {
public:
    static constexpr float MIN_VOLUME = -80;
    static constexpr float MAX_VOLUME = 20;

    static inline PerRun<Event<float>> onChangeMasterVol, onChangeBGMVol, onChangeSFXVol;

    static float MasterVolume() { return *m_masterVolume; }
    static float BGMVolume() { return *m_bgmVolume; }
    static float SFXVolume() { return *m_sfxVolume; }
    static void SetMasterVolume(float decibels) { Change(*m_masterVolume, *onChangeMasterVol, decibels); }
    static void SetBGMVolume(float decibels) { Change(*m_bgmVolume, *onChangeBGMVol, decibels); }
    static void SetSFXVolume(float decibels) { Change(*m_sfxVolume, *onChangeSFXVol, decibels); }

private:
    // Stores first, so a listener that reads the level back gets the new one. Listeners receive
    // the clamped value, 20 for a request of 35, and are told even when nothing changed.
    static void Change(float& stored, Event<float>& changed, float decibels) {
        stored = std::clamp(decibels, MIN_VOLUME, MAX_VOLUME);
        changed.Invoke(stored);
    }

    static inline PerRun<float> m_masterVolume, m_bgmVolume, m_sfxVolume;
};

}
