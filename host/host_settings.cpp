#include "host/host_settings.h"

namespace Quorbel {

PerRun<HostSettings> HostSettings::Current;

}
