#pragma once

#include "games/makeover/shared/brumbo_show_off.h"
#include "games/makeover/shared/makeover_copies.h"

namespace Quorbel::Dev {

/// The dinosaur's nail salon: after the greeting the child paints its six nails, picks a nail art and an accessory,
/// and the dinosaur shows them off, laughing at every tap.
class Brumbo_Nail_GameManager : public Makeover_NailFramework {
public:
    std::string m_brumboHappy = "brumbo_happy";
    CONTENT_FIELDS(Brumbo_Nail_GameManager)

    void InitGame() override;
    void AwakeStage03() override;
    void AwakeStage04() override;
    void Ending() override;
    void CharacterSpwanEvent() override;
    void NextProcess() override;
    void OnColorButton(Ref<ButtonInfo> btn) override;
    void ItemBtnAction(Ref<ButtonInfo> btn) override;

    Routine Stage03Speech();
    void EndingTouch() { m_showOff.EndingTouch(*this); }
    const BrumboShowOff& ShowOffState() const { return m_showOff; }

private:
    BrumboShowOff m_showOff;
};

}
