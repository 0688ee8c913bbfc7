#pragma once

#include "content/kit/kit.h"
#include "games/dessert/shared/dessert_cake_juice_framework.h"

namespace Quorbel::Kit::DessertKit {

/// What the dessert interface gives a game's recipe to fill in.
struct DessertUi {
    Node root;     ///< The `DessertUiRoot`.
    Node tutorial; ///< Child 0: the hint, hidden, with a hand "hand" for the game's states.
    Node canvas;   ///< Child 1: dim layer, next button, check button, gauge.
};

/// The interface of a dessert game, under the controller. `gaugeIcon` sits at the gauge's end. In the world, its
/// buttons have world places, for a hint to point at.
DessertUi Interface(const Node& controller, const Art& gaugeIcon, bool inWorld = false);

/// The hand of the hint, pointing with its fingertip at the node's origin.
Node Hand(const Node& tutorial);

/// Effects, common sounds and voices and the shop's ending, for the game's data. The voices are those of the ice
/// cream's framework, and `extraVoices` adds a game's own.
Ref<Dessert::DessertGameData> CommonData(Pack& pack, const SoundList& extraVoices = {});

/// The shop's ending, under `parent`: its child 0 plays "gvt_ending_great" or "gvt_ending_3_stars", child 1 the juice's
/// endings, and child 2 is shown with them. The stars ring through the ice cream's ending controller, or else the
/// cupcake's and juice's.
Node Ending(const Node& parent, bool cakeAndJuice);

/// The effect templates, in the order of the FX_ constants.
List<Ref<SceneObject>> Effects(Pack& pack);

/// A ring under a button whose alpha the state "02_glow" raises and lowers, its animator off until a game lights it.
Ref<Animator> Glow(const Node& node, float size);

/// The customers of the shop, one of which a step shows (the last, when no order names one).
Node Customers(const Node& parent, Vec2 at, float height);

}
