#pragma once

#include "games/running/tap_race/running_game_data.h"

namespace Quorbel::TapRace {

class RunningFramework;

/// A screen on a canvas, seen through "UICamera" and kept clear of the display's cut-outs.
class UIActivityBase : public Component {
public:
    CONTENT_FIELDS(UIActivityBase)

    virtual void InitUI();
    virtual void InitUIObj() {}
    virtual void BindBtnCallback() {}
    /// Screen pixels.
    float GetOffset() const { return fSafeAreaOffset; }

protected:
    void OnCreate() override;

private:
    float fSafeAreaOffset = 0;
};

/// Gives "btn_home", where there is one, its click.
class UICommon : public Component {
public:
    CONTENT_FIELDS(UICommon)

protected:
    void OnCreate() override;
};

/// Looks pressed exactly while a finger is on it.
class UICustomButton : public Button {
public:
    CONTENT_FIELDS(UICustomButton)

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void CreateEventTrigger() {}
};

/// The character cards before the race, and the results board after it.
class UIRunning : public UIActivityBase {
public:
    CONTENT_FIELDS(UIRunning)

    void InitUI() override;
    void SetGameData(Ref<RunningGameData> data);
    void SetUtility(Ref<SharkSoundData> soundData) { m_soundData = soundData; }

    /// The racer of that lane has finished, after `time` seconds.
    void ReciveRankSignal(const std::string& laneName, float time);
    void ReciveEndGame();

private:
    void OnCardSignal(const Ref<SceneObject>& card, RunningGameCharacterType type);
    void OnStartSignal();
    void AllowStart(bool allowed);

    Ref<RunningFramework> runningFramework;
    Ref<Button> btnStart;
    Ref<SceneObject> selectDim, selectRoot, scoreRoot;
    List<Ref<SceneObject>> lstSelectCard;
    int nEndCount = 0;
    int nPreRankTime = 0; ///< The last time shown, in whole seconds.
    Ref<SharkSoundData> m_soundData;
    Ref<RunningGameData> m_gameData;
    List<Ref<Texture>> m_lstPirzeTex;
};

}
