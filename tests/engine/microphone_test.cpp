/*
 * Records from a microphone that SDL's disk driver plays out of a file, and reads the spectrum of
 * tones whose band and amplitude are known. The last test runs in a process of its own, where the
 * spectrum's library cannot be opened, and reports through its exit code.
 */
#include "engine/audio/audio.h"
#include "engine/audio/microphone.h"
#include "engine/audio/spectrum.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/store/files.h"
#include "tests/support/no_files.h"
#include "tests/support/paths.h"
#include "tests/support/test_clips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace Quorbel {
namespace {

TEST(Microphone, RecordsWhatTheDeviceGivesUntilTheTapeIsFull) {
    constexpr int RATE = 8000;
    const Testing::TempDir folder;
    // The samples are 16 bits wide, hence two bytes for each when they are written as raw sound.
    const std::vector<std::int16_t> tone = SoundFile::Decode(ToneClip("tone", 2, 0.5f)->File().Bytes())->values;
    Files::Write(folder / "tone.raw", std::string(reinterpret_cast<const char*>(tone.data()), 2 * tone.size()));
    // This driver of SDL's takes a file for its microphone.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", (folder / "tone.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);

    Engine engine;
    EXPECT_EQ(Microphone::Devices().Count(), 1);
    // A tape of no length is refused with null.
    EXPECT_FALSE(Microphone::Start("", false, 0, RATE));
    const Ref<SoundTape> tape = Microphone::Start("", false, 1, RATE);
    for (const char* setting : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIODELAY"})
        unsetenv(setting);
    ASSERT_TRUE(tape);
    // The tape fills in real time, so each step is followed by a short sleep; the count ends the
    // wait if recording never stops.
    for (int frame = 0; frame < 20'000 && Microphone::IsRecording(""); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Engine::Step();
    }
    EXPECT_EQ(tape->Length(), 1);
    // The device gives silence of its own until it is let run.
    const auto& recorded = tape->Content().values;
    EXPECT_FALSE(std::ranges::search(recorded, std::span(tone).first(RATE / 4)).empty());
}

TEST(Spectrum, AToneShowsItsAmplitudeInItsBandOnlyWhileItPlays) {
    Engine engine;
    const Ref<SoundSource> source = SceneObject::Create("sound")->Add<SoundSource>();
    source->Play(ToneClip("tone", 1, 0.5f));
    // The tone lies in band 10, about 400 Hz, and at pitch 2 in band 20. Band 15 lies between them
    // and must stay quiet for both.
    std::vector<float> bands(600); // 40 Hz each.
    for (const auto window : {SpectrumWindow::Rectangular, SpectrumWindow::Hann, SpectrumWindow::BlackmanHarris}) {
        for (const int pitch : {1, 2}) {
            source->pitch = pitch;
            Spectrum::Read(*source, bands, 0, window);
            EXPECT_NEAR(bands[10 * pitch], 0.5f, 0.01f);
            EXPECT_LT(bands[15], 0.01f);
        }
    }
    source->Stop();
    Spectrum::Read(*source, bands, 0, SpectrumWindow::Hann);
    EXPECT_EQ(std::ranges::max(bands), 0);
}

TEST(Spectrum, WithoutItsLibraryReadsAsSilenceAfterOneWarning) {
    // This style starts the test program afresh for the child, so nothing an earlier test loaded
    // is in its memory.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto withoutTheLibrary = [] {
        const Engine engine;
        const LogCapture log;
        Testing::OpenNoFiles();
        // The bands start at 1, so zeros can only come from Analyse.
        std::vector<float> samples(64), bands(32, 1.0f);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::sin(float(i));
        bool silent = true;
        for (int read = 0; read < 2; ++read) {
            Spectrum::Analyse(samples, bands, SpectrumWindow::Hann);
            silent = silent && std::ranges::max(bands) == 0;
        }
        const auto lines = log.Lines();
        const bool told = lines.size() == 1 && lines[0].level == LogLevel::Warning &&
                          lines[0].text.find("could not be loaded") != std::string::npos;
        // _Exit ends the child at once, without running destructors or exit handlers that might
        // change the code.
        std::_Exit(silent && told ? 0 : 1);
    };
    EXPECT_EXIT(withoutTheLibrary(), testing::ExitedWithCode(0), "");
}

}
}
