/*
 * Connects the animated objects with the game. Clip events call these methods, which pass them on
 * through GameGiantTap::Instance, so no clip may fire one before the game has been created. The
 * rest puts pictures on a clam or a tap effect, and counts the shark's idle calls to decide when
 * the octopus should help.
 */
#include "games/words_and_toys/giant_tap/game_giant_tap.h"

namespace Quorbel::GiantTap {

void SparkleSlots::ShowSparkles(const LetterSparkles& sparkles) {
    m_b_white->sprite = sparkles.b_white;
    m_s_white->sprite = sparkles.s_white;
    m_s_lime->sprite = sparkles.s_lime;
    m_s_yellow->sprite = sparkles.s_yellow;
}

// Only the shell's sprites are copied from the model, which itself stays unchanged; letter, result
// and sparkles come from the caller.
void GiantTap_Obj_Controller::SetObj(const Ref<GiantTap_Obj_Controller>& model, Ref<Sprite> alphabet,
                                     Ref<Sprite> result, const LetterSparkles& sparkles) {
    m_clamOpen->sprite = model->m_clamOpen->sprite;
    m_clamCover->sprite = model->m_clamCover->sprite;
    m_clamCoverHalf->sprite = model->m_clamCoverHalf->sprite;
    m_clamUnder->sprite = model->m_clamUnder->sprite;
    m_clamElement->sprite = model->m_clamElement->sprite;
    m_alphbet->sprite = std::move(alphabet);
    m_result->sprite = std::move(result);
    ShowSparkles(sparkles);
}

void GiantTap_Obj_Controller::PlaySound_Open() {
    GameGiantTap::Instance->PlaySound_Open();
}

void GiantTap_GVT_Controller::Leading() {
    const Ref<GameGiantTap> game = *GameGiantTap::Instance;
    // The count is raised last, so calls before play or during the fever show don't add to it. The
    // first call makes it 1 and returns, the second makes it 2 and goes on.
    if (!game->IsPlaying() || game->IsFeverAnim() || ++cnt < 2)
        return;
    // Starts over, so the next visit again takes two calls without a tap.
    cnt = 0;
    game->Leading();
}

void GiantTap_AnimObjController::SetNextStep() {
    GameGiantTap::Instance->SetNextStep();
}
// The sound handlers from here down leave the choice of clip and volume to the game.
void GiantTap_AnimObjController::PlaySound_CountDown() {
    GameGiantTap::Instance->PlaySound_CountDown();
}
void GiantTap_AnimObjController::PlaySound_CountDown_Out() {
    GameGiantTap::Instance->PlaySound_CountDown_Out();
}
void GiantTap_AnimObjController::PlaySound_Success_GVT() {
    GameGiantTap::Instance->PlaySound_Success_GVT();
}
void GiantTap_AnimObjController::PlaySound_Success_Bubble() {
    GameGiantTap::Instance->PlaySound_Success_Bubble();
}
void GiantTap_AnimObjController::PlaySound_Success_Close() {
    GameGiantTap::Instance->PlaySound_Success_Close();
}
void GiantTap_AnimObjController::PlaySound_Success_Octopus() {
    GameGiantTap::Instance->PlaySound_Success_Octopus();
}
void GiantTap_AnimObjController::PlaySound_Fail_Octopus() {
    GameGiantTap::Instance->PlaySound_Fail_Octopus();
}
void GiantTap_AnimObjController::PlaySound_Fail_GVT() {
    GameGiantTap::Instance->PlaySound_Fail_GVT();
}
void GiantTap_AnimObjController::PlaySound_Warning() {
    GameGiantTap::Instance->PlaySound_Warning();
}

}
