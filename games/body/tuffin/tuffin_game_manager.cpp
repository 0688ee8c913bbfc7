#include "games/body/tuffin/tuffin_game_manager.h"

#include "engine/physics/collider_3d.h"
#include "engine/ui/canvas.h"
#include "framework/ui/transition_manager.h"

#include <cmath>

namespace Quorbel::TreatTheTuffinGame {
namespace {

using Names = TreatTheTuffinGameNames;

constexpr float RATIO_TOLERANCE = 0.03f;
constexpr float WIDE = 16.0f / 9, PAD = 4.0f / 3;
constexpr float ENDING_PLANE_DISTANCE = 5;
/// The eyelash shapes that the ending switches, and the weight below which one counts as off.
constexpr int ENDING_EYE_SHAPES[] = {29, 30, 25, 26};
constexpr float SHAPE_OFF_BELOW = 10;

void Show(const AnyObject& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

Ref<Material> Indexed(const List<Ref<Material>>& materials, int index, const char* what) {
    if (materials.HasIndex(index))
        return materials[index];
    Log::Error("[Exception] TreatTheTuffinGameData has no {} material {}", what, index);
    return nullptr;
}

}

const List<SoundTimeLineEvent>& TreatTheTuffinGameData::GetIntroSoundTimeLine() const {
    return m_introSoundTimeline;
}

Ref<Material> TreatTheTuffinGameData::GetTuffinMaterial(int index) const {
    return Indexed(m_catBodyMaterial, index, "cat body");
}

Ref<Material> TreatTheTuffinGameData::GetOintmentMaterial(int index) const {
    return Indexed(m_ointmentMaterial, index, "ointment");
}

Ref<Material> TreatTheTuffinGameData::GetBandageMaterial(int index) const {
    return Indexed(m_bandageMaterial, index, "bandage");
}

void TreatTheTuffinGameManager::OnCreate() {
    const auto place = [](float x, float y, float z, float degrees) {
        return std::pair{Vec3{x, y, z}, Quat::Euler({0, 0, degrees})};
    };
    tutoPosDictionary = {
        {{"leg", 0}, place(1.09f, -2.04f, -2.6f, 16.45f)}, {{"leg", 1}, place(1.05f, -1.47f, -2.6f, 16.45f)},
        {{"leg", 2}, place(1.93f, -0.98f, -2.6f, 16.45f)}, {{"tail", 0}, place(1.18f, -1.36f, -2.6f, 30)},
        {{"tail", 1}, place(1.18f, -1.36f, -2.6f, 30)},    {{"tail", 2}, place(2.02f, -0.17f, -2.6f, 16.45f)},
    };
}

void TreatTheTuffinGameManager::OnDestroy() {
    if (*Instance == this)
        Instance = nullptr;
    BaseGameFramework::OnDestroy();
}

Task<> TreatTheTuffinGameManager::SetAddressableBundle() {
    tuffinGameData = co_await LoadGameData<TreatTheTuffinGameData>(DataKey::ByIndex());
    locSoundData = tuffinGameData->GetLocSoundData();
    soundData = tuffinGameData->GetSoundData();
}

void TreatTheTuffinGameManager::InitGame() {
    if (!*Instance)
        Instance = Ref(this);
    injuredIndex = Random::Int(0, 2);
    injuredStr = injuredIndex == 0 ? "leg" : "tail";
    if (injuredIndex == 1)
        MaterialChange(tuffinMat, tuffinGameData->GetTuffinMaterial(1), 0);
    IntroAspectRatioSettings();
}

std::string TreatTheTuffinGameManager::IntroSuffix(float aspect) {
    if (std::abs(aspect - WIDE) <= RATIO_TOLERANCE)
        return "_16_9";
    if (std::abs(aspect - PAD) <= RATIO_TOLERANCE)
        return "_pad";
    return "_phone";
}

void TreatTheTuffinGameManager::IntroAspectRatioSettings() {
    introStr = std::string(Names::INTRO_ANIM) + IntroSuffix(float(Screen::Width()) / float(Screen::Height()));
}

Routine TreatTheTuffinGameManager::OnGameIntro() {
    const Ref<SceneObject> intro = Owner()->Child(2)->Child(0)->Child(0);
    intro->SetActive(true);
    if (const Ref<Animator> animator = intro->Get<Animator>()) {
        animator->Rebind();
        animator->Play(introStr, 0);
    }
    PlaySound(Names::INTRO_BGM, 0, true);
    StartRoutine(PlayTimelineCor(tuffinGameData->GetIntroSoundTimeLine()));
    co_await Seconds(INTRO_SECONDS);

    co_await TransitionCor();

    gameStep = 1;
    const Ref<Camera> camera = gameCamList[injuredIndex + 1];
    Show(camera, true);
    const Ref<Animator> cameraAnimator = camera->Get<Animator>();
    if (cameraAnimator)
        cameraAnimator->speed = 0;
    Show(gameCamList[0], false);
    Show(gameStepList[1], true);
    Show(gameStepList[0], false);
    tuffinAnim->Play(Names::TUFFIN_INJURY_IDLE + injuredStr);
    PlaySound(Names::GAME_BGM, 0, true);
    PlaySound(Names::GAME_TUFFINMEOW, 0.5f);
    m_tutorialCor = StartRoutine(TutorialCor());
    co_await WaitStepAndComplete(1, BAG_OPENS, false, false);

    if (cameraAnimator)
        cameraAnimator->speed = 1;
}

void TreatTheTuffinGameManager::MedicalBagTouch() {
    if (gameStep != 1)
        return;
    gameStep = 2;
    PlaySound(Names::GAME_TOUCH);
    PlaySound(Names::GAME_KIT_OPEN, 0.25f);
    medicalBagAnim->Play(Names::MEDICAL_OPEN + std::to_string(gameStep));
    if (const Ref<Collider3D> collider = medicalBagAnim->Owner()->Child(0)->Get<Collider3D>())
        collider->SetEnabled(false);
    StartRoutine(ShowWashingTool());
}

Routine TreatTheTuffinGameManager::ShowWashingTool() {
    co_await Seconds(BAG_OPENS);
    Show(DragObjList[0], true);
}

Routine TreatTheTuffinGameManager::OnGameLoop() {
    co_await WaitStepAndComplete(2, 0.75f, true, true);

    Show(DragObjList[0], false);
    Show(DragObjList[1], true);
    co_await WaitStepAndComplete(3, 0, true, true);

    gameCamList[injuredIndex + 1]->Get<Animator>()->Play(Names::CAM_OUT + injuredStr);
    co_await Seconds(1);

    medicalBagAnim->Play(Names::MEDICAL_OPEN + std::to_string(gameStep));
    PlaySound(Names::GAME_KIT_OPEN, 0.25f);
    co_await Seconds(2.49f);

    Show(DragObjList[2], true);
    Show(DragObjList[3], true);
    co_await WaitStepAndComplete(4, 0, false, false);

    medicalBagAnim->Play(Names::MEDICAL_OUT);
    co_await WaitStepAndComplete(5, 2.25f, true, false);
}

Routine TreatTheTuffinGameManager::OnGameOutro() {
    co_await TransitionCor();

    Show(gameStepList[2], true);
    MaterialChange(tuffinMat, tuffinGameData->GetTuffinMaterial(0), 0);
    Show(gameCamList[injuredIndex + 1], false);
    Show(gameCamList[3], true);
    Show(fxParent->Child(fxParent->ChildCount() - 1), true);
    tuffinAnim->Play(Names::TUFFIN_ENDING);
    if (const Ref<SceneObject> lashes = Scenes::Find("ch_cat_eyelash_Msh"))
        if (const Ref<SkinnedMeshRenderer> mesh = lashes->Get<SkinnedMeshRenderer>())
            for (const int shape : ENDING_EYE_SHAPES)
                if (shape < mesh->BlendShapeCount())
                    mesh->SetBlendShapeWeight(shape, mesh->GetBlendShapeWeight(shape) < SHAPE_OFF_BELOW ? 100 : 0);
    PlaySound(Names::ENDING);
    PlaySound(Names::ENDING_MEOW, 1);
}

Routine TreatTheTuffinGameManager::OnGameEnding() {
    co_await Seconds(3.5f);
    ShowEnding(true);
    if (ending)
        if (const Ref<Canvas> canvas = ending->Get<Canvas>())
            canvas->SetPlaneDistance(ENDING_PLANE_DISTANCE);
}

void TreatTheTuffinGameManager::PlaySound(const std::string& name, float delay, bool bgm) {
    if (bgm) {
        if (const Ref<SoundClip> clip = soundData ? soundData->GetBGMClip(name) : nullptr)
            QBSoundManager::Instance()->PlayBGM(clip);
        return;
    }
    StartRoutine(PlaySoundCor(name, delay));
}

Routine TreatTheTuffinGameManager::PlaySoundCor(std::string name, float delay) {
    co_await Seconds(delay);
    if (const Ref<SoundClip> clip = soundData ? soundData->GetSFXClip(name) : nullptr)
        QBSoundManager::Instance()->PlaySound(clip);
}

void TreatTheTuffinGameManager::PlayLoopSound(const std::string& name, bool stop) {
    if (stop) {
        QBSoundManager::Instance()->StopLoop(name);
        return;
    }
    if (const Ref<SoundClip> clip = soundData ? soundData->GetSFXClip(name) : nullptr)
        QBSoundManager::Instance()->PlayLoop(clip);
}

Routine TreatTheTuffinGameManager::PlayTimelineCor(List<SoundTimeLineEvent> timeline) {
    if (timeline.Empty())
        co_return;
    const float start = Time::Now();
    for (const SoundTimeLineEvent& event : timeline) {
        while (Time::Now() - start < event.time)
            co_await NextFrame();
        StartRoutine(PlaySoundCor(event.name, 0));
    }
}

Routine TreatTheTuffinGameManager::WaitStepAndComplete(int step, float delay, bool sound, bool anim) {
    while (gameStep <= step)
        co_await NextFrame();
    if (anim)
        tuffinAnim->Play(Names::TUFFIN_STEP_COMPLETE + injuredStr);
    if (sound)
        PlaySound(Names::GAME_TUFFINMEOW2);
    if (delay > 0)
        co_await Seconds(delay);
}

Routine TreatTheTuffinGameManager::TransitionCor() {
    if (const Ref<Veilshift::TransitionManager> transition = *Veilshift::TransitionManager::Instance)
        transition->PlayTransition(TRANSITION_TIME, 0);
    co_await Seconds(COVERED_AFTER);
}

Routine TreatTheTuffinGameManager::TutorialCor() {
    float idle = 0;
    while (true) {
        if (gameStep > 5 || !tutoObj) {
            Show(tutoObj, false);
            co_return;
        }
        if (Input::TouchCount() == 0) {
            idle += Time::Delta();
            if (idle >= HINT_AFTER && !tutoObj->IsActiveSelf()) {
                PlaySound(Names::GAME_GESTURE);
                tutoObj->SetActive(true);
                tutoTran->SetLocalPosition(tutoPos);
                tutoTran->SetLocalRotation(tutoRot);
                if (tutoAnim)
                    tutoAnim->Play(tutoAnimStr);
            }
        } else {
            Show(tutoObj, false);
            idle = 0;
        }
        co_await NextFrame();
    }
}

void TreatTheTuffinGameManager::MaterialChange(const Ref<MeshRenderer>& renderer, const Ref<Material>& material,
                                               int index) {
    if (!renderer || !material)
        return;
    if (!renderer->materials.HasIndex(index))
        renderer->materials.Resize(index + 1);
    renderer->materials[index] = material;
}

}
