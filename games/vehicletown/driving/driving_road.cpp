/*
 * Keeps a fixed set of roadside objects and tiles going as an endless road, and answers what the
 * vehicle touches on it. LayRoad copies the rows and tiles and gives the copies their types; an
 * object left behind the driver then asks the host to move it, and MoveAhead puts it one step past
 * its row's tail. A character makes a separate zone in front of itself, and the vehicle entering
 * that zone stops the car, raises the count shared by all zones, and uses it to pick the stamp
 * slot. The host is looked up through DriveHost::Current at each use and may be absent.
 */
#include "games/vehicletown/driving/driving_road.h"

#include "framework/util/html_color.h"
#include "games/vehicletown/driving/camera_drive.h"
#include "games/vehicletown/driving/drive_host.h"
#include "games/vehicletown/driving/driving_vehicle.h"
#include "games/vehicletown/shared/motor_vale_game_data.h"

namespace Quorbel::VehicleTown {
namespace {

// Subtracted from a character's position to place its zone. A right-hand character at (20, 6.5,
// 60) gets a zone at (10, 1.5, 55), and a left-hand one at (-20, 6.5, 60) gets (-10, 1.5, 55):
// both nearer the middle of the road and met before the character.
constexpr Vec3 RIGHT_FECTOR{10, 5, 5}, LEFT_FECTOR{-10, 5, 5};

// Goes by the tag of the collider's owner, while NewDriveObj finds its target by name, so the
// vehicle's object needs both.
bool IsVehicle(const Ref<Collider3D>& other) {
    return other && other->Owner()->tag == Camera::MAIN_TAG;
}

}

void NewDriveObj::OnStart() {
    // The target is shared by all road objects, so the first to start looks it up and the others
    // reuse it.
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
        const Ref<DriveHost> host = *DriveHost::Current;
        // With the driver at z 50, an object at 40 is exactly 10 behind and stays, while one at 39
        // moves ahead. Once the host reports the end, passed objects stay where they are.
        if (Position().z - driver->Position().z < -BEHIND && host && !host->IsDoGameEnd())
            Reinstantiate();
    } catch (const std::exception&) {
        Log::Info("{} Catch", OwnerObject().name);
    }
}

void NewDriveObj::Reinstantiate() {
    // Hidden before the move and shown after it, so that OnEnable runs at the new place: there a
    // star goes back to "idle" and a character puts its second pose away.
    OwnerObject().SetActive(false);
    if (const Ref<DriveHost> host = *DriveHost::Current)
        host->ReInstantiate(&OwnerObject(), type);
    OwnerObject().SetActive(true);
}

void NewDriveObjCharacter::OnCreate() {
    for (const Ref<SceneObject>& child : OwnerObject().Children()) {
        if (child->name.find("star") == std::string::npos)
            child->SetActive(false);
    }
    // An idx outside the children leaves all of them hidden, apart from those named with "star".
    if (idx >= 0 && idx < OwnerObject().ChildCount())
        Child(idx)->SetActive(true);
}

void NewDriveObjCharacter::OnStart() {
    NewDriveObj::OnStart();
    if (type != LEFT && type != RIGHT)
        return;
    // Chosen once, from the type at this moment, so SetType must come before OnStart, as LayRoad
    // does right after copying.
    fector = type == RIGHT ? RIGHT_FECTOR : LEFT_FECTOR;
    if (!DriveTrigger)
        return;
    applyDriveTrigger = DriveTrigger->CopyAt(Position() - fector);
    const auto zone = applyDriveTrigger->Get<NewDriveObjTrigger>();
    if (!zone)
        return;
    if (star)
        zone->SetStar(star->Get<NewDriveObjStar>());
    // The zone's own OnStart reads its doc from this object, so it has to be set before that runs.
    zone->SetCharacter(&OwnerObject());
}

void NewDriveObjCharacter::OnEnable() {
    if (isChangedMotion && OwnerObject().ChildCount() > 1)
        Child(1)->SetActive(false);
}

