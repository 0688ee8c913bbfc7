#pragma once

#include "games/body/lung/lung_cake_controller.h"
#include "games/body/lung/lung_data.h"

namespace Quorbel::Dev {

/// The character beside the cake. Its animations call these at set moments; nothing else does.
class Lung_BoyController : public Component {
public:
    Ref<Animator> kidAnim;
    int induceCnt = 0;
    CONTENT_FIELDS(Lung_BoyController)
    CONTENT_METHODS(Lung_BoyController, InduceTouch, BlowEnter, Blowing, BlowEnd, PlayRingRing, PlayBoing,
                    PlayBoingShort, PlayBoingBoingLong)

    const Ref<Animator>& KidAnim() const { return kidAnim; }
    int InduceCnt() const { return induceCnt; }
    void SetInduceCnt(int count) { induceCnt = count; }

    /// Every third call since the last tap, the character invites one.
    void InduceTouch();
    void BlowEnter();
    /// One puff.
    void Blowing();
    void BlowEnd();
    void PlayRingRing();
    void PlayBoing();
    void PlayBoingShort();
    void PlayBoingBoingLong();

protected:
    void OnStart() override { kidAnim = Get<Animator>(); }
};

/// A puff of breath: it flies toward the cake at 1000 units a second, and fades where it meets the candle.
class Lung_Fx_Blow_Controller : public Component {
public:
    static constexpr float SPEED = 1000;
    static constexpr float FADE_SECONDS = 0.25f;

    Vec2 targetPos;
    Ref<SpriteRenderer> spr;
    bool fadeOut = false;
    float scaleValue = 0.75f; ///< Added to the scale while it fades.
    CONTENT_FIELDS(Lung_Fx_Blow_Controller, scaleValue)

    /// In the space of the puff's parent.
    void SetTarget(Vec2 target) { targetPos = target; }
    Routine CorFadeOut();

protected:
    void OnStart() override { spr = Get<SpriteRenderer>(); }
    void OnFrame() override;
};

/// A child blows out the candles of a cake, one tap a breath.
class GameLung : public BaseGameFramework {
public:
    Ref<TouchEventSystem> m_touchEventSystem;
    Ref<LungData> m_lungData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> m_guide;
    Ref<Lung_CakeController> m_cake;
    Ref<Lung_BoyController> m_kid;
    Ref<SceneObject> m_blow_point;
    Ref<SceneObject> m_blow_fx; ///< The last puff.
    bool isFirst = true;
    bool isBlowing = false;
    bool isTouchBen = false; ///< Taps are ignored.
    bool isGameEnd = false;
    std::string gameResourcesType = "lungboy";
    bool playedBlowSound = false, playingHoo = false; ///< Not used.
    CONTENT_FIELDS(GameLung)

    static Ref<GameLung> Instance();
    void SetIsBlowing(bool blowing) { isBlowing = blowing; }
    bool IsTouchBen() const { return isTouchBen; }
    void SetIsTouchBen(bool banned) { isTouchBen = banned; }
    bool IsGameEnd() const { return isGameEnd; }
    void SetIsGameEnd(bool ended) { isGameEnd = ended; }
    const std::string& GameResourcesType() const { return gameResourcesType; }

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void SetTouchReciever();
    void BlowCandle();
    void CreateBlowFx();
    void PlayBlowSound();
    /// Plays an effect of the data's sounds.
    void PlayEffect(const char* name) const;
    /// The character's state of that suffix: "_blow" gives "lungboy_blow".
    std::string KidState(const char* suffix) const { return gameResourcesType + suffix; }

private:
    void OnKidTouch();

    static inline PerRun<Ref<GameLung>> instance;
};

}
