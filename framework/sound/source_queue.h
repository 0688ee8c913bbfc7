#pragma once

#include "engine/audio/sound_source.h"

#include <deque>

namespace Quorbel {

/// Idle sources, each disabled and without a clip, oldest first.
class SourceQueue {
public:
    std::deque<Ref<SoundSource>> idle;

    /// The oldest, enabled again; when there is none, a new one on `carrier`.
    Ref<SoundSource> Pop(const Ref<SceneObject>& carrier);
    void Push(Ref<SoundSource> source);
};

/// A new source on `carrier` that plays only when told to.
Ref<SoundSource> AddSilentSource(const Ref<SceneObject>& carrier);

}