void NewDriveObjCharacter::Reinstantiate() {
    // Without children there is no variant to change, and the modulo below would divide by zero.
    if (OwnerObject().ChildCount() == 0)
        return NewDriveObj::Reinstantiate();
    Child(idx)->SetActive(false);
    // Wraps round all children: with three of them, idx 2 goes back to 0.
    idx = (idx + 1) % OwnerObject().ChildCount();
    Child(idx)->SetActive(true);
    NewDriveObj::Reinstantiate();
    // Comes after the base call, because the zone is placed from the character's new position. The
    // star is looked up again since the variant has changed; finding none clears the zone's old
    // one.
    if (applyDriveTrigger) {
        applyDriveTrigger->SetPosition(Position() - fector);
        if (const auto zone = applyDriveTrigger->Get<NewDriveObjTrigger>())
            zone->SetStar(GetInChildren<NewDriveObjStar>());
    }
    // A character with two poses begins each new pass in child 0. When idx goes from 0 to 1, child
    // 1 is shown above, hidden again by OnEnable during the base call, and child 0 takes its place
    // here.
    if (isChangedMotion)
        Child(0)->SetActive(true);
}

void NewDriveObjStar::OnStart() {
    anim = Get<Animator>();
}

void NewDriveObjStar::OnEnable() {
    // The animator is only looked up in OnStart, so an enabling before that triggers nothing.
    if (anim)
        anim->SetTrigger("idle");
}

void NewDriveObjStar::ParticleAnimSet(const std::string& animName) {
    if (anim)
        anim->SetTrigger(animName);
}

void NewDriveObjStar::OnOverlapBegin3D(Ref<Collider3D> other) {
    Log::Info("hi{}", other->Owner()->name);
    if (anim)
        anim->SetTrigger("pop");
    else if (!soundsWithoutAnim)
        return;
    if (const Ref<DriveHost> host = *DriveHost::Current)
        host->PlaySound(host->StarClip());
}

void NewDriveObjTrigger::OnStart() {
    // Each zone that starts resets the shared count, so the zones must have started before the
    // first character is reached.
    triggerCnt = 0;
    if (go_character)
        doc = go_character->Get<NewDriveObjCharacter>();
}

void NewDriveObjTrigger::OnOverlapBegin3D(Ref<Collider3D> other) {
    if (!IsVehicle(other))
        return;
    // Raised before anything reads it: the first character makes it 1, and both the stamp picture
    // and its animation use count - 1, here slot 0.
    ++*triggerCnt;
    if (const auto car = *NewCarMove::Instance)
        car->Stop(true);
    const Ref<DriveHost> host = *DriveHost::Current;
    if (popsStar && _driveObjStar)
        _driveObjStar->ParticleAnimSet("pop");
    if (greets)
        Greet();
    else
        ApplyFireEvents();
    DoStamp();
    if (!host)
        return;
    const List<Ref<Animator>> anis = host->StampAnis();
    if (*triggerCnt <= STAMP_SLOTS && *triggerCnt - 1 < anis.Count() && anis[*triggerCnt - 1])
        anis[*triggerCnt - 1]->SetTrigger("In");
    host->PlaySound(host->MissionClip());
    // A character with a second pose stays in view and changes to it; others are hidden for a
    // while by the routine, which runs on the zone and not on the object being hidden.
    if (doc && doc->isChangedMotion) {
        if (go_character->ChildCount() > 1)
            go_character->Child(1)->SetActive(true);
    } else if (go_character) {
        StartRoutine(corDeAcivate(go_character, doc));
    }
    const Ref<SceneObject> particle = host->Particle();
    if (!particle || (tapsOnlyAtStar && !_driveObjStar))
        return;
    // Without a star the effect plays wherever it was last placed, unless tapsOnlyAtStar has
    // already ended the method.
    if (_driveObjStar)
        particle->SetPosition(_driveObjStar->Position());
    if (const auto effect = particle->Get<Animator>())
        effect->SetTrigger("tap");
}

void NewDriveObjTrigger::ApplyFireEvents() {
    const Ref<DriveHost> host = *DriveHost::Current;
    if (!host || !host->LocSounds())
        return;
    const int call = Random::Int(0, 2);
    host->PlaySound(host->LocSounds()->GetLocAudioClip(call == 1 ? "help" : "fire"));
}

