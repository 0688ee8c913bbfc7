#pragma once

#include <string>
#include <vector>

namespace Quorbel::Kit {

/// One channel of samples on the kit's workbench. Times are in seconds, gains are plain factors, full scale is 1.
struct Wave {
    static constexpr int RATE = 32000;

    std::vector<float> samples;

    static Wave Silent(float seconds);
    /// The number of samples in a stretch of time.
    static int Count(float seconds);

    float Length() const { return static_cast<float>(samples.size()) / RATE; }

    /// Mixes another wave in, growing to hold it.
    Wave& Add(const Wave& other, float at = 0, float gain = 1);
    Wave& Scale(float gain);
    Wave& Fade(float in, float out);
    /// Makes the level flutter; at depth 1 it dips to silence.
    Wave& Tremolo(float hertz, float depth);
    /// Takes the edge off above a frequency.
    Wave& Soften(float hertz);
    /// Adds the echo of a small room, and so a tail.
    Wave& Reverb(float amount);
    /// Cuts the silence off both ends.
    Wave& Trim();
    /// Makes a seamless loop of this length: whatever rings on past it is heard over the start.
    Wave& Fold(float seconds);
    /// Plays it faster and higher, or slower and lower.
    Wave& Speed(float factor);
    /// Brings the loudness to a target in LUFS, rounding off the few peaks that would then come near full scale.
    Wave& Level(float loudness);

    /// The highest sample, in decibels of full scale.
    float Peak() const;
    /// How loud it is to the ear while it sounds, in LUFS.
    float Loudness() const;
    /// Differs whenever a sample does.
    std::string Hash() const;
};

}
