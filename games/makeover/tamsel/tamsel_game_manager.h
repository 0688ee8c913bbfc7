#pragma once

#include "games/makeover/shared/makeover_copies.h"

namespace Quorbel::Dev {

/// Tamsel's makeover: a hello, a wash with shampoo and shower, a blow-dry until the drops are gone and his fur is
/// its own green again, three locks of hair in the child's colours, and clothes and an accessory to dance in at the
/// end.
class TamselGameManager : public Makeover_TamselFramework {
public:
    float waterAlpha = 1;
    float fastScale = 1;
    Ref<Animator> m_anim_2, m_anim_3;
    Ref<SceneObject> m_fx_changeItem1, m_fx_changeItem2, m_fx_tamsel_out;
    Ref<SceneObject> m_clothesParents, m_acsrParents;
    std::string Anim_2_name = "basic";
    std::string Anim_3_name = "tap_body_basic";
    std::string Tap = "tap_", Tap_Body = "tap_body_";
    CONTENT_FIELDS(TamselGameManager)

    void InitGame() override;
    void AwakeStage01() override;
    Routine StartMotion(Vec3 pos) override;
    void AwakeStage02() override;
    void AwakeStage03() override;
    void AwakeStage04() override;
    void Ending() override;
    void Update02Exception() override;
    void CharacterSpwanEvent() override;
    void NextMotion() override;
    void NextProcess() override;
    void WashStep01Exception() override;
    void WashStep02Exception() override;
    void Dry(std::string name) override;
    void DryAnimationStart() override;
    void DryAnimationEnd() override;
    void OnColorButton(Ref<ButtonInfo> btn) override;
    void ItemBtnAction(Ref<ButtonInfo> btn) override;

    /// Head, body and accessory play that clip from that point; the accessory plays its own when `isException`.
    void AnimUpdate(const std::string& name, float time, bool isException);
    /// The drops fade and the fur goes from wet to dry with the bar.
    void TamselStateUpdate();
    Routine FastDryTrigger();
    /// Shows child `index` of the items under `parent` and no other, a frame later.
    Routine ItemOneUpdate(int index, Ref<SceneObject> parent, bool accessory);
    /// A tap on Tamsel at the ending.
    void EndingTouch(Touch touch);

    /// The dryer, and what holds it.
    Ref<SceneObject> Dryer() const;

private:
    Routine StartWash(Vec3 pos);
    /// Stops the routines of a stage that ends and forgets a character destroyed in this step, so that the next
    /// stage brings its own.
    void DropCharacter();
};

}