void NewDriveObjTrigger::Greet() {
    const Ref<DriveHost> host = *DriveHost::Current;
    if (!host)
        return;
    // A clip of the character's own wins over the host's. Characters of another type, or with no
    // clip loaded, fall back to the host's, and with neither nothing is played.
    const Ref<DriveObjCharacter> greeter = doc ? doc.As<DriveObjCharacter>() : Ref<DriveObjCharacter>();
    if (greeter && greeter->arriveClip)
        host->PlaySound(greeter->arriveClip);
    else if (const Ref<SoundClip> arrive = host->ArriveClip())
        host->PlaySound(arrive);
}

void NewDriveObjTrigger::DoStamp() {
    const Ref<DriveHost> host = *DriveHost::Current;
    if (!go_character || !host)
        return;
    const List<Ref<StampSpriteConverter>> slots = host->StampSlots();
    int slot = 0;
    for (const Ref<SceneObject>& child : go_character->Children()) {
        // The active child is the variant on show, and its CharacterTriggerInfo supplies the
        // picture. The third character reached has count 3, so its picture goes to slot 2.
        if (!child->IsActiveSelf())
            continue;
        const auto info = child->Get<CharacterTriggerInfo>();
        const Ref<Sprite> picture = info ? info->spriteImg : Ref<Sprite>();
        if (*triggerCnt <= STAMP_SLOTS && picture)
            slot = *triggerCnt - 1;
        if (slot < slots.Count() && slots[slot])
            slots[slot]->ChangeSprite(picture);
    }
}

