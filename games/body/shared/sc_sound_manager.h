#pragma once

#include "framework/framework.h"

namespace Quorbel::MyBody {

/// A sound player of the series' framework with sources and clips of its own, all set in the content. Indexes are into
/// its effect clips, or into its voices where said.
class Sc_SoundManager : public Component {
public:
    Ref<SoundSource> bgmSource;
    List<Ref<SoundSource>> lstEffectSource;
    List<Ref<SoundClip>> lstAudioClip;
    List<Ref<SoundClip>> lstLangaugeAudioClip;
    CONTENT_FIELDS(Sc_SoundManager, bgmSource, lstEffectSource, lstAudioClip, lstLangaugeAudioClip)

    bool IsPlayBGM() const { return bgmSource && bgmSource->IsPlaying(); }
    void PlayBGM();
    void PauseBGM();
    void StopBGM();
    /// On the first idle source, which keeps the clip; nothing when all are busy.
    void PlayAudio(int clipIndex);
    /// A voice on the first idle source, which does not keep it.
    void PlayLanguageAudio(int clipIndex);
    /// On the first source whose clip has that clip's name.
    void PauseAudio(int clipIndex);
    void StopAudio(int clipIndex);
    void PlayAudioSelf(const Ref<SoundSource>& source, int clipIndex, bool isLanguage);
    void PauseAudioSelf(const Ref<SoundSource>& source, int clipIndex);
    void StopAudioSelf(const Ref<SoundSource>& source, int clipIndex);
    /// -1 when every effect source plays.
    int GetPlayAbleSource() const;
    /// -1 when no source holds a clip of that name.
    int GetPlayingIndex(int clipIndex) const;

private:
    static Ref<SoundClip> At(const List<Ref<SoundClip>>& clips, int index);
};

}
