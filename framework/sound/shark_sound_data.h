#pragma once

#include "framework/sound/clip_lists.h"

namespace Quorbel {

/// The sounds of the games that stand on `GameDataBase`.
class SharkSoundData : public ClipLists {
public:
    CONTENT_FIELDS(SharkSoundData)

protected:
    bool LogsNames() const override { return false; }
};

}
