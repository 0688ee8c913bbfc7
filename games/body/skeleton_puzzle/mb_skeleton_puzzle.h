#pragma once

#include "games/body/shared/my_body_base_framework.h"
#include "games/body/skeleton_puzzle/mb_scroll_view.h"

namespace Quorbel::MyBody {

/// The skeleton puzzle: the child drags each bone from the list onto its place in the body. A bone that comes near its
/// own place snaps in and the place plays; one let go elsewhere slides back into its slot. When every place is filled
/// the finished skeleton dances, says its line in the device's language, and the game raises its adapter's end flag.
///
/// A place is child 0 of its holder in `lstPuzzleTarget`: a hidden picture with a box collider, the tag "Target" and
/// the name of the bones that fit it. Bones are tagged "sticky" on the layer "Point", and bear their place's name.
class MBSkeletonPuzzle : public MyBodyBaseFramework {
public:
    /// World units, in the plane.
    static constexpr float fMatchDistance = 1.5f;
    static constexpr float fToggleAniTime = 0.01f;
    static constexpr int TOGGLE_STEPS = 10;
    /// The piece's scale under the finger, before the pick-up slide makes it half as large again.
    static constexpr Vec3 PICKED_SCALE = {100, 100, 1};
    static constexpr float PICKED_GROWTH = 1.5f;
    /// The result's play positions at which it speaks, and ends.
    static constexpr float LINE_AT = 0.2f;

    /// Effect clips by index.
    enum Clip { LINE_FIRST = 0, PICK = 5, PLACE = 6, BACK = 7, DONE = 8 };

    Ref<SceneObject> puzzleTarget;
    List<Ref<SceneObject>> lstPuzzleTarget;
    Ref<MB_ScrollView> scroll;
    Ref<SceneObject> pickObj;
    Ref<SceneObject> resultObj;
    Ref<SceneObject> _turnBackTrans;
    Ref<Kapo::Mybody::CollisionDetect> _collisionDetect;
    Ref<SceneObject> _dragObj;
    bool _isDragScroll = false;
    bool _isAniDrop = false; ///< The opening or a slide runs: touches are ignored.
    DragState _dragState = DragState::None;
    int _nPuzzleCount = 0; ///< Places still empty.
    RoutineHandle _toggleCor;
    List<Ref<SoundClip>> sfxClipList;
    CONTENT_FIELDS(MBSkeletonPuzzle, puzzleTarget, lstPuzzleTarget, scroll, pickObj, resultObj)

    void InitializeGameProperties();
    void ResetFW();
    Routine AniCorFrist();
    Routine AniCorToggle(Vec3 pos, Quat rot, Vec3 scale);
    Routine ShowCorResult();
    static int GetIndexByLanguage();

    void TouchBeganEvent() override;
    void TouchMovedEvent() override;
    void TouchEndedEvent() override;

protected:
    void OnCreate() override;
    /// A cancelled touch, as a pause makes, ends a drag as a release does.
    void OnFrame() override;

private:
    void Place(const Ref<SceneObject>& place);
    void PlaySfx(int index) const;
};

}
