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

/// The interface of the cupcake or the juice in the world, wired to its game: the next and check buttons, the star
/// transition, the ending, and the first `effectCount` effect templates, in the order of the FX_ constants.
DessertUi CakeAndJuiceInterface(const Node& controller, const Ref<Dessert::DessertCakeAndJuiceFramework>& game,
                                const Art& gaugeIcon, int effectCount);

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

/// A decoration or a syrup, by the name that the game records.
struct Topping {
    std::string name;
    Art picture;
};

/// The decoration shelf of the cupcake and the juice, on a canvas "shelf" under the step: two columns of `Deco` items,
/// each of which puts its picture on the dessert at `decoSize`, with their glows, and a finger `fingerName` that shows
/// how to scroll it.
template <class Deco, class Controller>
void DecoShelf(const Node& step, const Ref<Controller>& controller, const List<Topping>& toppings, float decoSize,
               const std::string& fingerName) {
    const Node canvas = step.Child("shelf").CameraCanvas(14);
    canvas.Child("panel").Anchor(Align::RIGHT).At(-215, -60).Panel(400, 620, {0xfff6fa, 0.95f}).Untouchable();
    const Node grid = canvas.Child("grid").Anchor(Align::RIGHT).At(-215, -60).Size(380, 600).InGrid(2, {170, 170});
    const Ref<Sprite> slot = step.GetPack().UiSprite(
        Art::Circle({0xffffff, 0.5f}, Finish::Flat).With(Art::Ring(0xff8fb6, 0.06f)), 170, "slot_press");
    for (const Topping& topping : toppings) {
        const Node item = grid.Child(topping.name).Size(170, 170).Picture(slot);
        item.Child("picture").Picture(topping.picture, 140).Untouchable();
        controller->listDecoGlowAnim.Add(Glow(item, 190));
        const auto deco = item.template Add<Deco>();
        deco->decoName = topping.name;
        deco->decoSP = step.GetPack().Sprite(topping.picture, decoSize, "on_" + topping.name);
        const auto events = item.template Add<PointerEvents>();
        events->onDown.Bind(deco, "OnBegin");
        events->onDown.Bind(controller, "DisableScrollAnim");
        controller->listDecoCtrl.Add(deco);
    }
    const Node hint = canvas.Child("scroll_hint").Anchor(Align::RIGHT).At(-300, 120);
    controller->m_finger = hint.Child(fingerName).Picture(PointingHand(), 200).Untouchable().Hidden();
    controller->m_button =
        hint.Child("btn_hint").At(-40, 40).Picture(Art::Ring(Inks::WHITE, 0.12f), 190).Untouchable().Hidden();
    hint.StartState("show",
                    Show(fingerName) + Show("btn_hint") +
                        (Slide(0.5f, {90, -110}, {0, 0}).Then(Squash(0.3f)).Then(Hold(0.6f))).Loop().On(fingerName) +
                        Pulse(0.7f).Loop().On("btn_hint"));
    controller->m_scrollAnim = hint.template Get<Animator>();
    controller->m_scrollAnim->SetEnabled(false);
}

}
