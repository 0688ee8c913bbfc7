/*
 * Plays each clip on a source from the pool and gives the source back when it falls silent, while
 * PauseSound clears the clips of all sources on the shared object.
 */
#include "framework/sound/bubble_tap_sound_manager.h"

#include "engine/core/log.h"

namespace Quorbel::Kapo::BubbleTap {

Routine SoundManager::CorPlay(Ref<SoundClip> clip, float volume, bool loop) {
    const Ref<SoundSource> source = PopFromPool();
    source->volume = volume;
    source->loop = loop;
    source->Play(clip);
    while (source->IsPlaying())
        co_await NextFrame();
    if (source->IsEnabled())
        PushToPool(source);
    co_await NextFrame();
}

Routine SoundManager::PauseSoundEnum() {
    const List<Ref<SoundSource>> sources = soundObj->GetAll<SoundSource>();
    for (const Ref<SoundSource>& source : sources) {
        // Sources without a clip are skipped, as the log line reads the clip's name.
        if (!source->Clip())
            continue;
        Log::Info("{} {}", source->Clip()->name, sources.Count());
        source->Pause();
        source->SetClip({});
    }
    co_await NextFrame();
}

}
