#include "games/vehicletown/driving/driving_road.h"

#include "framework/util/html_color.h"
#include "games/vehicletown/driving/driving_game.h"
#include "games/vehicletown/driving/driving_vehicle.h"
#include "games/vehicletown/shared/motor_vale_game_data.h"

namespace Quorbel::VehicleTown {
namespace {

constexpr Vec3 RIGHT_FECTOR{10, 5, 5}, LEFT_FECTOR{-10, 5, 5};

bool IsVehicle(const Ref<Collider3D>& other) {
    return other && other->Owner()->tag == Camera::MAIN_TAG;
}

}

void NewDriveObj::OnStart() {
    if (!*target)
        target = Scenes::Find("Main Camera");
}

void NewDriveObj::OnFrame() {
    try {
        if (!*target)
            Log::Info("target Null!");
        const Ref<SceneObject> driver = target;
        if (type != ROAD)
            OwnerObject().LookAt(driver->Position(), OwnerObject().Up());
        const auto manager = *NewDriveGameManager::Instance;
        if (Position().z - driver->Position().z < -BEHIND && manager && !manager->isDoGameEnd)
            Reinstantiate();
    } catch (const std::exception&) {
        Log::Info("{} Catch", OwnerObject().name);
    }
}

void NewDriveObj::Reinstantiate() {
    OwnerObject().SetActive(false);
    if (const auto manager = *NewDriveGameManager::Instance)
        manager->ReInstantiate(&OwnerObject(), type);
    OwnerObject().SetActive(true);
}

void NewDriveObjCharacter::OnCreate() {
    for (const Ref<SceneObject>& child : OwnerObject().Children()) {
        if (child->name.find("star") == std::string::npos)
            child->SetActive(false);
    }
    if (idx >= 0 && idx < OwnerObject().ChildCount())
        Child(idx)->SetActive(true);
}

void NewDriveObjCharacter::OnStart() {
    NewDriveObj::OnStart();
    if (type != LEFT && type != RIGHT)
        return;
    fector = type == RIGHT ? RIGHT_FECTOR : LEFT_FECTOR;
    if (!DriveTrigger)
        return;
    applyDriveTrigger = DriveTrigger->CopyAt(Position() - fector);
    const auto zone = applyDriveTrigger->Get<NewDriveObjTrigger>();
    if (!zone)
        return;
    if (star)
        zone->SetStar(star->Get<NewDriveObjStar>());
    zone->SetCharacter(&OwnerObject());
}

void NewDriveObjCharacter::OnEnable() {
    if (isChangedMotion && OwnerObject().ChildCount() > 1)
        Child(1)->SetActive(false);
}

void NewDriveObjCharacter::Reinstantiate() {
    if (OwnerObject().ChildCount() == 0)
        return NewDriveObj::Reinstantiate();
    Child(idx)->SetActive(false);
    idx = (idx + 1) % OwnerObject().ChildCount();
    Child(idx)->SetActive(true);
    NewDriveObj::Reinstantiate();
    if (applyDriveTrigger) {
        applyDriveTrigger->SetPosition(Position() - fector);
        if (const auto zone = applyDriveTrigger->Get<NewDriveObjTrigger>())
            zone->SetStar(GetInChildren<NewDriveObjStar>());
    }
    if (isChangedMotion)
        Child(0)->SetActive(true);
}

void NewDriveObjStar::OnStart() {
    anim = Get<Animator>();
}

void NewDriveObjStar::OnEnable() {
    if (anim)
        anim->SetTrigger("idle");
}

void NewDriveObjStar::ParticleAnimSet(const std::string& animName) {
    if (anim)
        anim->SetTrigger(animName);
}

void NewDriveObjStar::OnOverlapBegin3D(Ref<Collider3D> other) {
    Log::Info("hi{}", other->Owner()->name);
    if (!anim)
        return;
    anim->SetTrigger("pop");
    if (const auto game = *DrivingGameFramework::Instance)
        QBSoundManager::Instance()->PlaySound(game->startClip);
}

void NewDriveObjTrigger::OnStart() {
    triggerCnt = 0;
    if (go_character)
        doc = go_character->Get<NewDriveObjCharacter>();
}

void NewDriveObjTrigger::OnOverlapBegin3D(Ref<Collider3D> other) {
    if (!IsVehicle(other))
        return;
    ++*triggerCnt;
    if (const auto car = *NewCarMove::Instance)
        car->Stop(true);
    ApplyFireEvents();
    DoStamp();
    const auto controller = *DriveGameController::Instance;
    if (*triggerCnt <= STAMP_SLOTS && controller && *triggerCnt - 1 < controller->stampsAnimator.Count())
        controller->stampsAnimator[*triggerCnt - 1]->SetTrigger("In");
    if (const auto manager = *NewDriveGameManager::Instance)
        QBSoundManager::Instance()->PlaySound(manager->missionClip);
    if (doc && doc->isChangedMotion) {
        if (go_character->ChildCount() > 1)
            go_character->Child(1)->SetActive(true);
    } else if (go_character) {
        StartRoutine(corDeAcivate(go_character, doc));
    }
    const auto game = *DrivingGameFramework::Instance;
    if (!game || !game->particleObj)
        return;
    if (_driveObjStar)
        game->particleObj->SetPosition(_driveObjStar->Position());
    if (const auto effect = game->particleObj->Get<Animator>())
        effect->SetTrigger("tap");
}

void NewDriveObjTrigger::ApplyFireEvents() {
    const auto game = *DrivingGameFramework::Instance;
    if (!game || !game->locSoundList)
        return;
    const int call = Random::Int(0, 2);
    QBSoundManager::Instance()->PlaySound(game->locSoundList->GetLocAudioClip(call == 1 ? "help" : "fire"));
}

void NewDriveObjTrigger::DoStamp() {
    const auto controller = *DriveGameController::Instance;
    if (!go_character || !controller)
        return;
    int slot = 0;
    for (const Ref<SceneObject>& child : go_character->Children()) {
        if (!child->IsActiveSelf())
            continue;
        const auto info = child->Get<CharacterTriggerInfo>();
        const Ref<Sprite> picture = info ? info->spriteImg : Ref<Sprite>();
        if (*triggerCnt <= STAMP_SLOTS && picture)
            slot = *triggerCnt - 1;
        if (slot < controller->stampSpriteConverter.Count())
            controller->stampSpriteConverter[slot]->ChangeSprite(picture);
    }
}

Routine NewDriveObjTrigger::corDeAcivate(Ref<SceneObject> character, Ref<NewDriveObjCharacter> reached) {
    co_await Seconds(HIDE_AFTER);
    const int drive = *MotorValeGameData::curDriveIdx;
    const int shown = reached ? reached->idx : 0;
    const auto variantPart = [&]() -> Ref<SceneObject> {
        if (shown >= character->ChildCount() || character->Child(shown)->ChildCount() == 0)
            return {};
        return character->Child(shown)->Child(0);
    };
    if (drive == 2) {
        if (character->ChildCount() > 0)
            character->Child(0)->SetActive(false);
    } else if (drive == 0) {
        if (const auto part = variantPart())
            part->SetActive(false);
    } else {
        character->SetActive(false);
    }
    co_await Seconds(HIDDEN_FOR);
    character->SetActive(true);
    if (drive == 0) {
        if (const auto part = variantPart())
            part->SetActive(true);
    }
}

void NewDriveRoad::OnCreate() {
    SetupForColor();
}

void NewDriveRoad::SetupForColor() {
    const std::optional<Color> color = ParseHtmlColor("#" + colorCode);
    if (!color)
        return;
    for (const int surface : {1, 2}) {
        if (surface >= OwnerObject().ChildCount())
            continue;
        for (const Ref<MeshRenderer>& renderer : Child(surface)->GetAllInChildren<MeshRenderer>()) {
            if (const Ref<Material> material = renderer->OwnMaterial())
                material->SetMainColor(*color);
        }
    }
}

void NewDriveRoad::OnStart() {
    const auto game = *DrivingGameFramework::Instance;
    if (!game || !game->loadStar || OwnerObject().ChildCount() == 0)
        return;
    starObj = game->loadStar->Copy(Child(0));
    ReInstantiate();
}

void NewDriveRoad::ReInstantiate() {
    if (!starObj)
        return;
    starObj->SetActive(true);
    starObj->SetLocalPosition({Random::Float(-STAR_SPREAD, STAR_SPREAD), STAR_HEIGHT, 0});
}

void StampSpriteConverter::OnCreate() {
    spriteRenderer = Get<SpriteRenderer>();
    image = Get<Image>();
}

void StampSpriteConverter::ChangeSprite(Ref<Sprite> sprite) {
    // A slot that has not been shown yet has not looked itself up.
    if (!spriteRenderer && !image)
        OnCreate();
    if (spriteRenderer)
        spriteRenderer->sprite = sprite;
    if (image)
        image->sprite = sprite;
}

void EndTrigger::OnCreate() {
    parentObj = Parent();
    SetLocalPosition(PLACE);
    if (!parentObj)
        return;
    for (const Ref<SceneObject>& child : parentObj->Children()) {
        if (child->name.find("fx") == std::string::npos)
            continue;
        child->SetActive(false);
        fxObj = child;
    }
}

void EndTrigger::OnOverlapBegin3D(Ref<Collider3D> other) {
    if (!IsVehicle(other))
        return;
    if (fxObj)
        fxObj->SetActive(true);
    if (const auto car = *NewCarMove::Instance)
        car->Stop(false);
}

void EndingMotion::OnCreate() {
    const int shown = Random::Int(0, 2);
    for (int index = 0; index < OwnerObject().ChildCount() && index < 2; ++index)
        Child(index)->SetActive(index == shown);
}

}
