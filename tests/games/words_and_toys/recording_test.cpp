/*
 * Feeds the voice recorder a computed sine in place of a microphone and measures what its player
 * sends to the mix. The fixture hands a fake input to the microphone, and tests set its loudness
 * while the engine steps through simulated time. Recordings start and end through the controller's
 * static calls, whose events the fixture counts. PlayBack then plays the result and reports its
 * length, pitch and peak. The last tests give the player ready-made clips to check where it stops
 * and how the spectrum bars move.
 */
#include "engine/audio/sound_recording.h"
#include "engine/device/permissions.h"
#include "engine/store/files.h"
#include "games/words_and_toys/recording/audio_rec_controller.h"
#include "games/words_and_toys/recording/audio_rec_player.h"
#include "games/words_and_toys/recording/audio_visualizer.h"
#include "tests/support/paths.h"
#include "tests/support/test_clips.h"

#include <gmock/gmock.h>

namespace Quorbel::Recording {
namespace {

using Controller = AudioRecController;

constexpr float TONE = 425; // Hertz: a little under the scale's A.

/// A tone of whatever loudness the test sets.
class Singer : public SoundInput {
public:
    float amplitude = 0;
    // The last two tie on their highest rate, and the first test expects the later of them to be
    // opened, so the order of this list matters.
    List<Device> devices{{"poor", 8000, 8000}, {"good", 8000, 24'000}, {"as good", 8000, 24'000}};

    List<Device> Devices() override { return devices; }
    // With no devices left this returns null, which is how a test produces a microphone that fails
    // to start.
    std::unique_ptr<Stream> Open(const std::string&, int rate) override {
        return devices.Empty() ? nullptr : std::make_unique<Song>(*this, rate);
    }

private:
    struct Song : Stream {
        // Held by reference so that a change of amplitude is heard in a stream already open; the
        // Singer must outlive its streams.
        const Singer& singer;
        int rate;
        // Counts samples across calls, so the sine goes on in phase from one Take to the next and
        // has no jumps that would upset the measured pitch.
        long sung = 0;

        Song(const Singer& singer, int rate) : singer(singer), rate(rate) {}
        std::vector<std::int16_t> Take() override {
            // One frame's worth for each call: at 24,000 Hz and 60 frames a second, 400 samples.
            std::vector<std::int16_t> samples(rate / Time::FRAMES_PER_SECOND);
            for (std::int16_t& sample : samples)
                sample = std::lround(32767 * singer.amplitude * std::sin(2 * std::numbers::pi * TONE * sung++ / rate));
            return samples;
        }
    };
};

/// A tone in the topmost band of any spectrum.
Ref<SoundClip> ShrillClip(float seconds) {
    constexpr int RATE = 48'000;
    // Slightly below the limit, so that the tone lies inside the last band and not on its edge.
    constexpr float HERTZ = 0.99f * Spectrum::HIGHEST;
    std::vector<float> samples(std::lround(seconds * RATE));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.1f * std::sin(2 * std::numbers::pi * HERTZ * i / RATE);
    return SoundClip::FromSamples("shrill", samples, RATE);
}

struct VoiceRecorder : testing::Test {
    Testing::TempDir folder;
    Engine engine{{.builtinPath = Testing::BuildDir() + "/builtin.zip"}};
    LogCapture log;
    // The constructor passes ownership to the microphone in a unique_ptr; this pointer is kept
    // only to change loudness and devices, and must not be deleted here.
    Singer* singer = new Singer;
    int starts = 0, ends = 0;

    VoiceRecorder() {
        Microphone::SetInput(std::unique_ptr<SoundInput>(singer));
        Controller::onStartRec->Add([this] { ++starts; });
        Controller::onEndRec->Add([this] { ++ends; });
    }
    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    // Ends in silence, so time stepped outside this method is quiet, while calls in a row join up
    // without a gap.
    void Sing(float amplitude, float seconds) {
        singer->amplitude = amplitude;
        Engine::StepSeconds(seconds);
        singer->amplitude = 0;
    }

    struct Heard {
        float seconds, toneSeconds, hertz, peakDecibels;
    };

