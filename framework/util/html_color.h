#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string_view>

namespace Quorbel {

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of HTML's basic colour names, in either case.
std::optional<Color> ParseHtmlColor(std::string_view text);

}
