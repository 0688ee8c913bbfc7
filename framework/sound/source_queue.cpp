/*
 * Keeps used sources for another turn: Push strips and disables one, and Pop revives it or has
 * AddSilentSource make a new one.
 */
#include "framework/sound/source_queue.h"

namespace Quorbel {

Ref<SoundSource> SourceQueue::Pop(const Ref<SceneObject>& carrier) {
    if (idle.empty())
        return AddSilentSource(carrier);
    // Copied out first, because pop_front destroys the queue's own reference.
    const Ref<SoundSource> source = idle.front();
    idle.pop_front();
    source->SetEnabled(true);
    return source;
}

void SourceQueue::Push(Ref<SoundSource> source) {
    source->SetClip({});
    source->SetEnabled(false);
    idle.push_back(std::move(source));
}

Ref<SoundSource> AddSilentSource(const Ref<SceneObject>& carrier) {
    const Ref<SoundSource> source = carrier->Add<SoundSource>();
    source->playOnEnable = false;
    return source;
}

}
