/*
 * Carries a colour button's click through to the brush. Choose compares the code with the last one
 * picked for that tool, and a new code puts the list's buttons back at their first height and is
 * handed to ColorGameManager. The clicked button is raised last, because the lowering covers it
 * too.
 */
#include "games/vehicletown/shared/color_game_btn.h"

#include "games/vehicletown/shared/color_game_manager.h"
#include "games/vehicletown/shared/color_scene.h"

namespace Quorbel::VehicleTown {

constexpr float RAISED = 50;

void ColorGameBtn::OnCreate() {
    // Taken before the raise, so that BtnPosRefresh can lower "ActivePaint" like the other
    // buttons.
    oldPos = LocalPosition();
    if (Owner()->name == "ActivePaint")
        SetLocalPosition(oldPos + Vec3(0, RAISED, 0));
}

bool ColorGameBtn::Choose(std::optional<std::string>& chosen, const std::string& code) {
    // An unset optional differs from any string, so a first choice passes even with the empty
    // code.
    if (chosen == code)
        return false;
    QBSoundManager::Instance()->PlaySound(QBSoundManager::Instance()->buttonClip);
    chosen = code;
    BtnPosRefresh();
    return true;
}

void ColorGameBtn::SelectSpray(std::string code) {
    if (!Choose(*curColorCodeSpray, code))
        return;
    ColorGameManager::Instance->SelectSpray(code);
    SetLocalPosition(LocalPosition() + Vec3(0, RAISED, 0));
}

void ColorGameBtn::SelectGlitter(std::string code) {
    if (!Choose(*curColorCodeGlitter, code))
        return;
    ColorGameManager::Instance->SelectGlitter(code);
    SetLocalPosition(LocalPosition() + Vec3(0, RAISED, 0));
}

void ColorGameBtn::SelectPaint(std::string code) {
    // Tested here ahead of Choose, so that a repeated click leaves the drawing sound alone as
    // well.
    if (*curColorCodePaint == code)
        return;
    ColorScene::Instance->curColorClip =
        code == "ffffff" ? ColorScene::Instance->eraseClip : ColorScene::Instance->paintClip;
    Choose(*curColorCodePaint, code);
    ColorGameManager::Instance->SelectPaint(code);
    SetLocalPosition(LocalPosition() + Vec3(0, RAISED, 0));
}

void ColorGameBtn::BtnPosRefresh() {
    const Ref<SceneObject> cell = Parent(), list = cell ? cell->Parent() : Ref<SceneObject>();
    if (!list)
        return;
    for (int index = 0; index < list->ChildCount(); ++index) {
        const Ref<SceneObject> other = list->Child(index);
        if (other->ChildCount() == 0)
            continue;
        if (const Ref<ColorGameBtn> button = other->Child(0)->Get<ColorGameBtn>())
            button->SetLocalPosition(button->oldPos);
    }
}

}
