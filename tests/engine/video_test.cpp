/*
 * Checks video from the file up to the player, using a clip whose pictures each carry their own
 * frame number, so a test can read which one is shown. The first tests read and write files
 * directly and watch the decoding libraries being loaded and let go of. The fixture's tests run an
 * engine in lockstep, where stepping gives exact times: 60 steps a second against the clip's 30
 * pictures. The last ones test the decoding ahead by itself and a player without lockstep, where
 * they have to wait in real time.
 */
#include "engine/audio/audio.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/files.h"
#include "engine/video/video.h"
#include "engine/video/video_decoding.h"
#include "tests/support/paths.h"
#include "tests/support/test_videos.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>

namespace Quorbel {
namespace {

// Made at the first call and kept for the rest of the process, so the tests share one encoding.
const Blob& SharedClip() {
    static const Blob clip = NumberedClip();
    return clip;
}

TEST(VideoFile, GivesBackWhatWasWrittenInOrderAndTheSame) {
    const Blob file = SharedClip();
    // The shared clip is compared with a newly written one: the same input must give the same
    // bytes.
    EXPECT_EQ(file, NumberedClip());
    VideoFile::Reader reader(file);
    ASSERT_FALSE(reader.Failed()) << reader.Error();
    EXPECT_EQ(reader.Info().width, CLIP_WIDTH);
    EXPECT_EQ(reader.Info().height, CLIP_HEIGHT);
    EXPECT_NEAR(reader.Info().frameRate, CLIP_RATE, 1e-6);
    EXPECT_NEAR(reader.Info().length, 1.5, 1e-9);
    EXPECT_EQ(reader.Info().frameCount, CLIP_FRAMES);
    EXPECT_TRUE(reader.Info().hasSound);
    for (int frame = 0; frame < CLIP_FRAMES; ++frame) {
        const std::optional<VideoFrame> next = reader.Next();
        ASSERT_TRUE(next) << frame << ": " << reader.Error();
        EXPECT_EQ(next->index, frame);
        EXPECT_EQ(NumberOf(next->picture), frame);
    }
    // The end of the file also gives no picture, and what tells it from a fault is that the reader
    // has not failed.
    EXPECT_FALSE(reader.Next());
    EXPECT_FALSE(reader.Failed()) << reader.Error();

    ASSERT_TRUE(reader.Seek(40));
    std::optional<VideoFrame> next;
    // The seek may land before the frame asked for, so the loop reads on up to it. Told that 40 is
    // wanted, the reader gives the earlier frames with empty pictures.
    while ((next = reader.Next(40)) && next->index < 40)
        EXPECT_TRUE(next->picture.Empty());
    ASSERT_TRUE(next);
    EXPECT_EQ(NumberOf(next->picture), 40);

    const std::optional<std::vector<float>> sound = VideoFile::Reader(file).Sound();
    ASSERT_TRUE(sound);
    // Samples over rate give the length in seconds, with some room for what the encoding adds or
    // trims.
    EXPECT_NEAR(double(sound->size()) / VideoFile::SOUND_RATE, 1.5, 0.03);
    float loudest = 0;
    for (float sample : *sound)
        loudest = std::max(loudest, std::abs(sample));
    EXPECT_NEAR(loudest, 0.3f, 0.05f);
}

/// Whether FFmpeg's decoders are in this process's memory.
bool DecodersLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("libavcodec") != std::string::npos)
            return true;
    }
    return false;
}

