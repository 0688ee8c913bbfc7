/*
 * Moves the content of a scroll view and keeps it within its ends. FreeTravel measures how far it
 * may go, Correction turns that into the way back for a given move, and drag, wheel and Glide
 * build on the two. While a finger drags, OnDrag moves the content and Advance only tracks the
 * speed; without one, Advance lets Glide carry that speed on. FreeTravel, Correction and Move need
 * `content` to be present, which their callers check first.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/roster.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

/// Canvas units, and canvas units a second, too small to see.
constexpr float NEGLIGIBLE = 0.01f;
// Decay by a factor never reaches zero, so slower speeds are cut to zero to let a glide end.
constexpr float LEAST_SPEED = 1;
/// How fast the speed of a fling follows the finger's, a second.
constexpr float SPEED_TRACKING = 10;

/// How far the content follows a pull beyond its end: ever less, and never by the length of the view.
float Stretch(float pull, float viewLength) {
    // A pull of 100 in a view of 200 gives 50 * 200 / 250 = 40. The absolute value below the line
    // keeps the sign of the pull.
    const float eased = 0.5f * pull;
    return viewLength > 0 ? eased * viewLength / (std::abs(eased) + viewLength) : 0;
}

}

Ref<UiRect> ScrollView::View() const {
    return viewport ? viewport : UiRect::Of(Owner());
}

ScrollView::Travel ScrollView::FreeTravel() const {
    const Ref<UiRect> view = View();
    // Opposite corners taken into the view's space, so the content's scale counts; the minimum and
    // maximum below put them in order.
    const auto corners = content->WorldCorners();
    const Vec2 first(view->Owner()->ToLocal(corners[0]));
    const Vec2 second(view->Owner()->ToLocal(corners[2]));
    const Vec2 size = Vec2::Max(first, second) - Vec2::Min(first, second);
    if (!std::isfinite(size.x + size.y))
        return {};

    // Content smaller than the view rests where its pivot puts it.
    const Rect window = view->LocalRect();
    const Vec2 spare = Vec2::Max(window.Size() - size, {});
    // Smaller content is treated as if it filled the window. With a window from 0 to 100, content
    // from 0 to 60 and pivot 0.5, the spare 40 gives a low of -20, and both ends of the travel are
    // 20: it rests centred, from 20 to 80.
    const Vec2 low = Vec2::Min(first, second) - spare * content->Pivot();
    const Vec2 most = window.Min() - low;
    return {most - Vec2::Max(size - window.Size(), {}), most};
}

Vec2 ScrollView::Correction(Vec2 move) const {
    if (movement == ScrollMovement::Unrestricted)
        return {};
    const Travel travel = FreeTravel();
    Vec2 correction = Vec2::Min(Vec2::Max(move, travel.least), travel.most) - move;
    // Rounding leftovers would otherwise keep Glide from coming to rest.
    for (int axis : {0, 1})
        if (std::abs(correction[axis]) < NEGLIGIBLE)
            correction[axis] = 0;
    return OnScrollAxes(correction);
}

Vec2 ScrollView::OnScrollAxes(Vec2 move) const {
    return {horizontal ? move.x : 0, vertical ? move.y : 0};
}

void ScrollView::Move(Vec2 move) {
    SetContentPosition(content->AnchoredPosition() + move);
}

void ScrollView::SetContentPosition(Vec2 anchoredPosition) {
    content->SetAnchoredPosition(anchoredPosition);
}

Vec2 ScrollView::ContentPosition() const {
    return content ? content->AnchoredPosition() : Vec2();
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content)
        return {};
    const Travel travel = FreeTravel();
    Vec2 position;
    // Content from -50 to 250 in a window from 0 to 100 has a travel of -150 to 50, so its
    // position is 50 / 200 = 0.25. An axis without range stays 0.
    for (int axis : {0, 1})
        if (const float range = travel.most[axis] - travel.least[axis]; range > NEGLIGIBLE)
            position[axis] = travel.most[axis] / range;
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetPosition(0, position.x);
    SetPosition(1, position.y);
}

void ScrollView::SetPosition(int axis, float position) {
    if (!content)
        return;
    const Travel travel = FreeTravel();
    Vec2 move;
    move[axis] = travel.most[axis] + (travel.least[axis] - travel.most[axis]) * position;
    velocity[axis] = 0;
    Move(move);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first OnDrag follows in the same frame with the same event, so the drag starts from
    // where the finger was before this frame's step.
    const auto point = View()->ScreenToLocal(event.position - event.delta);
    if (m_finger || !point)
        return;
    m_finger = event.fingerId;
    m_fingerPoint = *point;
    m_slack = m_dragged = velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto point = View()->ScreenToLocal(event.position);
    if (m_finger != event.fingerId || !point || !content)
        return;
    // The slack brings back what the content did not follow, so the stretch is worked out from the
    // whole pull beyond the end and not added up frame by frame. In clamped movement the finger
    // must first come back by as much as it overshot.
    const Vec2 pull = OnScrollAxes(*point - std::exchange(m_fingerPoint, *point) + m_slack);
    const Vec2 correction = Correction(pull);
    Vec2 move = pull + correction;
    if (movement == ScrollMovement::Elastic)
        for (int axis : {0, 1})
            move[axis] += Stretch(-correction[axis], View()->Size()[axis]);
    m_slack = pull - move;
    m_dragged += move;
    Move(move);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_finger == event.fingerId)
        m_finger.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content)
        return;
    const Vec2 notches = vertical ? -event.wheel : Vec2{event.wheel.y - event.wheel.x, 0};
    const Vec2 move = OnScrollAxes(notches * wheelStep);
    StopMovement();
    // The wheel stops at the ends even in elastic movement.
    Move(move + Correction(move));
}

void ScrollView::Advance(float seconds) {
    if (!content || seconds <= 0)
        return;
    if (!m_finger)
        Glide(seconds);
    else if (inertia)
        velocity += (std::exchange(m_dragged, {}) / seconds - velocity) * std::min(1.0f, SPEED_TRACKING * seconds);

    const Vec2 position = content->AnchoredPosition();
    // Compared with the last position seen here, so moves made from outside are reported too. The
    // first frame only records.
    if (const auto before = std::exchange(m_reportedPosition, position); before && *before != position)
        onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    const Vec2 correction = Correction({});
    velocity = OnScrollAxes(velocity);
    if (correction == Vec2{} && velocity == Vec2{})
        return;

    Vec2 move;
    for (int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (movement == ScrollMovement::Elastic && correction[axis] != 0) {
            // One exact step of a critically damped spring.
            const float rate = 2 / std::max(elasticity, 0.001f);
            const float decay = std::exp(-rate * seconds);
            // With elasticity 0.1 the rate is 20. From rest, 50 beyond the end, 0.1 seconds give a
            // decay of 0.135 and a drive of 100, so the move is -50 + 150 * 0.135, about -30. The
            // closed form holds for long frames as well.
            const float drive = (speed - rate * correction[axis]) * seconds;
            move[axis] = correction[axis] + (drive - correction[axis]) * decay;
            speed = (speed - rate * drive) * decay;
        } else {
            // The power makes the slowdown independent of the frame rate: at 0.135, half a second
            // leaves about 0.37 of the speed.
            speed *= inertia ? std::pow(deceleration, seconds) : 0;
            move[axis] = speed * seconds;
        }
        if (std::abs(speed) < LEAST_SPEED)
            speed = 0;
    }
    if (movement == ScrollMovement::Clamped) {
        // This also brings back, in one step, content that a change of size has left beyond its
        // ends. An axis that had to be corrected loses its speed.
        const Vec2 stop = Correction(move);
        move += stop;
        velocity = {stop.x == 0 ? velocity.x : 0, stop.y == 0 ? velocity.y : 0};
    }
    Move(move);
}

void ScrollView::OnEnable() {
    Roster<ScrollView>::Add(this);
}

void ScrollView::OnDisable() {
    Roster<ScrollView>::Remove(this);
    // A finger that is still down no longer matches, so its drag does not resume if the view is
    // enabled again.
    m_finger.reset();
    StopMovement();
}

}
