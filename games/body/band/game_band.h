#pragma once

#include "games/body/band/band_data.h"
#include "games/body/band/band_kid_controller.h"

namespace Quorbel::Dev {

/// Bandages for a child: five of eight spots on the child hurt. The player drags a bandage from the board onto a
/// hurt spot, where it sticks and a voice names the body part; dropped anywhere else, it flies back. After five the
/// child laughs.
class GameBand : public BaseGameFramework {
public:
    static constexpr float BAND_ANI_TIME = 0.1f;
    static constexpr int BAND_NUM_TOTAL = 8;
    static constexpr int BAND_NUM = 5;
    /// A bandage grows to this while it is held, and shrinks to the other on the child.
    static constexpr float HELD_SCALE = 1.5f, STUCK_SCALE = 0.42f;

    /// The first game that was created.
    static Ref<GameBand> Instance() { return *instance; }

    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<BandData> m_bandData;
    List<Ref<TouchReciever>> listBandObj;
    List<Ref<Animator>> listBandObjAnim;
    List<int> listBandIndex;
    Ref<SceneObject> effectObj;
    Ref<Band_KidController> kid;
    Ref<Animator> kidAnim;
    Ref<Camera> mainCam;
    /// One a bandage, in the order of `listBandObj`: the place, scale and rotation it was picked up from.
    List<Ref<SceneObject>> turnBackTrans;
    /// The last movement started.
    RoutineHandle bandSelectCoroutine;
    int matchCount = 0;
    bool isGameEnd = false;
    bool isTouchBen = false;
    CONTENT_FIELDS(GameBand)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void SetTouchReciever(const Ref<TouchReciever>& touchReciever);
    /// Moves the object; a movement of the same object that still runs stops first.
    void AniBand(Ref<SceneObject> obj, Vec3 targetPos, Vec3 targetScale, Quat targetRotation, float duration,
                 std::function<void()> completedAction);
    void MatchdBand(const Ref<SceneObject>& bandSpriteTrans, const Ref<SceneObject>& bandGuideTrans,
                    std::function<void()> completedAction);
    Routine CorAniEffect(Vec3 pos);

protected:
    void OnCreate() override;

private:
    /// What a bandage keeps of its own: whether this finger's begin was taken, and its running movement.
    struct Hold {
        Ref<SceneObject> obj;
        bool held = false;
        RoutineHandle movement;
    };

    Hold& HoldOf(const Ref<SceneObject>& obj);
    void OnBandBegin(int band);
    void OnBandDrag(int band, const Touch& touch);
    void OnBandEnd(int band);
    void PlaySfx(const char* name) const;
    Routine CorAniBand(Ref<SceneObject> obj, Vec3 targetPos, Vec3 targetScale, Quat targetRotation, float duration,
                       std::function<void()> completedAction);

    List<Hold> m_holds;
    static inline PerRun<Ref<GameBand>> instance;
};

}
