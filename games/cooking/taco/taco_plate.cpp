/*
 * Offers three items in turn on a sliding plate and shows each on the tortilla once it is dropped
 * there. At the start the two fillings that were not cooked are taken out of the lists, so that
 * index counts only what will be offered. Each "ObjPlacing" message then shows the placed item and
 * sends the plate off; the end of that slide advances index and brings the next picture. The third
 * item ends the round with the check button and two voice lines.
 */
#include "games/cooking/taco/taco_plate.h"

#include "games/cooking/taco/audio_mgr.h"
#include "games/cooking/taco/taco_page_support.h"

namespace Quorbel::Cooking {

void PlacingManager::OnStart() {
    Init();
    AddEvent();
}

void PlacingManager::Init() {
    AudioMgr::Instance()->PlayVoice("02.taco_place vegetables");
    TacoPage::Game()->HideCheckBtn();
    // The tortilla that the plates fill is shown here, so that it hears which fillings leave.
    TacoPage::Show(TacoPage::Game()->pizzaObj, true);
    // Must come before the picture is chosen below: index 0 means the cooked filling only after
    // the other two have left the lists.
    DelectSomePlateObj();
    // The plate comes with what the stove cooked, whatever picture it was made with.
    if (placing && index < plateObjs.Count())
        placing->sprite = plateObjs[index];
    ShowTuto();
}

void PlacingManager::AddEvent() {
    Msg::Add("ObjPlacing", &PlacingManager::ObjPlacing, this);
    Msg::Add("PlayDragAudio", &PlacingManager::PlayDragAudio, this);
}

void PlacingManager::ShowTuto() {
    TacoSceneManager::curStepType = TacoEveryStepType::Placing;
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->DrawTutorial(HINT_FROM, HINT_TO, false);
}

void PlacingManager::HideTuto() {
    TacoPage::PauseHint();
}

void PlacingManager::PlayDragAudio() {
    AudioMgr::Instance()->PlayUpdatingEffect(index == 1 ? "onion drop" : "drag and drop", false);
}

void PlacingManager::DelectSomePlateObj() {
    switch (TacoPage::Game()->cookName) {
    case TacoStirFoodType::Meat:
        DelectName("egg", "bean");
        break;
    case TacoStirFoodType::Bean:
        DelectName("meat", "egg");
        break;
    case TacoStirFoodType::Egg:
        DelectName("meat", "bean");
        break;
    case TacoStirFoodType::Default:
        break;
    }
}

void PlacingManager::DelectName(const std::string& name1, const std::string& name2) {
    DelectFun(name1);
    DelectFun(name2);
}

void PlacingManager::DelectFun(const std::string& name) {
    // Looked up afresh for each name, because the first removal shifts the rest. From meat, bean,
    // egg with bean cooked, "meat" leaves at 0, and "egg" is then found at 1, not 2.
    const int at = plateObjs.FindIndex([&](const Ref<Sprite>& sprite) { return sprite && sprite->name == name; });
    // A plate without that filling keeps the lists as they are, and the tortilla's with them.
    if (at < 0) {
        Log::Warning("[Taco] The plates have no picture named {}", name);
        return;
    }
    if (at < Objs.Count())
        Objs.RemoveAt(at);
    // The tortilla's list gets the same position, counted before the removal, so that it stays
    // parallel to the two lists here.
    Msg::Send("PizzamakerObjsDelect", at);
    plateObjs.RemoveAt(at);
}

void PlacingManager::ObjPlacing() {
    HideTuto();
    if (index < Objs.Count())
        TacoPage::Show(Objs[index], true);
    placing->Owner()->SetActive(false);
    // The drag moved the item off the plate. It is put back at the plate's centre while hidden,
    // ready for the next picture.
    placing->Owner()->SetLocalPosition(Vec3::ZERO);
    PlateMove(index);
}

void PlacingManager::PlateMove(int) {
    // Items 0 and 1 send the plate away for another; item 2 is the third and last, so the plate
    // stays and the item remains hidden.
    if (index > 1) {
        StartRoutine(PlayEndVoice());
        DoParticle("framework");
        TacoPage::Game()->ShowCheckBtn();
        return;
    }
    const float home = plate->LocalPosition().x;
    Tween::MoveLocalX(plate, PLATE_AWAY, PLATE_SECONDS).OnComplete([this, home] {
        // The picture changes only here, with the plate out at -3000, so the swap is not seen at
        // the plate's usual place. The home position was read before the slide began, since the
        // plate's own x no longer holds it.
        ++index;
        if (index < plateObjs.Count())
            placing->sprite = plateObjs[index];
        placing->Owner()->SetActive(true);
        AudioMgr::Instance()->PlayEffect("new plate");
        Tween::MoveLocalX(plate, home, PLATE_SECONDS);
    });
}

Routine PlacingManager::PlayEndVoice() {
    AudioMgr::Instance()->PlayVoice("02.taco_are you done");
    co_await Seconds(END_LINE_DELAY);
    AudioMgr::Instance()->PlayVoice("02.taco_press check btn");
}

void PlacingManager::DoParticle(const std::string& name) {
    TacoPage::Trigger(particleAnim, name);
}

}
