#pragma once

// The one include of a game: the engine and all that every game stands on.

#include "engine/engine.h"

#include "framework/data/base_activity_data.h"
#include "framework/data/checked_getter.h"
#include "framework/data/data_key.h"
#include "framework/data/game_data_base.h"
#include "framework/data/two_dimensional_array.h"

#include "framework/events/msg.h"

#include "framework/game/base_game_framework.h"
#include "framework/game/common_state.h"
#include "framework/game/ending_screen.h"
#include "framework/game/game_host.h"
#include "framework/game/game_player.h"
#include "framework/game/run_game_setting.h"

#include "framework/singleton/persistent_singleton.h"
#include "framework/singleton/scene_singleton.h"
#include "framework/singleton/singleton.h"
#include "framework/singleton/static_coroutine.h"

#include "framework/touch/touch.h"
