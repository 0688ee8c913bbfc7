/*
 * Turns a tap on a shelf button into a decoration on the cup: the button puts its picture there,
 * records its name and has the game manager play a voice and an effect. The shelf controller shows
 * the mixed juice, runs the glow over the buttons and sets their pictures back, while the tutorial
 * component passes a clip's end on to the manager. They reach that manager through the framework's
 * running instance.
 */
#include "games/dessert/juice/juice_game_manager.h"

#include "games/dessert/shared/dessert_glow.h"

namespace Quorbel::Dessert {
namespace {

using Constant = DessertCommonConstant;

constexpr float GLOW_SECONDS = 1;

Ref<JuiceGameManager> RunningJuice() {
    return Ref<DessertJuiceGameFramework>(DessertJuiceGameFramework::instance).As<JuiceGameManager>();
}

}

// The decoration step.

void Juice_ObjController::OnCreate() {
    manager = RunningJuice();
}

void Juice_ObjController::SetJuice(int index) {
    listJuice[index]->SetActive(true);
}

void Juice_ObjController::PlayGlow() {
    StartRoutine(DessertGlow::CorWander(
        listDecoGlowAnim, listDecoCtrl.Count(),
        [this](int index) { return !DessertGlow::ShowsPressed(listDecoCtrl[index]->image); }, &curGlowIndex,
        GLOW_SECONDS));
}

void Juice_ObjController::PlayScrollSound() {
    DessertGlow::PlayScrollSoundOnce(*this, isPlayingSound, [this] { manager->PlayScrollSound(); });
}

void Juice_ObjController::ResetDecoBtn() {
    for (const auto& item : listDecoCtrl)
        item->ResetImage();
}

void Juice_ObjController::DisableScrollAnim() {
    DessertGlow::StopScrollHint(m_scrollAnim, m_finger, m_button);
}

// A decoration button.

void Juice_DecoController::OnCreate() {
    m_manager = RunningJuice();
    m_objController = GetInParents<Juice_ObjController>();
    // A button that has no shelf controller among its parents takes the one found in the scene.
    if (!m_objController)
        m_objController = Scenes::FindComponent<Juice_ObjController>();
    TakePictures();
}

void Juice_DecoController::OnBegin() {
    if (IsEmpty())
        return;
    DisableTutorial();
    m_objController->deco->sprite = decoSP;
    DessertGameCakeAndJuiceData::Data->game_selected_Deco = decoName;
    // The reset goes through the shelf's whole list, so the tapped button gets its pressed picture
    // only afterwards; in the other order the reset would undo it.
    m_objController->ResetDecoBtn();
    image->sprite = emprySP;
    m_manager->PlayDecoVoice();
    m_manager->PlayFx(Constant::FX_CIRCLE_TWINKLE, m_objController->deco->Position(), true);
}

void Juice_DecoController::DisableTutorial() {
    m_manager->DisableTutorial();
}

void Juice_DecoController::OnHitBegin(const Collision2D& collision) {
    if (collision.collider && collision.collider->Name() == "juice")
        isCollision = true;
}

void Juice_DecoController::OnHitEnd(const Collision2D& collision) {
    if (collision.collider && collision.collider->Name() == "juice")
        isCollision = false;
}

void Juice_TutorialEvents::BtnTutoEnd() {
    if (const auto game = RunningJuice())
        game->BtnTutoEnd();
}

}