/// Whether they have gone within a while: they go on a thread of their own. Under the address sanitizer they stay.
bool DecodersUnloaded() {
    // Polls for up to 500 times 10 milliseconds, five seconds, and returns as soon as they are
    // gone.
    for (int wait = 0; wait < 500; ++wait) {
        if (!DecodersLoaded())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(VideoFile, AReaderReadsOnWhenAnotherHasGone) {
    const Blob& file = SharedClip();
    auto first = std::make_unique<VideoFile::Reader>(file);
    VideoFile::Reader second(file);
    ASSERT_TRUE(first->Next());
    EXPECT_TRUE(DecodersLoaded());
    // The one left reads on.
    first.reset();
    for (int frame = 0; frame < CLIP_FRAMES; ++frame) {
        const std::optional<VideoFrame> next = second.Next();
        ASSERT_TRUE(next) << frame << ": " << second.Error();
        EXPECT_EQ(NumberOf(next->picture), frame);
    }
    EXPECT_TRUE(DecodersLoaded());
}

TEST(VideoFile, ANewReaderLoadsTheLibrariesAgainOnceTheLastHasGone) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "libraries stay loaded under the address sanitizer";
#endif
    const Blob& file = SharedClip();
    // The second round begins with the libraries gone, so it shows that they can be loaded again
    // after an unload.
    for (int time = 0; time < 2; ++time) {
        {
            VideoFile::Reader reader(file);
            ASSERT_FALSE(reader.Failed()) << reader.Error();
            const std::optional<VideoFrame> next = reader.Next();
            ASSERT_TRUE(next) << reader.Error();
            EXPECT_EQ(NumberOf(next->picture), 0);
            // A second reader lives and goes inside the first one's life, which must not unload
            // the libraries early.
            EXPECT_TRUE(VideoFile::Reader(file).Sound());
        }
        EXPECT_TRUE(DecodersUnloaded()) << time;
    }
}

// A process may end as soon as its engine has: were the libraries still going, their finishing and exit's would take
// the same list apart side by side, and crash.
TEST(VideoFile, AnEngineEndsOnceTheLibrariesThatItLetGoOfHaveGone) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "libraries stay loaded under the address sanitizer";
#endif
    {
        // The engine is declared first and so is destroyed last, after the writer has let go of
        // the libraries. Its end has to wait until they are gone, which is why the check below
        // looks once and does not poll.
        const Engine engine({.headless = true});
        const VideoFile::Writer writer(CLIP_WIDTH, CLIP_HEIGHT, CLIP_RATE);
        EXPECT_TRUE(DecodersLoaded());
    }
    EXPECT_FALSE(DecodersLoaded());
}

/// The keys of this thread's own data that hold a value for it. glibc answers none for a key that is not in use, or
/// that has been let go of since the value was set.
std::vector<pthread_key_t> KeysHeld() {
    std::vector<pthread_key_t> held;
    for (pthread_key_t key = 0; key < PTHREAD_KEYS_MAX; ++key) {
        // Keys whose value is null are left out: a thread's end runs no clean-up for those.
        if (pthread_getspecific(key))
            held.push_back(key);
    }
    return held;
}

// A value that a library keeps for a thread has a clean-up that runs as the thread ends: on a thread of ours that
// ended as the libraries were let go of, on a thread of their own, it could begin before they went and run on into
// code that was no longer there. In a process of its own, so that they load afresh.
TEST(VideoFile, TheThreadThatLoadsTheLibrariesIsLeftNothingOfTheirsToCleanUp) {
    // In this style the child process runs the test program afresh instead of going on from a
    // fork, so libraries loaded by earlier tests are not in it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto loadOnAThread = [] {
        std::vector<pthread_key_t> before;
        std::vector<pthread_key_t> loaded;
        // A new thread starts without values of its own. Its keys are read before the writer
        // exists and again while it is alive, and the join makes both lists ready to compare.
        std::thread([&] {
            before = KeysHeld();
            const VideoFile::Writer writer(CLIP_WIDTH, CLIP_HEIGHT, CLIP_RATE);
            loaded = KeysHeld();
        }).join();
        std::fprintf(stderr, "%zu keys held before the libraries were loaded, %zu after\n", before.size(),
                     loaded.size());
        // Leaves at once with the verdict as exit code, without running exit handlers or static
        // destructors.
        std::_Exit(loaded == before ? 0 : 1);
    };
    EXPECT_EXIT(loadOnAThread(), testing::ExitedWithCode(0), "");
}

/// Clips that can't be played, each with what the reader finds wrong.
std::vector<std::pair<std::string, Blob>> BrokenClips() {
    const std::string whole(SharedClip().Text());
    std::string altered = whole;
    // Exclusive or with a value other than zero changes every one of these 256 bytes. They lie a
    // third of the way in, so the file's beginning stays whole.
    for (std::size_t i = whole.size() / 3; i < whole.size() / 3 + 256; ++i)
        altered[i] = char(altered[i] ^ 0x5a);
    return {
        {"empty", Blob()},
        {"unknown", Blob(std::string_view("RIFF....WAVEfmt this is not a video at all, only words"))},
        {"cut", Blob(std::string_view(whole).substr(0, whole.size() / 2))},
        {"altered", Blob(std::string_view(altered))},
    };
}

