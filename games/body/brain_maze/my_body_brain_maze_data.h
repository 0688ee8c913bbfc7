#pragma once

#include "games/body/shared/my_body_game_data_container.h"

namespace Quorbel::MyBody {

/// The brain maze's data: its whole scene and its sounds.
class MyBodyBrainMazeData : public MyBodyGameDataContainer {
public:
    CONTENT_FIELDS(MyBodyBrainMazeData)
};

}
