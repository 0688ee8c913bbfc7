#pragma once

#include "engine/core/per_run.h"

#include <string>

namespace Quorbel {

/// Tells the package system where the content server is.
struct AddressableWrapper {
    /// Set by a request's "TESTMODE", but cleared by every download before it starts.
    static inline PerRun<bool> isTest{false};

    static std::string remotePath();
};

}
