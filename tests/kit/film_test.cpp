/*
 * Films a small scene into a video, reads the file back frame by frame and checks its size, motion
 * and sound. Filming again with the same inputs must take the kept file, while another code digest
 * must make a second one. Each test has a cache of its own, so the films it counts are those it
 * made itself.
 */
#include "content/kit/cache.h"
#include "content/kit/kit.h"
#include "engine/video/video_file.h"
#include "tests/support/kit_cache.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Quorbel::Kit {
namespace {

TEST(Films, AKitSceneIsFilmedWithItsMotionAndSoundAndThenComesFromTheCache) {
    const Engine engine({.seed = 1, .lockstep = true});
    LogCapture log;
    const Testing::OwnKitCache cache;
    Pack pack("lb_film_test");
    const Filming filming{.width = 160,
                          .height = 90,
                          .seconds = 1,
                          .music = Sound(Tune::Stroll),
                          .line = Sound("Let's brush!"),
                          .background = Color::Bytes(120, 200, 255)};
    // The picture has 10 pixels a unit, with x 0 at pixel 80: the ball starts at -5, pixel 30, and
    // slides by 10 units to 5, pixel 130.
    const auto build = [](Node stage) {
        stage.Child("ball").Picture(Art::Circle(Inks::RED), 3).At(-5, 0).Idle(Slide(1, {0, 0}, {10, 0}));
    };
    const Ref<VideoClip> clip = pack.Film("intro", filming, build);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frameCount, 30);

    VideoFile::Reader reader(clip->File());
    ASSERT_FALSE(reader.Failed()) << reader.Error();
    EXPECT_EQ(reader.Info().width, 160);
    EXPECT_EQ(reader.Info().frameCount, 30);
    EXPECT_TRUE(reader.Info().hasSound);
    // The ball goes from the left to the right over the sky.
    const auto redAt = [](const Bitmap& picture, int x) {
        // The sky is 120, 200, 255, so it fails both conditions.
        return picture.At(x, 45).r > 200 && picture.At(x, 45).b < 90;
    };
    const Bitmap first = reader.Next()->picture;
    EXPECT_TRUE(redAt(first, 30));
    EXPECT_FALSE(redAt(first, 130));
    EXPECT_GT(first.At(80, 80).b, 200);
    Bitmap last;
    while (std::optional<VideoFrame> next = reader.Next())
        last = std::move(next->picture);
    EXPECT_FALSE(reader.Failed()) << reader.Error();
    EXPECT_TRUE(redAt(last, 130));
    const std::vector<float> sound = *VideoFile::Reader(clip->File()).Sound();
    float loudest = 0;
    for (float sample : sound)
        loudest = std::max(loudest, std::abs(sample));
    EXPECT_GT(loudest, 0.05f);

    // The name, settings and scene are the same: the file must be the same one, and come too fast
    // to have been filmed again.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(pack.Film("intro", filming, build)->File(), clip->File());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(cache.Count("films"), 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(Films, AreFilmedAgainByOtherCode) {
    const Engine engine({.seed = 1, .lockstep = true});
    const Testing::OwnKitCache cache;
    Pack pack("lb_film_test");
    const Filming filming{.width = 64, .height = 36, .seconds = 0.2f};
    const auto build = [](Node stage) { stage.Child("ball").Picture(Art::Circle(Inks::RED), 3); };
    pack.Film("intro", filming, build);
    pack.Film("intro", filming, build);
    EXPECT_EQ(cache.Count("films"), 1);
    // Only the digest differs from the two calls above, so a second entry shows that it is part of
    // what a film is looked up by.
    SetCodeDigest("the drawing changed");
    pack.Film("intro", filming, build);
    SetCodeDigest("");
    EXPECT_EQ(cache.Count("films"), 2);
}

}
}