TEST(VideoFile, ACutAlteredOrUnknownFileFailsInWords) {
    for (const auto& [name, file] : BrokenClips()) {
        VideoFile::Reader reader(file);
        int frames = 0;
        // A broken file may fail on opening or only after some pictures. Either way this loop
        // ends, and the failure has to be told from a plain end.
        while (reader.Next())
            ++frames;
        EXPECT_TRUE(reader.Failed()) << name << " gave " << frames << " pictures";
        EXPECT_FALSE(reader.Error().empty()) << name;
    }
}

// The engine is the first member, so it exists before the scene objects are made and goes after
// them. Listeners set up for each test count the player's events in the members below.
struct Video : testing::Test {
    Engine engine{EngineSettings{.lockstep = true}};
    LogCapture log;
    Ref<SceneObject> object = SceneObject::Create("video");
    Ref<VideoPlayer> player = object->Add<VideoPlayer>();
    Ref<SoundSource> sound = object->Add<SoundSource>();
    int prepared = 0, startedCount = 0, loops = 0;
    std::vector<std::string> errors;

    void SetUp() override {
        // The sound may start only through the player, otherwise the checks on whether it is
        // playing would prove nothing.
        sound->playOnEnable = false;
        player->audioSource = sound;
        player->prepareCompleted.Add([this](Ref<VideoPlayer>) { ++prepared; });
        player->started.Add([this](Ref<VideoPlayer>) { ++startedCount; });
        player->loopPointReached.Add([this](Ref<VideoPlayer>) { ++loops; });
        player->errorReceived.Add([this](Ref<VideoPlayer>, std::string message) { errors.push_back(message); });
        player->SetClip(VideoClip::FromBytes("numbers", SharedClip()));
    }

    // The number read back from the picture on show, or -1 while there is no texture.
    int Shown() const { return player->Texture() ? NumberOf(player->Texture()->Pixels()) : -1; }
    // Steps until the player is ready. An error ends the wait too, as a clip that fails would
    // never become ready. The step that finishes preparing already moves the clock, so a test
    // starts from a time of 1/60.
    void PlayPrepared() {
        player->Play();
        while (!player->IsPrepared() && errors.empty())
            Engine::Step();
    }
};

