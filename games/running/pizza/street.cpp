/*
 * Moves the street past the runner and settles what happens when he meets an obstacle.
 * GameBGController shifts the parent of the tiles, and for each tile's width that passes it puts
 * the leftmost tile at the right end with its obstacle armed again. A hit goes to
 * PizzaRunningController, whose halt stops the scrolling and new jumps, since both frame handlers
 * ask IsRunning first.
 */
#include "games/running/pizza/street.h"

namespace Quorbel::PizzaRunning {
namespace {

bool IsRunner(const Ref<Collider2D>& collider) {
    return collider->Name().find("gvt") != std::string::npos;
}

/// Unseen on even passes.
void Blink(const Ref<SceneObject>& object, int pass) {
    // Both callers' pass counts, 4 and 8, are even, so the last pass leaves the pictures visible.
    for (const auto& picture : object->GetAllInChildren<SpriteRenderer>(Hidden::Include))
        picture->color = {1, 1, 1, pass % 2};
}

}

void PlayerObj::OnCreate() {
    m_body = Get<Body2D>();
    m_collider = Get<BoxCollider2D>();
}

void PlayerObj::OnFrame() {
    const bool tapped = Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
    if (tapped && !isJump && PizzaRunningController::IsRunning())
        StartRoutine(CorJump());
}

Routine PlayerObj::CorJump() {
    isJump = true;
    Util::QBSoundManager::Instance()->PlaySound(jumpFlag ? jump2 : jump1);
    jumpFlag = !jumpFlag;
    anim->SetTrigger("jump");
    // Without a collider he passes over obstacles for 0.8 seconds. It is back 0.3 seconds before
    // the next jump is allowed.
    m_collider->SetEnabled(false);
    co_await Seconds(0.8f);
    m_collider->SetEnabled(true);
    co_await Seconds(0.3f);
    isJump = false;
}

void ObstacleObj::OnOverlapBegin(Ref<Collider2D> other) {
    if (!canCollide || !IsRunner(other))
        return;
    // One hit for each pass of the tile; Recycle arms it again.
    canCollide = false;
    const auto game = PizzaRunningFramework::Instance();
    const auto runner = other->Get<PlayerObj>();
    if (animFlag) {
        Parent()->Child(1)->SetLocalPosition(POPPED_UP);
        game->PlayAudio("fall_01");
        runner->anim->SetTrigger("bump2");
    } else {
        const bool third = Name().find("03") != std::string::npos;
        game->PlayAudio(third ? "fall_02" : "fall_03");
        runner->anim->SetTrigger(third ? "bump3" : "bump1");
        anim->SetTrigger("huddle");
    }
    PizzaRunningController::Instance->DoObstacle();
    runner->isCollide = true;
    StartRoutine(CorBlink(runner->Owner()));
}

// For the pop-up kind the runner blinks, for 1.2 seconds after a second's wait. Otherwise the
// obstacle itself blinks for 2.4 seconds.
Routine ObstacleObj::CorBlink(Ref<SceneObject> runner) {
    if (animFlag)
        co_await Seconds(1);
    for (int pass = 0; pass < (animFlag ? 4 : 8); ++pass) {
        Blink(animFlag ? runner : Owner(), pass);
        co_await Seconds(0.3f);
        if (animFlag)
            Parent()->Child(1)->SetLocalPosition(SUNK);
    }
}

void GameBGController::OnCreate() {
    for (const Ref<SceneObject>& tile : Owner()->Children()) {
        // The count before adding is the tile's index, which gives 0, 29.6, 59.2 and so on.
        tile->SetLocalPosition({float(bgObjs.Count()) * xFlag, 0, 0});
        bgObjs.Add(tile);
        tailObj = tile;
    }
}

void GameBGController::OnFrame() {
    if (!PizzaRunningController::IsRunning())
        return;
    if (!playerObj->isCollide)
        CheckSpeed();

    Vec3 place = LocalPosition();
    // Stays 0 while x is above -29.6 and turns to -1 there, so the change marks one tile's width
    // gone by.
    const float tiles = std::ceil(place.x / xFlag);
    if (tiles != oldFlag)
        Recycle();
    oldFlag = tiles;
    place.x -= moveSpeed * Time::Delta();
    SetLocalPosition(place);
    // The score is the distance in whole units: an x of -57.9 gives 57.
    PizzaRunningController::Instance->SetCurScore(Math::TruncateToInt(-place.x));
}

void GameBGController::CheckSpeed() {
    if (moveSpeed > 25 && !std::exchange(speedFlag, true))
        playerObj->anim->SetFloat("speed", moveSpeed);
    playTime += Time::Delta();
    // Second 0 counts too, so the first speed-up starts at once. The handle keeps the other frames
    // of the same second from starting another.
    if (Math::TruncateToInt(playTime) % 5 == 0 && !speedUpCoroutine)
        speedUpCoroutine = StartRoutine(CorSpeedUp());
}

Routine GameBGController::CorSpeedUp() {
    const float base = moveSpeed;
    for (float amount = 0; amount < increaseAmount; amount += Time::Delta()) {
        moveSpeed = base + amount;
        co_await NextFrame();
    }
    // The frame steps seldom add up to the exact amount, so the final speed is set outright.
    moveSpeed = base + increaseAmount;
    speedUpCoroutine = {};
}

void GameBGController::Recycle() {
    const Ref<SceneObject> tile = bgObjs[0], slot = tile->Child(0);
    bgObjs.RemoveAt(0);
    playerObj->isCollide = false;
    if (const auto obstacle = slot->Get<ObstacleObj>()) {
        obstacle->canCollide = true;
        obstacle->anim->SetTrigger("idle");
    } else {
        slot->Child(0)->Get<ObstacleObj>()->canCollide = true;
    }

    // Placed from the tail's own position: with tiles at 0, 29.6 and 59.2, the first goes to 88.8.
    tile->SetLocalPosition({tailObj->LocalPosition().x + xFlag, 0, 0});
    tailObj = tile;
    bgObjs.Add(tile);
    storeObj->SetActive(false);
    slot->SetActive(Random::Int(0, 3) == 0);
}

Routine ObstacleSpawner::CorSpawn() {
    // Also waits for a controller to appear, and stops for good at gameEnd.
    while (!PizzaRunningController::Instance || !PizzaRunningController::Instance->gameEnd) {
        if (!PizzaRunningController::IsRunning()) {
            co_await NextFrame();
            continue;
        }
        co_await Seconds(Random::Float(3, 5));
        SpawnObj->Copy(Owner())->SetLocalPosition(Vec3::ZERO);
    }
}

void SpawnObstacleObj::OnStart() {
    m_body = Parent()->Get<Body2D>();
    // Thrown to the left with a random upward push.
    m_body->AddImpulse({-20, Random::Float(0, 5)});
}

void SpawnObstacleObj::OnOverlapBegin(Ref<Collider2D> other) {
    if (IsRunner(other))
        Log::Info("hi gvt");
}

}
