#pragma once

// The ways that games take touches.

#include "framework/touch/physics_2d_event_sender.h"
#include "framework/touch/qb_base_framework.h"
#include "framework/touch/touch_event_system.h"
#include "framework/touch/touch_framework.h"
#include "framework/touch/touch_framework_3d.h"
#include "framework/touch/touch_input.h"
#include "framework/touch/touch_particle.h"
