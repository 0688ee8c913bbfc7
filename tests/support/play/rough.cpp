/*
 * Plays at random with five fingers until the time is up or an ending shows. Each finger counts
 * down its frames in `Advance` and, at zero, lands or lifts by turns. All five and the pauses draw
 * from one stream seeded from the play's seed, so a draw added or moved changes those that come
 * after it.
 */
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

/// One finger of a toddler. It draws from a stream of its own, so the game's draws stay the game's.
class RoughFinger {
public:
    RoughFinger(int id, RandomStream& random, const std::vector<std::string>& keepOff)
        : m_id(id), m_random(random), m_keepOff(keepOff) {}

    void Advance() {
        // The count starts at 0, so each finger tries to land on its first frame.
        if (--m_framesLeft <= 0)
            return m_down ? Lift() : Land();
        if (m_down) {
            m_position = Vec2::MoveTowards(m_position, m_goal, m_speed);
            InputFeed::FingerMove(m_id, m_position);
        }
    }

    void Lift() {
        if (std::exchange(m_down, false))
            m_random.Int(0, 12) == 0 ? InputFeed::FingerCancel(m_id) : InputFeed::FingerUp(m_id, m_position);
        // The first finger is busy; the others join in now and then.
        m_framesLeft = m_random.Int(1, m_id == FIRST_ID ? 25 : 360);
    }

    static constexpr int FIRST_ID = 100;

private:
    void Land() {
        m_position = Somewhere();
        // The count is left at or below zero, so the finger tries another place on the next frame.
        if (WouldLeave(m_position))
            return;
        const bool drags = m_random.Int(0, 2) == 0;
        m_goal = drags ? Somewhere() : m_position;
        // The most it moves in one frame: on a screen 720 high, between 7.2 and 108.
        m_speed = m_random.Float(0.01f, 0.15f) * Screen::Size().y;
        m_framesLeft = drags ? m_random.Int(5, 70) : m_random.Int(1, 8);
        m_down = true;
        InputFeed::FingerDown(m_id, m_position);
    }

    /// More often than not, something that invites a touch.
    Vec2 Somewhere() {
        const Vec2 anywhere = Vec2(m_random.Float(), m_random.Float()) * (Screen::Size() - Vec2::ONE);
        const auto things = Scenes::FindAllWhere([](const SceneObject& object) {
            return object.Get<Collider>() || object.Get<PressHandler>() || object.Get<DragHandler>();
        });
        if (things.Empty() || m_random.Int(0, 3) == 0)
            return anywhere;
        return Aim(m_random.Pick(things)).PlaceIfSeen().value_or(anywhere);
    }

    bool WouldLeave(Vec2 point) const {
        List<Ref<SceneObject>> under = Pointers::Raycast(point);
        if (const Ref<Camera> camera = Camera::Main()) {
            for (const Ref<Collider2D>& collider : Physics2D::OverlapPointAll(camera->ScreenToWorld(point)))
                under.Add(collider->Owner());
        }
        // Climbs from each object through its parents, since a touch may meet a child of the
        // object that is named in the list. Taken by value, as the climb overwrites it.
        for (Ref<SceneObject> object : under) {
            for (; object; object = object->Parent()) {
                if (std::ranges::find(m_keepOff, object->name) != m_keepOff.end())
                    return true;
            }
        }
        return false;
    }

    int m_id;
    RandomStream& m_random;
    const std::vector<std::string>& m_keepOff;
    bool m_down = false;
    int m_framesLeft = 0;
    Vec2 m_position, m_goal;
    float m_speed = 0;
};

}

void Play::BeRough(float seconds) {
    RandomStream random(m_options.seed ^ 0x70dd1e5);
    std::vector<RoughFinger> fingers;
    for (int i = 0; i < 5; ++i)
        fingers.emplace_back(RoughFinger::FIRST_ID + i, random, m_player->notes.keepOff);

    // Fingers move before the frame, so that its step can see their touches. Frames spent paused
    // come on top of `seconds`, and the fingers are not advanced during them.
    for (int left = Math::RoundToInt(seconds * Time::FRAMES_PER_SECOND); left > 0 && !Ended(); --left) {
        for (RoughFinger& finger : fingers)
            finger.Advance();
        Frame();
        if (random.Int(0, 900) == 0) {
            SetPaused(true);
            Wait(random.Float(0, 1));
            SetPaused(false);
        }
    }
    // Cancelled, lest a finger lift on the ending's button.
    InputFeed::CancelAll();
    // Gives the game a few frames to take in the cancelled touches before the caller goes on.
    Wait(0.1f);
}

}
