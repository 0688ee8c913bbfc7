/*
 * Runs one round of a drag-and-drop bridge puzzle. SetAddressableBundle loads the data and places
 * a copy of the bridge that the resource key selects; InitGame needs that copy to turn random
 * pieces into ghosts and put their doubles in the tray. The loop then feeds the first touch to
 * select, drag and drop until enough pieces fit, and the outro drives the car off. Tags tie the
 * steps together: a ghost's tag lets triggers collect it, a double's tag lets the touch ray pick
 * it. `selectedObject` is set only between a successful pick and the drop.
 */
#include "games/rescue/toycar_bridge/toycar_bridge_game.h"

#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/ui/canvas.h"

namespace Quorbel::ToyCarBridge {
namespace {

using Names = ToyCarBridegeNames;

constexpr float TAIL_WAIT = 0.016f;
constexpr float GHOST_ALPHA = 0.5f;
constexpr int FLOATS = 3;
/// The anchor among the controller's children that the bridge is placed in.
constexpr int ANCHOR_CHILD = 3;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void MakeSolid(const Ref<SceneObject>& piece) {
    // A trigger box reports overlaps but blocks nothing; clearing the flag makes it solid. A null
    // piece, or one without a box collider, is skipped.
    if (const Ref<BoxCollider3D> box = piece ? piece->Get<BoxCollider3D>() : nullptr)
        box->isTrigger = false;
}

/// The animator of the tray slot that holds the piece: its grandparent's.
Ref<Animator> SlotAnimator(const Ref<SceneObject>& piece) {
    // InitGame hangs each copy under child 0 of its slot, so the slot is two parents up. After a
    // correct drop the piece hangs directly under the slot and this walk would go one level too
    // high.
    const Ref<SceneObject> holder = piece ? piece->Parent() : nullptr;
    const Ref<SceneObject> slot = holder ? holder->Parent() : nullptr;
    return slot ? slot->Get<Animator>() : nullptr;
}

}

Ref<SceneObject> ToycarBridgeGameData::GetBridgeSceneObject(int index) const {
    return m_bridgeSceneObjects.HasIndex(index) ? m_bridgeSceneObjects[index] : nullptr;
}

// The piece trigger.

void ToyCarBridegeTrigger::OnOverlapBegin3D(Ref<Collider3D> other) {
    // InitGame gives this tag to the ghosts only, so overlaps with tray pieces or other scenery
    // are not collected.
    if (other && other->Owner()->tag == Names::CORRECT_TAG)
        LstBasketTrans.Add(other->Owner());
}

void ToyCarBridegeTrigger::OnOverlapEnd3D(Ref<Collider3D> other) {
    if (other && other->Owner()->tag == Names::CORRECT_TAG)
        LstBasketTrans.Remove(other->Owner());
}

Ref<SceneObject> ToyCarBridegeTrigger::CheckDistance() {
    // Tested before the remembered gap is used, so a piece dropped away from every gap gets null
    // even if it touched one earlier.
    if (LstBasketTrans.Empty())
        return nullptr;
    if (!NearObjectTrans)
        NearObjectTrans = LstBasketTrans[0];
    Ref<SceneObject> best = NearObjectTrans;
    const Vec3 here = Position();
    float nearest = (best->Position() - here).Length();
    // The search starts from the remembered gap and moves on only to a strictly nearer one. With
    // that gap at distance 5 and overlapped gaps at 3 and 2, `best` goes from 5 to 3 to 2; on a
    // tie the earlier one stays.
    for (const Ref<SceneObject>& gap : LstBasketTrans) {
        const float distance = (gap->Position() - here).Length();
        if (distance < nearest) {
            best = gap;
            nearest = distance;
        }
    }
    return best;
}

// The game.

List<int> ToyCarBridgeGameManager::PickUniqueNumbers(int max, int count) {
    List<int> pool;
    for (int number = 0; number < max; ++number)
        pool.Add(number);
    List<int> picked;
    // Each drawn number leaves the pool, which rules out repeats. For `max` 6 and `count` 4 the
    // draws come from 6, 5, 4 and 3 numbers; for `max` 3 the pool runs dry after three. The upper
    // bound of the random index has to be exclusive, or it could point past the pool's end.
    for (int taken = 0; taken < count && !pool.Empty(); ++taken)
        picked.Add(pool.TakeAt(Random::Int(0, pool.Count())));
    return picked;
}

int ToyCarBridgeGameManager::BridgeIndex(const std::string& resKey, std::uint8_t& colorByte) {
    if (resKey == "block") {
        colorByte = 200;
        return 0;
    }
    if (resKey == "wood") {
        colorByte = 255;
        return 1;
    }
    if (resKey == "jungle") {
        colorByte = 200;
        return 2;
    }
    // An unknown key falls back to bridge 0 without touching `colorByte`, so the ghosts keep the
    // field's initial 255, a full white tint, rather than the 200 of "block".
    return 0;
}

void ToyCarBridgeGameManager::MakeGhost(const Ref<SceneObject>& piece, std::uint8_t colorByte) {
    const Ref<MeshRenderer> renderer = piece ? piece->Get<MeshRenderer>() : nullptr;
    if (!renderer)
        return;
    // The cast comes before the division because 200 / 255 in integers is 0, which would be black;
    // as floats it is about 0.78.
    const float grey = float(colorByte) / 255;
    for (const Ref<Material>& material : renderer->OwnMaterials()) {
        if (!material)
            continue;
        // Both properties are tested first, so a material whose shader lacks one still gets the
        // rest of the treatment.
        if (material->HasProperty(Names::MAIN_TEXTURE))
            material->SetTexture(Names::MAIN_TEXTURE, nullptr);
        if (material->HasProperty(Names::GHOST_COLOR))
            material->SetColor(Names::GHOST_COLOR, {grey, grey, grey, 1});
        material->SetMainColor(material->MainColor().WithAlpha(GHOST_ALPHA));
    }
}

Task<> ToyCarBridgeGameManager::SetAddressableBundle() {
    toycarBrideGameData = co_await LoadGameData<ToycarBridgeGameData>(DataKey::ByIndex());
    locSoundData = toycarBrideGameData->GetLocSoundData();
    soundData = toycarBrideGameData->GetSoundData();

    // This also fills the member `colorByte`, which InitGame later passes to MakeGhost.
    const int index = BridgeIndex(*RunGameSetting::ResKey, colorByte);
    const Ref<SceneObject> bridge = toycarBrideGameData->GetBridgeSceneObject(index);
    const Ref<SceneObject> anchor = Owner()->ChildCount() > ANCHOR_CHILD ? Owner()->Child(ANCHOR_CHILD) : nullptr;
    // Leaving here keeps `bridgeContainer` null, which InitGame, the intro and the outro each test
    // before they use it.
    if (!bridge || !anchor) {
        Log::Error("[Exception] the bridge {} or its place is missing", index);
        co_return;
    }
    bridgeContainer = bridge->CopyAt(anchor->Position(), {}, anchor)->Get<ToyCarBridgeContainer>();
}

void ToyCarBridgeGameManager::InitGame() {
    StartSound(Names::GAME_BGM, 0, true);
    StartSound(Names::W_DRIVE);
    if (!bridgeContainer)
        return;
    gameCarAnim = bridgeContainer->gameToyCarAnim;

    RenderSettings::skybox = skybox;
    cam = bridgeContainer->cam;
    // The membership test keeps the UI camera from being stacked twice on the same camera.
    if (cam && uicam && !cam->stack.Contains(uicam))
        cam->stack.Add(uicam);

    const List<Ref<SceneObject>>& blocks = bridgeContainer->selectedBlockObjects;
    if (blocks.Empty())
        return;
    const List<int> picks = PickUniqueNumbers(blocks.Count(), PIECES);
    const Ref<SceneObject> tray = bridgeContainer->touchObjPos;
    // Slots and picks are paired by index, and the shorter of the two ends the loop. Without a
    // tray nothing is ghosted or copied.
    for (int index = 0; tray && index < tray->ChildCount() && index < picks.Count(); ++index) {
        const Ref<SceneObject> slot = tray->Child(index);
        const Ref<SceneObject> piece = blocks[picks[index]];
        if (!piece || slot->ChildCount() == 0)
            continue;
        // The copy must be made before the piece is retagged and ghosted, or the tray would
        // receive a half-transparent ghost instead of the piece with its picture. It keeps the
        // piece's rotation but takes the slot's position.
        piece->CopyAt(slot->Position(), piece->Rotation(), slot->Child(0))->tag = Names::TARGET_TAG;
        piece->tag = Names::CORRECT_TAG;
        MakeGhost(piece, colorByte);
    }
}

Routine ToyCarBridgeGameManager::OnGameIntro() {
    if (!bridgeContainer)
        co_return;
    const ToyCarBridgeContainer& bridge = *bridgeContainer;
    // Any key that contains "block" gets the bump, while BridgeIndex asks for the exact word.
    if (Contains(*RunGameSetting::ResKey, "block"))
        StartSound(Names::W_BUMP, 1);
    // StartSound does not wait, so these delays all count from the same moment and run alongside
    // the intro's pause.
    StartSound(Names::CRUSH, bridge.crushTime);
    StartSound(Names::B_DROP, bridge.dropTime);
    StartSound(Names::TRASITION, bridge.changeTime);
    co_await Seconds(INTRO_SECONDS);

    for (const Ref<SceneObject>& shown : bridge.sceneObjects)
        Show(shown, true);
    for (const Ref<SceneObject>& hidden : bridge.introObjects)
        Show(hidden, false);
    Show(bridge.introCam, false);
    if (cam)
        cam->Owner()->SetActive(true);

    const Ref<SceneObject> tray = bridge.touchObjPos;
    if (!tray)
        co_return;
    const List<int> floats = PickUniqueNumbers(FLOATS, FLOATS);
    for (int slot = 0; slot < tray->ChildCount(); ++slot) {
        const bool last = slot == tray->ChildCount() - 1;
        // The shuffled 0 to 2 become animation numbers 1 to 3, so the slots before the last differ
        // from each other. With four slots and the shuffle 2, 0, 1 they play 3, 1, 2, and the last
        // slot plays a random one of the three.
        const int number = !last && floats.HasIndex(slot) ? floats[slot] + 1 : Random::Int(1, FLOATS + 1);
        if (const Ref<Animator> animator = tray->Child(slot)->Get<Animator>())
            animator->Play(Names::BLOCK_IDLE + std::to_string(number));
    }
}

Routine ToyCarBridgeGameManager::OnGameLoop() {
    while (correctCount < PIECES) {
        if (Input::TouchCount() > 0) {
            const Touch touch = Input::GetTouch(0);
            if (touch.phase == TouchPhase::Began)
                TrySelectObject(touch.position);
            else if (touch.phase == TouchPhase::Moved && selectedObject)
                DragSelectedObject(touch.position);
            else if (touch.IsOver())
                CheckCorrect();
        }
        // Hands control back once per pass; without it the loop would hold the frame forever while
        // it waits for a touch.
        co_await NextFrame();
    }
}

void ToyCarBridgeGameManager::TrySelectObject(Vec2 screenPosition) {
    if (!cam)
        return;
    // Placed pieces lose the target tag in CheckCorrect, so they can't be picked up again.
    const Hit3D hit = Physics3D::Raycast(cam->ScreenRay(screenPosition));
    if (!hit || hit.collider->Owner()->tag != Names::TARGET_TAG)
        return;
    StartSound(Names::TOUCH);
    selectedObject = hit.collider->Owner();
    // The slot's floating animation is paused for the drag, so that it does not move the piece
    // under the finger; CheckCorrect switches it on again.
    if (const Ref<Animator> slot = SlotAnimator(selectedObject))
        slot->SetEnabled(false);
    dragStartScreenPos = {screenPosition.x, screenPosition.y, 0};
    objectStartWorldPos = selectedObject->Position();
    // The depth from the camera is kept for the whole drag, so the piece moves in a plane parallel
    // to the screen.
    objectZDepth = cam->WorldToScreen(objectStartWorldPos).z;
}

void ToyCarBridgeGameManager::DragSelectedObject(Vec2 screenPosition) {
    if (!cam || !selectedObject)
        return;
    // Both screen points are projected at the same depth and only their difference is applied. A
    // piece grabbed near its edge therefore stays held there instead of jumping its centre to the
    // finger.
    const Vec3 now = cam->ScreenToWorld({screenPosition.x, screenPosition.y, objectZDepth});
    const Vec3 start = cam->ScreenToWorld({dragStartScreenPos.x, dragStartScreenPos.y, objectZDepth});
    selectedObject->SetPosition(objectStartWorldPos + (now - start));
}

void ToyCarBridgeGameManager::CheckCorrect() {
    if (!selectedObject)
        return;
    // Must run while the piece still hangs under its holder, since SlotAnimator counts parents.
    if (const Ref<Animator> slot = SlotAnimator(selectedObject))
        slot->SetEnabled(true);
    const Ref<ToyCarBridegeTrigger> trigger = selectedObject->Get<ToyCarBridegeTrigger>();
    const Ref<SceneObject> gap = trigger ? trigger->CheckDistance() : nullptr;
    const Ref<SceneObject> holder = selectedObject->Parent();

    // The gap's name has to occur within the piece's name: a piece "plank(Clone)" fits a gap
    // "plank". Gaps that are themselves named as clones are refused.
    if (gap && Contains(selectedObject->name, gap->name) && !Contains(gap->name, "Clone")) {
        selectedObject->tag = Names::UNTAGGED;
        // Moves the piece from the holder to the slot first; the position and rotation set next
        // then overrule whatever the change of parent did to them.
        if (holder && holder->Parent())
            selectedObject->SetParent(holder->Parent());
        selectedObject->SetPosition(gap->Position());
        selectedObject->SetRotation(gap->Rotation());
        MakeSolid(selectedObject);
        if (const Ref<SceneObject> effect = bridgeContainer ? bridgeContainer->correctEffect : nullptr) {
            if (gap->ChildCount() > 0)
                effect->SetPosition(gap->Child(0)->Position());
            // Switching off and on restarts the effect even if it is still showing from the
            // previous drop.
            effect->SetActive(false);
            effect->SetActive(true);
        }
        selectedObject = nullptr;
        StartSound(Names::CORRECT);
        gap->SetActive(false);
        // OnGameLoop ends once this reaches PIECES.
        ++correctCount;
        if (gameCarAnim)
            gameCarAnim->Play(Names::B_ANIM_CORRECT, 0);
        return;
    }
    StartSound(Names::WRONG);
    // A release over no gap counts as wrong too, so even a plain tap on a piece ends here.
    if (holder)
        selectedObject->SetPosition(holder->Position());
    selectedObject = nullptr;
}

Routine ToyCarBridgeGameManager::OnGameOutro() {
    if (!bridgeContainer || !gameCarAnim)
        co_return;
    const ToyCarBridgeContainer& bridge = *bridgeContainer;
    for (const Ref<SceneObject>& piece : bridge.selectedBlockObjects)
        MakeSolid(piece);
    co_await Seconds(0.9f);

    // The delay of 1.5 seconds equals the 0.6 and 0.9 second waits below, so this clip enters
    // about when StopBGM ends the game music. It is started as an effect, not as background music.
    StartSound(Names::ENDING_BGM, 1.5f);
    gameCarAnim->SetBool(Names::ENDING_BOOL, true);
    co_await Seconds(0.6f);

    const Ref<SceneObject> car = gameCarAnim->Owner()->Parent();
    car->SetLocalPosition(car->LocalPosition() + bridge.endingPos);
    car->SetLocalRotation({});
    gameCarAnim->Play(Names::B_ANIM_JUMP2);
    StartSound(Names::TELEPORT);
    co_await Seconds(0.9f);

    QBSoundManager::Instance()->StopBGM();
    co_await Seconds(TAIL_WAIT);

    float speed = 1;
    const float start = Time::Now();
    StartSound(Names::W_DRIVE);
    while (true) {
        const float step = Time::Delta();
        // Speed starts at 1 and gains 5 per second, so after 2 seconds it is about 11, far below
        // the cap of 100. By then the car has covered about 12 lengths of `moveVector`.
        speed = Math::Min(speed + ACCELERATION * step, TOP_SPEED);
        car->SetPosition(car->Position() + bridge.moveVector * (speed * step));
        if (Time::Now() - start > DRIVE_SECONDS) {
            Tween::Rotate(car, {0, bridge.yRotate, 0}, TURN_SECONDS);
            // Waits out the turn, during which the car no longer moves forward, because the loop
            // is left right after.
            co_await Seconds(TURN_SECONDS);
            break;
        }
        co_await NextFrame();
    }

    gameCarAnim->Play(Names::B_ANIM_ENDING);
    StartSound(Names::B_JUMP);
    co_await Seconds(2);
}

Routine ToyCarBridgeGameManager::OnGameEnding() {
    ShowEnding(true);
    if (ending)
        if (const Ref<Canvas> canvas = ending->Get<Canvas>())
            canvas->camera = uicam;
    co_await NextFrame();
}

// The name is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the first wait.
Routine ToyCarBridgeGameManager::PlaySound(std::string soundName, float delayTime, bool bgm) {
    co_await Seconds(delayTime);
    if (!soundData)
        co_return;
    if (bgm) {
        QBSoundManager::Instance()->PlayBGM(soundData->GetBGMClip(soundName));
        co_return;
    }
    QBSoundManager::Instance()->PlaySound(soundData->GetSFXClip(soundName));
}

void ToyCarBridgeGameManager::StartSound(const std::string& name, float delay, bool bgm) {
    StartRoutine(PlaySound(name, delay, bgm));
}

}
