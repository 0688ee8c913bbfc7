/*
 * Passes both calls to the SoundSource beside it, which must exist.
 */
#include "games/tracing/coloring_book/sound_cue.h"

namespace Quorbel::ColoringBook {

void SoundCue::Play() {
    Get<SoundSource>()->Play();
}

void SoundCue::Stop() {
    Get<SoundSource>()->Stop();
}

}
