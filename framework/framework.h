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

#include "framework/permission/qb_permission.h"

#include "framework/sound/bubble_tap_sound_manager.h"
#include "framework/sound/loc_sound_data.h"
#include "framework/sound/loc_sprite_data.h"
#include "framework/sound/qb_sound_manager.h"
#include "framework/sound/shark_sound_data.h"
#include "framework/sound/sound_data.h"
#include "framework/sound/sound_names.h"
#include "framework/sound/sound_player.h"

#include "framework/effects/action_in_animation.h"
#include "framework/effects/particle_system_player.h"
#include "framework/effects/skeleton_anim_util.h"
#include "framework/ui/aspect_ratio.h"
#include "framework/ui/grid_layout_group_width_scaler.h"
#include "framework/ui/pinch_zoom_rect.h"
#include "framework/ui/safe_area.h"
#include "framework/ui/transition_manager.h"

#include "framework/util/animator_util.h"
#include "framework/util/assist_util.h"
#include "framework/util/common_mathematics.h"
#include "framework/util/common_utils.h"
#include "framework/util/data_type_utils.h"
#include "framework/util/enumerable_util.h"
#include "framework/util/graphic_util.h"
#include "framework/util/qb_language_manager.h"
#include "framework/util/qb_list_data_manager.h"
#include "framework/util/qb_resource_loader.h"
#include "framework/util/qb_scene_navigation_container.h"
#include "framework/util/string_utils.h"
#include "framework/util/text.h"
#include "framework/util/ui_util.h"
#include "framework/util/vibration_util.h"
