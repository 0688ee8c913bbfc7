#pragma once

#include "framework/sound/clip_lists.h"

namespace Quorbel {

/// The sounds in most games' data.
class SoundData : public ClipLists {
public:
    CONTENT_FIELDS(SoundData)
};

}
