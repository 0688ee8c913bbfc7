#pragma once

#include "framework/framework.h"

#include <map>
#include <utility>

namespace Quorbel::TreatTheTuffinGame {

/// An effect that a sound timeline plays, `time` seconds from its start.
struct SoundTimeLineEvent {
    std::string name;
    float time = 0;
    RECORD_FIELDS(SoundTimeLineEvent, name, time)
};

/// The cat game's data: its sounds, the intro's timeline of effects, and the materials that the game swaps in.
class TreatTheTuffinGameData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    List<SoundTimeLineEvent> m_introSoundTimeline;
    List<Ref<Material>> m_catBodyMaterial; ///< 0 the healthy cat, 1 the cat with the hurt tail.
    List<Ref<Material>> m_ointmentMaterial;
    List<Ref<Material>> m_bandageMaterial;
    CONTENT_FIELDS(TreatTheTuffinGameData, m_soundData, m_locSoundData, m_introSoundTimeline, m_catBodyMaterial,
                   m_ointmentMaterial, m_bandageMaterial)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] TreatTheTuffinGameData has no sound data")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] TreatTheTuffinGameData has no localized sound data")
    const List<SoundTimeLineEvent>& GetIntroSoundTimeLine() const;
    // Each logs a line that names the material when the index has none, and gives an absent one.
    Ref<Material> GetTuffinMaterial(int index) const;
    Ref<Material> GetOintmentMaterial(int index) const;
    Ref<Material> GetBandageMaterial(int index) const;
};

/// The names that the cat game plays and looks for.
struct TreatTheTuffinGameNames {
    static constexpr const char* IDLE = "idle";
    static constexpr const char* TOUCH = "touch";
    static constexpr const char* DISAPPEAR = "disappear";
    static constexpr const char* CAM_OUT = "poorcat_cam_zoom_out_";
    static constexpr const char* INTRO_ANIM = "ani_intro_poorcattuffin";
    static constexpr const char* TUFFIN_INJURY_IDLE = "ch_cat_tuffin_idle_";
    static constexpr const char* TUFFIN_STEP_COMPLETE = "ch_cat_complete_";
    static constexpr const char* TUFFIN_BANDING = "ch_cat_bandage_";
    static constexpr const char* TUFFIN_ENDING = "ch_cat_ending";
    static constexpr const char* MEDICAL_OPEN = "ani_medicalbag_open_";
    static constexpr const char* MEDICAL_OUT = "ani_medicalbag_out";
    static constexpr const char* GERMS_DIE = "ch_germs_out";
    static constexpr const char* TUTORIAL = "tutorial";
    static constexpr const char* INTRO_BGM = "intro_BGM";
    static constexpr const char* GAME_BGM = "game_bgm";
    static constexpr const char* ENDING = "ending";
    static constexpr const char* ENDING_MEOW = "ending_meow";
    static constexpr const char* GAME_APPLY_DONE = "game_apply done";
    static constexpr const char* GAME_BANDAGE = "game_bandage";
    static constexpr const char* GAME_TUFFINMEOW = "game_tuffinmeow";
    static constexpr const char* GAME_TUFFINMEOW2 = "game_tuffinmeow2";
    static constexpr const char* GAME_GERMDIE = "game_germdie";
    static constexpr const char* GAME_GESTURE = "game_gesture";
    static constexpr const char* GAME_HEAL = "game_heal";
    static constexpr const char* GAME_KIT_OPEN = "game_kit open";
    static constexpr const char* GAME_OINTMENT = "game_ointment";
    static constexpr const char* GAME_TOUCH = "game_touch";
    static constexpr const char* GAME_WASH = "game_wash";
};

