/*
 * Stamps toppings on the tortilla and remembers the choice that the ending reads. SelectTopping on
 * PizzaMaker passes to ToppingManager, which writes the number back to selGridInt and to
 * endingIdx; DoTopping then copies that template and hands the stamp to ToppingPush. Stamps move
 * between two stacks as they are undone and redone. ToppingManager's Instance must be set before a
 * topping is chosen or stamped through PizzaMaker.
 */
#include "games/cooking/taco/taco_holder.h"

#include "games/cooking/taco/taco_flow.h"

namespace Quorbel::Cooking {

void PizzaMaker::OnCreate() {
    // The tortilla waits hidden until the sauce page shows it and, in the same moment, asks for its fillings: the
    // holder listens from the moment it is first shown, where it would otherwise begin to listen a frame too late.
    Msg::Add("PizzamakerObjsDelect", &PizzaMaker::Delect, this);
    Msg::Add("ShowPizzaObjs", [this] { ShowAll(true); }, this);
    Msg::Add("HidePizzaObjs", [this] { ShowAll(false); }, this);
    Msg::Add("ShowParticle_glitter", &PizzaMaker::ShowGlitter, this);
    Msg::Add("HideSourceParent", &PizzaMaker::HideSourceParent, this);
}

void PizzaMaker::Delect(int index) {
    // Later entries move down one place: after index 1 is removed, the filling that was at 2 is at
    // 1, so the next index has to be taken from the shortened list.
    pizzaObjs.RemoveAt(index);
}

void PizzaMaker::ShowAll(bool shown) {
    for (const Ref<SceneObject>& filling : pizzaObjs) {
        if (filling)
            filling->SetActive(shown);
    }
}

void PizzaMaker::ShowGlitter() {
    if (!particle_glitter)
        return;
    particle_glitter->SetActive(true);
    particle_glitter->SetLocalPosition(GLITTER_AT);
}

void PizzaMaker::HideSourceParent() {
    sourceParent->SetActive(false);
}

void PizzaMaker::DoTopping() {
    // Numbers start at 1, so 3 copies toppings[2], and 0 or less stamps nothing.
    if (selGridInt <= 0)
        return;
    const Ref<SceneObject> stamp = toppings[selGridInt - 1]->Copy(sourceParent);
    stamp->SetLocalScale(1);
    const Ref<UiRect> area = UiRect::Of(myCanvas->Owner());
    const std::optional<Vec3> at = area->ScreenToWorld(Input::MousePosition(), myCanvas->ViewCamera());
    if (at)
        stamp->SetPosition(*at);
    stamp->SetLocalEuler({0, 0, float(Random::Int(0, 360))});
    (*ToppingManager::Instance)->ToppingPush(stamp);
}

void PizzaMaker::SelectTopping(int idx) {
    (*ToppingManager::Instance)->SelectTopping(idx, {});
}

void ToppingManager::OnCreate() {
    Instance = Ref<ToppingManager>(this);
    if (undoBtn)
        undoBtn->SetActive(false);
    if (redoBtn)
        redoBtn->SetActive(false);
    (*TacoBaseGameManager::Instance)->endingIdx = curActivateIdx;
    pushToppingObjs = {};
    undoToppingObjs = {};
}

void ToppingManager::OnStart() {
    Msg::Send("ShowPizzaObjs");
    (*TacoBaseGameManager::Instance)->ShowCheckBtn();
    StartRoutine(LoadTuto());
}

Routine ToppingManager::LoadTuto() {
    const Ref<SceneObject> canvas = co_await Packages::Instantiate("Canvas_Tuto_Sauce");
    if (!canvas)
        co_return;
    tutoCanvas = canvas;
    canvas->SetParent(Owner()->Parent() ? Owner()->Parent()->Parent() : nullptr);
    canvas->SetLocalPosition(Vec3::ZERO);
    canvas->SetLocalScale(1);
}

void ToppingManager::OnDisable() {
    // OnCreate has already written curActivateIdx, which starts at 1, to endingIdx; without this,
    // a board left untouched would end as if the first topping had been chosen.
    if (!saurceChoiceFlag) {
        (*TacoBaseGameManager::Instance)->endingIdx = NO_CHOICE_ENDING;
        Log::Error("[Taco] The topping board was left without a topping");
    }
    if (tutoCanvas)
        tutoCanvas->SetActive(false);
}

void ToppingManager::Mark(const Ref<SceneObject>& page, int child, bool shown) const {
    // An index outside the page is ignored, so callers can subtract freely: turning back while
    // topping 3 is chosen gives 3 - 6 - 1 = -4.
    if (!page || child < 0 || child >= page->ChildCount())
        return;
    const Ref<SceneObject> button = page->Child(child);
    if (button->ChildCount() > 0)
        button->Child(0)->SetActive(shown);
}

void ToppingManager::SelectTopping(int idx, const std::string&) {
    (*TacoBaseGameManager::Instance)->endingIdx = idx;
    (*TacoBaseGameManager::Instance)->pizzaMaker->selGridInt = idx;
    Mark(toppingButtons, curActivateIdx - 1, false);
    Mark(toppingButtons, idx - 1, true);
    saurceChoiceFlag = true;
    curActivateIdx = idx;
}

void ToppingManager::ToppingArrow(bool flag) {
    Log::Info("{}", flag ? "True" : "False");
    if (leftBtn)
        leftBtn->SetActive(flag);
    if (rightBtn)
        rightBtn->SetActive(!flag);
    const Ref<SceneObject> shown = toppingButtons->Child(curToppingButon);
    if (flag) {
        Mark(shown, curActivateIdx - 1, false);
        curToppingButon = 1;
        curActivateIdx = PAGE_SIZE + 1;
        // Turning the page counts as a choice, since SelectTopping sets saurceChoiceFlag: leaving
        // right afterwards gives ending 7, not 9.
        SelectTopping(PAGE_SIZE + 1, {});
        toppingButtons->Child(0)->SetActive(false);
        toppingButtons->Child(1)->SetActive(true);
    } else {
        // Topping 9 is the third on the second page: 9 - 6 - 1 = 2.
        Mark(shown, curActivateIdx - PAGE_SIZE - 1, false);
        curToppingButon = 0;
        curActivateIdx = 1;
        SelectTopping(1, {});
        toppingButtons->Child(1)->SetActive(false);
        toppingButtons->Child(0)->SetActive(true);
    }
}

void ToppingManager::ToppingPush(Ref<SceneObject> go) {
    if (redoBtn)
        redoBtn->SetActive(true);
    if (undoBtn)
        undoBtn->SetActive(true);
    // A new stamp drops the undone ones: they stay hidden in the scene, but Redo can no longer
    // reach them.
    undoToppingObjs = {};
    pushToppingObjs.push(std::move(go));
}

void ToppingManager::UnDo() {
    if (pushToppingObjs.empty()) {
        Log::Info("pushTopping Objs Count 0");
        return;
    }
    const Ref<SceneObject> last = pushToppingObjs.top();
    pushToppingObjs.pop();
    // The stamp is hidden, not destroyed, so Redo can bring it back. After stamping A then B, two
    // undos hide B then A, and Redo shows A first.
    last->SetActive(false);
    undoToppingObjs.push(last);
}

void ToppingManager::Redo() {
    if (undoToppingObjs.empty()) {
        Log::Info("undoTopping Obj Count 0");
        return;
    }
    const Ref<SceneObject> last = undoToppingObjs.top();
    undoToppingObjs.pop();
    last->SetActive(true);
    pushToppingObjs.push(last);
}

}
