/*
 * Measures synthesized sounds by their samples: loudness, peak, loop seam, pitch and length. Some
 * checks read the wave straight from Render(), others decode the file that Encoded() gives, so
 * that what encoding does to a sound is measured too. The helpers reduce a wave to one number,
 * which the tests hold against a level, a pitch or another sound. The last test puts clips into a
 * pack and plays them through a stepped engine.
 */
#include "content/kit/kit.h"
#include "content/kit/sound/levels.h"
#include "engine/audio/sound_file.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quorbel::Kit {
namespace {

/// The jump from the last sample to the first, as a share of the largest jump within.
float Seam(const Wave& wave) {
    float largest = 0;
    for (std::size_t i = 1; i < wave.samples.size(); ++i)
        largest = std::max(largest, std::abs(wave.samples[i] - wave.samples[i - 1]));
    // A result of 1 means that wrapping round jumps as far as the steepest step inside the wave.
    // The wave needs at least one sample, and two that differ for the share to mean anything.
    return std::abs(wave.samples.front() - wave.samples.back()) / largest;
}

/// For a nearly pure tone.
float Hertz(const Wave& wave) {
    int rises = 0;
    // A pure tone climbs through zero once a cycle, so 880 rises in a wave of two seconds make 440
    // Hz. One crossing missed at an end shifts that by only 0.5 Hz.
    for (std::size_t i = 1; i < wave.samples.size(); ++i)
        rises += wave.samples[i - 1] < 0 && wave.samples[i] >= 0;
    return rises / wave.Length();
}

Wave Decoded(const Sound& sound) {
    const Samples samples = SoundFile::Decode(sound.Encoded()).value();
    Wave wave;
    // Dividing by 32768 maps the lowest 16-bit value to exactly -1 and the highest to just under
    // 1.
    for (std::int16_t value : samples.values)
        wave.samples.push_back(value / 32768.0f);
    return wave;
}

TEST(KitSound, EffectsAreLevelAndFreeOfClicks) {
    for (int i = 0; i < static_cast<int>(Effect::Count); ++i) {
        const Wave wave = Render(Effect(i));
        EXPECT_NEAR(wave.Loudness(), IsRunning(Effect(i)) ? Levels::RUNNING_EFFECT : Levels::EFFECT, 0.5) << i;
        EXPECT_LT(wave.Peak(), -3) << i;
        // A running effect repeats, so its wrap may be as steep as its own steepest step; the
        // others must end almost where they began.
        EXPECT_LE(Seam(wave), IsRunning(Effect(i)) ? 1 : 0.05f) << i;
    }
}

TEST(KitSound, TunesAreSoftAndLoopWithoutASeam) {
    for (int i = 0; i < static_cast<int>(Tune::Count); ++i) {
        const Wave wave = Render(Tune(i));
        EXPECT_NEAR(wave.Loudness(), Levels::MUSIC, 0.5) << i;
        EXPECT_LT(wave.Peak(), -10) << i;
        EXPECT_LT(Seam(wave), 0.3f) << i;
    }
}

TEST(KitSound, VoicesStandAboveTheMusicAsShipped) {
    const Sound tune = Tune::Race;
    const Wave music = Decoded(tune);
    // Encoding may neither pad nor trim the tune, since extra samples would open a gap where it
    // loops.
    EXPECT_EQ(music.samples.size(), tune.Render().samples.size());
    EXPECT_LT(tune.Encoded().size(), 250000u);
    for (Voice voice : {Voice::Narrator, Voice::Child, Voice::Deep, Voice::Spanish}) {
        const Wave line = Decoded(Say("¡Hola! One, two, three.", voice));
        EXPECT_GT(line.Loudness(), music.Loudness() + 8);
        EXPECT_LT(line.Peak(), -1);
        EXPECT_GT(line.Length(), 1);
    }
}

TEST(KitSound, SpeechRepeatsExactlyAndItsTextIsOnlyText) {
    EXPECT_EQ(Speak("Well done!", Voice::Narrator).Hash(), Speak("Well done!", Voice::Narrator).Hash());
    // Text shaped like a command option or a shell substitution must be spoken, not acted on, so
    // it has to last a while.
    EXPECT_GT(Speak("--help $(exit)", Voice::Narrator).Length(), 0.5f);
    EXPECT_THROW(Speak(" ", Voice::Narrator), std::invalid_argument);
}

TEST(KitSound, NotesAreInTune) {
    EXPECT_NEAR(Hertz(Note(Instrument::Flute, "A4", 2).Render()), 440, 2);
    // Bb4 is about 466.2 Hz, and eleven semitones up multiply it by 2^(11/12), which gives A5 at
    // 880.
    EXPECT_NEAR(Hertz(Note(Instrument::Flute, "Bb4", 2).Pitched(11).Render()), 880, 3);
    EXPECT_NEAR(Hertz(ScaleNote(Instrument::Flute, -2, 2).Render()), 220, 2);
    // The rises are averaged over four equal beats: A4 sounds for two, one is silent and A5 takes
    // one, so (2 * 440 + 0 + 880) / 4 = 440.
    EXPECT_NEAR(Hertz(Melody(Instrument::Flute, "A4 - . A5", 1).Render()), 440, 2);
    EXPECT_THROW(Note(Instrument::Flute, "H4"), std::invalid_argument);
}

TEST(KitSound, ChangedSoundsAreNotMistakenForEachOther) {
    const Sound beep = Effect::Beep;
    const float length = Decoded(beep).Length();
    EXPECT_FLOAT_EQ(Decoded(beep.Lasting(3)).Length(), 3);
    EXPECT_NEAR(Decoded(beep.Then(beep, 1)).Length(), 2 * length + 1, 0.001);
    // With() overlays the second beep, starting 1 second in, whereas Then() above waits for the
    // first to end and adds the gap.
    EXPECT_NEAR(Decoded(beep.With(beep, 1)).Length(), length + 1, 0.001);
    EXPECT_NEAR(Decoded(Sound("Hello").Louder(-12)).Loudness(), Decoded("Hello").Loudness() - 12, 0.5);
    EXPECT_LT(beep.Louder(40).Render().Peak(), 0);
    // Softened peaks leave a tune room to be raised further, with its body as loud as before.
    const Wave tune = Sound(Tune::Kitchen).Render(), softened = Sound(Tune::Kitchen).Softened(4).Render();
    // Asked for 4, the peak may drop by 2.5 to 5.5.
    EXPECT_NEAR(softened.Peak(), tune.Peak() - 4, 1.5);
    EXPECT_LT(softened.Peak(), tune.Peak() - 2.5f);
    EXPECT_NEAR(softened.Loudness(), tune.Loudness(), 0.5);
    EXPECT_NE(Sound(Effect::Motor).Lasting(5).Render().samples[Wave::Count(4.001f)], 0);
    EXPECT_EQ(beep.Then("Hello").Kind(), SoundKind::Voice);
}

TEST(KitSound, APackHoldsClipsUnderTheNamesThatGamesLookUp) {
    const Engine engine({.language = "es"});
    Pack pack("lb_test");
    const Ref<SoundData> sounds =
        pack.Sounds({{"bgm", Tune::Race}}, {{"right", Effect::Chime}, {"wrong", Effect::Boing}});
    EXPECT_EQ(sounds->GetBGMClip("bgm")->Kind(), SoundKind::Music);
    EXPECT_EQ(sounds->GetSFXClip("wrong"), pack.Clip("wrong", Effect::Boing)) << "variants share their clips";
    // One name for two different sounds is refused, even across separate lists.
    EXPECT_THROW(pack.Sounds({}, {{"pop", Effect::Pop}}, {{"pop", Effect::Tap}}), Error);

    const Ref<LocSoundData> voices = pack.Voices({{"one", "One"}, {"two", "Two"}}, {{"two", "Dos"}});
    EXPECT_EQ(voices->GetLocAudioClip("one"), voices->m_lstEN[0]);
    // The engine's language picks the Spanish list; "one" has no entry there and falls back to the
    // English clip.
    EXPECT_EQ(voices->GetLocAudioClip(1), pack.Clip("two", Say("Dos", Voice::Spanish)));
    EXPECT_EQ(pack.Voices({{"opening", "Hello"}})->GetLocAudioClip("opening")->Kind(), SoundKind::Voice);

    const Node car = pack.Template("car").Loops(Effect::Engine).Source(pack.Clip("horn", Effect::Horn));
    const List<Ref<SoundSource>> sources = car->Copy()->GetAll<SoundSource>();
    Engine::StepSeconds(3);
    EXPECT_TRUE(sources[0]->IsPlaying());
    // The horn comes second and was never told to play, so its time stays at 0 while the loop
    // runs.
    EXPECT_EQ(sources[1]->Time(), 0);
}

}
}
