/*
 * Samples an ambient clip at every step and shows it, making the playback on the first step after
 * enabling and releasing it on disabling.
 */
#include "engine/animation/ambient_motion.h"

#include "engine/animation/clip_playback.h"
#include "engine/scene/roster.h"

namespace Quorbel {

void AmbientMotion::Advance(float seconds) {
    if (!clip)
        return;
    m_time += seconds;
    if (!m_playback)
        m_playback = std::make_shared<ClipPlayback>(clip, Owner(), ClipPlayback::AMBIENT);
    // Holds the playback through this step, even if showing it disables the component and
    // OnDisable empties m_playback.
    const SharedPlayback playback = m_playback;
    playback->Sample(startSeconds + m_time, clip->loop);
    playback->Show();
}

void AmbientMotion::OnEnable() {
    Roster<AmbientMotion>::Add(this);
    m_time = 0;
}

void AmbientMotion::OnDisable() {
    Roster<AmbientMotion>::Remove(this);
    if (const SharedPlayback playback = std::exchange(m_playback, nullptr)) {
        playback->Release();
        playback->ShowQuietly();
    }
}

}
