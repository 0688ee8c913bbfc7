/*
 * Taps each performer once and checks that it moves, sounds and sparkles; the play is expected to
 * count as free play, not as a win.
 */
#include "games/words_and_toys/music_tap/game_music_tap.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

PLAYER("lb_musictap", Outcome::FreePlay) {
    play.Wait(1.5f);
    for (const auto& performer : play.All<Dev::MusicTapInteractive>()) {
        const std::string name = performer->Name();
        // The name may have been heard before, so only the increase by one is checked.
        const int heard = play.Heard(name);
        play.Tap(performer);
        play.Wait(0.4f);
        play.Expect(performer->Child(0)->Get<Animator>()->IsInState("tap"), name + " moves");
        play.Expect(play.Heard(name) == heard + 1, name + " sounds");
        play.Expect(play.All<ParticleEmitter>().Any(
                        [&](const auto& emitter) { return emitter->Name() == name && emitter->ParticleCount() > 0; }),
                    name + " sparkles");
    }
}

}
