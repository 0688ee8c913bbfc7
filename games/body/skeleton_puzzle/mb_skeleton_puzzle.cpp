/*
 * Turns touches into picking, dragging and placing bones, with one shared piece, pickObj, standing
 * in for the bone under the finger. A touch either picks a bone, whose slot is then hidden, or
 * starts a scroll of the list; moves drive the piece or the list; a match goes to Place, and a
 * release without one sends the piece back. _dragState tells whether a finger is down, _dragObj
 * which bone was taken, and _isAniDrop blocks new touches while a slide runs. The last placement
 * starts the closing routine.
 */
#include "games/body/skeleton_puzzle/mb_skeleton_puzzle.h"

#include "games/body/shared/my_body_adapters.h"
#include "games/body/shared/sc_base_fw.h"
#include "games/body/shared/sc_input_manager.h"
#include "games/body/shared/sc_scene_manager.h"

namespace Quorbel::MyBody {
namespace {

using Dev::MybodySkeletonPuzzleGameFramework;

/// Vertical movement, in screen pixels, past which a released list glides.
constexpr float GLIDE_PIXELS = 5;

Ref<Sprite> SpriteOf(const Ref<SceneObject>& object) {
    const Ref<SpriteRenderer> renderer = object->GetInChildren<SpriteRenderer>(Hidden::Include);
    return renderer ? renderer->sprite : nullptr;
}

// Depth is left out, so pieces drawn at different z can still match.
float FlatDistance(Vec3 a, Vec3 b) {
    return Vec2::Distance({a.x, a.y}, {b.x, b.y});
}

}

// Without an adapter the clip list stays empty, and PlaySfx then skips every clip.
void MBSkeletonPuzzle::OnCreate() {
    if (const auto adapter = MybodySkeletonPuzzleGameFramework::Instance())
        sfxClipList = adapter->LSTSoundDataList();
    InitializeGameProperties();
}

void MBSkeletonPuzzle::InitializeGameProperties() {
    _turnBackTrans = SceneObject::Create("turnBackTrans", Owner());
    _collisionDetect = pickObj->Get<Kapo::Mybody::CollisionDetect>();
    _collisionDetect->SetTagList({"Target"});
    ResetFW();
}

void MBSkeletonPuzzle::ResetFW() {
    for (const Ref<SceneObject>& holder : lstPuzzleTarget)
        holder->Child(0)->Get<SpriteRenderer>()->SetEnabled(false);
    _dragObj = nullptr;
    _isDragScroll = false;
    _isAniDrop = false;
    _nPuzzleCount = lstPuzzleTarget.Count();
    pickObj->SetActive(false);
    resultObj->SetActive(false);
    // Comes after the flags are cleared, since the routine raises _isAniDrop itself.
    StartRoutine(AniCorFrist());
}

Routine MBSkeletonPuzzle::AniCorFrist() {
    _isAniDrop = true;
    const Ref<SceneObject> comingIn = Scenes::Find("gm05_bones_in");
    const Ref<Animator> animator = comingIn->Get<Animator>();
    // Waits at least one frame before the play position is read, then until the opening has played
    // through once.
    do
        co_await EndOfFrame();
    while (animator->NormalizedTime() < 1);
    animator->SetEnabled(false);
    // Where the opening leaves the bones becomes the home that Reposition returns the list to.
    scroll->SetSlotGroupPos(comingIn->Position());
    _isAniDrop = false;
}

void MBSkeletonPuzzle::OnFrame() {
    MyBodyBaseFramework::OnFrame();
    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Canceled)
        TouchEndedEvent();
}

void MBSkeletonPuzzle::TouchBeganEvent() {
    if (_isAniDrop || _dragState == DragState::Drag || scroll->IsSpring())
        return;
    // Set even when the touch hits nothing; TouchEndedEvent clears it again.
    _dragState = DragState::Drag;

    if (const Ref<SceneObject> bone = OnClickLayerObj2D("sticky", Layers::Named("Point"))) {
        _dragObj = bone;
        PlaySfx(PICK);
        _turnBackTrans->SetPosition(bone->Position());
        _turnBackTrans->SetRotation(bone->Rotation());
        // Read before the piece is enlarged below, as this is the scale that the slide back
        // returns to.
        _turnBackTrans->SetLocalScale(pickObj->LocalScale());

        pickObj->SetLocalScale(PICKED_SCALE);
        pickObj->SetPosition(bone->Position());
        pickObj->Get<SpriteRenderer>()->sprite = SpriteOf(bone);
        pickObj->SetActive(true);
        // The slot keeps its room in the list until a placement lays the list out again.
        bone->Parent()->SetActive(false);
        // While the finger is down this slide straightens and enlarges the piece, to 150 in x and
        // y, but leaves its position to the finger.
        _toggleCor = StartRoutine(AniCorToggle(bone->Position(), Quat(), PICKED_SCALE * PICKED_GROWTH));
        return;
    }
    if (OnClickObj2DByTag("RotationObj")) {
        _isDragScroll = true;
        _dragObj = nullptr;
    }
}

