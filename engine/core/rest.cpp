#include "engine/core/rest.h"

#include "engine/core/frame.h"

namespace Quorbel {
namespace {

const FrameHook forbidAtUnload(Phase::Unload, [] { Rest::Allow(false); });

}
}
