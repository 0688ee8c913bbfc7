#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbel {

/// The text cut at every separator. Empty pieces are kept, so there is always at least one.
std::vector<std::string> SplitText(std::string_view text, char separator);

/// A whole number with an optional sign and blanks around it; none for anything else, or one that doesn't fit.
std::optional<int> ParseInt(std::string_view text);

}
