#pragma once

// All that a game uses of the engine.

#include "engine/audio/audio.h"

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

#include "engine/crypto/enciphered_text.h"

#include "engine/device/device.h"

#include "engine/input/input.h"

#include "engine/json/json.h"

#include "engine/net/net.h"

#include "engine/packages/built_in.h"
#include "engine/packages/packages.h"
#include "engine/packages/text_asset.h"

#include "engine/physics/physics.h"

#include "engine/render/render.h"

#include "engine/routine/task.h"

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

#include "engine/store/store.h"

#include "engine/video/video.h"

#include "engine/animation/animation.h"
#include "engine/particles/particles.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
