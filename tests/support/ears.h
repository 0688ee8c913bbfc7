#pragma once

#include "engine/audio/playback.h"
#include "engine/core/list.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Quorbel::Testing {

/// Counts the clips that begin to sound, by name, once it is attached with AttachSoundOutput.
class Ears : public SoundOutput {
public:
    Map<std::string, int> heard;

    void Present(std::span<const Playback> playing) override {
        std::vector<std::uint64_t> sounding;
        for (const Playback& playback : playing) {
            sounding.push_back(playback.id);
            if (std::ranges::find(m_sounding, playback.id) == m_sounding.end())
                ++heard.GetOrAdd(playback.clip->name);
        }
        m_sounding = std::move(sounding);
    }

private:
    std::vector<std::uint64_t> m_sounding;
};

}
