#pragma once

#include "content/kit/kit.h"
#include "games/words_and_toys/resin_shaker/resin_shake_data.h"

namespace Quorbel::Kit {

/// By `ShakerType`.
inline constexpr const char* CHARM_NAMES[] = {"circle", "triangle", "rectangle", "heart", "star", "diamond"};

/// An empty charm, about 4 high without its ring; and the gleam on its glass.
Art CharmArt(int type);
Art CharmGleam();

/// Sets which parts meet: those let go push each other apart and are held in by the charm's rim, while a held or
/// waiting part meets none.
Node PartsMeeting(const Node& root);

/// The shakers, and the beads and decorations that go in them.
void AddCharms(Pack& pack, ResinShaker::ResinShakeData& data);

}
