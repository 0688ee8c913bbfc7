#pragma once

#include "games/words_and_toys/shake_tree/shake_tree_data.h"

namespace Quorbel::Kapo::ShakeTree {

/// Seven characters can hide in the tree, and three of them show a trace in its crown. Each fall drops the next of
/// those three, whose animation plays out with its own sounds; after the third the game is over.
class ShakeTreeGameManager : public Component {
public:
    static constexpr int CHARACTER_COUNT = 7;
    static constexpr int FALL_COUNT = 3;

    List<Ref<SceneObject>> willFallenChEvidance; ///< The trace of each character in the crown.
    List<Ref<SceneObject>> willFallenCh;         ///< Each has an animator below it that plays its fall.
    Ref<SceneObject> starParticleObj;            ///< Placed under the fallen character.
    Ref<Animator> backgroundAnimator, treeDragAnimator;
    Ref<SceneObject> tipObj;      ///< The drag hint.
    Ref<SceneObject> tipTouchObj; ///< The tap hint.
    Ref<SoundClip> scrollAClip;
    CONTENT_FIELDS(ShakeTreeGameManager, willFallenChEvidance, willFallenCh, starParticleObj, backgroundAnimator,
                   treeDragAnimator, tipObj, tipTouchObj, scrollAClip)
    CONTENT_METHODS(ShakeTreeGameManager, FallenEvent, ShowTouchGuide, DisableTouchGuide, DoTouchGuide)

    /// Characters not chosen.
    List<int> fallenChIndexList;
    /// The three chosen, in the order they fall.
    List<int> chIndexList;
    int chStep = 0;
    /// The tap hint is due after the current fall.
    bool isShowTouchGuide = false;
    /// Where the star effect goes under each character.
    List<Vec3> starParticleObjPosList = {{-179, -488, 0}, {294, -530, 0}, {523, -407, 0}, {-462, -456, 0},
                                         {-519, -459, 0}, {309, -113, 0}, {352, -436, 0}};

    void FallenEvent();
    void ShowTouchGuide();
    void DisableTouchGuide();
    void DoTouchGuide();

    Ref<SceneObject> FallenCharacter() const { return _fallenCharacterObj; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine DoPrepareGame();
    /// Ends 0.1 s after the animator's state has played nine tenths of its length.
    Routine WaitForAnimation(Ref<Animator> animator);
    Routine WaitAndShowGuide();
    Routine ShowTouchGuideCor();
    Routine PlayFallenSound(int index);

    Ref<SceneObject> _fallenCharacterObj;
};

/// A touch area of the tree. `LeftRight` bends the tree the way the finger is dragged, and every second counted drag
/// drops a character; `Center` shakes it with a tap once the first character has fallen.
class DragTree : public Component {
public:
    enum class PlayTreeAnimeType { LeftRight = 0, Center = 1 };
    enum class ShakeTreeDirection { None = 0, Left = 1, Right = 2 };

    /// World units that a finger must move sideways for a drag to count as a bend.
    static constexpr float DRAG_DISTANCE = 2;
    /// The tap mode, on after the first fall through drags.
    static inline PerRun<bool> isTouch;

    Ref<Animator> _treeAnimator;
    PlayTreeAnimeType _animeType = PlayTreeAnimeType::LeftRight;
    Event<> FallenEvent, ShowTouchGuideEvent, DisableTouchGuideEvent;
    CONTENT_FIELDS(DragTree, _treeAnimator, _animeType, FallenEvent, ShowTouchGuideEvent, DisableTouchGuideEvent)

    Ref<TouchReciever> _touchReceiver;
    Ref<Camera> mainCam;
    /// This drag has been classified.
    bool isDrag = false;
    ShakeTreeDirection _shakeTreeDirection = ShakeTreeDirection::None;
    float xStart = 0, xMove = 0;

protected:
    void OnCreate() override;

private:
    bool IsListening() const;
    float PointerX(const Touch& touch) const;
    void OnTouchBegin(const Touch& touch);
    void OnTouchDrag(const Touch& touch);
    void OnTouchEnd(const Touch& touch);
    /// False when the end stops before the drag is marked over.
    bool EndLeftRight();
    bool EndCenter();
    void PlaySFX(const char* name) const;
};

}
