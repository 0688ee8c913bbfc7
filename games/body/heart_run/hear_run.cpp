/*
 * Turns taps into running energy, fTouchFactor, which sets the pace of the scene. Taps raise it,
 * and IdleCor drains it when a window passes without one. MapCorTree adds it to the scenery's
 * speed and to the distance run, while its bands decide between walker and runner and which face
 * the runner shows. The first touch moves sceneState from Ready to Normal, and the full distance
 * moves it to AnswerTime. AniCorFinish then drains the energy, stops the map and raises the end
 * flag.
 */
#include "games/body/heart_run/hear_run.h"

#include "games/body/shared/my_body_adapters.h"
#include "games/body/shared/sc_base_fw.h"

namespace Quorbel::MyBody {
namespace {

using Dev::MyBodyHeartRunGameFramework;

constexpr int FACES = 4;
constexpr int BOUNCE_STEPS = 10;
constexpr float BOUNCE_STEP = 0.1f;

// The item list is replaced but the poses are appended, so a second call with the same lists would
// leave the old poses in front. Right-hand items are collected without poses, since Place mirrors
// them from the left.
void Collect(const Ref<SceneObject>& holder, List<Ref<SceneObject>>& items, List<Vec3>* positions = nullptr,
             List<Vec3>* scales = nullptr) {
    items = holder->Children();
    for (const Ref<SceneObject>& item : items) {
        if (positions)
            positions->Add(item->LocalPosition());
        if (scales)
            scales->Add(item->LocalScale());
    }
}

// Only x is flipped: a tree at (-3, 1, 0) has its partner at (3, 1, 0).
Vec3 Mirrored(Vec3 position) {
    return {-position.x, position.y, position.z};
}

/// Puts a left item and its mirrored right one on a pose.
void Place(const Ref<SceneObject>& left, const Ref<SceneObject>& right, Vec3 position, Vec3 scale) {
    left->SetLocalPosition(position);
    left->SetLocalScale(scale);
    right->SetLocalPosition(Mirrored(position));
    right->SetLocalScale(scale);
}

bool Shown(const Ref<SceneObject>& object) {
    return object->IsActiveSelf();
}

}

void HearRun::OnCreate() {
    if (const auto adapter = MyBodyHeartRunGameFramework::Instance()) {
        sfxClipList = adapter->LSTSoundDataList();
        locSoundDataList = adapter->LSTLocSoundDataList();
    }
    Initialize();
}

void HearRun::Initialize() {
    // The layout in the scene serves as the path, so the poses are read before MapCorTree starts
    // to move the items.
    Collect(treeLGroupTransform, lstTreeL, &lstTreeTargetPos, &lstTreeTargetScale);
    Collect(treeRGroupTransform, lstTreeR);
    Collect(grassLGroupTransform, lstGrassL, &lstGrassTargetPos, &lstGrassTargetScale);
    Collect(grassRGroupTransform, lstGrassR);
    Collect(floorGroupTransform, lstFloor, &lstFloorFirstPos, &lstFloorFirstScale);
    Collect(floorTargetGroupTransform, lstFloorTarget);
    lstFaceObj = runnerAni->Owner()->Children();

    runnerAni->Owner()->SetActive(false);
    StartRoutine(AniCorFrist());
    goalObj->SetActive(false);
    // Kept so that AniCorFinish can stop the map, whose loop has no end of its own.
    cor = StartRoutine(MapCorTree());
    StartRoutine(IdleCor());
}

Routine HearRun::AniCorFrist() {
    guidePointer->SetActive(true);
    while (sceneState == SceneState::Ready)
        co_await EndOfFrame();
    const Ref<Animator> hand = guidePointer->Get<Animator>();
    Restart(hand, "gm03_guide_out");
    while (hand->NormalizedTime() < 1)
        co_await EndOfFrame();
    guidePointer->SetActive(false);
}

void HearRun::TouchBeganEvent() {
    if (sceneState == SceneState::Ready) {
        // The first touch only sends the guide away and gives no energy.
        sceneState = SceneState::Normal;
        return;
    }
    // A tap during a bounce is dropped, so the length of the bounce limits how fast energy can be
    // gained.
    if (sceneState != SceneState::Normal || isAni)
        return;
    dragObj = OnClickObj2DByTag("Player");
    if (!dragObj)
        return;

    PlaySfx(0);
    StartRoutine(AniCorTransScale(dragObj, TAP_BOUNCE));
    isTap = true;
    fTouchFactor += TAP_ENERGY; // no cap here: the first idle step cuts it back

    if (fTouchFactor < FACE_LIMITS[0])
        return;
    if (fTouchFactor < FACE_LIMITS[1])
        return StartRunning();
    // Face n belongs to energy from FACE_LIMITS[n] up to, but not including, FACE_LIMITS[n + 1],
    // so the limits have to rise and there must be at least one more of them than faces. Past the
    // last limit the face stays as it is.
    for (int face = 1; face < FACES; ++face) {
        if (fTouchFactor < FACE_LIMITS[face + 1]) {
            if (!Shown(lstFaceObj[face]))
                ShowFace(face, face - 1);
            break;
        }
    }
    // Reached from the second band upwards; taps in the first band start the run without speeding
    // it up.
    runnerAni->speed += fAniSpeedFactor;
}

Routine HearRun::AniCorTransScale(Ref<SceneObject> obj, float scaleFactor) {
    isAni = true;
    // isAni keeps taps from starting a second bounce, which would take a half-changed scale as the
    // one to go back to.
    const Vec3 before = obj->LocalScale();
    const Vec3 ends[] = {before * scaleFactor, before};
    for (const Vec3 to : ends) {
        for (int step = 0; step < BOUNCE_STEPS; ++step) {
            obj->SetLocalScale(Vec3::Slerp(obj->LocalScale(), to, step * BOUNCE_STEP));
            co_await Seconds(fTransScaleTime);
        }
    }
    isAni = false;
}

Routine HearRun::IdleCor() {
    if (sceneState == SceneState::AnswerTime)
        co_return;
    isTap = false;
    while (true) {
        co_await Seconds(IDLE_WINDOW);
        // A tap within the window spares the energy and opens a new window.
        if (isTap) {
            isTap = false;
            continue;
        }

        fTouchFactor -= IDLE_DRAIN;
        if (fTouchFactor < 0) {
            fTouchFactor = 0;
            WalkAgain();
        } else if (fTouchFactor > fMaxSpeed) {
            fTouchFactor = fMaxSpeed;
            SlowDown();
        } else if (fTouchFactor <= FACE_LIMITS[0]) {
            WalkAgain();
        } else {
            // Each face steps back to the one below when the energy has fallen into that one's band.
            for (int face = 0; face + 1 < FACES; ++face) {
                // Energy above FACE_LIMITS[1] and up to FACE_LIMITS[2], for example, calls for
                // face 1, which replaces face 2 if that one is showing.
                if (fTouchFactor <= FACE_LIMITS[face + 1]) {
                    if (Shown(lstFaceObj[face + 1]))
                        ShowFace(face, face + 1);
                    break;
                }
            }
            SlowDown();
        }

        co_await Seconds(fIdleTime);
        // The loop is left only here, once the finish has begun and this pause has passed without
        // a tap. Otherwise a tap made during the pause is forgotten, and the next window starts
        // afresh.
        if (!isTap && sceneState == SceneState::AnswerTime)
            co_return;
        isTap = false;
    }
}

Routine HearRun::MapCorTree() {
    // At least one tree is needed, since start is taken modulo paths. The grass needs no fewer
    // items and poses than the trees, because one index serves both.
    const int paths = lstTreeL.Count(), stripes = lstFloor.Count();
    int start = 0;
    float progress = 0;
    while (true) {
        const float share = Math::Clamp01(progress);
        for (int i = 0; i < paths; ++i) {
            // Item i glides from its point to the next, and start moves them all on by one point
            // each round.
            const int from = (start + i) % paths, to = (from + 1) % paths;
            Place(lstTreeL[i], lstTreeR[i], Vec3::Lerp(lstTreeTargetPos[from], lstTreeTargetPos[to], share),
                  Vec3::Lerp(lstTreeTargetScale[from], lstTreeTargetScale[to], share));
            Place(lstGrassL[i], lstGrassR[i], Vec3::Lerp(lstGrassTargetPos[from], lstGrassTargetPos[to], share),
                  Vec3::Lerp(lstGrassTargetScale[from], lstGrassTargetScale[to], share));
        }
        for (int j = 0; j < stripes; ++j) {
            const Ref<SceneObject>& target = lstFloorTarget[j];
            lstFloor[j]->SetLocalPosition(Vec3::Lerp(lstFloorFirstPos[j], target->LocalPosition(), share));
            lstFloor[j]->SetLocalScale(Vec3::Lerp(lstFloorFirstScale[j], target->LocalScale(), share));
        }
        // More energy means a bigger step and a shorter round. With a step of 0.3 the shares would
        // be 0, 0.3, 0.6 and 0.9, and the round would end at 1.2 with the surplus dropped.
        progress += BASE_PACE + fTouchFactor;

        // The items between the last point and the first wait on the first, out of sight.
        const int waiting = paths - 1 - start;
        // This overrides the glide set above for the item whose next point wraps round. With 4
        // points and start 1, that is item 2, on its way from point 3 to point 0; in the next
        // round start is 2 and it sets out from point 0.
        Place(lstTreeL[waiting], lstTreeR[waiting], lstTreeTargetPos[0], lstTreeTargetScale[0]);
        Place(lstGrassL[waiting], lstGrassR[waiting], lstGrassTargetPos[0], lstGrassTargetScale[0]);
        fCurrentDistance += fTouchFactor + BASE_DISTANCE;

        co_await Seconds(fTreeMapTime);
        if (progress < 1)
            continue;
        progress = 0;
        start = (start + 1) % paths;
        // Stripes do not pass from point to point like the trees. Each repeats its own stretch, so
        // it jumps back to its first pose.
        for (int j = 0; j < stripes; ++j) {
            lstFloor[j]->SetLocalPosition(lstFloorFirstPos[j]);
            lstFloor[j]->SetLocalScale(lstFloorFirstScale[j]);
        }
        // Tested only between rounds, so the finish may begin a little past the distance. isEnd
        // lets it start once, while this loop runs on until AniCorFinish stops it.
        if (!isEnd && fCurrentDistance >= fMaxRunDistance) {
            isEnd = true;
            sceneState = SceneState::AnswerTime;
            StartRoutine(AniCorFinish());
        }
    }
}

Routine HearRun::AniCorFinish() {
    isAni = true;
    // The map is still running and reads the energy, so it slows down step by step before it is
    // stopped.
    while (fTouchFactor > 0) {
        fTouchFactor -= FINISH_DRAIN;
        if (fTouchFactor <= 0)
            break;
        co_await Seconds(FINISH_DRAIN_SECONDS);
    }

    cor.Stop();
    // The finish clip belongs to the walker, so it takes the runner's place whichever of them was
    // showing.
    runnerAni->Owner()->SetActive(false);
    walkerAni->Owner()->SetActive(true);
    walkerAni->speed = 1;
    Restart(walkerAni, "gm07_fin");
    Restart(heartAni, "gm07_heartBeat_walk");
    heartAni->speed = 1;
    goalObj->SetActive(true);
    if (!locSoundDataList.Empty())
        Kapo::BubbleTap::SoundManager::Instance()->PlaySound(locSoundDataList[0], 1);
    conflictParticle->SetActive(true);
    if (const auto particles = conflictParticle->GetInChildren<ParticleEmitter>())
        particles->Play();

    co_await Seconds(FINISH_SECONDS);
    MyBodyHeartRunGameFramework::isGameEnd = true;
    Log::Info("===END===");
}

void HearRun::ShowFace(int shown, int hidden) {
    lstFaceObj[shown]->SetActive(true);
    lstFaceObj[hidden]->SetActive(false);
}

void HearRun::StartRunning() {
    const Ref<SceneObject> runner = runnerAni->Owner();
    // Each tap in the first band calls this, and a run already under way must not be rebound to
    // its beginning.
    if (Shown(runner))
        return;
    walkerAni->Owner()->SetActive(false);
    runner->SetActive(true);
    lstFaceObj[0]->SetActive(true);
    runnerAni->Rebind();
    Restart(heartAni, "gm07_heartBeat_run");
}

void HearRun::WalkAgain() {
    const Ref<SceneObject> walker = walkerAni->Owner();
    // Idle steps at low energy call this again and again; without the test the heartbeat clip
    // would start over each time.
    if (Shown(walker))
        return;
    walker->SetActive(true);
    lstFaceObj[0]->SetActive(false);
    runnerAni->Owner()->SetActive(false);
    runnerAni->speed = 1;
    Restart(heartAni, "gm07_heartBeat_walk");
}

void HearRun::SlowDown() {
    // Takes back what one tap adds, and the heartbeat follows the runner's speed.
    runnerAni->speed -= fAniSpeedFactor;
    heartAni->speed = runnerAni->speed;
}

void HearRun::PlaySfx(int index) const {
    // Without an adapter the list is empty, and taps simply make no sound.
    if (index < sfxClipList.Count())
        Kapo::BubbleTap::SoundManager::Instance()->PlaySound(sfxClipList[index], 1);
}

}
