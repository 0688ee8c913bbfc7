#pragma once

#include "content/kit/models/model.h"

#include <string>
#include <utility>
#include <vector>

namespace Quorbel::Kit {

/// The kit's one set of vehicles, a cat and a street to drive them along. Every game that shows one of these takes it
/// from here, so that the same fire truck is the fire truck everywhere.
///
/// A vehicle stands with its wheels on y = 0, its middle over the origin and its front towards +z, the way the road
/// runs; x is its width. A car is 3.6 units long and 1.8 wide, so two fit side by side on a road of 2.5-unit lanes; the
/// bus is 8 long.
///
/// Its parts are sub-meshes by name, for a game to recolour or find: "body" (the first, but for "tracks" on the tracked
/// ones), "windows" and "lights" (cream in front, red behind) on all; "bumper" on those on wheels; "stripe" on the
/// school bus, fire truck, police car, ambulance, mail truck, garbage truck and helicopter; "badge", a star on each
/// door, on the police car and toy car; "turntable" on the fire truck; "cross" on the ambulance; "letter", an envelope
/// on each side, on the mail truck; "tracks" on the excavator and bulldozer; "tail" and "skids" on the helicopter;
/// "bed" on the toy truck.
///
/// What a game moves is a piece (see Model), a child object of the vehicle's, unturned, standing where it turns:
/// - "wheel_front_left", "wheel_front_right", "wheel_back_left", "wheel_back_right", and "wheel_middle_left" and
///   "wheel_middle_right" on the fire truck and garbage truck: at its axle, which is along x; parts "wheels" (the
///   tyre) and "hub";
/// - "ladder", fire truck: where it crosses the turntable, so that turning it about y swings it and about -x raises it;
/// - "light_bar", police car, ambulance and fire truck: red and blue, standing on the roof at its middle;
/// - "bin", garbage truck: the box behind the cab, at its lower back edge, so that turning it about -x tips it up;
/// - "arm", excavator: at its foot on the cab, about x; "bucket" below it at the arm's tip, about x;
/// - "blade", bulldozer: where its arms meet the body, about x;
/// - "rotor", helicopter: the blades, at the top of the mast, about y; "tail_rotor" at its middle, about x; both of
///   the part "rotor".
///
/// "helicopter" has no wheels: it stands on its skids.
namespace Vehicles {
/// "car", "school_bus", "fire_truck", "police_car", "ambulance", "excavator", "bulldozer", "mail_truck",
/// "garbage_truck", "helicopter", "toy_car" and "toy_truck", in that order.
const std::vector<std::string>& Names();
/// One of those by name; throws on another. `Model3D` shows it with its pieces.
Model Make(const std::string& name);
}

namespace Pets {
/// A soft round cat sitting up, 1 unit tall, facing -z (towards the usual camera) with its feet on y = 0. Parts:
/// "body", "head", "legs", "tail", "ears", and its face: "muzzle", "eyes", "nose", "inner_ears", "belly".
Model Cat(Ink fur = 0xffa94d, Ink light = Inks::CREAM);

/// The cat's eyelids and lashes, which lie over Cat's eyes: show them beside it with
/// `Node::BlendedModel3D(CatEyelids(), CatEyelidShapes(), Inks::NONE)`. At rest the lids are drawn up out of sight and
/// the lashes are a soft brow over each eye; `fur` should be the cat's, and `size` is the cat's too, as
/// `Cat().Scaled(size)` shows it: the lids are made at that size.
Model CatEyelids(Ink fur = 0xffa94d, Ink lash = 0x4a2f2a, float size = 1);
/// The eyelids' 31 blend shapes, by index, each a look of one eye ("_l" on the left of the screen, "_r" on the right)
/// or of both: 0 to 2 blink, 3 to 5 sleepy, 6 and 7 wink, 8 to 10 squint, 11 to 13 peek, 14 to 16 calm, 17 to 19
/// sad, 20 to 22 glad, 23 and 24 doze, 25 to 27 happy (the lashes bent into smiling arcs), 28 doze, and 29 and 30
/// worried (their inner ends raised and the lids half down), which a cat that is hurt shows together.
std::vector<std::pair<std::string, Model>> CatEyelidShapes(Ink fur = 0xffa94d, Ink lash = 0x4a2f2a, float size = 1);
}

/// The pieces of a street in 3D; `Node::Town` lays the town's along a road.
namespace Street {

/// A piece of road along z, centred on the origin with its surface at y = 0, that joins the next one end to end:
/// the dashes between lanes fall the same way on every tile of one length. Parts: "road", "lane_marks" (white
/// dashes between lanes), "edges" (the solid lines along both sides) and "kerb" (the pavement beyond them, 1.5 wide).
/// Lane n's middle lies at x = (n - (lanes - 1) / 2) * laneWidth.
Model Road(float length = 20, int lanes = 3, float laneWidth = 2.5f);

/// A house of about 3 units square with its door towards -x, its floor on y = 0: "walls", "roof", "door",
/// "windows", "chimney".
Model House(Ink walls = Inks::CREAM, Ink roof = Inks::RED);
/// A round tree 3 units tall: "trunk", "leaves".
Model Tree(Ink leaves = Inks::GREEN);
/// A fir, 3.5 units tall: "trunk", "leaves".
Model Fir(Ink leaves = 0x2f9e53);
/// A toy's tree, 2.85 units tall: one ball of leaves on a thin trunk, "trunk" and "leaves".
Model LollipopTree(Ink leaves = Inks::GREEN);
/// A palm about 3.4 units tall, its trunk leaning towards +x under five fronds: "trunk", "leaves".
Model PalmTree();
/// A lamp post 3.2 units tall with its lamp leaning towards -x: "post", "lamp".
Model LampPost();
}

}
