/*
 * Moves the car along a three-lane road, turns touches and keys into swipe flags, follows the car
 * with the camera and sounds a warning near obstacles. The swipe manager raises shared static
 * flags; the car reads them in its frame update and clears them at the end of it. Collisions go
 * through HitProcess, which stops the car and sets the game's `isHit`, and that mutes the swipes
 * until OnStep has brought the speed back up. Past the finish line the car ignores swipes and
 * steers to the middle by itself.
 */
#include "games/rescue/toycar_run/toycar_run_car.h"

#include "games/rescue/toycar_run/toycar_run_game_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Quorbel::ToyCarRun {
namespace {

using Names = ToyCarRunGameSoundNames;
using Swipes = ToyCarRunSwipeManager;

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

std::string Lower(std::string text) {
    // The letter is taken as unsigned because `tolower` is undefined for negative values, which a
    // plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
    return text;
}

Ref<ToyCarRunGameManager> Game() {
    return *ToyCarRunGameManager::Instance;
}

}

// The car.

void ToyCarRunGamePlayerController::OnStart() {
    controller = Get<CharacterController>();
    animator = Get<Animator>();
    Time::SetScale(ToyCarRunGameManager::CAR_START_TIME_SCALE);
    fixMiddleLine = false;
    endingMove = false;
}

bool ToyCarRunGamePlayerController::Driving() const {
    const Ref<ToyCarRunGameManager> game = Game();
    return game && game->isGameStarted && !game->gameOver;
}

void ToyCarRunGamePlayerController::OnFrame() {
    if (!Driving())
        return;
    const float delta = Time::Delta();
    animator->SetBool("isGameStarted", true);
    move.z = forwardSpeed;

    isGrounded = Physics3D::CheckSphere(groundCheck->Position(), GROUND_CHECK_RADIUS, groundLayer);
    animator->SetBool("isGrounded", isGrounded);
    if (isGrounded) {
        // A small downward speed keeps the car pressed to the ground and stops fall speed from
        // piling up. An upward speed is left alone, so a jump is not cancelled while the sphere
        // still touches the ground.
        if (velocity.y < 0)
            velocity.y = -1;
        if (*Swipes::swipeUp)
            Jump();
    } else {
        velocity.y += gravity * delta;
    }
    controller->Move(velocity * delta);

    ChooseLane();
    StepToLane();
    controller->Move(move * delta);

    // Cleared only after Jump and ChooseLane have had their turn, so one swipe acts once;
    // otherwise the car would change lane on every frame. A swipe up made in the air is dropped
    // here, not saved for the landing.
    Swipes::swipeLeft = false;
    Swipes::swipeRight = false;
    Swipes::swipeUp = false;
    Swipes::swipeDown = false;
}

void ToyCarRunGamePlayerController::ChooseLane() {
    const Ref<ToyCarRunGameManager> game = Game();
    if (!fixMiddleLine) {
        if (*Swipes::swipeRight) {
            // Clamped to the outer lane: a right swipe in lane 2 stays in 2, though the animation
            // and the sound still play.
            desiredLane = std::min(desiredLane + 1, 2);
            animator->Play("MoveRight", 0);
        }
        if (*Swipes::swipeLeft) {
            desiredLane = std::max(desiredLane - 1, 0);
            animator->Play("MoveLeft", 0);
        }
        if (*Swipes::swipeRight || *Swipes::swipeLeft)
            game->PlaySfx(Names::LANE_MOVE);
        return;
    }
    if (endingMove)
        return;
    // Lets the move to the middle be announced only once; later frames return above while
    // StepToLane finishes the shift.
    endingMove = true;
    if (desiredLane != 1) {
        animator->Play(desiredLane == 0 ? "MoveRight" : "MoveLeft", 0);
        game->PlaySfx(Names::LANE_MOVE);
    }
    desiredLane = 1;
}

void ToyCarRunGamePlayerController::StepToLane() {
    const Vec3 position = Position();
    // Built from the forward and up parts only, so for a car facing along z the target has x 0,
    // the middle lane. With a lane distance of 2.5 the lanes lie at x -2.5, 0 and 2.5.
    Vec3 target = OwnerObject().Forward() * position.z + OwnerObject().Up() * position.y;
    if (desiredLane == 2)
        target = target + Vec3::RIGHT * laneDistance;
    else if (desiredLane == 0)
        target = target + Vec3::LEFT * laneDistance;
    // The limit is on the squared length, about 0.00001 units of distance, and it also keeps a
    // zero vector from being normalized.
    if ((position - target).SqrLength() < 1e-10f)
        return;
    const Vec3 diff = target - position;
    // At a delta of 0.02 the step is 0.6 and its square 0.36. A lane change of 2.5 then leaves
    // 1.9, 1.3, 0.7 and 0.1, and the last 0.1 is taken whole.
    const Vec3 step = diff.Normalized() * (LANE_STEP_SPEED * Time::Delta());
    // The square of the step against the length of what is left, as the lane change has always compared them.
    controller->Move(step.SqrLength() < diff.Length() ? step : diff);
}

