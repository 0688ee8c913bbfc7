#pragma once

#include <string>
#include <vector>

namespace Quorbel::Kit {

bool IsEmoji(const std::string& name);
/// The names that hold `text`, in order, leaving out the skin-tone variants ("-light" to "-dark").
std::vector<std::string> FindEmoji(const std::string& text);

}
