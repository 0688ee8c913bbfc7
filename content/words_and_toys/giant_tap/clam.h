#pragma once

#include "content/kit/kit.h"
#include "games/words_and_toys/giant_tap/giant_tap_data.h"

namespace Quorbel::Kit {

/// Makes the node a closed clam, 5.4 wide, with its lips at y = 0.
Node Clam(const Node& node, Ink shell);
/// For a clam: it gapes for a moment, and the letter peeps out.
Motion ClamPeeping();
/// For a clam: it opens wide, and the pearl rises.
Motion ClamOpening();
/// For a clam: it stands open.
Motion ClamOpen();

/// The pictures of every letter, and the effect that throws them about.
void AddClamLetters(Pack& pack, GiantTap::GiantTapData& data);

}
