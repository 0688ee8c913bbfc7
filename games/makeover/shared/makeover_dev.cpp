/*
 * Holds small helpers for layouts: clothes animations, a button that shows its pressed look at
 * once, and a store of choices. AnimatorObject needs AnimatorSet first for head and body; after
 * that a change of clothes rebuilds the clip names and replays them.
 */
#include "games/makeover/shared/makeover_dev.h"

#include "games/makeover/shared/makeover_data.h"

namespace Quorbel::Dev {
namespace {

constexpr std::string_view BODY_PREFIX = "tamsel_body_";

Ref<Animator> AnimatorOf(std::string_view name) {
    const Ref<SceneObject> found = Scenes::Find(name);
    return found ? found->Get<Animator>() : nullptr;
}

}

// An object that is not in the scene leaves its animator empty, and AnimUpdate passes over it.
void AnimatorObject::AnimatorSet() {
    m_anim_1 = AnimatorOf("tamsel_head_basic");
    m_anim_2 = AnimatorOf("tamsel_body_basic");
}

void AnimatorObject::Anim2NameDis(const std::string& name) {
    // "tamsel_body_dress" becomes "dress", so head and body play "tap_dress" and the accessory
    // "tap_body_dress". The same name given again returns to "basic".
    const std::string clothes = name.starts_with(BODY_PREFIX) ? name.substr(BODY_PREFIX.size()) : name;
    Anim_2_name = clothes == Anim_2_name ? "basic" : clothes;
    if (m_anim_3)
        Anim_3_name = Tap_Body + Anim_2_name;
    AnimUpdate();
}

// Gives the accessory the same clip name as head and body, without the body part of the prefix.
void AnimatorObject::Anim3Dis() {
    Anim_3_name = Tap + Anim_2_name;
    AnimUpdate();
}

void AnimatorObject::AnimUpdate() {
    if (m_anim_3 && m_anim_3->IsActive())
        m_anim_3->Play(Anim_3_name, 0);
    if (m_anim_2)
        m_anim_2->Play(Tap + Anim_2_name, 0);
    if (m_anim_1)
        m_anim_1->Play(Tap + Anim_2_name, 0);
}

void UICustomButton::OnPointerEnter(const PointerEvent& event) {
    // A pointer that merely hovers is not passed on to the base button.
    if (!event.pressed)
        return;
    Button::OnPointerEnter(event);
    ShowPressedAtOnce(true);
}

void UICustomButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    ShowPressedAtOnce(false);
}

void UICustomButton::OnEventTriggerCallback() {
    if (const Ref<Image> image = Get<Image>())
        image->SetNativeSize();
}

void DataManager::OnCreate() {
    // A fresh store replaces the old one, so creating this component discards earlier choices. A
    // label other than the two below keeps the slots that DataStructure starts with.
    NowData = DataStructure();
    const std::string& label = *RunGameDis::GameLabel;
    if (label == "lb_trex")
        NowData->DataArr = EmptySlots(8);
    else if (label == "lb_yusko")
        NowData->DataArr = EmptySlots(3);
}

void DataManager::DataUpdate(int index, int page) {
    NowData->DataUpdate(index, page);
}

}
