#pragma once

#include "games/body/nuvadel/nuvadel_tooth_brush_manager.h"

namespace Quorbel::Dev {

/// Plays the opening clip that suits the screen's shape.
class GameIntroManager : public Component {
public:
    static constexpr float clipRatio_0 = 1.34f;
    static constexpr float clipRatio_1 = 1.78f;
    static constexpr float clipRatio_2 = 2.17f;
    /// The background the video camera keeps once the clip is over.
    static constexpr Color AFTER_COLOR{0.48f, 0.87f, 1, 1};

    List<Ref<VideoClip>> introClip; ///< For 4:3, 16:9 and 21:9.
    Ref<VideoPlayer> videoPlayer;
    Ref<Camera> videoCamera;
    CONTENT_FIELDS(GameIntroManager, introClip, videoPlayer, videoCamera)

    /// The clip for a screen of that width over height.
    static int ClipIndex(float ratio);
    void InitVideo();
    /// Ends when the clip has played, and also when there is none or it can't be read.
    Routine PlayVideo();

protected:
    void OnDestroy() override;
};

/// Lifts the toddler scene's camera to the height of the mouth.
class QVXMainCameraManager : public Component {
public:
    static constexpr float HEIGHT = 1.4f;
    CONTENT_FIELDS(QVXMainCameraManager)

protected:
    void OnStart() override;
};

/// On the toddler: its clips show and hide the question marks of its waiting.
class NuvadelAnimationEvent : public Component {
public:
    Ref<SceneObject> _qmBubbleParticleObj;
    CONTENT_FIELDS(NuvadelAnimationEvent, _qmBubbleParticleObj)
    CONTENT_METHODS(NuvadelAnimationEvent, StartToWait, WillEndToWait)

    void StartToWait();
    void WillEndToWait();
};

/// A data asset type of the toddler game that nothing loads.
class QVXTeethData : public GameDataBase {
public:
    CONTENT_FIELDS(QVXTeethData)
};

/// The toddler's tooth brushing: an opening clip, then the toddler opens the mouth and the child brushes the viruses
/// and food bits off its teeth until it smiles and says thank you.
class QVXGameTeeth : public BaseGameFramework {
public:
    static constexpr const char* UI_CAMERA = "UICamera";

    Ref<SceneObject> openingRoot, playableRoot;
    CONTENT_FIELDS(QVXGameTeeth, openingRoot, playableRoot)

    Ref<GameIntroManager> gameIntroManager;
    Ref<NuvadelToothBrushManager> nuvadelToothBrushManager;
    Ref<TeethData> m_teethData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    /// The copy of the opening, destroyed once its clip has played.
    Ref<SceneObject> m_intro;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;
    void OnDestroy() override;
};

}