void ToyCarRunGamePlayerController::OnStep() {
    if (!Driving())
        return;
    const float step = Time::Delta();
    // The two gains take turns, so each applies on every second call and works at half its rate:
    // speed rises by about 4.5 per second, not 9.
    if (toggle) {
        toggle = false;
        if (forwardSpeed < maxSpeed)
            forwardSpeed += step * SPEED_GAIN;
    } else {
        toggle = true;
        if (Time::Scale() < TIME_SCALE_TOP)
            Time::SetScale(Time::Scale() + step * TIME_SCALE_GAIN);
    }
    // A hit sets the speed to 0. With steps of 0.02, each gain is 0.18, so 23 gains, or 46 steps,
    // pass 4 and let swipes through again. `maxSpeed` has to lie above this threshold.
    if (forwardSpeed > RECOVERED_SPEED)
        Game()->isHit = false;
}

void ToyCarRunGamePlayerController::Jump() {
    if (fixMiddleLine)
        return;
    isGrounded = false;
    animator->SetBool("isGrounded", false);
    animator->SetBool("isSliding", false);
    animator->SetTrigger("jump");
    // Restores the upright shape of the controller along with the sliding state.
    controller->center = Vec3::ZERO;
    controller->height = 2;
    isSliding = false;
    StartRoutine(LandingCheck());
    // The launch speed that just reaches `jumpHeight`: for height 2 and gravity -12 it is the root
    // of 48, about 6.93. Gravity must be negative, or the root has no real value. OnFrame applies
    // the speed in the same frame.
    velocity.y = std::sqrt(jumpHeight * 2 * -gravity);
}

Routine ToyCarRunGamePlayerController::LandingCheck() {
    co_await NextFrame();
    // Jump has cleared `isGrounded`, and OnFrame's ground test sets it again.
    while (!isGrounded)
        co_await NextFrame();
    animator->SetTrigger("landing");
}

void ToyCarRunGamePlayerController::HitProcess(const std::string& animName) {
    const Ref<ToyCarRunGameManager> game = Game();
    game->isHit = true;
    // Zero speed is also what makes the hit last, because OnStep lifts `isHit` as soon as the
    // speed is above the recovery mark.
    forwardSpeed = 0;
    animator->Play(animName, 0);
    game->gameOverCount += 1;
    // The hits allowed are survived; the one after them ends the game.
    if (game->gameOverCount > ToyCarRunGameManager::HITS_ALLOWED)
        game->gameOver = true;
}

Routine ToyCarRunGamePlayerController::CoinCor() {
    co_await Seconds(COIN_DELAY);
    // The growth adds to the scale at that moment and is not taken back here, so a car of scale 1
    // is 1.15 after a coin.
    const Vec3 grown = LocalScale() + Vec3::ONE * COIN_GROWTH;
    SetLocalScale(grown);
    Tween::Scale(Owner(), grown, COIN_DELAY);
}

void ToyCarRunGamePlayerController::OnControllerHit(const ControllerHit& hit) {
    const Ref<SceneObject> touched = hit.collider->Owner();
    const Ref<ToyCarRunGameManager> game = Game();
    if (!touched || !game)
        return;
    if (touched->tag == "Obstacle") {
        // A controller can report the same contact repeatedly; an obstacle already switched off is
        // ignored, so it costs one hit.
        if (!touched->IsActive())
            return;
        touched->SetActive(false);
        hit.collider->SetEnabled(false);
        if (Contains(Lower(touched->name), "banana")) {
            game->PlaySfx(Names::BANANA);
            HitProcess("Banana");
        } else {
            game->PlaySfx(Names::HIT);
            HitProcess("Bump");
        }
    } else if (Contains(touched->name, "coin")) {
        touched->SetActive(false);
        animator->Play("Coin", 0);
        game->PlaySfx(Names::COIN);
        for (const Ref<SceneObject>& effect : coinEffects) {
            effect->SetActive(false);
            effect->SetActive(true);
        }
        StartRoutine(CoinCor());
    } else if (Contains(touched->name, "Ending")) {
        game->gameClear = true;
        animator->Play("Stop");
    }
}

