#pragma once

#include "host/choice/host_codes.h"

#include <string>

namespace Quorbel {

/// Turns the host's codes into the words that content keys are made of.
struct TypeConverter {
    /// An unknown type becomes "test".
    static std::string ChangeGameType(Code type);
    /// An unknown key becomes "default".
    static std::string ChangeResoureKeyType(Code key);
    static std::string ChangeTopicType(Code topic);
};

}
