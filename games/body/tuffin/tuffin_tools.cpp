#include "games/body/tuffin/tuffin_tools.h"

#include <cmath>
#include <numbers>

namespace Quorbel::TreatTheTuffinGame {
namespace {

using Names = TreatTheTuffinGameNames;

void Show(const AnyObject& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// Length 1, or zero for a direction too short to have one.
Vec3 Direction(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    return way.Length() > 0.00001f ? way.Normalized() : Vec3{};
}

}

void TreatTheTuffinGameCommonObjects::OnStart() {
    TouchFramework3D::OnStart();
    ReturnBackPos = Position();
}

void TreatTheTuffinGameCommonObjects::OnEnable() {
    TouchFramework3D::OnEnable();
    SetUp();
}

void TreatTheTuffinGameCommonObjects::SetUp() {
    MainCam = Camera::Main();
    gm = *TreatTheTuffinGameManager::Instance;
    if (!gm)
        return;
    TARGET_NAME += gm->injuredStr;
    Log::Info(TARGET_NAME);
    targetTran = Scenes::Find(TARGET_NAME);
    if (const auto place = gm->tutoPosDictionary.find({gm->injuredStr, tutoIndex});
        place != gm->tutoPosDictionary.end()) {
        gm->tutoPos = place->second.first;
        gm->tutoRot = place->second.second;
    }
    gm->tutoAnimStr = tutoAnimStr + gm->injuredStr;
    StartRoutine(WaitForStartStep(stepDelay));
}

Routine TreatTheTuffinGameCommonObjects::WaitForStartStep(float delay) {
    co_await Seconds(delay);
    stepStart = true;
}

void TreatTheTuffinGameCommonObjects::TouchBeginCustom() {
    if (!Running())
        return;
    TouchFramework3D::TouchBeginCustom();
    m_grabbed = true;
    gm->PlaySound(Names::GAME_TOUCH);
    if (objectAnim)
        objectAnim->Play(Names::TOUCH);
}

bool TreatTheTuffinGameCommonObjects::Aimed() const {
    if (!MainCam || !targetTran || !objectPointTran)
        return false;
    const Vec3 eye = MainCam->Owner()->Position();
    const float cosine = std::cos(angleTolerance * std::numbers::pi_v<float> / 180);
    return Vec3::Dot(Direction(eye, targetTran->Position()), Direction(eye, objectPointTran->Position())) > cosine;
}

void TreatTheTuffinGameCommonObjects::DragCustom(const Touch& touch) {
    // A touch that came down before the tool was ready has no depth measured: it would pull the tool to the camera.
    if (!Running() || !m_grabbed)
        return;
    TouchFramework3D::DragCustom(touch);
    if (Aimed() && progress < 1 && nowDragging)
        HandleProgress();
    else if (progress >= 1 && !stepDone)
        HandleStepCompletion();
    else
        HandleAlignmentBreak();
}

void TreatTheTuffinGameCommonObjects::TouchEndCustom() {
    const bool grabbed = std::exchange(m_grabbed, false);
    if (!Running())
        return;
    if (grabbed)
        DragToTarget::TouchEndCustom();
    if (objectAnim)
        objectAnim->Play(Names::IDLE);
}

void TreatTheTuffinGameCommonObjects::HandleProgress() {
    timer += Time::Delta();
    progress = Math::Clamp(timer / duration, 0.0f, 1.0f);
}

void TreatTheTuffinGameCommonObjects::HandleStepCompletion() {
    stepDone = true;
    Show(completeFx, true);
    ++gm->gameStep;
    if (objectAnim)
        objectAnim->Play(Names::DISAPPEAR);
}

void TreatTheTuffinGameInjector::SetUp() {
    TARGET_NAME = "poorcat_tuffin_germs_";
    TreatTheTuffinGameCommonObjects::SetUp();
}

void TreatTheTuffinGameInjector::TouchBeginCustom() {
    if (!Running())
        return;
    TreatTheTuffinGameCommonObjects::TouchBeginCustom();
    gm->PlayLoopSound(Names::GAME_WASH, false);
}

void TreatTheTuffinGameInjector::TouchEndCustom() {
    if (Running()) {
        Show(popWaterObj, false);
        gm->PlayLoopSound(Names::GAME_WASH, true);
    }
    TreatTheTuffinGameCommonObjects::TouchEndCustom();
}

void TreatTheTuffinGameInjector::HandleProgress() {
    TreatTheTuffinGameCommonObjects::HandleProgress();
    Show(popWaterObj, true);
    if (isGermDead || progress < 0.5f)
        return;
    isGermDead = true;
    gm->PlayLoopSound(Names::GAME_WASH, true);
    if (const Ref<Animator> germs = targetTran ? targetTran->Get<Animator>() : nullptr)
        germs->Play(Names::GERMS_DIE);
    gm->PlaySound(Names::GAME_GERMDIE, 0.5f);
}

void TreatTheTuffinGameInjector::HandleStepCompletion() {
    TreatTheTuffinGameCommonObjects::HandleStepCompletion();
    Show(popWaterObj, false);
    gm->PlayLoopSound(Names::GAME_WASH, true);
}

void TreatTheTuffinGameInjector::HandleAlignmentBreak() {
    Show(popWaterObj, false);
}

Color TreatTheTuffinGameOintment::SmearColor(int index) {
    return index == 0 ? Color{253 / 255.0f, 32 / 255.0f, 116 / 255.0f, 0}
                      : Color{9 / 255.0f, 184 / 255.0f, 136 / 255.0f, 0};
}

void TreatTheTuffinGameOintment::SetUp() {
    TARGET_NAME = "ointment_";
    TreatTheTuffinGameCommonObjects::SetUp();
    if (!gm || !targetTran)
        return;
    targetTran = targetTran->Child(0);
    ointmentSMR = targetTran->Get<SkinnedMeshRenderer>();
    completeFx = gm->fxParent->Child(gm->injuredIndex);
    healFX = gm->fxParent->Child(gm->injuredIndex + 2);
    Show(gm->guideLineList[gm->injuredIndex], true);
    colorIndex = Random::Int(0, 2);
    if (ointmentSMR)
        for (const Ref<Material>& material : ointmentSMR->OwnMaterials())
            if (material->HasProperty("_TextureColor"))
                material->SetColor("_TextureColor", SmearColor(colorIndex));
    const Ref<SceneObject> tube = Owner()->Child(0);
    for (const int part : {1, 0})
        TreatTheTuffinGameManager::MaterialChange(tube->Child(part)->Get<MeshRenderer>(),
                                                  gm->tuffinGameData->GetOintmentMaterial(colorIndex), 0);
}

void TreatTheTuffinGameOintment::StopLoops() {
    gm->PlayLoopSound(Names::GAME_OINTMENT, true);
    gm->PlayLoopSound(Names::GAME_HEAL, true);
}

void TreatTheTuffinGameOintment::TouchEndCustom() {
    if (gm) {
        StopLoops();
        Show(healFX, false);
    }
    TreatTheTuffinGameCommonObjects::TouchEndCustom();
}

void TreatTheTuffinGameOintment::HandleProgress() {
    Show(gm->guideLineList[gm->injuredIndex], false);
    gm->PlayLoopSound(Names::GAME_OINTMENT, false);
    gm->PlayLoopSound(Names::GAME_HEAL, false);
    Show(healFX, true);
    Show(targetTran, true);
    TreatTheTuffinGameCommonObjects::HandleProgress();
    if (ointmentSMR && blendShapeIndex < ointmentSMR->BlendShapeCount())
        ointmentSMR->SetBlendShapeWeight(blendShapeIndex, progress * SMEAR_WEIGHT);
}

void TreatTheTuffinGameOintment::HandleStepCompletion() {
    StopLoops();
    Show(completeFx, true);
    Show(healFX, false);
    stepDone = true;
    ++gm->gameStep;
    gm->PlaySound(Names::GAME_APPLY_DONE);
    Owner()->SetActive(false);
}

void TreatTheTuffinGameOintment::HandleAlignmentBreak() {
    StopLoops();
    Show(healFX, false);
}

void TreatTheTuffinGameBandage::SetUp() {
    TARGET_NAME = "ointment_";
    TreatTheTuffinGameCommonObjects::SetUp();
    if (!gm)
        return;
    completeFx = gm->fxParent->Child(gm->injuredIndex + 4);
    const Ref<SceneObject> effects = Owner()->Child(0)->Child(0);
    fxObjList = {effects->Child(0), effects->Child(1)};
    Log::Info("{} {}", tutoAnimStr, tutoAnimStr.find("purple") != std::string::npos);
    gm->tutoAnimStr = "ani_dragandswipe_purple_" + gm->injuredStr;
}

void TreatTheTuffinGameBandage::TouchBeginCustom() {
    if (!gm)
        return;
    if (!selected) {
        selected = true;
        Show(otherBandageObj, false);
        for (const Ref<SkinnedMeshRenderer>& renderer : bandageSMR)
            TreatTheTuffinGameManager::MaterialChange(renderer, gm->tuffinGameData->GetBandageMaterial(myBandageIndex),
                                                      0);
        ++gm->gameStep;
        Show(gm->guideLineList[gm->injuredIndex], true);
        gm->tutoAnimStr = tutoAnimStr + gm->injuredStr;
    }
    if (!Running())
        return;
    TreatTheTuffinGameCommonObjects::TouchBeginCustom();
    if (objectAnim)
        objectAnim->speed = 0;
    for (const Ref<SceneObject>& effect : fxObjList)
        Show(effect, false);
}

void TreatTheTuffinGameBandage::TouchEndCustom() {
    TreatTheTuffinGameCommonObjects::TouchEndCustom();
    if (objectAnim)
        objectAnim->speed = 1;
    for (const Ref<SceneObject>& effect : fxObjList)
        Show(effect, true);
    targetInside = false;
    lastExitDirection = 0;
}

void TreatTheTuffinGameBandage::HandleProgress() {
    targetInside = true;
    Show(gm->guideLineList[gm->injuredIndex], false);
}

void TreatTheTuffinGameBandage::HandleAlignmentBreak() {
    if (!Running() || !targetInside)
        return;
    targetInside = false;
    const int side = objectPointTran->Position().x >= targetTran->Position().x ? 1 : -1;
    if (side == lastExitDirection)
        return;
    ++bandingStep;
    gm->tuffinAnim->Play(Names::TUFFIN_BANDING + gm->injuredStr + std::to_string(bandingStep));
    lastExitDirection = side;
    gm->PlaySound(Names::GAME_BANDAGE);
    if (bandingStep < STROKES)
        return;
    stepDone = true;
    ++gm->gameStep;
    Show(completeFx, true);
    gm->PlaySound(Names::GAME_APPLY_DONE, 1);
    Owner()->SetActive(false);
}

}
