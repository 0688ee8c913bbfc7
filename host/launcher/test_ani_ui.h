#pragma once

#include "engine/animation/animator.h"

namespace Quorbel {

/// For an animation test scene: each child of "PlayBtnCanvas" is a button that plays the state of its own name.
class TestAniUI : public Component {
public:
    Ref<Animator> PlayerAnimator;
    CONTENT_FIELDS(TestAniUI, PlayerAnimator)
    CONTENT_METHODS(TestAniUI, OnClickBtn, OnClickStopBtn)

    void OnClickBtn(const std::string& stateName);
    /// Holds the first frame of the state played last.
    void OnClickStopBtn();

protected:
    void OnStart() override;

private:
    std::string m_currentPlayState;
};

}
