/*
 * Synthesises the kit's sound effects from tones, noise, struck partials, voices and played notes.
 * Render is the way in: it has Synthesise mix the raw wave, then either folds it into a loop or
 * trims it, and sets its level last. Gains inside a recipe therefore matter only relative to each
 * other. Small builders such as Burst, Blip, Repeated and Scattered make the parts, and random
 * ones draw on Dice seeded by the number of grains. Calls chain from left to right, so a Scale,
 * Fade or Reverb acts on what has been mixed up to that point.
 */
#include "content/kit/sound/effects.h"

#include <stdexcept>

#include "content/kit/sound/instruments.h"
#include "content/kit/sound/levels.h"
#include "content/kit/sound/synth.h"

namespace Quorbel::Kit {
namespace {

using namespace Synth;
using enum Instrument;

// Effects built to this length must be ones for which IsRunning holds, or Render would trim them
// instead of folding them.
constexpr float LOOP_SECONDS = 2;
/// A steady layer of a loop fades in while its own end, folded over the start, fades out.
constexpr float LAYER_SECONDS = LOOP_SECONDS + 0.05f;
// The rise and the fall each last 0.05 seconds, just the time by which a layer outlasts the loop.
// After folding, the fall lies exactly on the rise and the seam is covered.
constexpr Envelope LAYER{0.05f, 0, 0.05f};

const std::vector<float> REEDY{1, 0.6f, 0.45f, 0.3f, 0.2f, 0.1f};
const std::vector<float> HOLLOW{1, 0, 0.25f, 0, 0.08f};

/// Notes one after the other, the last one held.
Wave Run(Instrument instrument, std::initializer_list<const char*> notes, float gap, float hold) {
    Wave wave;
    std::size_t played = 0;
    for (const char* note : notes) {
        // The count goes up here, so on the next line it equals the list's size for the last note
        // alone. Chime's three notes, 0.09 apart, start at 0, 0.09 and 0.18, and the last is held
        // for 0.1.
        const float at = gap * played++;
        wave.Add(PlayNote(instrument, KeyNumber(note), played == notes.size() ? hold : gap), at);
    }
    return wave;
}

// Every second copy is softer, at 0.8, so that the row sounds less mechanical. Copies longer than
// the gap overlap and are mixed.
Wave Repeated(const Wave& wave, int times, float gap) {
    Wave result;
    for (int i = 0; i < times; ++i)
        result.Add(wave, gap * i, i % 2 ? 0.8f : 1);
    return result;
}

/// Many small sounds, unevenly spread over a stretch of time.
Wave Scattered(int count, float seconds, Wave (*grain)(Dice&)) {
    // The seed is the count, so changing how many grains an effect has also changes where they
    // fall and how they sound.
    Dice dice(count);
    Wave wave;
    for (int i = 0; i < count; ++i) {
        // Each grain has its own slot and a random place in it, which avoids both long gaps and
        // heaps. With 9 grains in 0.45 seconds the slots are 0.05 wide, and the third grain starts
        // between 0.10 and 0.15.
        const float at = seconds * (i + dice.Between(0, 1)) / count;
        // Rolled in a statement of its own: C++ does not fix the order in which arguments are
        // evaluated, and rolling this inside the call below could change the sound between
        // compilers.
        const float gain = dice.Between(0.4f, 1);
        wave.Add(grain(dice), at, gain);
    }
    return wave;
}

Wave Burst(float hertz, float sharpness, float decay, std::uint32_t seed = 1) {
    return Noise({hertz}, sharpness, 6 * decay, {0.001f, decay, decay}, seed);
}

// A short note sliding between two pitches. Its decay and release are shares of its length, so a
// longer blip also dies away more slowly.
Wave Blip(float from, float to, float seconds) {
    return Tone({from, to}, seconds, {0.002f, seconds / 3, seconds / 4}, {1, 0.2f, 0.06f});
}

Wave Bubble(Dice& dice) {
    // The pitch nearly doubles within 0.07 seconds, for example from 500 to 950 hertz, which is
    // what makes it sound like a bubble.
    const float hertz = dice.Between(350, 1000);
    return Blip(hertz, 1.9f * hertz, 0.07f);
}

Wave Crackle(Dice& dice) {
    // The pitch is rolled before the seed, in a separate statement, to keep the order of the rolls
    // fixed.
    const float hertz = dice.Between(1200, 4000);
    return Burst(hertz, 1.5f, 0.006f, dice.Next());
}

Wave Clap(Dice& dice) {
    const float hertz = dice.Between(900, 2000);
    return Burst(hertz, 1.8f, 0.012f, dice.Next());
}

Wave Twinkle(Dice& dice) {
    // The keys lie 0, 2, 4, 7, 9, 12 and 14 above the first, a major pentatonic scale. No two are
    // a semitone apart, so notes picked at random may overlap without clashing.
    constexpr int KEYS[] = {84, 86, 88, 91, 93, 96, 98};
    return PlayNote(Xylophone, KEYS[dice.Next() % std::size(KEYS)], 0.1f);
}

Wave Hooray(Dice& dice) {
    // Each voice of the crowd has its own pitch and length. One at 400 hertz rises to 540, then
    // eases through 520 to 420.
    const float hertz = dice.Between(280, 480);
    return Call({hertz, 1.35f * hertz, 1.3f * hertz, 1.05f * hertz}, EH, EE, dice.Between(0.9f, 1.3f), {0.1f, 0, 0.4f},
                {6, 0.015f});
}

Wave Fanfare() {
    // The sixth note starts at 0.70 and is held for 0.25, to 0.95, so the chord and the bells at
    // 1.0 follow it directly. Move them together if the gap changes.
    Wave wave = Run(Trumpet, {"E4", "G4", "C5", "A4", "D5", "B4"}, 0.14f, 0.25f);
    for (const char* note : {"E4", "G4", "C5", "E5"})
        wave.Add(PlayNote(Trumpet, KeyNumber(note), 0.9f), 1.0f, 0.5f);
    return wave.Add(Run(Bell, {"C6", "E6", "G6"}, 0.07f, 0.3f), 1.0f, 0.3f).Reverb(0.3f);
}

Wave Giggle() {
    Wave wave;
    for (int i = 0; i < 5; ++i) {
        // Five laughs, 0.13 apart, step down from 620 to 480 hertz while their gain falls from 1
        // to 0.6. Each also drops by 12 per cent within itself.
        const float hertz = 620 - 35.0f * i;
        wave.Add(Call({hertz, 0.88f * hertz}, EH, EE, 0.09f, {0.015f, 0, 0.04f}), 0.13f * i, 1 - 0.1f * i);
    }
    return wave;
}

// Kept apart from the switch because both the single stroke and the drum roll use it.
Wave Snare() {
    return Burst(2800, 0.6f, 0.05f).Add(Blip(230, 170, 0.12f));
}

// Returns the raw mix, with no final length or level; Render sees to both.
Wave Synthesise(Effect effect) {
    // One line a sound reads better than the formatter's two.
    // clang-format off
    switch (effect) {
    case Effect::Tap: return Blip(620, 520, 0.1f).Add(Burst(1800, 2, 0.004f), 0, 0.2f);
    case Effect::Click: return Blip(900, 800, 0.04f).Add(Blip(1250, 1150, 0.06f), 0.05f);
    case Effect::Pop: return Blip(320, 1300, 0.08f).Add(Burst(1500, 1, 0.005f), 0, 0.3f);
    case Effect::Pick: return Blip(440, 880, 0.15f);
    case Effect::Drop: return Blip(660, 260, 0.17f);
    // Scale comes before Add, so only the burst is halved and the blip keeps its full strength.
    case Effect::Snap: return Burst(2200, 2, 0.006f).Scale(0.5f).Add(Blip(520, 780, 0.12f), 0.03f);
    case Effect::Flip: return Noise({900, 2800}, 1.5f, 0.13f, {0.06f, 0, 0.05f}).Add(Blip(500, 700, 0.06f), 0.1f);
    case Effect::Tick: return Strike(1300, {{1, 1, 0.012f}, {2.3f, 0.4f, 0.006f}}, 0.08f);
    case Effect::Beep: return Tone({784}, 0.2f, {0.008f, 0, 0.05f}, HOLLOW);
    case Effect::Squeak: return Tone({900, 1500, 1150}, 0.2f, {0.02f, 0, 0.06f}, {1, 0.3f}, {35, 0.02f});

    case Effect::Chime: return Run(Bell, {"G5", "C6", "E6"}, 0.09f, 0.1f);
    case Effect::Ding: return PlayNote(Bell, KeyNumber("E6"), 0.3f);
    case Effect::Coin: return Run(Xylophone, {"A5", "C#6", "A6"}, 0.045f, 0.1f);
    case Effect::Sparkle: return Scattered(9, 0.45f, Twinkle).Reverb(0.4f).Fade(0, 0.6f);
    case Effect::Magic: return Run(MusicBox, {"C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "C7"}, 0.055f, 0.1f);
    case Effect::PowerUp: return Tone({300, 600, 450, 900, 680, 1350}, 0.55f, {0.02f, 0, 0.15f}, HOLLOW);
    case Effect::Boing: return Tone({170, 300, 330}, 0.55f, {0.005f, 0.2f, 0.1f}, {1, 0.5f, 0.25f, 0.1f}, {16, 0.18f});
    case Effect::Oops: return Run(Marimba, {"F4", "D4"}, 0.17f, 0.15f);
    case Effect::Fanfare: return Fanfare();
    // Nine voices start within the first quarter of a second, and the clapping joins at 0.3. The
    // fade shapes the claps alone, while the reverb at the end covers both.
    case Effect::Cheer: return Scattered(9, 0.25f, Hooray).Add(Scattered(70, 1.8f, Clap).Fade(0.3f, 0.8f), 0.3f, 1.3f).Reverb(0.3f);
    case Effect::Applause: return Scattered(130, 2.2f, Clap).Fade(0.15f, 0.9f).Reverb(0.3f);
    case Effect::Sad: return Run(Flute, {"A4", "F4", "G4", "E4", "F4"}, 0.26f, 0.7f).Reverb(0.3f);
    // The rising whistle lasts 0.45 seconds and is scaled down before the bang is added at 0.45,
    // so the bang is much louder. The crackle follows at 0.6.
    case Effect::Firework: return Tone({700, 1900}, 0.45f, {0.1f, 0, 0.2f}).Scale(0.15f).Add(Burst(220, 0.7f, 0.13f), 0.45f)
                                      .Add(Scattered(36, 0.9f, Crackle).Fade(0, 0.7f), 0.6f, 0.4f).Reverb(0.3f);

    case Effect::Whoosh: return Noise({400, 1800, 600}, 1.8f, 0.42f, {0.18f, 0, 0.22f});
    case Effect::Jump: return Tone({260, 420, 820}, 0.24f, {0.005f, 0.25f, 0.07f}, {1, 0.3f, 0.1f});
    case Effect::Rise: return Tone({450, 1400}, 0.6f, {0.04f, 0, 0.1f}, {1, 0.08f}, {7, 0.015f});
    case Effect::Fall: return Tone({1400, 380}, 0.7f, {0.04f, 0, 0.15f}, {1, 0.08f}, {7, 0.015f});
    case Effect::Thud: return Blip(190, 70, 0.22f).Add(Burst(350, 0.8f, 0.025f), 0, 0.5f);
    case Effect::Bump: return Tone({330, 150, 200}, 0.22f, {0.003f, 0.08f, 0.05f}, REEDY);
    case Effect::Crash: return Burst(700, 0.6f, 0.11f).Add(Blip(170, 60, 0.3f)).Add(Scattered(9, 0.4f, Clap).Fade(0, 0.3f), 0.08f);
    case Effect::Crack: return Scattered(6, 0.13f, Crackle).Add(Blip(420, 240, 0.09f), 0.05f, 0.7f);
    case Effect::Knock: return Repeated(Strike(290, {{1, 1, 0.03f}, {2.4f, 0.6f, 0.015f}, {4.1f, 0.3f, 0.008f}}, 0.15f), 2, 0.17f);
    case Effect::Clang: return Strike(560, {{1, 1, 0.12f}, {2.76f, 0.7f, 0.08f}, {4.1f, 0.4f, 0.05f}, {5.4f, 0.3f, 0.03f}}, 0.55f);
    case Effect::Step: return Burst(500, 1.2f, 0.018f).Add(Blip(210, 140, 0.09f));
    case Effect::Twang: return Tone({240, 200}, 0.4f, {0.002f, 0.1f, 0.1f}, REEDY, {28, 0.05f});
    case Effect::Puff: return Noise({1100, 500}, 0.9f, 0.45f, {0.04f, 0.18f, 0.15f});
    case Effect::Shutter: return Burst(2500, 1.5f, 0.01f).Add(Burst(1600, 1.5f, 0.016f), 0.09f);

    case Effect::Splash: return Noise({2400, 900}, 0.8f, 0.6f, {0.015f, 0.15f, 0.2f}).Add(Scattered(9, 0.5f, Bubble).Fade(0, 0.3f), 0.04f, 0.7f);
    case Effect::Bubble: return Blip(380, 820, 0.1f).Add(Blip(560, 1200, 0.08f), 0.09f, 0.6f);
    case Effect::Drip: return Blip(750, 1700, 0.09f).Reverb(0.2f);
    case Effect::Squish: return Noise({1500, 450, 900}, 4, 0.3f, {0.02f, 0.2f, 0.08f}).Tremolo(32, 0.7f);
    // Three bites, the middle one softer through Repeated.
    case Effect::Munch: return Repeated(Scattered(5, 0.07f, Clap).Add(Blip(240, 150, 0.1f), 0, 0.7f), 3, 0.22f);
    case Effect::Gulp: return Blip(380, 150, 0.12f).Add(Blip(190, 520, 0.14f), 0.12f);
    case Effect::Slice: return Noise({4200, 1800}, 2, 0.12f, {0.05f, 0, 0.03f}).Scale(0.4f).Add(Blip(340, 230, 0.09f), 0.11f);
    case Effect::Snip: return Repeated(Noise({2500, 4500}, 4, 0.06f, {0.04f, 0, 0.004f}).Add(Blip(1500, 1400, 0.03f), 0.055f), 2, 0.17f);

    // Two tones sound together, 370 and 466 hertz, about a major third apart.
    case Effect::Horn: return Repeated(Tone({370}, 0.17f, {0.01f}, REEDY).Add(Tone({466}, 0.17f, {0.01f}, REEDY)), 2, 0.23f);
    case Effect::Whistle: return Tone({1750, 1900, 1880}, 0.5f, {0.02f, 0, 0.08f}, {1}, {32, 0.03f}).Tremolo(32, 0.4f);
    case Effect::Brake: return Tone({1250, 1150, 850}, 0.5f, {0.04f, 0, 0.2f}, {1, 0.2f}, {43, 0.03f}).Add(Burst(1400, 3, 0.09f), 0, 0.6f);
    case Effect::Zoom: return Tone({70, 150, 230, 160}, 1.0f, {0.15f, 0, 0.45f}, REEDY).Tremolo(27, 0.4f);

    case Effect::Giggle: return Giggle();
    case Effect::Yum: return Call({290, 390, 270}, EH, OO, 0.55f, {0.05f, 0, 0.2f});
    case Effect::Roar: return Call({95, 150, 130, 80}, AH, OH, 0.95f, {0.1f, 0, 0.35f}, {31, 0.1f})
                                  .Add(Noise({500, 800, 350}, 1.5f, 0.95f, {0.1f, 0, 0.4f}), 0, 0.4f).Tremolo(26, 0.4f);
    case Effect::Chirp: return Repeated(Tone({2000, 3000, 2400}, 0.08f, {0.01f, 0, 0.03f}), 3, 0.13f);
    case Effect::Quack: return Repeated(Call({270, 215}, {1100, 2200}, {900, 1700}, 0.17f, {0.01f, 0, 0.05f}, {60, 0.04f}), 2, 0.25f);
    case Effect::Meow: return Call({520, 760, 700, 480}, {1100, 2800}, {600, 1100}, 0.65f, {0.08f, 0, 0.2f});
    case Effect::Woof: return Repeated(Call({240, 350, 190}, AH, OO, 0.16f, {0.015f, 0.12f, 0.05f}, {70, 0.06f}), 2, 0.27f);
    case Effect::Moo: return Call({120, 150, 145, 110}, OO, OH, 1.0f, {0.2f, 0, 0.25f});
    case Effect::Croak: return Repeated(Call({150, 200}, OH, EH, 0.17f, {0.01f, 0, 0.03f}).Tremolo(42, 1), 2, 0.22f);
    case Effect::Heartbeat: return Repeated(Tone({130, 70}, 0.18f, {0.008f, 0.06f, 0.05f}, {1, 0.5f, 0.25f}), 2, 0.24f);

    case Effect::BassDrum: return Tone({170, 75, 60}, 0.26f, {0.002f, 0.08f, 0.08f}, {1, 0.35f, 0.12f});
    case Effect::Snare: return Snare();
    case Effect::Tom: return Blip(220, 140, 0.38f).Add(Burst(900, 1, 0.008f), 0, 0.25f);
    case Effect::Bongo: return Strike(350, {{1, 1, 0.06f}, {1.6f, 0.4f, 0.03f}, {2.3f, 0.2f, 0.015f}}, 0.25f);
    case Effect::WoodBlock: return Strike(880, {{1, 1, 0.025f}, {2.6f, 0.3f, 0.01f}}, 0.14f);
    case Effect::Cymbal: return Burst(6000, 0.9f, 0.22f).Add(Burst(3400, 9, 0.15f), 0, 0.35f);
    case Effect::Maraca: return Noise({5200}, 1.6f, 0.11f, {0.02f, 0.03f, 0.03f});
    case Effect::Tambourine: return Burst(6200, 6, 0.08f).Tremolo(38, 0.6f).Add(Blip(300, 240, 0.06f), 0, 0.5f);
    case Effect::Triangle: return Strike(1760, {{1, 1, 0.35f}, {2.74f, 0.5f, 0.3f}, {3.9f, 0.25f, 0.2f}}, 1.3f);
    // The 22 strokes take 22 times 0.055, or 1.21 seconds, and the cymbal at 1.22 falls where the
    // next stroke would come. It is added after the fade and so stays out of the swell.
    case Effect::DrumRoll: return Repeated(Snare(), 22, 0.055f).Fade(0.9f, 0).Add(Burst(6000, 0.9f, 0.2f), 1.22f);

    // The steady tones here make a whole number of turns in a loop.
    case Effect::Engine: return Tone({72}, LOOP_SECONDS, {0, 0, 0}, {0.7f, 1, 0.8f, 0.6f, 0.4f, 0.3f, 0.2f})
                                    .Add(Noise({320}, 1, LAYER_SECONDS, LAYER), 0, 0.3f).Tremolo(18, 0.55f);
    // In two seconds 190 hertz makes 380 turns and the wobble of 6 a second makes 12, so both end
    // where they began. A pitch such as 190.3 would click at the seam.
    case Effect::Motor: return Tone({190}, LOOP_SECONDS, {0, 0, 0}, REEDY, {6, 0.015f}).Add(Noise({1400}, 2, LAYER_SECONDS, LAYER), 0, 0.15f);
    // The wobble turns once a second, which gives two whole wails in a loop.
    case Effect::Siren: return Tone({700}, LOOP_SECONDS, {0, 0, 0}, HOLLOW, {1, 0.2f});
    // The gap is the loop divided by the count, so the first beat of the next round comes right on
    // time. The count is even here and in the other repeated loops, so a soft copy ends the round
    // and a loud one begins the next.
    case Effect::Helicopter: return Repeated(Burst(260, 1.2f, 0.025f), 22, LOOP_SECONDS / 22);
    case Effect::Scribble: return Repeated(Noise({1700, 2900}, 2.5f, 0.16f, {0.05f, 0, 0.08f}), 12, LOOP_SECONDS / 12);
    case Effect::Scrub: return Repeated(Noise({1300, 2500, 1500}, 1, 0.25f, {0.08f, 0, 0.13f}), 8, LOOP_SECONDS / 8);
    case Effect::Pour: return Scattered(90, LOOP_SECONDS, Bubble).Add(Noise({1500}, 0.9f, LAYER_SECONDS, LAYER), 0, 0.17f);
    case Effect::Spray: return Noise({3200}, 0.7f, LAYER_SECONDS, LAYER).Tremolo(9, 0.15f);
    // A bubble that starts near the end runs past the loop; Render's fold lays that tail over the
    // start.
    case Effect::Bubbles: return Scattered(17, LOOP_SECONDS, Bubble);
    case Effect::Shake: return Repeated(Scattered(8, 0.07f, Crackle), 12, LOOP_SECONDS / 12);
    case Effect::Sizzle: return Scattered(140, LOOP_SECONDS, Crackle).Add(Noise({5000}, 1, LAYER_SECONDS, LAYER), 0, 0.25f);
    case Effect::Fire: return Scattered(19, LOOP_SECONDS, Crackle).Add(Noise({240}, 0.7f, LAYER_SECONDS, LAYER), 0, 0.35f);
    // The last pitch equals the first, so the colour of the wind matches where the loop joins.
    case Effect::Wind: return Noise({450, 800, 600, 450}, 3, LAYER_SECONDS, LAYER);
    // Count is no sound, so it leaves the switch and throws, as would a number outside the
    // enumeration.
    case Effect::Count: break;
    }
    // clang-format on
    throw std::invalid_argument("Unknown effect");
}

}

Wave Render(Effect effect) {
    Wave wave = Synthesise(effect);
    // The level is set after folding or trimming, because folding adds the tail onto the start and
    // can raise the peaks there.
    return IsRunning(effect) ? wave.Fold(LOOP_SECONDS).Level(Levels::RUNNING_EFFECT)
                             : wave.Trim().Level(Levels::EFFECT);
}

}
