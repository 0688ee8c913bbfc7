#pragma once

#include "framework/framework.h"

namespace Quorbel::GiantTap {

/// The four sparkle pictures of one letter.
struct LetterSparkles {
    Ref<Sprite> b_white, s_white, s_lime, s_yellow;
};

/// What shows a letter's sparkles.
class SparkleSlots : public Component {
public:
    Ref<SpriteRenderer> m_b_white, m_s_white, m_s_lime, m_s_yellow;
    CONTENT_FIELDS(SparkleSlots, m_b_white, m_s_white, m_s_lime, m_s_yellow)

protected:
    void ShowSparkles(const LetterSparkles& sparkles);
};

/// A clam.
class GiantTap_Obj_Controller : public SparkleSlots {
public:
    Ref<SpriteRenderer> m_clamOpen, m_clamCover, m_clamCoverHalf, m_clamUnder, m_clamElement;
    Ref<SpriteRenderer> m_alphbet, m_result;
    CONTENT_FIELDS(GiantTap_Obj_Controller, m_clamOpen, m_clamCover, m_clamCoverHalf, m_clamUnder, m_clamElement,
                   m_alphbet, m_result)
    CONTENT_METHODS(GiantTap_Obj_Controller, PlaySound_Open)

    /// Takes on the shell of `model`, with that letter inside.
    void SetObj(const Ref<GiantTap_Obj_Controller>& model, Ref<Sprite> alphabet, Ref<Sprite> result,
                const LetterSparkles& sparkles);
    void PlaySound_Open();
};

/// The effect of a tap. Its object goes as soon as it is disabled.
class GiantTap_Fx_Controller : public SparkleSlots {
public:
    CONTENT_FIELDS(GiantTap_Fx_Controller)

    void SetFxBubble(const LetterSparkles& sparkles) { ShowSparkles(sparkles); }

protected:
    void OnDisable() override { Owner()->Destroy(); }
};

/// On the shark, whose idle clip calls `Leading`: the second call without a tap brings the octopus.
class GiantTap_GVT_Controller : public Component {
public:
    int cnt = 0;
    CONTENT_FIELDS(GiantTap_GVT_Controller)
    CONTENT_METHODS(GiantTap_GVT_Controller, Leading, Tap)

    void Leading();
    void Tap() { cnt = 0; }
};

/// Passes its object's clip events on to the game.
class GiantTap_AnimObjController : public Component {
public:
    CONTENT_FIELDS(GiantTap_AnimObjController)
    CONTENT_METHODS(GiantTap_AnimObjController, SetNextStep, PlaySound_CountDown, PlaySound_CountDown_Out,
                    PlaySound_Success_GVT, PlaySound_Success_Bubble, PlaySound_Success_Close, PlaySound_Success_Octopus,
                    PlaySound_Fail_Octopus, PlaySound_Fail_GVT, PlaySound_Warning)

    void SetNextStep();
    void PlaySound_CountDown();
    void PlaySound_CountDown_Out();
    void PlaySound_Success_GVT();
    void PlaySound_Success_Bubble();
    void PlaySound_Success_Close();
    void PlaySound_Success_Octopus();
    void PlaySound_Fail_Octopus();
    void PlaySound_Fail_GVT();
    void PlaySound_Warning();
};

}
