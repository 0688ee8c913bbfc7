/*
 * Moves one endless strip of pictures, whether by drag, by glide after release or by a mixing
 * spin. Every movement goes through LoopMove, which shifts the pictures and carries one from end
 * to end so that the strip keeps covering the reel's line. Two lists hold the same pictures:
 * imageContainers follows their present order, while conatainerIndexMap keeps the child order that
 * gives a picture its index. isOnControll and m_selfMoving tell whether the reel is held or moving
 * by itself, and currentIndex gives no answer while either is set.
 */
#include "games/dinosaur/slot/slot_controller.h"

#include "games/dinosaur/slot/game_slot.h"

namespace Quorbel::Fossara::Game::Slot {

void SlotController::OnCreate() {
    // Includes hidden objects, so the game is found even while it is not active.
    gameManager = Scenes::FindComponent<GameSlot>(Hidden::Include);
    touchReciever = Get<TouchReciever>();
    for (const Ref<SceneObject>& child : Owner()->Children()) {
        imageContainers.Add(child->Get<Image>());
        conatainerIndexMap.Add(child->Get<Image>());
    }
}

std::optional<int> SlotController::currentIndex() const {
    if (m_selfMoving || isOnControll)
        return std::nullopt;
    return conatainerIndexMap.IndexOf(GetCurrentImage());
}

// Needs two pictures in present order. The result is positive, as place 0 is the upper one.
void SlotController::MeasureHeight() {
    containerWorldHeight = imageContainers[0]->Owner()->Position().y - imageContainers[1]->Owner()->Position().y;
}

// Place and index agree here only because the strip has not turned yet. With the line at 0 and
// pictures 2 apart, index 2 lies at -4 and the strip moves up by 4. The height comes first, since
// LoopMove uses it to wrap.
void SlotController::InitPuzzle(int startIndex) {
    MeasureHeight();
    LoopMove(Owner()->Position().y - imageContainers[startIndex]->Owner()->Position().y);
}

void SlotController::SetEvent() {
    touchReciever->SetOnTouchBegin([this](Touch touch) { OnBegin(touch); })
        ->SetOnTouchDrag([this](Touch touch) { OnDrag(touch); })
        ->SetOnTouchEnd([this](Touch touch) { OnEnd(touch); });
}

// `velocity` is the distance for this one call in world units, positive upwards. At most one
// picture changes ends per call.
void SlotController::LoopMove(float velocity) {
    if (imageContainers.Empty()) {
        Log::Info("[Kapo_Slot] imageConainers is null or empty");
        return;
    }
    for (const Ref<Image>& image : imageContainers) {
        if (image)
            image->Owner()->SetPosition(image->Owner()->Position() + image->Owner()->Up() * velocity);
    }
    const float line = Owner()->Position().y;
    const Ref<SceneObject> first = imageContainers[0]->Owner(),
                           last = imageContainers[imageContainers.Count() - 1]->Owner();
    // A gap has opened above the line, so the bottom picture goes on top. With the line at 0 and
    // pictures at 0, -2 and -4, a move of -0.5 gives -0.5, -2.5 and -4.5; the last then goes to
    // 1.5.
    if (first->Position().y < line) {
        last->SetPosition({last->Position().x, first->Position().y + containerWorldHeight, 0});
        const Ref<Image> moved = imageContainers[imageContainers.Count() - 1];
        imageContainers.RemoveAt(imageContainers.Count() - 1);
        imageContainers.Insert(0, moved);
    } else if (last->Position().y > line) {
        first->SetPosition({first->Position().x, last->Position().y - containerWorldHeight, 0});
        const Ref<Image> moved = imageContainers[0];
        imageContainers.RemoveAt(0);
        imageContainers.Add(moved);
    }
}

Ref<Image> SlotController::GetCurrentImage() const {
    const Vec3 line = Owner()->Position();
    Ref<Image> nearest;
    float best = 0;
    for (const Ref<Image>& image : imageContainers) {
        const Vec3 at = image->Owner()->Position();
        const float distance = Vec2::Distance({at.x, at.y}, {line.x, line.y});
        // On a tie the upper picture wins, as the list runs from top to bottom.
        if (!nearest || distance < best) {
            nearest = image;
            best = distance;
        }
    }
    return nearest;
}

// World units, the same as the picture positions, so a drag step can be handed to LoopMove as it
// is.
Vec2 SlotController::WorldPoint(const Touch& touch) {
    const Vec3 point = Camera::Main()->ScreenToWorld({touch.position, 0});
    return {point.x, point.y};
}

void SlotController::OnBegin(const Touch& touch) {
    if (!interactable)
        return;
    // Catching a gliding reel stops its routine midway, which then cannot clear the flag itself;
    // left set, it would keep currentIndex empty.
    m_selfMoving = false;
    m_selfMove.Stop();
    isOnControll = true;
    prePosition = WorldPoint(touch);
}

void SlotController::OnDrag(const Touch& touch) {
    if (!interactable)
        return;
    const Vec2 point = WorldPoint(touch);
    const float movement = point.y - prePosition.y;
    // Keeps the latest 15 steps, so the glide follows the end of a long drag and not its
    // beginning.
    velocityQueue.push_back(movement);
    if (int(velocityQueue.size()) > velocityQueueSize)
        velocityQueue.pop_front();
    LoopMove(movement);
    prePosition = point;
}

void SlotController::OnEnd(const Touch& touch) {
    if (!interactable)
        return;
    // Raised before the hold is dropped, so that no index shows between drag and glide.
    m_selfMoving = true;
    isOnControll = false;
    m_selfMove = StartRoutine(OnSelfMove());
}

Routine SlotController::OnSelfMove() {
    float speed = 0;
    for (const float step : velocityQueue)
        speed += step;
    // A tap without a drag leaves the queue empty: the speed stays 0, the sound is "scroll_d" and
    // the spring starts at once.
    if (!velocityQueue.empty())
        speed /= float(velocityQueue.size());
    velocityQueue.clear();
    if (ScrollAction)
        ScrollAction(speed > 0 ? "scroll_u" : "scroll_d");

    // A speed of 0.3 goes on as 0.21, then 0.147. At 60 frames a second the glide ends once it
    // falls below about 0.017.
    while (m_selfMoving && std::abs(speed) > Time::Delta() * selfMoveClamp) {
        LoopMove(speed);
        speed *= 1 - friction;
        co_await NextFrame();
    }
    // Chosen once, so the spring keeps to one picture. From a distance of 1 it leaves 0.8, then
    // 0.64, and stops just short of the line.
    const Ref<Image> nearest = GetCurrentImage();
    const auto left = [&] { return Owner()->Position().y - nearest->Owner()->Position().y; };
    while (m_selfMoving && std::abs(left()) > Time::Delta() * selfMoveClamp) {
        LoopMove(left() * elasticity);
        co_await NextFrame();
    }
    m_selfMoving = false;
    co_await NextFrame();
}

Routine SlotController::MixSlot(int index, float time) {
    // Set before the first wait, so that the game, which polls this flag, also counts the pause as
    // movement.
    m_selfMoving = true;
    MeasureHeight();
    co_await Seconds(0.5f);

    const int count = containerLength();
    // Counts places in the present order, then brings the result into -count to -1, as negative
    // steps turn the reel down. Of five pictures, a target at place 3 with place 1 showing gives
    // 2, which becomes -3; the picture already showing gives -5, a whole turn.
    int steps = imageContainers.IndexOf(conatainerIndexMap[index]) - imageContainers.IndexOf(GetCurrentImage());
    if (steps > 0)
        steps -= count;
    else if (steps == 0)
        steps = -count;

    // The tween may outlive this routine, if its reel is hidden meanwhile.
    const auto previous = std::make_shared<float>(0.0f);
    // The tween gives the share covered so far, while LoopMove wants a distance, so the difference
    // from the last value is passed. OutBack runs past 1 and returns, which makes the reel swing
    // beyond its picture and come back.
    const Tween spin = Tween::Value(this, 0, 1, time, [this, steps, previous](float value) {
                           LoopMove((value - *previous) * containerWorldHeight * float(steps));
                           *previous = value;
                       }).Eased(Ease::OutBack);
    co_await spin;
    m_selfMoving = false;
}

}
