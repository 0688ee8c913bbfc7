#pragma once

#include "games/body/shared/sc_base_fw.h"
#include "games/body/shared/sc_draw_point.h"

namespace Quorbel::MyBody {

/// The maze of the nerves. The child drags a signal from its start through every waypoint to the light bulb, and a
/// dotted trail follows the finger. A wall, or half a second off the path, sends the signal back along its trail to the
/// last waypoint it passed.
class BrainMazeManager : public Sc_BaseFW {
public:
    static constexpr float LEAVE_SECONDS = 0.5f;
    static constexpr float RETURN_STEP_SECONDS = 0.05f;
    static constexpr float DRAG_SCALE = 2;
    /// Trail points lie this far in front of the scene.
    static constexpr float TRAIL_DEPTH = -1;

    Ref<Sc_DrawPoint> line;
    List<Ref<SceneObject>> lstMapPath; ///< The pieces of the maze's path, waypoints among them.
    Ref<SceneObject> playerObj;        ///< The signal.
    Ref<SceneObject> mapGroup;         ///< One maze a child.
    Ref<SceneObject> startPosObj;
    Ref<SceneObject> lastPointObj; ///< Where a return ends: the trail mark before the last waypoint contact.
    Ref<Animator> goalAni;         ///< The light bulb.
    RoutineHandle delCor;          ///< The leave timer.
    int nLastPointCount = -1;      ///< The last trail point that a return keeps.
    int nWayPointCount = 0;        ///< Waypoints still to pass.
    int nMaxStageCount = 0;
    int nStageIndex = 0;
    int nMaxPathCount = 0;
    bool isDraw = false; ///< The signal is being dragged.
    bool isAni = false;  ///< The intro or a return plays, and taps are ignored.
    CONTENT_FIELDS(BrainMazeManager)

    void InitGame() { Log::Info("[BrainMazeManager] InitGame"); }
    void OnGameIntro() {}
    void Init() override;
    void ResetFW() override;
    void InitMap(int index);
    void TouchBeganEvent() override;
    void TouchMovedEvent() override;
    void TouchEndedEvent() override;
    /// Where touch 0 is, kept within the drag corners, as a new trail point.
    void AddPoint();
    /// Takes the trail back to the last waypoint at once, and ends the drag.
    void ReturnPoint();

private:
    void BuildGame();
    void StartReturn();
    void StopLeaveTimer();
    void ReachTarget();
    Routine CorIntro();
    Routine CorLeave();
    Routine CorReturn();
    Routine CorResult();
};

}
