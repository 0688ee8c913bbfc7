/*
 * Ties the finger hint to the sauce painting and dresses the pan to match the child's choices. A
 * hint puts itself forward as the shared one and listens for sauce strokes while it lives. The pan
 * reads the shape and dough colour from the pizza's manager, builds sprite names from them and
 * looks each one up in the resource data that the base manager holds, so both must be in place
 * before the pan is updated.
 */
#include "games/cooking/pizza/pizza_parts.h"

#include "games/cooking/pizza/pizza_game_manager.h"
#include "games/cooking/shared/paint_custom.h"

namespace Quorbel::Cooking {

void PizzaPastaTutorial::OnCreate() {
    // The first hint created keeps the shared place. A later one leaves it alone, and its stroke
    // handler then does nothing.
    if (!*Instance)
        Instance = this;
    KitchenHint::OnCreate();
}

void PizzaPastaTutorial::OnStart() {
    // The scene's sauce state is there by now; only the running hint answers its strokes.
    if (const Ref<PaintCustom> custom = *PaintCustom::Instance)
        custom->OnStrokeHint.Add(this, [this] {
            if (*Instance == this)
                StopTutorial(false);
        });
}

void PizzaPastaTutorial::OnDestroy() {
    // The handler captures this hint, so it has to come off before the hint goes. The owner given
    // to Add in OnStart is what finds it again here.
    if (const Ref<PaintCustom> custom = *PaintCustom::Instance)
        custom->OnStrokeHint.RemoveAllOf(this);
    // A spare hint being destroyed must not clear the one that is registered.
    if (*Instance == this)
        Instance = nullptr;
}

void PizzaPanUpdate::PizzaPanStateUpdate() {
    // Both lists are rebuilt from nothing, so a second update adds no duplicates. Paths that don't
    // load as the wanted type are skipped.
    baseCrusts.Clear();
    for (const std::string& path : BuiltIn::PathsUnder("Ingredients/Base"))
        if (const auto ingredient = BuiltIn::Load<PizzaIngredient>(path))
            baseCrusts.Add(ingredient);
    toppings.Clear();
    for (const std::string& path : BuiltIn::PathsUnder("Toppings"))
        if (const auto topping = BuiltIn::Load<SceneObject>(path))
            toppings.Add(topping);

    const Ref<PizzaGameManager> manager = pizzaGameManager;
    const std::string& mix = manager->MixState;
    const auto place = [](const Ref<SceneObject>& part, Vec3 scale, Vec3 at) {
        part->SetLocalScale(scale);
        part->SetLocalPosition(at);
    };
    switch (manager->curPizza) {
    case PizzaState::GVT:
        SetImageSprite(Plate, "gvt_0", "Plate");
        // The mix sits between the shape and the layer number: a mix of "_a" would ask for
        // "gvt_a_01" and "gvt_a_02". The round pizza has it at the end instead, as in
        // "img_pizza_01_a".
        SetImageSprite(Dough, "gvt" + mix + "_01", "Dough");
        SetImageSprite(Crust, "gvt" + mix + "_02", "Crust");
        place(Dough, {0.99f, 0.99f, 1}, {-150, 116, 0});
        place(Crust, {1.007f, 1.007f, 1}, {-150, 116, 0});
        GVTPolygon->SetEnabled(true);
        break;
    case PizzaState::Heart:
        SetImageSprite(Plate, "heart_0", "Plate");
        SetImageSprite(Dough, "heart" + mix + "_01", "Dough");
        SetImageSprite(Crust, "heart" + mix + "_02", "Crust");
        Dough->SetLocalScale({0.99f, 0.99f, 1});
        Dough->SetLocalPosition({-150, 113, 0});
        Crust->SetLocalPosition({-150, 113, 0});
        HeartPolygon->SetEnabled(true);
        break;
    case PizzaState::Default:
        // The round pizza names no plate sprite, so the plate keeps the one it already has and is
        // only resized below.
        SetImageSprite(Dough, "img_pizza_01" + mix, "Dough");
        SetImageSprite(Crust, "img_pizza_02" + mix, "Crust");
        place(Dough, {0.94f, 0.94f, 1}, {-152, 126, 0});
        place(Crust, {0.96f, 0.96f, 1}, {-152, 126, 0});
        DefaultPolygon->SetEnabled(true);
        break;
    }
    const Ref<Image> plate = Plate ? Plate->Get<Image>() : nullptr;
    if (plate && plate->sprite)
        plate->SetNativeSize();
    else
        Log::Warning("PizzaPanStateUpdate: Plate image or sprite is null when setting sizeDelta");
}

// A missing link anywhere from the target to the sprite itself logs a warning and returns. The
// image then keeps its earlier sprite, and the caller goes on with the other parts.
void PizzaPanUpdate::SetImageSprite(const Ref<SceneObject>& go, const std::string& resourcePath,
                                    const std::string& name) {
    if (!go) {
        Log::Warning("SetImageSprite: target {} is null. Path={}", name, resourcePath);
        return;
    }
    const Ref<Image> image = go->Get<Image>();
    if (!image) {
        Log::Warning("SetImageSprite: Image component missing on {}. Path={}, GO={}", name, resourcePath, go->name);
        return;
    }
    const Ref<PizzaBaseGameManager> manager = *PizzaBaseGameManager::Instance;
    if (!manager || !manager->pizzaResourceData) {
        Log::Warning("SetImageSprite: PizzaBaseGameManager or pizzaResourceData is null. Path={}", resourcePath);
        return;
    }
    const List<Ref<Sprite>>& common = manager->pizzaResourceData->common_sprites;
    if (common.Empty()) {
        Log::Warning("SetImageSprite: common sprite list is null. Path={}", resourcePath);
        return;
    }
    const Ref<Sprite> sprite = PizzaResourceData::Named(common, resourcePath);
    if (!sprite) {
        Log::Warning("SetImageSprite: failed to load sprite at path={} for {}", resourcePath, name);
        return;
    }
    image->sprite = sprite;
}

bool PizzaPanUpdate::IsPointerOverUIObject() {
    return Pointers::IsOverUi(Input::MousePosition());
}

}
