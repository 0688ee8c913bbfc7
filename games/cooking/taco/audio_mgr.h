#pragma once

#include "framework/framework.h"

namespace Quorbel::Cooking {

/// The kinds of effect that `AudioMgr::StopEffect` can find by their names.
enum class SoundType { click1, bgm, back };

/// The taco's sounds: one looping music source, one voice source and a growing pool of effect sources, all on one
/// object that outlives the scene. Clips are named, and found in the running taco's data (`TacoBaseGameManager`), so
/// the taco must be loaded before a clip is asked for.
///
/// There is one voice line at a time: a new line cuts the one before. The `PlayRandom*` forms shuffle the caller's list
/// in place and take its first name.
class AudioMgr : public Singleton<AudioMgr> {
public:
    static constexpr float effectVolume = 1;
    static constexpr float bgmVolume = 0.5f;
    static constexpr float voiceVolume = 0.9f;

    List<Ref<SoundSource>> effectSources;
    Ref<SoundSource> bgmSource;
    Ref<SoundSource> voiceSource;
    RoutineHandle GetUpdatingEffectCor;
    RoutineHandle GetUpdatingEffectAndStopCor;
    CONTENT_FIELDS(AudioMgr)

    Ref<SoundSource> GetBGM();
    Ref<SoundSource> GetVoice();
    /// The first pooled source that is not playing; a new one when all are.
    Ref<SoundSource> GetEFFECT();

    void GetEffectClip(const std::string& clipName, bool loop);
    void PlayEffect(const std::string& name, bool loop = false);
    void PlayEffect(Ref<SoundClip> clip, bool loop = false);
    void PlayRandomEffect(List<std::string>& names, float volume = 1);
    /// For a sound asked for over and over while the child keeps at something: ignored until the clip before has
    /// played its whole length.
    void PlayUpdatingEffect(const std::string& name, bool loop = false);
    Routine GetUpdatingEffect(std::string name, bool loop);
    /// The same, but each request starts the wait again.
    void PlayUpdatingEffectAndStop(const std::string& name, bool loop = false);
    Routine GetUpdatingEffectAndStop(std::string name, bool loop);
    /// Forgets both waits, so that the next updating effect plays at once.
    void SetGetUpdatingEffectCorNull();
    // Each stops the first pooled source that matches, and frees it.
    void StopEffect(const Ref<SoundClip>& clip);
    void StopEffect(const std::string& clipName);
    void StopEffect(SoundType soundType);

    /// Voices never loop, whatever `loop` says.
    void PlayVoice(const std::string& name, bool loop = false);
    void PlayVoice(Ref<SoundClip> clip);
    Routine GetVoiceClip(std::string clipName, bool loop);
    Routine GetVoiceClipAwait(std::string clipName, bool loop);
    /// Lasts as long as the line.
    Routine PlayVoiceWait(std::string name, bool loop = false);
    void PlayVoiceList(List<std::string> voices, bool loop = false);
    /// The lines one after another, each to its end.
    Routine PlayVoiceListRoun(List<std::string> voices, bool loop);
    void PlayRandomVoice(List<std::string>& names, float volume = 1);
    /// Shuffles the list at once, and lasts as long as the line.
    Routine PlayRandomVoiceAwait(List<std::string>& names, float volume = 1);
    void StopAllVoices();
    bool IsVoicePlaying() const;
    bool IsSameClip(const Ref<SoundClip>& clip) const;
    void DeleteVoice(const std::string& voiceName);

private:
    Ref<SoundSource> AddSource(bool loop, float volume);
    Ref<SoundSource> StartEffect(Ref<SoundClip> clip, bool loop);
    void StopFirst(const std::function<bool(const SoundSource&)>& matches);
    static Ref<SoundClip> Effect(const std::string& name);
    static Ref<SoundClip> Voice(const std::string& name);
    Routine CorVoice(std::string clipName, bool loop);
};

}
