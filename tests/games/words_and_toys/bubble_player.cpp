/*
 * Plays four bubble activities with one shared loop that taps a living bubble near the middle of
 * the view until the play ends. A run followed from its start must also show that taps pop
 * bubbles.
 */
#include "games/words_and_toys/bubble/bubble_tap_interactive.h"
#include "games/words_and_toys/bubble/bubble_tap_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace Kapo::BubbleTap;

bool IsWellInView(const Ref<BubbleTapInteractive>& bubble) {
    const Vec3 place = Camera::Main()->WorldToViewport(bubble->Position());
    // The viewport runs from 0 to 1, so only the middle 30 percent of the height is used.
    return bubble->isAlive && place.x > 0.05f && place.x < 0.95f && place.y > 0.35f && place.y < 0.65f;
}

void PopBubbles(Play& play) {
    // The game ends by itself, so the ending alone would prove nothing.
    const bool fromTheStart = play.Frames() < Time::FRAMES_PER_SECOND;
    bool counted = false;
    while (!play.Ended()) {
        if (const auto bubble = play.All<BubbleTapInteractive>().Find(IsWellInView))
            play.Tap(Aim::World(bubble->Position()));
        play.Wait(0.15f);
        // The flag latches, so the picture is taken once and the score is looked at only after
        // four pops.
        if (!counted && BubbleTapManager::nPopBubbleCount() >= 4) {
            counted = true;
            play.Shot("popping");
        }
        if (counted && Scenes::FindComponent<ScoreUtility>()) {
            play.Wait(1);
            play.Shot("score");
            play.Expect(play.The<ScoreUtility>()->Get<Text>()->text != "0", "the score counts the pops");
            play.WaitUntil([&] { return play.Ended(); });
        }
    }
    // A run joined after its first second may have too little time left for four pops.
    if (fromTheStart)
        play.Expect(counted, "taps pop bubbles");
}

}

PLAYER("lb_bubble", Outcome::Success) {
    PopBubbles(play);
}

PLAYER("lb_shark", Outcome::Success) {
    PopBubbles(play);
}

PLAYER("lb_habit", Outcome::Success) {
    PopBubbles(play);
}

PLAYER("lb_rode", Outcome::Success) {
    PopBubbles(play);
}

}
