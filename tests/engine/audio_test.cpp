/*
 * Tests sound from a single source up to the device, mostly by stepping frames of 1/60 s. Expected
 * levels come from the amplitudes of pure tones, heard through a `SoundRecording` or read back
 * from the file it saves. The limiter tests compare stretches of such a file, and the loudness
 * test checks the forecast against an actual mix. The device tests run the sound library in
 * processes of their own and read what it wrote.
 */
#include "engine/audio/audio.h"
#include "engine/audio/clip_loudness.h"
#include "engine/audio/limiter.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/sound_recording.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/files.h"
#include "tests/support/ears.h"
#include "tests/support/test_clips.h"

#include <gtest/gtest.h>

#include <thread>

namespace Quorbel {
namespace {

Ref<SoundSource> NewSource() {
    return SceneObject::Create("sound")->Add<SoundSource>();
}

std::string TempPath(const std::string& name) {
    // The process id keeps tests that run at the same time from sharing a file.
    return testing::TempDir() + "quorbel_audio_" + std::to_string(getpid()) + name;
}

Samples ReadWav(const std::string& path) {
    // A missing or unreadable file makes `value` throw, which ends the test here.
    return SoundFile::Decode(Blob(Files::Read(path).value()).Bytes()).value();
}

struct Audio : testing::Test {
    Engine engine;
    Ref<SoundSource> source = NewSource();
    Ref<SoundClip> second = ToneClip("second");
};

TEST_F(Audio, AClipPlaysForItsLengthAndThenReportsIt) {
    // Sound must keep its pace while game time stands still.
    Time::SetScale(0);
    // A clip of one second takes 60 frames divided by the pitch. One frame less must still be
    // playing, and the last one ends it.
    for (auto [pitch, frames] : {std::pair{1.0f, 60}, {2.0f, 30}, {0.5f, 120}}) {
        source->pitch = pitch;
        source->SetClip(second);
        source->Play();
        Engine::Step(frames - 1);
        EXPECT_TRUE(source->IsPlaying()) << pitch;
        EXPECT_LT(source->Time(), second->Length());
        Engine::Step();
        EXPECT_FALSE(source->IsPlaying()) << pitch;
        Engine::Step(5);
        // At the end the time stays at the length and doesn't fall back to 0. Only the next `Play`
        // resets it.
        EXPECT_GE(source->Time(), second->Length());
    }
    source->Play();
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(Audio, ALoopNeverReachesItsLength) {
    source->loop = true;
    source->Play(second);
    for (int frame = 0; frame < 600; ++frame) {
        Engine::Step();
        ASSERT_TRUE(source->IsPlaying());
        // The game may wait for the time to reach the length, which a loop must not do in any of
        // its ten rounds.
        ASSERT_LT(source->Time(), second->Length());
    }
    source->loop = false;
    // With the loop switched off the current round still plays out, so one round and a frame are
    // enough from any position.
    Engine::Step(61);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, PauseSeekAndStop) {
    source->SetClip(second);
    // A position set before `Play` is where it starts: 0.25 s and 15 frames make 0.5 s, which the
    // pause then keeps.
    source->Seek(0.25f);
    source->Play();
    Engine::Step(15);
    source->Pause();
    Engine::Step(100);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4);
    // `Play` goes on after a pause but starts over when already playing.
    source->Play();
    EXPECT_EQ(source->Time(), 0);

    source->Seek(99);
    Engine::Step();
    EXPECT_FALSE(source->IsPlaying());
    source->Stop();
    // Stopping leaves nothing to resume, unlike pausing.
    source->Resume();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(Audio, OneShotsLeaveTheClipAlone) {
    source->PlayOnce(second);
    // Taking the source's clip away must not cut the one-shot short. `Time` belongs to that clip,
    // so it stays at 0 throughout.
    source->SetClip({});
    Engine::Step(59);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    Engine::Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, HidingStopsASourceAndShowingOrCopyingStartsIt) {
    source->Play(second);
    Engine::Step(10);
    EXPECT_TRUE(CopyOf(source)->IsPlaying());
    source->SetActive(false);
    // A hidden source can't play. Showing it starts the clip from 0, not from where it was hidden.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(Audio, ARecordingHearsVolumeMuteAndTheMixer) {
    const Ref<SoundMixer> mixer = Make<SoundMixer>();
    source->group = mixer->AddGroup("SFX", mixer->AddGroup("Master", {}, "all"), "effects");
    // The search gives the group itself and the one below it.
    EXPECT_EQ(mixer->FindGroups("Master").Count(), 2);
    EXPECT_FALSE(mixer->SetLevel("unknown", 1));
    mixer->SetLevel("all", -3);
    // Levels add up along the groups: 15 - 3 gives the voice 12 dB.
    mixer->SetLevel("effects", 15);

    const SoundRecording recording;
    source->Play(ToneClip("voice", 0.5f, 0.1f, SoundKind::Voice));
    const Ref<SoundSource> music = NewSource(), muted = NewSource();
    music->volume = 0.5f;
    music->loop = true;
    music->Play(ToneClip("music", 0.25f, 0.1f, SoundKind::Music));
    muted->mute = true;
    muted->Play(second);
    Engine::Step(60);

    // An amplitude of 0.1 is -20 dB, and the groups add 12.
    EXPECT_NEAR(recording.Level(SoundKind::Voice).peak, -20 + 12, 0.2);
    EXPECT_NEAR(recording.GroupLevel("SFX").secondsHeard, 0.5, 0.02);
    // Half volume takes 6 dB. The last 3 are not those of the mixer, which this source is outside
    // of: a sine's average power is 3 dB below its peak.
    EXPECT_NEAR(recording.Level(SoundKind::Music).average, -20 - 6 - 3, 0.2);
    EXPECT_NEAR(recording.Level(SoundKind::Music).secondsHeard, 1, 0.01);
    // The muted clip is the only effect, so its kind must read as silent.
    EXPECT_EQ(recording.Level(SoundKind::Effect).peak, SoundLevel::SILENT);

    const std::string path = TempPath(".wav");
    ASSERT_TRUE(recording.Save(path));
    const Samples saved = ReadWav(path);
    Files::Remove(path);
    EXPECT_EQ(saved.Frames(), std::size_t{SoundRecording::RATE});
    // 12 dB turn the voice's 0.1 into 0.398, and the music's 0.1 at half volume adds 0.05.
    // Dividing by 32768 brings 16-bit samples to full scale 1.
    EXPECT_NEAR(std::ranges::max(saved.values) / 32768.0, 0.398 + 0.05, 0.01);
}

TEST_F(Audio, ARecordingWeighsVoicesAgainstTheMusicOnlyWhileBothSound) {
    const SoundRecording recording;
    // Speaks for half a second before there is music, so it must not enter the comparison.
    source->Play(ToneClip("alone", 0.5f, 0.01f, SoundKind::Voice));
    Engine::Step(30);
    const Ref<SoundSource> music = NewSource(), loop = NewSource(), cut = NewSource();
    music->loop = loop->loop = true;
    music->Play(ToneClip("music", 0.1f, 0.05f, SoundKind::Music));
    loop->Play(ToneClip("engine", 0.1f, 0.05f));
    source->Play(ToneClip("loud", 0.5f, 0.4f, SoundKind::Voice));
    cut->Play(ToneClip("cut", 2, 0.01f, SoundKind::Voice));
    // "loud" lasts just these 30 frames, so replacing it afterwards does not count as a cut.
    Engine::Step(30);
    cut->Stop();
    source->Play(ToneClip("soft", 0.5f, 0.1f, SoundKind::Voice));
    Engine::Step(60);

    const VoiceOverMusic over = recording.VoicesOverMusic();
    // Music and voices sound together from 0.5 s to 1.5 s: first "loud" with "cut", then "soft".
    EXPECT_NEAR(over.secondsTogether, 1, 0.02);
    // The loud line and the cut one are in phase: their voices' mean power is (0.41² + 0.1²) / 2 over 0.05².
    EXPECT_NEAR(over.decibels, 10 * std::log10((0.41 * 0.41 + 0.1 * 0.1) / 2 / 0.0025), 0.2);
    EXPECT_EQ(over.quietestVoice, "cut");
    // The cut voice has 0.01 against the music's 0.05, a fifth, which is -14 dB.
    EXPECT_NEAR(over.quietestDecibels, -14, 0.3);
    EXPECT_EQ(recording.CutVoices(), std::vector<std::string>{"cut, 0.5 of 2.0 s, at 1.0 s"});
    // Both loops run on from 0.5 s to 2 s, but only the effect is reported, as music is meant to
    // go on.
    EXPECT_EQ(recording.LoopsAtTheEnd(), std::vector<std::string>{"engine, for 1.5 s"});
    EXPECT_EQ(recording.ClippedSamples(), 0);

    const std::string timeline = recording.Timeline(0.5f);
    // Two seconds in steps of half a second make four rows, and the heading is the fifth line.
    EXPECT_EQ(std::ranges::count(timeline, '\n'), 5) << timeline;
    EXPECT_NE(timeline.find("\n0.00 -43.1 - - -43.1 0.0\n"), std::string::npos) << timeline;
}

/// The highest sample from `from` to `to` seconds.
float PeakBetween(const Samples& samples, float from, float to) {
    const auto at = [&](float seconds) { return samples.values.begin() + std::lround(seconds * samples.rate); };
    // `max_element` finds the sample by its size but gives it with its sign, hence the second
    // `abs`. The stretch must not be empty, and `to` itself is left out.
    return std::abs(*std::ranges::max_element(at(from), at(to), {}, [](std::int16_t v) { return std::abs(v); })) /
           32768.0f;
}

Samples Saved(const SoundRecording& recording) {
    const std::string path = TempPath(".wav");
    // An `ASSERT` can't be used in a function that returns a value.
    EXPECT_TRUE(recording.Save(path));
    const Samples saved = ReadWav(path);
    Files::Remove(path);
    return saved;
}

/// A second of a 400 Hz tone at 8 kHz, of amplitude `before` up to `change` seconds and `after` from there, played
/// through a group of its own turned up by `decibels`.
void PlayTwoLevels(SoundSource& source, const std::string& name, float change, float before, float after,
                   float decibels, SoundKind kind = SoundKind::Effect) {
    constexpr int RATE = 8000;
    // A period is 20 samples, so a change at a whole tenth of a second falls between periods,
    // where the tone crosses zero and does not jump.
    const auto changing = std::size_t(std::lround(change * RATE));
    std::vector<float> samples(RATE);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i < changing ? before : after) * std::sin(2 * std::numbers::pi * 400 * i / RATE);
    source.group = Make<MixerGroup>();
    // A group can raise a clip above its own level: 6 dB double it, so 0.9 becomes 1.8, well over
    // full scale.
    source.group->decibels = decibels;
    source.Play(SoundClip::FromSamples(name, samples, RATE, kind));
}

TEST_F(Audio, TheLimiterTurnsOverlappingVoicesDownAndThenBackUp) {
    const SoundRecording recording;
    source->Play(ToneClip("first", 2, 0.7f, SoundKind::Voice));
    Engine::Step(30);
    // Half a second is a whole number of the tone's periods, so the two add up to 1.4.
    NewSource()->Play(ToneClip("second", 0.5f, 0.7f, SoundKind::Voice));
    Engine::Step(90);

    EXPECT_NEAR(recording.Level().peak, -1, 0.15);
    // The strongest reduction is what brings the sum of 1.4 down to the ceiling.
    EXPECT_NEAR(recording.LeastLimited(), Limiter::CEILING / 1.4f, 0.01);
    EXPECT_EQ(recording.ClippedSamples(), 0);
    const Samples saved = Saved(recording);
    EXPECT_NEAR(PeakBetween(saved, 0, 0.5f), 0.7f, 0.005);
    EXPECT_NEAR(PeakBetween(saved, 0.5f, 1), Limiter::CEILING, 0.02);
    // Half a second after the overlap the first voice must be back at its full 0.7.
    EXPECT_NEAR(PeakBetween(saved, 1.5f, 2), 0.7f, 0.005);
}

TEST_F(Audio, TheLimiterSeesALoudPartComing) {
    const SoundRecording recording;
    PlayTwoLevels(*source, "quiet, then too loud", 0.5f, 0.2f, 0.9f, 6);
    Engine::Step(60);

    const Samples saved = Saved(recording);
    EXPECT_NEAR(PeakBetween(saved, 0, 0.4f), 0.4f, 0.01);
    // Before the loud part the gain has already fallen to about half, as 1.8 must fit under the
    // ceiling, so the quiet 0.4 is near 0.2 here. A limiter that reacted late would still give
    // 0.4.
    EXPECT_LT(PeakBetween(saved, 0.48f, 0.5f), 0.25f);
    EXPECT_LE(PeakBetween(saved, 0.5f, 1), Limiter::CEILING + 0.01f);
    // Limited no more than needed: the loud part stays close under the ceiling.
    EXPECT_GT(PeakBetween(saved, 0.5f, 1), Limiter::CEILING - 0.03f);
}

TEST_F(Audio, TheLimiterSeesALoopComingRoundToItsLoudPart) {
    // A second that begins too loud and goes on quietly, going round: the loud part is seen coming over its end.
    source->loop = true;
    const SoundRecording recording;
    PlayTwoLevels(*source, "loud, then quiet, round and round", 0.1f, 0.9f, 0.2f, 6);
    // 70 frames go past the end of the first round at 1 s and through the loud tenth that opens
    // the second.
    Engine::Step(70);

    const Samples saved = Saved(recording);
    EXPECT_NEAR(PeakBetween(saved, 0.8f, 0.9f), 0.4f, 0.01);
    EXPECT_LT(PeakBetween(saved, 0.98f, 1), 0.3f);
    EXPECT_LE(PeakBetween(saved, 1, 1.1f), Limiter::CEILING + 0.01f);
}

TEST_F(Audio, TheLimiterLeavesAMixUnderItsCeilingAlone) {
    const SoundRecording recording;
    source->Play(ToneClip("voice", 1, 0.6f, SoundKind::Voice));
    const Ref<SoundSource> music = NewSource();
    music->loop = true;
    music->Play(ToneClip("music", 0.1f, 0.25f, SoundKind::Music));
    Engine::Step(60);
    // Exactly 1 and not nearly: 0.6 + 0.25 stays under the ceiling, so no sample may be touched.
    EXPECT_EQ(recording.LeastLimited(), 1);
    EXPECT_NEAR(recording.Level().peak, 20 * std::log10(0.85f), 0.05);
}

TEST_F(Audio, TheLimiterSeesALoudEndComingAndLetsGoOnceItHasPassed) {
    // A voice that ends loud over quiet music: it is turned down before its last tenth, and the music is let back up.
    const Ref<SoundSource> music = NewSource();
    music->loop = true;
    music->Play(ToneClip("music", 0.5f, 0.2f, SoundKind::Music));
    const SoundRecording recording;
    PlayTwoLevels(*source, "quiet, then loud to the end", 0.9f, 0.2f, 0.9f, 3, SoundKind::Voice);
    Engine::Step(180);

    const Samples saved = Saved(recording);
    // 3 dB are a factor of 1.41, so the quiet part of the voice and the music together reach 0.48.
    EXPECT_NEAR(PeakBetween(saved, 0.5f, 0.8f), 0.2f * 1.41f + 0.2f, 0.01);
    EXPECT_LT(PeakBetween(saved, 0.88f, 0.9f), 0.45f);
    EXPECT_LE(PeakBetween(saved, 0.9f, 1), Limiter::CEILING + 0.01f);
    EXPECT_GT(PeakBetween(saved, 0.9f, 1), Limiter::CEILING - 0.03f);
    // The voice ended at 1 s. Two seconds later the music must stand at its own 0.2 again.
    EXPECT_NEAR(PeakBetween(saved, 2.9f, 3), 0.2f, 0.005);
}

TEST_F(Audio, TheLimiterJudgesTheSumOfTheClipsAndNotTheirPeaks) {
    // Two tones that cancel each other out: their peaks add up to more than the ceiling, their sum to nothing.
    constexpr int RATE = 8000;
    std::vector<float> tone(RATE), opposite(RATE);
    // Fills both tones in one pass, each sample of one the negative of the other. Both start in
    // the same frame, or they would not cancel.
    for (std::size_t i = 0; i < tone.size(); ++i)
        opposite[i] = -(tone[i] = 0.6f * std::sin(2 * std::numbers::pi * 400 * i / RATE));
    const SoundRecording recording;
    source->Play(SoundClip::FromSamples("tone", tone, RATE));
    NewSource()->Play(SoundClip::FromSamples("opposite", opposite, RATE));
    Engine::Step(30);
    EXPECT_EQ(recording.LeastLimited(), 1);
    EXPECT_LT(recording.Level().peak, -30);
}

TEST_F(Audio, TheLimiterReadsAClipOnceAndNotAtAllWhereAnOutputHasDecodedIt) {
    // These hear which clips begin, and decode none.
    const auto ears = std::make_shared<Testing::Ears>();
    AttachSoundOutput(ears);
    const Ref<SoundClip> clip = ToneClip("tone", 0.5f);
    source->Play(clip);
    Engine::Step(10);
    // After 10 of its 30 frames the clip is not read to the end, and its loudness is given out
    // only when whole.
    EXPECT_FALSE(clip->Loudness()) << "read only as far as the mix looks ahead";
    Engine::Step(30);
    const std::shared_ptr<const ClipLoudness> read = clip->Loudness();
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsComplete());
    EXPECT_EQ(read->Size(), std::size_t{4000});
    source->Play();
    Engine::Step(40);
    // The same object, so the second play did not read the clip again.
    EXPECT_EQ(clip->Loudness(), read);

