#include "games/body/brain_maze/brain_maze_manager.h"

#include "games/body/brain_maze/mybody_brain_maze_framework.h"
#include "games/body/shared/sc_input_manager.h"
#include "games/body/shared/sc_scene_manager.h"

namespace Quorbel::MyBody {
namespace {

using Dev::MybodyBrainMazeFramework;

void PlayClip(const Ref<SoundClip>& clip) {
    QBSoundManager::Instance()->PlaySound(clip);
}

Ref<Sc_InputManager> InputManager() {
    return Sc_SceneManager::Instance()->inputManager;
}

/// The effect starts hidden, so it is looked for among the hidden too.
Ref<SceneObject> FindEvenHidden(const std::string& name) {
    const List<Ref<SceneObject>> found =
        Scenes::FindAllWhere([&](SceneObject& object) { return object.name == name; }, Hidden::Include);
    return found.Empty() ? nullptr : found[0];
}

void MoveFlat(const Ref<SceneObject>& object, Vec3 to) {
    object->SetPosition({to.x, to.y, object->Position().z});
}

}

void BrainMazeManager::Init() {
    if (!line || !collisionDetect || lstMapPath.Empty())
        BuildGame();
    ResetFW();
}

void BrainMazeManager::BuildGame() {
    line = Scenes::Find("LineRender")->Get<Sc_DrawPoint>();
    line->SetScaleFactor(100);
    playerObj = dragObj = Scenes::FindWithTag("Player");
    collisionDetect = playerObj->Child(0)->Get<Sc_CollisionDetect>();
    collisionDetect->SetTagList({"Path", "WayPoint", "Outline", "Target"});
    mapGroup = Scenes::Find("MapGroup");
    nMaxStageCount = mapGroup->ChildCount();
    goalAni = Scenes::Find("gm04_bulb")->Get<Animator>();

    vMinScreenSize = Screen::Size() * 0.1f;
    vMaxScreenSize = Screen::Size() * 0.9f;
    InputManager()->SetScreenSize(vMinScreenSize, vMaxScreenSize);
}

void BrainMazeManager::ResetFW() {
    InitMap(Random::Int(0, nMaxStageCount));
    collisionDetect->SetEnterState(false);
    collisionDetect->SetOutState(false);
}

void BrainMazeManager::InitMap(int index) {
    if (index < 0 || index >= nMaxStageCount)
        return;
    const Ref<SceneObject> maze = mapGroup->Child(index);
    maze->SetActive(true);
    nStageIndex = index;

    lstMapPath = maze->Find("PathGroup")->Children();
    nWayPointCount += lstMapPath.CountIf([](const Ref<SceneObject>& piece) { return piece->tag == "WayPoint"; });
    nMaxPathCount = lstMapPath.Count();

    startPosObj = maze->Find("Start");
    startPosObj->SetActive(false);
    MoveFlat(playerObj, startPosObj->Position());

    isAni = true;
    playerObj->SetActive(false);
    startPosObj->SetActive(true);
    PlayClip(MybodyBrainMazeFramework::Instance()->introClip);
    StartRoutine(CorIntro());
}

Routine BrainMazeManager::CorIntro() {
    while (true) {
        co_await EndOfFrame();
        if (goalAni->NormalizedTime() >= 1)
            break;
    }
    playerObj->SetActive(true);
    startPosObj->SetActive(false);
    isAni = false;
}

void BrainMazeManager::TouchBeganEvent() {
    if (sceneState == SceneState::StickerTime)
        return Sc_BaseFW::TouchBeganEvent();
    if (sceneState == SceneState::AnswerTime || isAni)
        return;
    if (startPosObj->IsActiveSelf()) {
        playerObj->SetActive(true);
        startPosObj->SetActive(false);
    }
    dragObj = InputManager()->OnClickObj2DByTagInList("Player");
    if (!dragObj)
        return;
    playerObj->SetLocalScale(DRAG_SCALE);
    InputManager()->EventDragMove(dragObj);
    AddPoint();
    isDraw = true;
}

void BrainMazeManager::TouchMovedEvent() {
    if (!isDraw || sceneState == SceneState::AnswerTime)
        return;
    if (dragObj) {
        InputManager()->EventDragMove(dragObj);
        AddPoint();
    }

    if (collisionDetect->IsCollision()) {
        const Ref<SceneObject> touched = collisionDetect->CollisionObj();
        collisionDetect->SetEnterState(false);
        collisionDetect->SetStayState(false);
        if (!touched)
            return;
        if (touched->tag == "Outline") {
            StopLeaveTimer();
            StartReturn();
        } else if (touched->tag == "WayPoint") {
            const int points = line->GetPointCount();
            nLastPointCount = points - 1;
            --nWayPointCount;
            lastPointObj = points >= 2 ? line->GetPointInfo(points - 2)->obj : nullptr;
            // It counts once: from now on it is a piece of the path.
            touched->tag = "Path";
        } else if (touched->tag == "Path") {
            if (delCor.IsRunning()) {
                isAni = false;
                StopLeaveTimer();
            }
        } else if (touched->tag == "Target" && nWayPointCount <= 0) {
            ReachTarget();
        }
    } else if (collisionDetect->IsOut()) {
        collisionDetect->SetOutState(false);
        StopLeaveTimer();
        delCor = StartRoutine(CorLeave());
    }
}

void BrainMazeManager::TouchEndedEvent() {
    playerObj->SetLocalScale(1);
    dragObj = nullptr;
    isDraw = false;
}

void BrainMazeManager::ReachTarget() {
    const Ref<SceneObject> effect = FindEvenHidden("Effect");
    if (effect) {
        MoveFlat(effect, goalAni->Position());
        effect->SetActive(true);
        Restart(effect->Child(0)->Get<Animator>(), "gm05_effect");
    }
    Restart(goalAni, "gm04_bulb_on");
    sceneState = SceneState::AnswerTime;
    StartRoutine(CorResult());
    StopLeaveTimer();
}

void BrainMazeManager::AddPoint() {
    const std::optional<Vec2> touch = Sc_InputManager::TouchPosition();
    const Ref<Camera> camera = Camera::Main();
    if (!touch || !camera)
        return;
    const Vec2 kept = {Math::Clamp(touch->x, vMinScreenSize.x, vMaxScreenSize.x),
                       Math::Clamp(touch->y, vMinScreenSize.y, vMaxScreenSize.y)};
    const Vec3 world = camera->ScreenToWorld({kept.x, kept.y, 0});
    line->AddPoint({world.x, world.y, TRAIL_DEPTH});
}

void BrainMazeManager::ReturnPoint() {
    for (int index = line->GetPointCount() - 1; index > nLastPointCount; --index)
        line->RemovePointByIndex(index);
    isDraw = false;
}

void BrainMazeManager::StopLeaveTimer() {
    delCor.Stop();
    delCor = nullptr;
}

Routine BrainMazeManager::CorLeave() {
    co_await Seconds(LEAVE_SECONDS);
    StartReturn();
}

void BrainMazeManager::StartReturn() {
    StartRoutine(CorReturn());
}

Routine BrainMazeManager::CorReturn() {
    isDraw = false;
    isAni = true;
    PlayClip(MybodyBrainMazeFramework::Instance()->wrongClip);
    if (line->GetPointCount() > 0) {
        playerObj->SetLocalScale(1);
        for (int index = line->GetPointCount() - 1; index > nLastPointCount; --index) {
            if (const auto point = line->GetPointInfo(index); point && point->obj)
                MoveFlat(playerObj, point->obj->Position());
            line->RemovePointByIndex(index);
            co_await Seconds(RETURN_STEP_SECONDS);
        }
    }
    if (lastPointObj)
        MoveFlat(playerObj, lastPointObj->Position());
    isAni = false;
}

Routine BrainMazeManager::CorResult() {
    if (dragObj)
        dragObj->SetActive(false);
    bool spoken = false;
    while (true) {
        co_await EndOfFrame();
        const float played = goalAni->NormalizedTime();
        if (!spoken && played >= 0.2f) {
            spoken = true;
            PlayClip(MybodyBrainMazeFramework::Instance()->didItClip);
        }
        if (played >= 0.8f)
            break;
    }
    co_await Seconds(0.5f);
    MybodyBrainMazeFramework::Instance()->IsGameEnd = true;
}

}