// Hides 1.2 seconds after the contact and shows again 1.8 seconds later, 3 seconds in all. The
// drive index decides how much disappears: a part of the shown variant, child 0, or the whole
// character.
Routine NewDriveObjTrigger::corDeAcivate(Ref<SceneObject> character, Ref<NewDriveObjCharacter> reached) {
    co_await Seconds(HIDE_AFTER);
    const int drive = *MotorValeGameData::curDriveIdx;
    // Kept for the whole routine, so the part shown again is the one that was hidden even if idx
    // has moved on meanwhile.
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
    // A greeting character has a new greeting for its next pass.
    if (const Ref<DriveObjCharacter> greeter = reached ? reached.As<DriveObjCharacter>() : Ref<DriveObjCharacter>();
        greeter && greeter->arriveClip)
        greeter->ArriveClipInit();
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

Ref<SceneObject> NewDriveRoad::StarTemplate() const {
    const Ref<DriveHost> host = *DriveHost::Current;
    return host ? host->LoadStar() : Ref<SceneObject>();
}

void NewDriveRoad::OnStart() {
    const Ref<SceneObject> star = StarTemplate();
    if (!star || OwnerObject().ChildCount() == 0)
        return;
    // Made once as a child of the tile's child 0, so it travels with the tile and is reused on
    // each pass. StarTemplate is virtual, which lets DriveRoad supply its own template.
    starObj = star->Copy(Child(0));
    ReInstantiate();
}

// Places only the star; moving the tile itself is the work of NewDriveObj::Reinstantiate and
// MoveAhead.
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
    // Hides every child named with "fx" but remembers the last one, which alone is shown on
    // arrival.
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

void DriveObjCharacter::OnCreate() {
    NewDriveObjCharacter::OnCreate();
    const int drive = *MotorValeGameData::curDriveIdx;
    curDriveIdx = drive == 6 || drive == 9 ? 1 : drive;
    const Ref<DriveHost> host = *DriveHost::Current;
    // When the host has an arrive clip, the character keeps none of its own, and Greet then plays
    // the host's.
    if (!host || !host->ArriveClip())
        ArriveClipInit();
}

void DriveObjCharacter::ArriveClipInit() {
    static const char* const GREETINGS[] = {"goodmorning", "hi", "imhere", "meme", "thankyou"};
    static const char* const CALLS[] = {"fire", "help"};
    static const char* const CRIES[] = {"help", "helpme", "imhere"};
    static const char* const THANKS[] = {"imhere", "thankyou"};
    // Cleared first, so that a return without loading leaves no old clip and Greet falls back to
    // the host's.
    arriveClip = nullptr;
    arriveclipName = "null";
    switch (curDriveIdx) {
    case 1:
        // The bound is the table's length and counts as exclusive, so a table that grows needs its
        // bound raised too.
        arriveclipName = GREETINGS[Random::Int(0, 5)];
        break;
    case 2:
        arriveclipName = CALLS[Random::Int(0, 2)];
        break;
    case 7:
        arriveclipName = CRIES[Random::Int(0, 3)];
        break;
    case 8:
        arriveclipName = THANKS[Random::Int(0, 2)];
        break;
    default:
        break;
    }
    if (!loadsClip)
        return;
    const Ref<GameDrive> game = GameDrive::Instance();
    if (!game)
        return;
    arriveClip = arriveclipName == "null" ? game->GetSound() : game->GetLocSound(arriveclipName);
}

void DriveObjAnim::OnCreate() {
    x = Random::Float(-PI, PI);
    oldPos = Position().y;
}

void DriveObjAnim::OnFrame() {
    // The phase grows by 1.5 radians a second, so one bob takes about 4.2 seconds. Only the height
    // is overwritten; x and z are read afresh, which lets the object be moved along the road
    // meanwhile.
    x += SPEED * Time::Delta();
    const Vec3 at = Position();
    SetPosition({at.x, oldPos + length * std::sin(x), at.z});
}

void DriveHost::LayRoad(const List<Ref<SceneObject>>& right, const List<Ref<SceneObject>>& left,
                        const Ref<SceneObject>& road, int tiles, Vec2 side, float zDistance, float zRoadDistance,
                        const Ref<SceneObject>& container, Tails tails) {
    const auto place = [&](const List<Ref<SceneObject>>& row, float x, int type, Vec3& tail) {
        for (int i = 0; i < row.Count(); ++i) {
            const Ref<SceneObject> copy =
                row[i] ? row[i]->CopyAt({x, side.y, zDistance * float(i)}, {}, container) : Ref<SceneObject>();
            if (!copy) {
                if (type == NewDriveObj::RIGHT)
                    Log::Info("what nil{}", i);
                // A missing entry leaves a gap at its distance and does not move the tail.
                continue;
            }
            if (const auto roadside = copy->Get<NewDriveObj>())
                roadside->SetType(type);
            // Ends as the position of the last copy placed, from which MoveAhead counts on: three
            // objects 30 apart lie at 0, 30 and 60, and the first one passed goes to 90.
            tail = copy->Position();
        }
    };
    place(right, side.x, NewDriveObj::RIGHT, tails.right);
    place(left, -side.x, NewDriveObj::LEFT, tails.left);
    if (!road)
        return;
    for (int i = 0; i < tiles; ++i) {
        const Ref<SceneObject> tile = road->CopyAt({0, 0, zRoadDistance * float(i)}, {}, container);
        if (const auto roadside = tile->Get<NewDriveObj>())
            roadside->SetType(NewDriveObj::ROAD);
        tails.road = tile->Position();
    }
}

void DriveHost::MoveAhead(const Ref<SceneObject>& object, int type, float zDistance, float zRoadDistance, Tails tails) {
    switch (type) {
    case NewDriveObj::ROAD:
        // The tail moves first and the tile takes its place, so tiles passed one after another
        // line up without overlap. With 15 tiles 25 apart the tail is at 350, and the next tile
        // goes to 375.
        tails.road += Vec3{0, 0, zRoadDistance};
        object->SetPosition(tails.road);
        if (const auto tile = object->Get<NewDriveRoad>())
            tile->ReInstantiate();
        break;
    case NewDriveObj::RIGHT:
        tails.right += Vec3{0, 0, zDistance};
        object->SetPosition(tails.right);
        break;
    case NewDriveObj::LEFT:
        tails.left += Vec3{0, 0, zDistance};
        object->SetPosition(tails.left);
        break;
    default:
        break;
    }
}

Routine DriveHost::ShowRoadHint(Ref<SceneObject> hint) {
    const auto camera = Camera::Main();
    // Once a character has been reached, the hint is no longer shown.
    if (*NewDriveObjTrigger::triggerCnt > 0 || !hint || !camera)
        co_return;
    // Copied under the camera's object, so the hint keeps its place in view while the vehicle
    // moves.
    const Ref<SceneObject> shown = hint->Copy(camera->Owner());
    shown->SetLocalPosition(TUTORIAL_AT);
    shown->SetLocalScale(TUTORIAL_SCALE);
    co_await Seconds(TUTORIAL_FOR);
    // A touch may have put it away already.
    if (shown)
        shown->Destroy();
}

}
