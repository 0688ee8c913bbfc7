/*
 * Checks that triggers take their size from what a node shows, and that a dragged piece finds a
 * trigger on a canvas. The first test measures colliders on the recipe itself; the second plays a
 * touch on a copy.
 */
#include "content/kit/kit.h"
#include "framework/touch/touch.h"
#include "tests/support/ui_bench.h"

namespace Quorbel::Kit {
namespace {

class PhysicsVerbs : public UiBench {
protected:
    static Node Plank(const Node& node) { return node.Picture(Art::Box(2, 1, Inks::RED), 0); }

    Pack pack{"test"};
    Node root = pack.Controller();
};

TEST_F(PhysicsVerbs, ATriggerCoversWhatTheNodeShows) {
    const Vec2 size = Plank(root.Child("plank")).Get<SpriteRenderer>()->LocalRect().Size();
    EXPECT_VEC2(root.Find("plank").Trigger(0.5f).Get<BoxCollider2D>()->size, size / 2);

    // At scale 0 the box can only come out right if it is measured in the figure's own space. The
    // quarter turn swaps the plank's sides, and the hidden spare at -9 must not widen the box.
    const Node figure = root.Child("figure").Scaled(0);
    Plank(figure.Child("arm").At(3, 0).Child("hand").Turned(90));
    Plank(figure.Child("spare")).At(-9, 0).Hidden();
    const Ref<BoxCollider2D> box = figure.Trigger();
    EXPECT_VEC2(box->size, size.y, size.x);
    EXPECT_VEC2(box->offset, 3, 0);

    const Ref<BoxCollider2D> card =
        root.Child("ui").CameraCanvas().Child("card").Size(200, 100).Pivot(Align::LEFT).Trigger();
    EXPECT_VEC2(card->size, 200, 100);
    // With the pivot on the left edge, the middle of a card 200 wide lies 100 to the right.
    EXPECT_VEC2(card->offset, 100, 0);
    EXPECT_THROW(root.Child("empty").Trigger(), Error);
}

TEST_F(PhysicsVerbs, ACopyOfTheRecipeCanBeDraggedOntoAUiTarget) {
    MainCamera();
    root.Touches();
    root.Child("sky").Trigger({30, 12}).Depth(1).TouchOnly().Touchable();
    Plank(root.Child("piece")).At(-4, 0).Draggable<TouchFramework>();
    root.Child("ui").CameraCanvas().Child("slot").Size(200, 200).Trigger();

    const Ref<SceneObject> scene = root->Copy();
    Down({-240, 0}), Move({}), Engine::Step();
    // The sky also covers the drop point, so the list must hold the slot alone, and the copy's
    // slot rather than the recipe's.
    EXPECT_EQ(scene->Find("piece")->Get<TouchFramework>()->LstBasketTrans, List{scene->Find("ui/slot")});
}

}
}
