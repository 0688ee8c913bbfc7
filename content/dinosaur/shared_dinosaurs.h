#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit {

/// Our friendly dinosaurs, each drawn as its kind looks: big-headed, dome-headed, thumb-spiked, winged, long-legged,
/// duck-billed, armoured, horned, plated and long-necked. All face right, with a face of their own on the head.
enum class DinoKind { Trex, Pachy, Iguano, Pterano, Galli, Maia, Ankylo, Tricera, Stego, Argentino };

/// The dinosaur as a still picture, its longer side 1.
Art DinosaurArt(DinoKind kind);
/// The same without its face, in the same frame: for fossils and silhouettes.
Art DinosaurBody(DinoKind kind);
/// Its fossil, in the same frame: bone-white with darker joints and a dark rim, so that it stands out from earth and
/// sand alike.
Art FossilArt(DinoKind kind);
/// Makes the node a puppet of the dinosaur, `size` across its longer side, with living eyes and mouth.
Node Dinosaur(const Node& node, DinoKind kind, float size);
/// The place of the mouth, as a share of `size` from the node, for things that the dinosaur eats.
Vec2 DinosaurMouth(DinoKind kind);
/// "T. rex", as a child hears it.
std::string DinosaurName(DinoKind kind);

/// The layers of earth at a dig, from the topsoil under the grass down to the deepest.
inline constexpr Ink EARTH_LAYERS[] = {0x8a5a34, 0xa8733f, 0xc08a52, 0x9a6a44, 0x7d5234};
/// A spade for digging, 1 wide and 3 high, its blade at the foot.
Art Spade();

}
