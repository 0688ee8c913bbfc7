#pragma once

#include "games/cooking/shared/kitchen_parts.h"

namespace Quorbel::Cooking {

class PizzaGameManager;

/// The pizza's finger hint. It stops, keeping what it shows, as each stroke of sauce begins.
class PizzaPastaTutorial : public KitchenHint {
public:
    static inline PerRun<Ref<PizzaPastaTutorial>> Instance;
    CONTENT_FIELDS(PizzaPastaTutorial)

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

class CheckBtn : public KitchenCheckButton {
public:
    CONTENT_FIELDS(CheckBtn)
};

/// One of the pizza's ingredients.
class PastaResource : public KitchenIngredient {
public:
    CONTENT_FIELDS(PastaResource)

protected:
    const char* ManagerName() const override { return "PizzaBaseGameManager"; }
};

/// A topping placed on the pizza.
class PastaTopping : public KitchenTopping {
public:
    CONTENT_FIELDS(PastaTopping)
};

/// On the pan: dresses the plate, dough and crust for the chosen shape and dough colour, and turns on that shape's
/// collider.
class PizzaPanUpdate : public Component {
public:
    List<Ref<PizzaIngredient>> baseCrusts;
    List<Ref<SceneObject>> toppings;
    Ref<PizzaGameManager> pizzaGameManager;
    Ref<PolygonCollider2D> HeartPolygon, GVTPolygon;
    Ref<CircleCollider2D> DefaultPolygon;
    int selGridInt = 1;
    Vec3 mousePos;
    int curOrder = 3;
    Ref<SceneObject> Plate, Dough, Crust;
    CONTENT_FIELDS(PizzaPanUpdate, pizzaGameManager, HeartPolygon, GVTPolygon, DefaultPolygon, Plate, Dough, Crust)

    void PizzaPanStateUpdate();
    /// Puts the common sprite named `resourcePath` on `go`'s image; `name` is for the warnings.
    void SetImageSprite(const Ref<SceneObject>& go, const std::string& resourcePath, const std::string& name);
    static bool IsPointerOverUIObject();
};

// Markers that the scene carries, with no behaviour.

class IsPizza : public Component {
public:
    CONTENT_FIELDS(IsPizza)
};

class CanvasUI : public Component {
public:
    CONTENT_FIELDS(CanvasUI)
};

class ToppingDough : public Component {
public:
    CONTENT_FIELDS(ToppingDough)
};

class PizzaIngredientDrawingBounds : public Component {
public:
    Ref<SpriteRenderer> spr;
    float circleBoundsRadius = 1;
    CONTENT_FIELDS(PizzaIngredientDrawingBounds, spr, circleBoundsRadius)
};

class ExampleDragDropSurface : public Component {
public:
    bool rotatePlacedObject = false;
    CONTENT_FIELDS(ExampleDragDropSurface, rotatePlacedObject)
};

}