/// The doctor game in which the child treats a hurt cat in 3D: its leg or its tail, chosen at random. After the intro
/// the child taps the medical bag, washes the germs off the wound, smears ointment on it, picks one of two bandages
/// and wraps it; the healed, happy cat and the success ending follow. A hand shows what to do after 4.5 seconds
/// without a touch.
class TreatTheTuffinGameManager : public BaseGameFramework {
public:
    static constexpr float HINT_AFTER = 4.5f;
    static constexpr float TRANSITION_TIME = 2.5f;
    static constexpr float COVERED_AFTER = 0.83333f; ///< Into the transition, when the screen is fully covered.
    static constexpr float BAG_OPENS = 1.7833f;
    static constexpr float INTRO_SECONDS = 7.75f;

    /// The running game; the tools find it through this.
    static inline PerRun<Ref<TreatTheTuffinGameManager>> Instance;

    List<Ref<SceneObject>> gameStepList; ///< 0 intro, 1 treatment, 2 healed cat.
    List<Ref<Camera>> gameCamList;       ///< 0 intro, 1 leg, 2 tail, 3 ending; the leg and tail ones are animated.
    List<Ref<SceneObject>> DragObjList;  ///< 0 washing tool, 1 ointment, 2 and 3 the bandages.
    Ref<SceneObject> tutoObj, tutoTran;
    Ref<Animator> tutoAnim;
    List<Ref<SceneObject>> guideLineList; ///< The dotted guide on the wound: 0 leg, 1 tail.
    Ref<Animator> tuffinAnim;
    Ref<SkinnedMeshRenderer> tuffinMat; ///< Its first material shows the hurt or the healthy body.
    /// By child index: 0 and 1 ointment done (leg, tail), 2 and 3 healing glow, 4 and 5 bandage done, the last the
    /// ending's effect.
    Ref<SceneObject> fxParent;
    Ref<Animator> medicalBagAnim; ///< Its first child holds the collider that is tapped.
    Vec3 tutoPos;
    Quat tutoRot;
    std::string tutoAnimStr;
    CONTENT_FIELDS(TreatTheTuffinGameManager, gameStepList, gameCamList, DragObjList, tutoObj, tutoTran, tutoAnim,
                   guideLineList, tuffinAnim, tuffinMat, fxParent, medicalBagAnim, tutoPos, tutoRot, tutoAnimStr)
    CONTENT_METHODS(TreatTheTuffinGameManager, MedicalBagTouch, SetToNextStep)

    Ref<TreatTheTuffinGameData> tuffinGameData;
    Ref<SoundData> soundData;
    Ref<LocSoundData> locSoundData;
    int gameStep = 0;
    int injuredIndex = 0; ///< 0 leg, 1 tail.
    std::string injuredStr = "leg";
    std::string introStr;
    /// Where the hint shows for a part and a tool, and how it is turned.
    std::map<std::pair<std::string, int>, std::pair<Vec3, Quat>> tutoPosDictionary;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// The tap on the medical bag; it acts only while the game waits for it.
    void MedicalBagTouch();
    void SetToNextStep() { ++gameStep; }

    /// Music by name when `bgm`, without the delay; otherwise the effect after `delay` seconds.
    void PlaySound(const std::string& name, float delay = 0, bool bgm = false);
    Routine PlaySoundCor(std::string name, float delay);
    /// Stops the looping effect of that name, or starts it unless it loops already.
    void PlayLoopSound(const std::string& name, bool stop);
    Routine PlayTimelineCor(List<SoundTimeLineEvent> timeline);
    /// Waits until the game is past `step`; then the cat cheers and meows as asked, and `delay` more seconds pass.
    Routine WaitStepAndComplete(int step, float delay, bool sound, bool anim);
    /// Ends with the screen covered.
    Routine TransitionCor();
    Routine TutorialCor();
    static void MaterialChange(const Ref<MeshRenderer>& renderer, const Ref<Material>& material, int index);
    void IntroAspectRatioSettings();
    /// "_16_9", "_pad" or "_phone" for a screen of that width over height.
    static std::string IntroSuffix(float aspect);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine ShowWashingTool();
};

}
