#pragma once

#include "framework/framework.h"

#include <stack>

namespace Quorbel::Cooking {

/// What lies on the tortilla: the fillings shown on the taco, the parent of the sauce and of stamped toppings, and a
/// glitter. It lives with the tortilla for the whole game, and the pages drive it through the bus: "ShowPizzaObjs",
/// "HidePizzaObjs", "PizzamakerObjsDelect" (an index of `pizzaObjs`), "ShowParticle_glitter" and "HideSourceParent".
class PizzaMaker : public Component {
public:
    static constexpr Vec3 GLITTER_AT{-47, 120, 0};

    List<Ref<SceneObject>> toppings;  ///< Templates; `selGridInt` - 1 is stamped.
    int selGridInt = 1;               ///< The chosen topping, from 1; the sauce page writes its sauce here too.
    Ref<Canvas> myCanvas;             ///< Through which a tap is placed.
    List<Ref<SceneObject>> pizzaObjs; ///< The fillings, in the plate page's order.
    Ref<SceneObject> particle_glitter;
    Ref<SceneObject> sourceParent;
    CONTENT_FIELDS(PizzaMaker, toppings, selGridInt, myCanvas, pizzaObjs, particle_glitter, sourceParent)
    CONTENT_METHODS(PizzaMaker, DoTopping, SelectTopping)

    void ChangeDough() {}
    /// Stamps the chosen topping where the pointer is, turned at random.
    void DoTopping();
    void SelectTopping(int idx);

protected:
    void OnCreate() override;

private:
    void Delect(int index);
    void ShowAll(bool shown);
    void ShowGlitter();
    void HideSourceParent();
};

/// A board of twelve toppings on two pages of six, whose choice `PizzaMaker::DoTopping` stamps, with undo and redo of
/// the stamps. The choice is the ending's too; leaving the board without one gives the no-sauce ending.
class ToppingManager : public Component {
public:
    static inline PerRun<Ref<ToppingManager>> Instance;
    static constexpr int PAGE_SIZE = 6;
    static constexpr int NO_CHOICE_ENDING = 9;

    std::stack<Ref<SceneObject>> pushToppingObjs, undoToppingObjs;
    Ref<SceneObject> toppingButtons; ///< Its children are the buttons; its first two are also the pages.
    Ref<SceneObject> leftBtn, rightBtn;
    int curToppingButon = 0;
    int curActivateIdx = 1;
    Ref<SceneObject> redoBtn, undoBtn;
    bool saurceChoiceFlag = false;
    Ref<SceneObject> tutoCanvas;
    CONTENT_FIELDS(ToppingManager, toppingButtons, leftBtn, rightBtn, redoBtn, undoBtn)
    CONTENT_METHODS(ToppingManager, _SelectTopping, ToppingArrow, UnDo, Redo)

    void _SelectTopping(int index) { SelectTopping(index, {}); }
    void SelectTopping(int idx, const std::string& flag);
    /// True turns to the second page, false back to the first; each chooses its page's first topping.
    void ToppingArrow(bool flag);
    void ToppingPush(Ref<SceneObject> go);
    void UnDo();
    void Redo();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine LoadTuto();
    void Mark(const Ref<SceneObject>& page, int child, bool shown) const;
};

}
