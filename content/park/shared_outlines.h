#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit::Fair {

/// Points about `gap` apart around a shape that fits a frame of 1 by 1, with one on every corner: "circle",
/// "triangle", "square", "diamond", "star" or "heart". Throws on another.
std::vector<Vec2> Outline(const std::string& shape, float gap);

}
