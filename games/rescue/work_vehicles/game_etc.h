#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// Plays a touch-play scene's music, effects and voices from the data asset's lists, all at volume 1.
class TouchActionSoundPlayer : public Component {
public:
    CONTENT_FIELDS(TouchActionSoundPlayer)

    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;

    void SetSoundData(Ref<SoundData> soundData) { m_soundData = std::move(soundData); }
    void SetLocSoundData(Ref<LocSoundData> locSoundData) { m_locSoundData = std::move(locSoundData); }
    void PlayBGM(const std::string& name) const;
    void PlayAudioClip(const std::string& name) const;
    void PlayLocAudioClip(const std::string& name) const;
};

/// One touch-play scene: its root, which holds every actor, and its sounds.
class ETCGameData : public Asset {
public:
    std::string m_etcgameName;
    Ref<SceneObject> m_gameRoot;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(ETCGameData, m_etcgameName, m_gameRoot, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetGameRoot, m_gameRoot, "[Exception] Game root is null")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] ETCGame sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] ETCGame loc sound data is null")
};

/// A touchable actor of a touch-play scene, beside its object's touch receiver. It is alive until its task is done;
/// the game plays on while any actor is alive.
class BaseObjTouchAction : public Component {
public:
    Ref<TouchReciever> m_touchReciever;
    Ref<TouchActionSoundPlayer> m_touchActionSoundPlayer;
    CONTENT_FIELDS(BaseObjTouchAction, m_touchReciever, m_touchActionSoundPlayer)

    bool m_isTouchBen = false;     ///< Touches are refused while set.
    bool m_isEndIntroFlag = false; ///< Its intro has finished.
    bool m_isAlive = true;
    bool m_isEndFlag = false; ///< Its outro has finished.
    bool m_introStarted = false, m_outroStarted = false;

    virtual void ActionTouchBegin(Touch touch) {}
    virtual void ActionTouchDrag(Touch touch) {}
    virtual void ActionTouchEnd(Touch touch) {}
    virtual Routine CorIntro();
    virtual Routine CorOutro();

    void GameStartIntro();
    void GameEndOutro();
    bool IsAlive() const { return m_isAlive; }
    void SetAlive(bool alive) { m_isAlive = alive; }
    bool IsEndIntro() const { return m_isEndIntroFlag; }
    bool IsEnd() const { return m_isEndFlag; }

protected:
    void OnCreate() override;
    void OnStart() override {}
    /// An actor hidden while its intro or outro runs, a small fire put out at once, has finished it: its routine
    /// stops with it, and the game would wait for it for ever.
    void OnDisable() override;

    void PlayBGM(const std::string& name) const;
    void PlayAudioClip(const std::string& name) const;
    void PlayLocAudioClip(const std::string& name) const;
};

/// The touch-play frame: places the scene, plays every actor's intro together, lets the child play until no actor is
/// alive, plays every outro together and shows the success ending.
class GameETC : public BaseGameFramework {
public:
    CONTENT_FIELDS(GameETC)

    Ref<ETCGameData> m_etcGameData;
    Ref<SceneObject> m_gameRoot;
    Ref<TouchActionSoundPlayer> m_touchActionSoundPlayer;
    List<Ref<BaseObjTouchAction>> m_lstTouchAcion;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    bool IsEndAllActionIntro() const;
    bool CheckGameEndLogic() const;
    bool IsEndAllActionOutro() const;
};

}
