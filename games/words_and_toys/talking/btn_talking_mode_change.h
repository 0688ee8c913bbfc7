#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

class GameTalkingSeries;

enum class GameTalkingMode { Init, Idle, Eat, Eating, Dance, Dancing };

/// A menu that a mode button opens and closes. Its children are the action buttons, each named after the eating
/// animation or the song that it stands for.
class BtnTalkingModeChange : public Component {
public:
    static constexpr float ACTIVE_GROUP_TIME = 0.2f;

    GameTalkingMode m_changeMode = GameTalkingMode::Eat;
    Ref<Button> m_btnComponent;
    Ref<BtnTalkingModeChange> m_otherBtnTalkingMode;
    Ref<GameTalkingSeries> m_gameTalking; ///< Found in the scene when not set.
    CONTENT_FIELDS(BtnTalkingModeChange, m_changeMode, m_btnComponent, m_otherBtnTalkingMode, m_gameTalking)

    /// `isPressBtn` is false when the game reopens the menu, which makes no sound.
    void OnClickBtn(bool isPressBtn);
    /// Closes the menu over that many seconds.
    void OnChangeOtherMode(float fTime);
    /// Only the food menu takes the pictures.
    void InitBtnGroup(const List<Ref<Texture>>& lstTex);
    void OnClickActionBtn(const std::string& state);

    /// False until the opening has finished.
    bool IsOpen() const { return m_isActive; }

protected:
    void OnStart() override;

private:
    bool m_isActive = false;
};

}
