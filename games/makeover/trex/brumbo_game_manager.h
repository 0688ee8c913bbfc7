#pragma once

#include "games/makeover/shared/brumbo_show_off.h"

namespace Quorbel::Dev {

/// The dinosaur's makeover: it is greeted, washed with shampoo and then the shower, and has its long nails drilled
/// short; when the twelfth row of nail breaks off the play ends.
class BrumboGameManager : public MakeoverFramework {
public:
    static constexpr int ROWS = 12; ///< Six nails of two rows each fill the drill's bar.

    std::string m_brumboHappy = "brumbo_happy";
    CONTENT_FIELDS(BrumboGameManager)

    void InitGame() override;
    void AwakeStage01() override;
    Routine StartMotion(Vec3 pos) override;
    void AwakeStage02() override;
    void Ending() override;
    void CharacterSpwanEvent() override;
    void NextProcess() override;
    void WashStep01Exception() override;
    void WashStep02Exception() override;
    void OnColorButton(Ref<ButtonInfo> btn) override;
    void ItemBtnAction(Ref<ButtonInfo> btn) override;
    void Dril(std::string toolName) override;

    void EndingTouch() { m_showOff.EndingTouch(*this); }
    const BrumboShowOff& ShowOffState() const { return m_showOff; }

private:
    Routine StartWash(Vec3 pos);

    BrumboShowOff m_showOff;
};

}
