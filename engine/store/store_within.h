#pragma once

#include <string_view>

namespace Quorbel {

/// The whole number saved under the key when it lies within `lowest` to `highest`: what the game itself writes there.
/// A number outside that, or a value of another type, gives the fallback after one warning for the key in the run, as
/// any read of `Store` does for a value of another type, so that a value damaged or edited by hand never stops play.
int SavedIntWithin(std::string_view key, int fallback, int lowest, int highest);

}
