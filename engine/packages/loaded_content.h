#pragma once

#include "engine/core/ref.h"

#include <vector>

/// Frees loaded content that nothing refers to any more. Counting handles is not enough for that: a data asset and its
/// templates often refer to each other.
namespace Quorbel::LoadedContent {

/// The objects of one document, the root or the asset first.
using Objects = std::vector<Ref<Object>>;

void Keep(const Objects& objects);
/// Frees every kept document that nothing outside the kept documents leads to. It runs after each change of scene.
void Collect();
/// Frees a document now, whatever refers to it.
void Discard(const Objects& objects);

}
