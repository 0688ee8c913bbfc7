#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

enum class NuvadelFaceStatus { Idle = 0 };

/// The toddler's expression, by blend-shape weights of its face, gum, tongue and eyebrows. While the child brushes, the
/// mouth stretches toward the brush's side and opens less as the brush rises; at the end it freezes in the idle pose
/// and is then cleared for the smile.
class NuvadelFaceController : public Component {
public:
    // Face shapes.
    static constexpr int e_io_blink_00 = 21;
    static constexpr int m_open_00 = 24;
    static constexpr int m_i_00 = 27;
    static constexpr int m_opensad_00 = 35;
    static constexpr int m_frown_00 = 37;
    static constexpr int m_moveup_00 = 45;
    static constexpr int m_moveR_00 = 47;
    static constexpr int m_moveL_00 = 48;
    static constexpr int e_winkR_00 = 49;
    static constexpr int e_winkL_00 = 50;
    // Gum and tongue shapes.
    static constexpr int m_open_02 = 0;
    static constexpr int m_open_01 = 0;
    static constexpr int m_a_01 = 1;
    // Eyebrow shapes.
    static constexpr int eb_midup_r_01 = 4;
    static constexpr int eb_midup_l_01 = 5;

    /// The brush's local x at which the mouth is straight.
    static constexpr float CENTER_X = 0.325f;
    /// The brush's local y from which the mouth closes as the brush rises.
    static constexpr float LOW_Y = 1.32f;

    Ref<SkinnedMeshRenderer> nuvadelFaceSMR, nuvadelGumSMR, nuvadelTongueSMR, nuvadelEyeBrowSMR;
    CONTENT_FIELDS(NuvadelFaceController, nuvadelFaceSMR, nuvadelGumSMR, nuvadelTongueSMR, nuvadelEyeBrowSMR)

    int currentMotion = 0;
    int e_io_blink_00_value = 0, m_open_00_value = 0, m_i_00_value = 0, m_opensad_00_value = 0, m_frown_00_value = 0,
        m_moveup_00_value = 0, m_moveL_00_value = 0, m_moveR_00_value = 0, e_winkL_00_value = 0, e_winkR_00_value = 0;
    float currentX = 0, currentY = 0;
    bool isGameStart = false;
    bool isStopFaceChange = false;

    void ObserveBrushPosition(float x, float y);
    void ChangeNuvadelFaceStatus(NuvadelFaceStatus status);
    void ShowQVXEndingFace();
    void InitializeQVXFace();
    void SetIdleNuvadelFace();
    void SetIdleNuvadelGum();
    void SetIdleNuvadelTongue();
    void SetIdleNuvadelEyebrow();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    static void Set(const Ref<SkinnedMeshRenderer>& mesh, int index, float weight);
};

}
