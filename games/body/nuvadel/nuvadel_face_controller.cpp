/*
 * Drives the toddler's expression by writing blend-shape weights to four meshes. OnStart sets the
 * idle pose, which holds until the first ObserveBrushPosition; from then on OnFrame works out the
 * face from the latest brush position. ShowQVXEndingFace stops that and returns to idle, after
 * which InitializeQVXFace can clear the shapes without OnFrame writing over them.
 */
#include "games/body/nuvadel/nuvadel_face_controller.h"

#include <algorithm>
#include <cmath>

namespace Quorbel::Dev {

void NuvadelFaceController::Set(const Ref<SkinnedMeshRenderer>& mesh, int index, float weight) {
    // A mesh left unset is skipped, so the rest of the face still works. The index counts within
    // one mesh: m_open_02 and m_open_01 are both 0, yet belong to the gum and the tongue.
    if (mesh)
        mesh->SetBlendShapeWeight(index, weight);
}

void NuvadelFaceController::OnCreate() {
    isGameStart = false;
    isStopFaceChange = false;
}

void NuvadelFaceController::OnStart() {
    ChangeNuvadelFaceStatus(NuvadelFaceStatus::Idle);
}

void NuvadelFaceController::ObserveBrushPosition(float x, float y) {
    isGameStart = true;
    currentX = x;
    currentY = y;
}

void NuvadelFaceController::ChangeNuvadelFaceStatus(NuvadelFaceStatus status) {
    if (status != NuvadelFaceStatus::Idle)
        return;
    SetIdleNuvadelFace();
    SetIdleNuvadelGum();
    SetIdleNuvadelTongue();
    SetIdleNuvadelEyebrow();
}

void NuvadelFaceController::ShowQVXEndingFace() {
    isStopFaceChange = true;
    ChangeNuvadelFaceStatus(NuvadelFaceStatus::Idle);
}

void NuvadelFaceController::InitializeQVXFace() {
    // The sideways mouth and wink shapes are not listed here; they are at 0 already when
    // ShowQVXEndingFace has run first.
    for (const int shape : {e_io_blink_00, m_open_00, m_i_00, m_opensad_00, m_frown_00, m_moveup_00})
        Set(nuvadelFaceSMR, shape, 0);
    Set(nuvadelGumSMR, m_open_02, 40);
    Set(nuvadelTongueSMR, m_open_01, 0);
    Set(nuvadelTongueSMR, m_a_01, 0);
    Set(nuvadelEyeBrowSMR, eb_midup_r_01, 0);
    Set(nuvadelEyeBrowSMR, eb_midup_l_01, 0);
}

void NuvadelFaceController::SetIdleNuvadelFace() {
    // OnFrame repeats these idle numbers as literals, so a change here must be made there too, or
    // the face jumps when brushing starts.
    e_io_blink_00_value = 14;
    m_open_00_value = 80;
    m_i_00_value = 100;
    m_opensad_00_value = 12;
    m_frown_00_value = 23;
    m_moveup_00_value = 44;
    m_moveL_00_value = m_moveR_00_value = e_winkL_00_value = e_winkR_00_value = 0;
    Set(nuvadelFaceSMR, e_io_blink_00, e_io_blink_00_value);
    Set(nuvadelFaceSMR, m_open_00, m_open_00_value);
    Set(nuvadelFaceSMR, m_i_00, m_i_00_value);
    Set(nuvadelFaceSMR, m_opensad_00, m_opensad_00_value);
    Set(nuvadelFaceSMR, m_frown_00, m_frown_00_value);
    Set(nuvadelFaceSMR, m_moveup_00, m_moveup_00_value);
    Set(nuvadelFaceSMR, m_moveL_00, m_moveL_00_value);
    Set(nuvadelFaceSMR, e_winkL_00, e_winkL_00_value);
    Set(nuvadelFaceSMR, m_moveR_00, m_moveR_00_value);
    Set(nuvadelFaceSMR, e_winkR_00, e_winkR_00_value);
}

void NuvadelFaceController::SetIdleNuvadelGum() {
    Set(nuvadelGumSMR, m_open_02, 40);
}

void NuvadelFaceController::SetIdleNuvadelTongue() {
    Set(nuvadelTongueSMR, m_open_01, 100);
    Set(nuvadelTongueSMR, m_a_01, 100);
}

void NuvadelFaceController::SetIdleNuvadelEyebrow() {
    Set(nuvadelEyeBrowSMR, eb_midup_r_01, 35);
    Set(nuvadelEyeBrowSMR, eb_midup_l_01, 33);
}

void NuvadelFaceController::OnFrame() {
    if (!isGameStart || isStopFaceChange)
        return;
    const float d = currentX - CENTER_X;
    // k grows with the distance from CENTER_X and is full at 0.1. At x 0.275, d is -0.05 and k is
    // 0.5, which gives m_moveR 19, e_winkR 2.5 and eb_midup_l 36.5.
    const float k = std::min(std::abs(d) * 10, 1.0f);
    if (d != 0) {
        Set(nuvadelFaceSMR, e_io_blink_00, 14 - 2 * k);
        Set(nuvadelFaceSMR, m_open_00, 80 - 10 * k);
        Set(nuvadelFaceSMR, m_i_00, 100);
        Set(nuvadelFaceSMR, m_opensad_00, 12);
        Set(nuvadelFaceSMR, m_frown_00, 23);
        Set(nuvadelFaceSMR, m_moveup_00, 44);
        if (d < 0) {
            Set(nuvadelFaceSMR, m_moveR_00, 38 * k);
            Set(nuvadelFaceSMR, e_winkR_00, 5 * k);
            Set(nuvadelEyeBrowSMR, eb_midup_l_01, 33 + 7 * k);
        } else {
            Set(nuvadelFaceSMR, m_moveL_00, 35 * k);
            Set(nuvadelFaceSMR, e_winkL_00, 5 * k);
            Set(nuvadelEyeBrowSMR, eb_midup_r_01, 35 + 5 * k);
        }
    }
    // m is 0 up to LOW_Y and full about 0.06 above it. At y 1.35 it is about 0.5, so m_open is
    // near 70 and m_moveup near 60.
    const float m = std::min(std::max(currentY - LOW_Y, 0.0f) * 16.7f, 1.0f);
    Set(nuvadelFaceSMR, m_open_00, 80 - 20 * m);
    Set(nuvadelFaceSMR, m_moveup_00, 44 + 32 * m);
}

}