    // Plays the current clip to its end, one frame at a time, and measures both the player's own
    // state and the recorded mix.
    Heard PlayBack(AudioPlayType type = AudioPlayType::Normal) {
        // Created before the clip is started, so that its beginning is captured as well.
        const SoundRecording ears;
        const auto player = AudioRecPlayer::Instance();
        player->SetPlayProfileFromType(type);
        player->PlayClip();
        int frames = 0;
        for (; player->GetAudioSource()->IsPlaying(); ++frames) {
            Engine::Step();
            // A second request during play must change nothing: a restart here would add about
            // 0.18 s, more than the 0.06 s or less that the length checks allow.
            if (frames == 10)
                player->PlayClip();
        }
        ears.Save(folder / "heard.wav");
        const Samples mix = SoundFile::Decode(Blob(Files::Read(folder / "heard.wav").value()).Bytes()).value();
        int rises = 0;
        // Counts upward zero crossings between 0.25 s and 0.75 s. Half a second holds half the
        // frequency, hence the doubling below: 425 Hz gives about 212 rises and reads as 424. The
        // mix must last beyond 0.75 s, or `at` throws.
        for (int i = mix.rate / 4; i < 3 * mix.rate / 4; ++i)
            rises += mix.values.at(i) < 0 && mix.values.at(i + 1) >= 0;
        return {frames / 60.0f, ears.Level().secondsHeard, 2.0f * rises, ears.Level().peak};
    }
};

TEST_F(VoiceRecorder, AVoiceStartsARecordingAndASecondOfQuietEndsIt) {
    float level = 0, progress = 0;
    Controller::onInputMicValue->Add([&](float decibels) { level = decibels; });
    Controller::onProgressRecTime->Add([&](float seconds) { progress = seconds; });
    Controller::RecordMode(RecMode::Auto);
    Sing(0.04f, 2.5f);
    EXPECT_TRUE(log.Has("[Mic] device start : as good / 24000"));
    // A sine of amplitude 0.04 has an effective level of about -31 dB; the value reported is 20 dB
    // above that.
    EXPECT_NEAR(level, -11, 0.5f);
    // Progress comes in whole seconds, so 2.5 s reads as 2. The voice was too quiet to start a
    // recording.
    EXPECT_EQ(progress, 2);
    EXPECT_EQ(starts, 0);

    Sing(0.5f, 1);
    // Neither call may disturb the recording under way: the log shows them refused, and the end is
    // still counted from the quiet that follows.
    Controller::RecordMode(RecMode::Auto);
    Controller::EndAudioRec();
    EXPECT_TRUE(log.Has("[Debug] please wait end rec") && log.Has("record mode is not manuel"));
    // 0.8 s of quiet is too short to end it, and the voice after that starts the count again. The
    // next 0.95 s are still short of a second; 0.1 s more passes it.
    Sing(0, 0.8f);
    Sing(0.5f, 0.2f);
    Sing(0, 0.95f);
    EXPECT_EQ(ends, 0);
    Sing(0, 0.1f);
    EXPECT_EQ(ends, 1);

    const Heard heard = PlayBack();
    // 1 + 0.8 + 0.2 + 1.05 s is about 3 s in all, of which the voice fills 1 + 0.2 s.
    EXPECT_NEAR(heard.seconds, 3, 0.06f);
    EXPECT_NEAR(heard.toneSeconds, 1.2f, 0.06f);
    EXPECT_NEAR(heard.peakDecibels, -6, 0.5f);

    // The playback took about 3 s of the rest, so this brings it to some 4.5 s, and the next
    // second takes it past five.
    Sing(0.5f, 1.5f);
    EXPECT_EQ(starts, 1) << "it rests for five seconds";
    Sing(0.5f, 1);
    EXPECT_EQ(starts, 2);
    Controller::ReleaseRecController();
    Engine::StepSeconds(8);
    EXPECT_FALSE(Microphone::IsRecording("as good"));
}

TEST_F(VoiceRecorder, EachProfileChangesThePitchOfAManualRecordingButNotItsLength) {
    // High is 425 × 1.5 and Low 425 × 0.75, while AutoTune moves the tone to the nearby A at 440.
    // Type 9 is expected to sound like Normal.
    for (const auto& [type, hertz] : {std::pair{AudioPlayType::Normal, TONE},
                                      {AudioPlayType::High, 637},
                                      {AudioPlayType::Low, 318},
                                      {AudioPlayType::AutoTune, 440},
                                      {AudioPlayType(9), TONE}}) {
        Controller::StartAudioRec({});
        Sing(0.05f, 1.5f);
        Controller::EndAudioRec();
        const Heard heard = PlayBack(type);
        EXPECT_NEAR(heard.hertz, hertz, 5);
        EXPECT_NEAR(heard.toneSeconds, 1.5f, 0.1f);
        // 20 dB is a factor of ten: 0.05 becomes 0.5, which is -6 dB.
        EXPECT_NEAR(heard.peakDecibels, -6, 0.7f) << "a quiet voice is raised by 20 dB";
        // Long enough for the clip to go round before the last one.
        Engine::StepSeconds(45);
    }
}

TEST_F(VoiceRecorder, ListeningMovesToANewClipAtTheEndOfTheOld) {
    // A range of 0 to 0 means that the device takes any rate; 44,100 is then expected.
    singer->devices = {{"any rate", 0, 0}};
    Controller::RecordMode(RecMode::Auto);
    // Long enough in silence to run off the end of the first clip, so the voice below must be
    // found in the second.
    Sing(0, 181);
    EXPECT_TRUE(log.Has("any rate / 44100") && log.Has("[Mic] change rec clip"));
    Sing(0.5f, 1);
    Sing(0, 1.1f);
    EXPECT_NEAR(PlayBack().toneSeconds, 1, 0.06f);
}

TEST_F(VoiceRecorder, NothingStartsWithoutPermissionOrADevice) {
    bool granted = false;
    // The first callback reads `granted` by reference, so setting it later grants permission at
    // once; the request callback does nothing.
    Permissions::SetService({[&](const std::string&) { return granted; }, [](const std::string&) {}});
    Controller::RecordMode(RecMode::Auto);
    Sing(0.5f, 1);
    // The open bracket text matches both "[Mic]" and "[MicState]" lines, so neither kind may have
    // been logged.
    EXPECT_FALSE(log.Has("[Mic"));

    granted = true;
    singer->devices = {};
    Controller::RecordMode(RecMode::Auto);
    Sing(0.5f, 1);
    EXPECT_TRUE(log.Has("[Error] Fail start mic rec") && log.Has("[MicState] Error"));
    EXPECT_EQ(starts, 0);
}

TEST_F(VoiceRecorder, PlayingStopsASecondBeforeTheEndOfTheClip) {
    AudioRecPlayer::Instance()->SetPlayInfo(AudioPlayInfo(ToneClip("tone", 3)));
    EXPECT_NEAR(PlayBack().seconds, 2, 0.04f);
}

TEST_F(VoiceRecorder, BarsFollowTheSpectrumAndStayWithinIt) {
    const auto row = SceneObject::Create("row"), pattern = SceneObject::Create("bar", row);
    // The height of 10 is also the rest height that a bar without sound is expected to return to.
    UiRect::Of(pattern)->SetSizeDelta({40, 10});
    pattern->Add<Image>();
    row->Add<AudioBarVisualizer>()->m_templateObj = pattern;
    AudioRecPlayer::Instance()->SetPlayInfo(AudioPlayInfo(ToneClip("tone", 80)));
    AudioRecPlayer::Instance()->PlayClip();
    Engine::StepSeconds(0.5f);

    const List<Ref<Image>> bars = row->GetAllInChildren<Image>();
    ASSERT_EQ(bars.Count(), 8);
    // Bars 0 to 7 stand 60 apart, so the last is at 420; being 40 wide, they leave gaps of 20.
    EXPECT_EQ(bars[7]->Get<UiRect>()->AnchoredPosition().x, 7 * 60);
    EXPECT_NEAR(bars[1]->Get<UiRect>()->Height(), 110, 20);
    EXPECT_EQ(bars[1]->color, AudioBarVisualizer::GetColorFromValue(60));
    EXPECT_NEAR(bars[7]->Get<UiRect>()->Height(), 10, 1);
    Engine::StepSeconds(70);
    // The 80 s clip is still playing at 70.5 s. Bar 1 sinks because by now it shows the last band,
    // where this tone has nothing.
    EXPECT_NEAR(bars[1]->Get<UiRect>()->Height(), 10, 1);

    // Late in a long play every bar shows the last band.
    Engine::StepSeconds(10);
    // The old clip stopped at 79 s, a second before its end, and 80.5 s have passed, so the new
    // one starts on an idle player.
    AudioRecPlayer::Instance()->SetPlayInfo(AudioPlayInfo(ShrillClip(80)));
    AudioRecPlayer::Instance()->PlayClip();
    Engine::StepSeconds(70.5f);
    for (const auto& bar : bars)
        EXPECT_GT(bar->Get<UiRect>()->Height(), 60);

    // Counts go to the nearest power of two, kept within 64 to 8192: 100 is nearer to 128, 90
    // nearer to 64.
    for (const auto& [asked, given] : {std::pair{100, 128}, {90, 64}, {20, 64}, {10'000, 8192}}) {
        const auto inert = SceneObject::CreateInert("visualizer");
        inert->Add<AudioVisualizer>()->m_sampleCount = asked;
        // The corrected count is read from the copy, so the wanted one has to be set before
        // copying.
        EXPECT_EQ(inert->Copy()->Get<AudioVisualizer>()->m_sampleCount, given);
    }
}

}
}
