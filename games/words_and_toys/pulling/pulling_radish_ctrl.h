#pragma once

#include "games/words_and_toys/pulling/pulling_radish_data.h"

namespace Quorbel::Dev {

/// A story told by taps: grandpa pulls a giant radish, grandma, the cat and the mouse come to help one after another,
/// and at last it comes out, floats up and bursts into a present.
///
/// The radish and the four helpers are one skeleton, whose animations are named after the radish's variant (1 to 6)
/// and the step: "3-yeye-in" brings grandpa to the third radish. The story runs from routines of its own; each step
/// takes `linkNum` counted taps on the radish's leaves, at least a second apart, and the mouse's two or three.
class PullingRadishCtrl : public BaseGameFramework {
public:
    static constexpr int VARIANTS = 6;
    static constexpr int PULLED_OUT = 4;
    static constexpr float IDLE_HINT_SECONDS = 4;
    static constexpr float COUNT_GAP = 1;
    /// By variant: the ring's size and place, and the skeleton's place, in units of the canvas they lie on.
    static constexpr float quanScale[VARIANTS] = {900, 500, 1000, 1200, 550, 1000};
    static constexpr float quanPosX[VARIANTS] = {-38.14f, 67.8f, 52.2f, 29, 64.7f, 43.6f};
    static constexpr float quanPosY[VARIANTS] = {-38.14f, 43.3f, -94.9f, -145, 30, -60.9f};
    static constexpr float radishPosX[VARIANTS] = {-20, 51, 44.8f, 100, -54.1f, -50.2f};
    static constexpr float SKELETON_Y = -365;

    Ref<Skeleton> gameSkeleton;
    Ref<Skeleton> ExplosionCloudSkeleton;
    Ref<Slider> processSlider;
    Ref<Image> mask;
    Ref<SceneObject> handTip;
    Ref<SceneObject> handClick;
    Ref<Camera> camera;
    Ref<SceneObject> quan;                 ///< Has a UI rectangle.
    List<Ref<SceneObject>> radishClickAre; ///< One for each variant.
    float linkNum = 5;
    float linkCount = 4;
    float speed = 0.01f; ///< Orthographic size a second.
    CONTENT_FIELDS(PullingRadishCtrl, gameSkeleton, ExplosionCloudSkeleton, processSlider, mask, handTip, handClick,
                   camera, quan, radishClickAre, linkNum, linkCount, speed)
    CONTENT_METHODS(PullingRadishCtrl, CountToPull, ChangeCountValid, HideHandClick, MotionCallBack)

    Ref<Pulling::PullingRadishData> m_PullingRadishDataData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Pulling::PullingSoundNames m_soundNames;

    int randomRadish = 1;
    int processNum = 0;
    std::string processAni, motionAni, IdleAni;
    int motionNum = 1;
    float addValue = 0;
    int MouseClickNum = 2;
    int CountMouseClickNum = 0;
    float mouseAddValue = 0;
    float targetSize = 0;
    float cameraPos = 0;
    bool isPlayAni = true;
    bool isCountValid = true;
    bool isClick = false;
    float clickTimeCount = 0;
    int click = 0;
    Vec3 LastScale, NowScale;
    int m = 0, p = 0;
    RoutineHandle PlayMotionAniCor;
    RoutineHandle PlayTipSoundCor;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override { return {}; }
    Routine OnGameOutro() override { return {}; }
    Routine OnGameEnding() override { return {}; }
    void OnDestroy() override;

    /// Every tap area's button calls this.
    void CountToPull();
    void ChangeCountValid() { isCountValid = true; }
    void HideHandClick() { handClick->SetActive(false); }
    /// When a pull has played out.
    void MotionCallBack();
    void State_Event(const SkeletonEntry& entry, const ClipEvent& event);
    /// Nothing starts it.
    Routine FadeInAndOut();

    /// The tap area of the variant in play.
    Ref<SceneObject> ClickArea() const { return radishClickAre[randomRadish - 1]; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ChangeProcessAniName();
    void RunProcess();
    Routine PlayProcessAni();
    Routine Opening();
    void OpenTaps();
    void StopIdleTimer();
    void SetClickArea();
    void PlayMotionAni();
    void ShowHandClick();
    void AddProcess(float gain) { StartRoutine(AddProcessCor(gain)); }
    Routine AddProcessCor(float gain);
    void EndStep();
    Routine ZoomCamera();
    Routine PlayLater(float seconds, std::string name);
    Routine PlayTipSound();
    Routine GameWin();
    Routine PlayCelebration();
    Ref<SoundSource> PlayEffect(const std::string& name) const;
    Ref<SoundSource> PlayVoice(const std::string& name) const;

    List<RoutineHandle> m_stories; ///< On the shared host, which outlives the scene.
};

}