void MBSkeletonPuzzle::TouchMovedEvent() {
    if (_dragState != DragState::Drag)
        return;
    if (pickObj->IsActiveSelf()) {
        EventDragMove(pickObj);
        if (_collisionDetect->IsCollision()) {
            _collisionDetect->SetEnterState(false);
            _collisionDetect->SetStayState(false);
            const Ref<SceneObject> place = _collisionDetect->CollisionObj();
            // The name must fit as well as the distance. An offset of (0.8, 1.2) is about 1.44 and
            // snaps in; (1, 1.2) is about 1.56 and does not.
            if (place && _dragObj && place->name == _dragObj->name &&
                FlatDistance(pickObj->Position(), place->Position()) <= fMatchDistance)
                Place(place);
            return;
        }
    }
    if (_isDragScroll)
        scroll->DragScroller(vLastTouchPos, vCurrTouchPos, vDeltaPos);
}

// Fills a place during the drag, without waiting for the release. The bone's slot was hidden at
// the pick-up and stays so, which lets Reposition close its gap.
void MBSkeletonPuzzle::Place(const Ref<SceneObject>& place) {
    // The pick-up slide may be stopped below before it can lower this flag, and touches would then
    // stay blocked.
    _isAniDrop = false;
    PlaySfx(PLACE);
    _toggleCor.Stop();
    place->Get<SpriteRenderer>()->SetEnabled(true);
    // A filled place must not catch another bone of the same name.
    place->Get<BoxCollider2D>()->SetEnabled(false);
    pickObj->SetActive(false);
    _dragObj->SetActive(false);
    // With no bone held, the coming release doesn't start a slide back.
    _dragObj = nullptr;
    const Ref<SceneObject> holder = place->Parent();
    Restart(holder->Get<Animator>(), holder->name + "_on");
    --_nPuzzleCount;
    scroll->Reposition();
    if (_nPuzzleCount == 0)
        StartRoutine(ShowCorResult());
}

void MBSkeletonPuzzle::TouchEndedEvent() {
    if (_isDragScroll && std::abs(Sc_SceneManager::Instance()->inputManager->GetDeltaPosPre().y) > GLIDE_PIXELS)
        scroll->ScrollVelocity();
    _isDragScroll = false;
    // Must be cleared before the slide starts, because AniCorToggle moves the piece only in this
    // state. _dragObj is kept, as the routine needs it to show the slot again.
    _dragState = DragState::None;
    if (!_dragObj)
        return;
    PlaySfx(BACK);
    _toggleCor.Stop();
    _toggleCor = StartRoutine(
        AniCorToggle(_turnBackTrans->Position(), _turnBackTrans->Rotation(), _turnBackTrans->LocalScale()));
}

Routine MBSkeletonPuzzle::AniCorToggle(Vec3 pos, Quat rot, Vec3 scale) {
    _isAniDrop = true;
    for (int step = 1; step <= TOGGLE_STEPS; ++step) {
        // Each step covers a share of the way still left: 0.1, then 0.2, up to 1, so the last step
        // lands exactly on the target.
        const float share = float(step) / TOGGLE_STEPS;
        if (_dragState == DragState::None)
            pickObj->SetPosition(Vec3::Slerp(pickObj->Position(), pos, share));
        pickObj->SetRotation(Quat::Slerp(pickObj->Rotation(), rot, share));
        pickObj->SetLocalScale(Vec3::Slerp(pickObj->LocalScale(), scale, share));
        co_await Seconds(fToggleAniTime);
    }
    // After a slide back the piece gives way to the bone in its slot; after a pick-up both stay as
    // they are.
    if (_dragState == DragState::None) {
        pickObj->SetActive(false);
        if (_dragObj)
            _dragObj->Parent()->SetActive(true);
    }
    _isAniDrop = false;
}

Routine MBSkeletonPuzzle::ShowCorResult() {
    co_await Seconds(1);
    PlaySfx(DONE);
    Scenes::Find("gm05_boneBg")->SetActive(false);
    puzzleTarget->SetActive(false);
    resultObj->SetActive(true);
    const Ref<Animator> animator = resultObj->Get<Animator>();
    bool spoken = false;
    while (true) {
        co_await EndOfFrame();
        const float played = animator->NormalizedTime();
        // Tested before the end, so the line is still spoken when one long frame jumps past both
        // marks.
        if (!spoken && played >= LINE_AT) {
            spoken = true;
            PlaySfx(GetIndexByLanguage());
        }
        if (played >= 1)
            break;
    }
    MybodySkeletonPuzzleGameFramework::isGameEnd = true;
}

// The result is a clip index for PlaySfx: the spoken lines take 0 to 4, below the effects that
// begin at PICK.
int MBSkeletonPuzzle::GetIndexByLanguage() {
    switch (Device::SystemLanguage()) {
    case Language::Korean:
        return 1;
    case Language::Chinese: // the two scripts hear the first line
        return 2;
    case Language::Japanese:
        return 3;
    case Language::Spanish:
        return 4;
    default:
        return LINE_FIRST;
    }
}

void MBSkeletonPuzzle::PlaySfx(int index) const {
    if (index >= 0 && index < sfxClipList.Count())
        Kapo::BubbleTap::SoundManager::Instance()->PlaySound(sfxClipList[index], 1);
}

}
