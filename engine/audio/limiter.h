#pragma once

#include "engine/audio/playback.h"

#include <map>
#include <memory>
#include <span>

namespace Quorbel {

/// Keeps the sum of all that sounds from clipping. It turns everything down together, starting a few frames before a
/// loud moment, and slowly back up after it; a mix that stays under `CEILING` is left exactly as it is. It adds up the
/// peaks of the clips' coming blocks to see whether the mix could pass the ceiling, and only then their samples, to
/// see how loud it will be.
class Limiter {
public:
    static constexpr float CEILING = 0.891f; ///< -1 dB of full scale.
    /// In frames: how early it begins to turn down for a peak that it sees coming.
    static constexpr int LOOK_AHEAD = 3;
    static constexpr float RELEASE_DECIBELS_PER_SECOND = 10;

    Limiter();
    ~Limiter();
    Limiter(const Limiter&) = delete;

    /// Scales the gains of one frame's sounds, and notes the factor in each.
    void Ride(std::span<Playback> playing);

private:
    class Reading;

    float m_gain = 1; ///< The factor of the last frame.
    std::map<const SoundClip*, std::unique_ptr<Reading>> m_readings;
};

}
