#pragma once

#include <string>
#include <vector>

namespace Quorbel {

class StringUtils {
public:
    /// The texts with `token` between neighbours; empty texts keep their separators. No texts at all is logged.
    static std::string CombinStringSplitToken(char16_t token, const std::vector<std::string>& arrayStr);
    static std::string CombinStringWithNewline(const std::vector<std::string>& arrayStr);
};

}