void ToyCarRunGamePlayerController::OnOverlapBegin3D(Ref<Collider3D> other) {
    const std::string& name = other->Owner()->name;
    if (Contains(name, "head_1")) {
        if (const Ref<ToyCarRunGameManager> game = Game())
            game->PlaySfx(Names::HAMMER);
        // Disabling the collider keeps the same hammer from striking twice.
        other->SetEnabled(false);
        HitProcess("Hammer");
    }
    // This trigger only takes over the steering and blocks jumps; the game is cleared later, when
    // the car runs into an object named with "Ending".
    if (Contains(name, "EndingLine"))
        fixMiddleLine = true;
}

// The swipes.

void ToyCarRunSwipeManager::SwipeManagerSetting() {
    swipeDown = false;
    tap = false;
    touchZone
        ->SetOnTouchBegin([this](Touch touch) {
            if (!Listening())
                return;
            tap = true;
            isDraging = true;
            startTouch = Pointer(touch.position);
        })
        ->SetOnTouchDrag([](Touch) {})
        ->SetOnTouchEnd([this](Touch touch) {
            if (!Listening())
                return;
            // The swipe is measured once, from touch start to release; the drag in between is
            // ignored.
            swipeDelta = Pointer(touch.position) - startTouch;
            isDraging = false;
            SwipeDis();
        });
    // This routine never ends, so a second call of the set-up would leave two of them running.
    StartRoutine(SwipeUpdate());
}

bool ToyCarRunSwipeManager::Listening() const {
    const Ref<ToyCarRunGameManager> game = Game();
    return game && !game->isHit && touchZone->isActive && game->isGameStarted;
}

Vec2 ToyCarRunSwipeManager::Pointer(Vec2 screen) const {
    const Vec3 world = subcam->ScreenToWorld({screen.x, screen.y, subcam->Position().z});
    // Both axes are negated, so a world x going from 10 to -60 reads as -10 to 60, a delta of 70
    // and thus a swipe right.
    return {-world.x, -world.y};
}

Routine ToyCarRunSwipeManager::SwipeUpdate() {
    while (true) {
        const Ref<ToyCarRunGameManager> game = Game();
        if (game && !game->isHit) {
            if (Input::KeyPressed(Key('W')))
                swipeUp = true;
            if (Input::KeyPressed(Key('A')))
                swipeLeft = true;
            if (Input::KeyPressed(Key('S')))
                swipeDown = true;
            if (Input::KeyPressed(Key('D')))
                swipeRight = true;
            SwipeDis();
        }
        co_await NextFrame();
    }
}

void ToyCarRunSwipeManager::SwipeDis() {
    if (swipeDelta.Length() <= SWIPE_DISTANCE)
        return;
    // The longer axis decides and a tie counts as vertical: (70, -20) is right, (20, -70) is down.
    if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) {
        if (swipeDelta.x < 0)
            swipeLeft = true;
        else
            swipeRight = true;
    } else if (swipeDelta.y < 0) {
        swipeDown = true;
    } else {
        swipeUp = true;
    }
    // SwipeUpdate calls this method on each frame without a hit, so a delta left in place would
    // raise its flag again and again.
    Reset();
}

void ToyCarRunSwipeManager::Reset() {
    isDraging = false;
    startTouch = Vec2::ZERO;
    swipeDelta = Vec2::ZERO;
    tap = false;
}

// The camera.

bool ToyCarRunGameCameraController::IsPhone(int width, int height) {
    // The strict comparison keeps 1920 by 1080 on the scene's placement, while 2400 by 1080, about
    // 2.22, counts as a phone. A height of 0 is refused before the division.
    return height > 0 && double(width) / double(height) > WIDEST_PAD;
}

void ToyCarRunGameCameraController::OnStart() {
    target = Scenes::FindWithTag("Player");
    if (!IsPhone(Screen::Width(), Screen::Height()))
        return;
    const Vec3 at = Position();
    SetPosition({at.x, PHONE_HEIGHT, at.z});
    OwnerObject().SetRotation(Quat::Euler({PHONE_TILT, 0, 0}));
    offset.z = PHONE_OFFSET;
}

void ToyCarRunGameCameraController::OnLateFrame() {
    if (!target)
        return;
    const Vec3 at = Position();
    // Only z follows the car: with the car at 100 and the phone offset of -27 the camera stands at
    // 73. Lane changes and jumps don't move it.
    SetPosition({at.x, at.y, target->Position().z + offset.z});
}

// The warning.

void ToyCarRunGameWarning::OnOverlapBegin3D(Ref<Collider3D> other) {
    if (other->Owner()->tag != "Obstacle")
        return;
    if (const Ref<ToyCarRunGameManager> game = Game())
        game->PlaySfx(Names::NEAR_OBSTACLE);
}

}
