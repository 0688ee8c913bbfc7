/*
 * Opens and closes a menu of action buttons by scaling it between 0 and 1, and passes mode changes
 * and choices on to the talking game. Opening one menu shuts its partner at once, and pressing the
 * button of an open menu returns the game to idle.
 */
#include "games/words_and_toys/talking/game_talking_series.h"

namespace Quorbel::Dev {

void BtnTalkingModeChange::OnStart() {
    if (!m_gameTalking)
        m_gameTalking = Scenes::FindComponent<GameTalkingSeries>();
    m_btnComponent->onClick.Clear();
    m_btnComponent->onClick.Add(this, [this] { OnClickBtn(true); });
}

void BtnTalkingModeChange::OnClickBtn(bool isPressBtn) {
    m_otherBtnTalkingMode->OnChangeOtherMode(0);
    if (m_isActive) {
        OnChangeOtherMode(ACTIVE_GROUP_TIME);
        m_gameTalking->OnClickChangeModeBtn(GameTalkingMode::Idle, isPressBtn);
    } else {
        Tween::CancelOn(this);
        // Counts as open only at the end, so a press during the opening starts it again instead of
        // closing the menu.
        Tween::Scale(this, 1, ACTIVE_GROUP_TIME).OnComplete([this] { m_isActive = true; });
        m_gameTalking->OnClickChangeModeBtn(m_changeMode, isPressBtn);
    }
}

void BtnTalkingModeChange::OnChangeOtherMode(float fTime) {
    // An opening that ran on would leave both menus open.
    Tween::CancelOn(this);
    if (fTime > 0)
        Tween::Scale(this, 0, fTime);
    else
        SetLocalScale(0);
    m_isActive = false;
}

void BtnTalkingModeChange::InitBtnGroup(const List<Ref<Texture>>& lstTex) {
    for (const Ref<SceneObject>& child : Owner()->Children()) {
        child->Get<Button>()->onClick.Add(this, [this, name = child->name] { OnClickActionBtn(name); });
        // The sibling index picks the picture, so the list must follow the order of the buttons
        // and cover them all.
        if (!lstTex.Empty() && m_changeMode == GameTalkingMode::Eat)
            child->Get<Image>()->sprite = Sprite::Whole(lstTex[child->SiblingIndex()], {0, 0});
    }
}

void BtnTalkingModeChange::OnClickActionBtn(const std::string& state) {
    m_gameTalking->OnClickActionBtn(m_changeMode, state);
    // Leaves the menu marked as closed, so the game's later `OnClickBtn(false)` opens it again.
    OnChangeOtherMode(0);
}

}
