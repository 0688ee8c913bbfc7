/*
 * Plays gestures by feeding finger, acceleration and key input and running a frame after each
 * step. m_fingers keeps the last pixel of every finger that is down, so Press must come before
 * MoveTo and Release for the same finger. The longer gestures are built from those three.
 */
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

/// How long a finger rests at either end of a gesture.
constexpr float REST_SECONDS = 0.05f;

// Never less than one, so even a move of zero seconds reaches its goal.
int FramesIn(float seconds) {
    return Math::Max(1, Math::RoundToInt(seconds * Time::FRAMES_PER_SECOND));
}
// Clamps to the last pixel inside the screen: 799 for a width of 800.
Aim OnScreen(Vec2 point) {
    return Aim::Pixel(Vec2::Min(Vec2::Max(point, Vec2::ZERO), Screen::Size() - Vec2::ONE));
}

}

void Play::Press(const Aim& target, int finger) {
    m_fingers.Add(finger, target.TouchPoint());
    InputFeed::FingerDown(finger, m_fingers[finger]);
    Frame();
}

void Play::MoveTo(const Aim& place, float seconds, int finger) {
    Vec2 goal = place.Place();
    for (int left = FramesIn(seconds); left > 0; --left) {
        // Follows a moving target, and keeps to its last seen place if it vanishes.
        goal = place.PlaceIfSeen().value_or(goal);
        // With 4 frames left the finger covers a quarter of the way, then a third, a half and all
        // of it: even steps that end exactly on the goal.
        m_fingers[finger] = Vec2::Lerp(m_fingers[finger], goal, 1.0f / float(left));
        InputFeed::FingerMove(finger, m_fingers[finger]);
        Frame();
    }
}

void Play::Release(int finger) {
    InputFeed::FingerUp(finger, m_fingers[finger]);
    m_fingers.Remove(finger);
    Frame();
}

void Play::Tap(const Aim& target) {
    Hold(target, REST_SECONDS);
}

void Play::Hold(const Aim& target, float seconds) {
    Press(target);
    Wait(seconds);
    Release();
    Frame();
}

void Play::Drag(const Aim& from, const Aim& to, float seconds) {
    // Noted before the press, as a place to go should the target vanish during the drag.
    const Aim last = Aim::Pixel(to.Place());
    Press(from);
    Wait(REST_SECONDS);
    for (const float stretch : {seconds, REST_SECONDS})
        to.PlaceIfSeen() ? MoveTo(to, stretch) : MoveTo(last, stretch);
    Wait(REST_SECONDS);
    Release();
    Frame();
}

void Play::Swipe(const Aim& from, Vec2 distance, float seconds) {
    Press(from);
    // Both axes are measured in screen heights: 0.5 is 400 pixels on a screen 800 high.
    MoveTo(OnScreen(m_fingers[0] + distance * Screen::Size().y), seconds);
    Release();
    Frame();
}

void Play::Rub(const Aim& target, Vec2 size, float seconds) {
    constexpr float STROKE_SECONDS = 0.15f;
    const Vec2 center = target.Place(), half = size * Screen::Size().y / 2;
    // At least two, because the height of each stroke is divided by strokes - 1.
    const int strokes = Math::Max(2, Math::RoundToInt(seconds / STROKE_SECONDS));
    Press(target);
    // Zigzags from top to bottom: four strokes end at heights 1, 1/3, -1/3 and -1 of the half
    // size.
    for (int i = 0; i < strokes; ++i)
        MoveTo(OnScreen(center + half * Vec2(i % 2 ? 1 : -1, 1 - 2.0 * i / (strokes - 1))), STROKE_SECONDS);
    Release();
    Frame();
}

void Play::Trace(const List<Aim>& places, float speed) {
    Press(Aim::Pixel(places.First().Place()));
    for (const Aim& place : places) {
        // Speed is in screen heights a second; places not in sight are skipped.
        if (const std::optional<Vec2> point = place.PlaceIfSeen())
            MoveTo(place, Vec2::Distance(m_fingers[0], *point) / Screen::Size().y / speed);
    }
    Wait(REST_SECONDS);
    Release();
    Frame();
}

void Play::Pinch(const Aim& center, float fromGap, float toGap, float seconds) {
    const Vec2 middle = center.Place();
    const auto side = [&](int finger, float gap) {
        return OnScreen(middle + Vec2((finger - 0.5f) * gap * Screen::Size().y, 0));
    };
    Press(side(0, fromGap), 0);
    Press(side(1, fromGap), 1);
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        // Both fingers move before the frame runs, so the gap changes evenly about the middle.
        for (const int finger : {0, 1}) {
            m_fingers[finger] = side(finger, Math::Lerp(fromGap, toGap, float(frame) / float(frames))).Place();
            InputFeed::FingerMove(finger, m_fingers[finger]);
        }
        Frame();
    }
    Release(1);
    Release(0);
    Frame();
}

void Play::Shake(float seconds) {
    for (int frame = 0; frame < FramesIn(seconds); ++frame) {
        // The push changes sides every five frames, on top of a steady downward pull.
        InputFeed::SetAcceleration(Vec3::DOWN + Vec3(3, 1.5f, 0) * (frame / 5 % 2 ? 1 : -1));
        Frame();
    }
    InputFeed::SetAcceleration(Vec3::DOWN);
    Frame();
}

void Play::PressKey(Key key) {
    for (const bool down : {true, false}) {
        InputFeed::SetKey(key, down);
        Frame();
    }
}

}