TEST_F(Video, PreparingEndsInALaterFrameWithTheFirstPicture) {
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    Engine::Step();
    ASSERT_TRUE(player->IsPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(startedCount, 0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->FrameCount(), CLIP_FRAMES);
    EXPECT_NEAR(player->Length(), 1.5, 1e-9);
    EXPECT_EQ(player->Width(), CLIP_WIDTH);
    EXPECT_EQ(player->Clip()->frameCount, CLIP_FRAMES);
    EXPECT_EQ(Shown(), 0);
    // Preparing alone must not start the clock: after half a second the first picture still
    // stands.
    Engine::Step(30);
    EXPECT_EQ(player->Time(), 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Video, ThePictureIsTheOneForGameTimeAndTheSoundKeepsUp) {
    PlayPrepared();
    EXPECT_EQ(startedCount, 1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(sound->IsPlaying());
    // Two frames of the game to one of the clip.
    for (int step = 0; step < 80; ++step) {
        ASSERT_EQ(Shown(), player->Frame()) << step;
        // At 7/60 of a second the clip is at 3.5, which is picture 3. The small addition keeps a
        // product that should be whole, but comes out a hair below, from counting as the picture
        // before.
        EXPECT_EQ(player->Frame(), int(std::floor(player->Time() * CLIP_RATE + 1e-6)));
        EXPECT_NEAR(sound->Time(), player->Time(), 1e-4);
        Engine::Step();
    }
    // 80 steps here and the one that finished preparing.
    EXPECT_NEAR(player->Time(), 81.0 / 60, 1e-4);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Video, PauseHoldsThePictureAndSeekingLandsOnTheFrame) {
    PlayPrepared();
    Engine::Step(20);
    player->Pause();
    const int held = player->Frame();
    Engine::Step(30);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_EQ(player->Frame(), held);
    EXPECT_EQ(Shown(), held);
    EXPECT_FALSE(sound->IsPlaying());

    int seeks = 0;
    player->seekCompleted.Add([&](Ref<VideoPlayer>) { ++seeks; });
    // Goes forwards and backwards, to the last picture and the first. The frame number changes at
    // once and the picture with the next step, and the paused sound is moved along.
    for (int frame : {37, 3, 44, 0, 29}) {
        player->SetFrame(frame);
        EXPECT_EQ(player->Frame(), frame);
        Engine::Step();
        EXPECT_EQ(Shown(), frame);
        EXPECT_NEAR(sound->Time(), player->Time(), 1e-4);
    }
    EXPECT_EQ(seeks, 5);
    player->Play();
    Engine::Step(4);
    // Four steps are 4/60 of a second, two pictures on from 29.
    EXPECT_EQ(Shown(), 31);
}

TEST_F(Video, OnePausedWhilePreparingBeginsWhenPlayedAndMutingSilencesIt) {
    player->Play();
    // The pause comes before the clip is ready, so preparing goes on to its end but nothing
    // starts.
    player->Pause();
    Engine::Step(3);
    ASSERT_TRUE(player->IsPrepared());
    EXPECT_EQ(startedCount, 0);
    EXPECT_EQ(player->Time(), 0);
    player->Play();
    // Already prepared, it starts within the call, with no step needed.
    EXPECT_EQ(startedCount, 1);
    EXPECT_TRUE(sound->IsPlaying());
    player->muted = true;
    Engine::Step();
    // Muting stops the sound source while the pictures run on.
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(Video, ALoopComesRoundToTheFirstPictureAndAnEndStops) {
    player->isLooping = true;
    PlayPrepared();
    Engine::Step(90);
    EXPECT_EQ(loops, 1);
    EXPECT_TRUE(player->IsPlaying());
    // What goes past the end is carried over: 91/60 - 1.5 leaves 1/60, not 0.
    EXPECT_NEAR(player->Time(), 91.0 / 60 - 1.5, 1e-4);
    Engine::Step();
    EXPECT_EQ(Shown(), player->Frame());
    EXPECT_TRUE(sound->IsPlaying());

    player->isLooping = false;
    Engine::Step(90);
    // The event is raised at an end without looping as well, so the count goes up once more.
    EXPECT_EQ(loops, 2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Shown(), CLIP_FRAMES - 1);
    EXPECT_NEAR(player->Time(), player->Length(), 1e-6);
    player->Play();
    // Playing from the end goes back to the beginning at once.
    EXPECT_EQ(player->Time(), 0);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(Video, PlayedAgainAfterItsEndOrASeekThereItIsHeardFromThePicturesTime) {
    PlayPrepared();
    // 100 steps are more than the 90 that the clip lasts, so both picture and sound have run out.
    Engine::Step(100);
    ASSERT_FALSE(player->IsPlaying());
    player->Play();
    Engine::Step();
    EXPECT_EQ(startedCount, 2);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_NEAR(sound->Time(), player->Time(), 1e-4);

    Engine::Step(100);
    player->SetTime(0.5);
    player->Play();
    Engine::Step();
    // Seeking away from the end makes this a resumption, so there is no third start, but the sound
    // that ran out must be set going again.
    EXPECT_EQ(startedCount, 2);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_NEAR(sound->Time(), player->Time(), 1e-4);
}

TEST_F(Video, ANewClipTellsItsOwnLengthBeforeItIsPreparedNeverTheLastOnes) {
    PlayPrepared();
    const Ref<VideoClip> filmed = VideoClip::FromBytes("short", NumberedClip(15, false));
    // These facts are set on the clip by hand, so the player can tell them without opening the
    // file.
    filmed->frameRate = CLIP_RATE;
    filmed->frameCount = 15;
    filmed->length = 0.5;
    player->SetClip(filmed);
    EXPECT_NEAR(player->Length(), 0.5, 1e-9);
    EXPECT_EQ(player->FrameCount(), 15);
    // So a seek before preparing lands.
    player->SetFrame(12);
    PlayPrepared();
    // At least 12 rather than exactly, as the clock may have moved on while the player got ready.
    EXPECT_GE(player->Frame(), 12);
    EXPECT_EQ(Shown(), player->Frame());

    player->SetUrl(Testing::TempDir().Path() + "/elsewhere.webm");
    // Nothing is known of a file given by its path until it is opened, so the values are 0 and not
    // those of the clip before.
    EXPECT_EQ(player->Length(), 0);
    EXPECT_EQ(player->FrameCount(), 0);
}

TEST_F(Video, AFastClockStillShowsItsPictureAndASlowOneToo) {
    PlayPrepared();
    // At 4 each step passes two pictures, so some are skipped. At 0.25 one picture stays for eight
    // steps.
    for (float speed : {4.0f, 0.25f}) {
        player->playbackSpeed = speed;
        for (int step = 0; step < 10; ++step) {
            Engine::Step();
            ASSERT_EQ(Shown(), player->Frame()) << speed;
        }
    }
}

TEST_F(Video, StopForgetsThePictureAndPlayPreparesAgain) {
    PlayPrepared();
    Engine::Step(10);
    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    // The texture goes with the preparation, so a second play has to prepare again and begins at
    // the first picture.
    EXPECT_FALSE(player->Texture());
    EXPECT_EQ(player->Time(), 0);
    EXPECT_FALSE(sound->IsPlaying());
    PlayPrepared();
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(Video, APlayerThatGoesMidPlayLeavesNothingBehind) {
    PlayPrepared();
    Engine::Step(3);
    // The object goes while the clip plays, and the steps after it give anything still under way
    // the chance to show up as a logged error.
    object->Destroy();
    Engine::Step(3);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Video, ABrokenOrMissingFileRaisesTheErrorOnceAndPlayGoesOn) {
    std::vector<std::pair<std::string, Blob>> clips = BrokenClips();
    clips.push_back({"missing", Blob()});
    for (const auto& [name, file] : clips) {
        errors.clear();
        log.Clear();
        // The missing file goes in by its path, so the empty data listed with it is not used.
        if (name == "missing")
            player->SetUrl(Testing::TempDir().Path() + "/nothing here.webm");
        else
            player->SetClip(VideoClip::FromBytes(name, file));
        player->Play();
        for (int step = 0; step < 200 && errors.empty(); ++step)
            Engine::Step();
        // A few more frames after the first error, to show that it is not raised or logged again.
        Engine::Step(5);
        EXPECT_EQ(errors.size(), 1) << name;
        EXPECT_EQ(log.Errors().size(), 1) << name;
        EXPECT_TRUE(player->HasFailed()) << name;
        EXPECT_FALSE(player->IsPlaying()) << name;
        EXPECT_FALSE(sound->IsPlaying()) << name;
    }
    player->SetClip(VideoClip::FromBytes("numbers", SharedClip()));
    // A new clip clears the failure, before anything is played.
    EXPECT_FALSE(player->HasFailed());
    PlayPrepared();
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(Video, AStoredFileIsReadEachTimeTheClipPlaysAndOneThatCantBeReadFails) {
    int reads = 0;
    // The data comes from a function that counts its calls and returns a copy of the shared clip,
    // so the count shows when the file is really read.
    player->SetClip(VideoClip::FromBytes("numbers", Blob::Stored(SharedClip().Size(), [&] {
                                             ++reads;
                                             const auto bytes = SharedClip().Bytes();
                                             return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
                                         })));
    Engine::Step();
    // Setting the clip and letting a frame pass must not read it.
    EXPECT_EQ(reads, 0);
    PlayPrepared();
    Engine::Step(7);
    EXPECT_EQ(Shown(), player->Frame());
    // Stopped, it lets the file go.
    player->Stop();
    PlayPrepared();
    // One reading for each preparation: the player kept no copy over the stop.
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(player->Clip()->File().IsStored());

    player->SetClip(VideoClip::FromBytes(
        "lost", Blob::Stored(1, []() -> std::vector<std::uint8_t> { throw Error("the package is damaged"); })));
    player->Play();
    for (int step = 0; step < 200 && errors.empty(); ++step)
        Engine::Step();
    ASSERT_EQ(errors.size(), 1);
    // What the function throws has to reach the player's listener with its words intact.
    EXPECT_NE(errors[0].find("the package is damaged"), std::string::npos) << errors[0];
    EXPECT_TRUE(player->HasFailed());
}

TEST_F(Video, AFileByItsPathPlaysLikeAClip) {
    const Testing::TempDir folder;
    const std::string path = folder.Path() + "/numbers.webm";
    ASSERT_TRUE(Files::Write(path, SharedClip().Text()));
    // The path is given as a file URL, and the player has to take the prefix.
    player->SetUrl("file://" + path);
    PlayPrepared();
    EXPECT_EQ(player->FrameCount(), CLIP_FRAMES);
    Engine::Step(7);
    EXPECT_EQ(Shown(), player->Frame());
}

TEST_F(Video, OutputGoesToARawImageOrATargetOfAnotherSize) {
    const Ref<RawImage> image = SceneObject::Create("screen")->Add<RawImage>();
    player->output = VideoOutput::RawImage;
    player->targetImage = image;
    PlayPrepared();
    // The image shows the player's own texture, not a copy, and loses it when the player stops.
    EXPECT_EQ(image->texture, player->Texture());

    player->Stop();
    EXPECT_FALSE(image->texture);
    const Ref<RenderTexture> target = RenderTexture::Create(32, 24);
    player->output = VideoOutput::Texture;
    player->targetTexture = target;
    PlayPrepared();
    Engine::Step(9);
    EXPECT_EQ(target->width, 32);
    const Pixel middle = Pixel::From(target->GetPixel(16, 8));
    // The number is painted in colours: its low four bits in the top half of red and the next ones
    // in the top half of green. Dividing by 16 drops the lower bits, where small changes from
    // compression and scaling fall. Ten steps in all make picture 5, read as 5 from red and 0 from
    // green.
    EXPECT_EQ(middle.r / 16 + 16 * (middle.g / 16), player->Frame());
}

TEST(VideoDecoding, OnceAPictureComesBackTheNextWaitsForTheMemoryOfTheOneTakenUnlessItIsAskedFor) {
    auto reader = std::make_unique<VideoFile::Reader>(SharedClip());
    std::optional<VideoFrame> first = reader->Next();
    ASSERT_TRUE(first);
    VideoDecoding decoding(std::move(reader), std::move(*first), false);
    // Takes the picture for a place and checks its number. If none comes, it notes the failure and
    // returns an empty picture, so the test can go on.
    const auto take = [&](int place) {
        std::optional<Bitmap> picture = decoding.Take(place, true, 5);
        EXPECT_TRUE(picture && NumberOf(*picture) == place) << place;
        return std::move(picture).value_or(Bitmap());
    };
    Bitmap shown = take(0);
    // Before any comes back, the next is decoded as soon as one is taken.
    Bitmap next = take(1);
    // This first return is what turns on the waiting: from now on the next picture is to be
    // decoded into memory that comes back.
    decoding.GiveBack(std::move(shown));
    shown = take(2);
    // Had picture 3 not waited, it would be in other memory, taken while picture 2 still held its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The address is noted before the picture is given away and is compared later, not read
    // through.
    const Pixel* memory = shown.pixels.data();
    decoding.GiveBack(std::move(shown));
    shown = take(3);
    EXPECT_EQ(shown.pixels.data(), memory);
    // One that does not come back holds up the next only until that is asked for.
    take(4);
}

TEST(VideoWithoutLockstep, NeverWaitsAndCatchesUp) {
    // Default settings, without lockstep: a step does not wait for decoding. The loops below
    // therefore sleep between steps to give it real time, and give up after 2000.
    Engine engine;
    const Ref<VideoPlayer> player = SceneObject::Create("video")->Add<VideoPlayer>();
    player->SetClip(VideoClip::FromBytes("numbers", SharedClip()));
    player->Play();
    for (int step = 0; step < 2000 && !player->IsPrepared(); ++step) {
        Engine::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(player->IsPrepared());
    // Paused, the clock can't run past the frame sought while its picture is still being decoded,
    // and the old picture may stay up until then.
    player->Pause();
    player->SetFrame(20);
    for (int step = 0; step < 2000 && NumberOf(player->Texture()->Pixels()) != 20; ++step) {
        Engine::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(NumberOf(player->Texture()->Pixels()), 20);
}

}
}
