#pragma once

#include "games/body/shared/my_body_game_data_container.h"

namespace Quorbel::MyBody {

/// The five-senses wheel's data: its whole scene and its sounds.
class MyBodyRandomCicleData : public MyBodyGameDataContainer {
public:
    CONTENT_FIELDS(MyBodyRandomCicleData)
};

}
