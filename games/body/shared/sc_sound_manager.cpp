/*
 * Plays effects and voices on a pool of sources, each on the first idle one, and drops the sound
 * when none is idle. An effect stays set as its source's clip, and pausing or stopping finds the
 * source again by that clip's name. Voices are not set as clips, so they are not found that way.
 * The methods ending in `Self` skip the search and use the source they are given.
 */
#include "games/body/shared/sc_sound_manager.h"

namespace Quorbel::MyBody {

// An index of -1 or one past the end gives null instead of reading outside the list.
Ref<SoundClip> Sc_SoundManager::At(const List<Ref<SoundClip>>& clips, int index) {
    return index >= 0 && index < clips.Count() ? clips[index] : nullptr;
}

void Sc_SoundManager::PlayBGM() {
    if (bgmSource)
        bgmSource->Play();
}

void Sc_SoundManager::PauseBGM() {
    if (bgmSource)
        bgmSource->Pause();
}

void Sc_SoundManager::StopBGM() {
    if (bgmSource)
        bgmSource->Stop();
}

int Sc_SoundManager::GetPlayAbleSource() const {
    return lstEffectSource.FindIndex([](const Ref<SoundSource>& source) { return source && !source->IsPlaying(); });
}

int Sc_SoundManager::GetPlayingIndex(int clipIndex) const {
    const Ref<SoundClip> clip = At(lstAudioClip, clipIndex);
    if (!clip)
        return -1;
    // Names are compared, so different clips of the same name count as one. The first match wins
    // even if it has finished playing: with the clip on sources 0 and 2, it is 0.
    return lstEffectSource.FindIndex(
        [&](const Ref<SoundSource>& source) { return source && source->Clip() && source->Clip()->name == clip->name; });
}

void Sc_SoundManager::PlayAudio(int clipIndex) {
    const int source = GetPlayAbleSource();
    const Ref<SoundClip> clip = At(lstAudioClip, clipIndex);
    if (source >= 0 && clip)
        lstEffectSource[source]->Play(clip);
}

void Sc_SoundManager::PlayLanguageAudio(int clipIndex) {
    const int source = GetPlayAbleSource();
    if (source >= 0)
        lstEffectSource[source]->PlayOnce(At(lstLangaugeAudioClip, clipIndex));
}

void Sc_SoundManager::PauseAudio(int clipIndex) {
    if (const int source = GetPlayingIndex(clipIndex); source >= 0)
        lstEffectSource[source]->Pause();
}

void Sc_SoundManager::StopAudio(int clipIndex) {
    if (const int source = GetPlayingIndex(clipIndex); source >= 0) {
        lstEffectSource[source]->Stop();
        // Takes the source out of later searches by name; a paused source keeps its clip and can
        // still be found.
        lstEffectSource[source]->SetClip(nullptr);
    }
}

void Sc_SoundManager::PlayAudioSelf(const Ref<SoundSource>& source, int clipIndex, bool isLanguage) {
    if (source)
        source->PlayOnce(At(isLanguage ? lstLangaugeAudioClip : lstAudioClip, clipIndex));
}

// The index is ignored: the source is paused whatever it plays.
void Sc_SoundManager::PauseAudioSelf(const Ref<SoundSource>& source, int) {
    if (source)
        source->Pause();
}

void Sc_SoundManager::StopAudioSelf(const Ref<SoundSource>& source, int) {
    if (source)
        source->Stop();
}

}
