/*
 * Keeps the fruits falling in three lanes and hands the picked one over to be cut. A body falls by
 * its velocity, while OnStep turns the fruit and sends it back to the top once it is below the
 * screen. A touch marks the fruit, bans further touches and has the container run CorLeave for the
 * whole list; the marked fruit then starts the tracing. ResetChild brings them all back when the
 * cutting is done.
 */
#include "games/tracing/fruit/shelf.h"

#include "games/tracing/fruit/game_tracing_habit.h"

namespace Quorbel::FruitTracing {
namespace {

constexpr float SHELF_SCALE = 0.5f;

Ref<GameTracingHabit> Game() {
    return *GameTracingHabit::instance;
}

/// How far out fruits fall, and the height at which they enter.
Vec2 ScreenBounds() {
    // The size of the safe area serves as its top right corner. If that is (9, 5) in the world,
    // the result is (4.5, 9.5): fruits keep to x from -4.5 to 4.5, enter at 9.5 and start over at
    // -9.5. This takes a camera centred on the origin.
    const Rect safe = Screen::SafeArea();
    return Vec2(Camera::Main()->ScreenToWorld({safe.width, safe.height})) + Vec2(-4.5f, 4.5f);
}

}

void TracingHabitSelectionObj::OnStart() {
    container = Parent()->Get<TracingHabitSelectionObjContainer>();
    spriteRenderer = Get<SpriteRenderer>();
    const Vec2 bounds = ScreenBounds();
    screenX = bounds.x;
    screenY = bounds.y;

    touchReciever = Get<TouchReciever>();
    if (touchReciever)
        touchReciever->SetOnTouchBegin([this](Touch) { OnTouchBegin(); });
    else
        Log::Info("There is no touchreciever");

    rigid = Get<Body2D>();
    if (!rigid)
        return Log::Info("There is no rigidbody");
    Fall();
    // Mainly the height counts later, as ResetChild picks a new x after Reset.
    startPos = Position();
}

void TracingHabitSelectionObj::SetVelocity(Vec2 velocity) {
    if (rigid)
        rigid->velocity = velocity;
}

void TracingHabitSelectionObj::Fall() {
    speed = Random::Float(MIN_SPEED, MAX_SPEED);
    SetVelocity(Vec2::DOWN * speed);
}

void TracingHabitSelectionObj::OnStep() {
    if (isSelected || Game()->isTutorial)
        return;
    Owner()->Rotate({0, 0, rotateSpeed * Time::Delta()});
    if (Position().y <= -screenY) {
        SetPosition({container->GetPosX(), screenY});
        Fall();
    }
}

void TracingHabitSelectionObj::PlayTutorial(const Ref<SceneObject>& fingerPrefab) {
    // Comes before the check for the apple, since the other fruits have to stop too.
    SetVelocity({});
    if (!IsApple())
        return;
    spriteRenderer->sortingOrder = 1;
    SetPosition(Position().WithZ(-3));
    fingerPrefab->CopyAt(Owner()->ToWorld({2, -0.5f}), {}, Owner());
}

void TracingHabitSelectionObj::OnTouchBegin() {
    if (Game()->IsTouchBan)
        return;
    if (Game()->isTutorial) {
        if (!IsApple())
            return;
        Game()->isTutorial = false;
        if (Owner()->ChildCount() > 0)
            Child(0)->Destroy();
    }
    Game()->PlaySound_Popup();
    spriteRenderer->sortingOrder = 1;
    // Has to be set before SelectFruit, since CorLeave tells the picked fruit by it. The ban below
    // keeps a second fruit from being picked meanwhile.
    isSelected = true;
    Game()->IsTouchBan = true;
    container->SelectFruit();
}

Routine TracingHabitSelectionObj::CorLeave() {
    constexpr float SECONDS = 0.5f;
    if (isSelected)
        SetVelocity({});
    for (float elapsed = 0; elapsed < SECONDS;) {
        elapsed += Time::Delta();
        // Halfway, at 0.25 s, the picked fruit has scale 0.75 and the others 0.25. The clamp makes
        // the last pass end exactly at 1 or 0, however long the frame.
        const float share = Math::Clamp01(elapsed / SECONDS);
        SetLocalScale(Vec3(Vec2::ONE * Math::Lerp(SHELF_SCALE, isSelected ? 1 : 0, share)));
        if (isSelected) {
            Owner()->SetRotation(Quat::Lerp(Owner()->Rotation(), {}, share));
            SetPosition(Vec2::Lerp(Position(), {}, share));
        }
        co_await NextFrame();
    }
    SetActive(false);
    if (!isSelected)
        co_return;

    // The type serves as an index into the game's list of tracing objects, so the two must keep
    // the same order.
    Game()->StartTracing(static_cast<int>(fruitType));
    co_await Seconds(1);
    Game()->IsTouchBan = false;
}

// Undoes what picking and CorLeave changed: the hidden object, the mark, the scale and the drawing
// order. The apple comes back 3 units above its start.
void TracingHabitSelectionObj::Reset() {
    SetActive(true);
    isSelected = false;
    SetPosition(startPos + Vec2(0, fruitType == FruitType::apple ? 3 : 0));
    SetLocalScale(SHELF_SCALE);
    Fall();
    spriteRenderer->sortingOrder = 0;
}

void TracingHabitSelectionObjContainer::OnCreate() {
    listSelectionObj = GetAllInChildren<TracingHabitSelectionObj>(Hidden::Include);
    const Vec2 bounds = ScreenBounds();
    screenX = bounds.x;
    screenY = bounds.y;
    // The fruits are children of this object and move up with it.
    SetPosition({0, screenY});
}

void TracingHabitSelectionObjContainer::OnStart() {
    for (const auto& fruit : listSelectionObj)
        PutInLane(fruit);
}

void TracingHabitSelectionObjContainer::SelectFruit() {
    for (const auto& fruit : listSelectionObj)
        StartRoutine(fruit->CorLeave());
}

void TracingHabitSelectionObjContainer::ResetChild() {
    for (const auto& fruit : listSelectionObj) {
        fruit->Reset();
        PutInLane(fruit);
    }
}

void TracingHabitSelectionObjContainer::PlayTutorial() {
    for (const auto& fruit : listSelectionObj)
        fruit->PlayTutorial(fingerPrefab);
}

float TracingHabitSelectionObjContainer::GetPosX() {
    static constexpr float LANE_EDGES[] = {-1, -0.3f, 0.3f, 1};
    // The lane goes 1, 0, 2 and round again, so successive calls get different lanes. With screenX
    // at 4.5, lane 1 spans -1.35 to 1.35, lane 0 -4.5 to -1.35 and lane 2 1.35 to 4.5.
    const int lane = std::exchange(place, (place + 2) % 3);
    return Random::Float(LANE_EDGES[lane] * screenX, LANE_EDGES[lane + 1] * screenX);
}

}
