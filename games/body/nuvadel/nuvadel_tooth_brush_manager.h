#pragma once

#include "games/body/nuvadel/nuvadel_face_controller.h"
#include "games/body/shared/teeth_data.h"

namespace Quorbel::Dev {

/// The names of the toddler game's clips; "boding3" and "yeah" are never played.
class QVXTeethSoundNames {
public:
    static constexpr const char* BGM = "BGM";
    static constexpr const char* SFX_BODING3 = "boding3";
    static constexpr const char* SFX_CLEAN = "clean";
    static constexpr const char* SFX_DONGGG = "donggg";
    static constexpr const char* SFX_TOOTHBRUSH = "toothbrush";
    static constexpr const char* SFX_THANKYOU = "thankyou"; ///< A voice.
    static constexpr const char* SFX_YEAH = "yeah";
};

/// What the brush manager, the viruses and the spawner share.
class NuvadelToothBrushParameters {
public:
    /// Viruses in one game; it ends when this many have been brushed away.
    static inline PerRun<float> MaxNumberOfVirus{5.0f};
    static inline PerRun<float> NumberOfKillVirus{0.0f};
    static inline PerRun<float> NumberOfSpawnVirus{0.0f};
};

/// The playing part of the toddler's tooth brushing: the first finger moves the brush in a small box before the mouth,
/// with foam and its sound, the face follows the brush, the toddler wonders after a while without a touch, and once
/// enough viruses are gone the toddler smiles and gets a cup.
class NuvadelToothBrushManager : public Component {
public:
    static constexpr const char* QVXNoTouchAnimatorParameter = "NoTouch";
    static constexpr const char* QVXCompleteGameAnimatorParameter = "GameComplete";
    static constexpr const char* INTERACT_TAG = "InteracteObj";
    static constexpr float MIN_X = 0.225f, MAX_X = 0.425f, MIN_Y = 1.32f, MAX_Y = 1.45f, BRUSH_Z = -0.8f;
    static constexpr float BRUSH_SPEED = 60;
    static constexpr float WAIT_SECONDS = 15;
    static constexpr float FINISH_SECONDS = 2;
    static constexpr float ENDING_SECONDS = 4.25f;

    Ref<SceneObject> _movableObj, _bubbleParticleObj, _qmBubbleParticleObj, _finishingBubbleParticleObj;
    Ref<NuvadelFaceController> qvxFaceController;
    Ref<Animator> qvxAnimator;
    Ref<SceneObject> cupObj;
    Vec3 _offset{0, 1, 0};
    CONTENT_FIELDS(NuvadelToothBrushManager, _movableObj, _bubbleParticleObj, _qmBubbleParticleObj,
                   _finishingBubbleParticleObj, qvxFaceController, qvxAnimator, cupObj, _offset)

    Ref<TeethData> m_teethData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Vec2 _lastTouchPos, _currentTouchPos;
    Vec3 _prePos;
    Vec3 _beforePosition;
    RoutineHandle qvxWaitRoutine;
    RoutineHandle m_corTouchSound;
    bool isGameEnd = false;

    void InitGame(Ref<TeethData> teethData, Ref<SoundData> soundData, Ref<LocSoundData> locSoundData);
    Routine OnGameIntro();
    Routine OnGameLoop();
    Routine OnGameOutro();
    Routine OnGameEnding();

    void TouchBeganEvent();
    void TouchMovedEvent();
    void TouchStayEvent();
    void TouchEndedEvent();

    Routine StartQVXWaitTimer();
    Routine CorSoundLoop(std::string clipName);

private:
    Routine Finish();
    void SetBool(const char* parameter, bool value);
    static void Show(const Ref<SceneObject>& object, bool shown);
    /// Touch 0 on the main camera's plane at depth 0.
    static Vec3 TouchWorldPoint();
};

}
