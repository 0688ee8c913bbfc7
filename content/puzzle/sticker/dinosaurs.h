#pragma once

#include "content/kit/kit.h"

/// The dinosaurs that have no emoji. All face left.
namespace Quorbel::Kit::StickerDinosaurs {

Art Stegosaurus(Ink skin);
Art Triceratops(Ink skin);
Art Pterosaur(Ink skin);
Art Egg(Ink spots);

}