    const Ref<SoundClip> heard = ToneClip("heard", 0.5f);
    const SoundRecording recording;
    source->Play(heard);
    Engine::Step(2);
    // Two frames are far too few for the mix to have read half a second, so this must come from
    // the decoding for the recording.
    ASSERT_TRUE(heard->Loudness()) << "the recording's samples";
    EXPECT_EQ(heard->Loudness()->Size(), std::size_t{4000});
}

/// A clip of a second at 8 kHz, quiet but for a tenth of a second at full scale from `loud` seconds in.
Ref<SoundClip> LoudFrom(float loud) {
    constexpr int RATE = 8000;
    std::vector<float> samples(RATE, 0.1f);
    // The loud part is negative, so a peak taken without its sign is tested too. It is 800 samples
    // long and must fit, so 0.9 is the latest `loud`.
    std::fill_n(samples.begin() + std::lround(loud * RATE), RATE / 10, -1.0f);
    return SoundClip::FromSamples("loud part", samples, RATE);
}

TEST(ClipLoudnesses, SeeWhatTheMixWillMeetFromAnyPositionAtAnyPitch) {
    // The window is 800 of 24000 samples, 1/30 s, in which a clip moves on by 0.033 s times its
    // pitch. From 0.85 s it reaches 0.883 s at pitch 1, short of a loud part at 0.9 s, but 0.917 s
    // at pitch 2.
    constexpr int MIX_RATE = 24000, WINDOW = 800;
    // At twice the gain: the loud part, the rest and nothing.
    constexpr float LOUD = 1.98f, QUIET = 0.2f, NONE = 0;
    const Engine engine;
    struct Case {
        float loud, seconds, pitch;
        bool loop;
        float met;
    };
    const Case cases[] = {
        {0, 0, 1, false, LOUD},         // starting loud
        {0, 0.5f, 1, false, QUIET},     // past it
        {0, 0.98f, 1, true, LOUD},      // a loop coming round to it
        {0, 0.98f, 1, false, QUIET},    // not a loop: it is not heard again
        {0, 0.9f, 0.5f, true, QUIET},   // slower, not round yet
        {0.9f, 0.85f, 1, false, QUIET}, // not there yet
        {0.9f, 0.88f, 1, false, LOUD},  // reaching it
        {0.9f, 0.85f, 2, false, LOUD},  // faster
        {0.45f, 0.4f, 3, false, LOUD},  // faster still
        {0.9f, 1.01f, 1, false, NONE},  // past the end
        {0.9f, 1.01f, 1, true, QUIET},  // round again, at the quiet start
    };
    for (const Case& test : cases) {
        const ClipLoudness loudness(SoundFile::Decode(LoudFrom(test.loud)->File().Bytes()).value());
        // The second start asks for a window that lies half its length into the mix, so the clip
        // has moved on by then.
        for (const std::size_t first : {std::size_t{0}, std::size_t{WINDOW / 2}}) {
            const std::string what =
                Format("{} s in at {}, loud from {} s, the mix from {}", test.seconds, test.pitch, test.loud, first);
            const float highest = loudness.Highest(first, WINDOW, MIX_RATE, test.seconds, test.pitch, test.loop, 2);
            std::vector<float> mix(first + WINDOW);
            loudness.AddTo(mix, MIX_RATE, test.seconds, test.pitch, test.loop, 2);
            const float met =
                std::abs(std::ranges::max(std::span(mix).subspan(first), {}, [](float v) { return std::abs(v); }));
            // The forecast may be too high but never too low, or the limiter would let a peak
            // through.
            EXPECT_GE(highest, met) << what;
            // The values in the table hold for a window at the start of the mix only. From the
            // middle, the case at 0.85 s already reaches 0.9 s.
            if (first == 0) {
                EXPECT_NEAR(met, test.met, 0.01f) << what;
                EXPECT_NEAR(highest, test.met, 0.01f) << what;
            }
        }
    }
    // A clip without samples gives 0 even as a loop, where there is no length to go round.
    EXPECT_EQ(ClipLoudness().Highest(0, WINDOW, MIX_RATE, 0, 1, true, 1), 0);
}

TEST(SoundFiles, DamagedOnesAreRefused) {
    const std::vector<float> samples(20000, 0.25f);
    const std::vector<std::uint8_t> whole = SoundFile::Encode(samples, 32000, SoundFile::Encoding::Vorbis);
    // The same samples must give the same bytes each time.
    EXPECT_EQ(whole, SoundFile::Encode(samples, 32000, SoundFile::Encoding::Vorbis));
    EXPECT_EQ(SoundFile::Length(whole), 0.625f);
    EXPECT_EQ(SoundFile::Decode(whole).value().Frames(), samples.size());
    // Cuts the file at many places, from nothing at all up to nearly whole. Each must be refused,
    // not decoded as a shorter clip.
    for (std::size_t size = 0; size < whole.size(); size += 211)
        EXPECT_FALSE(SoundFile::Decode(std::span(whole).first(size))) << size;
    EXPECT_THROW(SoundClip::FromFile("text", Blob("RIFF and then nonsense")), Error);
}

TEST(SoundClips, WhereADeviceMayHearThemShortOnesAreDecodedBesideTheGameOnceMade) {
    const Engine engine({.headless = false});
    // Lies exactly on the limit, which still counts as short.
    const Ref<SoundClip> shortClip = ToneClip("short", LONGEST_DECODED_AT_ONCE);
    const Ref<SoundClip> longClip = ToneClip("long", LONGEST_DECODED_AT_ONCE + 1);
    // Its first play, like every output, finds these samples ready, with no frame run in between.
    const std::shared_ptr<ClipSamples> samples = shortClip->Decoding();
    EXPECT_EQ(samples, shortClip->Decoding());
    // Waits up to 5 s of real time and runs no frame, so the decoding can't depend on one.
    for (int wait = 0; wait < 500 && !samples->IsDecoded(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(samples->IsDecoded());
    EXPECT_EQ(samples->Get().value().values, SoundFile::Decode(shortClip->File().Bytes()).value().values);
    // The limiter's look at them is made with them, and outlives them.
    ASSERT_TRUE(shortClip->Loudness());
    EXPECT_EQ(shortClip->Loudness()->Size(), samples->Get()->Frames());
    // A long clip's samples are not shared: each request gets its own, not yet decoded.
    EXPECT_NE(longClip->Decoding(), longClip->Decoding());
    EXPECT_FALSE(longClip->Decoding()->IsDecoded());
    samples->Forget();
    EXPECT_FALSE(samples->IsDecoded());
    EXPECT_TRUE(shortClip->Loudness());
    // Forgotten samples are decoded again when asked for.
    EXPECT_TRUE(samples->Get());
}

/// The sound library reads its settings once in a process, so each of these runs in one of its own.
struct SoundDevice : testing::Test {
    // This style starts the test program anew for the child process and doesn't just fork it, so
    // the library's settings are not yet read there.
    SoundDevice() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    /// Plays a tone 12 dB up on the library's file device, whose own limiter is off. Gives the highest sample of that
    /// file.
    static float HeardPeak(bool headless, const char* driver, float amplitude = 0.1f, float seconds = 10) {
        const std::string settings = TempPath(".conf"), output = TempPath(".raw");
        Files::Write(settings, "[general]\nchannels=mono\nsample-type=int16\noutput-limiter=false\n[wave]\nfile=" +
                                   output + "\n");
        // Both must be set before the engine starts, since the library may read them as soon as it
        // opens.
        setenv("ALSOFT_CONF", settings.c_str(), 1);
        setenv("ALSOFT_DRIVERS", driver, 1);
        {
            // The block ends the engine, and with it the device, before the file is read.
            const Engine engine({.headless = headless});
            const Ref<SoundSource> source = NewSource();
            source->group = Make<MixerGroup>();
            source->group->decibels = 12;
            source->loop = true;
            source->Play(ToneClip("tone", seconds, amplitude));
            for (int frame = 0; frame < 40 || (Files::SizeOf(output).value_or(1 << 20) < 40000); ++frame) {
                Engine::Step();
                // The device plays in real time, so the frames must not rush ahead of it.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!source->IsPlaying())
                std::exit(2);
        }
        // No peak can be -1, so it stands for a file that was never made.
        const float peak = Files::IsFile(output) ? std::ranges::max(ReadWav(output).values) / 32768.0f : -1;
        Files::Remove(settings);
        Files::Remove(output);
        return peak;
    }
};

TEST_F(SoundDevice, GetsTheSoundAboveFullGain) {
    // A long clip is read on a thread, a short one beside the game since it was made.
    for (const float seconds : {10.0f, 2.0f})
        EXPECT_EXIT(std::exit(std::abs(HeardPeak(false, "wave", 0.1f, seconds) - 0.4f) > 0.03f),
                    testing::ExitedWithCode(0), "^$")
            << seconds;
}

TEST_F(SoundDevice, NeverGetsTheSoundAboveFullScale) {
    // 0.5 would come to nearly 2, so the peak must be the ceiling of the engine's own limiter.
    EXPECT_EXIT(std::exit(std::abs(HeardPeak(false, "wave", 0.5f) - Limiter::CEILING) > 0.03f),
                testing::ExitedWithCode(0), "^$");
}

TEST_F(SoundDevice, IsNotOpenedHeadless) {
    EXPECT_EXIT(std::exit(HeardPeak(true, "wave") != -1), testing::ExitedWithCode(0), "^$");
}

TEST_F(SoundDevice, MayBeMissingWithoutAWord) {
    // With no driver to open, the clip must still count as playing, and the empty error output
    // shows that nothing was logged there.
    EXPECT_EXIT(std::exit(HeardPeak(false, "no-such-driver") != -1), testing::ExitedWithCode(0), "^$");
}

}
}
